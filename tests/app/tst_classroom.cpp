// Recording and exercises in class, on a real window: the scene tells that a
// recording runs and how long it has left, that it waits for its first move,
// that a playback is paused; the status bar's run texts go with the run, and a
// ragged recording brings a hint on "Kurven glätten"; the recording options
// are kept from one start to the next; steps by tenths and whole seconds; and
// a prediction stays one: the dial of the hidden quantity shows no value, and
// the hidden diagram says that the prediction is drawn there.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "controls.h"
#include "firststeps.h"
#include "diagrampanel.h"
#include "dialimage.h"
#include "dials.h"
#include "gaugebar.h"
#include "mainwindow.h"
#include "paintbox.h"
#include "sceneview.h"
#include "windowfixture.h"

namespace {

enum class RunState {
    Idle,          // nothing run yet
    Recording,     // a recording, `seconds` in
    Waiting,       // a recording that waits for its first move
    Playing,       // a playback, `seconds` in
    Paused,        // that playback paused
    RecordingDone, // a recording that ran out
};

// Ink of a note in the scene's top left corner, where the notes stand and
// the car, resting in the middle, is not: pixels darker than the sky.
int InkInNoteCorner(const QImage &scene)
{
    const qreal r = scene.devicePixelRatio();
    int ink = 0;
    for (int y = 0; y < int(45 * r); ++y)
        for (int x = 0; x < int(200 * r); ++x)
            ink += qGray(scene.pixel(x, y)) < 128;
    return ink;
}

// Pixels of a dial's layer that something covers, within `radius` of the point.
int CoveredNear(const QImage &layer, QPointF at, double radius)
{
    const qreal r = layer.devicePixelRatio();
    int n = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (std::hypot((x + 0.5) / r - at.x(), (y + 0.5) / r - at.y()) <= radius)
                n += qAlpha(layer.pixel(x, y)) > 128;
    return n;
}

// The hint's own grey where it covers a pixel whole, in the diagram's top left corner.
int HintPixels(const QImage &diagram)
{
    int n = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 250; ++x)
            n += (diagram.pixel(x, y) & 0xFFFFFF) == 0x787878;
    return n;
}

const char *const RaggedHint = "Tipp: „Kurven glätten“ macht v und a lesbar.";

} // namespace

Q_DECLARE_METATYPE(RunState)

class TestClassroom : public QObject {
    Q_OBJECT
    WindowFixture fx;

