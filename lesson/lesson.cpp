// The lesson's procedures.
#include "lesson.h"

#include "diagramstroke.h"
#include "recordsample.h"

#include <QCoreApplication>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

// The gestures stand in the order of DiagramId because pressDiagram picks them by id. All three
// start out drawing into the lesson's own document.
Lesson::Lesson(RunClock &clock)
    : m_run(clock),
      m_gestures{DrawingGesture(DiagramS, m_document), DrawingGesture(DiagramV, m_document),
                 DrawingGesture(DiagramA, m_document)}
{
}

// The order matters: whether a recording runs and whether a sample is held must be asked before
// m_run.stop(), and the attempt is scored while its curves are still there. Callers that replace
// the curves therefore call this first.
void Lesson::stopRun()
{
    if (m_run.isRecording())
        m_challenge.scoreAttempt(motion()); // every finished attempt is scored
    if (m_run.heldIndex() >= 0)
        m_document.markStale(DiagramSet::all()); // the markers of the held sample go
    m_run.stop();
    m_input.release();
    // The position is kept, so the car stays where it stopped while speed and acceleration drop to
    // zero.
    m_document.setLiveValues(motion().liveS, 0.0f, 0.0f);
    endRecordingStep();
}

void Lesson::endRecordingStep()
{
    // stopRun comes here on every press and import. The flag keeps it from ending a step that no
    // recording opened.
    if (!m_recordingStep)
        return;
    m_recordingStep = false;
    m_document.endStep(); // the whole recording is one step
}

void Lesson::play()
{
    // A recording's step still open is closed first, so the playback does not run inside it.
    endRecordingStep();
    m_run.play();
}

void Lesson::record()
{
    // Each recording counts up and so gets a key of its own. releaseGauge uses the same count to
    // add its smoothing to this recording.
    m_document.beginStep(UndoSteps::tr("Aufnahme"), RecordingMergeKey(++m_recordings));
    m_recordingStep = true;
    m_run.record();
}

TickReport Lesson::tick(const std::array<int, DiagramCount> &gauges)
{
    TickReport r;
    r.tick = m_run.beginTick();
    const int t = r.tick.index;
    if (r.tick.advanced) {
        if (m_run.isRecording()) {
            // Must come first: the live values and the gauges below are read from the curves it
            // writes.
            recordSample(gauges, t, m_run.lastIndex());
            const MotionRecord &m = motion();
            // While recording, v lags the position by one sample and a by two.
            const float vlag = t >= 1 ? m.vCurve[t - 1] : 0.0f;
            // At t = 5 the dials show s[5], v[4] and a[3]; at t = 0 both v and a are shown as
            // zero.
            const float alag = t >= 2 ? m.aCurve[t - 2] : 0.0f;
            m_document.setLiveValues(m.sCurve[t], vlag, alag);
            const float shown[DiagramCount] = {m.sCurve[t], vlag, alag};
            // A gauge the user is holding is not moved, so the program does not pull against the
            // hand.
            for (const DiagramRule &rule : DiagramRules())
                if (!m_input.gaugeHeld[rule.id])
                    r.gaugePositions[rule.id] = ValueToBarPos(shown[rule.id], m.*rule.scale);
            // Samples 749 of v and a take over the values of 748. This is done before stopRun, so
            // the score sees the finished curves.
            if (r.tick.ends)
                m_document.edit(DiagramSet(), [](MotionRecord &rec, SmoothScratch &) {
                    rec.vCurve[SampleCount - 1] = rec.vCurve[SampleCount - 2];
                    rec.aCurve[SampleCount - 1] = rec.aCurve[SampleCount - 2];
                });
        }
        if (r.tick.ends) {
            // Also before stopRun, which releases the inputs, scores the curves and closes the
            // recording's undo step.
            if (m_input.gaugeHeld[DiagramV])
                m_document.edit(DiagramSet(), [this](MotionRecord &rec, SmoothScratch &w) {
                    SmoothVelocityRange(rec, w, m_gestureStart, SampleCount - 1);
                });
            stopRun();
        } else {
            r.cursorShown = true;
        }
        // Each new sample marks all three diagrams; a tick that reaches none marks nothing here.
        m_document.markStale(DiagramSet::all());
    } else if (m_run.isRunning()) {
        // A tick that did not reach the next sample leaves the cursor standing at its
        // column; hiding it until the next sample made it blink through every run.
        r.cursorShown = true;
    }

    // A held sample (paused, stepped, scrubbed) shows like a playback at that sample.
    if (m_run.heldIndex() >= 0)
        r.cursorShown = true;
    // Recording has set its lagged values above. Playback and a held sample show all three curves
    // at the same sample t, and here the bars follow whether held or not.
    if (m_run.isPlaying() || m_run.heldIndex() >= 0) {
        const MotionRecord &m = motion();
        m_document.setLiveValues(m.sCurve[t], m.vCurve[t], m.aCurve[t]);
        for (const DiagramRule &rule : DiagramRules())
            r.gaugePositions[rule.id] = ValueToBarPos((m.*rule.curve)[t], m.*rule.scale);
    }
    m_run.endTick();
    return r;
}

