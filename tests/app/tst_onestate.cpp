// One state on screen: after a command the views that show a moment of the
// curves (the time cursor, the values in the scene, each diagram's marker, the
// tangent and the areas) all show the lesson's moment, or none of them shows
// one; every picture is the one drawn anew for that state; and the car and the
// dials stand where the command leaves them: resting after a stop, at the start
// of curves that came from elsewhere, at the curves' values of a held sample.
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "mainwindow.h"
#include "paintbox.h"
#include "windowfixture.h"

namespace {

// Where the lesson stands when the command comes.
enum class State {
    Playing,         // a playback at a sample
    Paused,          // that playback paused
    ResumedSlow,     // paused, resumed at a quarter of the speed and ticked on
    PausedAfterSlow, // that slow playback paused again
    Held,            // no run, a sample held by a scrub
};

enum class Command { Esc, RunsOut, UndoEdit, UndoStroke, RedoEdit, RedoStroke, Open, Step, Scrub };

// Where the command leaves the car and the dials.
enum class Car {
    Rests,    // a stop: the car where it was, the dials at zero
    AtStart,  // new curves: the car at their first position, the dials at zero
    AtMoment, // a held sample: car and dials at the curves' values there
};

Car CarAfter(Command command)
{
    switch (command) {
    case Command::Esc:
    case Command::RunsOut:
        return Car::Rests;
    case Command::Step:
    case Command::Scrub:
        return Car::AtMoment;
    default:
        return Car::AtStart;
    }
}

constexpr int RunSample = 200;  // where the playback stands when it is paused
constexpr int HeldSample = 300; // the sample a scrub holds

// Curves whose tangent turns and whose areas lie on both sides of zero, and
// which do not start at zero, so the car's place at the start means something.
void FirstMotion(MotionRecord &m)
{
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = float(4.0 * std::sin(i / 60.0) - 1.5);
    DeriveFromS(m);
}

void OtherMotion(MotionRecord &m)
{
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = float(3.0 * std::cos(i / 45.0) + 2.0);
    DeriveFromS(m);
}

void Edit(TForm1 &f, void (*motion)(MotionRecord &))
{
    f.lesson().edit(DiagramSet::all(), [motion](MotionRecord &m, SmoothScratch &) { motion(m); });
}

void Stroke(QWidget *box)
{
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 30));
    QTest::mouseMove(box, QPoint(300, 75));
    QTest::mouseMove(box, QPoint(400, 120));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(400, 120));
}

QString Describe(const TForm1::ShownMoments &m)
{
    return QStringLiteral("cursor %1, values %2, markers s %3 v %4 a %5, tangent %6, areas v %7 a %8")
        .arg(m.cursor)
        .arg(m.values)
        .arg(m.marker[DiagramS])
        .arg(m.marker[DiagramV])
        .arg(m.marker[DiagramA])
        .arg(m.calculus[DiagramS])
        .arg(m.calculus[DiagramV])
        .arg(m.calculus[DiagramA]);
}

QString DescribeCar(float s, float v, float a)
{
    return QStringLiteral("car at %1 m, dials %2 m/s, %3 m/s²")
        .arg(double(s), 0, 'g', 9)
        .arg(double(v), 0, 'g', 9)
        .arg(double(a), 0, 'g', 9);
}

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Command)

class TestOneState : public QObject {
    Q_OBJECT
    WindowFixture fx; // for its clock; the window is a MainWindow, which keeps the files
    std::unique_ptr<MainWindow> window;

    TForm1 &make()
    {
        fx.clock.set(1000.0);
        window = std::make_unique<MainWindow>(TForm1::Options{QSize(1024, 768), &fx.clock, false});
        window->files().setShowMessages(false);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        return window->form();
    }

    void tickAt(TForm1 &f, int index)
    {
        fx.clock.set(f.lesson().run().startTime() + index / 75.0);
        f.TimerTimer();
        QCOMPARE(f.lesson().run().index(), index);
    }

