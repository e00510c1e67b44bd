// Measured motion from other programs: a phone's sensor app (phyphox), the
// software of a motion detector (Vernier Graphical Analysis) or a
// spreadsheet, exported as a text table with a time column and one or more
// columns of values. Reading a table, proposing which column to take as what,
// and resampling that column onto the 750 samples of the 10 s window.
#pragma once

#include "motionrecord.h"

#include <QByteArray>
#include <QString>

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

enum class Quantity { Position, Velocity, Acceleration };

struct ColumnProposal {
    int column = 0; // index into MeasuredTable::columns
    Quantity quantity = Quantity::Position;
    double factor = 1.0;     // multiplies the values into m, m/s or m/s²
    bool recognised = false; // false: nothing in the table said what a column is
};

// The factor that turns values of the unit into m, m/s or m/s² for the
// quantity: "cm" gives 0.01 for a position, "km/h" 1/3.6 for a velocity. A
// unit that is not one of the quantity's gives 1, the values taken as they
// are.
double UnitFactor(const QString &unit, Quantity quantity);

// Proposes the column to import. Each column that holds a value scores 2 when
// its unit is one of a position, velocity or acceleration (m, cm, km, m/s,
// km/h, m/s², m/s^2, m/s/s, ...), and 1 more when its name says the same
// quantity (Position, Ort, Weg, Distance, Speed, Geschwindigkeit, v,
// Acceleration, Beschleunigung, a, ...); a name alone scores 1. The first
// column with the best score fixes the quantity; among the best-scoring
// columns of that quantity the one whose values (in SI units) vary most, by
// standard deviation, is taken: of a sensor's x, y and z axes that is the one
// the motion was along. When no column scores, the first column that holds a
// value is proposed as a position with factor 1 and recognised is false.
ColumnProposal ProposeColumn(const MeasuredTable &table);

// The 750 samples of the 10 s window, sample i at startTime + i * 10 / 750 s,
// interpolated linearly between the data points and multiplied by factor.
// Before the first point its value holds, after the last point the last
// value. Points whose value is not finite (the NaN gaps of a column) are left
// out; without any point every sample is 0. time must be increasing, as
// MeasuredTable's is; both vectors are read up to the shorter's length.
// Samples are stored with StoreSample.
Curve ResampleColumn(const std::vector<double> &time, const std::vector<double> &values, double startTime,
                     double factor);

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
