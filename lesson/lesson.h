// The lesson: everything the window shows and changes, without the window.
// It owns the motion document, the run, the three drawing gestures, the live
// input from the car and the gauge bars, the prediction and the challenge,
// and holds the commands that act on them. The window reads its controls,
// calls one command, and shows the change it reports; nothing here knows of a
// widget.
#pragma once

#include "diagramtable.h"
#include "drawinggesture.h"
#include "challenge.h"
#include "motiondocument.h"
#include "prediction.h"
#include "lessonchange.h"
#include "runcontroller.h"
#include "drawingsurface.h"
#include "formula.h"
#include "phases.h"
#include "stretchselection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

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

// The lesson's one seam: commands go in (the non-const methods below), and at
// the end of each outermost command one LessonChange comes out to the change
// listener. The getters are const: nothing outside changes the lesson but
// through a command.
class Lesson {
public:
    explicit Lesson(RunClock &clock);
    Lesson(const Lesson &) = delete;
    Lesson &operator=(const Lesson &) = delete;

    const MotionDocument &document() const { return m_document; }
    const MotionRecord &motion() const { return m_document.motion(); }
    const RunController &run() const { return m_run; }
    const DrawingGesture &gesture(DiagramId id) const { return m_gestures[id]; }
    const LiveInput &input() const { return m_input; }
    const Prediction &prediction() const { return m_prediction; }
    const Challenge &challenge() const { return m_challenge; }
    // The first sample of the gesture or gauge hold that is going on.
    int gestureStart() const { return m_gestureStart; }
    // The one moment the time cursor, the values, the tangent and the areas
    // show: the run's sample during a run or while a sample is held, else none.
    std::optional<int> moment() const;

    // The one listener of what each command changed.
    void setChangeListener(std::function<void(const LessonChange &)> listener) { m_listener = std::move(listener); }
    // The finished undo steps, for the history above.
    void setStepListener(std::function<void(const EditStep &)> listener)
    {
        m_document.setStepListener(std::move(listener));
    }

    // --- runs ---------------------------------------------------------------------
    // Ends any run: the buttons come back, the input lets go, the dials fall to
    // zero. Nothing is repainted for it; an attempt at a challenge is scored.
    void stopRun();
    // Esc: ends any run and shows at once that none goes on.
    void endRun();
    // "abfahren!": a playback from sample 0; a recording going on ends.
    void play();
    // "aufnehmen": a recording from sample 0, one undo step until it ends. Its
    // first tick runs at once, with the gauge bars where they are; a playback
    // going on counts as going on for that tick only.
    void record(const std::array<int, DiagramCount> &gauges);
    // One tick of the run clock; gauges are the gauge bars' positions now.
    void tick(const std::array<int, DiagramCount> &gauges);
    // Space: pauses a playback, resumes a paused one; when idle it starts a
    // playback (returns true: the caller clicks "abfahren!").
    bool playOrPause();
    // While no run goes on: shows the sample `steps` before or after the one
    // shown now (stepping), or the sample of a column (scrubbing).
    void step(int steps);
    void showSample(int index);
    // While no run goes on: to the sample of the next multiple of `seconds`
    // after the moment shown (before it, for a negative step): 0.1 s, 1 s.
    void stepTime(double seconds);
    // Motion time runs at `factor` times real time: one of the speeds offered
    // for the motion's duration (SpeedOffered: 0.25, 0.5, 1, and for motions
    // over 10 s also 2, 5, 10); any other factor changes nothing.
    void setSpeed(double factor);
    // A recording begins with the first move of the car or the first change of
    // a held gauge bar instead of at the click (off at start).
    void setStartOnFirstMove(bool on) { m_startOnFirstMove = on; }
    bool startOnFirstMove() const { return m_startOnFirstMove; }
    // What a recording by the car or the s gauge derived is smoothed as it
    // ends, in the recording's undo step (off at start).
    void setSmoothRecordings(bool on) { m_smoothRecordings = on; }
    bool smoothRecordings() const { return m_smoothRecordings; }

    // --- drawing --------------------------------------------------------------------
    // A press in a diagram ends any run and opens a gesture there.
    void pressDiagram(DiagramId id, int x, int y, bool lineMode);
    // The pen moves (Ctrl holds its height): a stroke is written, or a line's
    // rubber band drawn; the surface shows at once what must not wait.
    void moveGesture(DiagramId id, bool holdHeight, int x, int y, DrawingSurface &surface);
    // The release: a line is written to the release point, a stroke smoothed
    // where the diagram's rule says so; the gesture and its undo step end.
    void releaseGesture(DiagramId id, bool holdHeight, int x, int y, DrawingSurface &surface);
    // The start-value bar of a diagram was moved to pos while it had the focus.
    void shiftStartValue(DiagramId id, int pos);
    // A focused start-value bar brought in line with its changed curve: its
    // shift belongs to the change before it, in the same undo step.
    void followStartValue(DiagramId id, int pos);
    // "kleiner skalieren": v and a at their coarse scales (25 and 50 for the
    // saved 10), or back at the saved ones. Not an undo step.
    void setCoarseScale(bool coarse);
    // "Beschleunigung ": the live values ask it.
    void setAccelerationShown(bool shown);

