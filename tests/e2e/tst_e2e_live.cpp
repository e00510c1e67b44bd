// End-to-end: a phone's live measurement into the running program, with real
// X key events, from a phyphox-like phone this test serves on 127.0.0.1. The
// s diagram fills while the depth sensor's values come in; a connection lost
// halfway keeps the first half, the rest of the curve holding its last value.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include <cmath>

#include "../live/phyphoxserver.h"
#include "xsession.h"

namespace {

constexpr int DiagramLeft = 59;
constexpr int STop = 158; // the s diagram's first row in the content

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90; }

// The row the s curve takes for s metres at the scale 10: 7.5 rows a metre from row 75.
double RowOf(double s) { return 75.0 - 7.5 * s; }

// Whether column j of the s diagram has red within two rows of row.
bool RedNear(const QImage &img, int j, double row)
{
    for (int y = int(std::floor(row)) - 2; y <= int(std::ceil(row)) + 2; ++y)
        if (y >= 0 && STop + y < img.height() && IsRed(img.pixel(DiagramLeft + j, STop + y)))
            return true;
    return false;
}

// The columns, from 5 on, along which the s curve follows the phone's depth; the first miss ends them.
int MeasuredColumns(const QImage &img)
{
    int j = 5;
    while (j < 745 && RedNear(img, j, RowOf(PhyphoxServer::xAt(j * 10.0 / 750))))
        ++j;
    return j - 5;
}

} // namespace

class TestEndToEndLive : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList missing = XSession::missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
    }

    void aPhonesMeasurementFillsTheDiagramAsItComes_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("whole") << false;
        QTest::newRow("connection lost halfway") << true;
    }
    void aPhonesMeasurementFillsTheDiagramAsItComes()
    {
        QFETCH(bool, lost);
        PhyphoxServer phone;
        QVERIFY(phone.listen());
        phone.setTimeStep(0.01);
        phone.setSamplesPerGet(10); // a tenth of a second of the phone's time a request
        if (lost)
            phone.setFault(PhyphoxServer::Fault::Drop, "/get", 55);

        XSession session;
        session.setShotDir(XSession::shotFolder());
        QString error;
        QVERIFY2(session.startServer(&error), qPrintable(error));
        const QString exe = XSession::programPath();
        QVERIFY2(session.startProgram(exe, QStringLiteral("Lorvento"), &error), qPrintable(error));
        QTest::qWait(500);
        const int top = session.findContentTop();
        QCOMPARE_GT(top, 10);
        QRect whole;
        QVERIFY(session.clientGeometry(&whole));
        session.setContentTop(top);
        session.setContentBottom(whole.height() - top - 506);

        // Datei → Live-Messung: the address, Return connects, Alt+S starts the phone.
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("ctrl+l")}));
        QTest::qWait(800);
        QVERIFY(session.xdo({QStringLiteral("type"), phone.address()}));
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_VERIFY_WITH_TIMEOUT(!phone.requests().isEmpty(), 5000);
        QTest::qWait(500); // the experiment's buffers listed, the depth sensor chosen
        session.grabScreen(QStringLiteral("live-0-dialog"));
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("alt+s")}));
        QTRY_VERIFY_WITH_TIMEOUT(phone.measuring(), 5000);

        // While it comes: every picture shows at least as much of the curve as the one
        // before, and one shows some of it but not all. A lost phone's message covers the
        // diagram when it comes; it goes with Return.
        int before = 0, still = 0;
        bool partly = false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && still < 6) {
            QTest::qWait(250);
            const QImage img = session.grab(QStringLiteral("live-1-coming"));
            QVERIFY(!img.isNull());
            const int columns = MeasuredColumns(img);
            if (lost && columns < before - 2)
                break; // the message over the diagram
            QCOMPARE_GE(columns, before - 2);
            partly = partly || (columns > 20 && columns < 700);
            still = columns > 20 && columns <= before ? still + 1 : 0;
            before = columns;
        }
        if (lost) {
            QTest::qWait(300);
            QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Return")}));
            QTest::qWait(500);
        }
        QVERIFY2(partly, "the curve never showed part of the measurement");
        const QImage done = session.grab(lost ? QStringLiteral("live-2-lost") : QStringLiteral("live-2-whole"));
        const int columns = MeasuredColumns(done);
        if (!lost) {
            QCOMPARE_GE(columns, 735);
        } else {
            QCOMPARE_GT(columns, 200);
            QCOMPARE_LT(columns, 650);
            // Past what came, the curve holds its last value: flat at the row it reached,
            // a depth the phone had between 2 s and 8 s.
            double sum = 0;
            int n = 0;
            for (int y = 0; y < 150; ++y)
                if (IsRed(done.pixel(DiagramLeft + 740, STop + y))) {
                    sum += y;
                    ++n;
                }
            QVERIFY(n > 0);
            const double held = sum / n;
            const double depth = (75.0 - held) / 7.5;
            QVERIFY2(depth > PhyphoxServer::xAt(2.0) && depth < PhyphoxServer::xAt(8.0), qPrintable(QString::number(depth)));
            for (int j = columns + 60; j < 740; j += 40)
                QVERIFY2(RedNear(done, j, held), qPrintable(QStringLiteral("column %1").arg(j)));
        }
        QVERIFY2(session.programRunning(), qPrintable(session.programOutput()));
        session.stop();
    }
};

QTEST_MAIN(TestEndToEndLive)
#include "tst_e2e_live.moc"
