// The window: building it from the layout table, routing the mouse as the
// diagrams expect, and the handlers. See tform1.h.
#include "tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "controls.h"
#include "diagrampainter.h"
#include "diagramstroke.h"
#include "dialfaces.h"
#include "dialimage.h"
#include "dials.h"
#include "gaugebar.h"
#include "layout.h"
#include "paintbox.h"
#include "pictures.h"
#include "recordsample.h"
#include "sampleimport.h"
#include "scenebox.h"

// One diagram's data and controls, so that painting, drawing and the start
// value are written once for s, v and a.
struct TForm1::Diagram {
    DiagramId id;
    // These pointers lead to members of the form, so handlers that set sDirty or sPenX directly
    // and code that goes through a Diagram share one state. FormCreate later assigns the real
    // images into the same members, which keeps the pointers valid.
    QImage *image;
    PaintBox *box;
    StartBar *startBar;
    GaugeBar *gauge;
    bool *dirty;
    // The last point reached by a freehand stroke, or the fixed press point of a line.
    int *penX, *penY;
    // drawing holds from press to release; lineMode tells whether the gesture draws a straight
    // line instead of a freehand stroke.
    bool *drawing, *lineMode;
};

// A control whose mouse events reach a diagram's procedures (or the scene's,
// diagram < 0), with the offset that turns its coordinates into the diagram's.
struct TForm1::MouseRoute {
    QWidget *widget;
    int diagram;
    // Added to the widget's coordinates: a press at (320, 110) on a catch area with the offset
    // (-20, -10) is column 300, row 100 of the diagram.
    int dx, dy;
};

namespace {

constexpr double NoRunYet = -1e12; // as if the last run started long ago: the index is 749

// Sizes are given in pixels rather than points, so the text keeps its proportion to the fixed
// pixel layout whatever the screen's DPI.
QFont FontFor(FontKind kind)
{
    QFont f(QStringLiteral("Arial"));
    switch (kind) {
    case FontKind::Bold15:
        f.setBold(true);
        f.setPixelSize(15);
        break;
    case FontKind::Bold16:
        f.setBold(true);
        f.setPixelSize(16);
        break;
    default:
        f.setPixelSize(12);
        break;
    }
    return f;
}

} // namespace

// The order matters: the handlers need the controls, and FormCreate sizes and paints through both.
// The timer starts last, so its first tick finds images and curves ready.
TForm1::TForm1(const Options &options) : QWidget(nullptr), startTime(NoRunYet), m_options(options)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lorvento"));
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    if (options.clock) {
        m_clock = options.clock;
    } else {
        // m_clock is a plain pointer in both cases. The form owns just the clock it makes itself;
        // one passed in the options has to outlive the form.
        m_ownClock = std::make_unique<SteadyRunClock>();
        m_clock = m_ownClock.get();
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button)); // the window is button-face coloured
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(FontFor(FontKind::Window));
    resize(1006, 560); // the designed client size until start-up places the window

    buildControls();
    connectHandlers();
    // Installed on the application, the filter sees mouse events before the widgets do;
    // eventFilter narrows them down to this window.
    qApp->installEventFilter(this);
    FormCreate();
    if (m_options.timerRunning)
        Timer->start();
}

// Taken off first, so no event runs through the filter while the members it reads are being
// destroyed.
TForm1::~TForm1() { qApp->removeEventFilter(this); }

