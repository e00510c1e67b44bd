/*
 * Runs the exchange with the phone as a state machine with at most one request under way. Each
 * request passes through send, which notes its step; answered sorts out transport and HTTP errors,
 * and handle reads the body according to that step. A recording goes from LastTime to Control and
 * then from Poll to Poll by way of the timer, until a stop or an error ends it. fail decides
 * whether an error returns the client to Idle or ends the recording.
 */
#include "phyphoxclient.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

// 17 significant digits bring a double back exactly, so the phone compares with the very time
// stamp it sent.
QByteArray Number(double t)
{
    return QByteArray::number(t, 'g', 17);
}

// A buffer name may hold spaces, "&" or "="; unescaped they would break the query apart.
QByteArray Query(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

} // namespace

PhyphoxClient::PhyphoxClient(const PhyphoxAddress &address, QObject *parent)
    : QObject(parent), m_address(address)
{
    // Only the phone is ever contacted: never through a proxy of the system.
    m_manager.setProxy(QNetworkProxy::NoProxy);
    // Replies are deleted here: in answered, or in the destructor if one is still under way.
    m_manager.setAutoDeleteReplies(false);
    // Single shot: the timer is armed again only after an answer was handled, so polls cannot pile
    // up on a slow phone.
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &PhyphoxClient::poll);
}

