// Writing and reading a saved motion. The writer uses std::to_chars, the
// reader std::from_chars, so that neither depends on the locale and every
// float survives the round trip unchanged.
#include "motionfile.h"

#include "tabletext.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <vector>

using namespace tabletext;

namespace {

// Columns keep one index throughout: ColumnNames, cells, curves and the column given to
// CellFailure count alike, with 0 for the time.
constexpr int MotionColumns = 4;
const std::array<const char *, MotionColumns> ColumnNames = {"t", "s", "v", "a"};

// The file readers' texts share one context in the translations.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

MotionFileResult Failure(const QString &cause)
{
    MotionFileResult result;
    result.kind = MotionFileKind::Error;
    result.message = cause;
    return result;
}

// Stricter than the rows: whatever follows the fourth cell makes the header fail, even empty
// cells. The unit is split off and not compared, so "v (m/s)" and a bare "V" both match "v".
bool IsMotionHeader(std::string_view line, char separator)
{
    std::vector<std::string_view> cells;
    if (SplitCells(line, separator, cells, MotionColumns).data() != nullptr || cells.size() != MotionColumns)
        return false;
    for (int c = 0; c < MotionColumns; ++c) {
        const QString name = SplitNameAndUnit(DecodeCell(CellContent(cells[c]))).name;
        if (name.compare(QLatin1String(ColumnNames[c]), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Only the text for an empty cell uses column, since there is nothing to quote; the other two
// quote the cell itself.
QString CellFailure(NumberKind kind, qint64 line, int column, std::string_view cell)
{
    switch (kind) {
    case NumberKind::Empty:
        return FileTexts::tr("In Zeile %1 fehlt der Wert für %2.").arg(line).arg(QLatin1String(ColumnNames[column]));
    case NumberKind::OutOfRange:
        return FileTexts::tr("In Zeile %1 steht „%2“, diese Zahl liegt außerhalb des Zahlenbereichs.")
            .arg(line)
            .arg(CellForMessage(cell));
    default:
        return FileTexts::tr("In Zeile %1 steht „%2“, das ist keine Zahl.").arg(line).arg(CellForMessage(cell));
    }
}

// The duration whose grid the last row's time lies on, within 1 %; else 10 s.
float DurationOfTimeColumn(double lastTime)
{
    // The last row is number 749 and holds 749 · T / 750, so T = 10 appears as 9.98667 and is
    // scaled back to 10. A rounded 9.987 gives 10.0003, well within the 1 %. lastTime comes first,
    // which keeps the whole expression in double.
    const double estimate = lastTime * SampleCount / (SampleCount - 1);
    for (const float duration : Durations)
        if (std::fabs(estimate - double(duration)) <= 0.01 * double(duration))
            return duration;
    return DefaultDuration;
}

} // namespace

QByteArray WriteMotionCsv(const Curve &s, const Curve &v, const Curve &a, float timeStep)
{
    const double total = double(StoreSample(double(timeStep) * SampleCount));
    QByteArray out;
    out.reserve(40 + SampleCount * 64);
    // The two escapes are the UTF-8 bytes of the superscript 2. A hex escape runs on over hex
    // digits, so the character after it matters; here the ")" ends it.
    out += "t (s),s (m),v (m/s),a (m/s\xC2\xB2)\n";
    for (int i = 0; i < SampleCount; ++i) {
        // total has only float precision, so i * total is exact in double and just the division
        // rounds: row 375 of a 10 s motion is exactly 5.
        out += ShortestText(double(i) * total / SampleCount);
        out += ',';
        out += ShortestText(s[i]);
        out += ',';
        out += ShortestText(v[i]);
        out += ',';
        out += ShortestText(a[i]);
        out += '\n';
    }
    return out;
}

MotionFileResult ReadMotionCsv(const QByteArray &bytes)
{
    QByteArray storage;
    Lines lines(TextOf(bytes, storage));
    std::string_view line;
    // Stops at the first non-blank line, or at the end of the text with line still blank; the test
    // below tells the two apart.
    while (lines.Next(line) && IsBlank(line)) {
    }
    if (IsBlank(line))
        return {};
    char separator = 0;
    for (const char candidate : {',', ';', '\t'}) {
        if (IsMotionHeader(line, candidate)) {
            separator = candidate;
            break;
        }
    }
    // A default result has the kind NotAMotion. From here on the file counts as a saved motion,
    // and whatever is wrong with it is an Error.
    if (separator == 0)
        return {};

    // Count first, so that a file with a row too many or too few is refused
    // by the one cause that matters, whatever else its rows hold.
    qint64 rows = 0;
    // The copy starts behind the header and leaves lines where it stands, so the loop below reads
    // the same rows again.
    for (Lines counter = lines; counter.Next(line);)
        rows += IsBlank(line) ? 0 : 1;
    if (rows != SampleCount)
        return Failure(FileTexts::tr("Eine gespeicherte Bewegung braucht %1 Zeilen, die Datei hat %2.")
                           .arg(SampleCount)
                           .arg(rows));

    // A comma that separates cells cannot also be a decimal mark.
    const bool decimalComma = separator != ',';
    MotionFileResult result;
    // The time column has no curve: its slot is null, and the loop that stores samples must start
    // at 1.
    std::array<Curve *, MotionColumns> curves = {nullptr, &result.s, &result.v, &result.a};
    std::vector<std::string_view> cells;
    // Stays below SampleCount without a check of its own, because the count above skipped blank
    // lines by the same test.
    int row = 0;
    double lastTime = 0.0;
    while (lines.Next(line)) {
        if (IsBlank(line))
            continue;
        const std::string_view rest = SplitCells(line, separator, cells, MotionColumns);
        // Empty cells past the fourth are tolerated, so "0;1;2;3;;" is still a row of four.
        if (rest.data() != nullptr && !OnlyEmptyCells(rest, separator))
            return Failure(FileTexts::tr("Zeile %1 hat mehr als vier Werte, erwartet sind t, s, v und a.")
                               .arg(lines.Number()));
        if (cells.size() < MotionColumns)
            return Failure(FileTexts::tr("Zeile %1 hat nur %2 %3, erwartet sind t, s, v und a.")
                               .arg(lines.Number())
                               .arg(cells.size())
                               .arg(cells.size() == 1 ? FileTexts::tr("Wert") : FileTexts::tr("Werte")));
        double time = 0.0;
        bool usedComma = false;
        const NumberKind timeKind = ReadDouble(cells[0], decimalComma, time, usedComma);
        if (timeKind != NumberKind::Number)
            return Failure(CellFailure(timeKind, lines.Number(), 0, cells[0]));
        lastTime = time;
        for (int c = 1; c < MotionColumns; ++c) {
            float value = 0.0f;
            const NumberKind kind = ReadFloat(cells[c], decimalComma, value);
            if (kind != NumberKind::Number)
                return Failure(CellFailure(kind, lines.Number(), c, cells[c]));
            (*curves[c])[row] = value;
        }
        ++row;
    }
    // Set last: the failures above return a fresh result, so no partly filled curves get out.
    result.kind = MotionFileKind::Motion;
    result.world.duration = DurationOfTimeColumn(lastTime);
    result.world.scales = {FittingScale(result.s, ScaleChoice::FromTen), FittingScale(result.v, ScaleChoice::FromTen),
                           FittingScale(result.a, ScaleChoice::FromTen)};
    return result;
}