// Turns the layout table into widgets in one pass, then looks up the members by name. Table order
// is also stacking order, and a parent must stand before its children.
void TForm1::buildControls()
{
    std::map<QString, QWidget *> byName;
    std::vector<QWidget *> windowed;
    std::vector<std::pair<int, QWidget *>> tabbed;
    for (const ControlSpec &c : WindowLayout()) {
        const QString name = QString::fromLatin1(c.name);
        QObject *object = nullptr;
        // at() throws if the parent has not been built yet or is not a widget, so a wrongly
        // ordered table fails at start-up instead of placing a control on the wrong parent.
        QWidget *parent = c.parent ? byName.at(QString::fromLatin1(c.parent)) : this;
        QWidget *w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: {
            auto *l = new QLabel(c.caption, parent);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setAutoFillBackground(true);
            w = l;
            break;
        }
        case ControlKind::Shape:
            w = new ShapeControl(c.fill, c.pen, parent);
            break;
        case ControlKind::PaintBox:
            w = new PaintBox(parent);
            break;
        case ControlKind::SpeedButton: {
            auto *b = new QToolButton(parent);
            b->setText(c.caption);
            b->setAutoRaise(true);
            // Taking no focus, the button leaves the keyboard where it was when it is clicked.
            b->setFocusPolicy(Qt::NoFocus);
            w = b;
            break;
        }
        case ControlKind::Panel: {
            w = new QWidget(parent);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, Qt::white);
            w->setPalette(p);
            w->setAutoFillBackground(true);
            break;
        }
        case ControlKind::Button:
        case ControlKind::BitBtn:
            w = new QPushButton(c.caption, parent);
            break;
        case ControlKind::CheckBox:
            w = new QCheckBox(c.caption, parent);
            break;
        case ControlKind::ScrollBar:
            w = new StartBar(parent);
            break;
        case ControlKind::GaugeBar:
            w = new GaugeBar(parent);
            break;
        case ControlKind::PaintBox32:
            w = new SceneBox(parent);
            break;
        case ControlKind::Image32:
            w = new DialImage(parent);
            break;
        case ControlKind::Picture:
            w = new PictureControl(parent);
            break;
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog: {
            auto *d = new QFileDialog(this);
            d->setDefaultSuffix(QStringLiteral("wav"));
            if (c.kind == ControlKind::OpenDialog) {
                d->setAcceptMode(QFileDialog::AcceptOpen);
                d->setFileMode(QFileDialog::ExistingFile);
                d->setNameFilters({QStringLiteral("Wave-Dateien (*.wav)"), QStringLiteral("Alle Dateien (*.*)")});
            } else {
                d->setAcceptMode(QFileDialog::AcceptSave);
                d->setNameFilters({QStringLiteral("Wave-Datei (*.wav)"), QStringLiteral("Alle Dateien (*.*)")});
                d->setOption(QFileDialog::DontConfirmOverwrite, false);
                d->setOption(QFileDialog::ReadOnly, false);
                d->setSizeGripEnabled(true);
            }
            object = d;
            break;
        }
        case ControlKind::Timer: {
            auto *t = new QTimer(this);
            t->setInterval(10);
            // A coarse timer may drift by some percent of its interval. Even so, a late tick does
            // not slow a run, since TimerTimer takes its index from the clock and does not count
            // ticks.
            t->setTimerType(Qt::PreciseTimer);
            object = t;
            break;
        }
        case ControlKind::Manifest:
            object = new QObject(this);
            break;
        }
        // Dialogs, the timer and the manifest leave w null: they have no geometry and do not enter
        // byName, though they still get their object name below.
        if (w) {
            w->setGeometry(c.left, c.top, c.width, c.height);
            if (c.font != FontKind::Window)
                w->setFont(FontFor(c.font));
            if (c.kind == ControlKind::Label) // a label sizes itself to its caption, never clipping it
                w->resize(w->size().expandedTo(w->sizeHint()));
            w->setVisible(c.visible);
            w->raise(); // later controls lie above earlier ones
            byName[name] = w;
            if (IsWindowed(c.kind))
                windowed.push_back(w);
            if (c.tabOrder >= 0)
                tabbed.emplace_back(c.tabOrder, w);
            object = w;
        }
        object->setObjectName(name);
    }
    // Windows of their own lie above every drawn control of their parent.
    for (QWidget *w : windowed)
        w->raise();
    // The table is sorted by stacking, so the tab order needs its own sort. Qt chains the controls
    // pairwise, each after its predecessor; those with a negative tabOrder are left out.
    std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);

    // Sets a member to the control of that name, casting to the member's own type. The cast is
    // unchecked: the kind in the layout table has to match the declared type. A missing name
    // throws.
    auto get = [&byName](auto *&member, const char *name) {
        member = static_cast<std::remove_reference_t<decltype(member)>>(byName.at(QString::fromLatin1(name)));
    };
    get(autoBox, "autoBox");
    get(Shapes, "Shapes");
    get(Shapev, "Shapev");
    get(Shapea, "Shapea");
    get(ShapeRs, "ShapeRs");
    get(ShapeRv, "ShapeRv");
    get(ShapeRa, "ShapeRa");
    get(Zeitlinie, "Zeitlinie");
    get(Panels, "Panels");
    get(Panelv, "Panelv");
    get(Panela, "Panela");
    get(sbox, "sbox");
    get(vbox, "vbox");
    get(abox, "abox");
    get(ScrollBars0, "ScrollBars0");
    get(ScrollBarv0, "ScrollBarv0");
    get(ScrollBara0, "ScrollBara0");
    get(ScrollBarS, "ScrollBarS");
    get(ScrollbarV, "ScrollbarV");
    get(ScrollbarA, "ScrollbarA");
    get(ButtonPlay, "ButtonPlay");
    get(ButtonRecord, "ButtonRecord");
    get(ButtonReset, "ButtonReset");
    get(ButtonSmooth, "ButtonSmooth");
    get(Buttonsglaetten, "Buttonsglaetten");
    get(Buttonvglaetten, "Buttonvglaetten");
    get(BitBtn1, "BitBtn1");
    get(BitBtn4, "BitBtn4");
    get(ModeButton, "ModeButton");
    get(CheckBoxa, "CheckBoxa");
    get(CheckBoxSkala, "CheckBoxSkala");
    get(Labelvmax, "Labelvmax");
    get(Labelvmin, "Labelvmin");
    get(Labelamax, "Labelamax");
    get(Labelamin, "Labelamin");
    get(Image32Tacho, "Image32Tacho");
    get(Image32Beschl, "Image32Beschl");
    get(imageAuto, "imageAuto");
    get(ImageRad, "ImageRad");
    get(ImageBaum, "ImageBaum");
    // These three are not widgets in byName, so they are found through the object names set above;
    // a name missing from the table gives null here instead of an exception.
    openDialog1 = findChild<QFileDialog *>(QStringLiteral("openDialog1"));
    SaveDialog1 = findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
    Timer = findChild<QTimer *>(QStringLiteral("Timer"));

    const char *timeLabels[11] = {"Label0s", "Label1s", "Label2s", "Label3s", "Label4s", "Label5s",
                                  "Label6s", "Label7s", "Label8s", "Label9s", "Label10s"};
    for (int k = 0; k < 11; ++k)
        m_timeLabels[k] = static_cast<QLabel *>(byName.at(QString::fromLatin1(timeLabels[k])));
    // Everything that CheckBoxaClick shows or hides together. A new control belonging to the
    // acceleration diagram has to be listed here and the array size raised.
    const char *view[12] = {"Panela",  "Image32Beschl", "Shapea",  "Labelamax", "Labelamin",  "Shape22",
                            "Shape23", "Label11",       "Label31", "Label29",   "ScrollbarA", "ScrollBara0"};
    for (int k = 0; k < 12; ++k)
        m_accelerationView[k] = byName.at(QString::fromLatin1(view[k]));

    imageAuto->picture = CarPicture();
    ImageRad->picture = WheelPicture();
    ImageBaum->picture = TreePicture();
    m_pictures = ScenePictures{imageAuto->picture, ImageRad->picture, ImageBaum->picture};
    Image32Tacho->setFace(SpeedometerFace());
    Image32Beschl->setFace(AccelerometerFace());

    // diagram() uses the id as an index, so the rows must stand in DiagramId order.
    m_diagrams.reset(new Diagram[3]{
        {DiagramS, &sImage, sbox, ScrollBars0, ScrollBarS, &sDirty, &sPenX, &sPenY, &sDrawing, &sLineMode},
        {DiagramV, &vImage, vbox, ScrollBarv0, ScrollbarV, &vDirty, &vPenX, &vPenY, &vDrawing, &vLineMode},
        {DiagramA, &aImage, abox, ScrollBara0, ScrollbarA, &aDirty, &aPenX, &aPenY, &aDrawing, &aLineMode},
    });
    // The frames pass their events on shifted by their 1-px outline, the catch
    // areas by their 20-px and 10-px margins.
    m_routes.reset(new MouseRoute[10]{
        {sbox, DiagramS, 0, 0},
        {vbox, DiagramV, 0, 0},
        {abox, DiagramA, 0, 0},
        {ShapeRs, DiagramS, -1, -1},
        {ShapeRv, DiagramV, -1, -1},
        {ShapeRa, DiagramA, -1, -1},
        {Shapes, DiagramS, -20, -10},
        {Shapev, DiagramV, -20, -10},
        {Shapea, DiagramA, -20, -10},
        {autoBox, -1, 0, 0},
    });
    // Must equal the number of rows above, because routeOf() searches exactly this many.
    m_routeCount = 10;
}

