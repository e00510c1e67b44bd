// The lesson's motions told exactly: a plan of phases, a formula, a typed
// start value, and the preview of a plan or formula behind its dialog.
#include "lesson.h"
#include "lessoncommand.h"

#include "diagramstroke.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

namespace {

// Puts the three curves into the record.
void SetCurves(MotionRecord &m, const Curves &c)
{
    m.sCurve = c.s;
    m.vCurve = c.v;
    m.aCurve = c.a;
}

} // namespace

void Lesson::applyTold(const Curves &curves, const QString &text, const MotionOrigin &origin)
{
    stopRun();
    cancelGestures();
    m_document.endPreview();
    m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) { SetCurves(m, curves); }, text);
    m_document.setOrigin(origin);
    reloaded();
}

void Lesson::previewTold(const Curves &curves)
{
    stopRun();
    cancelGestures();
    m_document.showPreview(curves);
    reloaded();
}

bool Lesson::applyPlan(const PhasePlan &plan)
{
    Command command(*this);
    if (!PlanValid(plan) || m_document.locked())
        return false;
    MotionOrigin origin;
    origin.plan = plan;
    applyTold(MotionFromPlan(plan, motion().totalTime).curves, UndoSteps::tr("Abschnitte"), origin);
    return true;
}

FormulaMotion Lesson::applyFormula(DiagramId id, const QString &text)
{
    Command command(*this);
    if (m_document.locked())
        return FormulaMotion{};
    // The start values are the motion's own, not a preview's.
    FormulaMotion made = MotionFromFormula(id, text, m_document.ownCurves(), motion().totalTime);
    if (!made.ok)
        return made;
    MotionOrigin origin;
    origin.formula = FormulaSource{id, text};
    applyTold(made.curves, UndoSteps::tr("Formel"), origin);
    return made;
}

bool Lesson::setStartValue(DiagramId id, double value)
{
    Command command(*this);
    if (!std::isfinite(value) || m_document.locked())
        return false;
    const DiagramRule &r = RuleOf(id);
    if (r.shiftStopsRun)
        stopRun();
    m_document.edit(
        r.shiftChanges,
        [&](MotionRecord &m, SmoothScratch &) {
            ShiftCurve(m.*r.curve, value);
            if (r.deriveAfterShift)
                r.deriveAfterShift(m);
        },
        UndoSteps::tr("Startwert %1").arg(QLatin1String(r.letter)));
    if (r.shiftMovesCar) {
        m_document.setLiveValues(motion().sCurve[0], 0, 0);
        m_change.gauges[DiagramS] = ValueToBarPos(motion().sCurve[0], motion().sScale);
    }
    m_change.reloaded = true; // the start-value bars stand at the new start, shifting nothing
    return true;
}

bool Lesson::previewPlan(const PhasePlan &plan)
{
    Command command(*this);
    if (!PlanValid(plan) || m_document.locked())
        return false;
    previewTold(MotionFromPlan(plan, motion().totalTime).curves);
    return true;
}

FormulaMotion Lesson::previewFormula(DiagramId id, const QString &text)
{
    Command command(*this);
    if (m_document.locked())
        return FormulaMotion{};
    // The start values come from the motion itself, not from the preview shown.
    const FormulaMotion made = MotionFromFormula(id, text, m_document.ownCurves(), motion().totalTime);
    if (!made.ok)
        return made;
    previewTold(made.curves);
    return made;
}

void Lesson::endPreview()
{
    Command command(*this);
    if (!m_document.previewing())
        return;
    m_document.endPreview();
    reloaded();
}
