// Judging a measured table's columns by their units and names, and bringing
// one of them onto the window's samples.
#include "measuredcolumn.h"

#include <QStringList>

#include <array>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace measuredtable;

namespace {

// A value times factor is in the unit of its curve: m, m/s or m/s².
struct UnitMeaning {
    DiagramId quantity;
    double factor;
};

// A unit written as "m/s^2", "m/s²", "m s^-2", "m·s⁻²" or "m/s/s" comes down
// to one spelling before it is looked up.
std::optional<UnitMeaning> MeaningOfUnit(const QString &unit)
{
    // Powers become plain digits, and signs of multiplication, "^" and spaces drop out: "m·s⁻²"
    // becomes "ms-2", "m/s^2" becomes "m/s2", "km h^-1" becomes "kmh-1". Every spelling in the
    // table below must be in this reduced form, lower case included, or it is never found.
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
    // Done on the reduced text, so "m/sec^2" ends as "m/s2" too.
    u.replace(QLatin1String("sec"), QLatin1String("s"));
    struct Known {
        const char *unit;
        DiagramId quantity;
        double factor;
    };
    // Matched as a whole, so a unit that merely contains one of these is unknown. Since the
    // multiplication sign is gone, "ms-1" is metres per second here, while "ms" alone is not
    // listed and is no motion unit.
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
        {"g", DiagramA, StandardGravity},
    };
    for (const Known &k : known) {
        if (u == QLatin1String(k.unit))
            return UnitMeaning{k.quantity, k.factor};
    }
    return std::nullopt;
}

// What a column's name says it holds, and how surely. Long words are found
// inside a name ("Linear Acceleration x", "Wegstrecke",
// "LinearAccelerometerSensor"); short ones only as a word of their own, so
// that "Ort" is not found in "Sortierung".
struct NameMeaning {
    DiagramId quantity;
    bool weak; // a height or a g may be the motion, but rarely is in a table that has more
};

// Goes through the table twice: first for the long words in all rows, then for the short ones. A
// long word in a later row thus wins over a short one in an earlier row.
std::optional<NameMeaning> MeaningOfName(const QString &name)
{
    struct Said {
        DiagramId quantity;
        bool weak;
        QStringList inside;
        QStringList asWord;
    };
    // Within a pass the first matching row decides, so the order of the rows is a ranking: a name
    // with both "speed" and "distance" is a velocity, and one with "distance" and "height" is a
    // position that is not weak.
    static const Said said[] = {
        {DiagramA, false,
         {QStringLiteral("acceleration"), QStringLiteral("beschleunigung"), QStringLiteral("versnelling"),
          QStringLiteral("accel")},
         {QStringLiteral("a"), QStringLiteral("acc"), QStringLiteral("accx"), QStringLiteral("accy"),
          QStringLiteral("accz"), QStringLiteral("ax"), QStringLiteral("ay"), QStringLiteral("az")}},
        {DiagramV, false,
         {QStringLiteral("velocity"), QStringLiteral("speed"), QStringLiteral("geschwindigkeit"),
          QStringLiteral("snelheid")},
         {QStringLiteral("v"), QStringLiteral("tempo"), QStringLiteral("vx"), QStringLiteral("vy"),
          QStringLiteral("vz")}},
        {DiagramS, false,
         {QStringLiteral("position"), QStringLiteral("distance"), QStringLiteral("strecke"),
          QStringLiteral("displacement"), QStringLiteral("abstand"), QStringLiteral("entfernung"),
          QStringLiteral("positie"), QStringLiteral("afstand")},
         {QStringLiteral("ort"), QStringLiteral("weg"), QStringLiteral("x"), QStringLiteral("s")}},
        {DiagramS, true,
         {QStringLiteral("height"), QStringLiteral("altitude"), QStringLiteral("depth"), QStringLiteral("höhe"),
          QStringLiteral("hoehe"), QStringLiteral("tiefe")},
         {QStringLiteral("h")}},
        {DiagramA, true, {}, {QStringLiteral("g")}},
    };
    const QString lower = name.toLower();
    const QStringList words = Words(name);
    for (const Said &s : said) {
        for (const QString &w : s.inside) {
            if (lower.contains(w))
                return NameMeaning{s.quantity, s.weak};
        }
    }
    // A single letter counts only as the whole name ("x", "s (m)"), not as
    // the axis in "Linear Acceleration x" or an index in "Data Set 1"; so
    // does a word of an axis ("AccX", "ax").
    for (const Said &s : said) {
        for (const QString &w : s.asWord) {
            const bool whole = words.size() == 1 && words.front() == w;
            // Words of three letters or more may stand among others, those of one or two must be
            // the whole name: "acc" beside a second word counts, "ax" beside one does not.
            if (w.size() > 2 ? words.contains(w) : whole)
                return NameMeaning{s.quantity, s.weak};
        }
    }
    return std::nullopt;
}

