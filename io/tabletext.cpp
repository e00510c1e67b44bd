// Lines, cells and numbers of a text table. Numbers are read with
// std::from_chars, which ignores the C locale (a German desktop would
// otherwise turn strtod's decimal point into a comma) and rounds correctly.
#include "tabletext.h"

#include "motionrecord.h"

#include <QStringDecoder>

#include <charconv>
#include <cmath>
#include <string>

namespace tabletext {

// The result is a view into bytes or, for UTF-16, into storage; both must stay alive and unchanged
// while it is used.
std::string_view TextOf(const QByteArray &bytes, QByteArray &storage)
{
    const std::string_view all(bytes.constData(), std::size_t(bytes.size()));
    const auto startsWith = [&all](std::string_view mark) { return all.substr(0, mark.size()) == mark; };
    // The byte order mark decides the encoding. UTF-16 is turned into UTF-8, so the functions
    // below can search for separators, quotes and line ends byte by byte.
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        QStringDecoder decoder(startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        storage = text.toUtf8();
        return std::string_view(storage.constData(), std::size_t(storage.size()));
    }
    // Left in place, the mark would become part of the first cell and spoil its name or number.
    if (startsWith("\xEF\xBB\xBF"))
        return all.substr(3);
    return all;
}

bool LooksBinary(std::string_view text)
{
    for (const char ch : text) {
        // Bytes of UTF-8 beyond ASCII would be negative in a signed char and pass for control
        // characters; as unsigned they are 128 or more.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return true;
    }
    return false;
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\v\f") == std::string_view::npos;
}

// Cuts the next line off the front of rest. Empty lines are returned and numbered as well, which
// keeps Number() in step with the text, but a line break at the very end does not produce a
// further empty line.
bool Lines::Next(std::string_view &line)
{
    if (rest.empty())
        return false;
    ++number;
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        line = rest;
        rest = std::string_view();
        return true;
    }
    line = rest.substr(0, end);
    // "\r\n" is one line end and is removed whole, otherwise every line of such a text would be
    // followed by an empty one. A lone '\r' or '\n' also ends a line.
    const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
    return true;
}

char DetectSeparator(std::string_view line)
{
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    // Presence decides, not frequency: "1,5;2,5" has more commas than semicolons, yet the commas
    // are decimal marks and ';' is returned. 0 means that no separator stands outside quotes.
    if (tabs > 0)
        return '\t';
    if (semicolons > 0)
        return ';';
    return commas > 0 ? ',' : 0;
}

// Fills cells with views into line, quotes and surrounding blanks included; CellContent strips
// those later. Splitting stops at maxCells, and the return value is the text left over, empty when
// the line was split to its end.
std::string_view SplitCells(std::string_view line, char separator, std::vector<std::string_view> &cells,
                            std::size_t maxCells)
{
    cells.clear();
    if (maxCells == 0)
        return line;
    if (separator == ' ') {
        const auto blank = [](char c) { return c == ' ' || c == '\t'; };
        std::size_t i = 0;
        for (;;) {
            // Runs of blanks count as one separator, and those at either end of the line make no
            // cell: "  1  2 " has two cells. In this mode a gap can only be written as an empty
            // pair of quotes.
            while (i < line.size() && blank(line[i]))
                ++i;
            if (i == line.size())
                return std::string_view();
            // Tested only once another cell has begun, so trailing blanks are never returned as
            // leftover text.
            if (cells.size() == maxCells)
                return line.substr(i);
            const std::size_t start = i;
            bool quoted = false;
            for (; i < line.size() && (quoted || !blank(line[i])); ++i) {
                if (line[i] == '"')
                    quoted = !quoted;
            }
            cells.push_back(line.substr(start, i - start));
        }
    }
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // A doubled quote inside a quoted cell switches the state twice and so leaves it
            // unchanged.
            quoted = !quoted;
        } else if (c == separator && !quoted && separator != 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
            if (cells.size() == maxCells)
                return line.substr(start);
        }
    }
    // The last cell has no separator after it and is added here, even if empty: "1;2;" has three
    // cells and an empty line has one. With separator 0 the whole line is a single cell.
    cells.push_back(line.substr(start));
    return std::string_view();
}

std::string_view CellContent(std::string_view cell)
{
    const auto trim = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t\v\f");
        if (first == std::string_view::npos)
            return std::string_view();
        return s.substr(first, s.find_last_not_of(" \t\v\f") - first + 1);
    };
    cell = trim(cell);
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // Blanks inside the quotes are trimmed too; doubled quotes stay until DecodeCell.
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
        cell = trim(cell.substr(1, cell.size() - 2));
    return cell;
}

