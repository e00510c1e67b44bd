// See xlsxsheet.h.
#include "xlsxsheet.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace xlsx {

namespace {

// Turns the XML parts of a workbook into one tab-separated text. SheetPath joins the workbook's
// sheet list with its relations by id to find which part holds the sheet, SharedStrings collects
// the string table, and SheetAsText walks the sheet and looks its string cells up in that table by
// position. A caller therefore needs the path before it can fetch the sheet, and the strings
// before it can convert it. Each part is read in a single forward pass, and no state is kept
// between calls.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

// The column of a cell reference, counted from 0: "A1" 0, "AB7" 27; -1 when it names none.
int ColumnOf(QStringView reference)
{
    // Base 26 with digits 1 to 26, as there is no zero digit: "AB" gives 1, then 1 * 26 + 2 = 28,
    // and less 1 that is 27. Reading stops at the first character outside A to Z, so a reference
    // in lower case gives -1.
    long long column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        // With at most three letters the result stays at or below 18277 ("ZZZ"), so the cast to
        // int below cannot overflow.
        if (++letters > 3)
            return -1; // beyond XFD: no sheet has it
    }
    return letters == 0 ? -1 : int(column - 1);
}

// The text of an element with rich-text runs: every <t> inside it, up to its end.
QString TextUntilEnd(QXmlStreamReader &xml)
{
    QString text;
    // The caller has already consumed the start tag, so the count begins at 1 and the loop ends on
    // the matching end tag. An empty element gives an empty string.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("t")) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has consumed the end tag too, so the level added above is taken
                // back here; otherwise the loop would run on past the caller's element.
                --depth;
            } else if (xml.name() == QLatin1String("rPh")) {
                xml.skipCurrentElement(); // phonetic hints are no part of the text
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return text;
}

// A tab or line break left in the text would split the cell or its row when the table is read, so
// each becomes a blank. A quote would open a quoted section: 5" pipe is therefore written as "5""
// pipe", while text without quotes stays bare.
QByteArray Cell(const QString &text)
{
    QString clean = text;
    clean.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (clean.contains(QLatin1Char('"')))
        clean = QLatin1Char('"') + clean.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return clean.toUtf8();
}

} // namespace

QString SheetPath(const QByteArray &workbook, const QByteArray &relations)
{
    // Filled before the workbook is read, because a sheet entry there names its part only by
    // relation id.
    std::map<QString, QString> targets; // relation id → part
    QXmlStreamReader rels(relations);
    while (!rels.atEnd() && !rels.hasError()) {
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship"))
            targets[rels.attributes().value(QLatin1String("Id")).toString()] =
                rels.attributes().value(QLatin1String("Target")).toString();
    }
    QString first, named;
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("sheet"))
            continue;
        QString id;
        for (const QXmlStreamAttribute &a : xml.attributes())
            if (a.name() == QLatin1String("id")) // r:id, whatever the namespace prefix
                id = a.value().toString();
        // A sheet whose id has no relation cannot be located, so it does not count as the first
        // one either.
        const auto target = targets.find(id);
        if (target == targets.end())
            continue;
        QString path = target->second;
        // A target with a leading slash counts from the archive's root, one without from the
        // workbook's folder: "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml". Archive
        // names carry no leading slash, so it is cut off.
        path = path.startsWith(QLatin1Char('/')) ? path.mid(1) : QStringLiteral("xl/") + path;
        if (first.isEmpty())
            first = path;
        if (named.isEmpty() && xml.attributes().value(QLatin1String("name")) == QLatin1String("Raw Data"))
            named = path;
    }
    return named.isEmpty() ? first : named;
}

QStringList SharedStrings(const QByteArray &part)
{
    QStringList strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd() && !xml.hasError()) {
        // An empty <si> adds an entry as well: cells refer to strings by position, and a dropped
        // entry would shift the later ones.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings += TextUntilEnd(xml);
    }
    return strings;
}

SheetText SheetAsText(const QByteArray &sheet, const QStringList &shared, qint64 maxBytes)
{
    SheetText result;
    // Clears the result first, so that rows gathered before the error are not handed out with it.
    const auto fail = [&result](const QString &message) {
        result = SheetText{};
        result.message = message;
        return result;
    };
    const QString tooLarge = FileTexts::tr("Das Tabellenblatt ist größer als %1 MB, so große Tabellen werden nicht "
                                           "gelesen.")
                                 .arg(maxBytes / 1000000);
    QXmlStreamReader xml(sheet);
    std::vector<QByteArray> row;
    bool inRow = false;
    // The limit is tested after the row is appended, so the text can pass maxBytes by that one row
    // before false ends the conversion. A row without cells still gives an empty line.
    const auto endRow = [&]() {
        QByteArray line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += '\t';
            line += row[c];
        }
        line += '\n';
        result.text += line;
        row.clear();
        return qint64(result.text.size()) <= maxBytes;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("row")) {
            inRow = true;
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row")) {
            inRow = false;
            if (!endRow())
                return fail(tooLarge);
        } else if (token == QXmlStreamReader::StartElement && inRow && xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString type = attributes.value(QLatin1String("t")).toString();
            int column = ColumnOf(attributes.value(QLatin1String("r")));
            // A cell without a usable reference goes right after the last column filled so far in
            // its row.
            if (column < 0)
                column = int(row.size());
            QString value, inline_;
            bool hasInline = false;
            // Runs to the cell's own end tag. The branches for <v>, <is> and other children
            // consume their end tags themselves, so </c> is the one that arrives here.
            while (!xml.atEnd()) {
                const QXmlStreamReader::TokenType inner = xml.readNext();
                if (inner == QXmlStreamReader::StartElement && xml.name() == QLatin1String("v")) {
                    value = xml.readElementText();
                } else if (inner == QXmlStreamReader::StartElement && xml.name() == QLatin1String("is")) {
                    inline_ = TextUntilEnd(xml);
                    hasInline = true;
                } else if (inner == QXmlStreamReader::StartElement) {
                    xml.skipCurrentElement(); // a formula: its value follows in <v>
                } else if (inner == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c")) {
                    break;
                }
            }
            QByteArray cell;
            if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = value.trimmed().toInt(&ok);
                // An index that is no number or lies outside the list leaves the cell empty
                // instead of failing the sheet.
                if (ok && index >= 0 && index < shared.size())
                    cell = Cell(shared[index]);
            } else if (type == QLatin1String("inlineStr")) {
                cell = Cell(hasInline ? inline_ : value);
            } else if (type == QLatin1String("str")) {
                cell = Cell(value);
            } else if (type == QLatin1String("e")) {
                cell = QByteArrayLiteral("NaN"); // #DIV/0! and the like: no value
            } else {
                cell = value.trimmed().toUtf8(); // a number, or a boolean 0/1
            }
            // A cell far out to the right would be a long line of nothing: the text's limit holds it.
            if (qint64(column) + qint64(result.text.size()) > maxBytes)
                return fail(tooLarge);
            // Growing the row fills the gap with empty cells: A1 followed by D1 takes it from 1 to
            // 4 entries, so D1 stays in the fourth column.
            if (row.size() <= std::size_t(column))
                row.resize(std::size_t(column) + 1);
            row[std::size_t(column)] = cell;
        }
    }
    // The loop also ends on a parse error, as atEnd is true then. This test tells a damaged or
    // cut-off sheet from a complete one.
    if (xml.hasError())
        return fail(FileTexts::tr("Das Tabellenblatt der Arbeitsmappe ist beschädigt."));
    result.ok = true;
    return result;
}

} // namespace xlsx
