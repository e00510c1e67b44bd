// The lesson without any window: the document's edit call and its steps, the
// run controller's modes and tick, and the drawing gesture driven by its
// diagram's rule.
#include "lesson.h"

#include <QtTest>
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

} // namespace

// The tests share one scale: 750 samples for 10 s of motion, so 75 samples a second at normal
// speed. Time comes from a ManualRunClock that moves only when a test sets it, so every index can
// be worked out beforehand.
class TestLesson : public QObject {
    Q_OBJECT

private slots:
    void anEditMarksItsDiagramsAndIsOneStep()
    {
        MotionDocument doc;
        std::vector<EditStep> steps;
        doc.setStepListener([&](const EditStep &s) { steps.push_back(s); });
        const Curves before = doc.curves();
        // The caller names the diagrams to mark, and edit hands the same set back. The a diagram
        // stays unmarked, although Ramp calls DeriveFromS.
        QCOMPARE(doc.edit(DiagramS | DiagramV, Ramp, QStringLiteral("Rampe")), DiagramS | DiagramV);
        QVERIFY(doc.stale().has(DiagramS) && doc.stale().has(DiagramV) && !doc.stale().has(DiagramA));
        QCOMPARE(steps.size(), size_t(1));
        QCOMPARE(steps[0].text, QStringLiteral("Rampe"));
        // A step carries the curves from before and after the edit, enough to go either way.
        QVERIFY(steps[0].before == before);
        QVERIFY(steps[0].after == doc.curves());
        doc.painted(DiagramS);
        QVERIFY(!doc.stale().has(DiagramS));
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

    void restoreDropsAnOpenStepAndMarksAll()
    {
        MotionDocument doc;
        int steps = 0;
        doc.setStepListener([&](const EditStep &) { ++steps; });
        const Curves zero = doc.curves();
        doc.beginStep(QStringLiteral("x"));
        doc.edit({}, Ramp);
        doc.restore(zero);
        QVERIFY(!doc.stepOpen());
        // The step was dropped by restore, so closing it now must report nothing.
        doc.endStep();
        QCOMPARE(steps, 0);
        QVERIFY(doc.curves() == zero);
        QCOMPARE(doc.stale(), DiagramSet::all());
    }

    void theRunControllerHoldsTheModeAndTheTick()
    {
        ManualRunClock clock;
        clock.set(50.0);
        RunController run(clock);
        int changes = 0;
        run.setModeListener([&] { ++changes; });
        QCOMPARE(run.mode(), RunController::Mode::Idle);
        // Before any run the clock is long past the end: the index is the last one, and nothing advances.
        RunController::Tick t = run.beginTick();
        QCOMPARE(t.index, 749);
        QVERIFY(!t.advanced && !t.ends);
        run.endTick();

        run.play();
        QCOMPARE(run.mode(), RunController::Mode::Playing);
        // 0.4 s at 75 samples a second is sample 30.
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
        // -1 lies before the first sample: the recording starts afresh and does not go on from the
        // playback's sample 30.
        QCOMPARE(run.lastIndex(), -1);
        run.settleRecording();
        QCOMPARE(run.mode(), RunController::Mode::Recording);
        clock.advance(20.0);
        t = run.beginTick();
        QVERIFY(t.advanced && t.ends);
        QCOMPARE(t.index, 749);
        run.stop();
        QCOMPARE(run.mode(), RunController::Mode::Idle);
        // The four changes are play, record, settleRecording and stop.
        QCOMPARE(changes, 4);
    }

    void aGestureFollowsItsDiagramsRule_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<bool>("repaintNow");
        // A value of -1 is a marker, not a reading: the live value must then equal the curve at
        // the pointer's column. Row 75 is zero and row 0 is +10, so row 45 stands for 30 / 75 * 10
        // = 4.
        QTest::addColumn<float>("liveS");
        QTest::addColumn<float>("liveV");
        // A stroke from row 75 to row 45 over columns 10..20: 4 at the pointer.
        QTest::newRow("s: the car at the pointer") << int(DiagramS) << false << 4.0f << 0.0f;
        QTest::newRow("v: the speedometer at the pointer") << int(DiagramV) << false << -1.0f << 4.0f;
        QTest::newRow("a: the curves at the column") << int(DiagramA) << true << -1.0f << -1.0f;
    }
    void aGestureFollowsItsDiagramsRule()
    {
        QFETCH(int, diagram);
        QFETCH(bool, repaintNow);
        QFETCH(float, liveS);
        QFETCH(float, liveV);
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.document().setAccelerationShown(true);
        const auto id = DiagramId(diagram);
        DrawingGesture &g = lesson.gesture(id);
        lesson.pressDiagram(id, -30, 75, false); // clamped onto the diagram
        QCOMPARE(g.penX(), 0);
        QCOMPARE(lesson.gestureStart(), 0);
        lesson.document().markStale({});
        // move reports what the caller has to show, and follow then takes that report to bring the
        // live values along. The test keeps this order.
        DrawingGesture::Move m = g.move(false, 20, 45);
        QCOMPARE(m.feedback == DrawingGesture::Feedback::RepaintNow, repaintNow);
        QVERIFY(m.follows);
        g.follow(m);
        const MotionRecord &rec = lesson.motion();
        QCOMPARE((rec.*RuleOf(id).curve)[20], 4.0f);
        const DiagramSet stale = lesson.document().stale();
        // For s and v all three diagrams are expected to be stale. For a, whose move asks for an
        // immediate repaint, its own diagram is not, but the other two are.
        for (const DiagramRule &r : DiagramRules())
            QCOMPARE(stale.has(r.id), r.id != id || !repaintNow);
        if (liveS >= 0)
            QCOMPARE(rec.liveS, liveS);
        else
            QCOMPARE(rec.liveS, rec.sCurve[20]);
        if (liveV >= 0)
            QCOMPARE(rec.liveV, liveV);
        else
            QCOMPARE(rec.liveV, rec.vCurve[20]);
        // A line shows its rubber band first and writes only on release.
        g.finish();
        lesson.pressDiagram(id, 100, 75, true);
        m = g.move(false, 200, 15);
        QCOMPARE(m.feedback, DrawingGesture::Feedback::RubberBand);
        QCOMPARE(m.fromX, 100);
        // Column 150 lies beyond the first stroke, which ended at column 20, so it is still 0
        // while the line is just a rubber band.
        QCOMPARE((rec.*RuleOf(id).curve)[150], 0.0f);
        // Releases the line; the same move is then made once more, and this time it writes.
        QVERIFY(g.endLine());
        g.follow(g.move(false, 200, 15));
        g.finish();
        // The line climbs from 0 at column 100 to 8 at column 200 (row 15), so halfway it is at 4.
        QCOMPARE((rec.*RuleOf(id).curve)[150], 4.0f);
        QVERIFY(!g.drawing());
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
        // The listener counts closed steps, so many ticks with a single report at the end prove
        // that the recording is kept together as one step.
        lesson.document().setStepListener([&](const EditStep &s) {
            ++steps;
            QCOMPARE(s.text, QStringLiteral("Aufnahme"));
        });
        // The held gauge is the one the recording takes its values from. The bar position -30
        // means +4, as upward is negative.
        QVERIFY(lesson.holdGauge(DiagramV));
        lesson.record();
        lesson.tick({0, -30, 0});
        lesson.settleRecording();
        for (double t = 0.1; t < 11; t += 0.1) {
            clock.set(10.0 + t);
            const TickReport r = lesson.tick({0, -30, 0});
            QVERIFY(!r.gaugePositions[DiagramV]); // a held gauge is not moved
        }
        QVERIFY(!lesson.run().isRunning());
        QCOMPARE(steps, 1);
        // Ticks come 7.5 samples apart. Sample 400 falls at 5.33 s, between the ticks at 5.3 s and
        // 5.4 s, so this also checks that samples skipped between two ticks are filled in.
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
        lesson.document().edit(DiagramSet::all(), Ramp);
        if (recording)
            lesson.record();
        else
            lesson.play();
        // 30 samples at 75 a second, so the tick falls on sample 30.
        clock.set(10.0 + 30 / 75.0);
        TickReport r = lesson.tick({0, 0, 0});
        QVERIFY(r.tick.advanced && r.cursorShown);
        QCOMPARE(r.tick.index, 30);
        clock.set(10.0 + 30.5 / 75.0); // the next tick, still in sample 30
        r = lesson.tick({0, 0, 0});
        QVERIFY(!r.tick.advanced);
        QVERIFY(r.cursorShown);
        QCOMPARE(r.tick.index, 30);
        // 20 s after the start, well past the 10 s of motion. The cursor goes in the very tick
        // that reports the end, and the lesson has stopped the run by the time tick returns.
        clock.set(30.0);
        r = lesson.tick({0, 0, 0});
        QVERIFY(r.tick.ends && !r.cursorShown);
        QVERIFY(!lesson.run().isRunning());
        r = lesson.tick({0, 0, 0}); // idle after the run
        QVERIFY(!r.cursorShown);
    }

