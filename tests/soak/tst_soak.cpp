// The soak test: a real window driven by a long, seeded stream of random user
// events (presses, moves and releases of every mouse button, with and without
// Ctrl, anywhere in the window and beyond its edges; clicks on the buttons and
// check boxes; keys; start-value and gauge bar changes; the view's options:
// values, tangent and areas, earlier curves, thick lines, slow motion) with ticks of a stepped
// clock between them. After every event it checks what must always hold: the
// curves stay finite, the live values and all bars stay in range, the time
// cursor shows only while a run goes on, and the run buttons are never both
// disabled. Every few hundred events, at the next tick that leaves no shown
// diagram waiting for its paint, every shown picture must equal the one drawn
// anew for the lesson's state: no kept picture may miss a change.
//
// Environment:
//   LORVENTO_SOAK_SEED     the stream (default 20240611)
//   LORVENTO_SOAK_EVENTS   its length (default 200000, about 20 s; a long run: a few million)
//   LORVENTO_SOAK_TRACE=1  prints every event
// A failure names its seed and the index of the event; the same seed with
// LORVENTO_SOAK_EVENTS = index + 1 and tracing on replays it.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <random>
#include <set>
#include <string>
#include <unistd.h>

#include "controls.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "runclock.h"
#include "scenebox.h"
#include "history.h"
#include "tform1.h"

namespace {

constexpr quint32 DefaultSeed = 20240611;
constexpr qint64 DefaultEvents = 200000;
constexpr qint64 HistoryStretch = 2000; // events between two checks of the undo history
// Events between two checks of the shown pictures. A change between two ticks
// shows with the next one, and one that a tick's own painting brings about (a
// focused start-value bar following its curve) with the tick after it: the
// check waits for a tick after which no shown diagram waits for its paint.
constexpr qint64 PictureStretch = 250;

// The event in progress, written out when the process dies under it. A signal
// handler may only write bytes that are already there, so it is kept formatted.
char g_current[512] = "soak: no event yet\n";
size_t g_currentLength = std::strlen(g_current);
struct sigaction g_previous[NSIG];

void WriteCurrentEvent()
{
    const ssize_t written = ::write(STDERR_FILENO, g_current, g_currentLength);
    (void)written;
}

void OnFatalSignal(int sig, siginfo_t *info, void *context)
{
    WriteCurrentEvent();
    // Hand over to whoever handled the signal before (Qt Test's stack dump, a sanitizer).
    sigaction(sig, &g_previous[sig], nullptr);
    const struct sigaction &before = g_previous[sig];
    if (before.sa_flags & SA_SIGINFO) {
        if (before.sa_sigaction)
            before.sa_sigaction(sig, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(sig);
    } else {
        raise(sig); // delivered with the default action once this handler returns
    }
}

void InstallCrashNote()
{
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        struct sigaction action {};
        action.sa_sigaction = OnFatalSignal;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(sig, &action, &g_previous[sig]);
    }
    // A sanitizer report ends the process without a signal. Each sanitizer
    // runtime in the process (GCC loads ASan and UBSan as two) has its own hook.
    std::vector<std::string> objects;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *names) {
            static_cast<std::vector<std::string> *>(names)->push_back(info->dlpi_name);
            return 0;
        },
        &objects);
    std::set<void *> hooked;
    for (const std::string &name : objects) {
        void *object = dlopen(name.empty() ? nullptr : name.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!object)
            continue;
        void *setter = dlsym(object, "__sanitizer_set_death_callback");
        if (setter && hooked.insert(setter).second)
            reinterpret_cast<void (*)(void (*)())>(setter)(WriteCurrentEvent);
        dlclose(object);
    }
}

// The offscreen platform says this on every change of the window's fixed
// height; thousands of them would use up Qt Test's message budget.
QtMessageHandler g_nextHandler = nullptr;
void DropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    g_nextHandler(type, context, message);
}

quint64 EnvNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? value : fallback;
}

const char *ButtonName(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "M";
}

