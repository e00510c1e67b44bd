// The state of a prediction: its documents, the lock on the real one, the
// scores and findings.
#include "prediction.h"

#include <algorithm>

Prediction::Prediction(MotionDocument &real)
    : m_real(real)
{
    listen();
}

void Prediction::listen()
{
    for (const DiagramRule &r : DiagramRules())
        m_predictions[r.id].setChangeListener([this, id = r.id](DiagramSet curves, bool) {
            // Its own scales follow the real ones: no drawing of the pupil's.
            if (curves.empty() || m_followingScales || !m_active || !m_hidden.has(id))
                return;
            m_edited[id] = true;
            if (m_changed)
                m_changed(DiagramSet::of(id));
        });
}

void Prediction::start(DiagramSet hidden)
{
    end();
    m_active = true;
    m_hidden = hidden;
    followScales();
    m_real.setLocked(true);
}

MotionDocument *Prediction::targetFor(DiagramId id)
{
    return m_active && m_hidden.has(id) ? &m_predictions[id] : nullptr;
}

bool Prediction::drawn(DiagramId id) const
{
    if (!m_active || !m_hidden.has(id))
        return false;
    if (m_edited[id])
        return true;
    const Curve &c = predicted(id);
    return std::any_of(c.begin(), c.end(), [](float x) { return x != 0.0f; });
}

void Prediction::followScales()
{
    m_followingScales = true;
    for (MotionDocument &p : m_predictions) {
        p.setWorld(m_real.world()); // the time step a drawing derives with
        for (const DiagramRule &r : DiagramRules())
            p.setScale(r.id, m_real.motion().*r.scale);
    }
    m_followingScales = false;
}

void Prediction::reveal()
{
    if (!m_active || m_revealed)
        return;
    m_revealed = true;
    const MotionRecord &real = m_real.motion();
    for (const DiagramRule &r : DiagramRules()) {
        if (!m_hidden.has(r.id))
            continue;
        m_results[r.id] = ScoreAttempt(real.*r.curve, predicted(r.id), real.*r.scale);
        m_findings[r.id] = FindDifferences(real.*r.curve, predicted(r.id), real.*r.scale, real.totalTime);
        // What was scored stays as it was: a late stroke cannot improve it.
        m_predictions[r.id].setLocked(true);
    }
}

void Prediction::end()
{
    const bool wasActive = m_active;
    for (MotionDocument &p : m_predictions)
        p = MotionDocument();
    listen();
    m_edited = {};
    m_results = {};
    m_findings = {};
    m_active = false;
    m_revealed = false;
    if (wasActive) {
        m_real.setLocked(false);
    }
    m_hidden = DiagramSet();
}

const Curve &Prediction::predicted(DiagramId id) const
{
    return m_predictions[id].motion().*RuleOf(id).curve;
}