// The standard deviation of the finite values after the factor, so columns in different units
// compare fairly: 1 and 3 in m give 1, the same numbers in cm give 0.01. Without finite values it
// is 0.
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

// A unit that is unknown or belongs to another quantity leaves the values as they are: "km/h"
// gives 1/3.6 for DiagramV but 1 for DiagramS.
double UnitFactor(const QString &unit, DiagramId quantity)
{
    const std::optional<UnitMeaning> meaning = MeaningOfUnit(unit);
    return meaning && meaning->quantity == quantity ? meaning->factor : 1.0;
}

bool IsMotionUnit(const QString &unit) { return MeaningOfUnit(unit).has_value(); }

// Works in two passes. The first scores each column by unit and name; the second looks only at
// columns with the best score and the quantity of the first such column, and takes the one whose
// values vary most, such as the axis along which something moved.
ColumnProposal ProposeColumn(const MeasuredTable &table)
{
    struct Candidate {
        int score = 0;
        DiagramId quantity = DiagramS;
        double factor = 1.0;
    };
    std::vector<Candidate> candidates(table.columns.size());
    // Starts below the lowest score of 0, so the first column with values is proposed even when no
    // unit or name is known; recognised is then not set.
    int best = -1;
    int firstBest = -1;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const MeasuredColumn &column = table.columns[c];
        // Columns passed over here and below keep the score 0. They cannot come back in the second
        // pass, which runs only for a best score above 0.
        if (!HoldsValue(column))
            continue;
        Candidate &candidate = candidates[c];
        if (column.isTime)
            continue;
        const std::optional<UnitMeaning> unit = MeaningOfUnit(column.unit);
        const std::optional<NameMeaning> name = MeaningOfName(column.name);
        const int nameScore = name ? (name->weak ? 1 : 2) : 0;
        if (unit) {
            // A known unit outweighs any name, since names alone reach at most 2. The name adds
            // its points only when it agrees: "Height" in cm scores 4 + 1 = 5, "Speed" in m scores
            // 4 and is a position.
            candidate = {4 + (name && name->quantity == unit->quantity ? nameScore : 0), unit->quantity,
                         unit->factor};
        } else if (name) {
            candidate = {nameScore, name->quantity, 1.0};
        }
        // Strictly greater, so among equals the leftmost column stays, and it settles the quantity
        // for the second pass.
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
    // Below any spread, so a column whose values never change, with spread 0, can still be chosen.
    double widest = -1.0;
    for (std::size_t c = 0; c < candidates.size(); ++c) {
        const Candidate &candidate = candidates[c];
        if (candidate.score != best || candidate.quantity != quantity)
            continue;
        const double spread = Spread(table.columns[c].values, candidate.factor);
        if (spread > widest) {
            widest = spread;
            proposal.column = int(c);
            // The factor must move with the column, as columns of equal score may have different
            // units.
            proposal.factor = candidate.factor;
        }
    }
    proposal.quantity = quantity;
    proposal.recognised = true;
    return proposal;
}