void TForm1::connectHandlers()
{
    connect(Timer, &QTimer::timeout, this, &TForm1::TimerTimer);
    connect(ButtonPlay, &QPushButton::clicked, this, &TForm1::ButtonPlayClick);
    connect(ButtonRecord, &QPushButton::clicked, this, &TForm1::ButtonRecordClick);
    connect(ButtonReset, &QPushButton::clicked, this, &TForm1::ButtonResetClick);
    connect(ButtonSmooth, &QPushButton::clicked, this, &TForm1::ButtonvglaettenClick);
    connect(Buttonvglaetten, &QPushButton::clicked, this, &TForm1::ButtonvglaettenClick);
    connect(Buttonsglaetten, &QPushButton::clicked, this, &TForm1::ButtonsglaettenClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ModeButton, &QToolButton::clicked, this, &TForm1::ModebUTTONClick);
    // clicked comes from the user or from click(), not from setChecked(), so code that sets the
    // box must call the handler itself.
    connect(CheckBoxa, &QCheckBox::clicked, this, &TForm1::CheckBoxaClick);
    connect(CheckBoxSkala, &QCheckBox::clicked, this, &TForm1::CheckBoxSkalaClick);
    connect(ScrollBars0, &StartBar::focusEntered, this, &TForm1::ScrollBarsEnter);
    for (DiagramId id : {DiagramS, DiagramV, DiagramA}) {
        // valueChanged also fires when PaintDiagramOf moves the bar; StartValueChange tells the
        // two apart by the keyboard focus.
        connect(diagram(id).startBar, &QScrollBar::valueChanged, this, [this, id] { StartValueChange(id); });
        GaugeBar *gauge = diagram(id).gauge;
        connect(gauge, &GaugeBar::mouseDown, this, [this, gauge] { ScrollbarRightMouseDown(gauge); });
        connect(gauge, &GaugeBar::mouseUp, this, [this, gauge] { ScrollbarRightMouseUp(gauge); });
    }
    connect(autoBox, &SceneBox::resized, this, &TForm1::autoBoxPaint);
}

TForm1::Diagram &TForm1::diagram(DiagramId id) { return m_diagrams[id]; }

Curve &TForm1::curveOf(DiagramId id)
{
    return id == DiagramS ? motion.sCurve : id == DiagramV ? motion.vCurve : motion.aCurve;
}

float TForm1::scaleOf(DiagramId id) const
{
    return id == DiagramS ? motion.sScale : id == DiagramV ? motion.vScale : motion.aScale;
}

// Adds the state of the acceleration checkbox to the call. The leading :: reaches the free
// function, which this member would otherwise hide.
void TForm1::SetLiveValues(float s, float v, float a) { ::SetLiveValues(motion, s, v, a, CheckBoxa->isChecked()); }

// ---------------------------------------------------------------------------
// Start-up

