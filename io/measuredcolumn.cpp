// Judging a measured table's columns by their units and names, and bringing
// one of them onto the window's samples.
#include "measuredcolumn.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace measuredtable;

namespace {

struct UnitMeaning {
    DiagramId quantity;
    double factor;
};

// A unit written as "m/s^2", "m/s²", "m s^-2", "m·s⁻²" or "m/s/s" comes down
// to one spelling before it is looked up.
std::optional<UnitMeaning> MeaningOfUnit(const QString &unit)
{
    QString u;
    for (const QChar c : unit.toLower()) {
        if (c == QChar(0x00B2))
            u += QLatin1Char('2');
        else if (c == QChar(0x00B9))
            u += QLatin1Char('1');
        else if (c == QChar(0x207B))
            u += QLatin1Char('-');
        else if (!c.isSpace() && c != QLatin1Char('^') && c != QLatin1Char('*') && c != QChar(0x00B7)
                 && c != QChar(0x22C5))
            u += c;
    }
    u.replace(QLatin1String("sec"), QLatin1String("s"));
    struct Known {
        const char *unit;
        DiagramId quantity;
        double factor;
    };
    static const Known known[] = {
        {"m", DiagramS, 1.0},          {"cm", DiagramS, 0.01},
        {"mm", DiagramS, 0.001},       {"dm", DiagramS, 0.1},
        {"km", DiagramS, 1000.0},      {"m/s", DiagramV, 1.0},
        {"ms-1", DiagramV, 1.0},       {"cm/s", DiagramV, 0.01},
        {"cms-1", DiagramV, 0.01},     {"mm/s", DiagramV, 0.001},
        {"mms-1", DiagramV, 0.001},    {"km/h", DiagramV, 1.0 / 3.6},
        {"kmh-1", DiagramV, 1.0 / 3.6}, {"kph", DiagramV, 1.0 / 3.6},
        {"km/s", DiagramV, 1000.0},    {"m/s2", DiagramA, 1.0},
        {"ms-2", DiagramA, 1.0},   {"m/s/s", DiagramA, 1.0},
        {"cm/s2", DiagramA, 0.01}, {"cms-2", DiagramA, 0.01},
        {"cm/s/s", DiagramA, 0.01}, {"mm/s2", DiagramA, 0.001},
        {"mms-2", DiagramA, 0.001}, {"mm/s/s", DiagramA, 0.001},
    };
    for (const Known &k : known) {
        if (u == QLatin1String(k.unit))
            return UnitMeaning{k.quantity, k.factor};
    }
    return std::nullopt;
}

// What a column's name says it holds. Long words are found inside a name
// ("Linear Acceleration x", "Wegstrecke"); short ones only as a word of
// their own, so that "Ort" is not found in "Sortierung".
std::optional<DiagramId> MeaningOfName(const QString &name)
{
    struct Said {
        DiagramId quantity;
        QStringList inside;
        QStringList asWord;
    };
    static const Said said[] = {
        {DiagramA,
         {QStringLiteral("acceleration"), QStringLiteral("beschleunigung"), QStringLiteral("versnelling")},
         {QStringLiteral("a")}},
        {DiagramV,
         {QStringLiteral("velocity"), QStringLiteral("speed"), QStringLiteral("geschwindigkeit"),
          QStringLiteral("snelheid")},
         {QStringLiteral("v")}},
        {DiagramS,
         {QStringLiteral("position"), QStringLiteral("distance"), QStringLiteral("strecke"),
          QStringLiteral("displacement"), QStringLiteral("abstand"), QStringLiteral("entfernung"),
          QStringLiteral("positie"), QStringLiteral("afstand")},
         {QStringLiteral("ort"), QStringLiteral("weg"), QStringLiteral("x"), QStringLiteral("s")}},
    };
    const QString lower = name.toLower();
    const QStringList words = Words(name);
    for (const Said &s : said) {
        for (const QString &w : s.inside) {
            if (lower.contains(w))
                return s.quantity;
        }
    }
    // A single letter counts only as the whole name ("x", "s (m)"), not as
    // the axis in "Linear Acceleration x" or an index in "Data Set 1".
    for (const Said &s : said) {
        for (const QString &w : s.asWord) {
            if (w.size() > 1 ? words.contains(w) : (words.size() == 1 && words.front() == w))
                return s.quantity;
        }
    }
    return std::nullopt;
}

double Spread(const std::vector<double> &values, double factor)
{
    double sum = 0.0;
    qint64 count = 0;
    for (const double v : values) {
        if (std::isfinite(v)) {
            sum += v * factor;
            ++count;
        }
    }
    if (count == 0)
        return 0.0;
    const double mean = sum / double(count);
    double squares = 0.0;
    for (const double v : values) {
        if (std::isfinite(v))
            squares += (v * factor - mean) * (v * factor - mean);
    }
    return std::sqrt(squares / double(count));
}

} // namespace

