// Undo and redo of every kind of change to the curves, on a real window: each
// change is one step; undo gives the curves before it and redo the curves after
// it, bit for bit, and the window shows what it restored. Also the menu bar the
// history's entries live in.
#include <QAction>
#include <QCheckBox>
#include <QMenuBar>
#include <QStatusBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>

#include "controls.h"
#include "gaugebar.h"
#include "mainwindow.h"
#include "motionworld.h"
#include "paintbox.h"
#include "scenebox.h"
#include "windowfixture.h"

using Change = std::function<void(WindowFixture &)>;
// Makes the function type known to Qt's metatype system, through which addColumn and QFETCH carry
// each row's change from the data table to the test.
Q_DECLARE_METATYPE(Change)

namespace {

// A whole drag as the box sees it: press, a move to the midpoint, a move to the end, release
// there. From (200, 30) to (400, 120) the midpoint is (300, 75).
void Stroke(QWidget *box, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(box, button, {}, from);
    QTest::mouseMove(box, (from + to) / 2);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, button, {}, to);
}

// Some motion to start from, so that no change meets flat zero curves.
void Prepare(TForm1 &f)
{
    WindowFixture::edit(f, [](MotionRecord &m) {
        // s swings between -4 and 2 and starts at -1. The angle reaches about 8.3 rad at the last
        // sample, more than a full turn, so both extremes occur.
        for (int i = 0; i < SampleCount; ++i)
            m.sCurve[i] = float(3.0 * std::sin(i / 90.0) - 1.0);
        DeriveFromS(m);
    });
}

// Puts the run at a given sample without waiting: the manual clock goes to the run's start plus
// index / 75 seconds, then the timer's handler is called directly. Index 300 is 4 s into the run.
// The start time is read from the run, so the run must have begun before the call.
void TickAt(WindowFixture &fx, int index)
{
    fx.clock.set(fx.form->lesson().run().startTime() + index / 75.0);
    fx.form->TimerTimer();
}