void TForm1::FormCreate()
{
    motion.timeStep = static_cast<float>(double(motion.totalTime) / SampleCount);

    // A size in the options takes the place of the real screen. With neither, a default QSize has
    // width -1 and so takes the maximized branch below.
    const QSize screen = m_options.screen.isEmpty() && QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->size()
        : m_options.screen;
    if (screen.width() <= 800) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // The height is provisional and serves the centring; CheckBoxaClick fixes the final one
        // further down.
        resize(1000, 680);
        // The difference between the two geometries is the thickness of the window frame, which
        // may still be zero before the window is shown. Without a frame, a 1920 x 1080 screen
        // gives left 460 and top 200 - 16 = 184. On a screen 600 high the top would be -56, and
        // the limit at 0 keeps the title bar reachable.
        const QSize frame = frameGeometry().size() - geometry().size() + QSize(1000, 680);
        const int left = (screen.width() - frame.width()) / 2;
        const int top = (screen.height() - frame.height()) / 2 - 16;
        move(std::max(left, 0), std::max(top, 0));
    }

    // The fill has alpha 0, so the layer starts out fully transparent despite its grey, and the
    // dial face shows through.
    tachoLayer = QImage(130, 130, QImage::Format_ARGB32);
    tachoLayer.fill(0x00C0C0C0);
    Image32Tacho->setLayer(tachoLayer);
    beschlLayer = QImage(130, 130, QImage::Format_ARGB32);
    beschlLayer.fill(0x00C0C0C0);
    Image32Beschl->setLayer(beschlLayer);

    for (ShapeControl *catchArea : {Shapes, Shapev, Shapea})
        catchArea->setFill(QColor()); // invisible, yet it still takes the mouse

    // The images have the size of their boxes, so a mouse column is an image column and, in the
    // curves, a sample index.
    sImage = QImage(sbox->size(), QImage::Format_RGB32);
    vImage = QImage(vbox->size(), QImage::Format_RGB32);
    aImage = QImage(abox->size(), QImage::Format_RGB32);
    // Needed before CheckBoxaClick, which paints the scene; autoBoxPaint and FormResize do nothing
    // while this image is null.
    sceneImage = QImage(autoBox->size(), QImage::Format_ARGB32);

    SetLiveValues(0, 0, 0);
    CheckBoxaClick();
    // A hidden window hears of its new size only when shown; the scene follows it now.
    alignSceneBox();
    FormResize();
}

void TForm1::FormResize()
{
    if (sceneImage.isNull())
        return; // start-up has not made the scene image yet
    // The new image holds no defined pixels yet. autoBoxPaint compares the size with that of its
    // last picture and therefore draws again even if the car has not moved.
    if (sceneImage.size() != autoBox->size())
        sceneImage = QImage(autoBox->size(), QImage::Format_ARGB32);
}

void TForm1::alignSceneBox()
{
    if (autoBox)
        autoBox->setGeometry(0, 0, width(), autoBox->height()); // aligned to the top edge
}

// The focus entry also runs ScrollBarsEnter and with it StopRun.
void TForm1::FormShow() { ScrollBars0->setFocus(Qt::OtherFocusReason); }

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    alignSceneBox();
    FormResize();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the window again after hiding it must not take the focus or stop a run, so this part
    // happens once.
    if (!m_shown) {
        m_shown = true;
        FormShow();
        // The platform's first paint request of the three paint boxes.
        sboxPaint();
        vboxPaint();
        aboxPaint();
    }
}

// ---------------------------------------------------------------------------
// Run modes

bool TForm1::IsPlaying() const { return !ButtonPlay->isEnabled(); }
// The enabled state of the two buttons is the run mode itself: a disabled button means its mode is
// on. Enabling or disabling either one anywhere therefore starts or ends a mode.
bool TForm1::IsRecording() const { return !ButtonRecord->isEnabled(); }
bool TForm1::IsRunning() const { return IsRecording() || IsPlaying(); }

// Ends playback and recording alike and drops every input source. liveS is kept, so the car stays
// where it stopped, while speed and acceleration fall to rest. The timer goes on ticking and
// repaints what is marked dirty.
void TForm1::StopRun()
{
    ButtonPlay->setEnabled(true);
    ButtonRecord->setEnabled(true);
    carRecording = sGaugeHeld = vGaugeHeld = aGaugeHeld = carGrabbed = false;
    motion.liveV = 0.0f;
    motion.liveA = 0.0f;
}

// ---------------------------------------------------------------------------
// Diagrams

void TForm1::PaintDiagramOf(DiagramId id)
{
    Diagram &d = diagram(id);
    const Curve &curve = curveOf(id);
    const float scale = scaleOf(id);
    // Outside a run the marker is passed on as constructed; the branch below turns it on.
    DiagramMarker marker;
    if (IsRunning()) {
        marker.show = true;
        marker.t = timeIndex;
        // The v marker lags one sample; at the first sample it shows sample 0.
        const int sample = id == DiagramV ? std::max(timeIndex - 1, 0) : timeIndex;
        // The marker stands at the current index but may take its height from the sample before:
        // at index 300 the v marker shows sample 299. The clamp keeps the read inside the curve.
        marker.value = curve[std::clamp(sample, 0, SampleCount - 1)];
    }
    // Draws into the stored image first and then hands it to the box, which is why a line drawn on
    // the box alone disappears with the next repaint.
    PaintDiagram(*d.image, curve, scale, marker);
    d.box->showImage(*d.image);
    // May run the bar's change handler, which may shift the curve; the flag is
    // cleared after it, so such a shift shows with the next repaint.
    d.startBar->setValue(ValueToBarPos(curve[0], scale));
    *d.dirty = false;
}

// Starts a gesture. The right button draws a straight line and the left one draws freehand; a
// ModeButton that is down swaps the two.
void TForm1::DiagramMouseDown(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    Diagram &d = diagram(id);
    // A run would write to or read from the curve while it is being drawn, so it ends first.
    StopRun();
    // Presses may come from the margins of the catch areas. One at column -20 starts the stroke at
    // column 0.
    x = std::clamp(x, 0, d.box->width() - 1);
    y = std::clamp(y, 0, d.box->height() - 1);
    // Kept apart from the pen, which moves along with a freehand stroke: the release needs the
    // column where the stroke began.
    gestureStart = x;
    *d.penX = x;
    *d.penY = y;
    *d.drawing = true;
    *d.lineMode = (button == Qt::RightButton) != ModeButton->isDown();
}

