// Talking to a phone running phyphox with its remote access on: reading the
// experiment's buffers, starting its measurement and fetching the new values
// as they come.
//
// The phone's server is single-threaded and slow, so this client sends one
// request at a time, each with "Connection: close", and the next poll only
// 50 ms after the previous answer. It speaks plain HTTP to the host and port
// it was given and nothing else: no proxy, no redirect followed (an answer
// 3xx is an error), each request with a timeout, each answer cut off beyond
// MaxPhyphoxAnswerBytes. The requests it sends are /config, /get and
// /control?cmd=start|stop.
#pragma once

#include "phyphoxanswers.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QNetworkReply;

class PhyphoxClient : public QObject {
    Q_OBJECT

public:
    // Why a recording ended.
    enum class End {
        Stopped,        // stop() was called (the phone was told to stop)
        StoppedOnPhone, // the measurement was stopped on the phone
        SessionChanged, // another experiment was opened on the phone
        PhoneLost,      // no answer in time, the connection broke or was refused
        BadAnswer,      // an answer that is not phyphox's: garbage, too large, a redirect, an HTTP error
    };
    Q_ENUM(End)

    enum class State { Idle, ReadingConfig, Starting, Recording, Stopping, Ended };
    Q_ENUM(State)

    explicit PhyphoxClient(const PhyphoxAddress &address, QObject *parent = nullptr);
    ~PhyphoxClient() override;

    PhyphoxAddress address() const { return m_address; }
    State state() const { return m_state; }

    // How long one request may take without a byte arriving (4 s by default),
    // and the pause between an answer and the next poll (50 ms).
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    void setPollInterval(int milliseconds) { m_pollInterval = milliseconds; }

    // GET /config; configRead or failed follows. Only while Idle.
    void readConfig();
    // The experiment's title, once its /config was read.
    QString title() const { return m_title; }

    // Reads the source's last time stamp and the session (/get), starts the
    // measurement (/control?cmd=start) and then polls the values newer than
    // the last time stamp; started or failed follows. Only while Idle.
    void start(const PhyphoxSource &source);
    PhyphoxSource source() const { return m_source; }

    // Ends a recording: once the answer under way is in (its values still
    // come), /control?cmd=stop is sent, and ended(Stopped) follows whatever it
    // answers. Does nothing unless recording.
    void stop();

signals:
    void configRead(const std::vector<PhyphoxSource> &sources);
    // Reading the config or starting failed; the client is Idle again.
    void failed(const QString &message);
    // The phone measures; samples come from now on, the first one the
    // recording's start.
    void started();
    // New values since the last ones, in the order of their times.
    void samples(const std::vector<LiveSample> &samples);
    // The recording is over; message is one German sentence on why (empty
    // for Stopped). What came before stays where it went.
    void ended(PhyphoxClient::End reason, const QString &message);

private:
    enum class Step { Config, LastTime, Control, Poll, StopCommand };

    void send(const QByteArray &pathAndQuery, Step step);
    void answered(QNetworkReply *reply);
    void handle(Step step, const QByteArray &body);
    void fail(Step step, End reason, const QString &message);
    void finish(End reason, const QString &message);
    void poll();
    void sendStop();

    PhyphoxAddress m_address;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    Step m_step = Step::Config;
    bool m_tooLarge = false;
    State m_state = State::Idle;
    int m_timeout = 4000;
    int m_pollInterval = 50;
    QTimer m_pollTimer;
    QString m_title;
    PhyphoxSource m_source;
    QString m_session;
    double m_last = 0.0;   // the newest time stamp received (or the one before the start)
    bool m_since = false;  // m_last holds a time stamp; else the first poll asks for everything
    bool m_measured = false; // the phone has said it measures
    bool m_stopWanted = false;
};
