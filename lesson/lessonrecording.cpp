// The lesson's recording: its start, each sample from the live input, its end
// (smoothing, the ragged hint, the score), and the live input itself: the
// grabbed car and the held gauge bars. The car moves over the track of the s
// scale L, 300 / L px per metre (motionworld.h).
#include "lesson.h"
#include "lessoncommand.h"

#include "recordsample.h"

#include <QCoreApplication>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

} // namespace

void Lesson::endRecording()
{
    if (m_positionRecorded) {
        if (m_smoothRecordings) {
            // As a teacher would click "Kurven glätten": until v and a read, three times at most.
            m_document.edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &w) {
                for (int k = 0; k < 3 && LooksSpiky(m); ++k)
                    SmoothVelocityCurve(m, w);
            });
        } else if (LooksSpiky(motion())) {
            m_change.raggedRecording = true;
        }
    } else if (LooksSpiky(motion())) {
        m_change.raggedRecording = true;
    }
    m_positionRecorded = false;
    // Every finished attempt is scored.
    if (const auto score = m_challenge.scoreAttempt(motion())) {
        m_change.score = score;
        m_change.layers |= DiagramSet::of(m_challenge.diagram());
    }
}

void Lesson::startRecording(const std::array<int, DiagramCount> &gauges)
{
    m_document.beginStep(UndoSteps::tr("Aufnahme"), RecordingMergeKey(++m_recordings));
    m_recordingStep = true;
    m_positionRecorded = false;
    if (m_startOnFirstMove) {
        m_run.recordWaiting(); // the first tick comes with the first move
        m_run.settleRecording();
        m_change.frame = true;
        return;
    }
    m_run.record();
    runTick(gauges);
    m_run.settleRecording(); // only now: a recording started during a playback ticks once in both modes
}

void Lesson::recordSample(const std::array<int, DiagramCount> &gauges, int t, int L)
{
    const RecordInputs in{m_input.gaugeHeld[DiagramV], m_input.gaugeHeld[DiagramA], m_input.carRecording,
                          m_input.dragPos, gauges[DiagramS], gauges[DiagramV], gauges[DiagramA]};
    const InputKind kind = SelectInputKind(in.vGaugeHeld, in.aGaugeHeld, in.carRecording);
    if (kind == InputKind::Car || kind == InputKind::SGauge)
        m_positionRecorded = true;
    m_document.edit(DiagramSet(), [&](MotionRecord &m, SmoothScratch &) { ::RecordSample(m, in, t, L); });
}

void Lesson::pressCar(int x, int carWidth, const std::array<int, DiagramCount> &gauges)
{
    Command command(*this);
    const int cx = RoundEven(double(PosToPixel(motion().liveS, motion().sScale)) + 0.5);
    // In 64 bits: a car far off the track has a column near the ends of the int range.
    const long long band = 100;
    if (cx - band < x && x < cx + carWidth + band) {
        m_input.grabOffset = x - RoundEven(cx + 0.5);
        m_input.carGrabbed = true;
    } else if (cx > 750 || cx < 150) {
        m_input.grabOffset = 100; // the car is off the track: grab it from anywhere
        m_input.carGrabbed = true;
    }
    m_input.gaugeHeld = {};
    if (m_input.carGrabbed) {
        // The drag starts where the car stands, not where an earlier drag or the
        // s gauge left off: its first samples are the car's own, and nothing jumps.
        const MotionRecord &m = motion();
        m_input.dragPos = m.liveS;
        m_pressX = x;
        std::array<int, DiagramCount> fromCar = gauges;
        fromCar[DiagramS] = ValueToBarPos(m.liveS, m.sScale);
        m_change.gauges[DiagramS] = fromCar[DiagramS];
        m_input.carRecording = true; // the input from the next sample on, or from the first
        if (!m_run.isRecording())
            startRecording(fromCar);
    }
    m_gestureStart = m_run.index();
}

void Lesson::dragCar(int x)
{
    Command command(*this);
    if (!m_input.carGrabbed)
        return;
    m_input.dragPos = PixelToPos(static_cast<float>(x - m_input.grabOffset), motion().sScale);
    if (m_run.isWaiting() && x != m_pressX)
        m_run.startClock(); // the first move begins the recording
    // The gauge follows the car as of the last tick, not the new drag position.
    m_change.gauges[DiagramS] = RoundEven(-double(motion().liveS) * 75.0 / double(motion().sScale));
}

void Lesson::releaseCar()
{
    Command command(*this);
    m_input.carGrabbed = false;
}

void Lesson::holdGauge(DiagramId id, const std::array<int, DiagramCount> &gauges)
{
    Command command(*this);
    m_input.carRecording = false;
    m_input.gaugeHeld = {};
    m_input.gaugeHeld[id] = true;
    if (!m_run.isRecording())
        startRecording(gauges);
    m_gestureStart = m_run.index();
}

void Lesson::gaugeMoved(DiagramId id)
{
    Command command(*this);
    if (m_run.isWaiting() && m_input.gaugeHeld[id])
        m_run.startClock();
}

void Lesson::releaseGauge(DiagramId id)
{
    Command command(*this);
    if (!RuleOf(id).smoothAfterStroke)
        return;
    const int from = m_gestureStart, to = m_run.index();
    // Let go after the recording ended, the smoothing changes curves no tick
    // repaints any more: they are named, so that the diagrams show them.
    m_document.edit(DiagramSet::all(), [&](MotionRecord &m, SmoothScratch &w) { SmoothVelocityRange(m, w, from, to); },
                    UndoSteps::tr("Aufnahme"), RecordingMergeKey(m_recordings));
}
