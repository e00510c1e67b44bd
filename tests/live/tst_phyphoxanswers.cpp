// Tests of reading phyphox's answers: the addresses a teacher may type, the
// sources an experiment's /config offers and what they are guessed to
// measure, /get answers with gaps and status, /control, the pairing of an
// incremental poll, and everything refused.
#include "phyphoxanswers.h"

#include <QtTest>

#include <cmath>

class TestPhyphoxAnswers : public QObject {
    Q_OBJECT

private slots:
    void address_data();
    void address();
    void config_data();
    void config();
    void data();
    void refuses_data();
    void refuses();
    void control_data();
    void control();
    void pairs_data();
    void pairs();
};

void TestPhyphoxAnswers::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host"); // empty: refused
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("message"); // words the refusal holds

    QTest::newRow("as phyphox shows it") << "http://192.168.0.17:8080" << "192.168.0.17" << 8080 << "";
    QTest::newRow("no scheme") << "192.168.0.17:8081" << "192.168.0.17" << 8081 << "";
    QTest::newRow("no port: 8080") << "192.168.0.17" << "192.168.0.17" << 8080 << "";
    QTest::newRow("iPhone on 80") << "  HTTP://iphone.local:80/ " << "iphone.local" << 80 << "";
    QTest::newRow("IPv6") << "http://[fe80::1]:8080" << "fe80::1" << 8080 << "";
    QTest::newRow("empty") << " " << "" << 0 << "Adresse eingeben";
    QTest::newRow("https") << "https://192.168.0.17:8080" << "" << 0 << "http://";
    QTest::newRow("ftp") << "ftp://192.168.0.17" << "" << 0 << "„ftp“";
    QTest::newRow("user info") << "http://lehrer:geheim@192.168.0.17:8080" << "" << 0 << "Benutzernamen";
    QTest::newRow("path") << "http://192.168.0.17:8080/get?t=full" << "" << 0 << "keinen Pfad";
    QTest::newRow("fragment") << "192.168.0.17#x" << "" << 0 << "keinen Pfad";
    QTest::newRow("port 0") << "192.168.0.17:0" << "" << 0 << "1 bis 65535";
    QTest::newRow("port too large") << "192.168.0.17:65536" << "" << 0 << "1 bis 65535";
    QTest::newRow("port not a number") << "192.168.0.17:80a" << "" << 0 << "1 bis 65535";
    QTest::newRow("space in host") << "192.168. 0.17" << "" << 0 << "kein Rechnername";
    QTest::newRow("empty host") << "http://:8080" << "" << 0 << "kein Rechnername";
    QTest::newRow("IPv6 without bracket") << "[fe80::1:8080" << "" << 0 << "Klammer";
    QTest::newRow("not IPv6 in brackets") << "[phone]:8080" << "" << 0 << "IPv6";
}

void TestPhyphoxAnswers::address()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, message);
    const PhyphoxAddress a = ParsePhyphoxAddress(text);
    QCOMPARE(a.ok, !host.isEmpty());
    if (a.ok) {
        QCOMPARE(a.host, host);
        QCOMPARE(int(a.port), port);
        QVERIFY(a.message.isEmpty());
    } else {
        QVERIFY2(a.message.contains(message), qPrintable(a.message));
    }
}

