// The state of a prediction: its documents, the lock on the real one, the scores.
#include "prediction.h"

#include <algorithm>

// Runs a prediction on one separate document per diagram while the real one is locked. Strokes
// arrive through targetFor(); collectStale() passes their repaint marks to the real document and
// remembers that something was drawn. reveal() scores the hidden diagrams and freezes their
// predictions. end() discards everything, and start() begins with it.
Prediction::Prediction(MotionDocument &real)
    : m_real(real)
{
}

void Prediction::start(DiagramSet hidden)
{
    end();
    m_active = true;
    m_hidden = hidden;
    // Needed on each start, since end() replaced the documents and their scales with them.
    followScales();
    m_real.setLocked(true);
    m_real.markStale(hidden); // they show their grid alone now
}

MotionDocument *Prediction::targetFor(DiagramId id)
{
    return m_active && m_hidden.has(id) ? &m_predictions[id] : nullptr;
}

bool Prediction::drawn(DiagramId id) const
{
    if (!m_active || !m_hidden.has(id))
        return false;
    // The stale mark covers an edit that collectStale() has not seen yet; m_edited remembers it
    // once the mark is gone.
    if (m_edited[id] || !m_predictions[id].stale().empty())
        return true;
    const Curve &c = predicted(id);
    return std::any_of(c.begin(), c.end(), [](float x) { return x != 0.0f; });
}

void Prediction::followScales()
{
    for (MotionDocument &p : m_predictions)
        for (const DiagramRule &r : DiagramRules())
            p.setScale(r.id, m_real.motion().*r.scale);
}

DiagramSet Prediction::collectStale()
{
    DiagramSet changed;
    for (const DiagramRule &r : DiagramRules()) {
        MotionDocument &p = m_predictions[r.id];
        if (p.stale().empty())
            continue;
        // Every mark goes, since an edit may mark other diagrams too and a leftover would count as
        // a new change on the next call.
        for (const DiagramRule &o : DiagramRules())
            p.painted(o.id);
        if (!m_active || !m_hidden.has(r.id))
            continue;
        m_edited[r.id] = true;
        changed |= DiagramSet::of(r.id);
    }
    m_real.markStale(changed);
    return changed;
}

void Prediction::reveal()
{
    if (!m_active || m_revealed)
        return;
    collectStale();
    m_revealed = true;
    const MotionRecord &real = m_real.motion();
    for (const DiagramRule &r : DiagramRules()) {
        if (!m_hidden.has(r.id))
            continue;
        m_results[r.id] = ScoreAttempt(real.*r.curve, predicted(r.id), real.*r.scale);
        // What was scored stays as it was: a late stroke cannot improve it.
        m_predictions[r.id].setLocked(true);
    }
    m_real.markStale(m_hidden);
}

void Prediction::end()
{
    const bool wasActive = m_active;
    for (MotionDocument &p : m_predictions)
        p = MotionDocument();
    m_edited = {};
    m_results = {};
    m_active = false;
    m_revealed = false;
    if (wasActive) {
        // The hidden diagrams show their real curves again, without predictions.
        m_real.markStale(m_hidden);
        m_real.setLocked(false);
    }
    // Cleared last, because the repaint above still needs the set.
    m_hidden = DiagramSet();
}

const Curve &Prediction::predicted(DiagramId id) const
{
    return m_predictions[id].motion().*RuleOf(id).curve;
}
