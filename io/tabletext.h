// The pieces both text-table readers share: the saved motion and the measured
// table. They work on the raw bytes, because separators, quotes and digits are
// ASCII in UTF-8, so a table of tens of megabytes is never copied into a
// QString; only header cells are decoded.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace tabletext {

// The text of a file as UTF-8 without a byte order mark. Text with a UTF-16
// byte order mark (a spreadsheet's "Unicode text") is converted into storage
// and the result points there; otherwise it points into bytes.
std::string_view TextOf(const QByteArray &bytes, QByteArray &storage);

// Whether the text holds bytes no text table has: NUL or a control character
// other than tab, line feed, carriage return, vertical tab and form feed.
bool LooksBinary(std::string_view text);

bool IsBlank(std::string_view line);

// The lines of a text, ended by LF, CRLF or a lone CR; the last line needs no
// end. Nothing is copied.
class Lines {
public:
    explicit Lines(std::string_view text) : rest(text) {}
    bool Next(std::string_view &line);
    // The 1-based number of the line that Next returned last.
    qint64 Number() const { return number; }

private:
    std::string_view rest;
    qint64 number = 0;
};

// The separator a table uses, judged from one line, quotes excluded: a tab if
// there is one, else a semicolon, else a comma; 0 when the line has none of
// them. A comma comes last because a table with decimal commas separates its
// cells with one of the others.
char DetectSeparator(std::string_view line);

// Splits a line at the separator, except inside double quotes, into at most
// maxCells cells (quotes and blanks kept). The separator ' ' stands for runs
// of blanks (spaces and tabs), as a table lined up with spaces has them;
// blanks at the line's ends make no cell then. Returns what follows the separator
// after the last cell taken when the line has more cells, else an empty view
// with a null data pointer.
std::string_view SplitCells(std::string_view line, char separator, std::vector<std::string_view> &cells,
                            std::size_t maxCells);

// A cell without surrounding blanks and without one pair of surrounding quotes.
std::string_view CellContent(std::string_view cell);

// Whether the text holds nothing but separators, blanks and quotes: the empty
// cells a spreadsheet leaves after the last column.
bool OnlyEmptyCells(std::string_view text, char separator);

// A header cell as text: UTF-8, or Latin-1 when the bytes are not valid UTF-8
// (a spreadsheet that saved in its Windows code page); doubled quotes become
// one.
QString DecodeCell(std::string_view cell);

// A cell's content for a message, cut short when it is long (a line of
// rubbish from a file that only looked like a table).
QString CellForMessage(std::string_view cell);

enum class NumberKind {
    Number,     // a finite number
    Empty,      // nothing in the cell
    NaN,        // "NaN" and the like: a sensor that had no value
    NotANumber, // text, or an infinity
    OutOfRange, // a number beyond the double range, e.g. 1e400
};

// Reads a cell as a decimal number ("4.230487498E-2", "-0,25", "+1e3").
// A decimal comma is accepted only with decimalComma; usedComma is set when the
// number had one.
NumberKind ReadDouble(std::string_view cell, bool decimalComma, double &value, bool &usedComma);

// The same as one float, rounded once from the decimal text, so that the
// shortest text of a float reads back to the same bits. A number beyond the
// float range (but within double's) is held at the largest float.
NumberKind ReadFloat(std::string_view cell, bool decimalComma, float &value);

// The shortest decimal text that reads back to the same float or double, with
// a decimal point whatever the locale: "0.1", "-0", "3.4028235e+38", "1e-45".
QByteArray ShortestText(float value);
QByteArray ShortestText(double value);

// A header cell split into the quantity's name and its unit as written:
// "Time (s)", "Data Set 1:Time(s)", "t [s]", "Zeit in s" and "t / s" all give
// the unit "s". Without a recognisable unit the whole cell is the name.
struct NameAndUnit {
    QString name;
    QString unit;
};
NameAndUnit SplitNameAndUnit(const QString &header);

} // namespace tabletext