// Drives one window with random user events. Mouse events go where the
// window system and Qt would deliver them: a press to the widget under the
// pointer, which then takes every move, further press and release until the
// last button is up (unless it is hidden meanwhile, which ends the hold);
// with no button held, moves go to the widget under the pointer, and outside
// the window nothing arrives. They are marked spontaneous, so a press gives
// the focus as a real click does.
class EventStream {
public:
    EventStream(TForm1 &form, ManualRunClock &clock, quint32 seed)
        : f(form), clock(clock), rng(seed), pointer(400, 200)
    {
        QObject::connect(Control<QPushButton>(f, "ButtonPlay"), &QPushButton::clicked, [this] { ++stats.plays; });
        QObject::connect(Control<QCheckBox>(f, "CheckBoxa"), &QCheckBox::clicked, [this] { ++stats.viewToggles; });
        visibleButtons = {Control<QPushButton>(f, "ButtonPlay"), Control<QPushButton>(f, "ButtonRecord"), Control<QPushButton>(f, "ButtonReset"), Control<QPushButton>(f, "ButtonSmooth"), Control<QCheckBox>(f, "CheckBoxa"), Control<QCheckBox>(f, "CheckBoxSkala")};
        // Never the hidden "laden": its modal file dialog would stop the stream.
        hiddenButtons = {Control<QPushButton>(f, "Buttonsglaetten"), Control<QPushButton>(f, "Buttonvglaetten"), Control<QPushButton>(f, "BitBtn4"), Control<QToolButton>(f, "ModeButton")};
    }

    struct Stats {
        qint64 ticks = 0, runTicks = 0, runsCompleted = 0, plays = 0, recordings = 0;
        qint64 presses = 0, diagramPresses = 0, scenePresses = 0, gaugePresses = 0, moves = 0, dropped = 0;
        qint64 clicks = 0, viewToggles = 0, eventsWithView = 0, lingeringCursor = 0, optionChanges = 0;
        double largestSample = 0;
    } stats;

    // Sends one random event and describes it in `text`.
    void next()
    {
        visibleBefore = f.timeCursorShown();
        runningBefore = f.IsRunning();
        recordingBefore = f.IsRecording();
        recordingStartBefore = f.lesson().run().startTime();
        wasTick = false;
        text[0] = '\0';
        if (held == Qt::NoButton) {
            static const std::array<int, 11> weights = {30, 24, 7, 9, 1, 5, 3, 2, 3, 2, 1};
            switch (pick(weights)) {
            case 0: tick(); break;
            case 1: pressNew(); break;
            case 2: moveTo(nextPointer()); break;
            case 3: clickVisible(); break;
            case 4: clickHidden(); break;
            case 5: startBar(); break;
            case 6: key(); break;
            case 7: setGauge(); break;
            case 8: pressOn(randomGauge()); break;
            case 9: paint(); break;
            default: option(); break;
            }
        } else {
            // Long holds on the car and the gauges, so that recordings take their input from them.
            const bool recordingInput = grabber && (grabber == Control<SceneBox>(f, "autoBox") || qobject_cast<GaugeBar *>(grabber));
            const std::array<int, 8> weights = {32, 45, recordingInput ? 3 : 10, 3, 3, 2, 1, 1};
            switch (pick(weights)) {
            case 0: tick(); break;
            case 1: moveTo(nextPointer()); break;
            case 2: releaseOne(); break;
            case 3: pressAnother(); break;
            case 4: clickVisible(); break;
            case 5: startBar(); break;
            case 6: setGauge(); break;
            default: key(); break;
            }
        }
        // Qt lets go of a held widget that gets hidden.
        if (grabber && !grabber->isVisible())
            grabber = nullptr;
        if (Control<QCheckBox>(f, "CheckBoxa")->isChecked())
            ++stats.eventsWithView;
    }