double UnitFactor(const QString &unit, DiagramId quantity)
{
    const std::optional<UnitMeaning> meaning = MeaningOfUnit(unit);
    return meaning && meaning->quantity == quantity ? meaning->factor : 1.0;
}

ColumnProposal ProposeColumn(const MeasuredTable &table)
{
    struct Candidate {
        int score = 0;
        DiagramId quantity = DiagramS;
        double factor = 1.0;
    };
    std::vector<Candidate> candidates(table.columns.size());
    int best = -1;
    int firstBest = -1;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const MeasuredColumn &column = table.columns[c];
        if (!HoldsValue(column))
            continue;
        Candidate &candidate = candidates[c];
        const std::optional<UnitMeaning> unit = MeaningOfUnit(column.unit);
        const std::optional<DiagramId> name = MeaningOfName(column.name);
        if (unit) {
            candidate = {2 + (name == unit->quantity ? 1 : 0), unit->quantity, unit->factor};
        } else if (name) {
            candidate = {1, *name, 1.0};
        }
        if (candidate.score > best) {
            best = candidate.score;
            firstBest = int(c);
        }
    }
    ColumnProposal proposal;
    proposal.column = firstBest; // -1 only for a table without values, which ReadMeasuredTable refuses
    if (best <= 0)
        return proposal;

    const DiagramId quantity = candidates[std::size_t(firstBest)].quantity;
    double widest = -1.0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const Candidate &candidate = candidates[c];
        if (candidate.score != best || candidate.quantity != quantity)
            continue;
        const double spread = Spread(table.columns[c].values, candidate.factor);
        if (spread > widest) {
            widest = spread;
            proposal.column = int(c);
            proposal.factor = candidate.factor;
        }
    }
    proposal.quantity = quantity;
    proposal.recognised = true;
    return proposal;
}

Curve ResampleColumn(const std::vector<double> &time, const std::vector<double> &values, double startTime,
                     double factor, double duration)
{
    Curve curve{};
    const std::size_t n = std::min(time.size(), values.size());
    const auto usable = [&](std::size_t k) { return std::isfinite(time[k]) && std::isfinite(values[k]); };
    const auto following = [&](std::size_t k) {
        do
            ++k;
        while (k < n && !usable(k));
        return k;
    };
    std::size_t prev = 0;
    while (prev < n && !usable(prev))
        ++prev;
    if (prev == n)
        return curve;
    std::size_t next = following(prev);
    for (int i = 0; i < SampleCount; ++i) {
        const double t = startTime + double(i) * duration / SampleCount;
        while (next < n && time[next] <= t) {
            prev = next;
            next = following(next);
        }
        double value = values[prev];
        if (next < n && t > time[prev]) {
            double w = (t - time[prev]) / (time[next] - time[prev]);
            if (!(w >= 0.0 && w <= 1.0))
                w = 0.0; // times that do not increase, or a span beyond the double range
            // Weighted, not v0 + (v1 - v0) * w: the difference of two large
            // values of opposite sign would overflow.
            value = values[prev] * (1.0 - w) + values[next] * w;
        }
        const double scaled = value * factor;
        curve[std::size_t(i)] = std::isnan(scaled) ? 0.0f : StoreSample(scaled);
    }
    return curve;
}

float CoveringDuration(double seconds)
{
    for (const float duration : Durations)
        if (seconds <= double(duration) * (SampleCount - 1) / SampleCount)
            return duration;
    return Durations.back();
}