void TestPhyphoxAnswers::config_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("sources"); // "time|value|label|s, v, a or ?"

    QTest::newRow("acceleration without g")
        << QByteArray(R"j({"crc32":"a1","title":"Acceleration (without g)","localTitle":"Beschleunigung (ohne g)",
              "buffers":[{"name":"acc_time","size":0},{"name":"accX","size":0},{"name":"accY","size":0},{"name":"acc","size":0}],
              "export":[{"set":"Rohdaten","sources":[{"label":"Time (s)","buffer":"acc_time"},
                 {"label":"Linear Acceleration x (m/s^2)","buffer":"accX"},{"label":"Linear Acceleration y (m/s^2)","buffer":"accY"},
                 {"label":"Absolute acceleration (m/s^2)","buffer":"acc"}]}]})j")
        << "Beschleunigung (ohne g)"
        << QStringList{"acc_time|accX|Rohdaten: Linear Acceleration x (m/s^2)|a",
                       "acc_time|accY|Rohdaten: Linear Acceleration y (m/s^2)|a",
                       "acc_time|acc|Rohdaten: Absolute acceleration (m/s^2)|a"};
    QTest::newRow("depth sensor, two sets, a buffer offered twice")
        << QByteArray(R"j({"title":"Depth Sensor (LiDAR / ToF)",
              "buffers":[{"name":"t"},{"name":"x"},{"name":"tout"},{"name":"xout"},{"name":"vout"},{"name":"aout"}],
              "export":[{"set":"Raw","sources":[{"label":"t (s)","buffer":"t"},{"label":"Depth (m)","buffer":"x"}]},
                        {"set":"Smooth","sources":[{"label":"t (s)","buffer":"tout"},{"label":"Depth (m)","buffer":"xout"},
                           {"label":"Velocity (m/s)","buffer":"vout"},{"label":"Acceleration (m/s^2)","buffer":"aout"},
                           {"label":"Depth (m)","buffer":"xout"},{"label":"ghost","buffer":"nowhere"}]}]})j")
        << "Depth Sensor (LiDAR / ToF)"
        << QStringList{"t|x|Raw: Depth (m)|s", "tout|xout|Smooth: Depth (m)|s", "tout|vout|Smooth: Velocity (m/s)|v",
                       "tout|aout|Smooth: Acceleration (m/s^2)|a"};
    QTest::newRow("no export sets: by the buffers' names")
        << QByteArray(R"j({"title":"Sonar","buffers":[{"name":"t"},{"name":"dist"},{"name":"mag_time"},{"name":"magX"}]})j")
        << "Sonar" << QStringList{"t|dist|dist|s", "mag_time|magX|magX|?"};
}

void TestPhyphoxAnswers::config()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, title);
    QFETCH(QStringList, sources);
    const PhyphoxConfig c = ReadPhyphoxConfig(json);
    QVERIFY2(c.ok, qPrintable(c.message));
    QCOMPARE(c.title, title);
    QStringList got;
    for (const PhyphoxSource &s : c.sources)
        got << QStringList{s.timeBuffer, s.valueBuffer, s.label,
                           s.guessed ? QString("sva"[s.quantity]) : QStringLiteral("?")}
                   .join('|');
    QCOMPARE(got, sources);
}

void TestPhyphoxAnswers::data()
{
    const PhyphoxData d = ReadPhyphoxData(
        R"j({"buffer":{"t":{"size":0,"updateMode":"partial","buffer":[3.04,3.06,3.08]},
            "x":{"size":0,"updateMode":"partial","buffer":[0.5,null,0.75]}},
            "status":{"session":"4f2a9c","measuring":true,"timedRun":true,"countDown":1500}})j");
    QVERIFY2(d.ok, qPrintable(d.message));
    QCOMPARE(d.session, QStringLiteral("4f2a9c"));
    QVERIFY(d.measuring);
    QCOMPARE(d.countDown, 1500.0);
    QVERIFY(d.values("t") && d.values("x"));
    QVERIFY(!d.values("accX"));
    QCOMPARE(*d.values("t"), (std::vector<double>{3.04, 3.06, 3.08}));
    const std::vector<double> &x = *d.values("x");
    QCOMPARE(x.size(), std::size_t(3));
    QCOMPARE(x[0], 0.5);
    QVERIFY(std::isnan(x[1]));
    QCOMPARE(x[2], 0.75);
}

