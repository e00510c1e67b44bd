// The lesson's commands: the seam, runs, drawing, start values, smoothing and Reset.
// Recording and live input are lessonrecording.cpp's, motions told exactly (phases,
// formulas, typed start values) lessontold.cpp's, a live measurement lessonlive.cpp's,
// the exercises lessonexercises.cpp's, motions from files, imports, worlds and undo
// lessonopen.cpp's, the stretch of time lessonstretch.cpp's.
#include "lesson.h"
#include "lessoncommand.h"

#include "diagramstroke.h"
#include "recordsample.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

Lesson::Lesson(RunClock &clock)
    : m_run(clock),
      m_gestures{DrawingGesture(DiagramS, m_document), DrawingGesture(DiagramV, m_document),
                 DrawingGesture(DiagramA, m_document)}
{
    // Edits outside a command (none are meant to be) wait for the next one.
    m_document.setChangeListener([this](DiagramSet curves, bool live) {
        m_change.curves |= curves;
        m_change.liveValues |= live;
    });
    m_prediction.setChangeListener([this](DiagramSet drawn) { m_change.layers |= drawn; });
    m_stretch.setListener([this](const StretchSelection::Change &change) { m_change.stretch |= !change.empty(); });
}

std::optional<int> Lesson::moment() const
{
    if (m_run.isRunning() || m_run.heldIndex() >= 0)
        return m_run.heldIndex() >= 0 ? m_run.heldIndex() : m_run.index();
    return std::nullopt;
}

void Lesson::deliver()
{
    LessonChange change = m_change;
    m_change = LessonChange{};
    if (m_run.mode() != m_modeBefore || m_run.isPlaying() != m_playingBefore)
        change.runMode = true;
    if (moment() != m_momentBefore) {
        change.moment = true;
        // What showed at the old moment goes with the next frame: the markers,
        // the tangent and the areas (a stop between ticks leaves none standing).
        change.markers |= DiagramSet::all();
    }
    if (m_document.previousVersion() != m_previousBefore)
        change.previousCurves = true;
    if (m_document.world() != m_worldBefore)
        change.world = true;
    if (!m_listener || change.empty())
        return;
    // A command the listener runs (a focused bar following its curve, the focus
    // handed back) reports after the one being shown, in order.
    m_queued.push_back(change);
    if (m_delivering)
        return;
    m_delivering = true;
    for (size_t k = 0; k < m_queued.size(); ++k) {
        const LessonChange next = m_queued[k];
        m_listener(next);
    }
    m_queued.clear();
    m_delivering = false;
}

void Lesson::cancelGestures()
{
    for (DrawingGesture &g : m_gestures)
        g.cancel();
}

void Lesson::stopRun()
{
    Command command(*this);
    if (m_run.isRecording())
        endRecording();
    if (m_run.heldIndex() >= 0)
        m_change.markers |= DiagramSet::all(); // the markers of the held sample go
    m_run.stop();
    m_input.release();
    m_document.setLiveValues(motion().liveS, 0.0f, 0.0f);
    endRecordingStep();
}

void Lesson::endRun()
{
    Command command(*this);
    stopRun();
    m_change.markers |= DiagramSet::all();
    showFrame();
}

void Lesson::showFrame()
{
    // As a tick would show it; a recording takes its samples with the next tick
    // of the clock, from the gauge bars as they are then.
    if (m_run.isRecording())
        m_change.frame = true;
    else
        runTick({});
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
    Command command(*this);
    endRecordingStep();
    m_run.play();
}

void Lesson::record(const std::array<int, DiagramCount> &gauges)
{
    Command command(*this);
    startRecording(gauges);
}

void Lesson::tick(const std::array<int, DiagramCount> &gauges)
{
    Command command(*this);
    runTick(gauges);
}

