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
// point, a title, comments). The first line that holds nothing but numbers,
// at least two of them, is the first row; it fixes the separator (a tab, else
// a semicolon, else a comma, else runs of blanks). The header is the nearest
// line above it that holds a word and names at least two columns (with
// blanks as the separator: as many as the row has), passing over comments, a
// title of one cell and a line of units, which gives the units the header
// does not. Only the first StartSearchLines lines are searched; a text
// without such a row there is read from its first line as it is (found false).
struct TableStart {
    bool found = false;
    char separator = 0;
    qint64 headerLine = 0; // 1-based; 0 without a header
    qint64 unitsLine = 0;  // 1-based; 0 without one
    qint64 firstRow = 0;   // 1-based
};
constexpr int StartSearchLines = 200;
TableStart FindTableStart(std::string_view text);

} // namespace tablestart
