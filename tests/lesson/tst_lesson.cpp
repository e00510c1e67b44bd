// The lesson without any window: the document's edit call and its steps, the
// run controller's modes and tick, the drawing gesture driven by its diagram's
// rule, and the one change each command of the lesson reports.
#include "lesson.h"
#include "lessontesting.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Has the signature that MotionDocument::edit calls; the scratch buffer is not needed here. s
// rises by 0.01 per sample up to 7.49, so each index can be told by its value, and DeriveFromS
// brings the other curves in line.
void Ramp(MotionRecord &m, SmoothScratch &)
{
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = 0.01f * float(i);
    DeriveFromS(m);
}

Curve Filled(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

// What a row of the command table does to the lesson and its clock.
using Action = std::function<void(Lesson &, ManualRunClock &)>;
using Check = std::function<void(const Lesson &)>;

// A playback of the ramp, ticked at sample 30.
void PlayingAt30(Lesson &lesson, ManualRunClock &clock)
{
    lesson.play();
    clock.set(10.0 + 30 / 75.0);
    lesson.tick(GaugesAtZero);
}

// A recording from the s gauge at 4 m, just started.
void RecordingAt4m(Lesson &lesson, ManualRunClock &) { lesson.record({-30, 0, 0}); }

void Nothing(Lesson &, ManualRunClock &) {}

MotionWorld Lasting(float duration)
{
    MotionWorld w;
    w.duration = duration;
    return w;
}

MotionWorld Scaled(float s, float v, float a)
{
    MotionWorld w;
    w.scales = {s, v, a};
    return w;
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Check)

class TestLesson : public QObject {
    Q_OBJECT

private slots:
    void anEditReportsItsDiagramsAndIsOneStep()
    {
        MotionDocument doc;
        std::vector<EditStep> steps;
        std::vector<DiagramSet> heard;
        doc.setStepListener([&](const EditStep &s) { steps.push_back(s); });
        doc.setChangeListener([&](DiagramSet curves, bool) { heard.push_back(curves); });
        const Curves before = doc.curves();
        QCOMPARE(doc.edit(DiagramS | DiagramV, Ramp, QStringLiteral("Rampe")), DiagramS | DiagramV);
        QCOMPARE(heard, std::vector<DiagramSet>{DiagramS | DiagramV});
        QCOMPARE(steps.size(), size_t(1));
        QCOMPARE(steps[0].text, QStringLiteral("Rampe"));
        QVERIFY(steps[0].before == before);
        QVERIFY(steps[0].after == doc.curves());
        // Each edit reports its own diagrams, not those of the edits before it.
        doc.edit(DiagramSet::of(DiagramA), [](MotionRecord &m, SmoothScratch &) { m.aCurve[5] = 1; });
        QCOMPARE(heard.back(), DiagramSet::of(DiagramA));
        // An edit that names no diagram, and a scale set to what it is, report nothing.
        doc.edit({}, [](MotionRecord &m, SmoothScratch &) { m.aCurve[6] = 1; });
        QVERIFY(!doc.setScale(DiagramV, 10.0f));
        QCOMPARE(heard.size(), size_t(2));
        QVERIFY(doc.setScale(DiagramV, 25.0f));
        QCOMPARE(heard.back(), DiagramSet::of(DiagramV));
    }

    void editsInsideAStepAreOneStepAndNoChangeIsNoStep()
    {
        MotionDocument doc;
        int steps = 0;
        doc.setStepListener([&](const EditStep &) { ++steps; });
        // While a step is open its edits are collected, and the listener hears of them once, at
        // endStep. An edit outside a step is a step of its own, provided it changes something.
        doc.beginStep(QStringLiteral("Zeichnen in s"));
        doc.edit({}, Ramp);
        doc.edit({}, [](MotionRecord &m, SmoothScratch &) { m.sCurve[3] = 7; });
        QCOMPARE(steps, 0);
        doc.endStep();
        QCOMPARE(steps, 1);
        // Writing what is there already, and -0 over +0 is a change: the curves differ bit for bit.
        doc.edit({}, [](MotionRecord &m, SmoothScratch &) { m.sCurve[3] = 7; });
        QCOMPARE(steps, 1);
        doc.edit({}, [](MotionRecord &m, SmoothScratch &) { m.aCurve[700] = -0.0f; });
        QCOMPARE(steps, 2);
    }

    void restoreDropsAnOpenStepAndReportsAll()
    {
        MotionDocument doc;
        int steps = 0;
        std::vector<DiagramSet> heard;
        doc.setStepListener([&](const EditStep &) { ++steps; });
        doc.setChangeListener([&](DiagramSet curves, bool) { heard.push_back(curves); });
        const Curves zero = doc.curves();
        doc.beginStep(QStringLiteral("x"));
        doc.edit({}, Ramp);
        doc.restore(zero);
        QVERIFY(!doc.stepOpen());
        doc.endStep();
        QCOMPARE(steps, 0);
        QVERIFY(doc.curves() == zero);
        QCOMPARE(heard, std::vector<DiagramSet>{DiagramSet::all()});
    }

    void theRunControllerHoldsTheModeAndTheTick()
    {
        ManualRunClock clock;
        clock.set(50.0);
        RunController run(clock);
        QCOMPARE(run.mode(), RunController::Mode::Idle);
        // Before any run the clock is long past the end: the index is the last one, and nothing advances.
        RunController::Tick t = run.beginTick();
        QCOMPARE(t.index, 749);
        QVERIFY(!t.advanced && !t.ends);
        run.endTick();

        run.play();
        QCOMPARE(run.mode(), RunController::Mode::Playing);
        clock.advance(0.4);
        t = run.beginTick();
        QCOMPARE(t.index, 30);
        QVERIFY(t.advanced && !t.ends);
        run.endTick();
        t = run.beginTick(); // the same index again
        QVERIFY(!t.advanced);
        run.endTick();

        // A recording during a playback counts as both until it settles.
        run.record();
        QVERIFY(run.isPlaying() && run.isRecording());
        QCOMPARE(run.lastIndex(), -1);
        run.settleRecording();
        QCOMPARE(run.mode(), RunController::Mode::Recording);
        clock.advance(20.0);
        t = run.beginTick();
        QVERIFY(t.advanced && t.ends);
        QCOMPARE(t.index, 749);
        run.stop();
        QCOMPARE(run.mode(), RunController::Mode::Idle);

        // The lesson reports each change of the mode once, with the command that made it.
        ManualRunClock lessonClock;
        lessonClock.set(50.0);
        Lesson lesson(lessonClock);
        Heard heard(lesson);
        lesson.play();
        lessonClock.advance(0.4);
        lesson.tick(GaugesAtZero);
        lesson.record(GaugesAtZero); // from a playback: the first tick counts as both, then it settles
        QCOMPARE(lesson.run().mode(), RunController::Mode::Recording);
        lessonClock.advance(0.4);
        lesson.tick(GaugesAtZero);
        lessonClock.advance(20.0);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.run().mode(), RunController::Mode::Idle);
        const auto modes = std::count_if(heard.changes.begin(), heard.changes.end(),
                                         [](const LessonChange &c) { return c.runMode; });
        QCOMPARE(heard.changes.size(), size_t(5));
        QCOMPARE(int(modes), 3);
        QVERIFY(heard.changes[0].runMode && !heard.changes[1].runMode && heard.changes[2].runMode
                && !heard.changes[3].runMode && heard.changes[4].runMode);
    }

    // Each diagram's rule: what its stroke writes, what the car and the dials
    // show, what the screen shows at once (stroke, paint, derive: the diagram
    // shows its stroke before the others follow), and what each step reports.
    void aGestureFollowsItsDiagramsRule_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<float>("liveS");
        QTest::addColumn<float>("liveV");
        QTest::addColumn<QStringList>("strokeShows");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("strokeRelease");
        QTest::addColumn<QString>("linePress"); // the dials fall to zero
        QTest::addColumn<QStringList>("lineShows");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("lineReleaseShows");
        QTest::addColumn<QString>("lineRelease");
        const QString all = QStringLiteral("curves=sva");
        const QString allLive = QStringLiteral("curves=sva, liveValues");
        const QString nothing = QStringLiteral("(nothing)");
        const auto band = [](const char *d) {
            return QStringList{QStringLiteral("paintNow %1").arg(QLatin1String(d)),
                               QStringLiteral("drawRubberBand %1 100,75-200,15").arg(QLatin1String(d))};
        };
        // A stroke from row 75 to row 45 over columns 0..20: 4 at the pointer;
        // a line from (100, 75) to (200, 15): 4 at column 150.
        QTest::newRow("s: the car at the pointer; its rubber band moves the car")
            << int(DiagramS) << 4.0f << 0.0f << QStringList() << allLive << all << QStringLiteral("previousCurves") << band("s")
            << QStringLiteral("curves=va, liveValues") << QStringList() << all;
        QTest::newRow("v: the speedometer at the pointer")
            << int(DiagramV) << -1.0f << 4.0f << QStringList() << allLive << all << QStringLiteral("previousCurves, liveValues") << band("v")
            << nothing << QStringList() << allLive;
        QTest::newRow("a: the curves at the column; its stroke shows before the others follow")
            << int(DiagramA) << -1.0f << -1.0f << QStringList{QStringLiteral("paintNow a +stroke")}
            << QStringLiteral("curves=sv, liveValues") << nothing << QStringLiteral("previousCurves, liveValues") << band("a") << nothing
            << QStringList{QStringLiteral("paintNow a +stroke")} << QStringLiteral("curves=sv, liveValues");
    }
    void aGestureFollowsItsDiagramsRule()
    {
        QFETCH(int, diagram);
        QFETCH(float, liveS);
        QFETCH(float, liveV);
        QFETCH(QStringList, strokeShows);
        QFETCH(QString, stroke);
        QFETCH(QString, strokeRelease);
        QFETCH(QString, linePress);
        QFETCH(QStringList, lineShows);
        QFETCH(QString, line);
        QFETCH(QStringList, lineReleaseShows);
        QFETCH(QString, lineRelease);
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.setAccelerationShown(true);
        Heard heard(lesson);
        RecordingSurface surface(lesson);
        const auto id = DiagramId(diagram);
        const Curve &curve = lesson.motion().*RuleOf(id).curve;
        const auto command = [&](const std::function<void()> &run) {
            heard.changes.clear();
            surface.reset();
            run();
        };

        // A move without a press draws nothing and shows nothing.
        command([&] { lesson.moveGesture(id, false, 20, 45, surface); });
        QCOMPARE(surface.calls, QStringList());
        QCOMPARE(heard.text(), QStringLiteral("(nothing)"));

        command([&] { lesson.pressDiagram(id, -30, 75, false); }); // clamped onto the diagram
        QCOMPARE(lesson.gesture(id).penX(), 0);
        QCOMPARE(lesson.gestureStart(), 0);
        QCOMPARE(heard.text(), QStringLiteral("(nothing)"));
        command([&] { lesson.moveGesture(id, false, 20, 45, surface); });
        QCOMPARE(surface.calls, strokeShows);
        QCOMPARE(heard.text(), stroke);
        const MotionRecord &rec = lesson.motion();
        QCOMPARE(curve[20], 4.0f);
        if (liveS >= 0)
            QCOMPARE(rec.liveS, liveS);
        else
            QCOMPARE(rec.liveS, rec.sCurve[20]);
        if (liveV >= 0)
            QCOMPARE(rec.liveV, liveV);
        else
            QCOMPARE(rec.liveV, rec.vCurve[20]);
        command([&] { lesson.releaseGesture(id, false, 20, 45, surface); });
        QCOMPARE(surface.calls, QStringList());
        QCOMPARE(heard.text(), strokeRelease);
        QVERIFY(!lesson.gesture(id).drawing());

        // A line shows its rubber band first and writes only on release.
        command([&] { lesson.pressDiagram(id, 100, 75, true); });
        QCOMPARE(heard.text(), linePress);
        QCOMPARE(lesson.motion().liveV, 0.0f);
        command([&] { lesson.moveGesture(id, false, 200, 15, surface); });
        QCOMPARE(surface.calls, lineShows);
        QCOMPARE(heard.text(), line);
        QCOMPARE(curve[150], 0.0f);
        command([&] { lesson.releaseGesture(id, false, 200, 15, surface); });
        QCOMPARE(surface.calls, lineReleaseShows);
        QCOMPARE(heard.text(), lineRelease);
        QCOMPARE(curve[150], 4.0f);
        QVERIFY(!lesson.gesture(id).drawing());
    }

    void aGestureWritesIntoTheDocumentItIsGiven()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        MotionDocument prediction;
        // The gesture is bound to the document passed to its constructor. A stroke along row 0
        // writes 10 there and leaves the lesson's own motion at zero.
        DrawingGesture g(DiagramV, prediction);
        g.press(0, 0, false);
        g.follow(g.move(false, 100, 0));
        g.finish();
        QCOMPARE(prediction.motion().vCurve[50], 10.0f);
        QCOMPARE(lesson.motion().vCurve[50], 0.0f);
    }

    void aRecordingIsOneStepFromStartToEnd()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        int steps = 0;
        lesson.setStepListener([&](const EditStep &s) {
            ++steps;
            QCOMPARE(s.text, QStringLiteral("Aufnahme"));
        });
        Heard heard(lesson);
        lesson.holdGauge(DiagramV, {0, -30, 0}); // starts the recording, and its first tick
        QVERIFY(lesson.run().isRecording());
        size_t ticks = 0;
        for (double t = 0.1; t < 11; t += 0.1, ++ticks) {
            clock.set(10.0 + t);
            lesson.tick({0, -30, 0});
        }
        QVERIFY(!lesson.run().isRunning());
        QCOMPARE(heard.changes.size(), 1 + ticks); // one change from the press, one from each tick
        for (const LessonChange &c : heard.changes)
            QVERIFY(!c.gauges[DiagramV]); // a held gauge is not moved
        QCOMPARE(steps, 1);
        QCOMPARE(lesson.motion().vCurve[400], 4.0f);
    }

    void slowMotionStretchesRealTime_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("seconds"); // real time of the 10 s of motion
        QTest::newRow("1x") << 1.0 << 10.0;
        QTest::newRow("1/2x") << 0.5 << 20.0;
        QTest::newRow("1/4x") << 0.25 << 40.0;
    }
    void slowMotionStretchesRealTime()
    {
        QFETCH(double, speed);
        QFETCH(double, seconds);
        ManualRunClock clock;
        clock.set(100.0);
        RunController run(clock);
        run.setSpeed(speed);
        run.play();
        // Four tenths of the real run time is 4 s of motion at any speed, and so sample 300.
        clock.set(100.0 + seconds * 0.4);
        QCOMPARE(run.beginTick().index, 300);
        run.endTick();
        // The last sample is reached half a sample early, as the index is rounded.
        clock.set(100.0 + seconds * 748.4 / 750);
        QVERIFY(!run.beginTick().ends);
        run.endTick();
        clock.set(100.0 + seconds * 748.6 / 750);
        QVERIFY(run.beginTick().ends);
        run.endTick();
    }

    // A playback at 1x lasts T; the clock stepped by one sample's time reaches
    // each sample in turn and the last after 749 of them: 59.92 s for 60 s,
    // 5.992 s at 10x.
    void theRunFollowsTheDuration_data()
    {
        QTest::addColumn<float>("T");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("end"); // real seconds to sample 749
        QTest::newRow("10 s at 1x") << 10.0f << 1.0 << 749 / 75.0;
        QTest::newRow("60 s at 1x") << 60.0f << 1.0 << 59.92;
        QTest::newRow("60 s at 10x") << 60.0f << 10.0 << 5.992;
        QTest::newRow("120 s at 5x") << 120.0f << 5.0 << 23.968;
        QTest::newRow("1 s at a quarter") << 1.0f << 0.25 << 3.996;
    }
    void theRunFollowsTheDuration()
    {
        QFETCH(float, T);
        QFETCH(double, speed);
        QFETCH(double, end);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.setWorld(Lasting(T));
        lesson.setSpeed(speed);
        QCOMPARE(lesson.run().speed(), speed);
        lesson.play();
        Heard heard(lesson);
        const double step = end / 749;
        for (int k = 1; k <= 749; ++k) {
            clock.advance(step);
            lesson.tick(GaugesAtZero);
            QCOMPARE(lesson.run().index(), k);
            QCOMPARE(lesson.run().isRunning(), k < 749);
        }
        QVERIFY(heard.changes.back().runEnded);
        QVERIFY(std::fabs(clock.now() - 10.0 - end) < 1e-9);
    }

    // Stepping by seconds takes the samples of the duration's seconds.
    void stepsInTimeFollowTheDuration()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.setWorld(Lasting(60.0f)); // 12.5 samples a second
        lesson.showSample(0);
        lesson.stepTime(1.0);
        QCOMPARE(lesson.moment(), std::optional<int>(12)); // 12.5, ties to even
        lesson.stepTime(1.0);
        QCOMPARE(lesson.moment(), std::optional<int>(25));
        lesson.stepTime(-0.1);
        QCOMPARE(lesson.moment(), std::optional<int>(24)); // 23.75 rounds to 24, the one before 25
    }

    // A new duration is one undo step that keeps both worlds; its before puts
    // back the motion as it was, bit for bit, whatever the resampling dropped.
    void aWorldChangeIsOneStepThatKeepsBothWorlds()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        const MotionRecord ramp = lesson.motion();
        std::vector<EditStep> steps;
        lesson.setStepListener([&](const EditStep &s) { steps.push_back(s); });
        MotionWorld longer = Scaled(50.0f, 1.0f, 2.0f);
        longer.duration = 20.0f;
        lesson.setWorld(longer);
        QCOMPARE(steps.size(), size_t(1));
        QCOMPARE(steps[0].text, QStringLiteral("Maßstab"));
        QVERIFY(steps[0].worldBefore == MotionWorld{});
        QVERIFY(steps[0].worldAfter == longer);
        QVERIFY(steps[0].before == CurvesOf(ramp));
        QVERIFY(steps[0].after == lesson.document().curves());
        // Sample j of 20 s is sample 2j of 10 s; beyond 10 s the ramp's 0.75 m/s goes on.
        QCOMPARE(lesson.motion().sCurve[374], ramp.sCurve[748]);
        QCOMPARE(lesson.motion().vCurve[700], ramp.vCurve[749]);
        lesson.restore(steps[0].before, steps[0].worldBefore);
        QVERIFY(std::memcmp(&lesson.motion(), &ramp, sizeof ramp) == 0);
        QCOMPARE(steps.size(), size_t(1)); // a restore is no new step
    }

    // "kleiner skalieren" keeps its meaning at scale 10 and works in
    // proportion at others; it is a way of looking, not part of the world.
    void theCoarseScaleFollowsTheSavedOne()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.setCoarseScale(true);
        QCOMPARE(lesson.motion().sScale, 10.0f);
        QCOMPARE(lesson.motion().vScale, 25.0f);
        QCOMPARE(lesson.motion().aScale, 50.0f);
        QVERIFY(lesson.document().world() == MotionWorld{});
        lesson.setWorld(Scaled(20.0f, 20.0f, 2.0f));
        QCOMPARE(lesson.motion().sScale, 20.0f);
        QCOMPARE(lesson.motion().vScale, 50.0f);
        QCOMPARE(lesson.motion().aScale, 10.0f);
        lesson.setCoarseScale(false);
        QCOMPARE(lesson.motion().vScale, 20.0f);
        QCOMPARE(lesson.motion().aScale, 2.0f);
    }

    // A prediction's drawings derive with the real motion's time step.
    void aPredictionTakesTheDuration()
    {
        MotionDocument real;
        real.setWorld(Lasting(60.0f));
        Prediction prediction(real);
        prediction.start(DiagramSet::of(DiagramV));
        QCOMPARE(prediction.targetFor(DiagramV)->motion().timeStep, TimeStepOf(60.0f));
        QCOMPARE(prediction.targetFor(DiagramV)->motion().totalTime, 60.0f);
    }

    void aSpeedChangeKeepsTheSample()
    {
        ManualRunClock clock;
        clock.set(0.0);
        RunController run(clock);
        run.play();
        clock.set(2.0); // sample 150
        // Changing the speed must move the time base along with it. If the 2 s already run were
        // simply counted at a quarter, the index would jump back from 150 to about 38.
        run.setSpeed(0.25);
        QCOMPARE(run.beginTick().index, 150);
        run.endTick();
        clock.set(6.0); // 4 s at a quarter: one more second of motion
        QCOMPARE(run.beginTick().index, 225);
        run.endTick();
    }

    // The cursor stands through the ticks between two samples and goes only where the run ends.
    void theCursorStandsBetweenSamplesAndGoesAtTheEnd_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("playback") << false;
        QTest::newRow("recording") << true;
    }

    void theCursorStandsBetweenSamplesAndGoesAtTheEnd()
    {
        QFETCH(bool, recording);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        if (recording)
            lesson.record(GaugesAtZero);
        else
            lesson.play();
        Heard heard(lesson);
        clock.set(10.0 + 30 / 75.0);
        lesson.tick(GaugesAtZero);
        QCOMPARE(heard.changes.back().markers, DiagramSet::all()); // a new sample
        QCOMPARE(lesson.moment(), std::optional<int>(30));
        clock.set(10.0 + 30.5 / 75.0); // the next tick, still in sample 30
        lesson.tick(GaugesAtZero);
        QVERIFY(heard.changes.back().markers.empty());
        QVERIFY(!heard.changes.back().moment);
        QCOMPARE(lesson.moment(), std::optional<int>(30));
        clock.set(30.0);
        lesson.tick(GaugesAtZero);
        QVERIFY(heard.changes.back().runEnded && heard.changes.back().moment);
        QVERIFY(!lesson.moment());
        QVERIFY(!lesson.run().isRunning());
        lesson.tick(GaugesAtZero); // idle after the run
        QVERIFY(!lesson.moment());
        QVERIFY(!heard.changes.back().moment);
    }

    void pauseHoldsTheSampleWhileRealTimePasses()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        Heard heard(lesson);
        QVERIFY(lesson.playOrPause()); // idle: the caller starts the playback
        lesson.play();
        clock.set(11.0);
        lesson.tick(GaugesAtZero);
        QVERIFY(!lesson.playOrPause());
        QCOMPARE(lesson.run().mode(), RunController::Mode::Paused);
        clock.set(50.0);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(75));
        QVERIFY(heard.changes.back().markers.empty()); // no new sample
        QCOMPARE(lesson.motion().liveS, lesson.motion().sCurve[75]);
        QCOMPARE(heard.changes.back().gauges[DiagramS], std::optional<int>(ValueToBarPos(lesson.motion().sCurve[75], 10)));
        // Stepping while paused, then going on from there.
        lesson.step(5);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(80));
        QCOMPARE(lesson.motion().liveS, lesson.motion().sCurve[80]);
        lesson.playOrPause();
        clock.set(51.0);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(155));
    }

    void steppingAndScrubbingClampAtTheEnds()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.tick(GaugesAtZero); // idle after start: the index is the last
        QVERIFY(!lesson.moment());
        lesson.step(10);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(749));
        lesson.step(-1);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(748));
        lesson.showSample(-40);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(0));
        lesson.step(-10);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(0));
        lesson.showSample(5000);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(749));
        // During a run nothing is held; a run from "abfahren!" starts at 0.
        lesson.play();
        lesson.showSample(300);
        QCOMPARE(lesson.run().heldIndex(), -1);
        lesson.tick(GaugesAtZero);
        QCOMPARE(lesson.moment(), std::optional<int>(0));
    }

    void aQuarterSpeedRecordingStoresEverySample()
    {
        ManualRunClock clock;
        clock.set(0.0);
        Lesson lesson(clock);
        lesson.setSpeed(0.25);
        lesson.holdGauge(DiagramS, {-15, 0, 0}); // starts the recording, and its first tick
        int ticks = 0;
        for (double t = 0.01; lesson.run().isRunning(); t += 0.01, ++ticks) {
            clock.set(t);
            lesson.tick({int(t) % 150 - 75, 0, 0});
        }
        QCOMPARE_GE(clock.now(), 4 * 748.5 / 75.0);
        QCOMPARE_LE(clock.now(), 4 * 748.5 / 75.0 + 0.02);
        // Every sample was written from the gauge: none is left at its start value of 0.
        for (int i = 0; i < SampleCount; ++i)
            QVERIFY2(lesson.motion().sCurve[i] != 0.0f || (int(i * 4 / 75.0) % 150 - 75) == 0, qPrintable(QString::number(i)));
        QCOMPARE_GT(ticks, 3900);
    }

    // What each command reports: every field of its one change, or none at
    // all. The lesson starts with the ramp (s = 0.01 m per sample) at rest,
    // the clock at 10 s; `before` brings it where the row begins.
    void eachCommandReportsWhatItChanged_data()
    {
        QTest::addColumn<Action>("before");
        QTest::addColumn<Action>("command");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Check>("check");
        MotionDocument rampDoc;
        rampDoc.edit(DiagramSet::all(), Ramp);
        const MotionRecord ramp = rampDoc.motion();
        const Check none = [](const Lesson &) {};
        const auto row = [](const char *name, const Action &before, const Action &command, const QString &change,
                            const Check &check) { QTest::newRow(name) << before << command << change << check; };
        const Curves opened{Filled(4.0f), Filled(2.0f), Filled(-2.0f)}; // bars at -30, -15, 15

        // Runs
        row("a press in a diagram that ends a playback: the mode, the moment and the dials, no repaint",
            PlayingAt30, [](Lesson &l, ManualRunClock &) { l.pressDiagram(DiagramV, 100, 75, false); },
            QStringLiteral("markers=sva, previousCurves, liveValues, runMode, moment"),
            [](const Lesson &l) { QCOMPARE(l.run().mode(), RunController::Mode::Idle); });
        row("a tick short of the next sample during a playback: the frame and the bars as they are",
            PlayingAt30, [](Lesson &l, ManualRunClock &c) { c.set(10.0 + 30.4 / 75.0); l.tick(GaugesAtZero); },
            QStringLiteral("frame, ") + GaugesAt(ramp, 30), none);
        row("a tick that reaches a new sample: all markers, the dials, the moment and the bars",
            PlayingAt30, [](Lesson &l, ManualRunClock &c) { c.set(10.0 + 31 / 75.0); l.tick(GaugesAtZero); },
            QStringLiteral("markers=sva, liveValues, moment, frame, ") + GaugesAt(ramp, 31),
            [](const Lesson &l) { QCOMPARE(l.moment(), std::optional<int>(31)); });
        row("the last tick of a recording: the run ends, the focus goes to the s bar, the bars move",
            RecordingAt4m, [](Lesson &l, ManualRunClock &c) { c.set(30.0); l.tick({-30, 0, 0}); },
            QStringLiteral("markers=sva, runMode, moment, runEnded, startBarFocus, frame, gauges=s:-30 v:0 a:0"),
            [](const Lesson &l) {
                QVERIFY(!l.run().isRunning());
                QCOMPARE(l.motion().sCurve[LastSampleIndex], 4.0f);
            });
        row("record() during a playback: its first sample from the s gauge, the playback's bars for that tick",
            PlayingAt30, [](Lesson &l, ManualRunClock &) { l.record({-30, 0, 0}); },
            QStringLiteral("markers=sva, previousCurves, liveValues, runMode, moment, frame, gauges=s:-30 v:%1 a:%2")
                .arg(ValueToBarPos(ramp.vCurve[0], 10))
                .arg(ValueToBarPos(ramp.aCurve[0], 10)),
            [ramp](const Lesson &l) {
                QCOMPARE(l.run().mode(), RunController::Mode::Recording);
                QVERIFY(!l.run().isPlaying());
                QCOMPARE(l.motion().sCurve[0], 4.0f);
                QCOMPARE(l.motion().sCurve[1], ramp.sCurve[1]);
            });
        row("Esc during a playback: the mode, the moment, all markers", PlayingAt30,
            [](Lesson &l, ManualRunClock &) { l.endRun(); },
            QStringLiteral("markers=sva, liveValues, runMode, moment, frame"),
            none);
        row("stepping while idle: the markers, the moment, the dials and the bars at the sample",
            [](Lesson &l, ManualRunClock &) { l.tick(GaugesAtZero); }, [](Lesson &l, ManualRunClock &) { l.step(-5); },
            QStringLiteral("markers=sva, liveValues, moment, frame, ") + GaugesAt(ramp, 744),
            [](const Lesson &l) { QCOMPARE(l.moment(), std::optional<int>(744)); });
        row("Space while idle: nothing, the caller clicks \"abfahren!\"", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.playOrPause()); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QCOMPARE(l.run().mode(), RunController::Mode::Idle); });
        row("Space during a playback: paused at its sample", PlayingAt30,
            [](Lesson &l, ManualRunClock &) { QVERIFY(!l.playOrPause()); },
            QStringLiteral("runMode, frame, ") + GaugesAt(ramp, 30),
            [](const Lesson &l) { QCOMPARE(l.moment(), std::optional<int>(30)); });
        row("setSpeed to the speed it has: no change at all", Nothing,
            [](Lesson &l, ManualRunClock &) { l.setSpeed(1.0); }, QStringLiteral("(nothing)"), none);
        row("setSpeed to half the speed", Nothing, [](Lesson &l, ManualRunClock &) { l.setSpeed(0.5); },
            QStringLiteral("speed"), [](const Lesson &l) { QCOMPARE(l.run().speed(), 0.5); });
        row("setSpeed to 10x for 10 s: not offered, nothing", Nothing,
            [](Lesson &l, ManualRunClock &) { l.setSpeed(10.0); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QCOMPARE(l.run().speed(), 1.0); });
        row("setSpeed to 10x for 60 s", [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(60.0f)); },
            [](Lesson &l, ManualRunClock &) { l.setSpeed(10.0); }, QStringLiteral("speed"),
            [](const Lesson &l) { QCOMPARE(l.run().speed(), 10.0); });

        // The world
        row("a longer duration during a playback: the run ends, the curves resampled, the world, reloaded",
            PlayingAt30, [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(20.0f)); },
            QStringLiteral("curves=sva, markers=sva, previousCurves, liveValues, runMode, moment, world, reloaded, frame, ")
                + GaugesAt(ramp, 0),
            [ramp](const Lesson &l) {
                QCOMPARE(l.motion().totalTime, 20.0f);
                QCOMPARE(l.motion().timeStep, TimeStepOf(20.0f));
                QCOMPARE(l.motion().sCurve[100], ramp.sCurve[200]);
                QCOMPARE(l.run().samplesPerSecond(), 37.5);
            });
        row("a shorter duration at 10x: the speed falls back to 1x",
            [](Lesson &l, ManualRunClock &) {
                l.setWorld(Lasting(60.0f));
                l.setSpeed(10.0);
            },
            [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(10.0f)); },
            QStringLiteral("curves=sva, previousCurves, speed, world, reloaded, frame, ") + GaugesAt(ramp, 0),
            [](const Lesson &l) { QCOMPARE(l.run().speed(), 1.0); });
        row("new scales: the world and the diagrams whose scale changed, the bars at the new scale", Nothing,
            [](Lesson &l, ManualRunClock &) { l.setWorld(Scaled(20.0f, 10.0f, 5.0f)); },
            QStringLiteral("curves=sva, previousCurves, world, reloaded, frame, gauges=s:0 v:%1 a:0")
                .arg(ValueToBarPos(ramp.vCurve[0], 10.0f)),
            [](const Lesson &l) {
                QCOMPARE(l.motion().sScale, 20.0f);
                QCOMPARE(l.motion().aScale, 5.0f);
                QCOMPARE(l.document().world().scales[DiagramS], 20.0f);
            });
        row("km/h: the world alone", Nothing,
            [](Lesson &l, ManualRunClock &) {
                MotionWorld w;
                w.speedUnit = SpeedUnit::KilometresPerHour;
                l.setWorld(w);
            },
            QStringLiteral("curves=sva, previousCurves, world, reloaded, frame, ") + GaugesAt(ramp, 0),
            [](const Lesson &l) { QCOMPARE(l.document().world().speedUnit, SpeedUnit::KilometresPerHour); });
        row("the world it has already: nothing", Nothing, [](Lesson &l, ManualRunClock &) { l.setWorld(MotionWorld{}); },
            QStringLiteral("(nothing)"), none);
        row("a duration not offered: nothing", Nothing, [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(15.0f)); },
            QStringLiteral("(nothing)"), [](const Lesson &l) { QCOMPARE(l.motion().totalTime, 10.0f); });
        row("a new world while predicting: refused, nothing",
            [](Lesson &l, ManualRunClock &) { l.startPrediction(DiagramSet::of(DiagramV)); },
            [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(20.0f)); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QCOMPARE(l.motion().totalTime, 10.0f); });
        row("opening a motion with its world: like opening a file, and the world", Nothing,
            [opened](Lesson &l, ManualRunClock &) { l.openMotion(opened, Lasting(60.0f), QStringLiteral("Öffnen")); },
            QStringLiteral("curves=sva, previousCurves, liveValues, world, reloaded, frame, gauges=s:-30 v:-15 a:15"),
            [opened](const Lesson &l) {
                QVERIFY(l.document().curves() == opened);
                QCOMPARE(l.motion().totalTime, 60.0f);
            });
        row("undo of a world's step: its world back", [](Lesson &l, ManualRunClock &) { l.setWorld(Lasting(20.0f)); },
            [opened](Lesson &l, ManualRunClock &) { l.restore(opened, MotionWorld{}); },
            QStringLiteral("curves=sva, previousCurves, liveValues, world, reloaded, frame, gauges=s:-30 v:-15 a:15"),
            [](const Lesson &l) {
                QCOMPARE(l.motion().totalTime, 10.0f);
                QCOMPARE(l.run().samplesPerSecond(), 75.0);
            });
        row("measured data: one curve, the others derived, each diagram at the scale that holds it", Nothing,
            [](Lesson &l, ManualRunClock &) { l.importMeasured(DiagramV, Filled(3.0f), 60.0f); },
            QStringLiteral("curves=sva, previousCurves, world, reloaded, frame, gauges=s:0 v:%1 a:0")
                .arg(ValueToBarPos(3.0f, 5.0f)),
            [](const Lesson &l) {
                QCOMPARE(l.document().world().duration, 60.0f);
                // v: 3 m/s held; s reaches 3 · 60 · 749 / 750 m; a is 0.
                QCOMPARE(l.document().world().scales, (std::array<float, 3>{200.0f, 5.0f, 1.0f}));
            });

        // Curves
        row("a shift of the v start value: s and v, not a", Nothing,
            [](Lesson &l, ManualRunClock &) { l.shiftStartValue(DiagramV, -30); }, QStringLiteral("curves=sv, previousCurves"),
            [](const Lesson &l) { QCOMPARE(l.motion().vCurve[0], 4.0f); });
        row("a shift of the s start value: s, the car and its bar", Nothing,
            [](Lesson &l, ManualRunClock &) { l.shiftStartValue(DiagramS, -30); },
            QStringLiteral("curves=s, previousCurves, liveValues, gauges=s:-30"), [](const Lesson &l) { QCOMPARE(l.motion().liveS, 4.0f); });
        row("the coarse scale: v and a", Nothing, [](Lesson &l, ManualRunClock &) { l.setCoarseScale(true); },
            QStringLiteral("curves=va"), none);
        row("the fine scale it has already: nothing", Nothing,
            [](Lesson &l, ManualRunClock &) { l.setCoarseScale(false); }, QStringLiteral("(nothing)"), none);
        row("smoothing the velocity: all curves", Nothing, [](Lesson &l, ManualRunClock &) { l.smoothVelocity(); },
            QStringLiteral("curves=sva, previousCurves"), none);
        row("the edit call: the diagrams it names", Nothing,
            [](Lesson &l, ManualRunClock &) {
                l.edit(DiagramSet::of(DiagramA), [](MotionRecord &m, SmoothScratch &) { m.aCurve[3] = 1; });
            },
            QStringLiteral("curves=a, previousCurves"), none);
        row("the hidden import: s and v", Nothing,
            [](Lesson &l, ManualRunClock &) { l.importSamples(Filled(1.0f), Filled(2.0f)); }, QStringLiteral("curves=sv, previousCurves"),
            none);
        row("reset: all curves, the bars at zero, the focus to the s bar", Nothing,
            [](Lesson &l, ManualRunClock &) { l.reset(GaugesAtZero); },
            QStringLiteral("curves=sva, previousCurves, startBarFocus, frame, gauges=s:0 v:0 a:0"),
            [](const Lesson &l) { QVERIFY(l.document().curves() == Curves{}); });
        row("undo or redo: reloaded, all curves, the car and the bars at the start values", PlayingAt30,
            [opened](Lesson &l, ManualRunClock &) { l.restore(opened); },
            QStringLiteral("curves=sva, markers=sva, previousCurves, liveValues, runMode, moment, reloaded, frame, gauges=s:-30 v:-15 a:15"),
            [](const Lesson &l) { QCOMPARE(l.motion().liveS, 4.0f); });
        row("opening a file: like undo, as a step of its own", Nothing,
            [opened](Lesson &l, ManualRunClock &) { l.openCurves(opened, QStringLiteral("Öffnen")); },
            QStringLiteral("curves=sva, previousCurves, liveValues, reloaded, frame, gauges=s:-30 v:-15 a:15"),
            [opened](const Lesson &l) { QVERIFY(l.document().curves() == opened); });
        row("showing the acceleration: nothing to show before the next values", Nothing,
            [](Lesson &l, ManualRunClock &) { l.setAccelerationShown(true); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QVERIFY(l.document().accelerationShown()); });

        // Motions told exactly
        const PhasePlan task{0, 0, {{PhaseKind::Stand, 2, 0}, {PhaseKind::Accelerate, 3, 1.5},
                                    {PhaseKind::Uniform, 4, 4.5}, {PhaseKind::ToStop, 1, 0}}};
        const Curves taskCurves = MotionFromPlan(task, 10.0f).curves;
        row("phases applied: all curves, reloaded at the plan's start, the plan kept", PlayingAt30,
            [task](Lesson &l, ManualRunClock &) { QVERIFY(l.applyPlan(task)); },
            QStringLiteral("curves=sva, markers=sva, previousCurves, liveValues, runMode, moment, reloaded, frame, gauges=s:0 v:0 a:0"),
            [task, taskCurves](const Lesson &l) {
                QVERIFY(l.document().curves() == taskCurves);
                QVERIFY(l.origin().plan == task);
            });
        row("phases that are not a plan: nothing", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(!l.applyPlan(PhasePlan{0, 0, {{PhaseKind::Stand, -1, 0}}})); },
            QStringLiteral("(nothing)"), none);
        row("a plan shown while the dialog edits it: all curves, reloaded, no step", Nothing,
            [task](Lesson &l, ManualRunClock &) { QVERIFY(l.previewPlan(task)); },
            QStringLiteral("curves=sva, reloaded, frame, gauges=s:0 v:0 a:0"),
            [taskCurves](const Lesson &l) {
                QVERIFY(l.previewing());
                QVERIFY(l.document().curves() == taskCurves);
                QVERIFY(l.origin().empty());
            });
        row("the preview ended: the motion back, reloaded", [task](Lesson &l, ManualRunClock &) { l.previewPlan(task); },
            [](Lesson &l, ManualRunClock &) { l.endPreview(); },
            QStringLiteral("curves=sva, reloaded, frame, ") + GaugesAt(ramp, 0),
            [ramp](const Lesson &l) { QVERIFY(l.document().curves() == CurvesOf(ramp)); });
        row("a formula applied: all curves, reloaded, the formula kept", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.applyFormula(DiagramV, QStringLiteral("v(t) = 2")).ok); },
            QStringLiteral("curves=sva, previousCurves, reloaded, frame, gauges=s:0 v:-15 a:0"),
            [](const Lesson &l) {
                QCOMPARE(l.motion().vCurve[400], 2.0f);
                QVERIFY(l.origin().formula == (FormulaSource{DiagramV, QStringLiteral("v(t) = 2")}));
            });
        row("a formula with a mistake: nothing", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(!l.applyFormula(DiagramV, QStringLiteral("sinn(t)")).ok); },
            QStringLiteral("(nothing)"), none);
        row("a formula shown while typed: all curves, reloaded, no step", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.previewFormula(DiagramA, QStringLiteral("1")).ok); },
            QStringLiteral("curves=sva, reloaded, frame, gauges=s:0 v:%1 a:%2").arg(ValueToBarPos(ramp.vCurve[0], 10.0f)).arg(ValueToBarPos(1.0f, 10.0f)),
            [](const Lesson &l) { QVERIFY(l.previewing()); });
        row("a typed s start value: s, the car and the bars at the start", Nothing,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.setStartValue(DiagramS, 2.05)); },
            QStringLiteral("curves=s, previousCurves, liveValues, reloaded, gauges=s:%1").arg(ValueToBarPos(2.05f, 10.0f)),
            [](const Lesson &l) { QCOMPARE(l.motion().sCurve[0], 2.05f); });
        row("a typed a start value during a playback: the run ends, all curves", PlayingAt30,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.setStartValue(DiagramA, -1.5)); },
            QStringLiteral("curves=sva, markers=sva, previousCurves, liveValues, runMode, moment, reloaded"),
            [](const Lesson &l) { QCOMPARE(l.motion().aCurve[0], -1.5f); });

        // Live input
        row("pressing the car while idle: a recording from where the car stands starts at once, the s bar there",
            Nothing, [](Lesson &l, ManualRunClock &) { l.pressCar(360, 60, {-30, 0, 0}); },
            QStringLiteral("markers=sva, previousCurves, runMode, moment, frame, gauges=s:0 v:0 a:0"),
            [](const Lesson &l) {
                QVERIFY(l.run().isRecording());
                QVERIFY(l.input().carGrabbed && l.input().carRecording);
                QCOMPARE(l.motion().sCurve[0], 0.0f); // the car at rest at 0 m, not the s bar's 4 m
            });
        row("pressing beside the car: nothing", Nothing,
            [](Lesson &l, ManualRunClock &) { l.pressCar(700, 60, {-30, 0, 0}); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QVERIFY(!l.input().carGrabbed && !l.run().isRunning()); });
        row("dragging the car: the s bar where the car stood at the last tick (the start, 0 m)",
            [](Lesson &l, ManualRunClock &) { l.pressCar(360, 60, {-30, 0, 0}); },
            [](Lesson &l, ManualRunClock &) { l.dragCar(500); }, QStringLiteral("gauges=s:0"),
            [](const Lesson &l) { QCOMPARE(l.input().dragPos, PixelToPos(490.0f)); });
        row("holding the v gauge while idle: a recording from it starts, its own bar stays", Nothing,
            [](Lesson &l, ManualRunClock &) { l.holdGauge(DiagramV, {0, -30, 0}); },
            QStringLiteral("markers=sva, previousCurves, runMode, moment, frame, gauges=s:0 a:0"),
            [](const Lesson &l) {
                QVERIFY(l.run().isRecording() && l.input().gaugeHeld[DiagramV]);
                QCOMPARE(l.motion().vCurve[0], 4.0f);
            });

        row("letting go of the v gauge after its recording ended: the smoothing shows in all diagrams",
            [](Lesson &l, ManualRunClock &c) {
                l.holdGauge(DiagramV, {0, -30, 0});
                c.set(30.0);
                l.tick({0, -30, 0}); // the last sample: the run ends with the bar still held
            },
            [](Lesson &l, ManualRunClock &) { l.releaseGauge(DiagramV); }, QStringLiteral("curves=sva, previousCurves"),
            [](const Lesson &l) { QVERIFY(!l.run().isRunning()); });

        // Undo, exercises
        row("undo's preamble during a recording: the run ends, its step is closed", RecordingAt4m,
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.prepareUndo()); }, QStringLiteral("markers=sva, runMode, moment"),
            [](const Lesson &l) { QVERIFY(!l.run().isRunning() && !l.document().stepOpen()); });
        row("undo's preamble during a stroke: the dials fall to zero, its step is closed",
            [](Lesson &l, ManualRunClock &) {
                NoSurface surface;
                l.pressDiagram(DiagramV, 0, 75, false);
                l.moveGesture(DiagramV, false, 100, 45, surface);
            },
            [](Lesson &l, ManualRunClock &) { QVERIFY(l.prepareUndo()); }, QStringLiteral("liveValues"),
            [](const Lesson &l) { QVERIFY(!l.document().stepOpen()); });
        row("undo's preamble while predicting: refused, nothing",
            [](Lesson &l, ManualRunClock &) { l.startPrediction(DiagramSet::of(DiagramV)); },
            [](Lesson &l, ManualRunClock &) { QVERIFY(!l.prepareUndo()); }, QStringLiteral("(nothing)"), none);
        row("starting a prediction: its layers", Nothing,
            [](Lesson &l, ManualRunClock &) { l.startPrediction(DiagramSet::of(DiagramV)); },
            QStringLiteral("layers=sva, frame"),
            [](const Lesson &l) { QVERIFY(l.prediction().active() && l.document().locked()); });
        row("revealing without a prediction: nothing", Nothing, [](Lesson &l, ManualRunClock &) { l.revealPrediction(); },
            QStringLiteral("(nothing)"), none);
        row("starting a challenge during a recording: one change for the run's end, the cleared motion and the target",
            RecordingAt4m, [](Lesson &l, ManualRunClock &) { l.startChallenge(4711, TargetKind::Velocity, 1); },
            QStringLiteral("curves=sva, markers=sva, layers=sva, previousCurves, liveValues, runMode, moment, reloaded, frame, gauges=s:0 v:0 a:0"),
            [](const Lesson &l) { QVERIFY(l.challenge().active() && l.document().curves() == Curves{}); });
        // A stretch of time: only the stretch, never a curve or the run.
        const Action selected = [](Lesson &l, ManualRunClock &) {
            l.beginStretch(DiagramV, 150);
            l.extendStretch(375);
            l.finishStretch();
        };
        row("a press that begins a stretch: the stretch", Nothing,
            [](Lesson &l, ManualRunClock &) { l.beginStretch(DiagramV, 150); }, QStringLiteral("stretch"),
            [](const Lesson &l) { QVERIFY(l.stretchSelection().dragging()); });
        row("the end of the drag that grew it: nothing",
            [](Lesson &l, ManualRunClock &) {
                l.beginStretch(DiagramV, 150);
                l.extendStretch(375);
            },
            [](Lesson &l, ManualRunClock &) { l.finishStretch(); }, QStringLiteral("(nothing)"),
            [](const Lesson &l) { QCOMPARE(l.stretchSelection().stretch(), std::optional<Stretch>(Stretch{150, 375})); });
        row("a click without a drag: the stretch comes with the press and goes with the release", Nothing,
            [](Lesson &l, ManualRunClock &) {
                l.beginStretch(DiagramS, 100);
                l.finishStretch();
            },
            QStringLiteral("stretch | stretch"), [](const Lesson &l) { QVERIFY(!l.stretchSelection().active()); });
        row("a key that grows it from the moment shown", PlayingAt30,
            [](Lesson &l, ManualRunClock &) { l.extendStretchBy(10); }, QStringLiteral("stretch"),
            [](const Lesson &l) { QCOMPARE(l.stretchSelection().stretch(), std::optional<Stretch>(Stretch{30, 40})); });
        row("a fit over it, in its diagram", selected,
            [](Lesson &l, ManualRunClock &) { l.toggleStretchFit(FitKind::Line); }, QStringLiteral("stretch"),
            [](const Lesson &l) {
                QCOMPARE(l.stretchSelection().fit(), std::optional<FitKind>(FitKind::Line));
                QCOMPARE(l.stretchSelection().fitDiagram(), DiagramV);
            });
        row("the same fit again: off",
            [selected](Lesson &l, ManualRunClock &c) {
                selected(l, c);
                l.toggleStretchFit(FitKind::Line);
            },
            [](Lesson &l, ManualRunClock &) { l.toggleStretchFit(FitKind::Line); }, QStringLiteral("stretch"),
            [](const Lesson &l) { QVERIFY(!l.stretchSelection().fit() && l.stretchSelection().active()); });
        row("clearing it", selected, [](Lesson &l, ManualRunClock &) { l.clearStretch(); }, QStringLiteral("stretch"),
            [](const Lesson &l) { QVERIFY(!l.stretchSelection().active()); });
        row("clearing nothing: nothing", Nothing, [](Lesson &l, ManualRunClock &) { l.clearStretch(); },
            QStringLiteral("(nothing)"), none);
        row("ending a challenge: its layers",
            [](Lesson &l, ManualRunClock &) { l.startChallenge(4711, TargetKind::Velocity, 1); },
            [](Lesson &l, ManualRunClock &) { l.endChallenge(); }, QStringLiteral("layers=sva, frame"),
            [](const Lesson &l) { QVERIFY(!l.challenge().active()); });
    }
    void eachCommandReportsWhatItChanged()
    {
        QFETCH(Action, before);
        QFETCH(Action, command);
        QFETCH(QString, change);
        QFETCH(Check, check);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        before(lesson, clock);
        Heard heard(lesson);
        command(lesson, clock);
        QCOMPARE(heard.text(), change);
        check(lesson);
    }

    // A command the listener runs (a focused start-value bar following its
    // curve) is delivered after the change being shown, as a change of its own.
    void aCommandTheListenerRunsComesAfterTheChangeShown()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        std::vector<EditStep> steps;
        lesson.setStepListener([&](const EditStep &s) { steps.push_back(s); });
        std::vector<LessonChange> changes;
        int depth = 0, deepest = 0;
        size_t heardInside = 0;
        lesson.setChangeListener([&](const LessonChange &c) {
            deepest = std::max(deepest, ++depth);
            changes.push_back(c);
            if (changes.size() == 1 && c.curves.has(DiagramS)) {
                lesson.followStartValue(DiagramS, -30);
                heardInside = changes.size();
            }
            --depth;
        });
        lesson.edit(DiagramSet::all(), Ramp, QStringLiteral("Rampe"));
        QCOMPARE(heardInside, size_t(1)); // the bar's change did not come inside the one shown
        QCOMPARE(deepest, 1);
        QCOMPARE(Describe(changes), QStringLiteral("curves=sva | curves=s, previousCurves, liveValues, gauges=s:-30"));
        QCOMPARE(lesson.motion().sCurve[0], 4.0f);
        // The bar's shift belongs to the edit before it: the history joins the two.
        QCOMPARE(steps.size(), size_t(2));
        QCOMPARE(steps[0].mergeKey, 0);
        QCOMPARE(steps[1].mergeKey, AmendsLastStep);
        // A shift by the user is a step of the bar's own.
        lesson.shiftStartValue(DiagramS, -15);
        QCOMPARE(steps.back().mergeKey, StartValueMergeKey(DiagramS));
    }

    // A command that runs others inside it delivers one change with all they did.
    void aCommandDeliversOneChangeForAllItRunsInside()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.edit(DiagramSet::all(), Ramp);
        lesson.holdGauge(DiagramV, {0, -30, 0});
        clock.set(11.0);
        lesson.tick({0, -30, 0});
        Heard heard(lesson);
        // The run's end, the motion cleared through a file's opening, and the target.
        lesson.startChallengeFromMotion(DiagramV);
        QCOMPARE(heard.changes.size(), size_t(1));
        QCOMPARE(heard.text(),
                 QStringLiteral("curves=sva, markers=sva, layers=sva, previousCurves, liveValues, runMode, moment, reloaded, frame, gauges=s:0 v:0 a:0"));
        QCOMPARE(lesson.challenge().target()[40], 4.0f); // the recorded v is the target

        // The release of a line writes it through the pen's move.
        NoSurface surface;
        lesson.pressDiagram(DiagramS, 100, 75, true);
        heard.changes.clear();
        lesson.releaseGesture(DiagramS, false, 200, 15, surface);
        QCOMPARE(heard.text(), QStringLiteral("curves=sva, liveValues"));
        QCOMPARE(lesson.motion().sCurve[150], 4.0f);
    }
};

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