    // What is broken after the last event, or an empty string.
    QString broken()
    {
        const MotionRecord &m = f.lesson().motion();
        for (const auto &[curve, name] : {std::pair{&m.sCurve, "sCurve"}, {&m.vCurve, "vCurve"}, {&m.aCurve, "aCurve"}}) {
            for (int i = 0; i < SampleCount; ++i) {
                const float x = (*curve)[i];
                if (!std::isfinite(x))
                    return QStringLiteral("%1[%2] = %3").arg(QLatin1String(name)).arg(i).arg(double(x));
                stats.largestSample = std::max(stats.largestSample, double(std::fabs(x)));
            }
        }
        if (!std::isfinite(m.liveS))
            return QStringLiteral("liveS = %1").arg(double(m.liveS));
        if (!(m.liveV >= -10.0f && m.liveV <= 10.0f))
            return QStringLiteral("liveV = %1").arg(double(m.liveV));
        if (!(m.liveA >= -10.0f && m.liveA <= 10.0f))
            return QStringLiteral("liveA = %1").arg(double(m.liveA));
        for (const QScrollBar *bar : {static_cast<QScrollBar *>(Control<StartBar>(f, "ScrollBars0")), static_cast<QScrollBar *>(Control<StartBar>(f, "ScrollBarv0")),
                                      static_cast<QScrollBar *>(Control<StartBar>(f, "ScrollBara0"))}) {
            if (bar->value() < -75 || bar->value() > 75)
                return QStringLiteral("%1 at %2").arg(bar->objectName()).arg(bar->value());
        }
        for (const GaugeBar *bar : {Control<GaugeBar>(f, "ScrollBarS"), Control<GaugeBar>(f, "ScrollbarV"), Control<GaugeBar>(f, "ScrollbarA")}) {
            if (bar->position() < -75 || bar->position() > 75)
                return QStringLiteral("%1 at %2").arg(bar->objectName()).arg(bar->position());
        }
        if (f.lesson().run().index() < 0 || f.lesson().run().index() > 749)
            return QStringLiteral("timeIndex = %1").arg(f.lesson().run().index());
        if (!Control<QPushButton>(f, "ButtonPlay")->isEnabled() && !Control<QPushButton>(f, "ButtonRecord")->isEnabled())
            return QStringLiteral("both run buttons are disabled");

        // The cursor appears only in a tick of a run, and every tick outside a run hides it.
        // A run stopped between ticks (a press in a diagram, a start-value bar) leaves it
        // standing until the next tick, and so does a tick whose repaint moves a focused
        // start-value bar, which stops the run after the cursor was placed.
        // A sample held for looking at (a press in the strip of time labels) shows it too.
        const bool visible = f.timeCursorShown();
        const bool held = f.lesson().run().heldIndex() >= 0;
        // A recording started by this event (the button, a press on the car or a
        // gauge bar) ran its first tick at once.
        const bool recordingStarted =
            f.IsRecording() && (!recordingBefore || f.lesson().run().startTime() != recordingStartBefore);
        if (recordingStarted)
            ++stats.recordings;
        if (visible && wasTick && !runningBefore && !held)
            return QStringLiteral("a tick outside a run left the time cursor visible");
        if (visible && !visibleBefore && !(wasTick && runningBefore) && !recordingStarted && !held)
            return QStringLiteral("the time cursor appeared outside a tick of a run");
        if (held && f.timeCursorX() != Control<QWidget>(f, "Panels")->x() + Control<PaintBox>(f, "sbox")->x() + f.lesson().run().heldIndex() && wasTick)
            return QStringLiteral("the time cursor is not at the held sample");
        if (visible && !f.IsRunning())
            ++stats.lingeringCursor;

        if (!modalSeen.isEmpty())
            return modalSeen;
        return QString();
    }

    // Closes any modal window at once (its event loop runs the timers) and remembers it as a fault.
    void watchForModals(QTimer &timer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modalSeen = QStringLiteral("a modal window opened: %1").arg(modal->metaObject()->className());
                modal->close();
            }
        });
        timer.start(200);
    }

    char text[320] = {};
    bool ticked() const { return wasTick; } // the last event ran the window's tick

