// Recording by the car in class: a grab during a recording drives it, a grab
// starts where the car stands, a recording may wait for the first move, what
// a dragged car leaves ragged is smoothed or named, and stepping goes by
// tenths and whole seconds.
#include "lesson.h"
#include "lessontesting.h"
#include "runclock.h"

#include <QtTest>

#include <cmath>

namespace {

// The scene column of the car's left edge where it stands.
int CarColumn(const Lesson &lesson) { return RoundEven(double(PosToPixel(lesson.motion().liveS)) + 0.5); }

// Ticks the clock on to sample t of a run that started at `start`.
void TickTo(Lesson &lesson, ManualRunClock &clock, double start, int t, std::array<int, DiagramCount> gauges = GaugesAtZero)
{
    clock.set(start + (t + 0.1) / SamplesPerSecond);
    lesson.tick(gauges);
}

// A hand that drags the car in steps, as a pointer does: a new position on
// every third sample, 0.2 m further each time.
void DragInSteps(Lesson &lesson, ManualRunClock &clock, double start, int from, int to)
{
    const int x0 = CarColumn(lesson) + 10;
    for (int t = from; t <= to; ++t) {
        if (t % 3 == 0)
            lesson.dragCar(x0 + 6 * (t / 3 - from / 3));
        TickTo(lesson, clock, start, t);
    }
}

} // namespace