void TForm1::DiagramMouseMove(DiagramId id, Qt::KeyboardModifiers shift, int x, int y)
{
    Diagram &d = diagram(id);
    if (shift & Qt::ControlModifier)
        y = *d.penY; // Ctrl holds the pen's height, also for lines and for a release
    // Moves also arrive without a press in this diagram, for instance while the pointer just
    // passes over it.
    if (!*d.drawing)
        return;
    Curve &curve = curveOf(id);
    const float scale = scaleOf(id);
    // While a line is pulled, the curve stays unwritten. The release clears lineMode and calls
    // this method once more, which then takes the freehand branch from the press point to the end
    // point.
    if (*d.lineMode) {
        // The rubber band goes onto the visible surface only; the next repaint erases it.
        PaintDiagramOf(id);
        d.box->drawLine(*d.penX, *d.penY, x, y, qRgb(0, 0, 0));
        // With v and a the move ends here. With s it goes on, so the car follows the pointer while
        // the line is still being pulled.
        if (id != DiagramS)
            return;
    } else {
        // The stroke runs from the last pen point to this one, since a fast mouse reports
        // positions many columns apart.
        WriteStroke(curve, scale, *d.penX, *d.penY, x, y);
        if (id == DiagramA)
            PaintDiagramOf(id);
        else
            *d.dirty = true;
        *d.penX = x;
        *d.penY = y;
    }

    // The live value comes from the pointer's row, not from the curve.
    const float pointer = static_cast<float>(RowToValue(y, scale));
    // Unlike the press, a move is not clamped, so x can lie outside the curve; the reads below
    // depend on this test.
    const bool inside = x >= 0 && x < SampleCount;
    switch (id) {
    case DiagramS:
        // A drawn curve determines the other two, so they are recomputed with each move and marked
        // for the next tick.
        DeriveFromS(motion);
        SetLiveValues(pointer, 0, 0);
        vDirty = aDirty = true;
        break;
    case DiagramV:
        DeriveFromV(motion);
        // The position belonging to a speed stands in the newly derived s curve at the same
        // column. Beyond the edges the car keeps its place.
        SetLiveValues(inside ? motion.sCurve[x] : motion.liveS, pointer, 0);
        sDirty = aDirty = true;
        break;
    case DiagramA:
        DeriveFromA(motion);
        if (inside)
            SetLiveValues(motion.sCurve[x], motion.vCurve[x], motion.aCurve[x]);
        else
            SetLiveValues(motion.liveS, motion.liveV, pointer);
        // aDirty is not needed here, as the a diagram was repainted right after its stroke was
        // written.
        sDirty = vDirty = true;
        break;
    }
}

void TForm1::DiagramMouseUp(DiagramId id, Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    Diagram &d = diagram(id);
    // No test of the drawing flag: a release that reaches a diagram without a
    // gesture of its own still smooths (v) and marks the diagrams.
    if (*d.lineMode) {
        *d.lineMode = false;
        // With lineMode cleared, this call writes the curve. It must come before drawing is
        // cleared below, or the move would return at once.
        DiagramMouseMove(id, shift, x, y); // writes the line from the press point
    } else if (id == DiagramV) {
        // Only a freehand stroke is smoothed; a line is straight already. The two ends come in
        // either order, as a stroke drawn to the left ends below its start.
        SmoothVelocityRange(motion, smoothing, x, gestureStart);
    }
    // Smoothing v changes the other curves too. For a, the moves have already painted its diagram
    // and marked s and v.
    if (id != DiagramA)
        sDirty = vDirty = aDirty = true;
    *d.drawing = false;
}

void TForm1::StartValueChange(DiagramId id)
{
    Diagram &d = diagram(id);
    if (!d.startBar->hasFocus())
        return; // the program moved the bar: leave the curve alone
    if (id != DiagramS)
        StopRun(); // the s bar's focus entry has already stopped the run
    // The whole curve moves along with its first value, so its shape is kept.
    ShiftCurve(curveOf(id), BarPosToValue(d.startBar->value(), scaleOf(id)));
    switch (id) {
    case DiagramS:
        // Shifting s by a constant changes neither speed nor acceleration, so one diagram is
        // enough.
        sDirty = true;
        // The car goes to the new starting place at rest, and the gauge follows it, so a recording
        // started now begins there.
        SetLiveValues(motion.sCurve[0], 0, 0);
        ScrollBarS->setPosition(ScrollBars0->value());
        break;
    case DiagramV:
        IntegrateVelocity(motion); // a constant shift leaves the acceleration as it is
        sDirty = vDirty = true;
        break;
    case DiagramA:
        // A shifted acceleration changes the slope of v and the course of s, so both are worked
        // out again.
        DeriveFromA(motion);
        sDirty = vDirty = aDirty = true;
        break;
    }
}

void TForm1::ScrollBarsEnter() { StopRun(); }

// Changes how the curves are shown, not their values: a speed of 5 stands halfway up at scale 10
// and a fifth of the way up at 25. The label texts are fixed strings and have to change together
// with the numbers.
void TForm1::CheckBoxSkalaClick()
{
    const bool coarse = CheckBoxSkala->isChecked();
    motion.vScale = coarse ? 25.0f : 10.0f;
    motion.aScale = coarse ? 50.0f : 10.0f;
    Labelvmax->setText(coarse ? QStringLiteral("+25") : QStringLiteral("+10"));
    Labelvmin->setText(coarse ? QStringLiteral("-25") : QStringLiteral("-10"));
    Labelamax->setText(coarse ? QStringLiteral("+50") : QStringLiteral("+10"));
    Labelamin->setText(coarse ? QStringLiteral("-50") : QStringLiteral("-10"));
    vboxPaint();
    aboxPaint();
}