    void smoothVelocity();
    void smoothPosition();
    // "Reset": every curve to zero, the car to the start, and a tick at once.
    void reset(const std::array<int, DiagramCount> &gauges);
    // The hidden import: s and v from a file, side by side, neither derived.
    void importSamples(const Curve &s, const Curve &v);
    // What the car and the dials show, set from outside any run and any curve.
    void setLiveValues(float s, float v, float a);
    // Any other change of the curves, through the document's one edit call.
    void edit(DiagramSet changes, const std::function<void(MotionRecord &, SmoothScratch &)> &change,
              const QString &text = QString());

    // --- live input -----------------------------------------------------------------
    // The car: a press grabs it near its picture (or anywhere while it is off
    // the track). The drag starts where the car stands (the s gauge goes
    // there too), and the car becomes the recording's input: from the first
    // sample of the recording a grab while idle starts at once, or from the
    // next sample of one that runs.
    void pressCar(int x, int carWidth, const std::array<int, DiagramCount> &gauges);
    // The car follows the pointer; the s gauge follows the car (as of the last tick).
    void dragCar(int x);
    void releaseCar();
    // A gauge bar is held: it becomes the input, and a recording starts at once if none goes on.
    void holdGauge(DiagramId id, const std::array<int, DiagramCount> &gauges);
    // A gauge bar moved: a held one's first move begins a recording that waits for it.
    void gaugeMoved(DiagramId id);
    void releaseGauge(DiagramId id);

    // --- undo, files and exercises --------------------------------------------------------
    // Before an undo or a redo: a run stops, a recording or gesture in progress
    // becomes a step of its own. False while a prediction holds the motion.
    bool prepareUndo();
    // Undo and redo: the curves as a step kept them, the car at the start. The
    // second form puts back the step's world too (EditStep::worldBefore, worldAfter).
    void restore(const Curves &curves);
    void restore(const Curves &curves, const MotionWorld &world);
    // A motion from a file, or all zero for a new one: one step, the car at the
    // start. The first form keeps the world; the second sets it too (a new
    // motion: MotionWorld{}, the default 10 s and scales 10). A world that is
    // not valid() is refused, and nothing changes.
    void openCurves(const Curves &curves, const QString &text);
    void openMotion(const Curves &curves, const MotionWorld &world, const QString &text);
    // One curve from measured data; the other two follow by its rule. One step.
    void importCurve(DiagramId id, const Curve &curve);
    // The same for measured data over `duration` s (one of Durations, the
    // curve already on its grid), each diagram then at the smallest scale of
    // the whole series 1 … 1000 that holds its curve. One step.
    void importMeasured(DiagramId id, const Curve &curve, float duration);

    // The form above for a document: the phases or the formula it was told
    // with stay with the motion (origin()) when they give its curves bit for
    // bit over the world's duration, and are passed over when they do not.
    void openMotion(const Curves &curves, const MotionWorld &world, const QString &text, const MotionOrigin &origin);

    // --- motions told exactly ------------------------------------------------------
    // "Übernehmen" of "Bewegung aus Abschnitten": the plan's motion over the
    // motion's duration (MotionFromPlan) as one undo step "Abschnitte", the car
    // at the start; the plan stays with the motion (origin().plan) while its
    // curves do. A run stops, a preview ends first. False, and nothing
    // changes, for a plan that is not PlanValid or while a prediction holds
    // the motion.
    bool applyPlan(const PhasePlan &plan);
    // A formula for the curve of diagram id (MotionFromFormula, the start
    // values of the motion kept where the diagram's rule keeps them): one undo
    // step "Formel", the formula staying with the motion as a plan does. A
    // mistake changes nothing; the result tells it (message, place) for the
    // dialog. Refused while a prediction holds the motion (ok false, no message).
    FormulaMotion applyFormula(DiagramId id, const QString &text);
    // A typed start value ("s₀ = 2 m"): the curve of id shifted so that it
    // starts at exactly `value`, the others following as after its start-value
    // bar; one undo step "Startwert s" (v, a), never merged with another. The
    // start-value bars follow without shifting anything (reloaded). False for
    // a value that is not finite or while a prediction holds the motion.
    bool setStartValue(DiagramId id, double value);
    // The diagrams behind the dialog show the plan's or the formula's motion
    // while it is edited: no undo step, nothing forgotten; each call shows
    // the latest. endPreview() puts the motion back bit for bit; applying
    // (applyPlan, applyFormula) ends the preview and makes the step from the
    // motion before it. A formula with a mistake shows nothing new (the
    // preview before it stays) and tells the mistake. False or not ok while
    // a prediction holds the motion.
    bool previewPlan(const PhasePlan &plan);
    FormulaMotion previewFormula(DiagramId id, const QString &text);
    void endPreview();
    bool previewing() const { return m_document.previewing(); }
    // How the motion was told, while it still is exactly that (see MotionDocument::origin).
    MotionOrigin origin() const { return m_document.origin(); }

