// A measurement that comes zipped. phyphox's CSV export is a ZIP archive with
// the table as "Raw Data.csv" and the phone's and the clock's metadata under
// meta/; teachers get it mailed as it is. TableFromZip finds the table in an
// archive's bytes (read with libzip), so the import reads it as if unpacked.
#pragma once

#include <QByteArray>
#include <QString>

struct ZipTable {
    bool ok = false;
    QByteArray bytes; // the table as it is stored in the archive, unpacked
    QString name;     // its path in the archive
    int tables = 0;   // how many tables the archive holds (a workbook: 1)
    QString message;  // one German sentence on the cause when not ok
};

// Whether the bytes begin as a ZIP archive does ("PK\3\4", or "PK\5\6" for an
// empty one).
bool LooksLikeZip(const QByteArray &bytes);

// A table in an archive, of the files ending in .csv, .txt or .tsv outside
// meta/ and __MACOSX/: "Raw Data.csv" wherever it lies first, the others in
// the archive's order, and `choice` counts in that order (an archive of a
// sensor app's sensors, one file each, may start with one that holds no
// motion; the caller tries the next). An Excel
// workbook (.xlsx, a ZIP archive too) gives its sheet "Raw Data", else its
// first sheet, as a text table (xlsxsheet.h). Refused, with a message: a
// damaged or encrypted archive or workbook, an OpenDocument file (save a CSV
// instead), an archive without a table, and a table or a workbook's part that
// unpacks to more than maxBytes.
ZipTable TableFromZip(const QByteArray &bytes, qint64 maxBytes, int choice = 0);