// The run and any open step are ended in the lesson's document before the gestures are pointed
// elsewhere; a step left open would otherwise be closed in the wrong document. A diagram for which
// targetFor gives null keeps its target.
void Lesson::startPrediction(DiagramSet hidden)
{
    stopRun();
    m_document.endStep();
    for (DrawingGesture &g : m_gestures)
        g.cancel();
    m_prediction.start(hidden);
    for (DrawingGesture &g : m_gestures)
        if (MotionDocument *target = m_prediction.targetFor(g.rule().id))
            g.setTarget(*target);
    m_document.markStale(DiagramSet::all());
}

void Lesson::endPrediction()
{
    // Every gesture goes back to the lesson's document before the prediction ends, so none is left
    // drawing into it.
    for (DrawingGesture &g : m_gestures) {
        g.cancel();
        g.setTarget(m_document);
    }
    m_prediction.end();
    m_document.markStale(DiagramSet::all());
}

// True means that nothing is running and the caller has to start the playback itself. A recording
// cannot be paused: the call changes nothing and returns false.
bool Lesson::playOrPause()
{
    switch (m_run.mode()) {
    case RunController::Mode::Idle:
        return true;
    case RunController::Mode::Playing:
        m_run.pause();
        break;
    case RunController::Mode::Paused:
        m_run.resume();
        break;
    case RunController::Mode::Recording:
        break;
    }
    return false;
}

void Lesson::step(int steps)
{
    // Counts from the held sample if there is one, else from the run's position: held at 100, a
    // step of -1 asks for 99. Whether that sample can be shown is left to hold().
    const int from = m_run.heldIndex() >= 0 ? m_run.heldIndex() : m_run.index();
    showSample(from + steps);
}

void Lesson::showSample(int index)
{
    if (m_run.hold(index))
        m_document.markStale(DiagramSet::all()); // the markers move
}

void Lesson::recordSample(const std::array<int, DiagramCount> &gauges, int t, int L)
{
    // The values are matched by position, and neighbouring ones share a type, so a swapped pair
    // would compile without complaint.
    const RecordInputs in{m_input.gaugeHeld[DiagramV], m_input.gaugeHeld[DiagramA], m_input.carRecording,
                          m_input.dragPos, gauges[DiagramS], gauges[DiagramV], gauges[DiagramA]};
    m_document.edit(DiagramSet(), [&](MotionRecord &m, SmoothScratch &) { ::RecordSample(m, in, t, L); });
}

// stopRun comes first because it ends a recording's step, and press() then opens the step of the
// stroke.
void Lesson::pressDiagram(DiagramId id, int x, int y, bool lineMode)
{
    stopRun();
    DrawingGesture &g = m_gestures[id];
    g.press(x, y, lineMode);
    // The clamped pen column, not x, so the start of the range to be smoothed is always a sample
    // from 0 to 749.
    m_gestureStart = g.penX();
}

void Lesson::shiftStartValue(DiagramId id, int pos, bool followsLastChange)
{
    const DiagramRule &r = RuleOf(id);
    if (r.shiftStopsRun)
        stopRun();
    // Shifts the whole curve to the value of the bar position, then lets the rule derive what
    // depends on it. The merge key differs by diagram, so shifts of different diagrams are kept
    // apart.
    m_document.edit(
        r.shiftChanges,
        [&](MotionRecord &m, SmoothScratch &) {
            ShiftCurve(m.*r.curve, BarPosToValue(pos, m.*r.scale));
            if (r.deriveAfterShift)
                r.deriveAfterShift(m);
        },
        UndoSteps::tr("Startwert %1").arg(QLatin1String(r.letter)),
        followsLastChange ? AmendsLastStep : StartValueMergeKey(id));
    if (r.shiftMovesCar)
        m_document.setLiveValues(motion().sCurve[0], 0, 0);
}

// Switches v between 25 and 10 and a between 50 and 10; the scale of s stays as it is.
void Lesson::setCoarseScale(bool coarse)
{
    m_document.setScale(DiagramV, coarse ? 25.0f : 10.0f);
    m_document.setScale(DiagramA, coarse ? 50.0f : 10.0f);
}

void Lesson::smoothVelocity()
{
    m_document.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &w) { SmoothVelocityCurve(m, w); },
                    UndoSteps::tr("Kurven glätten"));
}

