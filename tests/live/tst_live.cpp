// Tests of the live recording from a phone, against the phyphox-like server
// of phyphoxserver.h on 127.0.0.1: the requests the client sends (only the
// interface's, one at a time, each with "Connection: close"), the
// incremental polls, a whole recording on the motion's time grid at the
// shortest and the longest duration, each fault of a phone ending the
// recording with its German message and keeping what arrived, and the dialog.
#include "livedialog.h"
#include "liverecording.h"
#include "motionworld.h"
#include "phyphoxclient.h"
#include "phyphoxserver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>

// Test columns and spied signal arguments travel as QVariant, so both enums are declared to the
// meta-type system for QFETCH and value<End>().
Q_DECLARE_METATYPE(PhyphoxServer::Fault)
Q_DECLARE_METATYPE(PhyphoxClient::End)

namespace {

// Built by hand so that a recording can start without reading /config first; that is why the
// request lists below begin with "/get?t=". The buffer names must be those the server answers to.
PhyphoxSource DepthSource()
{
    PhyphoxSource s;
    s.timeBuffer = QStringLiteral("t");
    s.valueBuffer = QStringLiteral("x");
    s.label = QStringLiteral("Tiefe: Tiefe x (m)");
    return s;
}

// What a recording gave, as the lesson would take it.
struct Taken {
    // given holds what the recording puts on its grid, arrived what the client received from the
    // phone. Tests compare the two with the server's own values, so they must stay separate.
    std::vector<std::pair<int, float>> given;
    std::vector<LiveSample> arrived;
    int finishedCount = 0;
    bool lost = false;
    QString message;
    // Stopped is also how a regular recording ends, so this value proves something only once
    // endedCount is above 0.
    PhyphoxClient::End end = PhyphoxClient::End::Stopped;
    int endedCount = 0;
};

// The server must already be listening, since its address contains the port the system gave it.
// The caller owns the client and may still change the timeout before the start.
std::unique_ptr<PhyphoxClient> Client(const PhyphoxServer &server)
{
    auto client = std::make_unique<PhyphoxClient>(ParsePhyphoxAddress(server.address()));
    client->setPollInterval(1);
    // Has to stay well above the answer delays used here (30 and 40 ms), or a merely slow phone
    // would count as a lost one.
    client->setTimeout(1000);
    return client;
}

// To be called before client.start(), so that no signal is missed. The lambdas hold taken by
// reference: it has to exist for as long as either object can emit.
void Watch(PhyphoxClient &client, LiveRecording &recording, Taken &taken)
{
    recording.follow(&client);
    QObject::connect(&recording, &LiveRecording::sampleReady, [&taken](int i, float v) { taken.given.push_back({i, v}); });
    QObject::connect(&recording, &LiveRecording::finished, [&taken](bool lost, const QString &message) {
        ++taken.finishedCount;
        taken.lost = lost;
        taken.message = message;
    });
    // Each poll emits its own batch, so the batches are appended; their order of arrival is what
    // the tests check for rising time stamps.
    QObject::connect(&client, &PhyphoxClient::samples, [&taken](const std::vector<LiveSample> &s) {
        taken.arrived.insert(taken.arrived.end(), s.begin(), s.end());
    });
    QObject::connect(&client, &PhyphoxClient::ended, [&taken](PhyphoxClient::End end, const QString &) {
        taken.end = end;
        ++taken.endedCount;
    });
}

// Every request the interface has, and nothing else.
const QRegularExpression Allowed(QStringLiteral(
    R"(^/config$|^/control\?cmd=(start|stop)$|^/get\?t=$|^/get\?t=full&x=full$|^/get\?t=([-+.e0-9]+)&x=\2%7Ct$)"));

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test from the _data slot of
// the same name. The class has no fields: each test that needs a phone makes its own server, so
// none depends on an earlier one.
class TestLive : public QObject {
    Q_OBJECT

private slots:
    void readsConfig();
    void recordsOnTheGrid_data();
    void recordsOnTheGrid();
    void pollsSinceTheLastTimeStamp();
    void faultEndsRecording_data();
    void faultEndsRecording();
    void startFails_data();
    void startFails();
    void lostPhoneBeforeStart();
    void stopWhileAnswering();
    void gridInterpolates();
    void dialogStartsRecording();
    void dialogSaysWhy_data();
    void dialogSaysWhy();
};

void TestLive::readsConfig()
{
    PhyphoxServer server;
    QVERIFY(server.listen());
    const auto client = Client(server);
    QSignalSpy read(client.get(), &PhyphoxClient::configRead);
    client->readConfig();
    QVERIFY(read.wait());
    // The front of the spy is the first emission, and the front of that its first argument, the
    // list of sources.
    const auto sources = read.front().front().value<std::vector<PhyphoxSource>>();
    QCOMPARE(client->title(), QStringLiteral("Tiefe und Beschleunigung"));
    QCOMPARE(sources.size(), std::size_t(2));
    QCOMPARE(sources[0].valueBuffer, QStringLiteral("x"));
    QCOMPARE(sources[0].quantity, DiagramS);
    QCOMPARE(sources[1].timeBuffer, QStringLiteral("acc_time"));
    QCOMPARE(sources[1].quantity, DiagramA);
    // Reading the description leaves the client idle and costs a single request; the phone is not
    // started by it.
    QCOMPARE(client->state(), PhyphoxClient::State::Idle);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests()[0].target, QByteArray("/config"));
}