void TForm1::CheckBoxaClick()
{
    const bool shown = CheckBoxa->isChecked();
    for (QWidget *w : m_accelerationView)
        w->setVisible(shown);
    // Everything below the diagrams hangs on the lowest visible catch area. If that lies at y =
    // 400, the time labels go to 562, the time line becomes 442 high and the window 585.
    const int top = (shown ? Shapea->y() : Shapev->y()) + 162;
    for (QLabel *label : m_timeLabels)
        label->move(label->x(), top);
    Zeitlinie->resize(Zeitlinie->width(), top - 120);
    // A fixed size would contradict the maximized state, so a maximized window keeps its size.
    if (!(windowState() & Qt::WindowMaximized))
        setFixedSize(1000, top + 23);
    autoBoxPaint();
}

// ---------------------------------------------------------------------------
// Smoothing and the hidden buttons

void TForm1::ButtonvglaettenClick()
{
    // Works on the whole curve, unlike the smoothing of a single stroke. All three diagrams are
    // marked because s and a belong to the same motion; the next tick paints them.
    SmoothVelocityCurve(motion, smoothing);
    sDirty = vDirty = aDirty = true;
}

void TForm1::ButtonsglaettenClick()
{
    SmoothPositionCurve(motion, smoothing);
    sDirty = vDirty = aDirty = true;
}

void TForm1::BitBtn1Click()
{
    // The dialog runs its own event loop in which the timer keeps ticking, so a recording left on
    // would go on writing while the user picks a file.
    StopRun();
    if (openDialog1->exec() != QDialog::Accepted || openDialog1->selectedFiles().isEmpty()) {
        sDirty = vDirty = true;
        return;
    }
    ImportSampleFile(openDialog1->selectedFiles().constFirst());
}

// Replaces the s and v curves from a file and returns whether that worked. With showMessage false
// a failure is reported by the return value alone, without a message box that waits for the user.
bool TForm1::ImportSampleFile(const QString &path, bool showMessage)
{
    const ImportResult result = ImportSamples(path, motion.sCurve, motion.vCurve);
    if (!result.ok) {
        if (showMessage)
            QMessageBox::critical(this, QStringLiteral("Lorvento"), result.message);
        return false;
    }
    sDirty = vDirty = true;
    return true;
}

void TForm1::BitBtn2Click() { StopRun(); }

// ---------------------------------------------------------------------------
// Run clock and commands

void TForm1::TimerTimer()
{
    // The index comes from the time since the start of the run, so late or missing ticks skip
    // samples but do not stretch the run.
    timeIndex = ClockIndex(m_clock->now(), startTime);
    const int t = timeIndex;
    // Several ticks can fall on one index; the comparison keeps a sample from being recorded
    // twice.
    if (IsRunning() && t != lastIndex) {
        if (IsRecording()) {
            // Must come before the values are read below, and while lastIndex still holds the
            // previous tick's index: RecordSample passes both, and they differ by more than one
            // after a late tick.
            RecordSample();
            // While recording, v lags the position by one sample and a by two.
            const float vlag = t >= 1 ? motion.vCurve[t - 1] : 0.0f;
            // At index 300 the live values are thus v[299] and a[298]; at index 0 both are 0.
            const float alag = t >= 2 ? motion.aCurve[t - 2] : 0.0f;
            SetLiveValues(motion.sCurve[t], vlag, alag);
            // A gauge that the user holds is the input and must not be moved from here; the others
            // follow the recorded curves.
            if (!sGaugeHeld)
                ScrollBarS->setPosition(ValueToBarPos(motion.sCurve[t], motion.sScale));
            if (!vGaugeHeld)
                ScrollbarV->setPosition(ValueToBarPos(vlag, motion.vScale));
            if (!aGaugeHeld)
                ScrollbarA->setPosition(ValueToBarPos(alag, motion.aScale));
            // Because of the lag the last samples are still open when the run ends, so they repeat
            // their neighbour and the curves close without a jump.
            if (t == SampleCount - 1) {
                motion.vCurve[749] = motion.vCurve[748];
                motion.aCurve[749] = motion.aCurve[748];
            }
        }
        if (t == SampleCount - 1) {
            // The run is over before the mouse is released, so the stretch recorded so far is
            // smoothed here. This has to happen before StopRun, which clears vGaugeHeld.
            if (vGaugeHeld)
                SmoothVelocityRange(motion, smoothing, gestureStart, 749);
            StopRun();
            Zeitlinie->hide();
            // During the run the window itself may hold the focus, see disableRunButton; this
            // gives the keyboard back to a control.
            ScrollBars0->setFocus(Qt::OtherFocusReason);
        } else {
            // One pixel per sample, counted from the left edge of the s diagram inside its panel.
            Zeitlinie->move(Panels->x() + sbox->x() + t, Zeitlinie->y());
            Zeitlinie->show();
        }
        // The markers move with each new index, so all three diagrams need painting even in a
        // playback that changes no curve.
        sDirty = vDirty = aDirty = true;
    } else {
        Zeitlinie->hide();
    }

    // Asked anew because the block above may have ended the run. At the last index StopRun has set
    // speed and acceleration to 0, and this test keeps the curve values from overwriting them.
    if (IsPlaying()) {
        SetLiveValues(motion.sCurve[t], motion.vCurve[t], motion.aCurve[t]);
        ScrollBarS->setPosition(ValueToBarPos(motion.sCurve[t], motion.sScale));
        ScrollbarV->setPosition(ValueToBarPos(motion.vCurve[t], motion.vScale));
        ScrollbarA->setPosition(ValueToBarPos(motion.aCurve[t], motion.aScale));
    }

    // Painting comes after all changes to the curves, so any number of changes since the last tick
    // costs one repaint per diagram.
    if (sDirty)
        sboxPaint();
    if (vDirty)
        vboxPaint();
    if (aDirty)
        aboxPaint();
    // These three compare with what they drew last and return at once if nothing has changed, so
    // an idle tick is cheap.
    autoBoxPaint();
    DrawSpeedometer();
    DrawAccelerometer();
    // Set last, since the comparison and the recording above need the index of the previous tick.
    lastIndex = t;
}

