// Measured motion from other programs: a phone's sensor app (phyphox), the
// software of a motion detector (Vernier Graphical Analysis) or a
// spreadsheet, exported as a text table with a time column and one or more
// columns of values. Reading such a table from bytes or from a file; which
// column to take as what, and its resampling, are in measuredcolumn.h.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Beyond these a table is refused rather than read: 16 million values take
// 128 MB, and no recording a lesson can use comes near.
constexpr int MaxTableColumns = 64;
constexpr qint64 MaxTableRows = 1000000;
constexpr qint64 MaxTableValues = 16000000;
constexpr qint64 MaxTableFileSize = 50 * 1000 * 1000; // 50 MB

struct MeasuredColumn {
    QString header; // the header cell without quotes; "Spalte 3" in a table without a header
    QString name;   // the header without its unit, e.g. "Speed"
    QString unit;   // the unit as written, e.g. "m/s"; empty when the header names none
    // One value per row of the table, NaN where the row has none (an empty
    // cell or "NaN"): a gap in one column keeps the other columns' values of
    // that row.
    std::vector<double> values;
    // A column of times that belongs to the value columns after it (phyphox
    // writes "Time (velocity) (s)" before "Velocity (m/s)"): its values are in
    // seconds like the table's time, and it is never proposed as a value.
    bool isTime = false;
    // The index into MeasuredTable::columns of the time column this column's
    // values belong to; -1 for the table's own time.
    int timeColumn = -1;
};

// Where the unit of the table's time came from.
enum class TimeUnitFrom {
    Header,   // "Time (ms)", "Zeit [min]", "t in s"
    Detected, // no unit: integer times whose span exceeds 1000 and whose median step is at least 1 are ms
    Assumed,  // no unit, and nothing against seconds
    Timestamp, // no unit: times since 1970 (a phone app's clock), in s, ms, µs or ns by their size
};

struct MeasuredTable {
    char separator = ','; // ',', ';', '\t', or ' ' for runs of blanks
    char decimal = '.';   // ',' when a number in the table has a decimal comma
    bool hasHeader = false;
    int timeColumnInFile = 0; // where the time column stands, counted from 0
    // The time of every row, in seconds (a unit ms, min or h is converted),
    // finite and strictly increasing. Rows without a time are not kept.
    MeasuredColumn time;
    // Seconds per unit of the numbers in the file's time columns: 0.001 for
    // ms. Dividing by it gives back the numbers as written.
    double timeFactor = 1.0;
    TimeUnitFrom timeUnitFrom = TimeUnitFrom::Assumed;
    // Timestamps are counted from the first row: its time as written, taken
    // off every time of the table before the factor (0 for other tables).
    double timeOrigin = 0.0;
    std::vector<MeasuredColumn> columns; // the other columns, in the file's order
};

struct TableResult {
    bool ok = false;
    MeasuredTable table;
    QString message; // one German sentence on the cause when not ok
};

// Reads a text table. It may open with lines of its own (the name and date a
// motion detector's software writes, the name of a tracked point, a title,
// comments). The separator is the one most of the first 200 lines use (a
// tab, a semicolon or a comma, the first of them a line has; runs of blanks
// when none has any); with any but the comma every number may have a decimal
// comma. The table's first row is the first line of at least two cells that
// holds nothing but numbers, gaps and NaN, with a number among them; its
// header the nearest line above that holds a word and names at least two
// columns (with blanks as the separator, exactly as many as the row has),
// passing over comments, one-cell titles and a line of units ("s;m;m/s"),
// which gives the columns the units their header cells do not name. What
// stands above the header (or, without one, above the first row) is the
// program's own and is not read. Without such a row among the first lines,
// the first non-blank line fixes the separator (a tab, else a semicolon,
// else a comma), and it is a header when one of its cells is not a number. The time column is the first whose name is a
// time (Time, Zeit, t, relative_time, ...), else the first column; its unit
// comes from the header ("(ms)", "[ms]", "(min)", "(h)"), else a table of
// integer times spanning more than 1000 with a median step of at least 1 is
// in milliseconds (the Science Journal's relative_time), else a table whose
// first time is 1e9 or more holds timestamps since 1970 (counted from its
// first row, their unit judged by their size: TimestampFactor), else the
// times are in seconds. A time column may also write its times as times: of
// day ("16:53:06.123", "16:53:06:123"), with a date ("2023-05-29
// 16:53:06.123", "29.05.2023 16:53:06,123", ISO 8601 with a zone) or as
// minutes and seconds ("01:23,5"); such a table holds timestamps in seconds,
// counted from its first row.
// Every later column whose name begins or ends with a time word ("Time
// (velocity)", "Data Set 2:Time") is the time of the value columns after it,
// up to the next one (MeasuredColumn::isTime, timeColumn); it does not count
// as a column of values. Rows without a number at
// all are skipped as text (a units line, a comment); rows whose time is empty
// or NaN are skipped; a row with more cells than the header is refused unless
// the extra cells are empty. Refused: an empty file, binary bytes, a table
// beyond the limits above, a cell that is text or an infinity among numbers,
// a time that does not increase, fewer than two rows with a time, and a table
// with no column that holds a number besides the time.
TableResult ReadMeasuredTable(const QByteArray &bytes);

struct LoadedTable {
    bool ok = false;
    QString message;  // one German sentence naming the file and the cause when not ok
    QByteArray bytes; // the file's content whenever it could be read, so that a caller can try ReadMotionCsv too
    MeasuredTable table;
};

// Reads a file read-only and parses it with ReadMeasuredTable. Refuses,
// naming the file: a file that does not exist, a directory, one without read
// permission (or in a folder that may not be searched), one over 50 MB
// (judged before reading), and a read error.
LoadedTable LoadTableFile(const QString &path);

// Pieces the table reader shares with the column chooser (measuredcolumn.cpp).
namespace measuredtable {

// The lower-case words of a column name: "Data Set 1:Time" gives data, set,
// 1, time.
QStringList Words(const QString &name);

// False for a column of nothing but gaps.
bool HoldsValue(const MeasuredColumn &column);

// True for a column name that says it is a time: Time, Zeit, t, relative_time ...
bool IsTimeName(const QString &name);

// Seconds per unit of a time column's unit: ms, min, h; 0 for no unit or one
// that is none of s, ms, min, h.
double TimeUnitFactor(const QString &unit);

// 0.001 when the numbers look like milliseconds: all integers (below 1e12),
// spanning more than 1000, with a median step of at least 1; else 1.
double DetectedTimeFactor(const std::vector<double> &times);

// Seconds per unit when the numbers are timestamps since 1970 (a first time
// of at least 1e9, September 2001 in seconds): s below 1e11, ms below 1e14,
// µs below 1e17, else ns. 0 for any other numbers.
double TimestampFactor(const std::vector<double> &times);

} // namespace measuredtable