void TestLive::recordsOnTheGrid_data()
{
    QTest::addColumn<float>("duration");
    QTest::addColumn<double>("dt");      // the phone's time step
    QTest::addColumn<int>("perGet");     // values the phone adds per poll
    QTest::addColumn<int>("before");     // values measured before the start
    QTest::addColumn<int>("nullEvery");
    QTest::addColumn<int>("delay");      // ms before each answer

    // 9 values a poll do not divide the duration evenly: 11 polls give 99 values, the last at 0.98
    // s, so the twelfth has to pass the end at 1 s.
    QTest::newRow("1 s at 100 Hz") << 1.0f << 0.01 << 9 << 0 << 0 << 0;
    // 25 earlier values put the first new time stamp at 25 · 0.01 = 0.25 s. Every 7th x is null,
    // and because x is linear in t, a sample bridged across such a gap must still lie on the line.
    QTest::newRow("10 s, earlier values, gaps") << 10.0f << 0.01 << 60 << 25 << 7 << 0;
    QTest::newRow("10 s, a slow phone") << 10.0f << 0.02 << 120 << 0 << 0 << 30;
    // 15 polls bring 6000 values, the last 119.98 s after the first, one step short of the end;
    // the 16th completes the recording.
    QTest::newRow("120 s at 50 Hz") << 120.0f << 0.02 << 400 << 3 << 0 << 0;
    // With a value only every 0.5 s, more than one grid sample can fall between two arrivals, so
    // most of the curve is interpolated.
    QTest::newRow("120 s, coarser than the grid") << 120.0f << 0.5 << 20 << 0 << 0 << 0;
}

