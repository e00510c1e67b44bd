// Reading phyphox's answers: Qt's JSON classes do the parsing; what is read
// here is which parts of the answer must be there, and of which kind.
#include "phyphoxanswers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct PhoneTexts {
    Q_DECLARE_TR_FUNCTIONS(PhoneTexts)
};

// Leaves ok false and host empty, so a refusal carries nothing of what was parsed so far.
PhyphoxAddress RefuseAddress(const QString &message)
{
    PhyphoxAddress a;
    a.message = message;
    return a;
}

// The integer division turns the limit of 8000000 bytes into the 8 of the message.
QString TooLarge()
{
    return PhoneTexts::tr("Das Telefon hat eine zu große Antwort geschickt (mehr als %1 MB).")
        .arg(MaxPhyphoxAnswerBytes / 1000000);
}

// The answer as a JSON object, or a message why it is none.
bool ReadObject(const QByteArray &bytes, QJsonObject *object, QString *message)
{
    // Checked before parsing, so that an oversized answer costs no JSON tree. On failure only
    // message is written, on success only object.
    if (bytes.size() > MaxPhyphoxAnswerBytes) {
        *message = TooLarge();
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON is not enough: a top-level array parses without error and is refused here.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        *message = PhoneTexts::tr("Die Antwort des Telefons ist nicht lesbar: Sie ist kein JSON-Objekt, wie phyphox es schickt.");
        return false;
    }
    *object = doc.object();
    return true;
}

