// Datei → Beispiele: every example opens from the menu as a new motion in the
// world it needs, with its phases and its task beside it, plays to its end,
// and shows the numbers its task asks for.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QInputDialog>
#include <QTimer>
#include <QUndoStack>

#include "examples.h"
#include "mainwindow.h"
#include "windowfixture.h"

#include <algorithm>

namespace {

enum class Figure { SAt, VAt, HighestS, LowestV, HighestV, TimeToReach };

} // namespace

Q_DECLARE_METATYPE(Figure)

class TestExamples : public QObject {
    Q_OBJECT

    ManualRunClock clock;

private slots:
    void everyExampleOpensPlaysAndTellsItsTask_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<double>("time"); // s, for the figures at a time
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("within");
        // 2 s standing, 3 s at 1,5 m/s² (6,75 m, 4,5 m/s), 4 s at 4,5 m/s: 24,75 m after 9 s.
        QTest::newRow("Anfahren – Fahren – Bremsen") << 0 << Figure::SAt << 9.0 << 24.75 << 1e-3;
        // Out 8 m in 4 s, 2 s standing, back at 2 m/s: at 9 s it is 2 m short of its start.
        QTest::newRow("Hin und zurück") << 1 << Figure::SAt << 9.0 << -2.0 << 1e-3;
        // Up with 10 m/s against 9,81 m/s²: turns at 10² / (2 · 9,81) = 5,10 m.
        QTest::newRow("senkrechter Wurf") << 2 << Figure::HighestS << 0.0 << 100.0 / (2 * 9.81) << 2e-3;
        // From 20 m: down at √(2 · 9,81 · 20) = 19,8 m/s.
        QTest::newRow("Freier Fall aus 20 m") << 3 << Figure::LowestV << 0.0 << -std::sqrt(2 * 9.81 * 20) << 0.05;
        // 13,9 m in the second of reaction, 13,9² / 16 = 12,1 m of braking: 26,0 m (its end on
        // the sample nearest to 1,74 s, 2 cm short).
        QTest::newRow("Bremsweg bei 50 km/h") << 4 << Figure::SAt << 4.0 << 50 / 3.6 + (50 / 3.6) * (50 / 3.6) / 16 << 0.03;
        // 6 m, 2 s at the lights, 1,5 m/s again: from −6 m to +6 m in 10 s.
        QTest::newRow("Gleichförmig mit Pause") << 5 << Figure::SAt << 8.0 << 3.0 << 1e-3;
        // 100 m after 10 s at 2 m/s², then 20 m/s.
        QTest::newRow("Anfahren auf 100 m, Weg") << 6 << Figure::SAt << 10.0 << 100.0 << 1e-3;
        QTest::newRow("Anfahren auf 100 m, Tempo") << 6 << Figure::VAt << 10.0 << 20.0 << 0.03;
        // 1,125 m + 15 m + 1,125 m of lift ride.
        // (Its phases end on the samples nearest their times: 1 cm short.)
        QTest::newRow("Aufzug") << 7 << Figure::SAt << 15.0 << 17.25 << 0.02;
        // The race as measured: 100 m after 9,58 s (to a sample of 1/75 s), a top speed of
        // 12,35 m/s.
        QTest::newRow("Usain Bolt, Ziel") << 8 << Figure::TimeToReach << 100.0 << 9.58 << 1.0 / 75;
        QTest::newRow("Usain Bolt, schnellste") << 8 << Figure::HighestV << 0.0 << 12.35 << 0.05;
    }
    void everyExampleOpensPlaysAndTellsItsTask()
    {
        QFETCH(int, index);
        QFETCH(Figure, figure);
        QFETCH(double, time);
        QFETCH(double, expected);
        QFETCH(double, within);
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.files().setShowMessages(false);
        w.show();
        const Example &example = Examples().at(std::size_t(index));
        QAction *entry = w.action(QStringLiteral("actionExample%1").arg(index + 1));
        QVERIFY(entry);
        QCOMPARE(entry->text(), ExampleName(example));
        entry->trigger();
        const Lesson &lesson = w.form().lesson();
        QVERIFY(lesson.document().world() == example.world);
        if (example.measured.empty())
            QVERIFY(lesson.origin().plan && *lesson.origin().plan == example.plan);
        else
            QVERIFY(lesson.origin().empty()); // a measurement has no phases to open again
        QVERIFY(!w.files().modified()); // a new motion, not yet changed
        auto *task = w.findChild<QLabel *>(QStringLiteral("exampleTask"));
        QVERIFY(task && task->isVisible());
        QCOMPARE(task->text(), ExampleTask(example));
        // Whole on its line beside the window's other status, at the window's first size.
        // (The first start's hint on drawing goes with the first motion; the keys' target is told
        // while the window is active.)
        QTRY_VERIFY(!w.findChild<QLabel *>(QStringLiteral("firstHint")));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_VERIFY(!w.findChild<QLabel *>(QStringLiteral("keyTarget"))->text().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE_LE(task->fontMetrics().horizontalAdvance(task->text()), task->contentsRect().width());
        // Position and velocity within the diagrams of its world (a jumps where a phase sets a
        // velocity, as a standing car after its fall).
        const MotionRecord &m = lesson.motion();
        for (const DiagramId id : {DiagramS, DiagramV})
            for (const float x : m.*RuleOf(id).curve)
                QVERIFY2(std::abs(x) <= m.*RuleOf(id).scale * 1.0001f,
                         qPrintable(QStringLiteral("%1 beyond its scale").arg(QLatin1String(RuleOf(id).letter))));
        const auto at = [&m](const Curve &c, double t) { return double(c[std::size_t(std::lround(t / double(m.timeStep)))]); };
        // (For TimeToReach, "time" is the position reached.)
        const auto reached = [&m](double s) {
            const auto it = std::find_if(m.sCurve.begin(), m.sCurve.end(), [s](float x) { return double(x) >= s; });
            return it == m.sCurve.end() ? -1.0 : double(it - m.sCurve.begin()) * double(m.timeStep);
        };
        const double got = figure == Figure::SAt           ? at(m.sCurve, time)
                           : figure == Figure::VAt          ? at(m.vCurve, time)
                           : figure == Figure::HighestS     ? double(*std::max_element(m.sCurve.begin(), m.sCurve.end()))
                           : figure == Figure::HighestV     ? double(*std::max_element(m.vCurve.begin(), m.vCurve.end()))
                           : figure == Figure::TimeToReach  ? reached(time)
                                                            : double(*std::min_element(m.vCurve.begin(), m.vCurve.end()));
        QVERIFY2(std::abs(got - expected) <= within, qPrintable(QStringLiteral("%1 against %2").arg(got).arg(expected)));
        // It plays to its end.
        w.form().ButtonPlayClick();
        QVERIFY(w.form().IsPlaying());
        for (const int sample : {350, 700, 749}) {
            clock.set(lesson.run().startTime() + sample / lesson.run().samplesPerSecond());
            w.form().TimerTimer();
        }
        QVERIFY(!w.form().IsPlaying());
        // Any change takes the task away.
        w.form().ButtonResetClick();
        QVERIFY(!task->isVisible());
    }

    // Bearbeiten → Startwert eingeben: "s₀ = 2 m" shifts the curve to exactly 2 m.
    void aTypedStartValueIsExact()
    {
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.show();
        w.action(QStringLiteral("actionExample1"))->trigger();
        const double before = w.form().lesson().motion().sCurve[500];
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                dialog->setTextValue(QStringLiteral("s₀ = 2 m"));
                dialog->accept();
            }
        });
        w.action(QStringLiteral("actionStartValue"))->trigger();
        QCOMPARE(w.form().lesson().motion().sCurve[0], 2.0f);
        QCOMPARE_LE(std::abs(double(w.form().lesson().motion().sCurve[500]) - (before + 2.0)), 1e-4);
        QCOMPARE(w.history()->undoText(), QStringLiteral("Startwert s"));
    }
};

QTEST_MAIN(TestExamples)
#include "tst_examples.moc"