    static void clearSettings() { QSettings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento")).clear(); }

    // A window of the program, with the clock of the fixture.
    std::unique_ptr<MainWindow> makeWindow()
    {
        fx.clock.set(100);
        auto w = std::make_unique<MainWindow>(TForm1::Options{QSize(1280, 1024), &fx.clock, false});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        return w;
    }

    // Ticks the run on to `seconds` after its start.
    void tickTo(TForm1 &f, double seconds)
    {
        fx.clock.set(f.lesson().run().startTime() + seconds);
        f.TimerTimer();
    }

    // A recording by the car, dragged on by a metre each second and held still between.
    void dragTheCarInSteps(TForm1 &f)
    {
        int x = int(PosToPixel(f.lesson().motion().liveS)) + 10;
        f.lesson().pressCar(x, Control<PictureControl>(f, "imageAuto")->width(), {0, 0, 0});
        QVERIFY(f.IsRecording());
        for (int t = 1; f.IsRecording(); ++t) {
            if (t % 75 == 0)
                f.lesson().dragCar(x += 30);
            tickTo(f, t / 75.0);
        }
        f.lesson().releaseCar();
    }

private slots:
    // The tests keep their settings apart from the user's (windowfixture.h).
    void initTestCase()
    {
        QVERIFY(QSettings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento")).fileName().contains(QStringLiteral(".qttest")));
    }
    void init() { clearSettings(); }
    void cleanup()
    {
        fx.close();
        clearSettings();
    }

    void theSceneTellsTheRunsState_data()
    {
        QTest::addColumn<RunState>("state");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("note");
        QTest::newRow("idle") << RunState::Idle << 0.0 << QString();
        QTest::newRow("a recording just begun") << RunState::Recording << 0.0 << "● Aufnahme 10,0 s";
        QTest::newRow("a recording 3.8 s in") << RunState::Recording << 3.8 << "● Aufnahme 6,2 s";
        QTest::newRow("a recording in its last tenth") << RunState::Recording << 9.95 << "● Aufnahme 0,0 s";
        QTest::newRow("a recording waiting for its first move") << RunState::Waiting << 2.0 << "● Aufnahme: bereit";
        QTest::newRow("a playback") << RunState::Playing << 2.0 << QString();
        QTest::newRow("a paused playback") << RunState::Paused << 2.0 << "Pause";
        QTest::newRow("a recording that ran out") << RunState::RecordingDone << 11.0 << QString();
    }
    void theSceneTellsTheRunsState()
    {
        QFETCH(RunState, state);
        QFETCH(double, seconds);
        QFETCH(QString, note);
        TForm1 &f = fx.make();
        f.TimerTimer();
        QCOMPARE(InkInNoteCorner(f.sceneImage()), 0);
        switch (state) {
        case RunState::Idle:
            break;
        case RunState::Waiting:
            f.lesson().setStartOnFirstMove(true);
            Q_FALLTHROUGH();
        case RunState::Recording:
        case RunState::RecordingDone:
            f.ButtonRecordClick();
            break;
        case RunState::Playing:
        case RunState::Paused:
            f.ButtonPlayClick();
            break;
        }
        if (state != RunState::Idle)
            tickTo(f, seconds);
        if (state == RunState::Paused)
            f.PauseOrResume();
        QCOMPARE(f.lesson().run().isWaiting(), state == RunState::Waiting);
        QCOMPARE(SceneView::runNote(f.lesson()), note);
        QCOMPARE(InkInNoteCorner(f.sceneImage()) > 0, !note.isEmpty());
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        // Ended, the run takes its note along.
        f.EndRun();
        QCOMPARE(InkInNoteCorner(f.sceneImage()), 0);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }

    // The time left counts down with the ticks, and the picture follows each change of the text.
    void theTimeLeftCountsDown()
    {
        TForm1 &f = fx.make();
        f.ButtonRecordClick();
        QString before = SceneView::runNote(f.lesson());
        int changes = 0;
        for (int t = 1; t < 150; ++t) {
            tickTo(f, t / 75.0);
            const QString now = SceneView::runNote(f.lesson());
            changes += now != before;
            before = now;
            QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        }
        QCOMPARE(changes, 20); // a tenth of a second at a time, for two seconds
    }

    // A recording that waits begins with the first move of the held gauge bar.
    void aHeldGaugeBarBeginsAWaitingRecordingAsItMoves()
    {
        TForm1 &f = fx.make();
        f.lesson().setStartOnFirstMove(true);
        auto *bar = Control<GaugeBar>(f, "ScrollbarV");
        const QPoint handle = bar->handleRect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, handle);
        fx.clock.set(fx.clock.now() + 1.0);
        f.TimerTimer();
        QVERIFY(f.lesson().run().isWaiting());
        QCOMPARE(SceneView::runNote(f.lesson()), QStringLiteral("● Aufnahme: bereit"));

        WindowFixture::move(bar, handle + QPoint(0, -20));
        QVERIFY(bar->position() < 0);
        QVERIFY(!f.lesson().run().isWaiting());
        f.TimerTimer();
        QCOMPARE(SceneView::runNote(f.lesson()), QStringLiteral("● Aufnahme 10,0 s"));
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(0, -20));
        f.EndRun();
    }