namespace {

// The 750 values of the window in double, and from which sample on the data
// have ended (SampleCount when they reach the window's end).
struct Resampled {
    std::array<double, SampleCount> values{};
    // The first sample later than the last usable row; ImportedCurve puts zeros from there on
    // where the last value is not to be held.
    int afterData = SampleCount;
    // Stays false when no row has both a finite time and a finite value; the values are then all
    // 0.
    bool any = false;
};

// Interpolates linearly between neighbouring usable rows. The sample times only grow, so prev and
// next only move forward and the rows are walked through once. startTime and duration are meant in
// the time after scaling.
Resampled Resample(const std::vector<double> &time, const std::vector<double> &values, double startTime,
                   double duration, double timeScale)
{
    Resampled out;
    const std::size_t n = std::min(time.size(), values.size());
    const auto at = [&](std::size_t k) { return time[k] * timeScale; };
    const auto usable = [&](std::size_t k) { return std::isfinite(at(k)) && std::isfinite(values[k]); };
    // Steps at least one row on, then over unusable ones, and gives n when none is left. Gaps in
    // the data are thus bridged by a straight line.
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
        return out;
    out.any = true;
    // The last usable row in the order of the table, which need not have the largest time.
    std::size_t last = prev;
    for (std::size_t k = prev; k < n; ++k) {
        if (usable(k))
            last = k;
    }
    std::size_t next = following(prev);
    for (int i = 0; i < SampleCount; ++i) {
        // The samples start at startTime and stop one step short of the window's end: for 15 s
        // they lie 0.02 s apart and the last is at 14.98 s.
        const double t = startTime + double(i) * duration / SampleCount;
        // With <= a sample exactly on a row takes that row's value, and of several rows with the
        // same time the last one counts.
        while (next < n && at(next) <= t) {
            prev = next;
            next = following(next);
        }
        // This value stands when there is nothing to interpolate: before the first usable row it
        // is the first value, after the last row the last one.
        double value = values[prev];
        if (next < n && t > at(prev)) {
            // The share of the way from prev to next: with 10 at 1 s and 20 at 3 s, the sample at
            // 1.5 s has w = 0.25 and the value 7.5 + 5 = 12.5.
            double w = (t - at(prev)) / (at(next) - at(prev));
            // Written as a negation so that NaN, for which every comparison is false, is caught as
            // well.
            if (!(w >= 0.0 && w <= 1.0))
                w = 0.0; // times that do not increase, or a span beyond the double range
            // Weighted, not v0 + (v1 - v0) * w: the difference of two large
            // values of opposite sign would overflow.
            value = values[prev] * (1.0 - w) + values[next] * w;
        }
        out.values[std::size_t(i)] = value;
        // Set once, at the first sample past the last row; a sample exactly on that row still
        // counts as data.
        if (out.afterData == SampleCount && t > at(last))
            out.afterData = i;
    }
    return out;
}

// Arithmetic on very large values can end in NaN, for example infinity minus infinity; such a
// sample becomes 0 and does not reach StoreSample.
float Stored(double value) { return std::isnan(value) ? 0.0f : StoreSample(value); }

// Takes a copy because nth_element reorders it. For an even count it gives the upper of the two
// middle values: 3 for 1, 2, 3, 4.
double Median(std::vector<double> v)
{
    if (v.empty())
        return std::nan("");
    const auto middle = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), middle, v.end());
    return *middle;
}

} // namespace

// Takes the times as they are and holds the last value after the data end. Without a usable row
// the curve is 0 throughout.
Curve ResampleColumn(const std::vector<double> &time, const std::vector<double> &values, double startTime,
                     double factor, double duration)
{
    const Resampled r = Resample(time, values, startTime, duration, 1.0);
    Curve curve{};
    for (int i = 0; i < SampleCount; ++i)
        curve[std::size_t(i)] = Stored(r.values[std::size_t(i)] * factor);
    return curve;
}

// The column's own time column if it names a valid one, else the table's shared time; a column out
// of range gets the shared one too. The reference points into the table and lives no longer than
// it.
const std::vector<double> &TimeOf(const MeasuredTable &table, int column)
{
    const int own = column >= 0 && std::size_t(column) < table.columns.size()
                        ? table.columns[std::size_t(column)].timeColumn
                        : -1;
    return own >= 0 && std::size_t(own) < table.columns.size() ? table.columns[std::size_t(own)].values
                                                               : table.time.values;
}

// The order matters: gravity is in m/s², so it comes off after the factor, and the sign turns
// last. With raw 12, factor 1 and gravity 9.8 the result is 2.2, reversed −2.2.
double ChosenValue(const ImportChoice &choice, double raw)
{
    const double gravity = choice.withoutG ? choice.gravity : 0.0;
    return (raw * choice.factor - gravity) * (choice.reversed ? -1.0 : 1.0);
}

