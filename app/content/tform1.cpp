// The window's content: building it from the layout table, start-up, and
// keeping the controls in line with the lesson. The handlers are in handlers.cpp.
#include "tform1.h"

#include <QWindow>
#include <utility>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "controls.h"
#include "diagrampanel.h"
#include "sceneview.h"
#include "dialfaces.h"
#include "dialimage.h"
#include "gaugebar.h"
#include "layout.h"
#include "mouserouter.h"
#include "paintbox.h"
#include "pictures.h"
#include "scenebox.h"

namespace {

// Sizes are in pixels, not points, so the text keeps its size against the fixed pixel geometry of
// the layout table whatever the screen's font resolution. FontKind::Window has no case of its own
// and takes the default, plain 12 px.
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

TForm1::TForm1(const Options &options, QWidget *parent) : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lorvento"));
    // A clock passed in the options stays the caller's; without one the form makes a
    // SteadyRunClock and owns it through m_ownClock.
    RunClock *clock = options.clock;
    if (!clock) {
        m_ownClock = std::make_unique<SteadyRunClock>();
        clock = m_ownClock.get();
    }
    m_lesson = std::make_unique<Lesson>(*clock);
    // The listener captures this, so the destructor has to take it away again before the form's
    // members go.
    m_lesson->setChangeListener([this](const LessonChange &change) { applyChange(change); });
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button)); // the window is button-face coloured
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(FontFor(FontKind::Window));
    resize(1006, 560); // the designed client size until start-up places the window

    // The order matters: buildControls sets the pointers and panels that connectHandlers connects,
    // and FormCreate already works with the finished scene and the connected check boxes.
    buildControls();
    connectHandlers();
    FormCreate();
    // Last: at start-up a second thread renders the icon while the controls are built.
    setWindowIcon(QIcon(QPixmap::fromImage(ProgramIcon())));
    // Without timerRunning the timer exists and is connected but stays still, so no tick calls
    // TimerTimer until something starts it.
    if (m_options.timerRunning)
        Timer->start();
}

TForm1::~TForm1()
{
    // The router filters the events of the whole application and calls into the form, so it goes
    // first, while everything it reaches is still there.
    m_router.reset();
    // A change reported while the members are being destroyed would otherwise call applyChange on
    // a half-dismantled form.
    m_lesson->setChangeListener(nullptr);
}


QFileDialog *TForm1::openDialog1()
{
    // Built on the first call and then kept, so later calls return the same dialog. The form is
    // its parent and deletes it.
    if (!m_openDialog) {
        m_openDialog = new QFileDialog(this);
        m_openDialog->setDefaultSuffix(QStringLiteral("wav"));
        m_openDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_openDialog->setFileMode(QFileDialog::ExistingFile);
        m_openDialog->setNameFilters({tr("Wave-Dateien (*.wav)"), tr("Alle Dateien (*.*)")});
    }
    return m_openDialog;
}

QFileDialog *TForm1::SaveDialog1()
{
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this);
        m_saveDialog->setDefaultSuffix(QStringLiteral("wav"));
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setNameFilters({tr("Wave-Datei (*.wav)"), tr("Alle Dateien (*.*)")});
        // With DontConfirmOverwrite off, the dialog itself asks before an existing file is chosen
        // for replacement.
        m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite, false);
        m_saveDialog->setOption(QFileDialog::ReadOnly, false);
        m_saveDialog->setSizeGripEnabled(true);
    }
    return m_saveDialog;
}

// grab() paints the form and its children into a pixmap, so other windows lying over it do not get
// into the picture.
QImage TForm1::contentPicture() { return grab().toImage(); }

QImage TForm1::diagramPicture(DiagramId id)
{
    // The panel's position is used as form coordinates, which holds while the panel is a direct
    // child of the form. Vertically, a panel at y 100 with height 120 gives a picture from 82 to
    // 222: 18 px above it and 2 px below.
    const QWidget *panel = m_panels[id]->panel();
    // The title above the panel, the scale labels left of it.
    return grab(QRect(0, panel->y() - 18, panel->x() + panel->width() + 12, panel->height() + 20)).toImage();
}

