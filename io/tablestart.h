// Where a measured table starts in a text that may open with lines of its
// own, and times that a table writes as times instead of numbers. Pieces of
// ReadMeasuredTable (measuredtable.h), kept apart so each can be read alone.
#pragma once

#include "tabletext.h"

#include <QString>

#include <string_view>
#include <vector>

namespace tablestart {

// A time as sensor apps and loggers write it instead of a number, in seconds:
// a time of day "16:53:06.123" or "16:53:06:123" (milliseconds after a
// colon), minutes and seconds "01:23,5", and a date with its time
// "2023-05-29 16:53:06.123", "2023-05-29T16:53:06Z", "2023/05/29 16:53",
// "29.05.2023 16:53:06,123" (seconds since 1970; a zone written after it is
// passed over, as every row of a recording shares it).
bool ReadClockTime(std::string_view cell, double &seconds);

// A cell of the time column: a number, or a time as ReadClockTime reads it
// (clock is set then, and the kind is Number).
tabletext::NumberKind ReadTimeCell(std::string_view cell, bool decimalComma, double &value, bool &usedComma,
                                   bool &clock);

// A unit as a line of units writes it: "m/s", "(m/s)" or "[m/s]".
QString UnitCell(std::string_view cell);

// Where the table starts in a text that may open with lines of its own (the
// name and date a motion detector's software writes, the name of a tracked
// point, a title, comments). The separator is the one most of the first lines
// use (a tab, a semicolon or a comma, as DetectSeparator judges each line;
// runs of blanks when none has any). The first line of at least two cells
// that holds nothing but numbers, gaps and NaN, with a number among them, is
// the first row. The header is the nearest line above it that holds a word
// and names at least two columns (the text's first line needs only the word)
// and, with blanks as the separator, has as many cells as the row; comments,
// titles of one cell and a line of units are passed over, the units line
// giving the units the header does not. Every line after the header is read
// as the table's (a row may hold its time alone); without a header, the table
// starts at its first row. Only the first StartSearchLines lines are searched;
// a text without such a row there is read from its first line as it is
// (found false).
struct TableStart {
    bool found = false;
    char separator = 0;
    qint64 headerLine = 0; // 1-based; 0 without a header
    std::string_view units; // the line of units, within the text; empty without one
    qint64 firstRow = 0;   // 1-based
};
constexpr int StartSearchLines = 200;
TableStart FindTableStart(std::string_view text);

} // namespace tablestart