void TestLive::recordsOnTheGrid()
{
    QFETCH(float, duration);
    QFETCH(double, dt);
    QFETCH(int, perGet);
    QFETCH(int, before);
    QFETCH(int, nullEvery);
    QFETCH(int, delay);

    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setTimeStep(dt);
    server.setSamplesPerGet(perGet);
    server.setNullEvery(nullEvery);
    server.setDelay(delay);
    // Follows setTimeStep because the earlier values are to carry this row's dt; t0 below is
    // computed from the same one.
    server.measureBeforeStart(before);

    const auto client = Client(server);
    LiveRecording recording(duration);
    Taken taken;
    Watch(*client, recording, taken);
    // The spy has to be in place before start(), or an early signal would go unnoticed.
    QSignalSpy started(client.get(), &PhyphoxClient::started);
    client->start(DepthSource());
    QVERIFY(started.wait());
    // Waits for the client's end, not for the recording's finished: the recording is full before
    // the phone has answered the stop command, and the checks below need both. The test itself
    // never calls stop().
    QTRY_COMPARE_WITH_TIMEOUT(taken.endedCount, 1, 30000);

    // Full, then the phone was told to stop.
    QCOMPARE(taken.finishedCount, 1);
    QVERIFY(!taken.lost);
    QVERIFY(taken.message.isEmpty());
    QCOMPARE(taken.end, PhyphoxClient::End::Stopped);
    QVERIFY(!server.measuring());
    QCOMPARE(server.requests().back().target, QByteArray("/control?cmd=stop"));

    // Every sample once, in order, on the line the phone measured from its first new time stamp.
    QCOMPARE(taken.given.size(), std::size_t(SampleCount));
    // The phone numbers its values from 0, so the first new one is number before: with 25 values
    // at 0.01 s, t0 is 0.25 and sample 0 must be 0.25 + 0.5 · 0.25 = 0.375.
    const double t0 = double(before) * dt;
    QCOMPARE(taken.arrived.front().t, t0);
    for (int i = 0; i < SampleCount; ++i) {
        QCOMPARE(taken.given[std::size_t(i)].first, i);
        const double expected = PhyphoxServer::xAt(t0 + SampleTime(i, duration));
        // The samples are floats, so above 1 the tolerance grows with the value: near x = 60, at
        // the end of 120 s, it is 6e-4, below 1 it stays 1e-5.
        QVERIFY2(std::abs(taken.given[std::size_t(i)].second - expected) < 1e-5 * std::max(1.0, expected),
                 qPrintable(QStringLiteral("sample %1: %2 instead of %3").arg(i).arg(taken.given[std::size_t(i)].second).arg(expected)));
    }
    // Nothing arrived twice, nothing from before the start.
    for (std::size_t k = 1; k < taken.arrived.size(); ++k)
        QVERIFY(taken.arrived[k].t > taken.arrived[k - 1].t);

    // Only the interface's requests, each closing its connection, one at a time.
    QVERIFY(!server.overlapped());
    for (const PhyphoxServer::Request &r : server.requests()) {
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.connection.toLower(), QByteArray("close"));
        // The back reference in Allowed demands the same time stamp for t and for x; with two
        // different ones the buffers would be cut at different places and the pairs would no
        // longer match.
        QVERIFY2(Allowed.match(QString::fromLatin1(r.target)).hasMatch(), r.target.constData());
    }
}

void TestLive::pollsSinceTheLastTimeStamp()
{
    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setTimeStep(0.02);
    server.setSamplesPerGet(5);
    server.measureBeforeStart(3); // 0, 0.02, 0.04
    // The first /get is the query for the last time stamp before the start, so the fifth is the
    // fourth poll.
    server.setFault(PhyphoxServer::Fault::StoppedOnPhone, "/get", 5);

    const auto client = Client(server);
    QSignalSpy ended(client.get(), &PhyphoxClient::ended);
    client->start(DepthSource());
    QVERIFY(ended.wait());

    QList<QByteArray> targets;
    for (const PhyphoxServer::Request &r : server.requests())
        targets << r.target;
    // Before the start the last time stamp, then each poll from the newest one received.
    const QList<QByteArray> expected{"/get?t=",
                                     "/control?cmd=start",
                                     "/get?t=" + QByteArray::number(0.04, 'g', 17) + "&x=" + QByteArray::number(0.04, 'g', 17) + "%7Ct",
                                     "/get?t=" + QByteArray::number(0.14, 'g', 17) + "&x=" + QByteArray::number(0.14, 'g', 17) + "%7Ct",
                                     "/get?t=" + QByteArray::number(0.24, 'g', 17) + "&x=" + QByteArray::number(0.24, 'g', 17) + "%7Ct",
                                     "/get?t=" + QByteArray::number(0.34, 'g', 17) + "&x=" + QByteArray::number(0.34, 'g', 17) + "%7Ct"};
    // Each poll adds 5 · 0.02 = 0.1 s, so the newest stamp goes 0.04, 0.14, 0.24, 0.34. 17
    // significant digits bring back the same double; a rounded stamp could fetch a value twice or
    // skip one. No stop command follows, as the phone has stopped by itself.
    QCOMPARE(targets, expected);
    QCOMPARE(ended.front().at(0).value<PhyphoxClient::End>(), PhyphoxClient::End::StoppedOnPhone);
}