void TForm1::buildControls()
{
    // Holds the widgets built so far by name. Timers and the placeholders for dialogs never enter
    // it, so they cannot be looked up here as a parent or a member.
    std::map<QString, QWidget *> byName;
    std::vector<QWidget *> windowed;
    std::vector<std::pair<int, QWidget *>> tabbed;
    for (const ControlSpec &c : WindowLayout()) {
        const QString name = QString::fromLatin1(c.name);
        // Each entry yields either a widget in w or a plain object in object. A new kind must set
        // one of them, as the name is given through object at the end of the loop.
        QObject *object = nullptr;
        // A parent has to stand before its children in the table: at() throws for a name not built
        // yet.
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
            // A click here leaves the keyboard focus where it was, for instance on a start bar.
            b->setFocusPolicy(Qt::NoFocus);
            w = b;
            break;
        }
        case ControlKind::Panel: {
            w = new QWidget(parent);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, Qt::white);
            w->setPalette(p);
            // A plain child widget does not paint its background by itself; without this the white
            // set in the palette would not show.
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
        case ControlKind::SaveDialog:
            // A file dialog costs a fifth of the start-up; it is built when first used.
            object = new QObject(this);
            break;
        case ControlKind::Timer: {
            auto *t = new QTimer(this);
            t->setInterval(10);
            // Qt's default coarse timer may drift by some percent of the interval; the precise
            // type aims at millisecond accuracy for the 10 ms tick.
            t->setTimerType(Qt::PreciseTimer);
            object = t;
            break;
        }
        case ControlKind::Manifest:
            object = new QObject(this);
            break;
        }
        if (w) {
            w->setGeometry(c.left, c.top, c.width, c.height);
            // The font has to be set before the label below asks for its size hint, which is
            // measured in that font. Controls of kind Window inherit the font the constructor gave
            // the form.
            if (c.font != FontKind::Window)
                w->setFont(FontFor(c.font));
            // expandedTo takes the larger value of each dimension, so the layout's size is a
            // minimum: 40×13 with a hint of 46×12 becomes 46×13.
            if (c.kind == ControlKind::Label) // a label sizes itself to its caption, never clipping it
                w->resize(w->size().expandedTo(w->sizeHint()));
            w->setVisible(c.visible);
            w->raise(); // later controls lie above earlier ones
            byName[name] = w;
            if (IsWindowed(c.kind))
                windowed.push_back(w);
            // A negative tab order keeps a control out of the chain built below.
            if (c.tabOrder >= 0)
                tabbed.emplace_back(c.tabOrder, w);
            object = w;
        }
        object->setObjectName(name);
    }
    // Windows of their own lie above every drawn control of their parent.
    for (QWidget *w : windowed)
        w->raise();
    // The chain is made of neighbouring pairs: orders 0, 1, 2 link the first to the second and the
    // second to the third, wherever the controls stand in the table.
    std::sort(tabbed.begin(), tabbed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);

    // Sets a member pointer from the control of that name. The cast is unchecked, so the kind in
    // the layout table must match the member's class; a name missing from the table throws at
    // start-up.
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
    // The timer is no widget and so not in byName; it is found by the object name given in the
    // loop.
    Timer = findChild<QTimer *>(QStringLiteral("Timer"));
    // The panels pick their own controls from this by name. They also get the address of the
    // lesson's stretch selection, so the lesson must exist before the controls are built.
    const QHash<QString, QWidget *> controls(byName.begin(), byName.end());
    for (const DiagramRule &rule : DiagramRules())
        m_panels[rule.id] = std::make_unique<DiagramPanel>(rule.id, controls, &m_lesson->stretchSelection());

    // The moving cursor's line lies just above the cursor shape, over the diagrams' columns.
    m_cursorLine = new TimeCursorLine(*Zeitlinie, this);
    m_cursorLine->setObjectName(QStringLiteral("timeCursorLine"));
    // sbox lies inside Panels, so both offsets add up to the form's coordinates.
    m_cursorLine->setGeometry(Panels->x() + sbox->x(), Zeitlinie->y(), sbox->width(), Zeitlinie->height());
    // QWidget can only stack a widget under another. The first call brings the line down next to
    // the shape, the second puts the shape under it, which leaves the line directly above the
    // shape and below all that lay over it.
    m_cursorLine->stackUnder(Zeitlinie);
    Zeitlinie->stackUnder(m_cursorLine);
    m_cursorLine->hide();

    // The order counts: inTimeStrip takes the row's top and height from the first label.
    const char *timeLabels[11] = {"Label0s", "Label1s", "Label2s", "Label3s", "Label4s", "Label5s",
                                  "Label6s", "Label7s", "Label8s", "Label9s", "Label10s"};
    for (const char *name : timeLabels)
        m_timeLabels.push_back(static_cast<QLabel *>(byName.at(QString::fromLatin1(name))));
    const char *view[12] = {"Panela",  "Image32Beschl", "Shapea",  "Labelamax", "Labelamin",  "Shape22",
                            "Shape23", "Label11",       "Label31", "Label29",   "ScrollbarA", "ScrollBara0"};
    // The count here, the size of the name list and the room in m_accelerationView must change
    // together.
    for (int k = 0; k < 12; ++k)
        m_accelerationView[k] = byName.at(QString::fromLatin1(view[k]));

    // The pictures must be set before the SceneView is made, because its constructor converts them
    // to its own copies and would otherwise keep empty ones.
    imageAuto->picture = CarPicture();
    ImageRad->picture = WheelPicture();
    ImageBaum->picture = TreePicture();
    // The constructor also looks up the ruler's labels by name and remembers their geometry and
    // text as the layout's, so it must run after the controls are named and sized.
    m_scene = std::make_unique<SceneView>(autoBox, Image32Tacho, Image32Beschl, imageAuto, ImageRad, ImageBaum);

    // The frames pass their events on shifted by their 1-px outline, the catch
    // areas by their 20-px and 10-px margins.
    m_router = std::make_unique<MouseRouter>(*this, std::vector<MouseRouter::Route>{
        {sbox, DiagramS, 0, 0},
        {vbox, DiagramV, 0, 0},
        {abox, DiagramA, 0, 0},
        {ShapeRs, DiagramS, -1, -1},
        {ShapeRv, DiagramV, -1, -1},
        {ShapeRa, DiagramA, -1, -1},
        {Shapes, DiagramS, -20, -10},
        {Shapev, DiagramV, -20, -10},
        {Shapea, DiagramA, -20, -10},
        {autoBox, MouseRouter::SceneRoute, 0, 0},
        {Zeitlinie, MouseRouter::TimeRoute, 0, 0},
    });
    // The offsets stay zero because for this route the router maps the pointer to a column of sbox
    // itself; a drag begun on one label can therefore scrub over the whole width.
    for (QLabel *label : m_timeLabels)
        m_router->addRoute({label, MouseRouter::TimeRoute, 0, 0});
}