bool OnlyEmptyCells(std::string_view text, char separator)
{
    for (const char c : text) {
        if (c != separator && c != '"' && c != ' ' && c != '\t' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

QString DecodeCell(std::string_view cell)
{
    const QByteArrayView bytes(cell.data(), qsizetype(cell.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One invalid sequence makes the whole cell Latin-1, in which every byte is a character. A
    // "m/s²" whose last character is the single byte B2 is read correctly this way.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text.replace(QLatin1String("\"\""), QLatin1String("\""));
}

QString CellForMessage(std::string_view cell)
{
    QString text = DecodeCell(CellContent(cell));
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("…");
    return text;
}

namespace {

// The cell's number as from_chars wants it: without surrounding blanks and
// quotes, without a leading '+', with a decimal point. Returns false for text
// that cannot be a number of this table (a comma where commas separate cells).
bool PrepareNumber(std::string_view cell, bool decimalComma, std::string &buffer, std::string_view &text,
                   bool &usedComma)
{
    text = CellContent(cell);
    if (!text.empty() && text.front() == '+') {
        // std::from_chars takes no leading '+'. A second sign is rejected here, as "+-5" would
        // otherwise be read as -5.
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-'))
            return false;
    }
    // Set before the comma can be refused, so the caller learns of it even when the cell is no
    // number.
    usedComma = text.find(',') != std::string_view::npos;
    if (usedComma) {
        if (!decimalComma)
            return false;
        // The cell is a view into the caller's text, so the change is made in a copy. text then
        // points into buffer, which must live as long as text is used. Every comma is replaced:
        // "1,234,5" becomes "1.234.5" and is rejected by Classify, since parsing stops at the
        // second point.
        buffer.assign(text);
        for (char &c : buffer) {
            if (c == ',')
                c = '.';
        }
        text = buffer;
    }
    return true;
}

template <typename T>
NumberKind Classify(std::string_view text, T &value, std::from_chars_result r)
{
    // The number must fill the whole text, so "12 m" is not read as 12. This comes before the
    // range check, so that an overlong number with text behind it is NotANumber as well.
    if (r.ptr != text.data() + text.size() || r.ec == std::errc::invalid_argument)
        return NumberKind::NotANumber;
    if (r.ec == std::errc::result_out_of_range)
        return NumberKind::OutOfRange;
    if (std::isnan(value))
        return NumberKind::NaN;
    // std::from_chars also understands "inf" and "nan". NaN has a kind of its own as a gap in the
    // measurements, whereas an infinity is treated like text.
    if (std::isinf(value))
        return NumberKind::NotANumber;
    return NumberKind::Number;
}

} // namespace

NumberKind ReadDouble(std::string_view cell, bool decimalComma, double &value, bool &usedComma)
{
    std::string buffer;
    std::string_view text;
    usedComma = false;
    if (!PrepareNumber(cell, decimalComma, buffer, text, usedComma))
        return NumberKind::NotANumber;
    if (text.empty())
        return usedComma ? NumberKind::NotANumber : NumberKind::Empty;
    double parsed = 0.0;
    const NumberKind kind = Classify(text, parsed, std::from_chars(text.data(), text.data() + text.size(), parsed));
    // value changes only for a real number; for every other kind the caller's old value stays.
    if (kind == NumberKind::Number)
        value = parsed;
    return kind;
}

NumberKind ReadFloat(std::string_view cell, bool decimalComma, float &value)
{
    std::string buffer;
    std::string_view text;
    bool usedComma = false;
    if (!PrepareNumber(cell, decimalComma, buffer, text, usedComma))
        return NumberKind::NotANumber;
    if (text.empty())
        return NumberKind::Empty;
    float parsed = 0.0f;
    // Parsing straight to float rounds once. Going through a double would round twice and could
    // miss the nearest float.
    NumberKind kind = Classify(text, parsed, std::from_chars(text.data(), text.data() + text.size(), parsed));
    if (kind == NumberKind::OutOfRange) {
        // Beyond the float range either way: too large is held at the largest
        // float, too small rounds towards zero, keeping its sign.
        double wide = 0.0;
        // The double tells how the float range was left: 1e39 fits a double and ends as the
        // largest float with the kind Number. 1e999 exceeds the double as well, so it stays
        // OutOfRange and value is not written.
        kind = Classify(text, wide, std::from_chars(text.data(), text.data() + text.size(), wide));
        parsed = StoreSample(wide);
    }
    if (kind == NumberKind::Number)
        value = parsed;
    return kind;
}

QByteArray ShortestText(float value)
{
    char buffer[64];
    // Without a precision std::to_chars writes the fewest digits that still read back as exactly
    // this float, so ReadFloat recovers the value bit for bit.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(r.ptr - buffer));
}

QByteArray ShortestText(double value)
{
    char buffer[64];
    // The digits must identify a double here: 0.1f passed as a double gives "0.10000000149011612",
    // while the float overload gives "0.1". The argument's type therefore matters.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(r.ptr - buffer));
}

NameAndUnit SplitNameAndUnit(const QString &header)
{
    const QString h = header.trimmed();
    // A closing bracket at the end takes precedence over the " in " and " / " forms below.
    if (h.endsWith(QLatin1Char(')')) || h.endsWith(QLatin1Char(']'))) {
        const QChar close = h.back();
        const QChar open = close == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('[');
        int depth = 0;
        // Scanning backwards and counting the depth finds the bracket that matches the last one,
        // so "a (m/s (x))" gives the name "a" and the unit "m/s (x)".
        for (qsizetype i = h.size() - 1; i >= 0; --i) {
            if (h[i] == close)
                ++depth;
            else if (h[i] == open && --depth == 0)
                return {h.left(i).trimmed(), h.mid(i + 1, h.size() - i - 2).trimmed()};
        }
        // Without a matching opening bracket the whole header is the name.
        return {h, QString()};
    }
    // "Zeit in s" and the physics teacher's "t / s".
    for (const QLatin1String joint : {QLatin1String(" in "), QLatin1String(" / ")}) {
        // The last " in " counts, as the name may hold the word itself: "Weg in x in m" splits
        // before "m". For " / " it is the first, as the unit may hold one: "v / m / s" gives "v"
        // and "m / s".
        const qsizetype at = joint == QLatin1String(" in ") ? h.lastIndexOf(joint) : h.indexOf(joint);
        if (at > 0) {
            const QString unit = h.mid(at + joint.size()).trimmed();
            if (!unit.isEmpty())
                return {h.left(at).trimmed(), unit};
        }
    }
    return {h, QString()};
}

} // namespace tabletext