// The message column is only a fragment of the German text, enough to tell the causes apart even
// where two rows share the same End.
void TestLive::faultEndsRecording_data()
{
    QTest::addColumn<PhyphoxServer::Fault>("fault");
    QTest::addColumn<PhyphoxClient::End>("end");
    QTest::addColumn<bool>("lost");
    QTest::addColumn<QString>("message");

    using F = PhyphoxServer::Fault;
    using E = PhyphoxClient::End;
    QTest::newRow("dropped mid-answer") << F::Drop << E::PhoneLost << true << "Verbindung zum Telefon";
    QTest::newRow("silent phone") << F::Silent << E::PhoneLost << true << "antwortet nicht mehr";
    QTest::newRow("another experiment") << F::SessionChange << E::SessionChanged << true << "anderes Experiment";
    QTest::newRow("garbage") << F::Garbage << E::BadAnswer << true << "nicht lesbar";
    QTest::newRow("oversized, announced") << F::OversizedAnnounced << E::BadAnswer << true << "zu große Antwort";
    // Without a Content-Length there is nothing to reject in advance; the size shows only in the
    // bytes as they come in.
    QTest::newRow("oversized, streamed") << F::OversizedStreamed << E::BadAnswer << true << "zu große Antwort";
    QTest::newRow("redirect") << F::Redirect << E::BadAnswer << true << "Weiterleitungen";
    QTest::newRow("not found") << F::Refused << E::BadAnswer << true << "Fehler 404";
    // The one row that is not a loss: the phone still answers, it has just ended the measurement.
    QTest::newRow("stopped on the phone") << F::StoppedOnPhone << E::StoppedOnPhone << false << "auf dem Telefon beendet";
}

void TestLive::faultEndsRecording()
{
    QFETCH(PhyphoxServer::Fault, fault);
    QFETCH(PhyphoxClient::End, end);
    QFETCH(bool, lost);
    QFETCH(QString, message);

    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setTimeStep(0.01);
    server.setSamplesPerGet(40);
    server.setFault(fault, "/get", 6); // the 4th poll answers the first values, the 5th fails
    const auto client = Client(server);
    // Shorter than the helper's 1000, so that the silent phone is given up quickly; it must be set
    // before the start.
    client->setTimeout(300);
    LiveRecording recording(10.0f);
    Taken taken;
    Watch(*client, recording, taken);
    client->start(DepthSource());
    QTRY_COMPARE_WITH_TIMEOUT(taken.finishedCount, 1, 10000);

    QCOMPARE(taken.end, end);
    QCOMPARE(taken.lost, lost);
    QVERIFY2(taken.message.contains(message), qPrintable(taken.message));
    QCOMPARE(client->state(), PhyphoxClient::State::Ended);
    // What arrived stays: exactly the phone's values up to its last whole answer.
    QCOMPARE(int(taken.arrived.size()), server.delivered());
    QCOMPARE(server.delivered(), 4 * 40);
    // Nothing was measured before the start, so arrival k is the phone's value k without an
    // offset.
    for (std::size_t k = 0; k < taken.arrived.size(); ++k)
        QCOMPARE(taken.arrived[k].t, server.times()[k]);
    // On the grid: every sample up to the last arrival, not one beyond.
    const double last = taken.arrived.back().t - taken.arrived.front().t;
    // 160 values at 0.01 s end at 1.59 s. With a grid step of 10/750 s that is 119.25 steps, so
    // samples 0 to 119 are due, 120 in all. The 1e-9 keeps a quotient that rounding left just
    // under a whole number from losing its sample.
    QCOMPARE(int(taken.given.size()), int(std::floor(last / SampleTime(1, 10.0f) + 1e-9)) + 1);
    // No request after the fault, none to where the redirect pointed, never two at once.
    QCOMPARE(server.requests().back().target.left(7), QByteArray("/get?t="));
    QVERIFY(!server.overlapped());
    for (const PhyphoxServer::Request &r : server.requests())
        QVERIFY2(Allowed.match(QString::fromLatin1(r.target)).hasMatch(), r.target.constData());
}

void TestLive::startFails_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("startResult");
    QTest::addColumn<QString>("message");

    // n = 0 sets no fault; this row fails through the start result alone.
    QTest::newRow("sensor missing") << QByteArray("/control") << 0 << false << "nicht starten";
    QTest::newRow("garbage to the start") << QByteArray("/control") << 1 << true << "nicht lesbar";
    QTest::newRow("garbage before the start") << QByteArray("/get") << 1 << true << "nicht lesbar";
}

