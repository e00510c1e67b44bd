// Zipped measurements: phyphox's CSV export read as the table inside it, the
// archives that hold no table (a workbook, pictures) told as such, and damaged,
// encrypted and oversized archives refused. The archives are made here with
// libzip.
#include "measuredtable.h"
#include "ziptable.h"

#include <QtTest>

#include <zip.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, QByteArray>>;

// An archive of the entries, written to path; the entry named in `encrypt` is
// encrypted with AES. False when libzip could not make it.
bool WriteZip(const QString &path, const Entries &entries, const std::string &encrypt = {})
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &[name, bytes] : entries) {
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (name == encrypt && zip_file_set_encryption(archive, zip_uint64_t(index), ZIP_EM_AES_256, "geheim") != 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// An Excel workbook as phyphox writes one: the metadata's sheet first, the measurement in
// "Raw Data", its headers as shared strings (one in two runs of rich text), a cell left out,
// a formula with its value.
Entries Workbook(const QByteArray &rawDataSheet)
{
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    return {
        {"[Content_Types].xml", "<Types/>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + main +
             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
             "<sheet name=\"Metadata Device\" sheetId=\"1\" r:id=\"rId1\"/>"
             "<sheet name=\"Raw Data\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", "<sst " + main + "><si><t>Time (s)</t></si><si><r><t>Linear Acceleration </t></r>"
                                 "<r><rPr><b/></rPr><t>z (m/s^2)</t></r></si><si><t>model</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + main + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v>"
                                     "</c><c r=\"B1\" t=\"inlineStr\"><is><t>Pixel</t></is></c></row></sheetData>"
                                     "</worksheet>"},
        {"xl/worksheets/sheet2.xml", rawDataSheet},
    };
}

const QByteArray RawDataSheet =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
    "<row r=\"2\"><c r=\"A2\"><v>4.230487498E-2</v></c><c r=\"B2\"><v>0.01</v></c></row>"
    "<row r=\"3\"><c r=\"A3\"><v>5.230487498E-2</v></c></row>"
    "<row r=\"4\"><c r=\"A4\"><v>6.230487498E-2</v></c><c r=\"B4\"><f>B2*3</f><v>0.03</v></c></row>"
    "</sheetData></worksheet>";

const QByteArray RawData = "\"Time (s)\",\"Linear Acceleration z (m/s^2)\"\n"
                           "4.230487498E-2,1.0E-2\n5.230487498E-2,-2.0E-2\n6.230487498E-2,3.0E-2\n";

} // namespace

class TestZipTable : public QObject {
    Q_OBJECT

private slots:
    void readsTheTableInside_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("header"); // of the value column read
        QTest::addColumn<double>("first");   // its first value
        // phyphox: the metadata come first, the table is "Raw Data.csv".
        QTest::newRow("a phone app's export")
            << Entries{{"meta/device.csv", "\"property\",\"value\"\n\"model\",\"Pixel\"\n"},
                       {"meta/time.csv", "\"event\",\"experiment time\"\n\"START\",0\n"},
                       {"Raw Data.csv", RawData}}
            << "Linear Acceleration z (m/s^2)" << 0.01;
        QTest::newRow("in a folder, with others around it")
            << Entries{{"Fahrstuhl/", QByteArray()}, {"Fahrstuhl/notes.txt", "t;x\n0;5\n1;6\n"},
                       {"Fahrstuhl/Raw Data.csv", RawData}}
            << "Linear Acceleration z (m/s^2)" << 0.01;
        QTest::newRow("an Excel workbook") << Workbook(RawDataSheet) << "Linear Acceleration z (m/s^2)" << 0.01;
        // A sensor app writes a file per sensor; one of notes holds no motion.
        QTest::newRow("a sensor app's files, the first of them notes")
            << Entries{{"Annotation.csv", "seconds_elapsed,text\n0,los\n1,halt\n"},
                       {"Accelerometer.csv", "seconds_elapsed,z,y,x\n0,0.5,0,0\n0.01,0.6,0,0\n"}}
            << "z" << 0.5;
        QTest::newRow("one table of any name") << Entries{{"__MACOSX/._messung.txt", "\x00\x05\x16\x07"},
                                                          {"messung.txt", "Zeit (s)\tWeg (m)\n0\t1,5\n1\t2\n"}}
                                               << "Weg (m)" << 1.5;
    }
    void readsTheTableInside()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, header);
        QFETCH(double, first);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Messung.zip"));
        QVERIFY(WriteZip(path, entries));
        const LoadedTable loaded = LoadTableFile(path);
        QVERIFY2(loaded.ok, qPrintable(loaded.message));
        QCOMPARE(loaded.table.columns.front().header, header);
        QCOMPARE(loaded.table.columns.front().values.front(), first);
        QVERIFY(!LooksLikeZip(loaded.bytes)); // the table's own bytes, for the other readers
    }

    // Of a workbook's sheet, a cell left out is a gap and a formula counts with its value.
    void workbookCellsKeepTheirRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Messung.xlsx"));
        QVERIFY(WriteZip(path, Workbook(RawDataSheet)));
        const LoadedTable loaded = LoadTableFile(path);
        QVERIFY2(loaded.ok, qPrintable(loaded.message));
        QCOMPARE(loaded.table.time.header, QStringLiteral("Time (s)"));
        QCOMPARE(loaded.table.time.values, (std::vector<double>{4.230487498e-2, 5.230487498e-2, 6.230487498e-2}));
        const std::vector<double> &z = loaded.table.columns.front().values;
        QCOMPARE(z.size(), std::size_t(3));
        QCOMPARE(z[0], 0.01);
        QVERIFY(std::isnan(z[1]));
        QCOMPARE(z[2], 0.03);
    }

    void refuses_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("encrypt");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a workbook without its sheets' relations")
            << Entries{{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"},
                       {"xl/worksheets/sheet1.xml", "<worksheet/>"}}
            << QString() << "Die Excel-Arbeitsmappe ist beschädigt.";
        QTest::newRow("a workbook whose sheet is cut short")
            << Workbook(RawDataSheet.left(RawDataSheet.size() - 40)) << QString()
            << "Das Tabellenblatt der Arbeitsmappe ist beschädigt.";
        QTest::newRow("an OpenDocument sheet")
            << Entries{{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", "<x/>"}}
            << QString() << "Das ist eine OpenDocument-Datei. Bitte die Tabelle als CSV speichern.";
        QTest::newRow("no table") << Entries{{"foto.png", "\x89PNG"}, {"meta/device.csv", "a,b\n"}} << QString()
                                  << "Das ZIP-Archiv enthält keine Tabelle (.csv, .txt oder .tsv).";
        QTest::newRow("encrypted") << Entries{{"Raw Data.csv", RawData}} << "Raw Data.csv"
                                   << "Die Tabelle „Raw Data.csv“ im ZIP-Archiv ist verschlüsselt.";
        // 50 MB and a byte of zeros pack into a few kB.
        QTest::newRow("unpacking beyond 50 MB") << Entries{{"Raw Data.csv", QByteArray(MaxTableFileSize + 1, '0')}}
                                                << QString()
                                                << "Die Tabelle „Raw Data.csv“ im ZIP-Archiv ist größer als 50 MB, so "
                                                   "große Tabellen werden nicht gelesen.";
    }
    void refuses()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, encrypt);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Messung.zip"));
        if (!WriteZip(path, entries, encrypt.toStdString()))
            QSKIP("this libzip cannot make such an archive");
        const LoadedTable loaded = LoadTableFile(path);
        QVERIFY(!loaded.ok);
        QVERIFY(loaded.bytes.isEmpty());
        QCOMPARE(loaded.message, QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden: %2")
                                     .arg(QDir::toNativeSeparators(path), cause));
    }

    // No table inside reads as a measurement: the first one's cause is told, with its name.
    void noTableInsideReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Notizen.zip"));
        QVERIFY(WriteZip(path, {{"Annotation.csv", "seconds_elapsed,text\n0,los\n1,halt\n"},
                                {"leer.txt", "nichts\n"}}));
        const LoadedTable loaded = LoadTableFile(path);
        QVERIFY(!loaded.ok);
        QCOMPARE(loaded.message, QStringLiteral("Die Tabelle „Annotation.csv“ in der Datei „%1“ konnte nicht als "
                                                "Messreihe gelesen werden: In Zeile 2 steht „los“, das ist keine Zahl.")
                                     .arg(QDir::toNativeSeparators(path)));
    }

    // Cut short or bitten into, an archive is damaged, never half read.
    void damagedArchives()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Messung.zip"));
        QVERIFY(WriteZip(path, {{"Raw Data.csv", RawData + RawData}}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QVERIFY(TableFromZip(whole, MaxTableFileSize).ok);
        const QString damaged = QStringLiteral("Das ZIP-Archiv ist beschädigt.");
        QCOMPARE(TableFromZip(whole.left(whole.size() / 2), MaxTableFileSize).message, damaged);
        QCOMPARE(TableFromZip(QByteArrayLiteral("PK\x03\x04 kein Archiv"), MaxTableFileSize).message, damaged);
        // A byte of the packed table changed: its checksum no longer matches.
        QByteArray bitten = whole;
        // (The packed data follow the 30 bytes of the local header, the name and the extra field.)
        const auto word = [&whole](int at) { return int(uchar(whole[at])) | int(uchar(whole[at + 1])) << 8; };
        const qsizetype data = 30 + word(26) + word(28) + 4;
        bitten[data] = char(bitten[data] ^ 0x55);
        const ZipTable read = TableFromZip(bitten, MaxTableFileSize);
        QVERIFY(!read.ok);
        QCOMPARE(read.message, damaged);
        QVERIFY(read.bytes.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZipTable)
#include "tst_ziptable.moc"
