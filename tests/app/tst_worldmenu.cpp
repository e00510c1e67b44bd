// Ansicht → Maßstab on the main window: the dialog sets the duration, the
// scales and the speed unit as one step of the history, "Anpassen" proposes
// the scales that hold the curves, and the speeds offered follow the duration.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "mainwindow.h"
#include "scenebox.h"
#include "motionworld.h"
#include "windowfixture.h"
#include "worlddialog.h"

namespace {

// Runs what is asked of the dialog once it is open, then presses "Übernehmen".
void WithDialog(const std::function<void(WorldDialog &)> &fill)
{
    QTimer::singleShot(0, [fill] {
        auto *dialog = qobject_cast<WorldDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        fill(*dialog);
        dialog->accept();
    });
}

void Choose(QComboBox *box, float value)
{
    QVERIFY(box);
    const int at = box->findData(value);
    QVERIFY(at >= 0);
    box->setCurrentIndex(at);
}

} // namespace

class TestWorldMenu : public QObject {
    Q_OBJECT

    ManualRunClock clock;
    std::unique_ptr<MainWindow> window;

    MainWindow &make()
    {
        clock.set(100);
        window = std::make_unique<MainWindow>(TForm1::Options{QSize(1920, 1080), &clock, false});
        return *window;
    }

private slots:
    void cleanup() { window.reset(); }

    void theDialogSetsTheWorldAsOneStep()
    {
        MainWindow &w = make();
        WindowFixture::edit(w.form(), [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.vCurve[i] = 2.0f;
            DeriveFromV(m);
        });
        const MotionWorld before = w.form().lesson().document().world();
        const int steps = w.history()->count();
        WithDialog([](WorldDialog &d) {
            Choose(d.findChild<QComboBox *>(QStringLiteral("durationBox")), 60.0f);
            Choose(d.findChild<QComboBox *>(QStringLiteral("sScaleBox")), 200.0f);
            d.findChild<QRadioButton *>(QStringLiteral("kilometresPerHour"))->setChecked(true);
        });
        w.action(QStringLiteral("actionWorld"))->trigger();
        const MotionWorld after = w.form().lesson().document().world();
        QCOMPARE(after.duration, 60.0f);
        QCOMPARE(after.scales[DiagramS], 200.0f);
        QCOMPARE(after.scales[DiagramV], 10.0f);
        QVERIFY(after.speedUnit == SpeedUnit::KilometresPerHour);
        // The velocity held goes on: 2 m/s for 60 s.
        const MotionRecord &m = w.form().lesson().motion();
        QCOMPARE(m.timeStep, TimeStepOf(60.0f));
        QCOMPARE(m.vCurve[749], 2.0f);
        QCOMPARE(w.history()->count(), steps + 1);
        QCOMPARE(w.history()->undoText(), QStringLiteral("Maßstab"));
        w.undo();
        QVERIFY(w.form().lesson().document().world() == before);

        // Cancelled, nothing changes and no step is made.
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<WorldDialog *>(QApplication::activeModalWidget())) {
                Choose(d->findChild<QComboBox *>(QStringLiteral("durationBox")), 120.0f);
                d->reject();
            }
        });
        const int count = w.history()->count();
        w.action(QStringLiteral("actionWorld"))->trigger();
        QVERIFY(w.form().lesson().document().world() == before);
        QCOMPARE(w.history()->count(), count);
    }

    // "Anpassen" fits each diagram to its curve over the whole series: a walk of a few
    // decimetres gets 1 m, its 0,3 m/s 1 m/s.
    void fittingProposesTheSmallestScalesThatHoldTheCurves()
    {
        MainWindow &w = make();
        WindowFixture::edit(w.form(), [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.sCurve[i] = float(0.24 + 0.14 * std::sin(i / 119.0));
            DeriveFromS(m);
        });
        WithDialog([](WorldDialog &d) { d.findChild<QPushButton *>(QStringLiteral("fitButton"))->click(); });
        w.action(QStringLiteral("actionWorld"))->trigger();
        const std::array<float, 3> fitting = w.form().lesson().fittingScales();
        QCOMPARE(w.form().lesson().document().world().scales, fitting);
        QCOMPARE(fitting[DiagramS], 1.0f);
        QCOMPARE(w.form().lesson().motion().sScale, 1.0f);
    }

    // 2×, 5× and 10× are offered for motions longer than 10 s; a shorter motion takes
    // the speed back to 1×, and the menu shows it.
    void theFastSpeedsFollowTheDuration()
    {
        MainWindow &w = make();
        QAction *fast = w.action(QStringLiteral("actionSpeedTimes10"));
        QVERIFY(fast && !fast->isEnabled());
        QVERIFY(w.action(QStringLiteral("actionSpeed1"))->isChecked());
        MotionWorld world;
        world.duration = 120.0f;
        WithDialog([](WorldDialog &d) { Choose(d.findChild<QComboBox *>(QStringLiteral("durationBox")), 120.0f); });
        w.action(QStringLiteral("actionWorld"))->trigger();
        QVERIFY(fast->isEnabled());
        fast->trigger();
        QCOMPARE(w.form().lesson().run().speed(), 10.0);
        QVERIFY(fast->isChecked());
        // The scene's note names the speed: not the slow motion's ¼×.
        const auto note = [&w] {
            return Control<SceneBox>(w.form(), "autoBox")->grab(QRect(0, 0, 160, 30)).toImage();
        };
        const QImage fastNote = note();
        w.action(QStringLiteral("actionSpeed4"))->trigger();
        const QImage slowNote = note();
        QVERIFY(fastNote != slowNote);
        w.action(QStringLiteral("actionSpeed1"))->trigger();
        QVERIFY(note() != fastNote && note() != slowNote);
        fast->trigger();
        w.undo(); // back to 10 s
        QCOMPARE(w.form().lesson().document().world().duration, 10.0f);
        QVERIFY(!fast->isEnabled());
        QCOMPARE(w.form().lesson().run().speed(), 1.0);
        QVERIFY(w.action(QStringLiteral("actionSpeed1"))->isChecked());
    }
};

QTEST_MAIN(TestWorldMenu)
#include "tst_worldmenu.moc"