    void enter(TForm1 &f, State state)
    {
        Control<QPushButton>(f, "ButtonPlay")->click();
        tickAt(f, RunSample);
        switch (state) {
        case State::Playing:
            break;
        case State::Paused:
            f.PauseOrResume();
            QCOMPARE(f.lesson().run().heldIndex(), RunSample);
            break;
        case State::ResumedSlow:
        case State::PausedAfterSlow:
            f.PauseOrResume();
            f.SetSpeed(0.25);
            f.PauseOrResume();
            fx.clock.advance(2.0); // half a second of motion
            f.TimerTimer();
            QVERIFY(f.IsPlaying());
            QCOMPARE_GT(f.lesson().run().index(), RunSample);
            if (state == State::PausedAfterSlow) {
                f.PauseOrResume();
                QVERIFY(!f.IsRunning() && f.lesson().run().isPaused());
            }
            break;
        case State::Held:
            f.EndRun();
            f.TimeStripMouse(HeldSample);
            QCOMPARE(f.lesson().run().heldIndex(), HeldSample);
            break;
        }
    }

    // What the window shows against the rule: one moment, fresh pictures, the car and the dials.
    static QStringList faultsIn(TForm1 &f, const QString &when, Car car, float restingS)
    {
        QStringList faults;
        const int moment = f.lesson().moment().value_or(-1);
        TForm1::ShownMoments one;
        one.cursor = one.values = moment;
        std::fill(std::begin(one.marker), std::end(one.marker), moment);
        std::fill(std::begin(one.calculus), std::end(one.calculus), moment);
        const QString shown = Describe(f.shownMoments());
        if (shown != Describe(one))
            faults << QStringLiteral("%1, the lesson's moment %2: %3").arg(when).arg(moment).arg(shown);

        const QStringList unlike = f.picturesUnlikeFresh();
        if (!unlike.isEmpty())
            faults << QStringLiteral("%1: unlike the fresh pictures: %2").arg(when, unlike.join(QLatin1String(", ")));

        const MotionRecord &m = f.lesson().motion();
        QString expected;
        switch (car) {
        case Car::Rests:
            expected = DescribeCar(restingS, 0, 0);
            break;
        case Car::AtStart:
            expected = DescribeCar(m.sCurve[0], 0, 0);
            break;
        case Car::AtMoment:
            if (moment < 0)
                return faults << QStringLiteral("%1: no moment").arg(when);
            expected = DescribeCar(m.sCurve[moment], m.vCurve[moment], m.aCurve[moment]);
            break;
        }
        const QString carShown = DescribeCar(m.liveS, m.liveV, m.liveA);
        if (carShown != expected)
            faults << QStringLiteral("%1: %2, not %3").arg(when, carShown, expected);
        return faults;
    }

private slots:
    void cleanup() { window.reset(); }

    void everyViewShowsTheCursorsMoment_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("amount"); // the steps of a step, the column of a scrub

        QTest::newRow("Esc during a playback") << State::Playing << Command::Esc << 0;
        QTest::newRow("Esc while paused") << State::Paused << Command::Esc << 0;
        QTest::newRow("Esc after pause and resume at quarter speed") << State::ResumedSlow << Command::Esc << 0;
        QTest::newRow("Esc paused again after quarter speed") << State::PausedAfterSlow << Command::Esc << 0;
        QTest::newRow("Esc at a scrubbed sample") << State::Held << Command::Esc << 0;

        QTest::newRow("the playback runs out") << State::Playing << Command::RunsOut << 0;
        QTest::newRow("the playback runs out at quarter speed") << State::ResumedSlow << Command::RunsOut << 0;

        QTest::newRow("undo of an edit during a playback") << State::Playing << Command::UndoEdit << 0;
        QTest::newRow("undo of a stroke while paused") << State::Paused << Command::UndoStroke << 0;
        QTest::newRow("undo of a stroke at quarter speed") << State::ResumedSlow << Command::UndoStroke << 0;
        QTest::newRow("undo of an edit at a scrubbed sample") << State::Held << Command::UndoEdit << 0;

        QTest::newRow("redo of a stroke during a playback") << State::Playing << Command::RedoStroke << 0;
        QTest::newRow("redo of an edit while paused") << State::Paused << Command::RedoEdit << 0;
        QTest::newRow("redo of an edit at quarter speed") << State::ResumedSlow << Command::RedoEdit << 0;
        QTest::newRow("redo of a stroke at a scrubbed sample") << State::Held << Command::RedoStroke << 0;

