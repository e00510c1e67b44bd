// The document's edit call and its steps.
#include "motiondocument.h"

#include <cstring>

MotionDocument::MotionDocument()
{
    m_motion.timeStep = static_cast<float>(double(m_motion.totalTime) / SampleCount);
}

DiagramSet MotionDocument::edit(DiagramSet changes, const std::function<void(MotionRecord &, SmoothScratch &)> &change,
                                const QString &text, int mergeKey)
{
    if (m_locked)
        return DiagramSet();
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
    endStep();
    m_open = true;
    m_openText = text;
    m_openKey = mergeKey;
    m_before = curves();
    if (m_before != m_previous)
        ++m_previousVersion; // the earlier curves are now the ones before this step
}

void MotionDocument::endStep()
{
    if (!m_open)
        return;
    m_open = false;
    EditStep step{m_openText, m_before, curves(), m_openKey};
    if (step.before == step.after) {
        if (m_before != m_previous)
            ++m_previousVersion; // no step after all: the earlier curves are the last step's again
        return;
    }
    m_previous = step.before;
    if (m_listener)
        m_listener(step);
}

void MotionDocument::restore(const Curves &c)
{
    m_previous = curves();
    ++m_previousVersion;
    m_open = false;
    m_motion.sCurve = c.s;
    m_motion.vCurve = c.v;
    m_motion.aCurve = c.a;
    changed(DiagramSet::all(), false);
}

void MotionDocument::setLiveValues(float s, float v, float a)
{
    const float before[3] = {m_motion.liveS, m_motion.liveV, m_motion.liveA};
    SetLiveValues(m_motion, s, v, a, m_accelerationShown);
    // Bit for bit, so that a NaN set again counts as no change.
    changed(DiagramSet(), std::memcmp(before, &m_motion.liveS, sizeof(float)) != 0
                              || std::memcmp(before + 1, &m_motion.liveV, sizeof(float)) != 0
                              || std::memcmp(before + 2, &m_motion.liveA, sizeof(float)) != 0);
}

bool MotionDocument::setScale(DiagramId id, float scale)
{
    float &shown = m_motion.*RuleOf(id).scale;
    if (shown == scale)
        return false;
    shown = scale;
    changed(DiagramSet::of(id), false);
    return true;
}