private:
    TForm1 &f;
    ManualRunClock &clock;
    std::mt19937 rng;
    QPoint pointer; // in the window's coordinates, also outside it
    Qt::MouseButtons held = Qt::NoButton;
    QPointer<QWidget> grabber;
    bool justReleased = false;
    Qt::MouseButton lastReleased = Qt::NoButton;
    std::vector<QAbstractButton *> visibleButtons, hiddenButtons;
    QString modalSeen;
    bool visibleBefore = false, runningBefore = false, wasTick = false;
    bool recordingBefore = false;
    double recordingStartBefore = 0;

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }
    template <size_t N> int pick(const std::array<int, N> &weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = uniform(0, total - 1);
        for (size_t i = 0; i < N; ++i) {
            if (r < weights[i])
                return int(i);
            r -= weights[i];
        }
        return int(N - 1);
    }
    template <typename T> T *pickOf(const std::vector<T *> &items) { return items[size_t(uniform(0, int(items.size()) - 1))]; }

    Qt::KeyboardModifiers pickMods() { return chance(0.25) ? Qt::ControlModifier : Qt::NoModifier; }
    // A button that is not held, or NoButton when all are.
    Qt::MouseButton pickButton(Qt::MouseButtons notThese)
    {
        std::vector<Qt::MouseButton> free;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                  Qt::RightButton, Qt::MiddleButton}) {
            if (!(notThese & b))
                free.push_back(b);
        }
        return free.empty() ? Qt::NoButton : free[size_t(uniform(0, int(free.size()) - 1))];
    }

    // Draws x before y: the order of a constructor's arguments is not fixed, a replay's must be.
    QPoint randomPoint(int x0, int x1, int y0, int y1)
    {
        const int x = uniform(x0, x1);
        const int y = uniform(y0, y1);
        return QPoint(x, y);
    }
    QRect rectOf(const QWidget *w) const { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); }
    QPoint inside(const QRect &r, int margin = 0)
    {
        return randomPoint(r.left() - margin, r.right() + margin, r.top() - margin, r.bottom() + margin);
    }
    QPoint clampToWindow(QPoint p) const
    {
        return QPoint(std::clamp(p.x(), 0, f.width() - 1), std::clamp(p.y(), 0, f.height() - 1));
    }
    int carColumn() const
    {
        const double x = PosToPixel(f.lesson().motion().liveS);
        return std::isfinite(x) ? int(std::clamp(x, -2000.0, 3000.0)) : 0;
    }
    GaugeBar *randomGauge()
    {
        std::vector<GaugeBar *> shown;
        for (GaugeBar *g : {Control<GaugeBar>(f, "ScrollBarS"), Control<GaugeBar>(f, "ScrollbarV"), Control<GaugeBar>(f, "ScrollbarA")})
            if (g->isVisible())
                shown.push_back(g);
        return pickOf(shown);
    }

    // Mostly the diagrams, the car and the bars; sometimes anywhere in the window.
    QPoint pressPoint()
    {
        const int r = uniform(0, 99);
        if (r < 50) {
            std::vector<QWidget *> areas = {Control<ShapeControl>(f, "Shapes"), Control<ShapeControl>(f, "Shapev")};
            if (Control<ShapeControl>(f, "Shapea")->isVisible())
                areas.push_back(Control<ShapeControl>(f, "Shapea"));
            return clampToWindow(inside(rectOf(pickOf(areas)), 4));
        }
        if (r < 67) {
            const int y = uniform(0, Control<SceneBox>(f, "autoBox")->height() - 1);
            const int x = chance(0.7) ? carColumn() + uniform(-120, 320) : uniform(0, f.width() - 1);
            return clampToWindow(QPoint(x, y));
        }
        if (r < 75)
            return clampToWindow(inside(rectOf(randomGauge())));
        if (r < 80) {
            std::vector<QWidget *> bars = {Control<StartBar>(f, "ScrollBars0"), Control<StartBar>(f, "ScrollBarv0")};
            if (Control<StartBar>(f, "ScrollBara0")->isVisible())
                bars.push_back(Control<StartBar>(f, "ScrollBara0"));
            return clampToWindow(inside(rectOf(pickOf(bars))));
        }
        return randomPoint(0, f.width() - 1, 0, f.height() - 1);
    }

    // Small steps while dragging, jumps now and then, far beyond the edges too.
    QPoint nextPointer()
    {
        const int r = uniform(0, 99);
        if (r < 65) {
            const int reach = chance(0.1) ? 250 : 40;
            return pointer + randomPoint(-reach, reach, -reach, reach);
        }
        if (r < 85)
            return pressPoint();
        return randomPoint(-600, f.width() + 600, -600, f.height() + 600);
    }

    QWidget *widgetUnder(QPoint p)
    {
        if (!f.rect().contains(p))
            return nullptr;
        QWidget *w = f.childAt(p);
        return w ? w : &f;
    }

    void deliver(QWidget *to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers mods)
    {
        const QPointF global = f.mapToGlobal(QPointF(at));
        QMouseEvent e(type, to->mapFromGlobal(global), global, button, held, mods);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(to, &e);
    }

    void note(const char *what, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint at, const QWidget *to)
    {
        std::snprintf(text, sizeof text, "%s%s%s at (%d,%d) -> %s", what, b == Qt::NoButton ? "" : ButtonName(b),
                      (mods & Qt::ControlModifier) ? " ctrl" : "", at.x(), at.y(),
                      to ? qPrintable(to->objectName()) : "(nothing)");
    }

    void countPress(const QWidget *to)
    {
        ++stats.presses;
        if (to == Control<SceneBox>(f, "autoBox"))
            ++stats.scenePresses;
        else if (qobject_cast<const GaugeBar *>(to))
            ++stats.gaugePresses;
        else if (isDiagramArea(to))
            ++stats.diagramPresses;
    }

    bool isDiagramArea(const QWidget *w) const
    {
        const std::array<const QWidget *, 9> areas = {Control<PaintBox>(f, "sbox"),  Control<PaintBox>(f, "vbox"),  Control<PaintBox>(f, "abox"),    Control<ShapeControl>(f, "Shapes"), Control<ShapeControl>(f, "Shapev"),
                                                      Control<ShapeControl>(f, "Shapea"), Control<ShapeControl>(f, "ShapeRs"), Control<ShapeControl>(f, "ShapeRv"), Control<ShapeControl>(f, "ShapeRa")};
        return std::find(areas.begin(), areas.end(), w) != areas.end();
    }

    void press(Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint at)
    {
        QWidget *under = widgetUnder(at);
        if (held == Qt::NoButton)
            grabber = under;
        QWidget *to = grabber ? grabber.data() : under;
        pointer = at;
        held |= b;
        note("press ", b, mods, at, to);
        if (!to)
            return;
        countPress(to);
        deliver(to, QEvent::MouseButtonPress, at, b, mods);
        // A quick second press of the same button is also a double click.
        if (justReleased && lastReleased == b && chance(0.5)) {
            std::strncat(text, " +double", sizeof text - std::strlen(text) - 1);
            deliver(to, QEvent::MouseButtonDblClick, at, b, mods);
        }
        justReleased = false;
    }

    void pressNew()
    {
        const Qt::MouseButton b = pickButton(Qt::NoButton);
        const Qt::KeyboardModifiers mods = pickMods();
        press(b, mods, pressPoint());
    }
    void pressOn(QWidget *w)
    {
        const Qt::MouseButton b = pickButton(Qt::NoButton);
        const Qt::KeyboardModifiers mods = pickMods();
        press(b, mods, clampToWindow(inside(rectOf(w))));
    }

    void pressAnother()
    {
        const Qt::MouseButton b = pickButton(held);
        if (b == Qt::NoButton)
            return releaseOne();
        const Qt::KeyboardModifiers mods = pickMods();
        press(b, mods, chance(0.7) ? pointer : nextPointer());
    }

    void moveTo(QPoint at)
    {
        pointer = at;
        justReleased = false;
        const Qt::KeyboardModifiers mods = pickMods();
        QWidget *to = held != Qt::NoButton ? grabber.data() : widgetUnder(at);
        note("move", Qt::NoButton, mods, at, to);
        if (held != Qt::NoButton)
            std::snprintf(text + std::strlen(text), sizeof text - std::strlen(text), " holding %s%s%s",
                          (held & Qt::LeftButton) ? "L" : "", (held & Qt::RightButton) ? "R" : "",
                          (held & Qt::MiddleButton) ? "M" : "");
        ++stats.moves;
        if (!to) {
            ++stats.dropped;
            return;
        }
        deliver(to, QEvent::MouseMove, at, Qt::NoButton, mods);
    }

    void releaseOne()
    {
        std::vector<Qt::MouseButton> down;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & b)
                down.push_back(b);
        const Qt::MouseButton b = down[size_t(uniform(0, int(down.size()) - 1))];
        const QPoint at = chance(0.6) ? pointer : nextPointer();
        const Qt::KeyboardModifiers mods = pickMods();
        pointer = at;
        held &= ~b;
        QWidget *to = grabber.data();
        note("release ", b, mods, at, to);
        if (to)
            deliver(to, QEvent::MouseButtonRelease, at, b, mods);
        if (held == Qt::NoButton)
            grabber = nullptr;
        justReleased = true;
        lastReleased = b;
    }

    void tick()
    {
        wasTick = true;
        const int r = uniform(0, 999);
        double dt;
        if (r < 900)
            dt = uniform(0, 40) / 1000.0;
        else if (r < 960)
            dt = uniform(100, 3000) / 1000.0; // a stall
        else if (r < 990)
            dt = -uniform(1, 2000) / 1000.0; // a clock set back
        else if (r < 995)
            dt = uniform(10, 100000); // a very long stall
        else
            dt = -double(uniform(10, 100000));
        clock.advance(dt);
        const bool running = f.IsRunning();
        f.TimerTimer();
        ++stats.ticks;
        if (running) {
            ++stats.runTicks;
            if (!f.IsRunning() && f.lesson().run().index() == 749)
                ++stats.runsCompleted;
        }
        std::snprintf(text, sizeof text, "tick %+.3f s -> index %d%s", dt, f.lesson().run().index(), running ? " (run)" : "");
    }

    // A real click at a point of the button when the mouse is free; else (the mouse
    // is busy elsewhere) as from the keyboard or a test, which moves no focus.
    void clickOn(QAbstractButton *button)
    {
        ++stats.clicks;
        const QPoint at = inside(rectOf(button));
        if (held == Qt::NoButton && chance(0.8)) {
            press(Qt::LeftButton, Qt::NoModifier, at);
            held &= ~Qt::LeftButton;
            if (grabber)
                deliver(grabber, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier);
            grabber = nullptr;
            justReleased = false;
            std::snprintf(text, sizeof text, "click '%s' at (%d,%d)", qPrintable(button->text()), at.x(), at.y());
        } else if (chance(0.5)) {
            const Qt::KeyboardModifiers mods = pickMods();
            QTest::mouseClick(button, Qt::LeftButton, mods, button->mapFrom(&f, at));
            std::snprintf(text, sizeof text, "QTest::mouseClick '%s'", qPrintable(button->text()));
        } else {
            button->click();
            std::snprintf(text, sizeof text, "click() '%s'", qPrintable(button->text()));
        }
    }

    void clickVisible()
    {
        static const std::array<int, 6> weights = {25, 25, 6, 10, 19, 15};
        clickOn(visibleButtons[size_t(pick(weights))]);
    }

    void clickHidden()
    {
        QAbstractButton *b = pickOf(hiddenButtons);
        b->click();
        std::snprintf(text, sizeof text, "click() hidden %s", qPrintable(b->objectName()));
    }

    // The focus onto a start-value bar, then a key or a new value.
    void startBar()
    {
        StartBar *bar = pickOf(std::vector<StartBar *>{Control<StartBar>(f, "ScrollBars0"), Control<StartBar>(f, "ScrollBarv0"), Control<StartBar>(f, "ScrollBara0")});
        bar->setFocus(Qt::TabFocusReason);
        if (chance(0.7)) {
            static const std::array<Qt::Key, 6> keys = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp,
                                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key k = keys[size_t(uniform(0, 5))];
            QWidget *focus = QApplication::focusWidget();
            if (focus)
                QTest::keyClick(focus, k);
            std::snprintf(text, sizeof text, "focus %s, key %s to %s", qPrintable(bar->objectName()),
                          qPrintable(QKeySequence(k).toString()), focus ? qPrintable(focus->objectName()) : "nothing");
        } else {
            const int value = uniform(-90, 90);
            bar->setValue(value);
            std::snprintf(text, sizeof text, "focus %s, setValue %d", qPrintable(bar->objectName()), value);
        }
    }

    // A key to whatever has the focus: moving the focus, pressing a focused button, stepping a bar.
    void key()
    {
        static const std::array<Qt::Key, 9> keys = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Space,
                                                    Qt::Key_Up,       Qt::Key_Down,    Qt::Key_PageUp,
                                                    Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End};
        const Qt::Key k = keys[size_t(uniform(0, 8))];
        QWidget *focus = QApplication::focusWidget();
        if (focus)
            QTest::keyClick(focus, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        std::snprintf(text, sizeof text, "key %s to %s", qPrintable(QKeySequence(k).toString()),
                      focus ? qPrintable(focus->objectName()) : "nothing");
    }

    // One of the view's options switched, or another playback speed, also in
    // the middle of a run.
    struct Options {
        bool values = false, calculus = false, previous = false, thick = false;
    } options;

    void option()
    {
        ++stats.optionChanges;
        switch (uniform(0, 4)) {
        case 0:
            f.SetShowValues(options.values = !options.values);
            std::snprintf(text, sizeof text, "values %s", options.values ? "on" : "off");
            break;
        case 1:
            f.SetShowCalculus(options.calculus = !options.calculus);
            std::snprintf(text, sizeof text, "tangent and areas %s", options.calculus ? "on" : "off");
            break;
        case 2:
            // The earlier curves and thick lines repaint everything with a tick of their own.
            wasTick = true;
            f.SetShowPrevious(options.previous = !options.previous);
            std::snprintf(text, sizeof text, "earlier curves %s", options.previous ? "on" : "off");
            break;
        case 3:
            wasTick = true;
            f.SetThickLines(options.thick = !options.thick);
            std::snprintf(text, sizeof text, "thick lines %s", options.thick ? "on" : "off");
            break;
        default: {
            static const std::array<double, 3> speeds = {1.0, 0.5, 0.25};
            const double speed = speeds[size_t(uniform(0, 2))];
            f.SetSpeed(speed);
            std::snprintf(text, sizeof text, "speed %g", speed);
        }
        }
    }

    void setGauge()
    {
        GaugeBar *g = pickOf(std::vector<GaugeBar *>{Control<GaugeBar>(f, "ScrollBarS"), Control<GaugeBar>(f, "ScrollbarV"), Control<GaugeBar>(f, "ScrollbarA")});
        const int p = uniform(-100, 100);
        g->setPosition(p);
        std::snprintf(text, sizeof text, "%s setPosition %d", qPrintable(g->objectName()), p);
    }

    // Lets the window paint itself: at once, or through the event loop when no button is held.
    void paint()
    {
        if (chance(0.5)) {
            QCoreApplication::processEvents();
            std::snprintf(text, sizeof text, "process events");
        } else {
            f.repaint();
            std::snprintf(text, sizeof text, "repaint");
        }
    }
};

