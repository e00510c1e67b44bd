/*
 * Answers HTTP requests on the local machine the way a phone running phyphox does, with computed
 * samples, and can spoil chosen answers. A connection carries one request: its head is gathered,
 * logged and, after an optional delay, answered by path. The sample buffers grow by a fixed number
 * when data is fetched while measuring, not by a clock, so a run is repeatable. A fault is picked
 * by counting the requests to one path. The count of open connections, which reveals overlapping
 * requests, must drop exactly once per connection, and a property on the socket sees to that.
 */
#include "phyphoxserver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

#include "phyphoxanswers.h"

namespace {

// The four buffer names have to match those getBody looks up. The two export sets have separate
// time buffers: t belongs to x, and acc_time to accX.
QByteArray Config()
{
    auto buffer = [](const char *name) { return QJsonObject{{"name", name}, {"size", 0}}; };
    auto source = [](const char *label, const char *buffer) { return QJsonObject{{"label", label}, {"buffer", buffer}}; };
    const QJsonObject config{
        {"crc32", "1c2b3a4d"},
        {"title", "Depth and acceleration"},
        {"localTitle", "Tiefe und Beschleunigung"},
        {"category", "Test"},
        {"buffers", QJsonArray{buffer("t"), buffer("x"), buffer("acc_time"), buffer("accX")}},
        {"inputs", QJsonArray{QJsonObject{{"source", "accelerometer"}, {"outputs", QJsonArray{QJsonObject{{"x", "accX"}}}}}}},
        {"export", QJsonArray{QJsonObject{{"set", "Tiefe"}, {"sources", QJsonArray{source("Zeit (s)", "t"), source("Tiefe x (m)", "x")}}},
                             QJsonObject{{"set", "Beschleunigung"},
                                         {"sources", QJsonArray{source("Time (s)", "acc_time"),
                                                                source("Acceleration x (m/s^2)", "accX")}}}}},
    };
    return QJsonDocument(config).toJson(QJsonDocument::Compact);
}

// Copies the values at the given indices, which must lie within the vector. JSON has no NaN, so
// the gaps that measure leaves in x go out as null.
QJsonArray Values(const std::vector<double> &values, const std::vector<int> &indices)
{
    QJsonArray a;
    for (const int i : indices) {
        const double v = values[std::size_t(i)];
        a.append(std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null));
    }
    return a;
}

} // namespace

PhyphoxServer::PhyphoxServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &PhyphoxServer::accept);
}

bool PhyphoxServer::listen()
{
    // Port 0 lets the system choose a free port, so several servers can run side by side without
    // colliding.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

// The count n starts at 1 and compares with the requests to this path counted so far; setting a
// fault does not reset that count.
void PhyphoxServer::setFault(Fault fault, const QByteArray &path, int n)
{
    m_fault = fault;
    m_faultPath = path;
    m_faultAt = n;
}

void PhyphoxServer::measureBeforeStart(int n)
{
    measure(n);
}

// Appends n samples to all four buffers, which therefore stay equally long. Time follows from the
// number of samples held, so it starts again at 0 after a clear.
void PhyphoxServer::measure(int n)
{
    for (int k = 0; k < n; ++k) {
        const double t = double(m_t.size()) * m_dt;
        // With m_nullEvery at 5, the samples 4, 9 and 14 get no x. Zero turns gaps off, and
        // testing it first also avoids a division by zero.
        const bool gap = m_nullEvery > 0 && m_t.size() % std::size_t(m_nullEvery) == std::size_t(m_nullEvery - 1);
        m_t.push_back(t);
        m_x.push_back(gap ? std::nan("") : xAt(t));
        m_accT.push_back(t);
        m_acc.push_back(accAt(t));
    }
}

void PhyphoxServer::accept()
{
    // One newConnection signal may stand for several waiting connections, so they are taken until
    // none is left.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (m_open > 0)
            m_overlapped = true;
        ++m_open;
        socket->setProperty("open", true);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // An answered connection was already counted out when its answer was written. This
            // branch is for those that end unanswered or cut off.
            if (socket->property("open").toBool()) {
                socket->setProperty("open", false);
                --m_open;
            }
            socket->deleteLater();
        });
    }
}

