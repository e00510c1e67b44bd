// A phone running phyphox, as far as its remote access goes: a QTcpServer on
// 127.0.0.1 that answers /config, /get, /control and /time as phyphox does,
// for a depth-sensor experiment (t, x) and an acceleration (acc_time, accX).
//
// It measures by request, not by the clock: while it measures, every /get
// first adds the next samplesPerGet values (t = n · dt, x = xAt(t)), so what
// a test sees never depends on how fast the machine is. It serves one
// connection at a time, notes every request and whether a second connection
// came while one was open, and can play the faults of a real phone: slow
// answers, a connection dropped mid-answer, a changed session, garbage, an
// oversized answer, a redirect, a refused start, silence.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <vector>

class QTcpSocket;

class PhyphoxServer : public QObject {
    Q_OBJECT

public:
    enum class Fault {
        None,
        Drop,           // half the announced body, then the connection closes
        SessionChange,  // the session is another one from this answer on
        Garbage,        // 200 with a body that is no JSON
        OversizedAnnounced, // a Content-Length beyond the client's cap
        OversizedStreamed,  // no Content-Length, more bytes than the cap
        Redirect,       // 302 to /redirected on the same server
        Silent,         // the request is read, no answer ever comes
        StoppedOnPhone, // the measurement stops before this answer
        Refused,        // 404
    };
    Q_ENUM(Fault)

    struct Request {
        QByteArray method;
        QByteArray target;     // path and query as sent
        QByteArray connection; // the Connection header
    };

    PhyphoxServer();
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    void close() { m_server.close(); }

    // The fault plays on the n-th request (from 1) whose path is `path`, and
    // for a session change, a stop and silence on every later one too.
    void setFault(Fault fault, const QByteArray &path, int n);
    void setDelay(int milliseconds) { m_delay = milliseconds; }
    void setSamplesPerGet(int n) { m_perGet = n; }
    void setTimeStep(double dt) { m_dt = dt; }
    void setStartResult(bool ok) { m_startResult = ok; }
    // Values the phone holds before the start, as after an earlier measurement.
    void measureBeforeStart(int n);
    // Every k-th x is null (a NaN on the phone); 0 for none.
    void setNullEvery(int k) { m_nullEvery = k; }
    // Answers /config with these bytes instead of the experiment's description.
    void setConfigBody(const QByteArray &body) { m_configBody = body; }

    static double xAt(double t) { return 0.25 + 0.5 * t; }
    static double accAt(double t) { return 1.5 - 0.125 * t; }

    const QList<Request> &requests() const { return m_requests; }
    bool overlapped() const { return m_overlapped; }
    bool measuring() const { return m_measuring; }
    const std::vector<double> &times() const { return m_t; }
    // How many time stamps the last complete /get answer reached up to.
    int delivered() const { return m_delivered; }

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &target);
    QByteArray getBody(const QByteArray &query, int *reach);
    void measure(int n);
    void send(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, const QByteArray &extra = {});

    QTcpServer m_server;
    int m_open = 0;
    bool m_overlapped = false;
    QList<Request> m_requests;
    QHash<QByteArray, int> m_counts;
    Fault m_fault = Fault::None;
    QByteArray m_faultPath;
    int m_faultAt = 0;
    int m_delay = 0;
    int m_perGet = 7;
    double m_dt = 0.02;
    int m_nullEvery = 0;
    bool m_startResult = true;
    bool m_measuring = false;
    QString m_session = QStringLiteral("4f2a9c");
    QByteArray m_configBody;
    std::vector<double> m_t, m_x, m_accT, m_acc;
    int m_delivered = 0;
};