    void pauseHoldsTheSampleWhileRealTimePasses()
    {
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        lesson.document().edit(DiagramSet::all(), Ramp);
        // True asks the caller to call play; when the call pauses or resumes a run, the lesson
        // does it itself.
        QVERIFY(lesson.playOrPause()); // idle: the caller starts the playback
        lesson.play();
        clock.set(11.0);
        lesson.tick({0, 0, 0});
        QVERIFY(!lesson.playOrPause());
        QCOMPARE(lesson.run().mode(), RunController::Mode::Paused);
        // 39 s pass during the pause, yet the index must stay at 75, where the clock stood one
        // second into the run.
        clock.set(50.0);
        TickReport r = lesson.tick({0, 0, 0});
        QCOMPARE(r.tick.index, 75);
        QVERIFY(r.cursorShown && !r.tick.advanced);
        QCOMPARE(lesson.motion().liveS, lesson.motion().sCurve[75]);
        // The gauges follow the held sample too, so the display agrees with the cursor while
        // paused.
        QCOMPARE(*r.gaugePositions[DiagramS], ValueToBarPos(lesson.motion().sCurve[75], 10));
        // Stepping while paused, then going on from there.
        lesson.step(5);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 80);
        // Resumes at clock 50 from the stepped sample 80, not from 75; one more second adds 75 and
        // gives 155.
        lesson.playOrPause();
        clock.set(51.0);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 155);
    }

    // Sample numbers out of range are clamped to 0 and 749, both for relative steps and for a
    // sample asked for directly.
    void steppingAndScrubbingClampAtTheEnds()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.tick({0, 0, 0}); // idle after start: the index is the last
        lesson.step(10);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 749);
        lesson.step(-1);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 748);
        lesson.showSample(-40);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 0);
        lesson.step(-10);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 0);
        lesson.showSample(5000);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 749);
        // During a run nothing is held; a run from "abfahren!" starts at 0.
        lesson.play();
        // Ignored while a run is going: heldIndex stays at -1, which means that no sample is held.
        // The run also starts at 0 although 749 was shown just before.
        lesson.showSample(300);
        QCOMPARE(lesson.run().heldIndex(), -1);
        QCOMPARE(lesson.tick({0, 0, 0}).tick.index, 0);
    }

    void aQuarterSpeedRecordingStoresEverySample()
    {
        ManualRunClock clock;
        clock.set(0.0);
        Lesson lesson(clock);
        lesson.run().setSpeed(0.25);
        lesson.holdGauge(DiagramS);
        lesson.record();
        lesson.tick({-15, 0, 0});
        lesson.settleRecording();
        int ticks = 0;
        // At a quarter of the speed a tick of 0.01 s moves on by 0.1875 samples, so several ticks
        // fall on each sample. The loop ends when the lesson stops the run by itself.
        for (double t = 0.01; lesson.run().isRunning(); t += 0.01, ++ticks) {
            clock.set(t);
            // The position rises by one each second from -75 and is at -36 when the run ends near
            // 40 s. It does not reach the zero position, so a sample of 0 would be one that was
            // not written.
            lesson.tick({int(t) % 150 - 75, 0, 0});
        }
        // The index is rounded, so the last sample comes at 748.5 / 75 s of motion, four times as
        // long in real time: 39.92 s. The upper bound allows two ticks more.
        QCOMPARE_GE(clock.now(), 4 * 748.5 / 75.0);
        QCOMPARE_LE(clock.now(), 4 * 748.5 / 75.0 + 0.02);
        // Every sample was written from the gauge: none is left at its start value of 0.
        for (int i = 0; i < SampleCount; ++i)
            QVERIFY2(lesson.motion().sCurve[i] != 0.0f || (int(i * 4 / 75.0) % 150 - 75) == 0, qPrintable(QString::number(i)));
        // About 3992 ticks are expected; far fewer would mean that the run broke off early.
        QCOMPARE_GT(ticks, 3900);
    }
};

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
