// Motions told exactly through the lesson: phases and formulas applied as one
// undo step and kept with the motion while its curves are theirs, forgotten by
// any other edit; the preview behind the dialog that leaves the motion bit for
// bit as it was; typed start values; documents opened with their phases.
#include "diagramstroke.h"
#include "lesson.h"
#include "lessontesting.h"

#include <QtTest>

#include <functional>
#include <limits>
#include <vector>

namespace {

PhasePlan Task()
{
    return PhasePlan{0, 0, {{PhaseKind::Stand, 2, 0}, {PhaseKind::Accelerate, 3, 1.5},
                            {PhaseKind::Uniform, 4, 4.5}, {PhaseKind::ToStop, 1, 0}}};
}

void Ramp(MotionRecord &m, SmoothScratch &)
{
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = 0.01f * float(i);
    DeriveFromS(m);
}

// A lesson on the ramp, its steps heard.
struct Fixture {
    ManualRunClock clock;
    Lesson lesson{clock};
    std::vector<EditStep> steps;
    Fixture()
    {
        clock.set(10.0);
        lesson.edit(DiagramSet::all(), Ramp);
        lesson.setStepListener([this](const EditStep &s) { steps.push_back(s); });
    }
};

using Action = std::function<void(Lesson &, ManualRunClock &)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestExactMotions : public QObject {
    Q_OBJECT

private slots:
    // "Übernehmen": one step, the plan kept; undo forgets it, redo brings it back.
    void aPlanIsOneStepAndStaysWithItsCurves()
    {
        Fixture f;
        const Curves before = f.lesson.document().curves();
        QVERIFY(f.lesson.applyPlan(Task()));
        QCOMPARE(f.steps.size(), size_t(1));
        QCOMPARE(f.steps[0].text, QStringLiteral("Abschnitte"));
        QVERIFY(f.steps[0].before == before);
        QVERIFY(f.steps[0].after == MotionFromPlan(Task(), 10.0f).curves);
        QVERIFY(f.lesson.origin().plan == Task());
        QVERIFY(!f.lesson.origin().formula);
        f.lesson.restore(f.steps[0].before);
        QVERIFY(f.lesson.origin().empty());
        f.lesson.restore(f.steps[0].after);
        QVERIFY(f.lesson.origin().plan == Task());
    }

    // Any other change of the curves or the duration forgets the plan; new
    // scales alone keep it.
    void anyOtherEditForgetsThePlan_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a stroke drawn over v") << Action([](Lesson &l, ManualRunClock &) { Draw(l, DiagramV, 100, 60, 200, 40); }) << false;
        QTest::newRow("a recording from the s gauge") << Action([](Lesson &l, ManualRunClock &c) {
            l.record({-30, 0, 0});
            c.set(30.0);
            l.tick({-30, 0, 0});
        }) << false;
        QTest::newRow("smoothing") << Action([](Lesson &l, ManualRunClock &) { l.smoothVelocity(); }) << false;
        QTest::newRow("measured data") << Action([](Lesson &l, ManualRunClock &) {
            Curve c;
            c.fill(1.0f);
            l.importCurve(DiagramV, c);
        }) << false;
        QTest::newRow("the s start-value bar") << Action([](Lesson &l, ManualRunClock &) { l.shiftStartValue(DiagramS, -15); }) << false;
        QTest::newRow("a typed v start value") << Action([](Lesson &l, ManualRunClock &) { l.setStartValue(DiagramV, 1.0); }) << false;
        QTest::newRow("a formula") << Action([](Lesson &l, ManualRunClock &) { l.applyFormula(DiagramA, QStringLiteral("0,5")); }) << false;
        QTest::newRow("another duration") << Action([](Lesson &l, ManualRunClock &) {
            MotionWorld w;
            w.duration = 20.0f;
            l.setWorld(w);
        }) << false;
        QTest::newRow("other scales") << Action([](Lesson &l, ManualRunClock &) {
            MotionWorld w;
            w.scales = {50.0f, 5.0f, 2.0f};
            l.setWorld(w);
        }) << true;
        QTest::newRow("a playback") << Action([](Lesson &l, ManualRunClock &c) {
            l.play();
            c.set(12.0);
            l.tick(GaugesAtZero);
        }) << true;
    }
    void anyOtherEditForgetsThePlan()
    {
        QFETCH(Action, action);
        QFETCH(bool, kept);
        Fixture f;
        QVERIFY(f.lesson.applyPlan(Task()));
        action(f.lesson, f.clock);
        QCOMPARE(f.lesson.origin().plan == Task(), kept);
        if (!kept)
            QVERIFY(!f.lesson.origin().plan);
    }