void TestLive::startFails()
{
    QFETCH(QByteArray, path);
    QFETCH(int, n);
    QFETCH(bool, startResult);
    QFETCH(QString, message);
    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setStartResult(startResult);
    if (n > 0)
        server.setFault(PhyphoxServer::Fault::Garbage, path, n);
    const auto client = Client(server);
    QSignalSpy failed(client.get(), &PhyphoxClient::failed);
    QSignalSpy started(client.get(), &PhyphoxClient::started);
    client->start(DepthSource());
    // Before the recording runs, an error arrives as failed, not as ended, and the client goes
    // back to Idle instead of Ended.
    QVERIFY(failed.wait());
    QVERIFY2(failed.front().front().toString().contains(message), qPrintable(failed.front().front().toString()));
    QCOMPARE(started.size(), 0);
    QCOMPARE(client->state(), PhyphoxClient::State::Idle);
    QVERIFY(!server.measuring());
}

void TestLive::lostPhoneBeforeStart()
{
    PhyphoxServer server;
    QVERIFY(server.listen());
    const auto client = Client(server);
    // Only after the client has its address: a closed server no longer reports its port. The
    // connection then finds nobody listening.
    server.close();
    QSignalSpy failed(client.get(), &PhyphoxClient::failed);
    client->readConfig();
    QVERIFY(failed.wait());
    QVERIFY2(failed.front().front().toString().contains("kam nicht zustande"), qPrintable(failed.front().front().toString()));
}

void TestLive::stopWhileAnswering()
{
    // A slow phone: stop() comes while a poll is under way; its values still
    // come, then the stop command, and nothing after it.
    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setDelay(40);
    const auto client = Client(server);
    Taken taken;
    LiveRecording recording(10.0f);
    Watch(*client, recording, taken);
    QSignalSpy started(client.get(), &PhyphoxClient::started);
    client->start(DepthSource());
    QVERIFY(started.wait());
    // The four requests are the time stamp query, the start and two polls, so stop() meets the
    // second poll while the server holds back its answer.
    QTRY_VERIFY(server.requests().size() == 4); // the first poll has been read
    client->stop();
    QTRY_COMPARE(taken.endedCount, 1);
    QCOMPARE(taken.end, PhyphoxClient::End::Stopped);
    QCOMPARE(taken.finishedCount, 1);
    QVERIFY(!taken.lost);
    // Includes the values of the poll that stop() met: cutting it off would leave the recording
    // short of what the phone had delivered.
    QCOMPARE(int(taken.arrived.size()), server.delivered());
    QCOMPARE(server.requests().size(), 5);
    QCOMPARE(server.requests().back().target, QByteArray("/control?cmd=stop"));
    QVERIFY(!server.overlapped());
}

// Feeds the recording by hand, without client or server, so that the arrival times can be chosen
// exactly.
void TestLive::gridInterpolates()
{
    // Arrivals at 0, 0.03 and 0.1 s of a 1 s motion (grid step 1/750 s).
    LiveRecording recording(1.0f);
    std::vector<std::pair<int, float>> given;
    connect(&recording, &LiveRecording::sampleReady, [&given](int i, float v) { given.push_back({i, v}); });
    QSignalSpy finished(&recording, &LiveRecording::finished);
    // The first arrival sets the zero of the motion: 5.0 on the phone's clock is sample 0, and
    // nothing later can be given until a second arrival allows interpolating.
    recording.add({{5.0, 2.0}});
    QCOMPARE(given.size(), std::size_t(1));
    recording.add({{5.03, 2.3}, {5.02, 9.0}, {5.1, 1.6}});
    // 5.0 … 5.1: samples 0 … 75; the arrival going back in time is left out.
    QCOMPARE(given.size(), std::size_t(76));
    for (int i = 0; i <= 75; ++i) {
        const double t = SampleTime(i, 1.0f);
        // From 2.0 to 2.3 in 0.03 s the slope is 10, from 2.3 to 1.6 in 0.07 s it is -10. Sample
        // 30, at 0.04 s, must therefore be 2.2; had the 9.0 at 5.02 been used, the values would be
        // far off.
        const double expected = t <= 0.03 ? 2.0 + 10.0 * t : 2.3 - 10.0 * (t - 0.03);
        QCOMPARE(given[std::size_t(i)].first, i);
        QVERIFY(std::abs(given[std::size_t(i)].second - expected) < 1e-5);
    }
    QCOMPARE(finished.size(), 0);
    // 2 s after the first arrival and so past the 1 s duration: the remaining samples are filled
    // in up to the last, and none beyond.
    recording.add({{7.0, 0.0}});
    QCOMPARE(given.size(), std::size_t(SampleCount));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.front().at(0).toBool(), false);
    // A full recording is closed: neither a further arrival nor a lost phone may add samples or
    // emit finished a second time.
    recording.add({{8.0, 1.0}});
    recording.end(PhyphoxClient::End::PhoneLost, QStringLiteral("weg"));
    QCOMPARE(given.size(), std::size_t(SampleCount));
    QCOMPARE(finished.size(), 1);
}