// Either the buffer's name or its label is enough. "acc_time" and "acc_t" match by their endings.
// The label must begin with the whole word, so "Time (s)" and "t (s)" match, but "Timer" does not.
bool IsTimeName(const QString &buffer, const QString &label)
{
    const QString b = buffer.toLower();
    if (b == QLatin1String("t") || b == QLatin1String("time") || b == QLatin1String("tout") ||
        b.endsWith(QLatin1String("time")) || b.endsWith(QLatin1String("_t")))
        return true;
    static const QRegularExpression word(QStringLiteral("^\\s*(time|zeit|t)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(label).hasMatch();
}

// Finds the words inside longer ones too: "beschleunigung" is found in "Beschleunigungssensor".
bool HasWord(const QString &text, const QStringList &words)
{
    for (const QString &w : words) {
        if (text.contains(w, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The first branch that fits wins, so a text naming both an acceleration and a distance goes to a.
// Short names such as "a", "v" and "x" must match exactly, since as parts they would occur in
// nearly any name. When no branch fits, s keeps its defaults: quantity DiagramS with guessed
// false.
void Guess(PhyphoxSource &s, const QString &bufferLabel)
{
    const QString b = s.valueBuffer.toLower();
    if (b.startsWith(QLatin1String("acc")) || b == QLatin1String("a") || b == QLatin1String("aout") ||
        HasWord(bufferLabel, {QStringLiteral("acceleration"), QStringLiteral("beschleunigung")})) {
        s.quantity = DiagramA;
        s.guessed = true;
    } else if (b == QLatin1String("v") || b == QLatin1String("vout") ||
               HasWord(bufferLabel, {QStringLiteral("velocity"), QStringLiteral("geschwindigkeit")})) {
        s.quantity = DiagramV;
        s.guessed = true;
    } else if (b == QLatin1String("x") || b == QLatin1String("xout") || b.contains(QLatin1String("depth")) ||
               b.contains(QLatin1String("dist")) ||
               HasWord(bufferLabel, {QStringLiteral("depth"), QStringLiteral("position"), QStringLiteral("distance"),
                                     QStringLiteral("tiefe"), QStringLiteral("entfernung"), QStringLiteral("abstand")})) {
        s.quantity = DiagramS;
        s.guessed = true;
    }
}

// Counts equal leading characters, case included: "acc_time" and "accX" share 3.
int CommonPrefix(const QString &a, const QString &b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// Accepts a session identifier sent as text or as a number. 17 significant digits keep different
// doubles different. Any other kind gives an empty string, which ReadPhyphoxData treats as a
// missing session.
QString NumberOrString(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return QString();
}

} // namespace

// Works from the outside in: rest loses the scheme and one closing slash, is checked for parts
// that are not allowed, and is then split into host and port. The result is filled only after both
// have passed, and the port stays at its default when none was typed.
PhyphoxAddress ParsePhyphoxAddress(const QString &text)
{
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return RefuseAddress(PhoneTexts::tr("Bitte die Adresse eingeben, die phyphox beim Fernzugriff zeigt, "
                                            "zum Beispiel http://192.168.0.17:8080."));
    const int schemeEnd = rest.indexOf(QLatin1String("://"));
    if (schemeEnd >= 0) {
        if (rest.left(schemeEnd).compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
            return RefuseAddress(PhoneTexts::tr("Die Adresse muss mit http:// beginnen (oder ohne Schema nur "
                                                "Rechner und Port nennen); phyphox spricht kein „%1“.")
                                     .arg(rest.left(schemeEnd)));
        rest = rest.mid(schemeEnd + 3);
    }
    // Only one slash is dropped: "phone:8080/" is accepted, while "phone:8080//" keeps a slash and
    // is refused as a path below.
    if (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    // Tested before the path, so an address with both a user name and a path gets the message
    // about the user name.
    if (rest.contains(QLatin1Char('@')))
        return RefuseAddress(PhoneTexts::tr("Die Adresse darf keinen Benutzernamen und kein Passwort enthalten."));
    if (rest.contains(QLatin1Char('/')) || rest.contains(QLatin1Char('?')) || rest.contains(QLatin1Char('#')))
        return RefuseAddress(PhoneTexts::tr("Die Adresse darf nur Rechner und Port nennen, keinen Pfad, "
                                            "zum Beispiel http://192.168.0.17:8080."));

    QString host;
    QString port;
    bool hasPort = false;
    // An IPv6 address contains colons itself, so only the brackets show where the port begins:
    // "[fe80::1]:8080" gives the host "fe80::1" and the port "8080".
    if (rest.startsWith(QLatin1Char('['))) {
        const int close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return RefuseAddress(PhoneTexts::tr("Die Adresse „%1“ ist unvollständig: Es fehlt die Klammer „]“.").arg(text.trimmed()));
        host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return RefuseAddress(PhoneTexts::tr("Nach der Klammer „]“ darf nur ein Port folgen."));
            hasPort = true;
            port = after.mid(1);
        }
        // Tests the characters and the presence of a colon, not the full IPv6 grammar. A zone such
        // as "%eth0" is refused, as "%" is not in the set.
        static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
        if (!host.contains(QLatin1Char(':')) || !ipv6.match(host).hasMatch())
            return RefuseAddress(PhoneTexts::tr("„%1“ ist keine IPv6-Adresse.").arg(host));
    } else {
        // Splits at the first colon, so an IPv6 address without brackets fails at the port:
        // "fe80::1" becomes the host "fe80" and the port ":1".
        const int colon = rest.indexOf(QLatin1Char(':'));
        host = colon < 0 ? rest : rest.left(colon);
        if (colon >= 0) {
            hasPort = true;
            port = rest.mid(colon + 1);
        }
        // Parts between dots begin and end with a letter or digit and may have hyphens inside; one
        // closing dot is allowed. An IPv4 address passes by the same pattern, while "a..b" and
        // "-phone" do not.
        static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?"
                                                            "(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)*\\.?$"));
        if (host.isEmpty() || host.size() > 253 || !name.match(host).hasMatch())
            return RefuseAddress(PhoneTexts::tr("„%1“ ist kein Rechnername und keine IP-Adresse.").arg(host));
    }

    PhyphoxAddress a;
    if (hasPort) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
        // At most five digits reach toInt, so it cannot overflow. Text that does not match becomes
        // 0 and fails the range check; this includes the empty port of "phone:", which does not
        // fall back to the default.
        const int p = digits.match(port).hasMatch() ? port.toInt() : 0;
        if (p < 1 || p > 65535)
            return RefuseAddress(PhoneTexts::tr("Der Port „%1“ ist keine Zahl von 1 bis 65535.").arg(port));
        a.port = quint16(p);
    }
    a.ok = true;
    a.host = host;
    return a;
}

// Collects the buffer names first, because the export sets may refer only to those. The sets are
// then turned into sources, and the names alone serve as a fallback when the sets yield none.
PhyphoxConfig ReadPhyphoxConfig(const QByteArray &bytes)
{
    // Kept apart from config, so that a refusal found halfway returns its message without the
    // sources gathered until then.
    PhyphoxConfig refused;
    QJsonObject root;
    if (!ReadObject(bytes, &root, &refused.message))
        return refused;

    const QJsonValue bufferList = root.value(QLatin1String("buffers"));
    if (!bufferList.isArray()) {
        refused.message = PhoneTexts::tr("Die Beschreibung des Experiments nennt keine Puffer mit Messwerten.");
        return refused;
    }
    QStringList buffers;
    for (const QJsonValue &b : bufferList.toArray()) {
        // An entry that is no object converts to an empty one, so it also ends in the refusal for
        // a missing name.
        const QString name = b.toObject().value(QLatin1String("name")).toString();
        if (name.isEmpty()) {
            refused.message = PhoneTexts::tr("Ein Puffer in der Beschreibung des Experiments hat keinen Namen.");
            return refused;
        }
        buffers.append(name);
    }
    // For quick lookup only; the list buffers keeps the order that the fallback below relies on.
    const QSet<QString> known(buffers.cbegin(), buffers.cend());

    PhyphoxConfig config;
    config.title = root.value(QLatin1String("localTitle")).toString();
    if (config.title.isEmpty())
        config.title = root.value(QLatin1String("title")).toString();

    QSet<QString> offered; // "time\nvalue"
    // The first offer of a pair wins, and with it its label and guess; later sets with the same
    // pair add nothing. The line break in the key keeps "ab" with "c" apart from "a" with "bc".
    auto offer = [&](const QString &time, const QString &value, const QString &label, const QString &guessText) {
        const QString key = time + QLatin1Char('\n') + value;
        if (offered.contains(key))
            return;
        offered.insert(key);
        PhyphoxSource s;
        s.timeBuffer = time;
        s.valueBuffer = value;
        s.label = label;
        Guess(s, guessText);
        config.sources.push_back(s);
    };

    const QJsonValue exportList = root.value(QLatin1String("export"));
    // A missing or null export list is allowed and leads to the fallback; another kind of value is
    // refused.
    if (!exportList.isUndefined() && !exportList.isNull() && !exportList.isArray()) {
        refused.message = PhoneTexts::tr("Die Exportliste in der Beschreibung des Experiments ist keine Liste.");
        return refused;
    }
    for (const QJsonValue &setValue : exportList.toArray()) {
        const QJsonObject set = setValue.toObject();
        const QString setName = set.value(QLatin1String("set")).toString();
        const QJsonValue sources = set.value(QLatin1String("sources"));
        if (!setValue.isObject() || !sources.isArray()) {
            refused.message = PhoneTexts::tr("Ein Exportsatz in der Beschreibung des Experiments hat keine Liste von Quellen.");
            return refused;
        }
        QString time;
        QList<QPair<QString, QString>> values; // buffer, label
        for (const QJsonValue &sourceValue : sources.toArray()) {
            const QJsonObject source = sourceValue.toObject();
            const QString buffer = source.value(QLatin1String("buffer")).toString();
            const QString label = source.value(QLatin1String("label")).toString();
            // Skips sources whose buffer the experiment does not list. A source without a buffer
            // name goes the same way, since known holds no empty name.
            if (!known.contains(buffer))
                continue;
            // The first time-like source becomes the set's time axis, and further ones are treated
            // as values. Pairs are offered only after this loop, because the time may be listed
            // behind its values.
            if (time.isEmpty() && IsTimeName(buffer, label))
                time = buffer;
            else
                values.append({buffer, label.isEmpty() ? buffer : label});
        }
        if (time.isEmpty())
            continue;
        for (const auto &[buffer, label] : values) {
            // A set may list its time buffer twice; the second entry lands in values and must not
            // be drawn over itself.
            if (buffer == time)
                continue;
            offer(time, buffer, setName.isEmpty() ? label : setName + QStringLiteral(": ") + label, buffer + QLatin1Char(' ') + label + QLatin1Char(' ') + setName);
        }
    }

    // Also reached when there are export sets but none gave a pair, for instance because no set
    // has a time buffer.
    if (config.sources.empty()) {
        // No export sets: each buffer over the time buffer whose name it shares most with.
        QStringList times;
        for (const QString &b : buffers) {
            if (IsTimeName(b, QString()))
                times.append(b);
        }
        for (const QString &b : buffers) {
            if (times.isEmpty() || times.contains(b))
                continue;
            // Starting from the first time buffer, only a strictly longer prefix replaces it, so
            // ties go to the earlier one. With "acc_time" and "gyr_time", "gyrX" shares 0 and 3
            // characters and takes "gyr_time"; a name that shares nothing takes "acc_time".
            QString best = times.front();
            for (const QString &t : times) {
                if (CommonPrefix(t, b) > CommonPrefix(best, b))
                    best = t;
            }
            offer(best, b, b, b);
        }
    }
    if (config.sources.empty()) {
        refused.message = PhoneTexts::tr("Das Experiment „%1“ bietet keine Messwerte über der Zeit an.").arg(config.title);
        return refused;
    }
    config.ok = true;
    return config;
}

// The pointer leads into this object's own buffers: it is valid only while the object lives and
// that vector is not changed.
const std::vector<double> *PhyphoxData::values(const QString &name) const
{
    for (const PhyphoxBufferValues &b : buffers) {
        if (b.name == name)
            return &b.values;
    }
    return nullptr;
}

PhyphoxData ReadPhyphoxData(const QByteArray &bytes)
{
    PhyphoxData refused;
    QJsonObject root;
    if (!ReadObject(bytes, &root, &refused.message))
        return refused;
    const QJsonValue bufferValue = root.value(QLatin1String("buffer"));
    const QJsonValue statusValue = root.value(QLatin1String("status"));
    if (!bufferValue.isObject()) {
        refused.message = PhoneTexts::tr("Die Antwort des Telefons enthält keine Messwerte.");
        return refused;
    }
    // If status is no object this is an empty one, so the session can be looked up before the kind
    // is checked below.
    const QJsonObject status = statusValue.toObject();
    const QString session = NumberOrString(status.value(QLatin1String("session")));
    // measuring must be a real JSON boolean; a 0 or 1 is refused rather than converted.
    if (!statusValue.isObject() || session.isEmpty() || !status.value(QLatin1String("measuring")).isBool()) {
        refused.message = PhoneTexts::tr("Die Antwort des Telefons sagt nicht, ob und in welchem Experiment es misst.");
        return refused;
    }

    PhyphoxData data;
    const QJsonObject buffers = bufferValue.toObject();
    for (auto it = buffers.constBegin(); it != buffers.constEnd(); ++it) {
        const QJsonValue list = it.value().toObject().value(QLatin1String("buffer"));
        // Each buffer is an object with its list one level down, as in {"accX": {"buffer": [0.1,
        // null]}}.
        if (!it.value().isObject() || !list.isArray()) {
            refused.message = PhoneTexts::tr("Der Puffer „%1“ in der Antwort des Telefons hat keine Werte.").arg(it.key());
            return refused;
        }
        PhyphoxBufferValues b;
        b.name = it.key();
        const QJsonArray array = list.toArray();
        b.values.reserve(std::size_t(array.size()));
        for (const QJsonValue &v : array) {
            if (v.isDouble()) {
                b.values.push_back(v.toDouble());
            } else if (v.isNull()) {
                // A null keeps its place as NaN. Dropping it would shift the later values against
                // the time buffer, which PairLiveSamples matches by index.
                b.values.push_back(std::numeric_limits<double>::quiet_NaN());
            } else {
                refused.message = PhoneTexts::tr("Der Puffer „%1“ in der Antwort des Telefons enthält etwas anderes als Zahlen.")
                                      .arg(it.key());
                return refused;
            }
        }
        data.buffers.push_back(std::move(b));
    }
    data.session = session;
    data.measuring = status.value(QLatin1String("measuring")).toBool();
    const double countDown = status.value(QLatin1String("countDown")).toDouble(0.0);
    // A missing, non-numeric, negative or non-finite count becomes 0, so users of the field need
    // no check of their own.
    data.countDown = std::isfinite(countDown) && countDown > 0.0 ? countDown : 0.0;
    data.ok = true;
    return data;
}

// One object serves for success and refusal, since ok stays false until the end. ok says that the
// answer was readable, result what it said: {"result": false} gives ok true and result false.
PhyphoxControl ReadPhyphoxControl(const QByteArray &bytes)
{
    PhyphoxControl control;
    QJsonObject root;
    if (!ReadObject(bytes, &root, &control.message))
        return control;
    const QJsonValue result = root.value(QLatin1String("result"));
    if (!result.isBool()) {
        control.message = PhoneTexts::tr("Das Telefon hat nicht gesagt, ob es den Befehl ausgeführt hat.");
        return control;
    }
    control.ok = true;
    control.result = result.toBool();
    return control;
}

std::vector<LiveSample> PairLiveSamples(const std::vector<double> &times, const std::vector<double> &values,
                                        double since)
{
    std::vector<LiveSample> pairs;
    // The longer list's surplus has no partner and is ignored.
    const std::size_t n = std::min(times.size(), values.size());
    double last = since;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = times[i];
        const double v = values[i];
        if (!std::isfinite(t) || !std::isfinite(v) || !(t > last))
            continue;
        pairs.push_back({t, v});
        // Moves on only with a kept pair, so a time skipped for its bad value does not block a
        // later pair at the same time.
        last = t;
    }
    return pairs;
}