void Lesson::smoothPosition()
{
    m_document.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &w) { SmoothPositionCurve(m, w); },
                    UndoSteps::tr("s glätten"));
}

void Lesson::reset()
{
    // Before the curves are cleared, so that a running attempt is scored on what was driven and
    // not on zeros.
    stopRun();
    m_document.setLiveValues(0, 0, 0);
    m_document.edit(
        DiagramSet::all(),
        [](MotionRecord &m, SmoothScratch &) {
            m.sCurve.fill(0.0f);
            m.vCurve.fill(0.0f);
            m.aCurve.fill(0.0f);
        },
        UndoSteps::tr("Reset"));
}

void Lesson::importSamples(const Curve &s, const Curve &v)
{
    m_document.edit(
        DiagramS | DiagramV,
        [&](MotionRecord &m, SmoothScratch &) {
            m.sCurve = s;
            m.vCurve = v;
        },
        UndoSteps::tr("Laden"));
}

bool Lesson::pressCar(int x, int carWidth)
{
    const int cx = RoundEven(double(PosToPixel(motion().liveS)) + 0.5);
    // In 64 bits: a car far off the track has a column near the ends of the int range.
    const long long band = 100;
    // The car can be grabbed up to 100 pixels beside it: at column 300 with a width of 80, x from
    // 201 to 479 counts.
    if (cx - band < x && x < cx + carWidth + band) {
        m_input.grabOffset = x - RoundEven(cx + 0.5);
        m_input.carGrabbed = true;
    } else if (cx > 750 || cx < 150) {
        m_input.grabOffset = 100; // the car is off the track: grab it from anywhere
        m_input.carGrabbed = true;
    }
    m_input.gaugeHeld = {};
    // During a recording the car is still grabbed, but the answer is false.
    return m_input.carGrabbed && !m_run.isRecording();
}

// Only stores the new position; recordSample hands it on at the next recorded sample. The result
// is the gauge's place: a live position of 2 at scale 10 gives -15.
int Lesson::dragCar(int x)
{
    m_input.dragPos = PixelToPos(static_cast<float>(x - m_input.grabOffset));
    // The gauge follows the car as of the last tick, not the new drag position.
    return RoundEven(-double(motion().liveS) * 75.0 / double(motion().sScale));
}

bool Lesson::holdGauge(DiagramId id)
{
    m_input.carRecording = false;
    // Clearing all before setting one keeps at most one gauge held, and the car no longer steers
    // the recording.
    m_input.gaugeHeld = {};
    m_input.gaugeHeld[id] = true;
    return !m_run.isRecording();
}

void Lesson::releaseGauge(DiagramId id)
{
    if (!RuleOf(id).smoothAfterStroke)
        return;
    // Smooths from the gesture's start to the sample the run has reached, under the key of the
    // latest recording.
    const int from = m_gestureStart, to = m_run.index();
    m_document.edit(DiagramSet(), [&](MotionRecord &m, SmoothScratch &w) { SmoothVelocityRange(m, w, from, to); },
                    UndoSteps::tr("Aufnahme"), RecordingMergeKey(m_recordings));
}

// Takes the three curves as they are and derives nothing, unlike importCurve; the scales are kept.
// Challenge::clearMotion uses it with empty curves.
void Lesson::openCurves(const Curves &curves, const QString &text)
{
    stopRun();
    for (DrawingGesture &g : m_gestures)
        g.cancel();
    m_document.edit(
        DiagramSet::all(),
        [&](MotionRecord &m, SmoothScratch &) {
            m.sCurve = curves.s;
            m.vCurve = curves.v;
            m.aCurve = curves.a;
        },
        text);
    m_document.setLiveValues(motion().sCurve[0], 0, 0);
}

void Lesson::importCurve(DiagramId id, const Curve &curve)
{
    stopRun();
    for (DrawingGesture &g : m_gestures)
        g.cancel();
    const DiagramRule &r = RuleOf(id);
    m_document.edit(
        DiagramSet::all(),
        [&](MotionRecord &m, SmoothScratch &) {
            m.*r.curve = curve;
            // Runs after the new curve is in place, since the other two are computed from it.
            r.derive(m);
        },
        UndoSteps::tr("Messdaten importieren"));
    m_document.setLiveValues(motion().sCurve[0], 0, 0);
}

// Puts the curves back through the document's own restore, without opening a step. The gestures
// are cancelled first, so a mouse button released later writes no stroke and ends no step.
void Lesson::restore(const Curves &curves)
{
    stopRun();
    for (DrawingGesture &g : m_gestures)
        g.cancel();
    m_input.release();
    m_document.restore(curves);
    m_document.setLiveValues(motion().sCurve[0], 0, 0);
}