// A request head may arrive in pieces, so they are collected on the socket until the blank line
// shows up. After that, further data on the connection is ignored.
void PhyphoxServer::read(QTcpSocket *socket)
{
    if (socket->property("read").toBool())
        return;
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    socket->setProperty("read", true);
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.front().trimmed().split(' ');
    Request r;
    // value() yields an empty array for a missing word, so a malformed request line does not read
    // out of range.
    r.method = requestLine.value(0);
    r.target = requestLine.value(1);
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "connection")
            r.connection = line.mid(colon + 1).trimmed();
    }
    // Logged before the answer, so a request that gets silence or an error is recorded too.
    m_requests.append(r);
    // During the delay the client may hang up and the socket be deleted; the guard then turns null
    // and no answer is tried.
    QPointer<QTcpSocket> guard(socket);
    const QByteArray target = r.target;
    if (m_delay > 0)
        QTimer::singleShot(m_delay, this, [this, guard, target] {
            if (guard)
                answer(guard, target);
        });
    else
        answer(socket, target);
}

// Writes a complete answer and closes. Any extra header text must end with its own line break,
// because Content-Length follows directly.
void PhyphoxServer::send(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, const QByteArray &extra)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nAccess-Control-Allow-Origin: *\r\n" +
                  extra + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // The answer is out: the connection counts as closed from here on.
    socket->setProperty("open", false);
    --m_open;
    socket->disconnectFromHost();
}

// Builds the answer for a query such as "t=full&x=1.5|t&accX". A bare name asks for the latest
// value, "full" for the whole buffer, and a number for the samples beyond a threshold. In reach it
// returns one past the highest index sent from t or x.
QByteArray PhyphoxServer::getBody(const QByteArray &query, int *reach)
{
    QJsonObject buffers;
    *reach = 0;
    const QList<QByteArray> items = query.split('&');
    for (const QByteArray &item : items) {
        const int eq = item.indexOf('=');
        const QString name = QUrl::fromPercentEncoding(item.left(eq < 0 ? item.size() : eq));
        const QString mode = eq < 0 ? QString() : QUrl::fromPercentEncoding(item.mid(eq + 1));
        const std::vector<double> *values = name == "t" ? &m_t : name == "x" ? &m_x : name == "acc_time" ? &m_accT
                                                            : name == "accX" ? &m_acc : nullptr;
        if (!values)
            continue; // unknown buffers are left out
        const std::vector<double> &own = name == "t" || name == "x" ? m_t : m_accT;
        std::vector<int> indices;
        const int n = int(values->size());
        if (mode.isEmpty()) {
            if (n > 0)
                indices.push_back(n - 1);
        } else if (mode == "full") {
            for (int i = 0; i < n; ++i)
                indices.push_back(i);
        } else {
            const int bar = mode.indexOf('|');
            // "x=1.5|t" selects the x values whose t is above 1.5. Without a bar, left(-1) returns
            // the whole text and the buffer is compared with itself.
            const double threshold = mode.left(bar).toDouble();
            const QString refName = bar < 0 ? name : mode.mid(bar + 1);
            const std::vector<double> &ref = refName == "t" ? m_t : refName == "acc_time" ? m_accT
                                           : refName == "x" ? m_x : refName == "accX" ? m_acc : *values;
            for (int i = 0; i < n && i < int(ref.size()); ++i) {
                // Strictly greater, so a client that passes the last time it has does not get that
                // sample again. A NaN in the reference buffer fails the comparison and is left
                // out.
                if (ref[std::size_t(i)] > threshold)
                    indices.push_back(i);
            }
        }
        // The indices ascend, so the last is the highest: samples 3 to 7 give a reach of 8. The
        // acceleration buffers do not count.
        if (&own == &m_t && !indices.empty())
            *reach = std::max(*reach, indices.back() + 1);
        buffers.insert(name, QJsonObject{{"size", 0},
                                         {"updateMode", mode.isEmpty() ? "single" : mode == "full" ? "full" : "partial"},
                                         {"buffer", Values(*values, indices)}});
    }
    const QJsonObject status{{"session", m_session}, {"measuring", m_measuring}, {"timedRun", false}, {"countDown", 0}};
    return QJsonDocument(QJsonObject{{"buffer", buffers}, {"status", status}}).toJson(QJsonDocument::Compact);
}