void TForm1::connectHandlers()
{
    connect(Timer, &QTimer::timeout, this, &TForm1::TimerTimer);
    connect(ButtonPlay, &QPushButton::clicked, this, &TForm1::ButtonPlayClick);
    connect(ButtonRecord, &QPushButton::clicked, this, &TForm1::ButtonRecordClick);
    connect(ButtonReset, &QPushButton::clicked, this, &TForm1::ButtonResetClick);
    // ButtonSmooth and Buttonvglaetten share one handler, so a change to it affects both buttons.
    connect(ButtonSmooth, &QPushButton::clicked, this, &TForm1::ButtonvglaettenClick);
    connect(Buttonvglaetten, &QPushButton::clicked, this, &TForm1::ButtonvglaettenClick);
    connect(Buttonsglaetten, &QPushButton::clicked, this, &TForm1::ButtonsglaettenClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ModeButton, &QToolButton::clicked, this, &TForm1::ModebUTTONClick);
    // clicked comes only from the user or from click(); toggled, connected further down, comes
    // with every change of state, also one made by setChecked. On a click toggled comes first, so
    // the click handler already meets the new state.
    connect(CheckBoxa, &QCheckBox::clicked, this, &TForm1::CheckBoxaClick);
    connect(CheckBoxSkala, &QCheckBox::clicked, this, &TForm1::CheckBoxSkalaClick);
    connect(ScrollBars0, &StartBar::focusEntered, this, &TForm1::ScrollBarsEnter);
    for (DiagramId id : {DiagramS, DiagramV, DiagramA}) {
        // The lambdas take id and bar by value, since the loop's variables are gone when a signal
        // arrives.
        connect(startBar(id), &QScrollBar::valueChanged, this, [this, id] { StartValueChange(id); });
        GaugeBar *bar = gauge(id);
        connect(bar, &GaugeBar::mouseDown, this, [this, bar] { ScrollbarRightMouseDown(bar); });
        connect(bar, &GaugeBar::mouseUp, this, [this, bar] { ScrollbarRightMouseUp(bar); });
        // A held bar's first move begins a recording that waits for it; the lesson tells.
        connect(bar, &GaugeBar::changed, this, [this, id] { m_lesson->gaugeMoved(id); });
    }
    connect(autoBox, &SceneBox::resized, this, &TForm1::autoBoxPaint);
    // Live values ask "Beschleunigung " every time; the lesson hears of every change of it.
    connect(CheckBoxa, &QCheckBox::toggled, this, [this](bool on) { m_lesson->setAccelerationShown(on); });
    // Slots run in the order they were connected, so the lesson already knows the new state when
    // accelerationToggled runs.
    connect(CheckBoxa, &QCheckBox::toggled, this, &TForm1::accelerationToggled);
    connect(CheckBoxSkala, &QCheckBox::toggled, this, &TForm1::coarseScaleToggled);
}

