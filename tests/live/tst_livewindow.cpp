// A phone's measurement in the window, from Datei → Live-Messung (phyphox)
// against the phone of the test server on 127.0.0.1: the s curve fills as the
// depth sensor's values arrive, the car goes with them, and the measurement
// is one undo step; a phone lost halfway keeps what came and says why; Esc
// stops it with what came.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "livedialog.h"
#include "mainwindow.h"
#include "phyphoxserver.h"
#include "runclock.h"

namespace {

// Fills the dialog once it is open: the server's address, Verbinden, the depth
// sensor, Aufnahme starten.
void StartFromDialog(const QString &address)
{
    QTimer::singleShot(0, [address] {
        auto *dialog = qobject_cast<LiveDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("address"))->setText(address);
        dialog->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("sources"));
        QTRY_VERIFY(list->count() > 0);
        list->setCurrentRow(0); // the depth sensor's x: a position
        dialog->findChild<QPushButton *>(QStringLiteral("start"))->click();
    });
}

} // namespace

class TestLiveWindow : public QObject {
    Q_OBJECT

    ManualRunClock clock;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void aMeasurementComesIntoTheMotion_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("whole") << "full";
        QTest::newRow("phone lost halfway") << "lost";
        QTest::newRow("stopped with Esc") << "stopped";
    }
    void aMeasurementComesIntoTheMotion()
    {
        QFETCH(QString, end);
        PhyphoxServer server;
        QVERIFY(server.listen());
        server.setTimeStep(0.01);
        server.setSamplesPerGet(50); // half a second of the phone's time a request
        if (end == QLatin1String("lost"))
            server.setFault(PhyphoxServer::Fault::Drop, "/get", 12);
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.files().setShowMessages(false);
        w.show();
        const int steps = w.history()->count();
        StartFromDialog(server.address());
        w.action(QStringLiteral("actionLive"))->trigger();
        QVERIFY(w.liveMeasuring());
        const Lesson &lesson = w.form().lesson();
        QVERIFY(lesson.liveRecording());
        const float dt = lesson.motion().timeStep;
        if (end == QLatin1String("stopped")) {
            QTRY_VERIFY(lesson.motion().sCurve[200] != 0.0f);
            w.action(QStringLiteral("actionStop"))->trigger();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!lesson.liveRecording(), 20000);
        QVERIFY(!w.liveMeasuring());
        // Sample i holds the depth at i · Δt after the first time stamp, as far as it came.
        const Curve &s = lesson.motion().sCurve;
        int came = 0;
        while (came < SampleCount
               && std::abs(double(s[std::size_t(came)]) - PhyphoxServer::xAt(came * double(dt))) < 1e-5)
            ++came;
        if (end == QLatin1String("full")) {
            QCOMPARE(came, SampleCount);
        } else {
            QCOMPARE_GT(came, 200);
            QCOMPARE_LT(came, SampleCount);
            for (int i = came; i < SampleCount; ++i) // what did not come holds the last that did
                QCOMPARE(s[std::size_t(i)], s[std::size_t(came - 1)]);
        }
        // v and a follow by the rule of s: forward differences.
        QCOMPARE_LE(std::abs(double(lesson.motion().vCurve[100]) - 0.5), 1e-3);
        QCOMPARE(w.history()->count(), steps + 1);
        QCOMPARE(w.history()->undoText(), QStringLiteral("Live-Messung"));
        auto *said = w.findChild<QMessageBox *>(QStringLiteral("liveEnded"));
        QCOMPARE(said != nullptr, end == QLatin1String("lost"));
        if (said)
            QVERIFY2(said->text().contains(QStringLiteral("Telefon")), qPrintable(said->text()));
        w.undo();
        QCOMPARE(lesson.motion().sCurve[300], 0.0f);
    }
};

QTEST_MAIN(TestLiveWindow)
#include "tst_livewindow.moc"
