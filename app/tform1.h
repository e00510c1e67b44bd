// The one window of the program: it builds its controls from the layout table,
// owns all state (the motion record, the per-diagram drawing state, the run and
// input flags, the off-screen images) and holds every handler. The handlers stay
// short: what they compute lives in motion/, diagrams/, run/ and scene/.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "motionrecord.h"
#include "runclock.h"
#include "scenerenderer.h"
#include "smoothing.h"

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class DialImage;
class GaugeBar;
class PaintBox;
class PictureControl;
class SceneBox;
class ShapeControl;
class StartBar;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QSize screen;              // empty: the primary screen's size
        RunClock *clock = nullptr; // not owned; null: a monotonic clock of the window's own
        bool timerRunning = true;  // tests tick by hand
    };
    explicit TForm1(const Options &options);
    TForm1() : TForm1(Options{}) {}
    ~TForm1() override;

    // --- the motion and the shared state -------------------------------------
    MotionRecord motion;
    SmoothScratch smoothing;
    int timeIndex = 0;
    int lastIndex = 0;
    double startTime; // seconds of the run clock; before the first run, long ago
    bool sDirty = false, vDirty = false, aDirty = false;
    int gestureStart = 0;
    int sPenX = 0, sPenY = 0, vPenX = 0, vPenY = 0, aPenX = 0, aPenY = 0;
    bool sDrawing = false, vDrawing = false, aDrawing = false;
    bool sLineMode = false, vLineMode = false, aLineMode = false;
    bool carGrabbed = false, carRecording = false;
    bool sGaugeHeld = false, vGaugeHeld = false, aGaugeHeld = false;
    float dragPos = 0.0f;
    int grabOffset = 0;
    QImage sImage, vImage, aImage;
    QImage sceneImage;
    QImage tachoLayer, beschlLayer;

    // --- controls the handlers use (all controls also carry their objectName) --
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
    QFileDialog *openDialog1 = nullptr, *SaveDialog1 = nullptr;
    QTimer *Timer = nullptr;

    // --- start-up --------------------------------------------------------------
    void FormCreate();
    void FormResize();
    void FormShow();

    // --- run modes: the Enabled state of the two run buttons ---------------------
    bool IsPlaying() const;
    bool IsRecording() const;
    bool IsRunning() const;
    void StopRun();

    // --- diagrams ----------------------------------------------------------------
    enum DiagramId { DiagramS, DiagramV, DiagramA };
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
    void RecordSample();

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

    // Sets the live values; asks "Beschleunigung " every time.
    void SetLiveValues(float s, float v, float a);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Diagram;
    struct MouseRoute;
    Diagram &diagram(DiagramId id);
    Curve &curveOf(DiagramId id);
    float scaleOf(DiagramId id) const;
    void buildControls();
    void disableRunButton(QPushButton *button);
    void alignSceneBox();
    void connectHandlers();
    const MouseRoute *routeAt(QPoint globalPos) const;
    const MouseRoute *routeOf(const QObject *widget) const;

    Options m_options;
    std::unique_ptr<RunClock> m_ownClock;
    RunClock *m_clock = nullptr;
    ScenePictures m_pictures;
    std::unique_ptr<Diagram[]> m_diagrams;
    std::unique_ptr<MouseRoute[]> m_routes;
    int m_routeCount = 0;
    const MouseRoute *m_captured = nullptr; // the control a left-button press holds until release
    QLabel *m_timeLabels[11] = {};
    QWidget *m_accelerationView[12] = {}; // shown and hidden with "Beschleunigung "
    bool m_shown = false;
    // What the scene and the dials last showed, so an idle tick does not redraw the same picture.
    struct Shown { float s = NAN, a = NAN, v = NAN, dialA = NAN; QSize size; } m_last;
};