void TestPhyphoxAnswers::refuses_data()
{
    QTest::addColumn<int>("reader"); // 0 /config, 1 /get, 2 /control
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray huge = "{\"buffers\":[" + QByteArray(int(MaxPhyphoxAnswerBytes), ' ') + "]}";
    QTest::newRow("config: html") << 0 << QByteArray("<html>phyphox</html>") << "kein JSON-Objekt";
    QTest::newRow("config: a list") << 0 << QByteArray("[1,2]") << "kein JSON-Objekt";
    QTest::newRow("config: cut off") << 0 << QByteArray(R"j({"buffers":[{"name":"t"},)j") << "kein JSON-Objekt";
    QTest::newRow("config: no buffers") << 0 << QByteArray(R"j({"title":"x"})j") << "keine Puffer";
    QTest::newRow("config: nameless buffer") << 0 << QByteArray(R"j({"buffers":[{"size":3}]})j") << "keinen Namen";
    QTest::newRow("config: export no list") << 0 << QByteArray(R"j({"buffers":[{"name":"t"}],"export":3})j") << "keine Liste";
    QTest::newRow("config: set without sources")
        << 0 << QByteArray(R"j({"buffers":[{"name":"t"}],"export":[{"set":"a"}]})j") << "keine Liste von Quellen";
    QTest::newRow("config: nothing over time")
        << 0 << QByteArray(R"j({"title":"Stoppuhr","buffers":[{"name":"count"}]})j") << "„Stoppuhr“ bietet keine Messwerte";
    QTest::newRow("config: too large") << 0 << huge << "zu große Antwort";
    QTest::newRow("get: no buffer object")
        << 1 << QByteArray(R"j({"buffer":[],"status":{"session":"a","measuring":true}})j") << "keine Messwerte";
    QTest::newRow("get: no status") << 1 << QByteArray(R"j({"buffer":{}})j") << "nicht, ob";
    QTest::newRow("get: no session") << 1 << QByteArray(R"j({"buffer":{},"status":{"measuring":true}})j") << "nicht, ob";
    QTest::newRow("get: measuring no bool")
        << 1 << QByteArray(R"j({"buffer":{},"status":{"session":"a","measuring":"ja"}})j") << "nicht, ob";
    QTest::newRow("get: buffer without values")
        << 1 << QByteArray(R"j({"buffer":{"t":{"size":3}},"status":{"session":"a","measuring":true}})j") << "„t“";
    QTest::newRow("get: text among numbers")
        << 1 << QByteArray(R"j({"buffer":{"t":{"buffer":[1,"2"]}},"status":{"session":"a","measuring":true}})j")
        << "anderes als Zahlen";
    QTest::newRow("get: too large") << 1 << huge << "zu große Antwort";
    QTest::newRow("control: no result") << 2 << QByteArray(R"j({"ok":true})j") << "nicht gesagt";
    QTest::newRow("control: result a number") << 2 << QByteArray(R"j({"result":1})j") << "nicht gesagt";
    QTest::newRow("control: empty") << 2 << QByteArray() << "kein JSON-Objekt";
}

void TestPhyphoxAnswers::refuses()
{
    QFETCH(int, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString said;
    switch (reader) {
    case 0: {
        const PhyphoxConfig c = ReadPhyphoxConfig(bytes);
        QVERIFY(!c.ok && c.sources.empty());
        said = c.message;
        break;
    }
    case 1: {
        const PhyphoxData d = ReadPhyphoxData(bytes);
        QVERIFY(!d.ok && d.buffers.empty() && d.session.isEmpty());
        said = d.message;
        break;
    }
    default: {
        const PhyphoxControl c = ReadPhyphoxControl(bytes);
        QVERIFY(!c.ok && !c.result);
        said = c.message;
    }
    }
    QVERIFY2(said.contains(message), qPrintable(said));
}

void TestPhyphoxAnswers::control_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::newRow("started") << QByteArray(R"j({"result":true})j") << true;
    QTest::newRow("sensor missing") << QByteArray(R"j({"result":false})j") << false;
}

void TestPhyphoxAnswers::control()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    const PhyphoxControl c = ReadPhyphoxControl(bytes);
    QVERIFY(c.ok);
    QCOMPARE(c.result, result);
}

void TestPhyphoxAnswers::pairs_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("since");
    QTest::addColumn<QList<double>>("pairs"); // t, value, t, value …

    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("all new") << QList<double>{1, 2} << QList<double>{5, 6} << -inf << QList<double>{1, 5, 2, 6};
    QTest::newRow("a NaN value is left out") << QList<double>{1, 2, 3} << QList<double>{5, nan, 7} << -inf
                                             << QList<double>{1, 5, 3, 7};
    QTest::newRow("a NaN time is left out") << QList<double>{1, nan, 3} << QList<double>{5, 6, 7} << -inf
                                            << QList<double>{1, 5, 3, 7};
    QTest::newRow("not after since") << QList<double>{3, 3.02, 3.04} << QList<double>{1, 2, 3} << 3.02
                                     << QList<double>{3.04, 3};
    QTest::newRow("times going back") << QList<double>{1, 2, 1.5, 3} << QList<double>{1, 2, 3, 4} << -inf
                                      << QList<double>{1, 1, 2, 2, 3, 4};
    QTest::newRow("values behind the times") << QList<double>{1, 2, 3} << QList<double>{4} << -inf
                                             << QList<double>{1, 4};
}

void TestPhyphoxAnswers::pairs()
{
    QFETCH(QList<double>, times);
    QFETCH(QList<double>, values);
    QFETCH(double, since);
    QFETCH(QList<double>, pairs);
    const std::vector<LiveSample> got = PairLiveSamples({times.begin(), times.end()}, {values.begin(), values.end()}, since);
    QList<double> flat;
    for (const LiveSample &s : got)
        flat << s.t << s.value;
    QCOMPARE(flat, pairs);
}

QTEST_GUILESS_MAIN(TestPhyphoxAnswers)
#include "tst_phyphoxanswers.moc"
