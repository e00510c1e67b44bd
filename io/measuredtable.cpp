// Reading measured tables, and loading a table file with a bounded read.
#include "measuredtable.h"

#include "boundedread.h"
#include "tablestart.h"
#include "ziptable.h"
#include "tabletext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace tabletext;
using namespace tablestart;

namespace measuredtable {

// Underscores, colons and brackets end a word while digits stay in it, so "relative_time" gives
// relative and time, but "t1" stays one word and does not match the time word "t".
QStringList Words(const QString &name)
{
    QStringList words;
    QString word;
    for (const QChar c : name.toLower()) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words += word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words += word;
    return words;
}

bool HoldsValue(const MeasuredColumn &column)
{
    // Infinities do not count as values here either, so a column of NaN and infinities holds
    // nothing.
    return std::any_of(column.values.begin(), column.values.end(), [](double v) { return std::isfinite(v); });
}

bool IsTimeName(const QString &name)
{
    // Whole words are compared, so "distance" is no time for containing a "t". The entries must
    // stay lower case, since Words lowers the name first.
    static const QStringList timeWords = {QStringLiteral("time"), QStringLiteral("zeit"), QStringLiteral("t"),
                                          QStringLiteral("tijd"), QStringLiteral("temps"), QStringLiteral("tiempo")};
    const QStringList words = Words(name);
    return std::any_of(words.begin(), words.end(), [](const QString &w) { return timeWords.contains(w); });
}

double TimeUnitFactor(const QString &unit)
{
    // Case is ignored, so "MS" and "Min" match too. The 0 for an unknown unit is a marker that
    // callers test with > 0, never a factor to multiply by.
    const QString u = unit.trimmed().toLower();
    if (u == QLatin1String("s") || u == QLatin1String("sec"))
        return 1.0;
    if (u == QLatin1String("ms"))
        return 0.001;
    if (u == QLatin1String("min"))
        return 60.0;
    if (u == QLatin1String("h"))
        return 3600.0;
    return 0.0;
}

double DetectedTimeFactor(const std::vector<double> &times)
{
    // The span is the last time less the first, which relies on the times being in increasing
    // order. The negated comparison also sends a NaN span to 1.
    if (times.size() < 2 || !(times.back() - times.front() > 1000.0))
        return 1.0;
    for (const double t : times) {
        if (t != std::floor(t) || !(std::abs(t) < 1e12))
            return 1.0;
    }
    std::vector<double> steps(times.size() - 1);
    for (std::size_t i = 0; i + 1 < times.size(); ++i)
        steps[i] = times[i + 1] - times[i];
    // The median, not the mean, so that a long pause in the recording does not decide the unit.
    // With an even number of steps this takes the upper of the two middle ones; nth_element puts
    // it in place without a full sort. Times 0, 20, 40 ... 2000 have a median step of 20 and give
    // 0.001.
    const auto middle = steps.begin() + std::ptrdiff_t(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return *middle >= 1.0 ? 0.001 : 1.0;
}

double TimestampFactor(const std::vector<double> &times)
{
    if (times.empty() || !(times.front() >= 1e9) || !std::isfinite(times.front()))
        return 0.0;
    const double first = times.front();
    // A first time of 1.7e12 lies between 1e11 and 1e14, so it is taken as ms: times 1e-3 it is
    // 1.7e9 s.
    return first < 1e11 ? 1.0 : first < 1e14 ? 1e-3 : first < 1e17 ? 1e-6 : 1e-9;
}

} // namespace measuredtable

using namespace measuredtable;

namespace {

// The result's ok keeps its default false and its table stays empty, so a caller must test ok
// before using the table.
TableResult Refuse(const QString &cause)
{
    TableResult result;
    result.message = cause;
    return result;
}

// The file readers' texts share one context in the translations.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

// Numbers in messages as the interface writes them: German, unless the
// program was started in English (its default locale then is an English one).
QLocale MessageLocale()
{
    return QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::German);
}

QString MessageNumber(double value)
{
    QLocale locale = MessageLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 10);
}