    // The dialog's preview: every call shows its motion, none is a step, and
    // ending it puts back the motion bit for bit with its earlier curves;
    // applying makes the one step from the motion before the preview.
    void thePreviewLeavesTheMotionAsItWas()
    {
        Fixture f;
        const Curves own = f.lesson.document().curves();
        const Curves earlier = f.lesson.document().previous();
        const int version = f.lesson.document().previousVersion();
        QVERIFY(f.lesson.previewPlan(Task()));
        QVERIFY(f.lesson.document().curves() == MotionFromPlan(Task(), 10.0f).curves);
        PhasePlan other = Task();
        other.phases[1].value = -2;
        QVERIFY(f.lesson.previewPlan(other));
        QVERIFY(f.lesson.document().curves() == MotionFromPlan(other, 10.0f).curves);
        QVERIFY(f.lesson.previewFormula(DiagramV, QStringLiteral("3·t")).ok);
        QCOMPARE(f.lesson.motion().vCurve[75], 3.0f);
        QCOMPARE(f.lesson.motion().sCurve[0], own.s[0]); // the start from the motion, not the preview
        // A mistake while typing: the preview before it stays.
        const FormulaMotion mistake = f.lesson.previewFormula(DiagramV, QStringLiteral("3·(t"));
        QVERIFY(!mistake.ok);
        QCOMPARE(mistake.message, QStringLiteral("Zeichen 3: Klammer fehlt"));
        QCOMPARE(f.lesson.motion().vCurve[75], 3.0f);
        f.lesson.endPreview();
        QVERIFY(!f.lesson.previewing());
        QVERIFY(f.lesson.document().curves() == own);
        QVERIFY(f.lesson.document().previous() == earlier);
        QCOMPARE(f.lesson.document().previousVersion(), version);
        QVERIFY(f.steps.empty());
        // Previewed, then applied: one step from the motion before.
        QVERIFY(f.lesson.previewPlan(other));
        QVERIFY(f.lesson.applyPlan(Task()));
        QCOMPARE(f.steps.size(), size_t(1));
        QVERIFY(f.steps[0].before == own);
        QVERIFY(!f.lesson.previewing());
    }

    // An edit while a preview shows (a curve drawn) ends it first: its step
    // starts from the motion, not the preview.
    void anEditDuringAPreviewStartsFromTheMotion()
    {
        Fixture f;
        const Curves own = f.lesson.document().curves();
        QVERIFY(f.lesson.previewPlan(Task()));
        f.lesson.smoothVelocity();
        QVERIFY(!f.lesson.previewing());
        QCOMPARE(f.steps.size(), size_t(1));
        QVERIFY(f.steps[0].before == own);
    }

    // A stroke in progress when the dialog shows its first preview is a step
    // of its own, with the stroke and not the preview.
    void aStrokeInProgressEndsBeforeThePreview()
    {
        Fixture f;
        NoSurface surface;
        f.lesson.pressDiagram(DiagramV, 100, 75, false);
        f.lesson.moveGesture(DiagramV, false, 200, 40, surface);
        const Curves stroke = f.lesson.document().curves();
        QVERIFY(f.lesson.previewPlan(Task()));
        QCOMPARE(f.steps.size(), size_t(1));
        QVERIFY(f.steps[0].after == stroke);
        f.lesson.endPreview();
        QVERIFY(f.lesson.document().curves() == stroke);
        QCOMPARE(f.steps.size(), size_t(1));
    }