void Lesson::runTick(const std::array<int, DiagramCount> &gauges)
{
    m_change.frame = true;
    const RunController::Tick tick = m_run.beginTick();
    const int t = tick.index;
    if (tick.advanced) {
        if (m_run.isRecording()) {
            recordSample(gauges, t, m_run.lastIndex());
            const MotionRecord &m = motion();
            // While recording, v lags the position by one sample and a by two.
            const float vlag = t >= 1 ? m.vCurve[t - 1] : 0.0f;
            const float alag = t >= 2 ? m.aCurve[t - 2] : 0.0f;
            m_document.setLiveValues(m.sCurve[t], vlag, alag);
            const float shown[DiagramCount] = {m.sCurve[t], vlag, alag};
            for (const DiagramRule &rule : DiagramRules())
                if (!m_input.gaugeHeld[rule.id])
                    m_change.gauges[rule.id] = ValueToBarPos(shown[rule.id], m.*rule.scale);
            if (tick.ends)
                m_document.edit(DiagramSet(), [](MotionRecord &rec, SmoothScratch &) {
                    rec.vCurve[SampleCount - 1] = rec.vCurve[SampleCount - 2];
                    rec.aCurve[SampleCount - 1] = rec.aCurve[SampleCount - 2];
                });
        }
        if (tick.ends) {
            if (m_input.gaugeHeld[DiagramV])
                m_document.edit(DiagramSet(), [this](MotionRecord &rec, SmoothScratch &w) {
                    SmoothVelocityRange(rec, w, m_gestureStart, SampleCount - 1);
                });
            stopRun();
            m_change.runEnded = true;
            m_change.startBarFocus = true;
        }
        m_change.markers |= DiagramSet::all();
    }

    // A held sample (paused, stepped, scrubbed) shows like a playback at that sample.
    if (m_run.isPlaying() || m_run.heldIndex() >= 0) {
        const MotionRecord &m = motion();
        m_document.setLiveValues(m.sCurve[t], m.vCurve[t], m.aCurve[t]);
        for (const DiagramRule &rule : DiagramRules())
            // A diagram hidden for a prediction keeps its bar still: it would give the answer away.
            if (!(m_prediction.active() && !m_prediction.revealed() && m_prediction.hidden().has(rule.id)))
                m_change.gauges[rule.id] = ValueToBarPos((m.*rule.curve)[t], m.*rule.scale);
    }
    m_run.endTick();
}


bool Lesson::playOrPause()
{
    Command command(*this);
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
    showFrame();
    return false;
}

void Lesson::step(int steps)
{
    Command command(*this);
    if (m_run.isRunning())
        return;
    const int from = m_run.heldIndex() >= 0 ? m_run.heldIndex() : m_run.index();
    showSample(from + steps);
}

void Lesson::showSample(int index)
{
    Command command(*this);
    if (m_run.isRunning())
        return;
    if (m_run.hold(index))
        m_change.markers |= DiagramSet::all(); // the markers move
    showFrame(); // a held sample shows like a tick of a playback: the car, the dials and the bars follow
}

void Lesson::stepTime(double seconds)
{
    Command command(*this);
    if (m_run.isRunning() || seconds == 0)
        return;
    const int from = m_run.heldIndex() >= 0 ? m_run.heldIndex() : m_run.index();
    // The samples of the multiples of the step, e.g. 0, 7 or 8, 15, 22 or 23 ... for 0.1 s.
    const double step = std::fabs(seconds) * m_run.samplesPerSecond();
    const auto sampleOf = [step](long long k) { return RoundEven(double(k) * step); };
    long long k = (long long)std::floor(from / step);
    if (seconds > 0) {
        while (sampleOf(k) <= from)
            ++k;
    } else {
        while (k > 0 && sampleOf(k) >= from)
            --k;
    }
    showSample(std::clamp(sampleOf(k), 0, LastSampleIndex));
}

void Lesson::setSpeed(double factor)
{
    Command command(*this);
    if (factor == m_run.speed() || !SpeedOffered(factor, motion().totalTime))
        return;
    m_run.setSpeed(factor);
    m_change.speed = true;
}

void Lesson::pressDiagram(DiagramId id, int x, int y, bool lineMode)
{
    Command command(*this);
    stopRun();
    DrawingGesture &g = m_gestures[id];
    g.press(x, y, lineMode);
    m_gestureStart = g.penX();
}