// Resamples the raw values first and converts the samples afterwards, which gives the same line
// since the conversion is linear. A column out of range, a duration not listed or a column without
// usable rows gives a curve of zeros.
Curve ImportedCurve(const MeasuredTable &table, const ImportChoice &choice)
{
    Curve curve{};
    if (choice.column < 0 || std::size_t(choice.column) >= table.columns.size() || !IsDuration(choice.duration))
        return curve;
    // The times in the table already contain its own factor, so only the ratio is applied: read
    // with 1 and chosen as 0.001, a time of 2500 becomes 2.5. If either factor is not positive,
    // the times stay as they are.
    const double timeScale = table.timeFactor > 0.0 && choice.timeFactor > 0.0 ? choice.timeFactor / table.timeFactor
                                                                                : 1.0;
    const Resampled r = Resample(TimeOf(table, choice.column), table.columns[std::size_t(choice.column)].values,
                                 choice.start, double(choice.duration), timeScale);
    if (!r.any)
        return curve;
    const auto si = [&choice](double raw) { return ChosenValue(choice, raw); };
    const double first = si(r.values[0]);
    // Moves the whole curve so that its first sample, not the table's first row, lies at s0 for a
    // position and at 0 otherwise. A position starting at 3.2 with s0 = 1 is shifted by −2.2.
    const double shift = choice.zeroStart ? (choice.quantity == DiagramS ? choice.s0 : 0.0) - first : 0.0;
    // A position keeps its last value whatever choice.after says, since falling to 0 would be a
    // jump in place.
    const bool holds = choice.quantity == DiagramS || choice.after == AfterData::HoldLast;
    for (int i = 0; i < SampleCount; ++i) {
        const double value = si(r.values[std::size_t(i)]) + shift;
        // The zero after the data is written without the shift, so it is a true 0 in the finished
        // curve.
        curve[std::size_t(i)] = i >= r.afterData && !holds ? 0.0f : Stored(value);
    }
    return curve;
}

// Takes the level at rest from both ends of the data, finds the rows that clearly leave these
// levels, widens that stretch to where the values sink into the noise, and adds a margin. The
// result always lies within the span of the times.
MeasuredStretch MovingStretch(const std::vector<double> &time, const std::vector<double> &values)
{
    std::vector<double> t;
    std::vector<double> v;
    for (std::size_t k = 0; k < std::min(time.size(), values.size()); ++k) {
        if (std::isfinite(time[k]) && std::isfinite(values[k])) {
            t.push_back(time[k]);
            v.push_back(values[k]);
        }
    }
    if (t.empty())
        return {};
    // The span of the times, whatever their order: a column's own time
    // column is not held to increase.
    const auto [lowest, highest] = std::minmax_element(t.begin(), t.end());
    const MeasuredStretch whole{*lowest, *highest};
    // A twentieth of the rows at each end, at least one: 10 of 200, 1 of 12.
    const std::size_t edge = std::max<std::size_t>(1, t.size() / 20);
    const double atStart = Median(std::vector<double>(v.begin(), v.begin() + std::ptrdiff_t(edge)));
    const double atEnd = Median(std::vector<double>(v.end() - std::ptrdiff_t(edge), v.end()));
    double largest = 0.0;
    for (const double x : v)
        largest = std::max({largest, std::abs(x - atStart), std::abs(x - atEnd)});
    // Values that never change have no moving part, and an infinite difference gives no usable
    // threshold; both give the whole span.
    if (!(largest > 0.0) || !std::isfinite(largest))
        return whole;
    // With a rest level of 0 and a peak of 10, a row counts as moving from beyond 2.
    const double threshold = largest / 5.0;
    std::size_t first = 0;
    while (first < t.size() && !(std::abs(v[first] - atStart) > threshold))
        ++first;
    // One past the last row that is off the end level, so the moving rows are first up to but not
    // including last.
    std::size_t last = t.size();
    while (last > 0 && !(std::abs(v[last - 1] - atEnd) > threshold))
        --last;
    // A motion that sets off slowly (a ramp) began where the values last
    // stood within the noise of the start, not where they passed the fifth;
    // and it ended where they came within the noise of the end.
    double noiseStart = 0.0;
    double noiseEnd = 0.0;
    for (std::size_t k = 0; k < edge; ++k) {
        noiseStart = std::max(noiseStart, std::abs(v[k] - atStart));
        noiseEnd = std::max(noiseEnd, std::abs(v[v.size() - 1 - k] - atEnd));
    }
    while (first > 0 && std::abs(v[first - 1] - atStart) > noiseStart)
        --first;
    // The row before the first moving one, so the start itself is included. The clamp is needed
    // because the rows may not be in the order of their times.
    const double from = std::clamp(t[first > 0 ? first - 1 : 0], whole.start, whole.end);
    double to = whole.end; // a step that stays (a fall still falling) moves to the end
    // For the values 0, 0, 0, 5, 5, 5 the start level is 0 and the end level 5, so first and last
    // are both 3: there is no row off both levels, and the stretch runs to the end.
    if (last > first) {
        while (last < v.size() && std::abs(v[last] - atEnd) > noiseEnd)
            ++last;
        // last can have reached the number of rows, hence the min. The lower bound from keeps the
        // stretch from running backwards.
        to = std::clamp(t[std::min(last, v.size() - 1)], from, whole.end);
    }
    // A tenth of the stretch on either side, but at least 0.1 and at most 1: 3 s get 0.3 s, 20 s
    // get 1 s. The span of the data cuts it off.
    const double margin = std::clamp((to - from) / 10.0, 0.1, 1.0);
    return {std::max(whole.start, from - margin), std::min(whole.end, to + margin)};
}

