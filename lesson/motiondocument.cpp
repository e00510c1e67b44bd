// The document's edit call and its steps.
#include "motiondocument.h"

#include <cstring>

MotionDocument::MotionDocument()
{
    // With sample 0 at time 0, the last sample lies one time step before totalTime, since the
    // division is by SampleCount, not SampleCount - 1.
    m_motion.timeStep = static_cast<float>(double(m_motion.totalTime) / SampleCount);
}

// A locked document returns the empty set and change never runs. Otherwise a preview is ended
// first, so that change works on the motion's own curves. Inside an open step the edit joins it,
// and text and mergeKey go unused; otherwise it is a step by itself.
DiagramSet MotionDocument::edit(DiagramSet changes, const std::function<void(MotionRecord &, SmoothScratch &)> &change,
                                const QString &text, int mergeKey)
{
    if (m_locked)
        return DiagramSet();
    endPreview();
    const bool ownStep = !m_open;
    if (ownStep)
        beginStep(text, mergeKey);
    change(m_motion, m_scratch);
    changed(changes, false);
    if (ownStep)
        endStep();
    return changes;
}

void MotionDocument::beginStep(const QString &text, int mergeKey)
{
    endPreview();
    // Steps do not nest: one still open is ended here, and its listener hears of it before the new
    // one begins.
    endStep();
    m_open = true;
    m_openText = text;
    m_openKey = mergeKey;
    m_before = curves();
    m_worldBefore = m_world;
    if (m_before != m_previous)
        ++m_previousVersion; // the earlier curves are now the ones before this step
}

void MotionDocument::endStep()
{
    if (!m_open)
        return;
    m_open = false;
    EditStep step{m_openText, m_before, curves(), m_openKey, m_worldBefore, m_world};
    // Nothing changed, so the listener is not told and m_previous stays. If beginStep raised the
    // version, it is raised again: from 4 to 5 at the beginning, then to 6 here, so a view that
    // drew version 5 draws anew.
    if (step.before == step.after && step.worldBefore == step.worldAfter) {
        if (m_before != m_previous)
            ++m_previousVersion; // no step after all: the earlier curves are the last step's again
        return;
    }
    // No new version here: beginStep already counted these curves if they differed from
    // m_previous.
    m_previous = step.before;
    if (m_listener)
        m_listener(step);
}

void MotionDocument::restore(const Curves &c)
{
    endPreview();
    // The curves being replaced become the previous ones. An open step is dropped below, not
    // ended, so the listener hears nothing of it.
    m_previous = curves();
    ++m_previousVersion;
    m_open = false;
    m_motion.sCurve = c.s;
    m_motion.vCurve = c.v;
    m_motion.aCurve = c.a;
    changed(DiagramSet::all(), false);
}

void MotionDocument::restore(const Curves &c, const MotionWorld &world)
{
    endPreview();
    m_world = world;
    showWorld();
    restore(c);
}

float MotionDocument::ShownScale(DiagramId id, float savedScale, bool coarse)
{
    if (!coarse)
        return savedScale;
    // Worked out from the saved scale each time, so switching back and forth adds up no rounding.
    // Were coarseScale twice FineScale, a saved 10 would show as 20.
    return static_cast<float>(double(savedScale) * double(RuleOf(id).coarseScale) / double(FineScale));
}

// Carries m_world, which steps record, over to the shown fields of m_motion. Only what differs is
// written and marked, so a new speed unit alone marks no diagram.
void MotionDocument::showWorld()
{
    DiagramSet shown;
    if (m_motion.totalTime != m_world.duration) {
        m_motion.totalTime = m_world.duration;
        m_motion.timeStep = TimeStepOf(m_world.duration);
        shown = DiagramSet::all(); // the time axis of every diagram
    }
    for (const DiagramRule &rule : DiagramRules()) {
        float &scale = m_motion.*rule.scale;
        const float next = ShownScale(rule.id, m_world.scales[rule.id], m_coarse);
        if (scale != next) {
            scale = next;
            shown |= DiagramSet::of(rule.id);
        }
    }
    changed(shown, false);
}

bool MotionDocument::setWorld(const MotionWorld &world, const QString &text)
{
    if (world == m_world)
        return false;
    endPreview();
    const bool ownStep = !m_open;
    if (ownStep)
        beginStep(text);
    m_world = world;
    showWorld();
    if (ownStep)
        endStep();
    return true;
}

void MotionDocument::setCoarse(bool coarse)
{
    m_coarse = coarse;
    showWorld();
}

void MotionDocument::setLiveValues(float s, float v, float a)
{
    const float before[3] = {m_motion.liveS, m_motion.liveV, m_motion.liveA};
    // Held to the dials' ends, which follow the world's v and a scales.
    SetLiveValues(m_motion, s, v, a, m_accelerationShown, m_world.scales[DiagramV], m_world.scales[DiagramA]);
    // Bit for bit, so that a NaN set again counts as no change.
    changed(DiagramSet(), std::memcmp(before, &m_motion.liveS, sizeof(float)) != 0
                              || std::memcmp(before + 1, &m_motion.liveV, sizeof(float)) != 0
                              || std::memcmp(before + 2, &m_motion.liveA, sizeof(float)) != 0);
}

// Changes the shown scale only. m_world keeps its own, so this makes no undo step, and the next
// showWorld puts the world's scale back.
bool MotionDocument::setScale(DiagramId id, float scale)
{
    float &shown = m_motion.*RuleOf(id).scale;
    if (shown == scale)
        return false;
    shown = scale;
    changed(DiagramSet::of(id), false);
    return true;
}

MotionOrigin MotionDocument::origin() const
{
    // Checked on reading, so edits need not clear the origin: it goes unreported while curves or
    // duration differ, and counts again once an undo brings them back.
    if (m_origin.empty() || m_preview || curves() != m_originCurves || m_world.duration != m_originDuration)
        return MotionOrigin{};
    return m_origin;
}

void MotionDocument::setOrigin(const MotionOrigin &origin)
{
    m_origin = origin;
    // Taken from the document as it stands, so the curves and the world must be in place before
    // setOrigin is called.
    m_originCurves = curves();
    m_originDuration = m_world.duration;
}

void MotionDocument::setCurves(const Curves &c)
{
    m_motion.sCurve = c.s;
    m_motion.vCurve = c.v;
    m_motion.aCurve = c.a;
    changed(DiagramSet::all(), false);
}

void MotionDocument::showPreview(const Curves &c)
{
    if (m_locked)
        return;
    endStep(); // a step in progress ends with the motion's own curves
    // Only the first preview saves the motion's own curves. A second one finds the first on show,
    // and saving that would lose the motion.
    if (!m_preview)
        m_preview = curves();
    setCurves(c);
}

void MotionDocument::endPreview()
{
    if (!m_preview)
        return;
    const Curves own = *m_preview;
    // Cleared before setCurves, so that the preview is already over when changed is called.
    m_preview.reset();
    setCurves(own);
}
