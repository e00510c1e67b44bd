// A measurement saved as an Excel workbook (.xlsx: phyphox's "Excel" export,
// a spreadsheet saved as it is). The workbook is a ZIP archive of XML parts;
// ziptable.cpp unpacks them and these read them: which sheet holds the
// measurement, and that sheet as a text table for ReadMeasuredTable.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace xlsx {

// The sheet to read from the workbook part (xl/workbook.xml) and its
// relations (xl/_rels/workbook.xml.rels): the one named "Raw Data", else the
// first. Its part's path in the archive ("xl/worksheets/sheet1.xml"); empty
// when the parts name no sheet.
QString SheetPath(const QByteArray &workbook, const QByteArray &relations);

// The shared strings of a workbook (xl/sharedStrings.xml), in order.
QStringList SharedStrings(const QByteArray &part);

// A sheet as a text table: one line per row, cells separated by tabs and in
// their columns (a cell left out stays empty), numbers as the sheet stores
// them (a decimal point), text as written (a tab or line break in it becomes
// a blank, a quote is doubled inside quotes). Errors, and a sheet that is not
// well-formed XML or whose text would exceed maxBytes, give ok false and a
// German message.
struct SheetText {
    bool ok = false;
    QByteArray text;
    QString message;
};
SheetText SheetAsText(const QByteArray &sheet, const QStringList &shared, qint64 maxBytes);

} // namespace xlsx