QString MessageCount(qint64 count) { return MessageLocale().toString(count); }

// Any kind but OutOfRange is worded as "not a number", so call this for a faulty cell only. The
// cell's text is put in last: a "%2" inside it is then not taken for a placeholder.
QString CellFailure(NumberKind kind, qint64 line, std::string_view cell)
{
    if (kind == NumberKind::OutOfRange)
        return FileTexts::tr("In Zeile %1 steht „%2“, diese Zahl liegt außerhalb des Zahlenbereichs.")
            .arg(line)
            .arg(CellForMessage(cell));
    return FileTexts::tr("In Zeile %1 steht „%2“, das ist keine Zahl.").arg(line).arg(CellForMessage(cell));
}

} // namespace

// Works in one pass over the lines: it finds where the table starts, names the columns, then reads
// row after row into one vector per column. What depends on the whole time column, such as its
// unit without a header, is settled after the last row, and the time column is moved out of the
// others at the end.
TableResult ReadMeasuredTable(const QByteArray &bytes)
{
    // The lines and cells below are views, not copies, so storage and bytes must both live until
    // the last cell has been read.
    QByteArray storage;
    const std::string_view text = TextOf(bytes, storage);
    if (text.find_first_not_of(" \t\v\f\r\n") == std::string_view::npos)
        return Refuse(FileTexts::tr("Die Datei ist leer."));
    if (LooksBinary(text))
        return Refuse(FileTexts::tr("Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes."));

    const TableStart start = FindTableStart(text);
    Lines lines(text);
    std::string_view line;
    if (start.found) {
        const qint64 first = start.headerLine > 0 ? start.headerLine : start.firstRow;
        // The empty body is intended: the loop leaves the header line, or the first row of a table
        // without one, in line, and the column count is taken from it.
        while (lines.Number() < first && lines.Next(line)) {
        }
    } else {
        while (lines.Next(line) && IsBlank(line)) {
        }
    }
    const char separator = start.found ? start.separator : DetectSeparator(line);
    // In a table separated by commas "1,5" is two cells, so there a comma cannot also be a decimal
    // sign.
    const bool decimalComma = separator != ',';
    std::vector<std::string_view> cells;
    if (SplitCells(line, separator, cells, MaxTableColumns).data() != nullptr)
        return Refuse(FileTexts::tr("Die Tabelle hat mehr als %1 Spalten.").arg(MaxTableColumns));
    const std::size_t columnCount = cells.size();

    // When FindTableStart found the table, its word on the header stands. Otherwise one cell that
    // is not a number makes the line a header; an empty or out-of-range cell does not.
    bool hasHeader = start.headerLine > 0;
    for (const std::string_view cell : cells) {
        double ignored = 0.0;
        bool comma = false;
        hasHeader = hasHeader
                    || (!start.found && ReadDouble(cell, decimalComma, ignored, comma) == NumberKind::NotANumber);
    }
    std::vector<MeasuredColumn> all(columnCount);
    // columnCount stands for "no time column yet". The first matching name wins, and the test
    // below keeps later matches from replacing it.
    std::size_t timeIndex = columnCount;
    for (std::size_t c = 0; c < columnCount; ++c) {
        MeasuredColumn &column = all[c];
        if (hasHeader) {
            column.header = DecodeCell(CellContent(cells[c]));
            const NameAndUnit parts = SplitNameAndUnit(column.header);
            column.name = parts.name;
            column.unit = parts.unit;
        } else {
            column.header = column.name = FileTexts::tr("Spalte %1").arg(c + 1);
        }
        if (timeIndex == columnCount && hasHeader && IsTimeName(column.name))
            timeIndex = c;
    }
    // A line of units below the header gives the units the header does not.
    if (hasHeader && !start.units.empty()) {
        // This has to come before the time unit is looked up: for a header "t;s" above a line
        // "ms;m" the factor 0.001 comes from here.
        std::vector<std::string_view> units;
        SplitCells(start.units, separator, units, columnCount);
        for (std::size_t c = 0; c < columnCount && c < units.size(); ++c) {
            if (all[c].unit.isEmpty())
                all[c].unit = UnitCell(units[c]);
        }
    }
    if (timeIndex == columnCount)
        timeIndex = 0;
    // A unit in the header turns the times into seconds as they are read; a
    // table without one shows at its end whether its numbers are ms.
    const double headerFactor = TimeUnitFactor(all[timeIndex].unit);
    const double readFactor = headerFactor > 0.0 ? headerFactor : 1.0;

    // Room for every row at once: the line ends bound the rows, the limits
    // bound the memory.
    const qint64 rowLimit = std::min(MaxTableRows, MaxTableValues / qint64(columnCount));
    // A file with \r\n has both characters at each line end, so the larger count is taken, not the
    // sum. The 1 added below is for a last line without a line end.
    const qint64 lineEnds = qint64(std::max(std::count(text.begin(), text.end(), '\n'),
                                            std::count(text.begin(), text.end(), '\r')));
    for (MeasuredColumn &column : all)
        column.values.reserve(std::size_t(std::min(lineEnds + 1, rowLimit)));

    // Both are reused from row to row, and a cell without a number may leave an old value in
    // rowValues, so an entry counts only when its kind is Number.
    std::vector<double> rowValues(columnCount, 0.0);
    std::vector<NumberKind> kinds(columnCount, NumberKind::Empty);
    // A reference into all: that vector must not grow while it is in use, and time is empty once
    // the column has been moved into the table.
    std::vector<double> &time = all[timeIndex].values;
    bool usedDecimalComma = false;
    bool clockTimes = false; // the times are written as times of day or dates, in seconds here
    // Without a header the line already in hand is the first data row, so the first round works on
    // it without calling Next; with a header the loop starts by fetching the line below.
    for (bool first = !hasHeader; first || lines.Next(line); first = false) {
        if (IsBlank(line) || (start.headerLine == 0 && lines.Number() < start.firstRow))
            continue; // (without a header, what stands above the first row is the program's own)
        const std::string_view rest = SplitCells(line, separator, cells, columnCount);
        bool anyNumber = false;
        std::size_t bad = columnCount;
        for (std::size_t c = 0; c < columnCount; ++c) {
            bool comma = false;
            bool clock = false;
            // A row shorter than the header is filled up with empty cells, which become gaps in
            // their columns.
            kinds[c] = c >= cells.size() ? NumberKind::Empty
                       : c == timeIndex  ? ReadTimeCell(cells[c], decimalComma, rowValues[c], comma, clock)
                                         : ReadDouble(cells[c], decimalComma, rowValues[c], comma);
            clockTimes = clockTimes || clock;
            // The comma in a time of day such as "16:53:06,123" says nothing about how the table
            // writes its numbers.
            comma = comma && !clock;
            anyNumber = anyNumber || kinds[c] == NumberKind::Number;
            usedDecimalComma = usedDecimalComma || (kinds[c] == NumberKind::Number && comma);
            // Only the first faulty cell is remembered. It is not refused yet, because the row may
            // still turn out to be plain text.
            if (bad == columnCount && (kinds[c] == NumberKind::NotANumber || kinds[c] == NumberKind::OutOfRange))
                bad = c;
        }
        // This test must come before the two refusals below: "s;m;m/s" holds no number and is
        // passed over, while "5;abc;2" holds two and is refused for "abc".
        if (!anyNumber)
            continue; // a line of text: a second header line, a comment
        if (rest.data() != nullptr && !OnlyEmptyCells(rest, separator))
            return Refuse(FileTexts::tr("Zeile %1 hat mehr Spalten als %2 (%3).")
                              .arg(lines.Number())
                              .arg(hasHeader ? FileTexts::tr("die Kopfzeile") : FileTexts::tr("die erste Zeile"))
                              .arg(columnCount));
        if (bad < columnCount)
            return Refuse(CellFailure(kinds[bad], lines.Number(), cells[bad]));
        // Placed after the check for faulty cells, so a row without a time is still refused when
        // another cell in it is text.
        if (kinds[timeIndex] != NumberKind::Number)
            continue;
        // Clock times are in seconds already, so a unit in the header must not scale them again.
        // With a header unit of min, 1.5 is stored as 90.
        const double t = rowValues[timeIndex] * (clockTimes ? 1.0 : readFactor);
        // A number that was readable can still overflow when multiplied by the unit's factor.
        if (!std::isfinite(t))
            return Refuse(CellFailure(NumberKind::OutOfRange, lines.Number(), cells[timeIndex]));
        // Equal times are refused as well as falling ones. The unit detection and the resampling
        // both build on strictly increasing times.
        if (!time.empty() && !(t > time.back()))
            return Refuse(FileTexts::tr("Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile %1 folgt aber "
                                        "%2 s auf %3 s.")
                              .arg(lines.Number())
                              .arg(MessageNumber(t), MessageNumber(time.back())));
        // The limit depends on the columns: 64 of them allow 16000000 / 64 = 250000 rows, while up
        // to 16 columns allow the full 1000000. Exactly rowLimit rows are still accepted.
        if (qint64(time.size()) == rowLimit)
            return Refuse(FileTexts::tr("Die Tabelle hat mehr als %1 Zeilen mit Messwerten, so viele werden "
                                        "nicht gelesen.")
                              .arg(MessageCount(rowLimit)));
        // Each column gets an entry for the row, a NaN where it has no number, so that the same
        // index means the same row in all of them.
        for (std::size_t c = 0; c < columnCount; ++c) {
            const bool has = kinds[c] == NumberKind::Number;
            all[c].values.push_back(c == timeIndex ? t : has ? rowValues[c] : std::nan(""));
        }
    }

    if (time.size() < 2)
        return Refuse(FileTexts::tr("Die Tabelle hat %1 mit einer Zeit, nötig sind mindestens zwei.")
                          .arg(time.empty() ? FileTexts::tr("keine Zeile") : FileTexts::tr("nur eine Zeile")));
    // A later column named a time is the time of the columns after it:
    // "Time (velocity)", "Data Set 2:Time". Its name begins or ends with the
    // word, so that "Data Set 1:Position" is no time for its "t".
    std::vector<bool> isOwnTime(columnCount, false);
    // Starting behind timeIndex misses nothing: it is the first column with a time name, or 0 when
    // no column has one.
    for (std::size_t c = timeIndex + 1; hasHeader && c < columnCount; ++c) {
        const QStringList words = Words(all[c].name);
        isOwnTime[c] = !words.isEmpty() && (IsTimeName(words.front()) || IsTimeName(words.back()));
    }
    bool anyData = false;
    for (std::size_t c = 0; c < columnCount; ++c)
        anyData = anyData || (c != timeIndex && !isOwnTime[c] && HoldsValue(all[c]));
    if (!anyData)
        return Refuse(FileTexts::tr("Die Tabelle hat neben der Zeit keine Spalte mit Messwerten."));

    TableResult result;
    result.ok = true;
    MeasuredTable &table = result.table;
    // Timestamps are counted from the first row, in seconds, unless the numbers are so large
    // that their steps fall below the rounding: then they stay as they were read.
    const auto countFromFirst = [&table, &time](double factor) {
        // The seconds go into a vector of their own, so that a failure leaves time and the table's
        // fields untouched. The first time is taken off before scaling: 1700000000000 and
        // 1700000000020 in ms become 0 and 0.02 s.
        std::vector<double> seconds(time.size());
        for (std::size_t r = 0; r < time.size(); ++r) {
            seconds[r] = (time[r] - time.front()) * factor;
            if (!std::isfinite(seconds[r]) || (r > 0 && !(seconds[r] > seconds[r - 1])))
                return false;
        }
        table.timeFactor = factor;
        table.timeUnitFrom = TimeUnitFrom::Timestamp;
        // Must be read before time is replaced below, after which its first entry is 0.
        table.timeOrigin = time.front();
        time = std::move(seconds);
        return true;
    };
    const double detected = DetectedTimeFactor(time);
    if (clockTimes) {
        // When counting fails, timeFactor stays 1 and timeOrigin 0, which fits times left as they
        // were read.
        if (!countFromFirst(1.0))
            table.timeUnitFrom = TimeUnitFrom::Timestamp; // times of day, as read
    } else if (headerFactor > 0.0) {
        table.timeFactor = headerFactor;
        table.timeUnitFrom = TimeUnitFrom::Header;
    } else if (detected != 1.0 && time.front() < 1e11) {
        table.timeFactor = detected;
        table.timeUnitFrom = TimeUnitFrom::Detected;
    } else if (TimestampFactor(time) > 0.0) {
        // Integer ms timestamps such as 1.7e12 also look like plain milliseconds to
        // DetectedTimeFactor; the bound of 1e11 above sends them here, to be counted from the
        // first row. If that fails, the unit stays Assumed with factor 1.
        countFromFirst(TimestampFactor(time));
    }
    // Times with a header unit were scaled while being read and timestamps by countFromFirst, so
    // scaling those here would apply the factor twice.
    if (table.timeUnitFrom == TimeUnitFrom::Detected) {
        for (double &t : time)
            t *= table.timeFactor; // integers below 1e12: still finite and strictly increasing
    }
    const double origin = table.timeOrigin;
    const auto toSeconds = [](std::vector<double> &values, double factor, double from = 0.0) {
        for (double &v : values) {
            // Gaps stay NaN through this, and a product that overflows becomes a gap too.
            v = (v - from) * factor;
            if (!std::isfinite(v))
                v = std::nan("");
        }
    };
    table.separator = separator == 0 ? ',' : separator;
    table.decimal = usedDecimalComma ? ',' : '.';
    table.hasHeader = hasHeader;
    // This counts columns of the file, whereas table.columns leaves the time column out: with the
    // time in file column 0, file column 2 is table.columns[1].
    table.timeColumnInFile = int(timeIndex);
    table.time = std::move(all[timeIndex]);
    // For Time, Position, Time (velocity), Velocity the table's columns are Position with
    // timeColumn -1, the second time at index 1, and Velocity with timeColumn 1.
    int ownTime = -1;
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (c == timeIndex)
            continue;
        MeasuredColumn &column = all[c];
        if (isOwnTime[c]) {
            column.isTime = true;
            const double own = TimeUnitFactor(column.unit);
            if (own > 0.0)
                toSeconds(column.values, own);
            else
                toSeconds(column.values, table.timeFactor, origin); // as the table's own time
            // The size before the push_back below is the index this column is about to get.
            ownTime = int(table.columns.size());
        } else {
            column.timeColumn = ownTime;
        }
        table.columns.push_back(std::move(column));
    }
    return result;
}

