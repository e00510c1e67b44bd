// Predictions: the real motion locked while the pupils draw, each hidden
// diagram drawing into a document of its own, nothing of it in the undo
// history, and the scores on the reveal.
#include "lesson.h"
#include "prediction.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// A motion to predict: v rises from -3 m/s to about 4.5 m/s.
void Ramp(MotionRecord &m, SmoothScratch &)
{
    // The samples end at -3 + 0.01 * 749 = 4.49. The curve crosses zero, so both signs take part
    // in the comparisons.
    for (int i = 0; i < SampleCount; ++i)
        m.vCurve[i] = StoreSample(-3.0 + 0.01 * i);
    // Without this step s and a would not belong to v, and the tests that score or compare the
    // real s would work on curves that don't fit together.
    DeriveFromV(m);
}

// A freehand stroke from press to release, as the window drives a gesture.
void Stroke(DrawingGesture &g, int x0, int y0, int x1, int y1)
{
    // The calls must come in this order: press sets the start, move yields what follow draws,
    // finish closes the gesture. The false picks freehand; a straight line is pressed with true.
    g.press(x0, y0, false);
    g.follow(g.move(false, x1, y1));
    g.finish();
}

// Exact comparison is meant: an untouched curve holds true zeros, so a tolerance would only hide a
// small value leaking in from another diagram.
bool AllZero(const Curve &c)
{
    return std::all_of(c.begin(), c.end(), [](float x) { return x == 0.0f; });
}

// One value for each way into the real motion that the lock has to stop. A new way to change the
// curves needs a value here, a data row and a case in the switch.
enum class RealEdit { EditCall, Gesture, Reset, Smoothing, Open, Import };

} // namespace

// QFETCH and addColumn need the enum as a meta type. The macro specializes a template, so it has
// to stand outside the namespace.
Q_DECLARE_METATYPE(RealEdit)

class TestPrediction : public QObject {
    Q_OBJECT

private slots:
    void theMotionIsLockedWhilePredicting_data()
    {
        QTest::addColumn<RealEdit>("edit");
        QTest::newRow("edit call") << RealEdit::EditCall;
        QTest::newRow("stroke in a shown diagram") << RealEdit::Gesture;
        QTest::newRow("reset") << RealEdit::Reset;
        QTest::newRow("smoothing") << RealEdit::Smoothing;
        QTest::newRow("opening a file") << RealEdit::Open;
        QTest::newRow("measured data") << RealEdit::Import;
    }