// Qt hands the focus of a widget it disables on to the next one in the tab
// order, where a key press would click "Kurven glätten" or "Reset" during the
// run. The window takes it instead, so keys do nothing until the run ends.
void TForm1::disableRunButton(QPushButton *button)
{
    // Must come before the button is disabled, because that is the moment Qt passes the focus on.
    if (button->hasFocus())
        setFocus(Qt::OtherFocusReason);
    button->setEnabled(false);
}

void TForm1::ButtonPlayClick()
{
    startTime = m_clock->now();
    // Enabling the record button ends a recording in progress: playing takes its place.
    ButtonRecord->setEnabled(true);
    disableRunButton(ButtonPlay);
}

void TForm1::ButtonRecordClick()
{
    disableRunButton(ButtonRecord);
    // No index equals -1, so the tick below counts index 0 as new and records at once instead of
    // waiting for the timer.
    lastIndex = -1;
    startTime = m_clock->now();
    TimerTimer();
    ButtonPlay->setEnabled(true); // only now: a recording started during a playback ticks once in both modes
}

void TForm1::ButtonResetClick()
{
    StopRun();
    SetLiveValues(0, 0, 0);
    motion.sCurve.fill(0.0f);
    motion.vCurve.fill(0.0f);
    motion.aCurve.fill(0.0f);
    sDirty = vDirty = aDirty = true;
    // Paints the emptied diagrams at once and brings timeIndex up to date, which the lines below
    // use as an index.
    TimerTimer();
    // A tick outside a run does not move the gauges, so they are set here. All curves are zero by
    // now, which brings each gauge to its zero position.
    ScrollBarS->setPosition(ValueToBarPos(motion.sCurve[timeIndex], motion.sScale));
    ScrollbarV->setPosition(ValueToBarPos(motion.vCurve[timeIndex], motion.vScale));
    ScrollbarA->setPosition(ValueToBarPos(motion.aCurve[timeIndex], motion.aScale));
    ScrollBars0->setFocus(Qt::OtherFocusReason);
}

// Collects the input sources and gauge positions for the free function of the same name.
// sGaugeHeld is not among them: the s gauge needs no flag of its own here.
void TForm1::RecordSample()
{
    const RecordInputs in{vGaugeHeld,          aGaugeHeld,           carRecording,         dragPos,
                          ScrollBarS->position(), ScrollbarV->position(), ScrollbarA->position()};
    ::RecordSample(motion, in, timeIndex, lastIndex);
}

// ---------------------------------------------------------------------------
// Live input

void TForm1::AutoBoxMouseDown(int x)
{
    // The column of the car as last shown, from the live position rather than from the s curve.
    const int cx = RoundEven(double(PosToPixel(motion.liveS)) + 0.5);
    // In 64 bits: a car far off the track has a column near the ends of the int range.
    const long long band = 100;
    // The catch zone reaches 100 px beyond the picture on both sides: with the car at column 400
    // it begins at 301.
    if (cx - band < x && x < cx + imageAuto->width() + band) {
        // Keeps the distance between car and pointer, so the car does not jump when grabbed. With
        // the car near 400 and a press at 430, a move to 450 brings it to about 420.
        grabOffset = x - RoundEven(cx + 0.5);
        carGrabbed = true;
    } else if (cx > 750 || cx < 150) {
        grabOffset = 100; // the car is off the track: grab it from anywhere
        carGrabbed = true;
    }
    sGaugeHeld = vGaugeHeld = aGaugeHeld = false;
    // click() runs the whole of ButtonRecordClick before it returns, so carRecording becomes true
    // after the first tick.
    if (carGrabbed && !IsRecording()) {
        ButtonRecord->click(); // runs the recording's first tick, from the s gauge
        carRecording = true;
    }
    // Read after the click, whose tick has set timeIndex for the new run.
    gestureStart = timeIndex;
}

void TForm1::AutoBoxMouseMove(int x)
{
    if (!carGrabbed)
        return;
    // The move writes no sample; it leaves the position for the next tick to pick up. The gauge
    // below counts downwards as positive, so a position equal to the scale gives -75.
    dragPos = PixelToPos(static_cast<float>(x - grabOffset));
    // The gauge follows the car as of the last tick, not the new drag position.
    ScrollBarS->setPosition(RoundEven(-double(motion.liveS) * 75.0 / double(motion.sScale)));
}

// Letting go ends the dragging, not the recording: carRecording stays set and dragPos keeps its
// last value until the run stops or another input takes over.
void TForm1::AutoBoxMouseUp() { carGrabbed = false; }

void TForm1::ScrollbarRightMouseDown(GaugeBar *bar)
{
    // Clearing all flags first leaves exactly one source for the recording. Grabbing another gauge
    // during a run therefore switches the source without restarting it.
    carRecording = sGaugeHeld = vGaugeHeld = aGaugeHeld = false;
    if (bar == ScrollBarS)
        sGaugeHeld = true;
    else if (bar == ScrollbarV)
        vGaugeHeld = true;
    else
        aGaugeHeld = true;
    // The flag is set by now, so the first tick inside click() already records from this gauge.
    if (!IsRecording())
        ButtonRecord->click();
    // Has to follow the click: before it, timeIndex still belongs to the previous run, and the
    // smoothing would begin at the wrong sample.
    gestureStart = timeIndex;
}