void Lesson::moveGesture(DiagramId id, bool holdHeight, int x, int y, DrawingSurface &surface)
{
    Command command(*this);
    DrawingGesture &g = m_gestures[id];
    const DrawingGesture::Move m = g.move(holdHeight, x, y);
    // Stroke, paint, derive: the diagram shows its stroke before the others follow.
    if (m.feedback == DrawingGesture::Feedback::RubberBand) {
        surface.paintNow(id);
        surface.drawRubberBand(id, m.fromX, m.fromY, m.x, m.y);
    } else if (m.feedback == DrawingGesture::Feedback::RepaintNow) {
        surface.paintNow(id);
    }
    if (m.follows)
        g.follow(m);
}

void Lesson::releaseGesture(DiagramId id, bool holdHeight, int x, int y, DrawingSurface &surface)
{
    Command command(*this);
    DrawingGesture &g = m_gestures[id];
    // No test of the drawing flag: a release that reaches a diagram without a
    // gesture of its own still smooths (v) and marks the diagrams.
    if (g.endLine())
        moveGesture(id, holdHeight, x, y, surface); // writes the line from the press point
    else
        g.smoothStroke(x, m_gestureStart);
    g.finish();
}

void Lesson::shiftStartValue(DiagramId id, int pos)
{
    Command command(*this);
    const DiagramRule &r = RuleOf(id);
    if (r.shiftStopsRun)
        stopRun();
    m_document.edit(
        r.shiftChanges,
        [&](MotionRecord &m, SmoothScratch &) {
            ShiftCurve(m.*r.curve, BarPosToValue(pos, m.*r.scale));
            if (r.deriveAfterShift)
                r.deriveAfterShift(m);
        },
        UndoSteps::tr("Startwert %1").arg(QLatin1String(r.letter)),
        m_following ? AmendsLastStep : StartValueMergeKey(id));
    if (r.shiftMovesCar) {
        m_document.setLiveValues(motion().sCurve[0], 0, 0);
        m_change.gauges[DiagramS] = pos;
    }
}

void Lesson::followStartValue(DiagramId id, int pos)
{
    Command command(*this);
    m_following = true;
    shiftStartValue(id, pos);
    m_following = false;
}

void Lesson::setCoarseScale(bool coarse)
{
    Command command(*this);
    m_document.setCoarse(coarse);
    m_prediction.followScales(); // a row of a prediction means the same value as one of the motion
}

void Lesson::setAccelerationShown(bool shown)
{
    Command command(*this);
    m_document.setAccelerationShown(shown);
}

void Lesson::smoothVelocity()
{
    Command command(*this);
    m_document.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &w) { SmoothVelocityCurve(m, w); },
                    UndoSteps::tr("Kurven glätten"));
}

void Lesson::smoothPosition()
{
    Command command(*this);
    m_document.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &w) { SmoothPositionCurve(m, w); },
                    UndoSteps::tr("s glätten"));
}

void Lesson::reset(const std::array<int, DiagramCount> &gauges)
{
    Command command(*this);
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
    runTick(gauges);
    const MotionRecord &m = motion();
    const int t = m_run.index();
    for (const DiagramRule &rule : DiagramRules())
        m_change.gauges[rule.id] = ValueToBarPos((m.*rule.curve)[t], m.*rule.scale);
    m_change.startBarFocus = true;
}

void Lesson::importSamples(const Curve &s, const Curve &v)
{
    Command command(*this);
    m_document.edit(
        DiagramS | DiagramV,
        [&](MotionRecord &m, SmoothScratch &) {
            m.sCurve = s;
            m.vCurve = v;
        },
        UndoSteps::tr("Laden"));
}

void Lesson::setLiveValues(float s, float v, float a)
{
    Command command(*this);
    m_document.setLiveValues(s, v, a);
}

void Lesson::edit(DiagramSet changes, const std::function<void(MotionRecord &, SmoothScratch &)> &change,
                  const QString &text)
{
    Command command(*this);
    m_document.edit(changes, change, text);
}

bool Lesson::prepareUndo()
{
    Command command(*this);
    if (m_document.locked())
        return false; // a prediction holds the motion as it is
    // A recording or a gesture in progress becomes a step of its own first, so
    // undo takes back what was just done.
    stopRun();
    m_document.endStep();
    return true;
}
