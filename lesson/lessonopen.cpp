// The lesson's commands that bring a motion from elsewhere: a file or a table
// opened, an import, a new world, and the restores of undo and redo. See lesson.h.
#include "lesson.h"
#include "lessoncommand.h"

#include <QCoreApplication>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

// Runs last in a command, once the document holds the new motion, because the start values are
// read from it. The car goes to sample 0 of s with v and a at 0, and each gauge bar to its curve's
// first value. Call it with a Command open: the outermost Command clears m_change when it begins,
// so marks set before that are lost.
void Lesson::reloaded()
{
    const MotionRecord &m = motion();
    m_document.setLiveValues(m.sCurve[0], 0, 0);
    for (const DiagramRule &rule : DiagramRules())
        m_change.gauges[rule.id] = ValueToBarPos((m.*rule.curve)[0], m.*rule.scale);
    m_change.reloaded = true;
    m_change.curves |= DiagramSet::all();
    showFrame();
}

void Lesson::openCurves(const Curves &curves, const QString &text)
{
    Command command(*this);
    stopRun();
    cancelGestures();
    // No step is open here, so edit makes one undo step of its own, named by text. All three
    // curves are taken as given; nothing is derived from another.
    m_document.edit(
        DiagramSet::all(),
        [&](MotionRecord &m, SmoothScratch &) {
            m.sCurve = curves.s;
            m.vCurve = curves.v;
            m.aCurve = curves.a;
        },
        text);
    reloaded();
}

void Lesson::importCurve(DiagramId id, const Curve &curve)
{
    Command command(*this);
    stopRun();
    cancelGestures();
    const DiagramRule &r = RuleOf(id);
    m_document.edit(
        DiagramSet::all(),
        [&](MotionRecord &m, SmoothScratch &) {
            m.*r.curve = curve;
            r.derive(m);
        },
        UndoSteps::tr("Messdaten importieren"));
    reloaded();
}

// The run keeps its own duration, so this must follow the document's change of world. A speed
// offered for the old duration may not be offered for the new one; then it falls back to 1.0, and
// the change names it.
void Lesson::followWorld()
{
    m_run.setDuration(motion().totalTime);
    if (!SpeedOffered(m_run.speed(), motion().totalTime)) {
        m_run.setSpeed(1.0);
        m_change.speed = true;
    }
}

void Lesson::openMotion(const Curves &curves, const MotionWorld &world, const QString &text)
{
    Command command(*this);
    // Refused before anything is touched: a run in progress goes on and no undo step appears.
    if (!world.valid() || m_document.locked())
        return;
    stopRun();
    cancelGestures();
    // Opened by hand so that the world and the curves form one undo step. Without it, setWorld and
    // edit would each open and end their own.
    m_document.beginStep(text);
    m_document.setWorld(world);
    m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) {
        m.sCurve = curves.s;
        m.vCurve = curves.v;
        m.aCurve = curves.a;
    });
    m_document.endStep();
    followWorld();
    reloaded();
}

void Lesson::importMeasured(DiagramId id, const Curve &curve, float duration)
{
    Command command(*this);
    if (!IsDuration(duration) || m_document.locked())
        return;
    stopRun();
    cancelGestures();
    m_document.beginStep(UndoSteps::tr("Messdaten importieren"));
    MotionWorld world = m_document.world();
    world.duration = duration;
    // The duration goes in before the curve: setWorld also renews the record's time step, so
    // derive finds the one that belongs to the measured duration.
    m_document.setWorld(world);
    const DiagramRule &r = RuleOf(id);
    m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) {
        m.*r.curve = curve;
        r.derive(m);
    });
    // The scales can be fitted only now, when derive has filled the other two curves. This second
    // setWorld still falls in the same undo step.
    world.scales = fittingScales();
    m_document.setWorld(world);
    m_document.endStep();
    followWorld();
    reloaded();
}

void Lesson::setWorld(const MotionWorld &world)
{
    Command command(*this);
    const MotionWorld before = m_document.world();
    // An equal world ends here too, so choosing the present settings again neither stops the run
    // nor adds an undo step.
    if (!world.valid() || world == before || m_document.locked())
        return;
    stopRun();
    cancelGestures();
    m_document.beginStep(UndoSteps::tr("Maßstab"));
    // Only a new duration touches the samples; a change of scales or speed unit leaves the curves
    // as they are.
    if (world.duration != before.duration)
        m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &) {
            ResampleCurves(m, before.duration, world.duration);
        });
    m_document.setWorld(world);
    m_document.endStep();
    followWorld();
    reloaded();
}

std::array<float, DiagramCount> Lesson::fittingScales() const
{
    std::array<float, DiagramCount> scales{};
    for (const DiagramRule &rule : DiagramRules())
        scales[rule.id] = FittingScale(motion().*rule.curve, ScaleChoice::WholeSeries);
    return scales;
}

void Lesson::restore(const Curves &curves, const MotionWorld &world)
{
    Command command(*this);
    stopRun();
    cancelGestures();
    m_input.release();
    // Opens no step: the document's restore puts the motion back without reporting to its
    // listener, so an undo is not itself recorded as a step.
    m_document.restore(curves, world);
    followWorld();
    reloaded();
}

void Lesson::restore(const Curves &curves)
{
    Command command(*this);
    stopRun();
    cancelGestures();
    m_input.release();
    m_document.restore(curves);
    reloaded();
}

void Lesson::openMotion(const Curves &curves, const MotionWorld &world, const QString &text, const MotionOrigin &origin)
{
    Command command(*this);
    openMotion(curves, world, text);
    // The inner openMotion returns nothing, so a refusal is recognised by the document not holding
    // what was asked for.
    if (m_document.curves() != curves || m_document.world() != world)
        return; // refused
    // An origin is kept only if working it out again gives exactly these curves. With both a plan
    // and a formula, or neither, same stays false: the motion remains open, but without an origin.
    bool same = false;
    if (origin.plan && !origin.formula)
        same = PlanValid(*origin.plan) && MotionFromPlan(*origin.plan, world.duration).curves == curves;
    else if (origin.formula && !origin.plan) {
        const FormulaMotion made = MotionFromFormula(origin.formula->diagram, origin.formula->text, curves, world.duration);
        same = made.ok && made.curves == curves;
    }
    if (same)
        m_document.setOrigin(origin);
}
