// The lesson's live measurement: samples from a phone, as they arrive, into
// the curve they measure. See lesson.h.
#include "lesson.h"
#include "lessoncommand.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

void Lesson::startLive(DiagramId id)
{
    Command command(*this);
    if (m_document.locked())
        return;
    stopRun();
    cancelGestures();
    m_document.beginStep(UndoSteps::tr("Live-Messung"));
    m_live = {true, id, -1};
}

void Lesson::liveSample(int index, float value)
{
    Command command(*this);
    if (!m_live.active || index <= m_live.last || index < 0 || index >= SampleCount)
        return;
    const int from = m_live.last + 1;
    m_live.last = index;
    const DiagramRule &r = RuleOf(m_live.id);
    // The new samples, and the other two curves up to them as the rule would give them:
    // differences back from s, running sums on from v or a. What lies beyond waits for the end.
    m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) {
        Curve &curve = m.*r.curve;
        for (int i = from; i <= index; ++i)
            curve[std::size_t(i)] = StoreSample(value);
        const double dt = double(m.timeStep);
        for (int i = std::max(from, 1); i <= index; ++i) {
            const std::size_t k = std::size_t(i);
            if (r.id == DiagramS) {
                m.vCurve[k - 1] = StoreSample((double(m.sCurve[k]) - double(m.sCurve[k - 1])) / dt);
                if (k >= 2)
                    m.aCurve[k - 2] = StoreSample((double(m.vCurve[k - 1]) - double(m.vCurve[k - 2])) / dt);
            } else if (r.id == DiagramV) {
                m.sCurve[k] = StoreSample(double(m.sCurve[k - 1]) + double(m.vCurve[k - 1]) * dt);
                m.aCurve[k - 1] = StoreSample((double(m.vCurve[k]) - double(m.vCurve[k - 1])) / dt);
            } else {
                m.vCurve[k] = StoreSample(double(m.vCurve[k - 1]) + double(m.aCurve[k - 1]) * dt);
                m.sCurve[k] = StoreSample(double(m.sCurve[k - 1]) + double(m.vCurve[k - 1]) * dt);
            }
        }
    });
    // The car and the dials with the newest sample; v and a lag it as in a recording.
    const MotionRecord &m = motion();
    const std::size_t t = std::size_t(index);
    m_document.setLiveValues(m.sCurve[t], m.vCurve[t >= 1 ? t - 1 : 0], m.aCurve[t >= 2 ? t - 2 : 0]);
    m_change.liveValues = true;
    m_change.frame = true;
}

void Lesson::endLive()
{
    Command command(*this);
    if (!m_live.active)
        return;
    // After the last sample that came, the curve holds it, and the other two follow by
    // the rule over the whole motion.
    const DiagramRule &r = RuleOf(m_live.id);
    const int last = m_live.last;
    if (last >= 0)
        m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) {
            Curve &curve = m.*r.curve;
            for (int i = last + 1; i < SampleCount; ++i)
                curve[std::size_t(i)] = curve[std::size_t(last)];
            r.derive(m);
        });
    m_live = {};
    m_document.endStep();
    m_change.frame = true;
}
