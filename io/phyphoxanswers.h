// The answers of a phone running phyphox with its remote access on, read
// from bytes: the experiment's /config (which buffers it offers, and under
// which labels), a /get (the values of some buffers and the measurement's
// status) and a /control (whether a command worked), and the address a
// teacher types for the phone. A result or a German message, never half.
//
// QtCore only: the answers are parsed with Qt's JSON classes.
#pragma once

#include "diagramtable.h"

#include <QByteArray>
#include <QString>

#include <vector>

// An answer beyond this is refused before it is read (and the client stops
// downloading it): a full buffer of a long recording at 100 values a second
// is a few MB, and no single /get a lesson needs comes near.
constexpr qint64 MaxPhyphoxAnswerBytes = 8 * 1000 * 1000;
// The port phyphox listens on when the address names none (Android's).
constexpr quint16 DefaultPhyphoxPort = 8080;

// Where the phone is: "http://host[:port]" or "host[:port]" as phyphox shows
// it, nothing else.
struct PhyphoxAddress {
    bool ok = false;
    QString host; // a name, an IPv4 address or an IPv6 address without brackets
    quint16 port = DefaultPhyphoxPort;
    QString message; // one German sentence on the cause when not ok
};

// Refused with a German message: an empty text, another scheme (https, ftp …),
// a user name or password, a path, a query or a fragment, a port that is not
// 1 … 65535, and a host with characters no host name has.
PhyphoxAddress ParsePhyphoxAddress(const QString &text);

// A curve an experiment offers: the values of one buffer over the times of
// another.
struct PhyphoxSource {
    QString timeBuffer;  // e.g. "acc_time", "t"
    QString valueBuffer; // e.g. "accX", "x"
    QString label;       // what the teacher reads, e.g. "Beschleunigung: Acceleration x (m/s^2)"
    // Which diagram the values most likely belong to: positions from a depth
    // or range sensor (metres) to s, accelerations (m/s²) to a; guessed is
    // false when nothing in the names tells.
    DiagramId quantity = DiagramS;
    bool guessed = false;
};

struct PhyphoxConfig {
    bool ok = false;
    QString title; // the experiment's local title, else its title
    // The offerable sources: from the export sets (each set's time buffer
    // with each of its other buffers), else from the buffers by their names.
    std::vector<PhyphoxSource> sources;
    QString message;
};

// Reads a /config answer. Refused: anything that is not a JSON object with a
// list of buffers, a buffer without a name, an experiment that offers no
// buffer over a time, and an answer over MaxPhyphoxAnswerBytes.
PhyphoxConfig ReadPhyphoxConfig(const QByteArray &bytes);

struct PhyphoxBufferValues {
    QString name;
    std::vector<double> values; // null (NaN or an infinity on the phone) as NaN
};

struct PhyphoxData {
    bool ok = false;
    std::vector<PhyphoxBufferValues> buffers; // in the answer's order; unknown names are left out by the phone
    QString session;                          // changes when another experiment is loaded
    bool measuring = false;
    double countDown = 0.0; // the seconds a timed run waits before it measures, 0 when none
    QString message;
    // The values of a buffer, or nullptr when the answer has none of that name.
    const std::vector<double> *values(const QString &name) const;
};

// Reads a /get answer. Refused: anything that is not a JSON object with a
// "buffer" object and a "status" object holding a session, a buffer that is
// no object or whose "buffer" is no list of numbers and nulls, and an answer
// over MaxPhyphoxAnswerBytes.
PhyphoxData ReadPhyphoxData(const QByteArray &bytes);

struct PhyphoxControl {
    bool ok = false;
    bool result = false; // what the phone says of the command
    QString message;
};

// Reads a /control answer: {"result": true|false}; anything else is refused.
PhyphoxControl ReadPhyphoxControl(const QByteArray &bytes);

// One value of a recording at its time on the phone's experiment clock.
struct LiveSample {
    double t = 0.0;
    double value = 0.0;
};

// Pairs the time buffer's values with the value buffer's, index by index, as
// an incremental /get of both answers them. Pairs after `since` with a finite
// time that increases, and a finite value, are kept; the others are left out.
std::vector<LiveSample> PairLiveSamples(const std::vector<double> &times, const std::vector<double> &values,
                                        double since);