    // --- a stretch of time -------------------------------------------------------------
    // The stretch selected in a diagram and the fit over it (stretchselection.h).
    // Each command reports LessonChange::stretch when it changed either; none
    // changes a curve or a run.
    const StretchSelection &stretchSelection() const { return m_stretch; }
    void beginStretch(DiagramId id, int sample);
    void extendStretch(int sample);
    void finishStretch();
    // The free end moves by samples; with nothing selected the stretch starts
    // at the moment shown (the first sample without one), in the diagram the
    // last stretch was made in.
    void extendStretchBy(int samples);
    void setStretch(Stretch stretch, DiagramId id);
    void clearStretch();
    // The fit of kind over the stretch's diagram; off again when that one is shown.
    void toggleStretchFit(FitKind kind);

    // --- a live measurement ------------------------------------------------------------
    // A phone's measurement comes in sample by sample (in index order, from the
    // motion's first sample on) into the curve of id; the other two follow by
    // its rule, and the car and dials with the newest sample. What lies beyond
    // the newest sample stays as it was until the end, when the curve holds its
    // last sample. All of it is one undo step, whether it ends full or with the
    // phone lost; a run stops first.
    void startLive(DiagramId id);
    void liveSample(int index, float value);
    void endLive();
    bool liveRecording() const { return m_live.active; }

    // --- the world ------------------------------------------------------------------
    // The dialog "Maßstab…": a new duration, scales and speed unit, one undo
    // step ("Maßstab"). A new duration keeps the motion as far as it reaches:
    // the curves are resampled onto the new grid (ResampleCurves), the part
    // beyond a shorter one dropped, a longer one going on at the last
    // velocity. A run stops; a speed the new duration does not offer falls
    // back to 1×. Refused while a prediction holds the motion, or for a world
    // that is not valid().
    void setWorld(const MotionWorld &world);
    // The scales "Anpassen" proposes: each diagram's smallest of the whole
    // series that holds its curve.
    std::array<float, DiagramCount> fittingScales() const;

    // A prediction hides `hidden` and takes drawings there; the motion stays as it is.
    void startPrediction(DiagramSet hidden);
    void revealPrediction();
    void endPrediction();
    // A driving challenge: a generated target, or the current curve of a
    // diagram; the motion goes back to zero as one step "Fahraufgabe". A
    // generated target brings its world, 10 s and the scales 10, with it; a
    // target from the motion keeps the motion's.
    void startChallenge(std::uint32_t seed, TargetKind kind, int difficulty);
    void startChallengeFromMotion(DiagramId which);
    void endChallenge();

private:
    class Command;
    void deliver();
    void runTick(const std::array<int, DiagramCount> &gauges);
    void showFrame();
    void startRecording(const std::array<int, DiagramCount> &gauges);
    void recordSample(const std::array<int, DiagramCount> &gauges, int t, int L);
    void endRecordingStep();
    void cancelGestures();
    void reloaded(); // the curves came from elsewhere: bars, gauges and car at the start
    void followWorld(); // the run's clock and the speed after the world may have changed

    MotionDocument m_document;
    RunController m_run;
    Prediction m_prediction{m_document};
    Challenge m_challenge; // kept for the whole program run: it holds the best scores
    std::array<DrawingGesture, DiagramCount> m_gestures;
    LiveInput m_input;
    int m_gestureStart = 0;
    bool m_recordingStep = false; // the document's open step is the recording
    // The common end of applyPlan and applyFormula, and of their previews.
    void applyTold(const Curves &curves, const QString &text, const MotionOrigin &origin);
    void previewTold(const Curves &curves);
    struct LiveMeasurement {
        bool active = false;
        DiagramId id = DiagramS;
        int last = -1; // the sample that came last
    } m_live;
    int m_recordings = 0;
    StretchSelection m_stretch;

    std::function<void(const LessonChange &)> m_listener;
    int m_depth = 0; // commands going on, one inside the other
    LessonChange m_change;
    RunController::Mode m_modeBefore = RunController::Mode::Idle;
    bool m_playingBefore = false;
    std::optional<int> m_momentBefore;
    int m_previousBefore = 0;
    MotionWorld m_worldBefore;
    std::vector<LessonChange> m_queued; // changes of commands the listener ran
    bool m_delivering = false;
    bool m_following = false; // the shift follows the change before it
    bool m_startOnFirstMove = false;
    bool m_smoothRecordings = false;
    bool m_positionRecorded = false; // a sample of this recording came from the car or the s gauge
    int m_pressX = 0;                // where the car was grabbed, to tell its first move
    void endRecording();
};

// Merge keys of the start-value steps: consecutive shifts of one bar are one step.
constexpr int StartValueMergeKey(DiagramId id) { return 100 + int(id); }
// Each recording has a key of its own, so the smoothing of a gauge bar let go
// after the recording ended joins that recording's step and no other.
constexpr int RecordingMergeKey(int recording) { return 1000 + recording % 1000000; }