// A shown diagram whose change came after the last frame.
bool WaitsForPaint(const TForm1 &f)
{
    const DiagramSet waiting = f.waitingForPaint();
    for (const auto &[id, box] : {std::pair{DiagramS, "sbox"}, {DiagramV, "vbox"}, {DiagramA, "abox"}})
        if (waiting.has(id) && Control<PaintBox>(f, box)->isVisible())
            return true;
    return false;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallCrashNote();
        g_nextHandler = qInstallMessageHandler(DropPlatformNoise);
    }

    void randomUserEventsKeepTheWindowSound()
    {
        const quint32 seed = quint32(EnvNumber("LORVENTO_SOAK_SEED", DefaultSeed));
        const qint64 count = qint64(EnvNumber("LORVENTO_SOAK_EVENTS", DefaultEvents));
        const bool trace = qEnvironmentVariableIntValue("LORVENTO_SOAK_TRACE") != 0;

        ManualRunClock clock;
        clock.set(1000.0);
        TForm1::Options options{QSize(1024, 768), &clock, false};
        options.undoLimit = 0; // every step of a stretch is kept, so undoing all of it must reach its start
        TForm1 form(options);
        History undoHistory(form.lesson(), options.undoLimit);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        EventStream stream(form, clock, seed);
        QTimer modalWatch;
        stream.watchForModals(modalWatch);
        QString problem = stream.broken();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));

        // The last events, for the report of a failure.
        constexpr int Kept = 40;
        std::array<QByteArray, Kept> recent;
        QElapsedTimer elapsed;
        elapsed.start();
        Curves stretchStart = form.lesson().document().curves();
        qint64 historyChecks = 0, stepsChecked = 0, pictureChecks = 0;
        qint64 pictureCheckDueSince = -1;
        for (qint64 i = 0; i < count; ++i) {
            g_currentLength = size_t(std::snprintf(g_current, sizeof g_current,
                                                   "soak: died at seed %u, event %lld, which came after: %s\n", seed, i,
                                                   i > 0 ? recent[size_t((i - 1) % Kept)].constData() : "start"));
            g_currentLength = std::min(g_currentLength, sizeof g_current - 1);
            stream.next();
            recent[size_t(i % Kept)] = QByteArray(stream.text);
            g_currentLength = size_t(std::snprintf(g_current, sizeof g_current,
                                                   "soak: died at seed %u, event %lld: %s\n", seed, i, stream.text));
            g_currentLength = std::min(g_currentLength, sizeof g_current - 1);
            if (trace) // straight to stderr: Qt Test would stop printing after a few thousand messages
                std::fprintf(stderr, "%lld: %s\n", i, stream.text);
            problem = stream.broken();
            if (pictureCheckDueSince < 0 && (i + 1) % PictureStretch == 0)
                pictureCheckDueSince = i;
            if (problem.isEmpty() && pictureCheckDueSince >= 0 && stream.ticked()) {
                if (!WaitsForPaint(form)) {
                    pictureCheckDueSince = -1;
                    ++pictureChecks;
                    const QStringList unlike = form.picturesUnlikeFresh();
                    if (!unlike.isEmpty())
                        problem = QStringLiteral("shown unlike the picture drawn anew: %1")
                                      .arg(unlike.join(QLatin1String(", ")));
                } else if (i - pictureCheckDueSince > PictureStretch) {
                    problem = QStringLiteral("a shown diagram waited for its paint through %1 events")
                                  .arg(i - pictureCheckDueSince);
                }
            }
            if (!problem.isEmpty()) {
                QString history;
                for (qint64 k = std::max<qint64>(0, i - Kept + 1); k <= i; ++k)
                    history += QStringLiteral("  %1: %2\n").arg(k).arg(QString::fromUtf8(recent[size_t(k % Kept)]));
                const QString message =
                    QStringLiteral("seed %1, event %2 (%3): %4\nreplay: LORVENTO_SOAK_SEED=%1 LORVENTO_SOAK_EVENTS=%5 "
                                   "LORVENTO_SOAK_TRACE=1 tst_soak\nthe events up to it:\n%6")
                        .arg(seed)
                        .arg(i)
                        .arg(QString::fromUtf8(stream.text), problem)
                        .arg(i + 1)
                        .arg(history);
                QFAIL(qPrintable(message));
            }
            if ((i + 1) % HistoryStretch == 0 || i + 1 == count) {
                // Undoing every step of the stretch gives its start bit for bit, redoing
                // every step its end. The stretch then starts afresh with an empty history.
                form.StopRun();
                form.lesson().prepareUndo();
                const Curves end = form.lesson().document().curves();
                QUndoStack *history = &undoHistory.stack();
                stepsChecked += history->count();
                while (history->canUndo())
                    undoHistory.undo();
                QVERIFY2(form.lesson().document().curves() == stretchStart,
                         qPrintable(QStringLiteral("seed %1, event %2: undoing all %3 steps did not give the start")
                                        .arg(seed).arg(i).arg(history->count())));
                while (history->canRedo())
                    undoHistory.redo();
                QVERIFY2(form.lesson().document().curves() == end,
                         qPrintable(QStringLiteral("seed %1, event %2: redoing all %3 steps did not give the end")
                                        .arg(seed).arg(i).arg(history->count())));
                history->clear();
                stretchStart = end;
                ++historyChecks;
            }
        }
        qInfo("soak: history checked %lld times, %lld steps undone and redone", historyChecks, stepsChecked);
        qInfo("soak: shown pictures checked against ones drawn anew %lld times", pictureChecks);

        const auto &s = stream.stats;
        qInfo("soak: seed %u, %lld events in %.1f s", seed, count, elapsed.elapsed() / 1000.0);
        qInfo("soak: %lld ticks (%lld in a run), %lld runs completed, %lld plays, %lld recordings started",
              s.ticks, s.runTicks, s.runsCompleted, s.plays, s.recordings);
        qInfo("soak: %lld presses (%lld in diagrams, %lld on the scene, %lld on gauges), %lld moves (%lld "
              "undelivered), %lld button clicks",
              s.presses, s.diagramPresses, s.scenePresses, s.gaugePresses, s.moves, s.dropped, s.clicks);
        qInfo("soak: acceleration view toggled %lld times, shown during %lld events; cursor left standing after "
              "%lld events; largest |sample| %g",
              s.viewToggles, s.eventsWithView, s.lingeringCursor, s.largestSample);
        qInfo("soak: %lld changes of the view's options and the speed", s.optionChanges);
    }
};

int main(int argc, char *argv[])
{
    // A long stream outlasts QtTest's five-minute watchdog, above all under the
    // sanitizers; ctest's own time limit still ends a run that hangs.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArrayLiteral("86400000"));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSoak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_soak.moc"
