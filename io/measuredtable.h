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
};

struct MeasuredTable {
    char separator = ','; // ',', ';' or '\t'
    char decimal = '.';   // ',' when a number in the table has a decimal comma
    bool hasHeader = false;
    int timeColumnInFile = 0; // where the time column stands, counted from 0
    // The time of every row, in seconds (a unit ms, min or h is converted),
    // finite and strictly increasing. Rows without a time are not kept.
    MeasuredColumn time;
    std::vector<MeasuredColumn> columns; // the other columns, in the file's order
};

struct TableResult {
    bool ok = false;
    MeasuredTable table;
    QString message; // one German sentence on the cause when not ok
};

// Reads a text table. The separator is judged from the first non-blank line
// (a tab, else a semicolon, else a comma); with a tab or a semicolon every
// number may have a decimal comma. That first line is a header when one of
// its cells is not a number. The time column is the first whose name is a
// time (Time, Zeit, t, ...), else the first column. Rows without a number at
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

} // namespace measuredtable
