// Fuzzes the readers of a phone's phyphox answers and the address parser
// with arbitrary bytes. Beyond what the sanitizers catch, it aborts when a
// result breaks what the readers promise: every refusal says why and holds
// nothing; an address read has a host and a port from 1 on, and reads again
// to the same as http://host:port; a config offers sources, each with a time
// buffer, a value buffer other than it and a label; a /get answer has a
// session and buffers with names; the pairs of any two of its buffers have
// finite, strictly increasing times after the time given and finite values.
#include "phyphoxanswers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckAddress(const QByteArray &bytes)
{
    const PhyphoxAddress a = ParsePhyphoxAddress(QString::fromUtf8(bytes));
    if (!a.ok) {
        Require(!a.message.isEmpty() && a.host.isEmpty());
        return;
    }
    Require(a.message.isEmpty() && !a.host.isEmpty() && a.port >= 1);
    const QString host = a.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + a.host + QLatin1Char(']') : a.host;
    const PhyphoxAddress again = ParsePhyphoxAddress(QStringLiteral("http://%1:%2").arg(host).arg(a.port));
    Require(again.ok && again.host == a.host && again.port == a.port);
}

void CheckConfig(const QByteArray &bytes)
{
    const PhyphoxConfig c = ReadPhyphoxConfig(bytes);
    if (!c.ok) {
        Require(!c.message.isEmpty() && c.sources.empty());
        return;
    }
    Require(c.message.isEmpty() && !c.sources.empty());
    for (const PhyphoxSource &s : c.sources) {
        Require(!s.timeBuffer.isEmpty() && !s.valueBuffer.isEmpty() && s.timeBuffer != s.valueBuffer);
        Require(!s.label.isEmpty());
        Require(s.quantity == DiagramS || s.quantity == DiagramV || s.quantity == DiagramA);
    }
}

void CheckPairs(const std::vector<double> &times, const std::vector<double> &values, double since)
{
    const std::vector<LiveSample> pairs = PairLiveSamples(times, values, since);
    Require(pairs.size() <= std::min(times.size(), values.size()));
    double last = since;
    for (const LiveSample &p : pairs) {
        Require(std::isfinite(p.t) && std::isfinite(p.value) && p.t > last);
        last = p.t;
    }
}

void CheckData(const QByteArray &bytes)
{
    const PhyphoxData d = ReadPhyphoxData(bytes);
    if (!d.ok) {
        Require(!d.message.isEmpty() && d.buffers.empty() && d.session.isEmpty());
        return;
    }
    Require(d.message.isEmpty() && !d.session.isEmpty());
    Require(std::isfinite(d.countDown) && d.countDown >= 0.0);
    for (const PhyphoxBufferValues &b : d.buffers) {
        Require(d.values(b.name) != nullptr);
        for (const double v : b.values)
            Require(std::isnan(v) || std::isfinite(v));
    }
    if (!d.buffers.empty()) {
        const std::vector<double> &first = d.buffers.front().values;
        const std::vector<double> &second = d.buffers.back().values;
        CheckPairs(first, second, -std::numeric_limits<double>::infinity());
        if (!first.empty() && std::isfinite(first.front()))
            CheckPairs(first, second, first.front());
    }
}

void CheckControl(const QByteArray &bytes)
{
    const PhyphoxControl c = ReadPhyphoxControl(bytes);
    Require(c.ok ? c.message.isEmpty() : !c.message.isEmpty() && !c.result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    CheckAddress(bytes);
    CheckConfig(bytes);
    CheckData(bytes);
    CheckControl(bytes);
    return 0;
}