    // What the status bar says of "abfahren!" or "aufnehmen" goes when the run ends.
    void theStatusBarsRunTextGoesWithTheRun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("runsOut"); // else Esc ends it
        QTest::newRow("a playback that runs out") << "ButtonPlay" << true;
        QTest::newRow("a playback ended with Esc") << "ButtonPlay" << false;
        QTest::newRow("a recording that runs out") << "ButtonRecord" << true;
        QTest::newRow("a recording ended with Esc") << "ButtonRecord" << false;
    }
    void theStatusBarsRunTextGoesWithTheRun()
    {
        QFETCH(QString, button);
        QFETCH(bool, runsOut);
        const auto w = makeWindow();
        TForm1 &f = w->form();
        WindowFixture::edit(f, [](MotionRecord &m) { m.vCurve.fill(1.0f); }, DiagramSet::all()); // the first hint goes
        auto *b = f.findChild<QPushButton *>(button);
        QStatusTipEvent tip(b->statusTip());
        QApplication::sendEvent(b, &tip);
        QCOMPARE(w->statusBar()->currentMessage(), b->statusTip());
        b->click();
        QVERIFY(f.IsRunning());
        tickTo(f, 2.0);
        QCOMPARE(w->statusBar()->currentMessage(), b->statusTip());
        if (runsOut)
            tickTo(f, 11.0);
        else
            f.EndRun();
        QVERIFY(!f.IsRunning());
        QCOMPARE(w->statusBar()->currentMessage(), QString());
    }

    // A recording by the car, dragged in steps, leaves v and a too ragged to
    // read: the status bar says what helps, unless the recordings are smoothed.
    void aRaggedRecordingBringsAHint_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("as recorded") << false;
        QTest::newRow("recordings smoothed") << true;
    }
    void aRaggedRecordingBringsAHint()
    {
        QFETCH(bool, smooth);
        const auto w = makeWindow();
        if (smooth)
            w->action(QStringLiteral("actionSmoothRecordings"))->trigger();
        dragTheCarInSteps(w->form());
        QCOMPARE(w->statusBar()->currentMessage(), smooth ? QString() : QString::fromUtf8(RaggedHint));
    }

    void theSmoothButtonSaysWhatItDoes()
    {
        const auto w = makeWindow();
        auto *smooth = Control<QPushButton>(w->form(), "ButtonSmooth");
        QVERIFY(!smooth->toolTip().isEmpty());
        QVERIFY(smooth->toolTip() != smooth->text());
        QVERIFY(smooth->toolTip().contains(QStringLiteral("Aufnahmen")));
    }

    // Off at the first start; once set in the menu, the lesson does it, and
    // the next window starts with it.
    void theRecordingOptionsAreKept_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("start on the first move") << "actionStartOnFirstMove";
        QTest::newRow("smooth recordings") << "actionSmoothRecordings";
    }
    void theRecordingOptionsAreKept()
    {
        QFETCH(QString, entry);
        const auto option = [&entry](const Lesson &lesson) {
            return entry == QLatin1String("actionStartOnFirstMove") ? lesson.startOnFirstMove()
                                                                    : lesson.smoothRecordings();
        };
        const auto other = [&entry](const Lesson &lesson) {
            return entry == QLatin1String("actionStartOnFirstMove") ? lesson.smoothRecordings()
                                                                    : lesson.startOnFirstMove();
        };
        for (bool on : {true, false}) {
            auto first = makeWindow();
            QAction *a = first->action(entry);
            QVERIFY(a && a->isCheckable());
            QCOMPARE(a->isChecked(), !on);
            QCOMPARE(option(first->form().lesson()), !on);
            a->trigger();
            QCOMPARE(option(first->form().lesson()), on);
            QVERIFY(!other(first->form().lesson()));
            first.reset();

            const auto next = makeWindow();
            QCOMPARE(option(next->form().lesson()), on);
            QCOMPARE(next->action(entry)->isChecked(), on);
            QVERIFY(!other(next->form().lesson()));
        }
    }

    // From a held sample the menu entries and their keys step to the next
    // tenth or whole second, whose sample is the nearest to it.
    void stepsByTenthsAndSeconds_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("sample");
        // From sample 300, which is 4 s.
        QTest::newRow("a tenth on (4.1 s)") << "actionTenthForward" << int(Qt::Key_Period) << int(Qt::ControlModifier) << 308;
        QTest::newRow("a tenth back (3.9 s)") << "actionTenthBack" << int(Qt::Key_Comma) << int(Qt::ControlModifier) << 292;
        QTest::newRow("a second on (5 s)") << "actionSecondForward" << int(Qt::Key_Period) << int(Qt::AltModifier) << 375;
        QTest::newRow("a second back (3 s)") << "actionSecondBack" << int(Qt::Key_Comma) << int(Qt::AltModifier) << 225;
    }
    void stepsByTenthsAndSeconds()
    {
        QFETCH(QString, entry);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, sample);
        const auto w = makeWindow();
        TForm1 &f = w->form();
        f.TimeStripMouse(300);
        QCOMPARE(f.lesson().run().heldIndex(), 300);
        w->action(entry)->trigger();
        QCOMPARE(f.lesson().run().heldIndex(), sample);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        f.TimeStripMouse(300);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.lesson().run().heldIndex(), sample);
    }

    void theShortcutHelpListsTheSteps_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a tenth back") << "actionTenthBack";
        QTest::newRow("a tenth on") << "actionTenthForward";
        QTest::newRow("a second back") << "actionSecondBack";
        QTest::newRow("a second on") << "actionSecondForward";
    }
    void theShortcutHelpListsTheSteps()
    {
        QFETCH(QString, entry);
        const auto w = makeWindow();
        const QAction *a = w->action(entry);
        QVERIFY(a && !a->shortcuts().isEmpty());
        const QString help = w->shortcutHelp();
        const QString row = QStringLiteral("<b>%1</b></td><td>%2</td>")
                                .arg(a->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped(),
                                     a->text().remove(QLatin1Char('&')).toHtmlEscaped());
        QVERIFY2(help.contains(row), qPrintable(row));
        // No other entry has the key.
        for (const QAction *other : w->findChildren<QAction *>())
            if (other != a)
                QVERIFY2(!other->shortcuts().contains(a->shortcut()), qPrintable(other->objectName()));
    }

    // The page of first steps comes at a start until it is closed with "Beim Start nicht mehr
    // zeigen", and always from Hilfe; it leaves the keyboard with the window.
    void theFirstStepsComeUntilClosedForGood()
    {
        QSettings(QStringLiteral("Lorvento"), QStringLiteral("Lorvento")).remove(QStringLiteral("firstSteps"));
        const auto w = makeWindow();
        w->show();
        QVERIFY(FirstStepsPage::shownAtStart());
        w->offerFirstSteps();
        auto *page = w->findChild<FirstStepsPage *>(QStringLiteral("firstSteps"));
        QVERIFY(page && page->isVisible());
        QVERIFY(page->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!page->isModal());
        QVERIFY(FirstStepsPage::text().contains(QStringLiteral("„abfahren!“")));
        auto *dontShow = page->findChild<QCheckBox *>(QStringLiteral("dontShowAgain"));
        QVERIFY(dontShow && !dontShow->isChecked());
        dontShow->setChecked(true);
        page->reject();
        QTRY_VERIFY(!w->findChild<FirstStepsPage *>(QStringLiteral("firstSteps")));
        QVERIFY(!FirstStepsPage::shownAtStart());
        w->offerFirstSteps();
        QVERIFY(!w->findChild<FirstStepsPage *>(QStringLiteral("firstSteps")));
        w->action(QStringLiteral("actionFirstSteps"))->trigger();
        page = w->findChild<FirstStepsPage *>(QStringLiteral("firstSteps"));
        QVERIFY(page && page->isVisible());
        // Closed without the tick, it comes at the next start again.
        page->findChild<QCheckBox *>(QStringLiteral("dontShowAgain"))->setChecked(false);
        page->reject();
        QVERIFY(FirstStepsPage::shownAtStart());
    }

    // The help says what each of the window's buttons does, in the words on the button, and
    // that the time labels scrub through the motion.
    void theShortcutHelpExplainsTheButtons()
    {
        const auto w = makeWindow();
        const QString help = w->shortcutHelp();
        for (const char *name : {"ButtonPlay", "ButtonRecord", "ButtonReset", "ButtonSmooth"}) {
            const QString row = QStringLiteral("<b>„%1“</b></td><td>")
                                    .arg(Control<QPushButton>(w->form(), name)->text().toHtmlEscaped());
            QVERIFY2(help.contains(row), qPrintable(row));
            const qsizetype at = help.indexOf(row) + row.size();
            QVERIFY(help.indexOf(QStringLiteral("</td>"), at) > at + 10); // and a few words on it
        }
        QVERIFY(help.contains(QStringLiteral("Zeitmarken")));
    }

    // While the pupils draw their prediction, the dial of the hidden quantity
    // shows no value, and the hidden diagram says where they draw; the reveal
    // uncovers both.
    void aPredictionCoversItsDial_data()
    {
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QString>("dial");
        QTest::addColumn<QString>("otherDial");
        QTest::newRow("v") << int(DiagramV) << "Image32Tacho" << "Image32Beschl";
        QTest::newRow("a") << int(DiagramA) << "Image32Beschl" << "Image32Tacho";
    }
    void aPredictionCoversItsDial()
    {
        QFETCH(int, hidden);
        QFETCH(QString, dial);
        QFETCH(QString, otherDial);
        TForm1 &f = fx.make();
        Control<QCheckBox>(f, "CheckBoxa")->click(); // the accelerometer shows
        WindowFixture::edit(f, [](MotionRecord &m) {
            m.vCurve.fill(5.0f);
            m.aCurve.fill(3.0f);
        });
        f.TimerTimer();
        const auto *covered = f.findChild<DialImage *>(dial);
        const auto *shown = f.findChild<DialImage *>(otherDial);
        // The tip of each needle at the value it shows.
        const auto tip = [&f](const DialImage *d) {
            return d->objectName() == QLatin1String("Image32Tacho") ? SpeedometerTip(f.lesson().motion().liveV)
                                                                   : QPointF(AccelerometerTip(f.lesson().motion().liveA));
        };
        const QPointF centre(65, 65);
        QCOMPARE_GT(CoveredNear(covered->layer(), tip(covered), 1.5), 0);
        const PaintBox *box = f.panel(DiagramId(hidden)).box();
        QCOMPARE(HintPixels(box->surface()), 0);

        f.StartPrediction(DiagramSet::of(DiagramId(hidden)));
        f.TimeStripMouse(300); // a held sample: the needles would show 5 m/s and 3 m/s²
        QCOMPARE(f.lesson().motion().liveV, 5.0f);
        QCOMPARE(CoveredNear(covered->layer(), tip(covered), 1.5), 0);
        QCOMPARE_GT(CoveredNear(covered->layer(), centre, 20), 50); // the "?"
        QCOMPARE_GT(CoveredNear(shown->layer(), tip(shown), 1.5), 0);
        QCOMPARE_GT(HintPixels(box->surface()), 20);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        f.RevealPrediction();
        QCOMPARE_GT(CoveredNear(covered->layer(), tip(covered), 1.5), 0);
        QCOMPARE(HintPixels(box->surface()), 0);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        f.EndPrediction();
        QCOMPARE_GT(CoveredNear(covered->layer(), tip(covered), 1.5), 0);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }

    // Covered at a device pixel ratio, too, and drawn anew alike.
    void aCoveredDialAtTwiceThePixels()
    {
        TForm1 &f = fx.make(true, 2.0);
        f.StartPrediction(DiagramSet::of(DiagramV));
        const auto *dial = Control<DialImage>(f, "Image32Tacho");
        QCOMPARE(dial->layer().devicePixelRatio(), 2.0);
        QCOMPARE(CoveredNear(dial->layer(), SpeedometerTip(0.0f), 1.5), 0);
        QCOMPARE_GT(CoveredNear(dial->layer(), QPointF(65, 65), 20), 200);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        f.RevealPrediction();
        QCOMPARE_GT(CoveredNear(dial->layer(), SpeedometerTip(0.0f), 1.5), 0);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }
};

QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