namespace {

LoadedTable FileFailure(const QString &path, const QString &cause)
{
    LoadedTable loaded;
    // Path and cause go in with a single arg call, so that a "%2" in a file name is not replaced
    // by the cause.
    loaded.message =
        FileTexts::tr("Die Datei „%1“ konnte nicht gelesen werden: %2").arg(QDir::toNativeSeparators(path), cause);
    return loaded;
}

// The size in MB rounded up, so that a file just over the limit does not
// read as exactly 50 MB.
QString TooLarge(qint64 size)
{
    // 50000001 bytes are 500.00001 tenths of a MB, rounded up to 501 and shown as 50.1 MB.
    return FileTexts::tr("Sie ist %1 MB groß, gelesen werden Dateien bis %2 MB.")
        .arg(MessageLocale().toString(std::ceil(double(size) / 1e5) / 10.0, 'f', 1))
        .arg(MaxTableFileSize / 1000000);
}

} // namespace

LoadedTable LoadTableFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A file in a folder that may not be searched also looks as if it did not exist, so the
        // folder is asked before saying so.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable())
            return FileFailure(path, FileTexts::tr("Es fehlt die Berechtigung, ihren Ordner zu öffnen."));
        return FileFailure(path, FileTexts::tr("Sie existiert nicht."));
    }
    if (info.isDir())
        return FileFailure(path, FileTexts::tr("Das ist ein Ordner, keine Datei."));
    if (info.size() > MaxTableFileSize)
        return FileFailure(path, TooLarge(info.size()));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The file may have gone or changed since the checks above, so the cause is looked up
        // afresh.
        if (!QFileInfo::exists(path))
            return FileFailure(path, FileTexts::tr("Sie existiert nicht."));
        if (!QFileInfo(path).isReadable())
            return FileFailure(path, FileTexts::tr("Es fehlt die Berechtigung, sie zu lesen."));
        return FileFailure(path, FileTexts::tr("Sie lässt sich nicht öffnen (%1).").arg(file.errorString()));
    }

    // Read in pieces up to one byte past the limit: a file that grows while it
    // is read, or a device that claims size 0, cannot make the read unbounded.
    QByteArray data;
    // The extra byte is room for the one that shows the file to be over the limit.
    data.reserve(qsizetype(std::min(info.size(), MaxTableFileSize) + 1));
    switch (ReadUpTo(MaxTableFileSize, data, [&file](char *into, qint64 want) { return file.read(into, want); })) {
    case BoundedRead::TooLarge:
        return FileFailure(path, FileTexts::tr("Sie ist größer als %1 MB, so große Dateien werden nicht gelesen.")
                                     .arg(MaxTableFileSize / 1000000));
    case BoundedRead::Failed:
        return FileFailure(path, FileTexts::tr("Beim Lesen ist ein Fehler aufgetreten (%1).").arg(file.errorString()));
    case BoundedRead::Done:
        break;
    }

    // A zipped export is read as the first table inside that reads as a
    // measurement; none does: what the first one lacks is told.
    QString inArchive;
    TableResult parsed;
    // The content decides, not the file's extension.
    if (LooksLikeZip(data)) {
        ZipTable unpacked = TableFromZip(data, MaxTableFileSize);
        if (!unpacked.ok)
            return FileFailure(path, unpacked.message);
        parsed = ReadMeasuredTable(unpacked.bytes);
        // The call above took the first table, so this goes on from 1 and ends at the first that
        // parses. parsed is replaced on success only, which keeps the first table's message when
        // none does.
        for (int next = 1; !parsed.ok && next < unpacked.tables; ++next) {
            ZipTable other = TableFromZip(data, MaxTableFileSize, next);
            // An entry that cannot be unpacked counts as not ok and is passed over, without ending
            // the search.
            TableResult read = other.ok ? ReadMeasuredTable(other.bytes) : TableResult{};
            if (read.ok) {
                unpacked = std::move(other);
                parsed = std::move(read);
            }
        }
        inArchive = unpacked.name;
        // From here on data is the unpacked table's text, so for an archive the caller receives
        // that in loaded.bytes, not the zip itself.
        data = std::move(unpacked.bytes);
    } else {
        parsed = ReadMeasuredTable(data);
    }
    LoadedTable loaded;
    // Set before the failure returns below, so that the content reaches the caller even when it is
    // no measured table.
    loaded.bytes = data;
    if (!parsed.ok && !inArchive.isEmpty()) {
        loaded.message = FileTexts::tr("Die Tabelle „%1“ in der Datei „%2“ konnte nicht als Messreihe gelesen werden: %3")
                             .arg(inArchive, QDir::toNativeSeparators(path), parsed.message);
        return loaded;
    }
    if (!parsed.ok) {
        loaded.message = FileTexts::tr("Die Datei „%1“ konnte nicht als Messreihe gelesen werden: %2")
                             .arg(QDir::toNativeSeparators(path), parsed.message);
        return loaded;
    }
    loaded.ok = true;
    loaded.table = std::move(parsed.table);
    return loaded;
}
