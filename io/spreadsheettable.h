// The motion as a table for a spreadsheet: t, s, v and a rounded to four
// significant digits, with the separator and the decimal mark a spreadsheet of
// the program's language expects. Meant to be read by a person; the saved
// motion (motionfile.h) is the table Lorvento reads back bit for bit.
#pragma once

#include "motionrecord.h"

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>

// A value rounded to four significant digits (correctly, from the double's
// exact value), trailing zeros dropped, with the given decimal mark
// and no group separators: 0.999999881 gives "1", 0.0133333 "0,01333",
// 12345.6 "12350", -0 "0". Beyond 1e15 and below 1e-6 it is written with an
// exponent, "1,5E-07".
QString FourDigitText(double value, QChar decimalMark);

// The 750 rows "t s v a", cells joined by separator, each row ended by '\n'.
// Row i holds the time i * T / 750 as the saved motion has it (T the total
// time 750 * timeStep rounded to a float) and the three samples.
QString FourDigitRows(const Curve &s, const Curve &v, const Curve &a, float timeStep, QChar separator,
                      QChar decimalMark);

// The separator and decimal mark of a locale's spreadsheets: ";" and "," where
// numbers have a decimal comma (German), "," and "." elsewhere (English).
struct TableMarks {
    QChar separator;
    QChar decimalMark;
};
TableMarks SpreadsheetMarks(const QLocale &locale);

// The whole file in UTF-8 with a byte order mark (so that a spreadsheet does
// not take "m/s²" for Latin-1): the header "t in s;s in m;v in m/s;a in m/s²"
// (translated) and the rows of FourDigitRows, in the marks of locale.
QByteArray WriteSpreadsheetTable(const Curve &s, const Curve &v, const Curve &a, float timeStep,
                                 const QLocale &locale);