QByteArray SampleFile()
{
    // 3058 bytes are the 58 of the header plus 750 samples of 4 bytes each.
    QByteArray bytes(3058, '\0');
    for (int i = 0; i < SampleCount; ++i) {
        // Two ramps, so every sample differs from its neighbours and a shifted or swapped read
        // would show. v runs from -9000 to 18713 and s from 12000 down to -3729, both within
        // int16.
        const qint16 v = qint16(i * 37 - 9000), s = qint16(12000 - i * 21);
        // v comes before s, each low byte first. Sample 1 has v = -8963 in bytes 62 and 63 and s =
        // 11979 in bytes 64 and 65.
        bytes[58 + 4 * i] = char(v & 0xff);
        bytes[59 + 4 * i] = char((v >> 8) & 0xff);
        bytes[60 + 4 * i] = char(s & 0xff);
        bytes[61 + 4 * i] = char((s >> 8) & 0xff);
    }
    return bytes;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
    WindowFixture fx;

private slots:
    // QTest calls this after each test function and after each data row, so no row inherits the
    // window or the history of the one before.
    void cleanup() { fx.close(); }

    // Each row pairs an action on the window with the text its undo step must carry. An action may
    // consist of many events, yet the test accepts exactly one new step for it.
    void everyChangeIsOneStep_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("freehand stroke in s") << Change([](WindowFixture &x) {
            Stroke(Control<PaintBox>(*x.form, "sbox"), Qt::LeftButton, QPoint(200, 30), QPoint(400, 120));
        }) << "Zeichnen in s";
        QTest::newRow("line in v") << Change([](WindowFixture &x) {
            Stroke(Control<PaintBox>(*x.form, "vbox"), Qt::RightButton, QPoint(100, 45), QPoint(250, 45));
        }) << "Linie in v";
        // The button goes up far outside the box, above and to the right of it; the line must
        // still be finished and recorded.
        QTest::newRow("line in v released outside") << Change([](WindowFixture &x) {
            QTest::mousePress(Control<PaintBox>(*x.form, "vbox"), Qt::RightButton, {}, QPoint(300, 40));
            WindowFixture::release(Control<PaintBox>(*x.form, "vbox"), QPoint(900, -100), Qt::RightButton);
        }) << "Linie in v";
        // The click on the check box brings up the a diagram to draw in. It must not add a step of
        // its own, or the count would be one too high.
        QTest::newRow("freehand stroke in a") << Change([](WindowFixture &x) {
            QTest::mouseClick(Control<QCheckBox>(*x.form, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
            Stroke(Control<PaintBox>(*x.form, "abox"), Qt::LeftButton, QPoint(10, 60), QPoint(300, 90));
        }) << "Zeichnen in a";
        // Three separate key presses have to merge into a single step.
        QTest::newRow("three arrow steps of the v start bar") << Change([](WindowFixture &x) {
            Control<StartBar>(*x.form, "ScrollBarv0")->setFocus();
            for (int k = 0; k < 3; ++k)
                QTest::keyClick(Control<StartBar>(*x.form, "ScrollBarv0"), Qt::Key_Up);
        }) << "Startwert v";
        QTest::newRow("smoothing v") << Change([](WindowFixture &x) { Control<QPushButton>(*x.form, "ButtonSmooth")->click(); })
                                     << "Kurven glätten";
        QTest::newRow("smoothing s") << Change([](WindowFixture &x) { x.form->ButtonsglaettenClick(); })
                                     << "s glätten";
        QTest::newRow("Reset") << Change([](WindowFixture &x) { Control<QPushButton>(*x.form, "ButtonReset")->click(); }) << "Reset";
        QTest::newRow("sample import") << Change([](WindowFixture &x) {
            QTemporaryDir dir;
            QFile file(dir.filePath(QStringLiteral("probe.wav")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(SampleFile()) == 3058);
            // Closing flushes QFile's buffer, so the import finds all 3058 bytes on disk.
            file.close();
            QVERIFY(x.form->ImportSampleFile(file.fileName(), false));
        }) << "Laden";
        QTest::newRow("recording with the v gauge, to its end") << Change([](WindowFixture &x) {
            TForm1 &f = *x.form;
            QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
            // Ticks fall on samples 10, 47, 84 and so on up to 713; the next would be 750, past
            // the last sample, hence the separate tick at 749 below. The gauge jumps with each
            // tick: -40, -3, 34, -29.
            for (int t = 10; t <= 749; t += 37) {
                Control<GaugeBar>(f, "ScrollbarV")->setPosition((t % 100) - 50);
                TickAt(x, t);
            }
            TickAt(x, 749);
            QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
            QVERIFY(!f.IsRunning());
        }) << "Aufnahme";
        QTest::newRow("dragging the car, stopped halfway") << Change([](WindowFixture &x) {
            TForm1 &f = *x.form;
            QTest::mousePress(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(450, 50));
            // Fifteen ticks, from sample 5 to 285, while the pointer moves right from x = 451 to
            // 545. The run is thus well short of its end when the mouse is released.
            for (int t = 5; t < 300; t += 20) {
                QTest::mouseMove(Control<SceneBox>(f, "autoBox"), QPoint(450 + t / 3, 50));
                TickAt(x, t);
            }
            QTest::mouseRelease(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(550, 50));
            Control<QPushButton>(f, "ButtonPlay")->click(); // ends the recording
        }) << "Aufnahme";
        // Duration and scale go in with one setWorld call and must come back with one undo.
        QTest::newRow("a longer duration and a larger track") << Change([](WindowFixture &x) {
            MotionWorld world = x.form->lesson().document().world();
            world.duration = 20.0f;
            world.scales[DiagramS] = 50.0f;
            x.form->lesson().setWorld(world);
            QCOMPARE(x.form->lesson().motion().sScale, 50.0f);
        }) << "Maßstab";
        // Only the unit differs here, so this row depends on the test comparing the worlds as well
        // as the curves.
        QTest::newRow("km/h alone") << Change([](WindowFixture &x) {
            MotionWorld world = x.form->lesson().document().world();
            world.speedUnit = SpeedUnit::KilometresPerHour;
            x.form->lesson().setWorld(world);
        }) << "Maßstab";
    }
    // Takes the curves and the world before and after the row's change, then walks undo, redo,
    // undo between the two states. The second undo shows that a redone step can be taken back
    // again.
    void everyChangeIsOneStep()
    {
        QFETCH(Change, change);
        QFETCH(QString, text);
        TForm1 &f = fx.make();
        Prepare(f);
        QUndoStack &history = fx.history().stack();
        // Counted after Prepare, so whatever the preparation leaves in the history does not
        // matter.
        const int steps = history.count();
        const Curves before = f.lesson().document().curves();
        const MotionWorld worldBefore = f.lesson().document().world();
        change(fx);
        // Ends a run the change may have left going, so that the state read next is final.
        f.StopRun();
        const Curves after = f.lesson().document().curves();
        const MotionWorld worldAfter = f.lesson().document().world();
        QVERIFY(after != before || worldAfter != worldBefore);
        QCOMPARE(history.count(), steps + 1);
        QCOMPARE(history.undoText(), text);

        // The curves and the world they live in come back together.
        const auto shows = [&f](const Curves &curves, const MotionWorld &world) {
            // The time step is checked too, because it follows from the duration: restoring the
            // world alone would leave the motion running at the wrong step.
            return f.lesson().document().curves() == curves && f.lesson().document().world() == world
                   && f.lesson().motion().timeStep == TimeStepOf(world.duration);
        };
        fx.history().undo();
        QVERIFY(shows(before, worldBefore));
        QCOMPARE(history.redoText(), text);
        fx.history().redo();
        QVERIFY(shows(after, worldAfter));
        fx.history().undo();
        QVERIFY(shows(before, worldBefore));
    }

    // Two flat strokes lie 43 rows above and below the zero row 75. Undoing the second during
    // playback must end the run and bring the car, bars and picture back to the first.
    void undoStopsARunAndShowsWhatItRestored()
    {
        TForm1 &f = fx.make();
        Stroke(Control<PaintBox>(f, "sbox"), Qt::LeftButton, QPoint(0, 32), QPoint(700, 32));
        f.TimerTimer();
        Stroke(Control<PaintBox>(f, "sbox"), Qt::LeftButton, QPoint(0, 118), QPoint(700, 118));
        Control<QPushButton>(f, "ButtonPlay")->click();
        TickAt(fx, 100);
        QVERIFY(f.IsPlaying());
        fx.history().undo();
        QVERIFY(!f.IsRunning() && Control<QPushButton>(f, "ButtonPlay")->isEnabled());
        const MotionRecord &m = f.lesson().motion();
        QCOMPARE(m.sCurve[0], float(RowValue(32, 10)));
        // The car stands at the restored start, the dials at rest, the bars at the first samples.
        QCOMPARE(m.liveS, m.sCurve[0]);
        QCOMPARE(m.liveV, 0.0f);
        QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), ValueToBarPos(m.sCurve[0], 10));
        QCOMPARE(Control<StartBar>(f, "ScrollBars0")->value(), ValueToBarPos(m.sCurve[0], 10));
        // The diagram shows the restored curve at once.
        QCOMPARE(QColor(Control<PaintBox>(f, "sbox")->surface().pixel(307, 32)), QColor(0xFF0000));
        // White here shows that the undone curve was erased, not merely drawn over. No timer tick
        // comes between the undo and this look at the surface.
        QCOMPARE(QColor(Control<PaintBox>(f, "sbox")->surface().pixel(307, 118)), QColor(Qt::white));
        fx.history().redo();
        QCOMPARE(QColor(Control<PaintBox>(f, "sbox")->surface().pixel(307, 118)), QColor(0xFF0000));
    }

    void aHundredStepsAreKeptAndAPressWithoutChangeIsNoStep()
    {
        TForm1 &f = fx.make();
        const Curves start = f.lesson().document().curves();
        QTest::mouseClick(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(10, 75)); // writes 0 over 0
        QCOMPARE(fx.history().stack().count(), 0);
        // Each stroke covers its own four columns, the last 596 to 599, in rows 74 up to 5. Row
        // 75, the zero line, is never used, so no stroke is without effect.
        for (int k = 0; k < 150; ++k)
            Stroke(Control<PaintBox>(f, "vbox"), Qt::LeftButton, QPoint(k * 4, 74 - k % 70), QPoint(k * 4 + 3, 74 - k % 70));
        QCOMPARE(fx.history().stack().count(), 150);
        for (int k = 0; k < 150; ++k)
            fx.history().undo();
        // Equal only if the oldest steps were kept as well: a history that dropped any of the 150
        // would stop short of the start.
        QVERIFY(f.lesson().document().curves() == start);
    }

    void theMenuBarSitsAboveTheUnchangedContent()
    {
        ManualRunClock clock;
        clock.set(1000.0);
        MainWindow window(TForm1::Options{QSize(1024, 768), &clock, false});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TForm1 &f = window.form();
        QCOMPARE(f.size(), QSize(1000, 506));
        // Read from the window, since the heights of both bars depend on style and font.
        const int bar = window.menuBar()->height();
        const int status = window.statusBar()->height();
        QVERIFY(bar > 0 && status > 0);
        QCOMPARE(f.y(), bar);
        QCOMPARE(window.statusBar()->y(), bar + 506);
        QCOMPARE(window.size(), QSize(1000, 506 + bar + status));
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        // The content grows by 173 pixels for the a diagram. The check retries because the window
        // may take its new size only after further events.
        QTRY_COMPARE(window.size(), QSize(1000, 679 + bar + status));
        QCOMPARE(f.size(), QSize(1000, 679));

        QStringList menus;
        // The ampersand marks the mnemonic letter and is not part of the visible name.
        for (QAction *a : window.menuBar()->actions())
            menus << a->text().remove(QLatin1Char('&'));
        QCOMPARE(menus, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Hilfe"}));

        // The undo entry names its step and answers its keys.
        QAction *undo = window.action(QStringLiteral("actionUndo"));
        QAction *redo = window.action(QStringLiteral("actionRedo"));
        QVERIFY(!undo->isEnabled());
        Stroke(Control<PaintBox>(f, "vbox"), Qt::RightButton, QPoint(100, 45), QPoint(250, 45));
        QCOMPARE(undo->text().remove(QLatin1Char('&')), QStringLiteral("Rückgängig: Linie in v"));
        QVERIFY(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
        // Sample 150 lies within the line drawn from 100 to 250, and the curve was zero before it.
        // The redo below must give it the value of row 45 again.
        QCOMPARE(f.lesson().motion().vCurve[150], 0.0f);
        QCOMPARE(redo->text().remove(QLatin1Char('&')), QStringLiteral("Wiederherstellen: Linie in v"));
        QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.lesson().motion().vCurve[150], float(RowValue(45, 10)));

        // The shortcut help lists every key of the menus and the mouse gestures.
        const QString help = window.shortcutHelp();
        // On failure the message names the part that was not found.
        for (const QString &part : {QStringLiteral("Rechte Maustaste"), QStringLiteral("Strg"), QStringLiteral("F1"),
                                    QStringLiteral("Ctrl+Y"), QStringLiteral("Ctrl+Q")})
            QVERIFY2(help.contains(part), qPrintable(part));
    }
};

// Supplies main with the application object the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