void TestLive::dialogStartsRecording()
{
    PhyphoxServer server;
    QVERIFY(server.listen());
    LiveDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Live-Messung (phyphox)"));
    dialog.show();
    auto *start = dialog.findChild<QPushButton *>("start");
    auto *list = dialog.findChild<QListWidget *>("sources");
    auto *quantity = dialog.findChild<QComboBox *>("quantity");
    QVERIFY(start && list && quantity);
    // There is nothing to record until a phone has been read and a source is selected.
    QVERIFY(!start->isEnabled());
    dialog.findChild<QLineEdit *>("address")->setText(server.address());
    dialog.findChild<QPushButton *>("connect")->click();
    QTRY_COMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Tiefe: Tiefe x (m)"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.quantity(), DiagramS);
    // Selecting the acceleration must move the quantity along, from s to a, without the combo box
    // being touched.
    list->setCurrentRow(1);
    QCOMPARE(dialog.quantity(), DiagramA);
    QVERIFY(start->isEnabled());
    start->click();
    // The dialog closes only when the phone has confirmed the start, which is why the client taken
    // below is already recording.
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.source().valueBuffer, QStringLiteral("accX"));
    // Taking the client passes on its ownership. It must have no parent, or the dialog would
    // delete it as well, and a second call returns null.
    std::unique_ptr<PhyphoxClient> client(dialog.takeClient());
    QVERIFY(client);
    QVERIFY(!client->parent());
    QCOMPARE(client->state(), PhyphoxClient::State::Recording);
    QVERIFY(!dialog.takeClient());
    QVERIFY(server.measuring());
    QSignalSpy samples(client.get(), &PhyphoxClient::samples);
    QVERIFY(samples.wait());
    // accAt(0.0) is 1.5, the phone's very first value: no samples may have been emitted unheard
    // between the start and the handover.
    QCOMPARE(samples.front().front().value<std::vector<LiveSample>>().front().value, PhyphoxServer::accAt(0.0));
}

void TestLive::dialogSaysWhy_data()
{
    QTest::addColumn<QString>("address"); // empty: the server's
    QTest::addColumn<bool>("startResult");
    QTest::addColumn<QString>("message");
    // Turned down on the address alone: the server, which listens elsewhere, must see no request.
    QTest::newRow("https") << "https://127.0.0.1:8080" << true << "http://";
    QTest::newRow("start refused") << "" << false << "nicht starten";
}

void TestLive::dialogSaysWhy()
{
    QFETCH(QString, address);
    QFETCH(bool, startResult);
    QFETCH(QString, message);
    PhyphoxServer server;
    QVERIFY(server.listen());
    server.setStartResult(startResult);
    LiveDialog dialog;
    dialog.show();
    auto *label = dialog.findChild<QLabel *>("message");
    dialog.setAddress(address.isEmpty() ? server.address() : address);
    dialog.findChild<QPushButton *>("connect")->click();
    // Only the row with the server's own address gets as far as the sources; the other is to fail
    // at connecting.
    if (address.isEmpty()) {
        QTRY_COMPARE(dialog.findChild<QListWidget *>("sources")->count(), 2);
        dialog.findChild<QPushButton *>("start")->click();
    }
    QTRY_VERIFY2(label->text().contains(message), qPrintable(label->text()));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.takeClient());
    // /config, the last time stamp, the refused start; nothing after it.
    QCOMPARE(server.requests().size(), address.isEmpty() ? 3 : 0);
}

// Supplies a main with the application object that the dialog's widgets need.
QTEST_MAIN(TestLive)
#include "tst_live.moc"