// The check box itself holds this state; the form keeps no second flag that could differ from it.
bool TForm1::accelerationShown() const { return CheckBoxa->isChecked(); }

bool TForm1::coarseScale() const { return CheckBoxSkala->isChecked(); }

// click() instead of setChecked() so that the clicked handler runs as well as the toggled ones,
// just as for the mouse.
void TForm1::toggleAcceleration() { CheckBoxa->click(); }

void TForm1::toggleCoarseScale() { CheckBoxSkala->click(); }

// m_panels is indexed by the diagram's id and filled in buildControls, so this and the two
// accessors below may be called only after it.
StartBar *TForm1::startBar(DiagramId id) const { return m_panels[id]->startBar(); }

GaugeBar *TForm1::gauge(DiagramId id) const { return m_panels[id]->gauge(); }

PaintBox *TForm1::box(DiagramId id) const { return m_panels[id]->box(); }

// ---------------------------------------------------------------------------
// Start-up

void TForm1::FormCreate()
{
    // A screen size in the options goes before the real one. With neither, the size stays empty
    // and counts as a small screen, which maximizes the window.
    const QSize screen = m_options.screen.isEmpty() && QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->size()
        : m_options.screen;
    QWidget *top = window();
    if (screen.width() <= 800) {
        top->setWindowState(Qt::WindowMaximized);
    } else {
        resize(1000, 680);
        // Inside another window the form keeps 1000×680 for itself, and the outer window is made
        // taller by chromeHeight.
        if (top != this)
            top->resize(1000, 680 + m_options.chromeHeight);
        const QSize frame = top->frameGeometry().size() - top->geometry().size()
            + QSize(1000, 680 + m_options.chromeHeight);
        // Centred, then 16 px higher. On 1920×1080 with no decoration and no chrome height this
        // gives left 460 and top 184.
        const int left = (screen.width() - frame.width()) / 2;
        const int topEdge = (screen.height() - frame.height()) / 2 - 16;
        // On a screen lower than the window the top would be negative, for example -56 at a height
        // of 600; it is held at 0 so the upper edge stays reachable.
        top->move(std::max(left, 0), std::max(topEdge, 0));
    }

    // From here on the scene counts as started, without which updateRenderRatio at the end would
    // do nothing.
    m_scene->createLayers();

    for (ShapeControl *catchArea : {Shapes, Shapev, Shapea})
        catchArea->setFill(QColor()); // invisible, yet it still takes the mouse

    // A hidden window hears of its new size only when shown; the scene follows it
    // now, before its picture is made, so that the picture is made only once.
    alignSceneBox();
    autoBox->picture() = QImage(autoBox->size(), QImage::Format_ARGB32);

    // toggled tells only of changes, so the check box's initial state is handed to the lesson once
    // by hand, before the click handler runs.
    m_lesson->setAccelerationShown(CheckBoxa->isChecked());
    CheckBoxaClick();
    updateRenderRatio();
}

