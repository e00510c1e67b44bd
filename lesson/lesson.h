// The lesson: everything the window shows and changes, without the window.
// It owns the motion document, the run, the three drawing gestures and the
// live input from the car and the gauge bars, and holds the procedures that
// act on them. The window reads its controls, calls these, and shows the
// result; nothing here knows of a widget.
#pragma once

#include "diagramtable.h"
#include "drawinggesture.h"
#include "challenge.h"
#include "motiondocument.h"
#include "prediction.h"
#include "runcontroller.h"

#include <array>
#include <optional>

// Where a recording takes its input from, and the dragged car.
struct LiveInput {
    bool carGrabbed = false;
    bool carRecording = false;
    std::array<bool, DiagramCount> gaugeHeld{}; // s, v, a
    float dragPos = 0.0f; // m under the dragged car
    int grabOffset = 0;   // px between the pointer and the car's grip

    bool anyGaugeHeld() const { return gaugeHeld[0] || gaugeHeld[1] || gaugeHeld[2]; }
    void release() { carRecording = carGrabbed = false; gaugeHeld = {}; }
};

// What one tick did, for the window to show.
struct TickReport {
    RunController::Tick tick;
    std::array<std::optional<int>, DiagramCount> gaugePositions; // gauge bars to move
    bool cursorShown = false; // the time cursor, at column `tick.index` of the diagrams
};

class Lesson {
public:
    explicit Lesson(RunClock &clock);
    Lesson(const Lesson &) = delete;
    Lesson &operator=(const Lesson &) = delete;

    MotionDocument &document() { return m_document; }
    const MotionDocument &document() const { return m_document; }
    const MotionRecord &motion() const { return m_document.motion(); }
    RunController &run() { return m_run; }
    const RunController &run() const { return m_run; }
    DrawingGesture &gesture(DiagramId id) { return m_gestures[id]; }
    const DrawingGesture &gesture(DiagramId id) const { return m_gestures[id]; }
    LiveInput &input() { return m_input; }
    const LiveInput &input() const { return m_input; }
    Prediction &prediction() { return m_prediction; }
    const Prediction &prediction() const { return m_prediction; }
    Challenge &challenge() { return m_challenge; }
    const Challenge &challenge() const { return m_challenge; }

    // A prediction hides `hidden` and takes drawings there; the motion stays as it is.
    void startPrediction(DiagramSet hidden);
    void endPrediction();

    // The first sample of the gesture or gauge hold that is going on.
    int gestureStart() const { return m_gestureStart; }
    void markGestureStart(int sample) { m_gestureStart = sample; }

    // Ends any run: the buttons come back, the input lets go, the dials fall to zero.
    void stopRun();
    // "abfahren!": a playback from sample 0; a recording going on ends.
    void play();
    // "aufnehmen": a recording from sample 0, one undo step until it ends. The
    // caller runs its first tick at once, then calls settleRecording().
    void record();
    void settleRecording() { m_run.settleRecording(); }

    // One tick of the run clock; gauges are the gauge bars' positions now.
    TickReport tick(const std::array<int, DiagramCount> &gauges);

    // A press in a diagram ends any run and opens a gesture there.
    void pressDiagram(DiagramId id, int x, int y, bool lineMode);
    // The start-value bar of a diagram was moved to pos while it had the focus:
    // by the user, or by the program bringing the bar in line with a changed
    // curve, when the shift belongs to the change before it (followsLastChange).
    void shiftStartValue(DiagramId id, int pos, bool followsLastChange = false);
    void setCoarseScale(bool coarse);

    void smoothVelocity();
    void smoothPosition();
    // "Reset": every curve to zero, the car to the start.
    void reset();
    // The hidden import: s and v from a file, side by side, neither derived.
    void importSamples(const Curve &s, const Curve &v);

    // The car: a press grabs it near its picture (or anywhere while it is off
    // the track); returns whether a recording must start.
    bool pressCar(int x, int carWidth);
    // The gauge position of s while the car is dragged (as of the last tick).
    int dragCar(int x);
    void releaseCar() { m_input.carGrabbed = false; }
    // A gauge bar is held: it becomes the input; returns whether a recording must start.
    bool holdGauge(DiagramId id);
    void releaseGauge(DiagramId id);

    // Space: starts a playback when idle (returns true: the caller clicks
    // "abfahren!"), pauses a playback, resumes a paused one.
    bool playOrPause();
    // While no run goes on: shows the sample `steps` before or after the one
    // shown now (stepping), or the sample of a column (scrubbing).
    void step(int steps);
    void showSample(int index);

    // Undo and redo: the curves as a step kept them, the car at the start.
    void restore(const Curves &curves);
    // A motion from a file, or all zero for a new one: one step, the car at the start.
    void openCurves(const Curves &curves, const QString &text);
    // One curve from measured data; the other two follow by its rule. One step.
    void importCurve(DiagramId id, const Curve &curve);

private:
    void recordSample(const std::array<int, DiagramCount> &gauges, int t, int L);
    void endRecordingStep();

    MotionDocument m_document;
    RunController m_run;
    Prediction m_prediction{m_document};
    Challenge m_challenge; // kept for the whole program run: it holds the best scores
    std::array<DrawingGesture, DiagramCount> m_gestures;
    LiveInput m_input;
    int m_gestureStart = 0;
    bool m_recordingStep = false; // the document's open step is the recording
    int m_recordings = 0;
};

// Merge keys of the start-value steps: consecutive shifts of one bar are one step.
constexpr int StartValueMergeKey(DiagramId id) { return 100 + int(id); }
// Each recording has a key of its own, so the smoothing of a gauge bar let go
// after the recording ended joins that recording's step and no other.
constexpr int RecordingMergeKey(int recording) { return 1000 + recording % 1000000; }
