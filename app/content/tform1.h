// The window's content: it builds its controls from the layout table and is a
// view of the lesson (lesson/lesson.h). Each handler keeps the name of its
// control and event; it reads its controls and calls one command of the
// lesson, and applyChange() brings the controls in line with the change the
// lesson reports. The diagrams are three DiagramPanels, the scene and dials one
// SceneView; mouse routing lives in mouserouter.h. Menus, the undo history and
// the presentation sizes are the shell's (shell/), files are files/.
#pragma once

#include <QImage>
#include <array>
#include <algorithm>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "lesson.h"
#include "stretchselection.h"
#include "diagramscaled.h"
#include "viewoptions.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class DiagramPanel;
class SceneView;
class DialImage;
class GaugeBar;
class MouseRouter;
class PaintBox;
class PictureControl;
class SceneBox;
class ShapeControl;
class TimeCursorLine;
class StartBar;

// A control of the window's content by its object name, e.g. Control<PaintBox>(form, "sbox").
template <typename T> T *Control(const QWidget &content, const char *name)
{
    T *found = content.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "Control", name);
    return found;
}

class TForm1 : public QWidget, private DrawingSurface {
    Q_OBJECT
public:
    struct Options {
        QSize screen;              // empty: the primary screen's size
        RunClock *clock = nullptr; // not owned; null: a monotonic clock of the window's own
        bool timerRunning = true;  // tests tick by hand
        int chromeHeight = 0;      // what the window adds above and below this content (menu bar)
        int undoLimit = 200;       // steps the history keeps; 0: no limit
        qreal renderRatio = 0;     // device pixels per logical pixel of the pictures; 0: the screen's
    };
    explicit TForm1(const Options &options, QWidget *parent = nullptr);
    TForm1() : TForm1(Options{}) {}
    ~TForm1() override;

    Lesson &lesson() { return *m_lesson; }
    const Lesson &lesson() const { return *m_lesson; }

    // The hidden import's file dialogs, built on first use.
    QFileDialog *openDialog1();
    QFileDialog *SaveDialog1();

    // The off-screen pictures of the diagrams, the scene and the dial layers.
    const QImage &diagramImage(DiagramId id) const;
    const QImage &sceneImage() const;
    // For tests: the objectNames of the shown pictures that differ from ones drawn anew for the lesson's state.
    QStringList picturesUnlikeFresh();
    // The sample each view shows as its moment now, -1 where it shows none: the
    // time cursor, the values in the scene, and per diagram its marker and its
    // tangent or area (only while "Tangente und Flächen" is on and painted).
    struct ShownMoments {
        int cursor = -1;
        int values = -1;
        int marker[DiagramCount] = {-1, -1, -1};
        int calculus[DiagramCount] = {-1, -1, -1};
    };
    ShownMoments shownMoments() const;
    // Pictures for export: the whole content as it is on screen, and one diagram with its title and scale.
    QImage contentPicture();
    QImage diagramPicture(DiagramId id);

    // --- device pixels and presentation size -----------------------------------------
    // The ratio the diagrams, the scene and the dials are drawn at: the screen's
    // device pixel ratio times the presentation scale.
    qreal renderRatio() const { return m_ratio; }
    // The content shown larger (or smaller) than its logical size by this factor.
    void setPresentationScale(qreal scale);
    // Follows a change of the screen or of the presentation scale; draws everything anew.
    void updateRenderRatio();
    // The device pixel ratio the window paints its pictures at, on a screen of
    // deviceRatio, at a presentation scale. Shrunk below its own size, the content
    // is drawn at ratio 1 and made smaller on the way to the screen: a picture of
    // fewer pixels than its layout loses lines.
    static qreal RenderRatioFor(qreal deviceRatio, qreal presentationScale)
    {
        return std::max(1.0, deviceRatio * presentationScale);
    }

    // --- start-up --------------------------------------------------------------
    void FormCreate();
    void FormResize();
    void FormShow();

    // --- run modes, as the lesson's run controller holds them --------------------
    bool IsPlaying() const;
    bool IsRecording() const;
    bool IsRunning() const;
    void StopRun();