void PhyphoxServer::answer(QTcpSocket *socket, const QByteArray &target)
{
    const int q = target.indexOf('?');
    const QByteArray path = target.left(q < 0 ? target.size() : q);
    const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
    // Counted by path without the query, so all /get requests share one count whatever buffers
    // they ask for.
    const int count = ++m_counts[path];
    const bool faultNow = m_fault != Fault::None && path == m_faultPath && count >= m_faultAt;
    // With m_faultAt at 2, Refused strikes the second request and the third is answered normally,
    // while SessionChange, StoppedOnPhone and Silent hold from the second on.
    const Fault fault = !faultNow ? Fault::None
                        : count == m_faultAt || m_fault == Fault::SessionChange || m_fault == Fault::StoppedOnPhone ||
                                m_fault == Fault::Silent
                            ? m_fault
                            : Fault::None;
    switch (fault) {
    case Fault::None:
        break;
    // Nothing is written and the socket stays open, so the connection keeps counting as open until
    // it is disconnected.
    case Fault::Silent:
        return;
    case Fault::Refused:
        send(socket, "404 Not Found", "{}");
        return;
    case Fault::Garbage:
        send(socket, "200 OK", "<html><body>Fehler 0x1f \x01\x02</body></html>");
        return;
    case Fault::Redirect:
        send(socket, "302 Found", "{}", "Location: " + address().toUtf8() + "/redirected\r\n");
        return;
    case Fault::OversizedAnnounced:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(MaxPhyphoxAnswerBytes + 1) + "\r\nConnection: close\r\n\r\n{\"buffer\":{");
        return; // the rest never comes; the client must not wait for it
    // No length is announced, so the client can notice the excess only by counting what arrives.
    case Fault::OversizedStreamed: {
        QByteArray body = "{\"buffer\":{\"t\":{\"buffer\":[";
        while (body.size() <= MaxPhyphoxAnswerBytes)
            body += "0.000000000000001,";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" + body);
        socket->setProperty("open", false);
        --m_open;
        socket->disconnectFromHost();
        return;
    }
    // Announces the full length but sends half the body. The samples are measured all the same,
    // while m_delivered stays as it was, so they do not count as received.
    case Fault::Drop: {
        if (m_measuring)
            measure(m_perGet);
        int reach = 0;
        const QByteArray body = getBody(query, &reach);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body.left(body.size() / 2));
        // abort discards whatever is still unsent, so the half body is pushed out first.
        socket->flush();
        socket->abort();
        return;
    }
    // Unlike the cases above, this one and the next change the state and go on to a regular
    // answer, which then shows the new session or the stopped measurement.
    case Fault::SessionChange:
        m_session = QStringLiteral("77e01b");
        break;
    case Fault::StoppedOnPhone:
        m_measuring = false;
        break;
    }

    if (path == "/config") {
        send(socket, "200 OK", m_configBody.isEmpty() ? Config() : m_configBody);
    } else if (path == "/get") {
        // Measured before the body is built, so the new samples are already part of this answer.
        if (m_measuring)
            measure(m_perGet);
        int reach = 0;
        const QByteArray body = getBody(query, &reach);
        if (fault == Fault::None) // what comes with a fault is not kept
            m_delivered = std::max(m_delivered, reach);
        send(socket, "200 OK", body);
    } else if (path == "/control") {
        const QUrlQuery items(QString::fromUtf8(query));
        const QString cmd = items.queryItemValue(QStringLiteral("cmd"));
        bool result = true;
        if (cmd == "start") {
            result = m_startResult;
            // A refused start leaves a measurement that is already running as it is.
            m_measuring = m_measuring || result;
        } else if (cmd == "stop") {
            m_measuring = false;
        } else if (cmd == "clear") {
            // The four buffers are emptied together to keep their indices matching. Whether a
            // measurement is running does not change.
            m_t.clear();
            m_x.clear();
            m_accT.clear();
            m_acc.clear();
        } else {
            result = false;
        }
        send(socket, "200 OK", QJsonDocument(QJsonObject{{"result", result}}).toJson(QJsonDocument::Compact));
    } else if (path == "/time") {
        const QJsonArray events{QJsonObject{{"event", "START"}, {"experimentTime", 0.0}, {"systemTime", 1767225600000.0}}};
        send(socket, "200 OK", QJsonDocument(events).toJson(QJsonDocument::Compact));
    } else {
        send(socket, "404 Not Found", "{}");
    }
}
