// Predictions: the real motion locked while the pupils draw, each hidden
// diagram drawing into a document of its own, nothing of it in the undo
// history, and the scores and findings on the reveal.
#include "lesson.h"
#include "lessontesting.h"
#include "prediction.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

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

// A freehand stroke from press to release, straight into a gesture of our own.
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

Q_DECLARE_METATYPE(RealEdit)
Q_DECLARE_METATYPE(LevelFinding)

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

    void theMotionIsLockedWhilePredicting()
    {
        QFETCH(RealEdit, edit);
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        const auto change = [&] {
            Curve c{};
            c.fill(2.5f);
            switch (edit) {
            case RealEdit::EditCall:
                lesson.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) { m.sCurve.fill(1); });
                break;
            case RealEdit::Gesture:
                Draw(lesson, DiagramS, 0, 10, 700, 10);
                break;
            case RealEdit::Reset:
                lesson.reset(GaugesAtZero);
                break;
            case RealEdit::Smoothing:
                lesson.smoothPosition();
                break;
            case RealEdit::Open:
                lesson.openCurves(Curves{c, c, c}, QStringLiteral("Öffnen"));
                break;
            case RealEdit::Import:
                lesson.importCurve(DiagramV, c);
                break;
            }
        };

        const Curves before = lesson.document().curves();
        lesson.startPrediction(DiagramSet::of(DiagramV));
        QVERIFY(lesson.prediction().active());
        QVERIFY(lesson.document().locked());
        change();
        QVERIFY(lesson.document().curves() == before);

        lesson.endPrediction();
        QVERIFY(!lesson.prediction().active());
        QVERIFY(!lesson.document().locked());
        change();
        QVERIFY(lesson.document().curves() != before);
    }

    void onlyHiddenDiagramsTakePredictions()
    {
        MotionDocument real;
        Prediction prediction(real);
        QVERIFY(!prediction.targetFor(DiagramS));
        prediction.start(DiagramS | DiagramA);
        QCOMPARE(prediction.hidden(), DiagramS | DiagramA);
        QVERIFY(prediction.targetFor(DiagramS));
        QVERIFY(!prediction.targetFor(DiagramV));
        QVERIFY(prediction.targetFor(DiagramA));
        QVERIFY(prediction.targetFor(DiagramS) != prediction.targetFor(DiagramA));
        QVERIFY(prediction.targetFor(DiagramS) != &real);

        // The hidden diagrams show their grid alone from now on: they repaint.
        ManualRunClock clock;
        Lesson lesson(clock);
        Heard heard(lesson);
        lesson.startPrediction(DiagramS | DiagramA);
        QCOMPARE(heard.changes.size(), size_t(1));
        QVERIFY(heard.changes[0].repaint().has(DiagramS) && heard.changes[0].repaint().has(DiagramA));
    }

    void aPredictedCurveDoesNotRederiveAnother()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        const Curves real = lesson.document().curves();
        lesson.startPrediction(DiagramSet::all());
        const Prediction &prediction = lesson.prediction();

        // a = 4 m/s² for the first half: in one document this would bend v and s.
        Draw(lesson, DiagramA, 0, 45, 375, 45);
        QCOMPARE(prediction.predicted(DiagramA)[100], 4.0f);
        QVERIFY(AllZero(prediction.predicted(DiagramV)));
        QVERIFY(AllZero(prediction.predicted(DiagramS)));

        Draw(lesson, DiagramV, 0, 45, 749, 45);
        QCOMPARE(prediction.predicted(DiagramV)[300], 4.0f);
        QVERIFY(AllZero(prediction.predicted(DiagramS)));
        QCOMPARE(prediction.predicted(DiagramA)[100], 4.0f);
        QVERIFY(lesson.document().curves() == real);
    }

    void drawnTellsWhetherThePupilDrew()
    {
        MotionDocument real;
        Prediction prediction(real);
        DiagramSet heard;
        prediction.setChangeListener([&](DiagramSet drawn) { heard |= drawn; });
        prediction.start(DiagramS | DiagramV);
        QVERIFY(!prediction.drawn(DiagramS));
        QVERIFY(!prediction.drawn(DiagramV));

        DrawingGesture s(DiagramS, *prediction.targetFor(DiagramS));
        Stroke(s, 10, 30, 300, 30);
        QVERIFY(prediction.drawn(DiagramS));
        QVERIFY(!prediction.drawn(DiagramV));

        // A line along zero is a prediction, too: "it stands still".
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        v.press(0, 75, true);
        QVERIFY(v.endLine());
        v.follow(v.move(false, 749, 75));
        v.finish();
        QVERIFY(AllZero(prediction.predicted(DiagramV)));
        QVERIFY(prediction.drawn(DiagramV));
        // ...also once the window has heard of it and shown it.
        QVERIFY(heard.has(DiagramV));
        QVERIFY(prediction.drawn(DiagramV));
        QVERIFY(!prediction.drawn(DiagramA));
    }

    void predictionsAreNoSteps()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        int steps = 0;
        lesson.setStepListener([&](const EditStep &) { ++steps; });
        lesson.edit(DiagramSet::all(), Ramp);
        QCOMPARE(steps, 1);
        const Curves real = lesson.document().curves();

        lesson.startPrediction(DiagramS | DiagramV);
        Draw(lesson, DiagramS, 0, 20, 749, 100);
        Draw(lesson, DiagramV, 0, 100, 749, 20);
        QVERIFY(lesson.prediction().drawn(DiagramS) && lesson.prediction().drawn(DiagramV));
        lesson.revealPrediction();
        QVERIFY(lesson.prediction().result(DiagramS) && lesson.prediction().result(DiagramV));
        lesson.endPrediction();

        QCOMPARE(steps, 1);
        QVERIFY(lesson.document().curves() == real);
        QVERIFY(!lesson.document().locked());
        // Drawing in the real document is a step again.
        Draw(lesson, DiagramS, 0, 20, 749, 100);
        QCOMPARE(steps, 2);
    }

    void theRevealScoresEachHiddenDiagram_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("rms");
        QTest::addColumn<double>("percent");
        QTest::addColumn<LevelFinding>("level");
        // The real v rises from -3 to 4.49 m/s: its mean is 0.745 m/s, its
        // spread squared 1e-4 * (750^2 - 1) / 12 = 4.6875, so its size about
        // zero is sqrt(4.6875 + 0.745^2) = 2.289654 m/s, the yardstick. (Against
        // the scale the percents were 100, 85, 80, 92 and 0.)
        QTest::newRow("the real curve") << 10.0f << 0.0f << 0.0 << 100.0 << LevelFinding::Right;
        // 100 % * (1 - 1.5 / 2.289654)
        QTest::newRow("1.5 above") << 10.0f << 1.5f << 1.5 << 34.48792593934221 << LevelFinding::TooHigh;
        // 100 % * (1 - 2 / 2.289654)
        QTest::newRow("2 below") << 10.0f << -2.0f << 2.0 << 12.650567926064804 << LevelFinding::TooLow;
        // At the scale 25 the floor of 2.5 m/s lies above the size: 100 % * (1 - 2 / 2.5).
        QTest::newRow("2 below, coarse scale") << 25.0f << -2.0f << 2.0 << 20.0 << LevelFinding::TooLow;
        QTest::newRow("off by more than the scale") << 10.0f << 12.0f << 12.0 << 0.0 << LevelFinding::TooHigh;
    }

    void theRevealScoresEachHiddenDiagram()
    {
        QFETCH(float, scale);
        QFETCH(float, offset);
        QFETCH(double, rms);
        QFETCH(double, percent);
        QFETCH(LevelFinding, level);
        MotionDocument real;
        real.edit(DiagramSet::all(), Ramp);
        real.setScale(DiagramV, scale);
        Prediction prediction(real);
        prediction.start(DiagramS | DiagramV);
        const Curve target = real.motion().vCurve;
        prediction.targetFor(DiagramV)->edit(DiagramSet::of(DiagramV), [&](MotionRecord &m, SmoothScratch &) {
            for (int i = 0; i < SampleCount; ++i)
                m.vCurve[i] = target[i] + offset;
        });
        QVERIFY(!prediction.result(DiagramV));
        QVERIFY(!prediction.findings(DiagramV));

        prediction.reveal();
        QVERIFY(prediction.revealed());
        QVERIFY(prediction.result(DiagramV));
        // Sums of float samples: a few ulps of the values, far below 1e-5.
        QVERIFY(std::fabs(prediction.result(DiagramV)->rms - rms) < 1e-5);
        QVERIFY2(std::fabs(prediction.result(DiagramV)->percent - percent) < 1e-4,
                 qPrintable(QString::number(prediction.result(DiagramV)->percent, 'g', 12)));
        // The findings beside it: a straight line of the right slope, moved up
        // or down, has no turning points to time.
        QVERIFY(prediction.findings(DiagramV));
        QCOMPARE(prediction.findings(DiagramV)->level, level);
        QCOMPARE(prediction.findings(DiagramV)->slope, SlopeFinding::Right);
        QCOMPARE(prediction.findings(DiagramV)->timing, TimingFinding::Unknown);
        // Nothing drawn in s: the prediction "all zero" against the real s,
        // as far off as the blank diagram, 0 %; the findings say so.
        QVERIFY(prediction.result(DiagramS));
        const MatchScore zero = ScoreAttempt(real.motion().sCurve, Curve{}, real.motion().sScale);
        QCOMPARE(prediction.result(DiagramS)->rms, zero.rms);
        QCOMPARE(prediction.result(DiagramS)->percent, 0.0);
        QVERIFY(prediction.findings(DiagramS)->staysAtZero);
        QVERIFY(!prediction.result(DiagramA));
        QVERIFY(!prediction.findings(DiagramA));
        // What was scored stays: a stroke after the reveal changes nothing.
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        const Curve scored = prediction.predicted(DiagramV);
        Stroke(v, 0, 0, 749, 0);
        QVERIFY(prediction.predicted(DiagramV) == scored);
    }

    void predictionsFollowTheRealScales()
    {
        MotionDocument real;
        real.setScale(DiagramV, 25.0f); // "kleiner skalieren"
        real.setScale(DiagramA, 50.0f);
        Prediction prediction(real);
        prediction.start(DiagramSet::of(DiagramV));
        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        Stroke(v, 0, 0, 749, 0); // the top edge
        QCOMPARE(prediction.predicted(DiagramV)[400], 25.0f);

        real.setScale(DiagramV, 10.0f);
        real.setScale(DiagramA, 10.0f);
        prediction.followScales();
        Stroke(v, 0, 0, 749, 0);
        QCOMPARE(prediction.predicted(DiagramV)[400], 10.0f);
        prediction.reveal();
        // Against the real motion at rest, at the real scale 10: all off, 0 %.
        QCOMPARE(prediction.result(DiagramV)->percent, 0.0);
    }

    // The lesson's scale switch takes the predictions along: a row drawn in a
    // prediction means the value it means in the real diagram.
    void theScaleSwitchTakesThePredictionsAlong()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.setCoarseScale(true);
        lesson.startPrediction(DiagramSet::of(DiagramV));
        lesson.setCoarseScale(false);
        Draw(lesson, DiagramV, 0, 0, 749, 0); // the top edge
        QCOMPARE(lesson.prediction().predicted(DiagramV)[400], 10.0f);
        lesson.setCoarseScale(true);
        Draw(lesson, DiagramV, 0, 0, 749, 0);
        QCOMPARE(lesson.prediction().predicted(DiagramV)[400], 25.0f);
    }

    // A playback during a prediction moves the bars of the shown diagrams only:
    // the bar of a hidden one would show the answer. Revealed, it moves again.
    void aHiddenDiagramsBarStaysStill()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            m.vCurve.fill(4.0f);
            DeriveFromV(m);
        });
        lesson.startPrediction(DiagramSet::of(DiagramV));
        std::vector<LessonChange> heard;
        lesson.setChangeListener([&](const LessonChange &c) { heard.push_back(c); });
        lesson.play();
        clock.set(10.0 + 30.1 / 75.0);
        lesson.tick({0, 0, 0});
        QVERIFY(!heard.back().gauges[DiagramV]);
        QVERIFY(heard.back().gauges[DiagramS] && heard.back().gauges[DiagramA]);
        lesson.revealPrediction();
        clock.set(10.0 + 40.1 / 75.0);
        lesson.tick({0, 0, 0});
        QCOMPARE(heard.back().gauges[DiagramV], std::optional<int>(ValueToBarPos(4.0f, 10)));
    }

    // A driving task set while a prediction goes on ends the prediction: the
    // task clears the motion, which the prediction holds as it is.
    void aTaskEndsThePrediction_data()
    {
        QTest::addColumn<bool>("revealed");
        QTest::newRow("before the reveal") << false;
        QTest::newRow("after the reveal") << true;
    }
    void aTaskEndsThePrediction()
    {
        QFETCH(bool, revealed);
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            m.vCurve.fill(2.0f);
            DeriveFromV(m);
        });
        lesson.startPrediction(DiagramSet::of(DiagramV));
        if (revealed)
            lesson.revealPrediction();
        lesson.startChallenge(4711, TargetKind::Velocity, 1);
        QVERIFY(!lesson.prediction().active());
        QVERIFY(!lesson.document().locked());
        QVERIFY(lesson.challenge().active());
        QVERIFY(lesson.document().curves() == Curves{}); // the task's own start: all at rest
    }

    void drawingsInAPredictionReachTheWindow()
    {
        MotionDocument real;
        real.setScale(DiagramV, 25.0f);
        Prediction prediction(real);
        std::vector<DiagramSet> heard;
        prediction.setChangeListener([&](DiagramSet drawn) { heard.push_back(drawn); });
        // Taking the real scales is no drawing of the pupil's.
        prediction.start(DiagramSet::of(DiagramV));
        QVERIFY(heard.empty());

        DrawingGesture v(DiagramV, *prediction.targetFor(DiagramV));
        Stroke(v, 0, 30, 200, 30);
        QVERIFY(!heard.empty());
        for (DiagramSet drawn : heard)
            QCOMPARE(drawn, DiagramSet::of(DiagramV));
        heard.clear();
        real.setScale(DiagramV, 10.0f);
        prediction.followScales();
        prediction.reveal();
        QVERIFY(heard.empty());

        // Through the lesson each step of the stroke names the prediction's
        // diagram as a layer to repaint; the real curves did not change.
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.startPrediction(DiagramSet::of(DiagramV));
        Heard changes(lesson);
        Draw(lesson, DiagramV, 0, 30, 200, 30);
        QCOMPARE(changes.text(), QStringLiteral("layers=v | layers=v"));
        QVERIFY(lesson.document().curves() == Curves{});
    }

    void endRemovesThePredictions()
    {
        MotionDocument real;
        Prediction prediction(real);
        prediction.start(DiagramSet::of(DiagramA));
        DrawingGesture a(DiagramA, *prediction.targetFor(DiagramA));
        Stroke(a, 0, 30, 700, 30);
        prediction.reveal();
        QVERIFY(prediction.result(DiagramA) && prediction.findings(DiagramA));

        prediction.end();
        QVERIFY(!prediction.active());
        QVERIFY(!prediction.revealed());
        QVERIFY(prediction.hidden().empty());
        QVERIFY(!prediction.targetFor(DiagramA));
        QVERIFY(!prediction.result(DiagramA));
        QVERIFY(!prediction.findings(DiagramA));
        QVERIFY(AllZero(prediction.predicted(DiagramA)));

        // A new prediction starts at zero and may be drawn in again.
        prediction.start(DiagramSet::of(DiagramA));
        QVERIFY(!prediction.drawn(DiagramA));
        DrawingGesture again(DiagramA, *prediction.targetFor(DiagramA));
        Stroke(again, 0, 60, 700, 60);
        QCOMPARE(prediction.predicted(DiagramA)[300], 2.0f);

        // Through the lesson the diagram shows its real curve again, and takes strokes into it.
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.startPrediction(DiagramSet::of(DiagramA));
        Draw(lesson, DiagramA, 0, 30, 700, 30);
        lesson.revealPrediction();
        Heard heard(lesson);
        lesson.endPrediction();
        QCOMPARE(heard.changes.size(), size_t(1));
        QVERIFY(heard.changes[0].repaint().has(DiagramA));
        QVERIFY(AllZero(lesson.motion().aCurve));
        Draw(lesson, DiagramA, 0, 60, 700, 60);
        QCOMPARE(lesson.motion().aCurve[300], 2.0f);
    }
};

QTEST_GUILESS_MAIN(TestPrediction)
#include "tst_prediction.moc"
