// See tablestart.h.
#include "tablestart.h"

#include "measuredcolumn.h"
#include "measuredtable.h"

#include <cmath>

using namespace tabletext;
using namespace measuredtable;

namespace tablestart {

namespace {

// Days from 1970-01-01 to a date of the Gregorian calendar.
long long DaysFromCivil(long long y, long long m, long long d)
{
    // The year is taken to begin in March, which puts a leap day at its very end; January and
    // February therefore belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Eras are blocks of 400 years, or 146097 days. Division truncates towards zero, so negative
    // years are shifted by 399 to round down instead.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // The term (153 * month + 2) / 5 gives the days before a month counted from March as 0: April
    // gives 31, May 61.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves day 0 to 1970-01-01: that date has year 1969 here, era 4, yoe 369, doy 306 and
    // doe 135080, and 4 * 146097 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

// A line whose every cell is empty or a unit of a time, position, velocity or acceleration.
bool IsUnitsLine(const std::vector<std::string_view> &cells)
{
    int units = 0;
    for (const std::string_view cell : cells) {
        if (CellContent(cell).empty())
            continue;
        const QString unit = UnitCell(cell);
        if (TimeUnitFactor(unit) <= 0.0 && !IsMotionUnit(unit))
            return false;
        ++units;
    }
    // A line of empty cells alone is no units line, so at least one unit must have been seen.
    return units > 0;
}

bool IsComment(std::string_view line)
{
    // The marks are looked for behind leading blanks and an opening quote, as a quoted comment
    // line may start with either.
    const std::string_view content = CellContent(line);
    return !content.empty() && (content.front() == '#' || content.front() == '%' || content.substr(0, 2) == "//");
}

} // namespace

// Parses from left to right with one cursor, i, shared by the two helpers: an optional date, the
// time, an optional fraction and, after a date, an optional zone. The whole cell must be used up.
// seconds is written only on success, which lets ReadTimeCell pass its own value straight in.
bool ReadClockTime(std::string_view cell, double &seconds)
{
    const std::string_view s = CellContent(cell);
    std::size_t i = 0;
    // Reads at most most digits and succeeds if there were at least least. The cursor stays behind
    // the digits read even on failure, so a caller that wants to try another form must reset i.
    const auto number = [&](std::size_t least, std::size_t most, long long &value) {
        const std::size_t from = i;
        value = 0;
        while (i < s.size() && i - from < most && s[i] >= '0' && s[i] <= '9')
            value = value * 10 + (s[i++] - '0');
        return i - from >= least;
    };
    const auto take = [&](char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    // The date, if any.
    long long y = 0, m = 0, d = 0, a = 0, b = 0, c = 0;
    bool dated = false;
    if (number(4, 4, a) && (take('-') || take('/'))) {
        // The mark just taken must also separate month and day, so "2023-05/29" is not accepted as
        // a date.
        const char mark = s[i - 1];
        dated = number(1, 2, b) && take(mark) && number(1, 2, c);
        y = a, m = b, d = c;
    } else {
        // The attempt at a four-digit year may have consumed digits, so the form with the day
        // first starts again at the beginning.
        i = 0;
        if (number(1, 2, a) && take('.') && number(1, 2, b) && take('.') && number(4, 4, c)) {
            dated = true;
            d = a, m = b, y = c;
        }
    }
    if (dated) {
        // A date needs a 'T' or a blank after it; a date alone is not a time and fails here.
        if (m < 1 || m > 12 || d < 1 || d > 31 || !(take('T') || take(' ')))
            return false;
        while (take(' ')) {
        }
    } else {
        // Without this reset "16:53" would lose its "16", which the search for a date has already
        // read as a possible day.
        i = 0;
    }
    // The time: two or three fields, then a fraction.
    long long field[3] = {0, 0, 0};
    int fields = 0;
    if (!number(1, 2, field[0]))
        return false;
    fields = 1;
    // The digit after the colon is checked before the colon is taken. After three fields the loop
    // stops, which leaves the last colon of "16:53:06:123" to the fraction below.
    while (fields < 3 && i + 1 < s.size() && s[i] == ':' && s[i + 1] >= '0' && s[i + 1] <= '9') {
        ++i;
        if (!number(2, 2, field[fields]))
            return false;
        ++fields;
    }
    if (fields < 2)
        return false;
    double fraction = 0.0;
    // A colon starts a fraction only after three fields; after two it would be the start of the
    // seconds.
    if (take('.') || take(',') || (fields == 3 && take(':'))) {
        const std::size_t from = i;
        long long digits = 0;
        if (!number(1, 9, digits))
            return false;
        // Dividing by the number of digits read keeps leading zeros meaningful: "05" gives 0.05
        // and "5" gives 0.5.
        fraction = double(digits) / std::pow(10.0, double(i - from));
    }
    // A zone is accepted only after a date, as "Z", "+02", "+0200" or "+02:00". Its value is read
    // merely to move the cursor and does not enter the result.
    if (dated && !take('Z') && (take('+') || take('-'))) {
        long long zone = 0;
        if (!number(2, 2, zone))
            return false;
        take(':');
        number(0, 2, zone);
    }
    // Leftover text, such as a unit or a tenth digit of the fraction, makes the cell no time.
    if (i != s.size())
        return false;
    // Minutes and seconds alone, else hours first.
    const bool minutesFirst = !dated && fields == 2;
    // Two fields without a date are minutes and seconds, so "16:53" is 1013 seconds; after a date
    // the same text is 16 hours and 53 minutes.
    const long long hours = minutesFirst ? 0 : field[0];
    const long long minutes = minutesFirst ? field[0] : field[1];
    const long long secs = minutesFirst ? field[1] : field[2];
    // 60 seconds are let through for a leap second. Hours are limited only after a date, so an
    // elapsed time such as "25:00:00" is read as 90000 seconds.
    if (minutes > 59 || secs > 60 || (dated && hours > 23))
        return false;
    seconds = double(hours * 3600 + minutes * 60 + secs) + fraction;
    if (dated)
        seconds += double(DaysFromCivil(y, m, d)) * 86400.0;
    return true;
}

NumberKind ReadTimeCell(std::string_view cell, bool decimalComma, double &value, bool &usedComma, bool &clock)
{
    clock = false;
    // A plain number takes precedence; a clock time is tried only for text that is no number.
    // usedComma can be true for a clock time too, as "16:53:06,123" holds a comma.
    const NumberKind kind = ReadDouble(cell, decimalComma, value, usedComma);
    if (kind == NumberKind::NotANumber && ReadClockTime(cell, value)) {
        clock = true;
        return NumberKind::Number;
    }
    return kind;
}

QString UnitCell(std::string_view cell)
{
    QString unit = DecodeCell(CellContent(cell)).trimmed();
    // The length check keeps a single bracket from counting as both ends. "()" yields an empty
    // unit.
    if (unit.size() >= 2 && ((unit.front() == QLatin1Char('(') && unit.back() == QLatin1Char(')'))
                             || (unit.front() == QLatin1Char('[') && unit.back() == QLatin1Char(']'))))
        unit = unit.mid(1, unit.size() - 2).trimmed();
    return unit;
}

// The separator most of the first lines use (a tab, a semicolon, a comma: the
// first of them a line has, as DetectSeparator judges it); a tie goes to the
// tab, then the semicolon. Runs of blanks when no line has any.
char CommonSeparator(std::string_view text)
{
    int tabs = 0, semicolons = 0, commas = 0, seen = 0;
    Lines lines(text);
    std::string_view line;
    // Blank lines do not use up the limit, but lines without a separator do.
    while (seen < StartSearchLines && lines.Next(line)) {
        if (IsBlank(line))
            continue;
        ++seen;
        switch (DetectSeparator(line)) {
        case '\t':
            ++tabs;
            break;
        case ';':
            ++semicolons;
            break;
        case ',':
            ++commas;
            break;
        default:
            break;
        }
    }
    if (tabs + semicolons + commas == 0)
        return ' ';
    if (tabs >= semicolons && tabs >= commas)
        return '\t';
    return semicolons >= commas ? ';' : ',';
}

TableStart FindTableStart(std::string_view text)
{
    struct Seen {
        qint64 number;
        std::string_view line;
    };
    // The separator is settled for the whole text first, because both the search down for the
    // first row and the search back up for its header split lines with it.
    const char separator = CommonSeparator(text);
    // The lines kept here are views into text, and so is the units line returned in the end; the
    // text must outlive the result.
    std::vector<Seen> above;
    std::vector<std::string_view> cells;
    Lines lines(text);
    std::string_view line;
    TableStart start;
    while (int(above.size()) < StartSearchLines && lines.Next(line)) {
        if (IsBlank(line))
            continue;
        SplitCells(line, separator, cells, MaxTableColumns + 1);
        int numbers = 0;
        bool onlyNumbers = true;
        for (const std::string_view cell : cells) {
            double ignored = 0.0;
            bool comma = false;
            bool clock = false;
            // A comma may be a decimal mark only where it does not separate cells.
            const NumberKind kind = ReadTimeCell(cell, separator != ',', ignored, comma, clock);
            numbers += kind == NumberKind::Number ? 1 : 0;
            // Empty and NaN cells leave the row valid but are not counted as numbers, so
            // "0,5;;NaN" is a row and ";;NaN" is not.
            onlyNumbers = onlyNumbers && kind != NumberKind::NotANumber && kind != NumberKind::OutOfRange;
        }
        // (A row may hold its time alone: a sensor without a value yet writes NaN or nothing.)
        if (!onlyNumbers || numbers < 1 || cells.size() < 2) {
            above.push_back(Seen{lines.Number(), line});
            continue;
        }
        start.found = true;
        start.separator = separator;
        start.firstRow = lines.Number();
        // The count is saved because the search upwards reuses cells for other lines.
        const std::size_t rowCells = cells.size();
        // Walks back from the line nearest the row, so the closest suitable header wins.
        for (auto it = above.rbegin(); it != above.rend(); ++it) {
            if (IsComment(it->line))
                continue;
            SplitCells(it->line, separator, cells, MaxTableColumns + 1);
            int named = 0;
            bool word = false;
            for (const std::string_view cell : cells) {
                named += CellContent(cell).empty() ? 0 : 1;
                double ignored = 0.0;
                bool comma = false;
                word = word || ReadDouble(cell, separator != ',', ignored, comma) == NumberKind::NotANumber;
            }
            // The text's first line is its header as soon as it holds a word, as a plain table's is.
            const bool firstLine = it + 1 == above.rend();
            // Away from the first line, a line naming one column still passes if it has as many
            // cells as the row: "Data;;" can head a row of three cells. Separated by blanks, any
            // sentence would split into cells, so there the count must match even on the first
            // line.
            if (!word || named < 1 || (!firstLine && named < 2 && cells.size() != rowCells)
                || (separator == ' ' && cells.size() != rowCells))
                continue;
            if (IsUnitsLine(cells)) {
                // Going upwards, the first units line met is the one nearest the row; later ones
                // do not replace it.
                if (start.units.empty())
                    start.units = it->line;
                continue;
            }
            start.headerLine = it->number;
            break;
        }
        // Units belong to a header, so they are dropped when none was found above them.
        if (start.headerLine == 0)
            start.units = {};
        break;
    }
    return start;
}

} // namespace tablestart