ValueRange RangeOf(const std::vector<double> &values)
{
    // NaN stands for no value yet and is also the answer when no value is finite.
    ValueRange range{std::nan(""), std::nan("")};
    for (const double v : values) {
        if (!std::isfinite(v))
            continue;
        // Negated, because a comparison with NaN is false: the first finite value thus sets both
        // bounds.
        if (!(v >= range.low))
            range.low = v;
        if (!(v <= range.high))
            range.high = v;
    }
    return range;
}

// Judges by the beginning of the recording, where the sensor is taken to be at rest: the median of
// the first twentieth of the finite values, in m/s².
double GravityIn(const std::vector<double> &values, double factor)
{
    std::vector<double> finite;
    for (const double v : values) {
        if (std::isfinite(v))
            finite.push_back(v * factor);
    }
    // Keeps the front of the list. With no finite value at all, resizing to 1 adds a 0.0, so
    // Median has something to work on and the function ends with 0.
    finite.resize(std::max<std::size_t>(1, finite.size() / 20));
    const double rest = Median(std::move(finite));
    // Within 1 m/s² the standard value is returned, not the measured one: a rest of 9.6 counts as
    // gravity. The sign tells which way the axis pointed.
    if (std::abs(rest - StandardGravity) <= 1.0)
        return StandardGravity;
    if (std::abs(rest + StandardGravity) <= 1.0)
        return -StandardGravity;
    return 0.0;
}

// The first duration that holds the seconds, which is the shortest as long as Durations rises.
// Anything longer, and NaN, gets the last one.
float StretchDuration(double seconds)
{
    for (const float duration : Durations)
        if (seconds <= double(duration))
            return duration;
    return Durations.back();
}

// Fills in a complete first choice from the table: the column with its unit, gravity for an
// acceleration, then the window in time.
ImportChoice ProposeImport(const MeasuredTable &table)
{
    ImportChoice choice;
    const ColumnProposal proposal = ProposeColumn(table);
    choice.column = proposal.column;
    choice.quantity = proposal.quantity;
    choice.factor = proposal.factor;
    choice.timeFactor = table.timeFactor;
    choice.zeroStart = proposal.quantity == DiagramS;
    // Must come before the column is used as an index below.
    if (proposal.column < 0)
        return choice;
    const std::vector<double> &values = table.columns[std::size_t(proposal.column)].values;
    if (proposal.quantity == DiagramA) {
        choice.gravity = GravityIn(values, proposal.factor);
        // Subtraction is proposed only when the beginning looks like gravity; otherwise GravityIn
        // gave exactly 0.
        choice.withoutG = choice.gravity != 0.0;
    }
    // The whole recording where the longest duration holds it; a longer one from where it moves.
    const std::vector<double> &time = TimeOf(table, proposal.column);
    // If the first or last time is not finite, the difference is not either, and the window comes
    // from MovingStretch, which passes over such rows.
    if (!time.empty() && std::isfinite(time.back() - time.front())
        && time.back() - time.front() <= double(Durations.back())) {
        choice.start = time.front();
        choice.duration = StretchDuration(time.back() - time.front());
        return choice;
    }
    const MeasuredStretch stretch = MovingStretch(time, values);
    choice.start = stretch.start;
    // A stretch beyond the longest duration gets that one, so the window then shows its beginning.
    choice.duration = StretchDuration(stretch.end - stretch.start);
    return choice;
}

// Stricter than StretchDuration: the last sample lies at 749/750 of the duration, and the seconds
// must not go beyond it. If 15 s is listed, it covers up to 14.98 s; a full 15 s needs the next
// longer one.
float CoveringDuration(double seconds)
{
    for (const float duration : Durations)
        if (seconds <= double(duration) * (SampleCount - 1) / SampleCount)
            return duration;
    return Durations.back();
}