void TForm1::setPresentationScale(qreal scale)
{
    // Zero, a negative value and NaN all fail the comparison and give 1.
    m_presentationScale = scale > 0 ? scale : 1.0;
    updateRenderRatio();
}

void TForm1::updateRenderRatio()
{
    // A fixed ratio in the options overrides both the screen's ratio and the presentation scale.
    const qreal ratio = m_options.renderRatio > 0 ? m_options.renderRatio
                                                  : RenderRatioFor(devicePixelRatioF(), m_presentationScale);
    // Before start-up has made the layers the new ratio is not stored either, so a later call
    // still sees a difference and applies it.
    if (ratio == m_ratio || !m_scene->started())
        return;
    m_ratio = ratio;
    // Every picture is drawn anew at the new ratio; at 1 they are the plain ones.
    for (auto &panel : m_panels)
        panel->forget();
    // This also clears what the scene last showed; otherwise repaintAll would find unchanged
    // values and skip the drawing.
    m_scene->setRatio(ratio);
    repaintAll();
}

const QImage &TForm1::sceneImage() const { return autoBox->buffer(); }

const QImage &TForm1::diagramImage(DiagramId id) const { return std::as_const(*box(id)).picture(); }

void TForm1::FormResize()
{
    if (autoBox->picture().isNull())
        return; // start-up has not made the scene image yet
    // Only the plain picture is replaced here. At other ratios the scaled frame is given the box's
    // size each time it renders.
    if (m_ratio == 1.0 && autoBox->picture().size() != autoBox->size())
        autoBox->picture() = QImage(autoBox->size(), QImage::Format_ARGB32);
}

void TForm1::alignSceneBox()
{
    // Only the width follows the form; the height stays as the layout set it.
    if (autoBox)
        autoBox->setGeometry(0, 0, width(), autoBox->height()); // aligned to the top edge
}

void TForm1::FormShow() { ScrollBars0->setFocus(Qt::OtherFocusReason); }

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The box takes its new size first, because FormResize compares the picture with it.
    alignSceneBox();
    FormResize();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window is shown again after being hidden, so the steps below are kept to the first time.
    if (!m_shown) {
        m_shown = true;
        // The native window exists only once the form is shown, which is why this connection is
        // not made in connectHandlers. Moving to a screen with another pixel ratio then redraws
        // the pictures.
        if (QWindow *handle = window()->windowHandle())
            connect(handle, &QWindow::screenChanged, this, &TForm1::updateRenderRatio);
        // Start-up worked out the ratio before there was a native window; now the screen it really
        // lies on is known.
        updateRenderRatio();
        FormShow();
        // The platform's first paint request of the three paint boxes.
        sboxPaint();
        vboxPaint();
        aboxPaint();
    }
}