    // A formula: one step "Formel", kept; a mistake changes nothing and tells its place.
    void aFormulaIsOneStepAndAMistakeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("position");
        QTest::newRow("pieces of v") << QStringLiteral("v(t) = 2 für t < 3; 2 − (t − 3) sonst") << true << 0;
        QTest::newRow("an unknown name") << QStringLiteral("2·t + sinn(t)") << false << 7;
        QTest::newRow("a division by 0") << QStringLiteral("1/(t − 5)") << false << 0;
        QTest::newRow("a formula of s for v") << QStringLiteral("s(t) = t") << false << 1;
    }
    void aFormulaIsOneStepAndAMistakeNothing()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, position);
        Fixture f;
        const Curves before = f.lesson.document().curves();
        const FormulaMotion made = f.lesson.applyFormula(DiagramV, text);
        QCOMPARE(made.ok, ok);
        QCOMPARE(made.position, position);
        QCOMPARE(made.message.isEmpty(), ok);
        QCOMPARE(f.steps.size(), size_t(ok ? 1 : 0));
        if (!ok) {
            QVERIFY(f.lesson.document().curves() == before);
            QVERIFY(f.lesson.origin().empty());
            return;
        }
        QCOMPARE(f.steps[0].text, QStringLiteral("Formel"));
        QVERIFY(f.lesson.document().curves() == made.curves);
        QCOMPARE(f.lesson.motion().vCurve[150], 2.0f);  // 2 s
        QCOMPARE(f.lesson.motion().vCurve[300], 1.0f);  // 4 s
        QCOMPARE(f.lesson.motion().sCurve[0], before.s[0]);
        QVERIFY(f.lesson.origin().formula == (FormulaSource{DiagramV, text}));
    }

    // "s₀ = 2 m": the curve starts at exactly the value typed, the others
    // follow as after the bar, each typing one step of its own.
    void aTypedStartValueIsExact_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<double>("value");
        QTest::newRow("s0 = 2 m") << int(DiagramS) << 2.0;
        QTest::newRow("s0 = -3,7 m") << int(DiagramS) << -3.7;
        QTest::newRow("v0 = 1,25 m/s") << int(DiagramV) << 1.25;
        QTest::newRow("a0 = -0,3 m/s²") << int(DiagramA) << -0.3;
    }
    void aTypedStartValueIsExact()
    {
        QFETCH(int, diagram);
        QFETCH(double, value);
        const DiagramRule &r = RuleOf(DiagramId(diagram));
        Fixture f;
        QVERIFY(f.lesson.setStartValue(r.id, value));
        QVERIFY(f.lesson.setStartValue(r.id, value + 1));
        QCOMPARE(f.steps.size(), size_t(2));
        QCOMPARE(f.steps[1].text, QStringLiteral("Startwert %1").arg(QLatin1String(r.letter)));
        QCOMPARE(f.steps[1].mergeKey, 0);
        QCOMPARE((f.lesson.motion().*r.curve)[0], float(value + 1));
        // As the bar shifts: the whole curve by the same step, the others by the diagram's rule.
        MotionRecord m;
        m.sCurve = f.steps[1].before.s;
        m.vCurve = f.steps[1].before.v;
        m.aCurve = f.steps[1].before.a;
        m.timeStep = f.lesson.motion().timeStep;
        ShiftCurve(m.*r.curve, value + 1);
        if (r.deriveAfterShift)
            r.deriveAfterShift(m);
        QVERIFY(CurvesOf(m) == f.lesson.document().curves());
        QVERIFY(!f.lesson.setStartValue(r.id, std::numeric_limits<double>::infinity()));
        QCOMPARE(f.steps.size(), size_t(2));
    }

    // A document's phases or formula stay with the motion when they give its
    // curves, and are passed over when they do not.
    void aDocumentOpensWithHowItWasTold_data()
    {
        QTest::addColumn<bool>("formula");
        QTest::addColumn<bool>("theirCurves");
        QTest::newRow("the curves the phases give") << false << true;
        QTest::newRow("curves drawn over since the phases") << false << false;
        QTest::newRow("the curves the formula gives") << true << true;
        QTest::newRow("curves drawn over since the formula") << true << false;
    }
    void aDocumentOpensWithHowItWasTold()
    {
        QFETCH(bool, formula);
        QFETCH(bool, theirCurves);
        Fixture f;
        MotionWorld world;
        world.duration = 30.0f;
        MotionOrigin origin;
        Curves curves;
        if (formula) {
            origin.formula = FormulaSource{DiagramA, QStringLiteral("1 für t < 3; −0,5 sonst")};
            Curves start;
            start.s.fill(2.0f);
            start.v.fill(-1.0f);
            const FormulaMotion made = MotionFromFormula(DiagramA, origin.formula->text, start, 30.0f);
            QVERIFY(made.ok);
            curves = made.curves;
        } else {
            origin.plan = Task();
            curves = MotionFromPlan(Task(), 30.0f).curves;
        }
        if (!theirCurves)
            curves.v[400] += 1.0f;
        f.lesson.openMotion(curves, world, QStringLiteral("Öffnen"), origin);
        QVERIFY(f.lesson.document().curves() == curves);
        QCOMPARE(f.lesson.motion().totalTime, 30.0f);
        QCOMPARE(f.lesson.origin() == origin, theirCurves);
        QCOMPARE(f.lesson.origin().empty(), !theirCurves);
        QCOMPARE(f.steps.size(), size_t(1));
    }

    // A prediction holds the motion: nothing is applied, previewed or shifted.
    void aPredictionRefusesThemAll()
    {
        Fixture f;
        f.lesson.startPrediction(DiagramSet::of(DiagramV));
        const Curves before = f.lesson.document().curves();
        QVERIFY(!f.lesson.applyPlan(Task()));
        QVERIFY(!f.lesson.previewPlan(Task()));
        QVERIFY(!f.lesson.applyFormula(DiagramV, QStringLiteral("2")).ok);
        QVERIFY(!f.lesson.setStartValue(DiagramS, 2.0));
        QVERIFY(f.lesson.document().curves() == before);
        QVERIFY(f.steps.empty());
    }
};

QTEST_APPLESS_MAIN(TestExactMotions)
#include "tst_exactmotions.moc"