PhyphoxClient::~PhyphoxClient()
{
    if (m_reply) {
        // abort() emits finished at once; without the disconnect, answered would run and emit
        // signals in the middle of destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void PhyphoxClient::readConfig()
{
    if (m_state != State::Idle || !m_address.ok)
        return;
    m_state = State::ReadingConfig;
    send("/config", Step::Config);
}

void PhyphoxClient::start(const PhyphoxSource &source)
{
    if (m_state != State::Idle || !m_address.ok)
        return;
    m_source = source;
    m_session.clear();
    m_since = false;
    m_measured = false;
    m_stopWanted = false;
    m_state = State::Starting;
    // The last value alone ("single") tells where the new ones will begin.
    send("/get?" + Query(source.timeBuffer) + "=", Step::LastTime);
}

void PhyphoxClient::stop()
{
    if (m_state != State::Recording)
        return;
    m_stopWanted = true;
    // With a request under way only the wish is noted, and the Poll step sends the stop after
    // delivering its values. Between polls, or when called from a listener of samples, no reply is
    // pending and the stop goes out directly.
    if (!m_reply) {
        m_pollTimer.stop();
        sendStop();
    }
}

void PhyphoxClient::sendStop()
{
    m_state = State::Stopping;
    send("/control?cmd=stop", Step::StopCommand);
}

void PhyphoxClient::poll()
{
    // The timer may still fire after a listener of started has called stop(); the state check then
    // drops the poll.
    if (m_state != State::Recording || m_reply)
        return;
    const QByteArray t = Query(m_source.timeBuffer);
    const QByteArray x = Query(m_source.valueBuffer);
    // %7C is an encoded "|": the values are chosen by the time buffer, not by their own size. With
    // buffers t and x and m_last 2.5 the request is /get?t=2.5&x=2.5%7Ct.
    if (m_since) {
        const QByteArray since = Number(m_last);
        send("/get?" + t + "=" + since + "&" + x + "=" + since + "%7C" + t, Step::Poll);
    } else {
        send("/get?" + t + "=full&" + x + "=full", Step::Poll);
    }
}

void PhyphoxClient::send(const QByteArray &pathAndQuery, Step step)
{
    Q_ASSERT(!m_reply);
    // The placeholder host only makes the string parse as a URL; the real host and port are put in
    // next.
    QUrl url = QUrl::fromEncoded("http://host" + pathAndQuery, QUrl::StrictMode);
    url.setHost(m_address.host);
    url.setPort(m_address.port);
    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    // With an unencoded body the bytes received, the announced length and the body's size are the
    // same measure for the size limit.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(m_timeout);

    // Both are set before the request goes out, because answered reads them to interpret the
    // reply.
    m_step = step;
    m_tooLarge = false;
    QNetworkReply *reply = m_manager.get(request);
    m_reply = reply;
    // The flag must be set before abort(), which emits finished at once and so runs answered
    // inside this call. An unknown total (-1) or a missing length (0) passes; the bytes received
    // are then what counts.
    auto capped = [this, reply](qint64 received, qint64 total) {
        if (reply == m_reply && (received > MaxPhyphoxAnswerBytes || total > MaxPhyphoxAnswerBytes)) {
            m_tooLarge = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, this, capped);
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, capped] {
        capped(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, capped] { capped(reply->bytesAvailable(), -1); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { answered(reply); });
}

void PhyphoxClient::answered(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    // Cleared before anything is handled, since handling may send the next request and send
    // requires that none is pending. For the same reason the step is copied. deleteLater is needed
    // because this runs inside the reply's own signal.
    m_reply = nullptr;
    reply->deleteLater();
    const Step step = m_step;

    // Tested first: the abort for size leaves the same error code as a timeout and would otherwise
    // be reported as a lost phone.
    if (m_tooLarge) {
        fail(step, End::BadAnswer,
             tr("Das Telefon hat eine zu große Antwort geschickt (mehr als %1 MB).").arg(MaxPhyphoxAnswerBytes / 1000000));
        return;
    }
    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusValue.isValid() ? statusValue.toInt() : 0;
    if (status >= 300 && status < 400) {
        fail(step, End::BadAnswer,
             tr("Das Telefon hat auf eine andere Adresse verwiesen; solchen Weiterleitungen folgt Lorvento nicht."));
        return;
    }
    // Below 200 Qt's errors are those of the connection: refused, closed, timed out, no route.
    const int error = int(reply->error());
    // The error is tested along with the status because a connection can break within the body,
    // after a status of 200 has arrived.
    if ((error > 0 && error < 200) || status == 0) {
        const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                              reply->error() == QNetworkReply::TimeoutError;
        fail(step, End::PhoneLost,
             timedOut ? tr("Das Telefon unter %1 antwortet nicht mehr. Sind Telefon und Rechner im selben Netz, "
                           "und ist der Fernzugriff in phyphox eingeschaltet?")
                            .arg(m_address.host)
                      : tr("Die Verbindung zum Telefon unter %1 ist abgebrochen oder kam nicht zustande. Sind "
                           "Telefon und Rechner im selben Netz, und ist der Fernzugriff in phyphox eingeschaltet?")
                            .arg(m_address.host));
        return;
    }
    if (status != 200) {
        fail(step, End::BadAnswer, tr("Das Telefon hat die Anfrage mit dem Fehler %1 abgelehnt.").arg(status));
        return;
    }
    if (error != 0) {
        fail(step, End::BadAnswer, tr("Das Telefon hat nicht so geantwortet, wie phyphox es tut."));
        return;
    }
    const QByteArray body = reply->readAll();
    if (body.size() > MaxPhyphoxAnswerBytes) {
        fail(step, End::BadAnswer,
             tr("Das Telefon hat eine zu große Antwort geschickt (mehr als %1 MB).").arg(MaxPhyphoxAnswerBytes / 1000000));
        return;
    }
    handle(step, body);
}

void PhyphoxClient::fail(Step step, End reason, const QString &message)
{
    // Before the recording an error returns to Idle, so the caller can try again with the same
    // client; during it, the recording ends for the given reason.
    switch (step) {
    case Step::Config:
    case Step::LastTime:
    case Step::Control:
        m_state = State::Idle;
        emit failed(message);
        return;
    case Step::Poll:
        finish(reason, message);
        return;
    case Step::StopCommand:
        // The recording is over either way; the phone may keep measuring.
        finish(End::Stopped, QString());
        return;
    }
}

void PhyphoxClient::finish(End reason, const QString &message)
{
    m_pollTimer.stop();
    // Ended is final: readConfig and start demand Idle, so another recording needs a new client.
    m_state = State::Ended;
    emit ended(reason, message);
}

void PhyphoxClient::handle(Step step, const QByteArray &body)
{
    switch (step) {
    case Step::Config: {
        const PhyphoxConfig config = ReadPhyphoxConfig(body);
        if (!config.ok) {
            fail(step, End::BadAnswer, config.message);
            return;
        }
        m_title = config.title;
        // Idle before the signal, so a listener can already call start.
        m_state = State::Idle;
        emit configRead(config.sources);
        return;
    }
    case Step::LastTime: {
        const PhyphoxData data = ReadPhyphoxData(body);
        if (!data.ok) {
            fail(step, End::BadAnswer, data.message);
            return;
        }
        const std::vector<double> *times = data.values(m_source.timeBuffer);
        if (!times) {
            fail(step, End::BadAnswer,
                 tr("Das Experiment auf dem Telefon hat keinen Puffer „%1“ (mehr).").arg(m_source.timeBuffer));
            return;
        }
        m_session = data.session;
        // Remembers where the old values end, before the measurement starts. An empty buffer or a
        // last time that is not finite leaves m_since false, and the first poll then asks for
        // everything.
        m_since = !times->empty() && std::isfinite(times->back());
        m_last = m_since ? times->back() : 0.0;
        send("/control?cmd=start", Step::Control);
        return;
    }
    case Step::Control: {
        const PhyphoxControl control = ReadPhyphoxControl(body);
        if (!control.ok || !control.result) {
            fail(step, End::BadAnswer,
                 control.ok ? tr("phyphox konnte die Messung nicht starten. Ist der Sensor des Experiments "
                                 "vorhanden und verbunden?")
                            : control.message);
            return;
        }
        // The state changes before started is emitted, since LiveDialog::takeClient gives out only
        // a client that is Recording.
        m_state = State::Recording;
        emit started();
        m_pollTimer.start(m_pollInterval);
        return;
    }
    case Step::Poll: {
        const PhyphoxData data = ReadPhyphoxData(body);
        if (!data.ok) {
            finish(End::BadAnswer, data.message);
            return;
        }
        // Checked before the buffers are looked up: another experiment could have buffers of the
        // same names with unrelated data.
        if (data.session != m_session) {
            finish(End::SessionChanged, tr("Auf dem Telefon wurde ein anderes Experiment geöffnet; die Aufnahme "
                                           "endet mit dem, was bis dahin ankam."));
            return;
        }
        const std::vector<double> *times = data.values(m_source.timeBuffer);
        const std::vector<double> *values = data.values(m_source.valueBuffer);
        if (!times || !values) {
            finish(End::BadAnswer, tr("Das Experiment auf dem Telefon hat keinen Puffer „%1“ mehr.")
                                       .arg(times ? m_source.valueBuffer : m_source.timeBuffer));
            return;
        }
        // Without a known time stamp the bound is minus infinity, which lies below every finite
        // time.
        const std::vector<LiveSample> arrived =
            PairLiveSamples(*times, *values, m_since ? m_last : -std::numeric_limits<double>::infinity());
        if (!arrived.empty()) {
            // m_last moves on before the signal, so the next poll asks from the newest pair
            // delivered.
            m_last = arrived.back().t;
            m_since = true;
            emit samples(arrived);
            if (m_state != State::Recording)
                return; // a listener stopped everything
        }
        // "Not measuring" counts as a stop only after an earlier poll said "measuring" and with no
        // countdown running. Answers of no, yes, no with countdown 0 end the recording at the
        // third; a first "no" just leads to the next poll.
        if (data.measuring) {
            m_measured = true;
        } else if (m_measured && data.countDown <= 0.0) {
            finish(End::StoppedOnPhone, tr("Die Messung wurde auf dem Telefon beendet; die Aufnahme endet mit dem, "
                                           "was bis dahin ankam."));
            return;
        }
        // stop() was called while this poll was under way; its values have been passed on by now.
        if (m_stopWanted)
            sendStop();
        else
            m_pollTimer.start(m_pollInterval);
        return;
    }
    case Step::StopCommand:
        finish(End::Stopped, QString());
        return;
    }
}