void TForm1::ScrollbarRightMouseUp(GaugeBar *bar)
{
    // Just the stretch recorded since the gauge was grabbed is smoothed, and just for v. The
    // recording itself goes on.
    if (bar == ScrollbarV)
        SmoothVelocityRange(motion, smoothing, gestureStart, timeIndex);
}

// ---------------------------------------------------------------------------
// Scene and dials

void TForm1::autoBoxPaint()
{
    if (sceneImage.isNull())
        return;
    // The picture depends only on these; an idle tick would draw the same pixels again.
    if (m_last.s == motion.liveS && m_last.a == motion.liveA && m_last.size == sceneImage.size())
        return;
    // Remembered before drawing, so the next call can tell whether anything has moved.
    m_last.s = motion.liveS;
    m_last.a = motion.liveA;
    m_last.size = sceneImage.size();
    RenderScene(sceneImage, motion.liveS, motion.liveA, palette().color(QPalette::Button), m_pictures);
    autoBox->setBuffer(sceneImage);
}

void TForm1::DrawSpeedometer()
{
    if (m_last.v == motion.liveV)
        return;
    m_last.v = motion.liveV;
    ::DrawSpeedometer(tachoLayer, motion.liveV);
    // The face stays untouched; the layer with the new reading is handed over again after each
    // change.
    Image32Tacho->setLayer(tachoLayer);
}

void TForm1::DrawAccelerometer()
{
    // The dial keeps its own copy of the last acceleration. autoBoxPaint runs earlier in the tick
    // and has already updated m_last.a, so comparing with that one would leave the needle
    // standing.
    if (m_last.dialA == motion.liveA)
        return;
    m_last.dialA = motion.liveA;
    ::DrawAccelerometer(beschlLayer, motion.liveA);
    Image32Beschl->setLayer(beschlLayer);
}

// ---------------------------------------------------------------------------
// Mouse routing. A left-button press holds the control it hit until the left
// button is released: its moves and the release go there, in its coordinates,
// even outside it. The right and middle buttons hold nothing: their moves and
// release go to whichever control lies under the pointer.

const TForm1::MouseRoute *TForm1::routeOf(const QObject *widget) const
{
    // Returns null for a widget without a route and for a null pointer alike, so routeAt can pass
    // on what childAt finds without a test.
    for (int i = 0; i < m_routeCount; ++i)
        if (m_routes[i].widget == widget)
            return &m_routes[i];
    return nullptr;
}

const TForm1::MouseRoute *TForm1::routeAt(QPoint globalPos) const
{
    // childAt passes over hidden widgets, so a switched-off acceleration diagram receives nothing
    // here.
    const QPoint local = mapFromGlobal(globalPos);
    if (!rect().contains(local))
        return nullptr; // outside the window nothing is seen
    return routeOf(childAt(local));
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    // The application also filters events for other windows, such as the file dialogs, and for
    // objects that are not widgets; these pass through unchanged.
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    const QPoint global = me->globalPosition().toPoint();

    const MouseRoute *route = nullptr;
    QPoint pos;
    // Qt sends a double-click in place of the second press. Treated as a press, it starts a
    // gesture of its own, so two quick strokes both count.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        route = routeOf(watched);
        if (!route) {
            if (me->button() == Qt::LeftButton)
                m_captured = nullptr; // another control holds the pointer now
            return false;
        }
        // The held route is set by the left button alone, so a right-button gesture follows the
        // pointer from control to control.
        if (me->button() == Qt::LeftButton)
            m_captured = route;
        pos = me->position().toPoint();
    } else {
        // buttons() no longer contains the button just released, so a left release has to be
        // recognised by button().
        const bool leftInvolved = (me->buttons() & Qt::LeftButton)
            || (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton);
        if (m_captured && !leftInvolved)
            m_captured = nullptr; // the left release never came (another program took the pointer)
        if (m_captured)
            route = m_captured;
        else if (leftInvolved)
            return false; // another control holds the pointer
        else
            route = routeAt(global);
        // Cleared after the route has been chosen, so this release still reaches the control that
        // was pressed.
        if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
            m_captured = nullptr;
        // With no target, the event is swallowed if it came from a routed control; other widgets,
        // such as buttons, handle theirs themselves.
        if (!route)
            return routeOf(watched) != nullptr;
        // Qt may deliver the event to another widget than the route's, so the position is
        // converted from screen coordinates into those of the target.
        pos = route->widget->mapFromGlobal(global);
    }

    const int x = pos.x() + route->dx;
    const int y = pos.y() + route->dy;
    const Qt::KeyboardModifiers shift = me->modifiers();
    if (route->diagram < 0) {
        if (type == QEvent::MouseMove)
            AutoBoxMouseMove(x);
        else if (type == QEvent::MouseButtonRelease)
            AutoBoxMouseUp();
        else
            AutoBoxMouseDown(x);
        // Returning true ends the event here, so the widget it was sent to does not handle it a
        // second time.
        return true;
    }
    // The cast holds because the scene's -1 was dealt with above and the other routes carry a
    // DiagramId.
    const auto id = static_cast<DiagramId>(route->diagram);
    if (type == QEvent::MouseMove)
        DiagramMouseMove(id, shift, x, y);
    else if (type == QEvent::MouseButtonRelease)
        DiagramMouseUp(id, me->button(), shift, x, y);
    else
        DiagramMouseDown(id, me->button(), shift, x, y);
    return true;
}