    // --- diagrams ----------------------------------------------------------------
    void PaintDiagramOf(DiagramId id); // sboxPaint, vboxPaint, aboxPaint
    void sboxPaint() { PaintDiagramOf(DiagramS); }
    void vboxPaint() { PaintDiagramOf(DiagramV); }
    void aboxPaint() { PaintDiagramOf(DiagramA); }
    void DiagramMouseDown(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void DiagramMouseMove(DiagramId id, Qt::KeyboardModifiers shift, int x, int y);
    void DiagramMouseUp(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void StartValueChange(DiagramId id); // ScrollBars0Change, ScrollBarv0Change, ScrollBara0Change
    void ScrollBarsEnter();
    void CheckBoxSkalaClick();
    void CheckBoxaClick();

    // --- smoothing and the hidden buttons ------------------------------------------
    void ButtonvglaettenClick();
    void ButtonsglaettenClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void ModebUTTONClick() {}
    // The import behind "laden", without the dialog. Returns false and shows a
    // message when the file cannot be read; then nothing changes.
    bool ImportSampleFile(const QString &path, bool showMessage = true);

    // --- run clock and commands ------------------------------------------------------
    void TimerTimer();
    void ButtonPlayClick();
    void ButtonRecordClick();
    void ButtonResetClick();

    // --- live input ----------------------------------------------------------------
    void AutoBoxMouseDown(int x);
    void AutoBoxMouseMove(int x);
    void AutoBoxMouseUp();
    void ScrollbarRightMouseDown(GaugeBar *bar);
    void ScrollbarRightMouseUp(GaugeBar *bar);

    // --- scene and dials -----------------------------------------------------------
    void autoBoxPaint();
    void DrawSpeedometer();
    void DrawAccelerometer();

    // --- pause, stepping, slow motion and scrubbing ---------------------------------------
    void PauseOrResume();      // Space
    void EndRun();             // Esc
    void StepBy(int samples);  // "," and ".": while no run goes on
    void StepTime(double seconds); // by 0.1 s or 1 s to the next multiple (negative: back), while no run goes on
    void SetSpeed(double factor);
    // A left press or drag in the time strip (the labels' row, the cursor): column of the diagrams.
    void TimeStripMouse(int column);
    bool inTimeStrip(QPoint contentPos) const;
    // The time cursor as it shows: the Zeitlinie shape, or while a run moves
    // it, its line drawn over the diagrams' columns.
    bool timeCursorShown() const;
    int timeCursorX() const; // the content's column it stands at
    // A point of the content on the line of the moving cursor, where nothing lies above it.
    bool onMovingTimeCursor(QPoint contentPos) const;
    // The pointer over the scene: an open hand over the car, a closed one while it is dragged.
    void sceneHover(int x, int y);
    bool carAt(int x, int y) const;

    // --- the calculus made visible (both off at start) ---------------------------------
    void SetShowValues(bool on);   // t, s, v, a at the current sample in the scene
    void SetShowCalculus(bool on); // the tangent to s, the areas under v and a
    void SetShowPrevious(bool on); // the curves before the latest edit, thin and grey
    void SetThickLines(bool on);   // the red curves 3 px wide, for the back of a classroom
    const ViewOptions &viewOptions() const { return m_view; }
    // The two check boxes as the menu entries see them: their state, and a click.
    bool accelerationShown() const;
    bool coarseScale() const;
    void toggleAcceleration();
    void toggleCoarseScale();
    // The panel of one diagram: its controls and what its box shows.
    const DiagramPanel &panel(DiagramId id) const { return *m_panels[id]; }

    // --- predict, compare and match -------------------------------------------------------
    void StartPrediction(DiagramSet hidden);
    void RevealPrediction();
    void EndPrediction();
    // A driving challenge: a generated target (position or velocity), or the current curve of a diagram.
    void StartChallenge(std::uint32_t seed, TargetKind kind, int difficulty);
    void StartChallengeFromMotion(DiagramId which);
    void EndChallenge();
    void repaintAll();

    // --- a stretch of time (nothing selected at start) ---------------------------------
    // Shift + left drag in a diagram selects, so does a plain left drag while
    // the select mode ("Bereich wählen") is on; a click without a drag, or a
    // plain press while one is selected, clears it. It changes no curve and no run.
    const StretchSelection &stretchSelection() const { return m_lesson->stretchSelection(); }
    void SetSelectMode(bool on);
    bool selectMode() const { return m_selectMode; }
    // Shift+Left, Shift+Right: the free end moves by samples; with nothing
    // selected the stretch starts at the cursor's sample (0 without one).
    void ExtendStretch(int samples);
    void SetStretch(Stretch stretch, DiagramId id = DiagramS);
    void ClearStretch();
    // "Ausgleichsgerade", "Ausgleichsparabel" of the curve the stretch was made
    // in; the same kind again takes it away. Nothing without a stretch.
    void ToggleStretchFit(FitKind kind);
    // Esc: a stretch goes first while no run goes on, else the run ends ("Anhalten").
    void EscapePressed();
    // The time cursor to a sample, as a click in the time strip does (the value table's rows).
    void ShowSampleAt(int sample);

    // The diagrams whose pictures wait for the next frame (a hidden one until it shows).
    DiagramSet waitingForPaint() const { return m_pending; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

signals:
    // "Beschleunigung " and "kleiner skalieren" changed, for the menu entries that mirror them.
    void accelerationToggled(bool shown);
    void coarseScaleToggled(bool coarse);
    // A run ended (its last sample, Esc, a click elsewhere): what the status bar says of it goes.
    void runEnded();
    // A recording ended with v or a too ragged to read: "Kurven glätten" would help.
    void raggedRecording();
    // The stretch or its fit came, went or moved: for the menu entries that mirror them.
    void stretchChanged();

private:
    friend class MouseRouter; // it routes the mouse events of the controls to their handlers
    // The controls, named as the layout table names them (each also carries its
    // objectName, by which tests find them).
    SceneBox *autoBox = nullptr;
    ShapeControl *Shapes = nullptr, *Shapev = nullptr, *Shapea = nullptr;
    ShapeControl *ShapeRs = nullptr, *ShapeRv = nullptr, *ShapeRa = nullptr;
    ShapeControl *Zeitlinie = nullptr;
    QWidget *Panels = nullptr, *Panelv = nullptr, *Panela = nullptr;
    PaintBox *sbox = nullptr, *vbox = nullptr, *abox = nullptr;
    StartBar *ScrollBars0 = nullptr, *ScrollBarv0 = nullptr, *ScrollBara0 = nullptr;
    GaugeBar *ScrollBarS = nullptr, *ScrollbarV = nullptr, *ScrollbarA = nullptr;
    QPushButton *ButtonPlay = nullptr, *ButtonRecord = nullptr, *ButtonReset = nullptr, *ButtonSmooth = nullptr;
    QPushButton *Buttonsglaetten = nullptr, *Buttonvglaetten = nullptr, *BitBtn1 = nullptr, *BitBtn4 = nullptr;
    QToolButton *ModeButton = nullptr;
    QCheckBox *CheckBoxa = nullptr, *CheckBoxSkala = nullptr;
    QLabel *Labelvmax = nullptr, *Labelvmin = nullptr, *Labelamax = nullptr, *Labelamin = nullptr;
    DialImage *Image32Tacho = nullptr, *Image32Beschl = nullptr;
    PictureControl *imageAuto = nullptr, *ImageRad = nullptr, *ImageBaum = nullptr;
    QTimer *Timer = nullptr;

    // Brings the run buttons, gauges, bars, cursor, focus and pictures in line
    // with what one command of the lesson changed.
    void applyChange(const LessonChange &change);
    // The labels of the world follow the lesson's: the time under the
    // diagrams, the scales beside them, the v title's unit.
    void showWorld();
    void showTimeLabels(float duration);
    void paintNow(DiagramId id) override;
    void drawRubberBand(DiagramId id, int fromX, int fromY, int x, int y) override;
    DiagramId gaugeId(const GaugeBar *bar) const;
    void buildControls();
    void connectHandlers();
    void syncRunButtons();
    void disableRunButton(QPushButton *button);
    void alignSceneBox();
    void showTimeCursor(int x); // -1: hidden
    void setGauges(const std::array<std::optional<int>, DiagramCount> &positions);
    std::array<int, DiagramCount> gaugePositions() const;
    StartBar *startBar(DiagramId id) const;
    GaugeBar *gauge(DiagramId id) const;
    PaintBox *box(DiagramId id) const;

    Options m_options;
    std::unique_ptr<RunClock> m_ownClock;
    std::unique_ptr<Lesson> m_lesson;
    std::unique_ptr<MouseRouter> m_router;
    // The three diagrams, one panel each, in the order of DiagramId.
    std::array<std::unique_ptr<DiagramPanel>, DiagramCount> m_panels;
    ViewOptions m_view;
    // To be painted with the next frame; a hidden diagram stays here until it shows.
    DiagramSet m_pending = DiagramSet::all();
    qreal m_ratio = 1;
    qreal m_presentationScale = 1;
    std::unique_ptr<SceneView> m_scene;
    // "0", "1 s" … "10 s" under the diagrams; a longer motion adds the ones it needs.
    std::vector<QLabel *> m_timeLabels;
    TimeCursorLine *m_cursorLine = nullptr;
    QWidget *m_accelerationView[12] = {}; // shown and hidden with "Beschleunigung "
    bool m_shown = false;
    QFileDialog *m_openDialog = nullptr;
    QFileDialog *m_saveDialog = nullptr;
    bool m_barsFollowCurves = false; // a repaint is moving a start-value bar
    // The selected stretch and its fit, until the lesson holds them.
    bool m_selectMode = false;                 // "Bereich wählen": a plain drag selects
    bool m_stretchDrag = false;                // the held left button is growing the stretch
    Qt::MouseButton m_clearingPress = Qt::NoButton; // a press that cleared the stretch: its gesture draws nothing
    // The sample the overlays show: during a run or while one is held, else -1.
};