    // Runs the same change twice. Under the lock the curves must stay equal; after end() they must
    // differ, which proves that the first run was stopped by the lock and not by a change without
    // effect.
    void theMotionIsLockedWhilePredicting()
    {
        QFETCH(RealEdit, edit);
        ManualRunClock clock;
        Lesson lesson(clock);
        // Starts from a motion that isn't at rest, since reset and smoothing need something to
        // alter or the last check would fail.
        lesson.document().edit(DiagramSet::all(), Ramp);
        Prediction prediction(lesson.document());
        const auto change = [&] {
            Curve c{};
            c.fill(2.5f);
            switch (edit) {
            case RealEdit::EditCall:
                lesson.document().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) { m.sCurve.fill(1); });
                break;
            case RealEdit::Gesture:
                // No setTarget was called, so this gesture still draws into the real document. S
                // is shown while only V is hidden, so the lock must cover shown diagrams as well.
                Stroke(lesson.gesture(DiagramS), 0, 10, 700, 10);
                break;
            case RealEdit::Reset:
                lesson.reset();
                break;
            case RealEdit::Smoothing:
                lesson.smoothPosition();
                break;
            case RealEdit::Open:
                lesson.openCurves(Curves{c, c, c}, QStringLiteral("Öffnen"));
                break;
            case RealEdit::Import:
                // This one aims at V, the hidden diagram itself: hiding it must not open the real
                // curve to an import.
                lesson.importCurve(DiagramV, c);
                break;
            }
        };

        // A copy, not a reference: it has to keep the old values while change() works on the
        // document.
        const Curves before = lesson.document().curves();
        prediction.start(DiagramSet::of(DiagramV));
        QVERIFY(prediction.active());
        QVERIFY(lesson.document().locked());
        change();
        QVERIFY(lesson.document().curves() == before);

        prediction.end();
        QVERIFY(!prediction.active());
        QVERIFY(!lesson.document().locked());
        change();
        QVERIFY(lesson.document().curves() != before);
    }

    void onlyHiddenDiagramsTakePredictions()
    {
        MotionDocument real;
        Prediction prediction(real);
        // targetFor gives null for a diagram that isn't hidden, which before start means every
        // diagram. Callers must check before they dereference.
        QVERIFY(!prediction.targetFor(DiagramS));
        prediction.start(DiagramS | DiagramA);
        QCOMPARE(prediction.hidden(), DiagramS | DiagramA);
        QVERIFY(prediction.targetFor(DiagramS));
        QVERIFY(!prediction.targetFor(DiagramV));
        QVERIFY(prediction.targetFor(DiagramA));
        // Separate documents are what keeps a stroke in one hidden diagram from deriving the curve
        // of another.
        QVERIFY(prediction.targetFor(DiagramS) != prediction.targetFor(DiagramA));
        QVERIFY(prediction.targetFor(DiagramS) != &real);
        // The hidden diagrams show their grid alone from now on: they repaint.
        QVERIFY(real.stale().has(DiagramS) && real.stale().has(DiagramA));
    }

    void aPredictedCurveDoesNotRederiveAnother()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.document().edit(DiagramSet::all(), Ramp);
        const Curves real = lesson.document().curves();
        Prediction prediction(lesson.document());
        prediction.start(DiagramSet::all());
        // Dereferencing without a check is fine here because all diagrams are hidden. Until
        // setTarget is called, a gesture of the lesson draws into the real, locked document.
        for (const DiagramRule &r : DiagramRules())
            lesson.gesture(r.id).setTarget(*prediction.targetFor(r.id));

        // a = 4 m/s² for the first half: in one document this would bend v and s.
        lesson.pressDiagram(DiagramA, 0, 45, false);
        DrawingGesture &a = lesson.gesture(DiagramA);
        a.follow(a.move(false, 375, 45));
        a.finish();
        // The zero line lies at y = 75 and the scale 10 at y = 0, so y = 45 gives (75 - 45) / 75 *
        // 10 = 4. Sample 100 lies well inside the stroke from 0 to 375.
        QCOMPARE(prediction.predicted(DiagramA)[100], 4.0f);
        QVERIFY(AllZero(prediction.predicted(DiagramV)));
        QVERIFY(AllZero(prediction.predicted(DiagramS)));

        Stroke(lesson.gesture(DiagramV), 0, 45, 749, 45);
        QCOMPARE(prediction.predicted(DiagramV)[300], 4.0f);
        QVERIFY(AllZero(prediction.predicted(DiagramS)));
        // The stroke in v must leave the earlier prediction for a alone, too: the independence
        // holds in both directions.
        QCOMPARE(prediction.predicted(DiagramA)[100], 4.0f);
        QVERIFY(lesson.document().curves() == real);
    }

    // The answer can't be read off the curve, since a drawn zero line equals an untouched curve,
    // nor off the stale marks, since collecting them clears them. It needs a record of its own.
    void drawnTellsWhetherThePupilDrew()
    {
        MotionDocument real;
        Prediction prediction(real);
        prediction.start(DiagramS | DiagramV);
        QVERIFY(!prediction.drawn(DiagramS));
        QVERIFY(!prediction.drawn(DiagramV));

        DrawingGesture s(DiagramS, *prediction.targetFor(DiagramS));
        Stroke(s, 10, 30, 300, 30);
        QVERIFY(prediction.drawn(DiagramS));
        QVERIFY(!prediction.drawn(DiagramV));

        // A line along zero is a prediction, too: "it stands still".
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        // With y = 75 at both ends the line has the value (75 - 75) / 75 * 10 = 0 throughout, so
        // the stroke leaves the curve's values as they were.
        v.press(0, 75, true);
        QVERIFY(v.endLine());
        v.follow(v.move(false, 749, 75));
        v.finish();
        QVERIFY(AllZero(prediction.predicted(DiagramV)));
        QVERIFY(prediction.drawn(DiagramV));
        // ...also after the window has repainted it.
        prediction.collectStale();
        QVERIFY(prediction.drawn(DiagramV));
        QVERIFY(!prediction.drawn(DiagramA));
    }

    void predictionsAreNoSteps()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        int steps = 0;
        lesson.document().setStepListener([&](const EditStep &) { ++steps; });
        lesson.document().edit(DiagramSet::all(), Ramp);
        // The ramp changes three curves but counts as one step, because a step belongs to the edit
        // call and not to the curve.
        QCOMPARE(steps, 1);
        const Curves real = lesson.document().curves();

        Prediction prediction(lesson.document());
        prediction.start(DiagramS | DiagramV);
        lesson.gesture(DiagramS).setTarget(*prediction.targetFor(DiagramS));
        lesson.gesture(DiagramV).setTarget(*prediction.targetFor(DiagramV));
        Stroke(lesson.gesture(DiagramS), 0, 20, 749, 100);
        Stroke(lesson.gesture(DiagramV), 0, 100, 749, 20);
        prediction.reveal();
        prediction.end();
        // The gestures still point at the prediction documents after end(). They must be turned
        // back to the real one, or the last stroke would not reach it and would not be counted.
        lesson.gesture(DiagramS).setTarget(lesson.document());
        lesson.gesture(DiagramV).setTarget(lesson.document());

        QCOMPARE(steps, 1);
        QVERIFY(lesson.document().curves() == real);
        QVERIFY(!lesson.document().locked());
        // Drawing in the real document is a step again.
        Stroke(lesson.gesture(DiagramS), 0, 20, 749, 100);
        QCOMPARE(steps, 2);
    }

    // A constant offset has its own size as rms, and the percentages fit 100 * (1 - rms / scale),
    // cut at 0: 2 at scale 25 gives 92, while 12 at scale 10 would give -20 and becomes 0.
    void theRevealScoresEachHiddenDiagram_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("rms");
        QTest::addColumn<double>("percent");
        QTest::newRow("the real curve") << 10.0f << 0.0f << 0.0 << 100.0;
        QTest::newRow("1.5 above") << 10.0f << 1.5f << 1.5 << 85.0;
        QTest::newRow("2 below") << 10.0f << -2.0f << 2.0 << 80.0;
        QTest::newRow("2 below, coarse scale") << 25.0f << -2.0f << 2.0 << 92.0;
        QTest::newRow("off by more than the scale") << 10.0f << 12.0f << 12.0 << 0.0;
    }

    void theRevealScoresEachHiddenDiagram()
    {
        QFETCH(float, scale);
        QFETCH(float, offset);
        QFETCH(double, rms);
        QFETCH(double, percent);
        MotionDocument real;
        real.edit(DiagramSet::all(), Ramp);
        real.setScale(DiagramV, scale);
        Prediction prediction(real);
        prediction.start(DiagramS | DiagramV);
        const Curve target = real.motion().vCurve;
        // Writes the samples directly instead of drawing, as pixel steps could not hit an offset
        // such as 1.5 exactly at every sample.
        prediction.targetFor(DiagramV)->edit(DiagramSet::of(DiagramV), [&](MotionRecord &m, SmoothScratch &) {
            for (int i = 0; i < SampleCount; ++i)
                m.vCurve[i] = target[i] + offset;
        });
        // A result exists only after reveal(), and then only for hidden diagrams; until then it
        // tests false and must not be dereferenced.
        QVERIFY(!prediction.result(DiagramV));

        prediction.reveal();
        QVERIFY(prediction.revealed());
        QVERIFY(prediction.result(DiagramV));
        // Sums of float samples: a few ulps of the values, far below 1e-5.
        QVERIFY(std::fabs(prediction.result(DiagramV)->rms - rms) < 1e-5);
        // At scale 10 an rms error of 1e-5 turns into 100 * 1e-5 / 10 = 1e-4 percent, so this
        // limit matches the one above.
        QVERIFY(std::fabs(prediction.result(DiagramV)->percent - percent) < 1e-4);
        // Nothing drawn in s: the prediction "all zero" against the real s.
        QVERIFY(prediction.result(DiagramS));
        const MatchScore zero = ScoreAttempt(real.motion().sCurve, Curve{}, real.motion().sScale);
        QCOMPARE(prediction.result(DiagramS)->rms, zero.rms);
        QVERIFY(!prediction.result(DiagramA));
        // What was scored stays: a stroke after the reveal changes nothing.
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        const Curve scored = prediction.predicted(DiagramV);
        Stroke(v, 0, 0, 749, 0);
        QVERIFY(prediction.predicted(DiagramV) == scored);
    }

    void predictionsFollowTheRealScales()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.setCoarseScale(true);
        Prediction prediction(lesson.document());
        prediction.start(DiagramSet::of(DiagramV));
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        Stroke(v, 0, 0, 749, 0); // the top edge
        QCOMPARE(prediction.predicted(DiagramV)[400], 25.0f);

        lesson.setCoarseScale(false);
        // The prediction documents keep scales of their own, so a change in the real document has
        // to be passed on. Without this call the same stroke along y = 0 would still give 25
        // instead of 10.
        prediction.followScales();
        Stroke(v, 0, 0, 749, 0);
        QCOMPARE(prediction.predicted(DiagramV)[400], 10.0f);
        prediction.reveal();
        // Against the real motion at rest, at the real scale 10: all off, 0 %.
        QCOMPARE(prediction.result(DiagramV)->percent, 0.0);
    }

    void staleDiagramsReachTheRealDocument()
    {
        MotionDocument real;
        Prediction prediction(real);
        prediction.start(DiagramSet::of(DiagramV));
        // start() has marked the hidden diagram stale. Painting all of them clears the marks, so
        // what turns up later can only come from the stroke.
        for (const DiagramRule &r : DiagramRules())
            real.painted(r.id);
        QVERIFY(prediction.collectStale().empty());

        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        Stroke(v, 0, 30, 200, 30);
        QCOMPARE(prediction.collectStale(), DiagramSet::of(DiagramV));
        QCOMPARE(real.stale(), DiagramSet::of(DiagramV));
        // Collecting hands the marks over once. The real document still holds V as stale, but the
        // prediction has nothing new to report.
        QVERIFY(prediction.collectStale().empty());
    }

    void endRemovesThePredictions()
    {
        MotionDocument real;
        Prediction prediction(real);
        prediction.start(DiagramSet::of(DiagramA));
        DrawingGesture a(DiagramA, *prediction.targetFor(DiagramA));
        Stroke(a, 0, 30, 700, 30);
        prediction.reveal();
        // Clears the marks first, so that the stale A checked below is the work of end() and not
        // left over from start().
        for (const DiagramRule &r : DiagramRules())
            real.painted(r.id);

        prediction.end();
        QVERIFY(!prediction.active());
        QVERIFY(!prediction.revealed());
        QVERIFY(prediction.hidden().empty());
        QVERIFY(!prediction.targetFor(DiagramA));
        QVERIFY(!prediction.result(DiagramA));
        QVERIFY(AllZero(prediction.predicted(DiagramA)));
        QVERIFY(real.stale().has(DiagramA));

        // A new prediction starts at zero and may be drawn in again.
        prediction.start(DiagramSet::of(DiagramA));
        QVERIFY(!prediction.drawn(DiagramA));
        // The target is fetched anew after the second start(), since end() made targetFor return
        // null and a pointer from the first round must not be relied on.
        DrawingGesture again(DiagramA, *prediction.targetFor(DiagramA));
        Stroke(again, 0, 60, 700, 60);
        QCOMPARE(prediction.predicted(DiagramA)[300], 2.0f);
    }
};

QTEST_GUILESS_MAIN(TestPrediction)
#include "tst_prediction.moc"