        QTest::newRow("opening a file during a playback") << State::Playing << Command::Open << 0;
        QTest::newRow("opening a file while paused") << State::Paused << Command::Open << 0;
        QTest::newRow("opening a file at quarter speed") << State::ResumedSlow << Command::Open << 0;
        QTest::newRow("opening a file at a scrubbed sample") << State::Held << Command::Open << 0;

        QTest::newRow("a step on while paused") << State::Paused << Command::Step << 1;
        QTest::newRow("ten steps back while paused") << State::Paused << Command::Step << -10;
        QTest::newRow("a step on, paused again after quarter speed") << State::PausedAfterSlow << Command::Step << 1;
        QTest::newRow("ten steps back at a scrubbed sample") << State::Held << Command::Step << -10;
        QTest::newRow("steps back past the first sample") << State::Held << Command::Step << -HeldSample - 5;

        QTest::newRow("a scrub with no run") << State::Held << Command::Scrub << 120;
        QTest::newRow("a scrub while paused") << State::Paused << Command::Scrub << 500;
        QTest::newRow("a scrub, paused again after quarter speed") << State::PausedAfterSlow << Command::Scrub << 40;
    }

    void everyViewShowsTheCursorsMoment()
    {
        QFETCH(State, state);
        QFETCH(Command, command);
        QFETCH(int, amount);
        TForm1 &f = make();
        f.TimerTimer(); // the window's timer ticks at once
        Edit(f, FirstMotion);
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(Control<QCheckBox>(f, "CheckBoxa")->isChecked() && Control<PaintBox>(f, "abox")->isVisibleTo(&f));
        f.SetShowValues(true);
        f.SetShowCalculus(true);
        f.TimerTimer();

        // What the command is to take back, bring back or open.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fahrt.csv"));
        switch (command) {
        case Command::UndoEdit:
        case Command::RedoEdit:
            Edit(f, OtherMotion);
            break;
        case Command::UndoStroke:
        case Command::RedoStroke:
            Stroke(Control<PaintBox>(f, "sbox"));
            break;
        case Command::Open:
            QVERIFY(window->files().saveTo(path));
            Edit(f, OtherMotion);
            break;
        default:
            break;
        }
        if (command == Command::RedoEdit || command == Command::RedoStroke)
            window->undo();

        enter(f, state);
        if (QTest::currentTestFailed())
            return;
        const int before = f.lesson().moment().value_or(-1);
        QVERIFY(before >= 0);
        const Car car = CarAfter(command);
        const float restingS = f.lesson().motion().liveS;
        const Curves curvesBefore = f.lesson().document().curves();
        QStringList faults = faultsIn(f, QStringLiteral("before the command"), Car::AtMoment, restingS);

        switch (command) {
        case Command::Esc:
            f.EndRun();
            break;
        case Command::RunsOut:
            fx.clock.advance(100.0);
            f.TimerTimer();
            QVERIFY(!f.IsRunning());
            break;
        case Command::UndoEdit:
        case Command::UndoStroke:
            window->undo();
            break;
        case Command::RedoEdit:
        case Command::RedoStroke:
            window->redo();
            break;
        case Command::Open:
            QVERIFY(window->files().openPath(path, false));
            break;
        case Command::Step:
            f.StepBy(amount);
            break;
        case Command::Scrub:
            f.TimeStripMouse(amount);
            break;
        }
        if (car == Car::AtStart)
            QVERIFY(f.lesson().document().curves() != curvesBefore);
        const int expected = command == Command::Step    ? std::clamp(before + amount, 0, LastSampleIndex)
                             : command == Command::Scrub ? std::clamp(amount, 0, LastSampleIndex)
                                                         : -1;
        QCOMPARE(f.lesson().moment().value_or(-1), expected);

        faults << faultsIn(f, QStringLiteral("after the command"), car, restingS);
        fx.clock.advance(0.05);
        f.TimerTimer();
        faults << faultsIn(f, QStringLiteral("after the next tick"), car, restingS);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestOneState)
#include "tst_onestate.moc"