class TestRecording : public QObject {
    Q_OBJECT

private slots:
    // "aufnehmen", then the car: the car is the input from the next sample on.
    void aGrabDuringARecordingDrivesIt()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.record({-30, 0, 0}); // the s bar at 4 m
        const double start = lesson.run().startTime();
        TickTo(lesson, clock, start, 10, {-30, 0, 0});
        QCOMPARE(lesson.motion().sCurve[10], 4.0f);
        lesson.pressCar(int(PosToPixel(lesson.motion().liveS)) + 10, 60, {-30, 0, 0});
        QVERIFY(lesson.input().carGrabbed && lesson.input().carRecording);
        const float at = lesson.motion().liveS;
        lesson.dragCar(int(PosToPixel(at)) + 10 + 30); // about 1 m on
        const float to = lesson.input().dragPos;
        QCOMPARE_LT(std::fabs(to - at - 1.0f), 0.15f);
        TickTo(lesson, clock, start, 20, {-30, 0, 0});
        QCOMPARE(lesson.motion().sCurve[20], to);
        QVERIFY(lesson.motion().sCurve[15] > at && lesson.motion().sCurve[15] < to); // on the line between
    }

    // The car moves over the track of the s scale: a drag of 150 px is 5 m at
    // L = 10 and 25 m at L = 50, and a grab finds the car where the track puts it.
    void aDragMovesTheCarOverTheTrackOfTheScale_data()
    {
        QTest::addColumn<float>("L");
        QTest::addColumn<float>("metres");
        QTest::newRow("L = 10 m") << 10.0f << 5.0f;
        QTest::newRow("L = 50 m") << 50.0f << 25.0f;
        QTest::newRow("L = 2 m") << 2.0f << 1.0f;
    }
    void aDragMovesTheCarOverTheTrackOfTheScale()
    {
        QFETCH(float, L);
        QFETCH(float, metres);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        MotionWorld world;
        world.scales[DiagramS] = L;
        lesson.setWorld(world);
        lesson.setLiveValues(L / 2, 0, 0);
        const int column = RoundEven(double(PosToPixel(L / 2, L)) + 0.5);
        lesson.pressCar(column + 10, 60, GaugesAtZero);
        QVERIFY(lesson.input().carGrabbed);
        lesson.dragCar(column + 10 + 150);
        QCOMPARE(lesson.input().dragPos, L / 2 + metres);
    }

    // Wherever an earlier drag or the s bar left off, a grab starts where the car stands.
    void aGrabStartsWhereTheCarStands_data()
    {
        QTest::addColumn<float>("carAt");
        QTest::addColumn<int>("sBar");
        QTest::newRow("car at rest at 3 m, the s bar at 8 m") << 3.0f << -60;
        QTest::newRow("car at -4 m after a motion ended there, the s bar at 5 m") << -4.0f << -37;
        QTest::newRow("car at 0, the s bar at -10 m") << 0.0f << 75;
    }
    void aGrabStartsWhereTheCarStands()
    {
        QFETCH(float, carAt);
        QFETCH(int, sBar);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        // An earlier drag that ended elsewhere.
        lesson.pressCar(CarColumn(lesson) + 10, 60, {sBar, 0, 0});
        lesson.dragCar(CarColumn(lesson) + 10 + 150);
        lesson.stopRun();
        lesson.setLiveValues(carAt, 0, 0);
        std::vector<LessonChange> heard;
        lesson.setChangeListener([&](const LessonChange &c) { heard.push_back(c); });
        lesson.pressCar(CarColumn(lesson) + 10, 60, {sBar, 0, 0});
        QVERIFY(lesson.run().isRecording());
        QCOMPARE(lesson.motion().sCurve[0], carAt);
        QCOMPARE(lesson.input().dragPos, carAt);
        QCOMPARE(heard.size(), size_t(1));
        QCOMPARE(heard[0].gauges[DiagramS], std::optional<int>(ValueToBarPos(carAt, 10)));
        // Held still, the next samples stay where the car is: no jump, no spike in v.
        const double start = lesson.run().startTime();
        TickTo(lesson, clock, start, 5, {sBar, 0, 0});
        for (int t = 0; t <= 5; ++t)
            QCOMPARE(lesson.motion().sCurve[t], carAt);
        QCOMPARE(lesson.motion().vCurve[2], 0.0f);
    }

    // With "Aufnahme beginnt mit der ersten Bewegung" the clock waits for the car or a held bar.
    void aRecordingMayWaitForTheFirstMove_data()
    {
        QTest::addColumn<bool>("byCar");
        QTest::newRow("the car") << true;
        QTest::newRow("a held v bar") << false;
    }
    void aRecordingMayWaitForTheFirstMove()
    {
        QFETCH(bool, byCar);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.setStartOnFirstMove(true);
        const int x = CarColumn(lesson) + 10;
        if (byCar)
            lesson.pressCar(x, 60, GaugesAtZero);
        else
            lesson.holdGauge(DiagramV, {0, -30, 0});
        QVERIFY(lesson.run().isRecording() && lesson.run().isWaiting());
        clock.set(13.0); // three seconds of a still hand
        lesson.tick({0, -30, 0});
        QCOMPARE(lesson.run().index(), 0);
        QCOMPARE(lesson.motion().vCurve[0], 0.0f); // nothing recorded yet
        if (byCar) {
            lesson.dragCar(x); // a press without a move is no move
            QVERIFY(lesson.run().isWaiting());
            lesson.dragCar(x + 30);
        } else {
            lesson.gaugeMoved(DiagramS); // a bar not held does not begin it
            QVERIFY(lesson.run().isWaiting());
            lesson.gaugeMoved(DiagramV);
        }
        QVERIFY(!lesson.run().isWaiting());
        clock.set(13.0 + 1.0 + 0.001);
        lesson.tick({0, -30, 0});
        QCOMPARE(lesson.run().index(), 75); // one second after the first move, not four after the click
        if (byCar)
            QCOMPARE(lesson.motion().sCurve[75], 1.0f);
        else
            QCOMPARE(lesson.motion().vCurve[75], 4.0f);
    }

    // A car dragged in steps leaves v and a ragged: smoothed as the recording
    // ends when asked, in its one undo step; otherwise the change says so.
    void aRaggedRecordingIsSmoothedOrNamed_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("smoothing on") << true;
        QTest::newRow("smoothing off") << false;
    }
    void aRaggedRecordingIsSmoothedOrNamed()
    {
        QFETCH(bool, smooth);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.setSmoothRecordings(smooth);
        int steps = 0;
        lesson.setStepListener([&](const EditStep &) { ++steps; });
        std::vector<LessonChange> heard;
        lesson.setChangeListener([&](const LessonChange &c) { heard.push_back(c); });
        lesson.pressCar(CarColumn(lesson) + 10, 60, GaugesAtZero);
        const double start = lesson.run().startTime();
        DragInSteps(lesson, clock, start, 1, LastSampleIndex);
        QVERIFY(!lesson.run().isRunning());
        QCOMPARE(steps, 1); // the recording and its smoothing are one step
        QCOMPARE(LooksSpiky(lesson.motion()), !smooth);
        QCOMPARE(heard.back().raggedRecording, !smooth);
        QVERIFY(heard.back().runEnded);
        if (smooth) { // s still goes where the hand went
            QCOMPARE_LT(std::fabs(lesson.motion().sCurve[600] - PixelToPos(float(PosToPixel(0)) + 6 * 200)), 0.5);
        }
    }

    // A smooth recording by a gauge bar ends without a word.
    void aSmoothRecordingEndsQuietly()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        std::vector<LessonChange> heard;
        lesson.setChangeListener([&](const LessonChange &c) { heard.push_back(c); });
        lesson.holdGauge(DiagramV, {0, -15, 0});
        TickTo(lesson, clock, lesson.run().startTime(), LastSampleIndex, {0, -15, 0});
        QVERIFY(heard.back().runEnded);
        QVERIFY(!heard.back().raggedRecording);
    }

    // Steps of 0.1 s and 1 s go to the samples of their multiples; at the ends they stop.
    void stepsOfTenthsAndSeconds_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("to");
        QTest::newRow("0.1 s on from the start: 7.5 samples, ties to even") << 0 << 0.1 << 8;
        QTest::newRow("0.1 s on from 0.1 s") << 8 << 0.1 << 15;
        QTest::newRow("0.1 s on from between") << 10 << 0.1 << 15;
        QTest::newRow("0.1 s back from 0.2 s") << 15 << -0.1 << 8;
        QTest::newRow("1 s on from 3.01 s to 4 s") << 226 << 1.0 << 300;
        QTest::newRow("1 s on from 4 s") << 300 << 1.0 << 375;
        QTest::newRow("1 s back from 4 s") << 300 << -1.0 << 225;
        QTest::newRow("1 s back from between") << 301 << -1.0 << 300;
        QTest::newRow("1 s back at the start stays") << 0 << -1.0 << 0;
        QTest::newRow("1 s on from 9.5 s: the last sample") << 712 << 1.0 << 749;
    }
    void stepsOfTenthsAndSeconds()
    {
        QFETCH(int, from);
        QFETCH(double, seconds);
        QFETCH(int, to);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.showSample(from);
        lesson.stepTime(seconds);
        QCOMPARE(lesson.moment(), std::optional<int>(to));
    }
};

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
