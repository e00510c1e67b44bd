// See ziptable.h.
#include "ziptable.h"

#include "boundedread.h"
#include "xlsxsheet.h"

#include <QCoreApplication>

#include <zip.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Picks one table out of a ZIP archive held in memory and returns it unpacked, or a refusal with
// its message. TableFromZip opens the archive, lists the entries that IsTableName accepts and
// reads the chosen one through ReadEntry; when there is no such entry but a workbook part,
// FromWorkbook reads the parts it needs and has them converted to text. Encryption is tested
// before an entry is read, so that it gets its own message. The size limit applies to each
// unpacked entry by itself, not to their sum.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

// The result keeps its defaults: ok false, no bytes, no name and 0 tables.
ZipTable Refuse(const QString &cause)
{
    ZipTable result;
    result.message = cause;
    return result;
}

// zip_discard closes without writing anything back, which suits an archive opened read-only, and
// it releases the archive's source as well.
struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
// An open entry belongs to its archive and has to be closed before it. ReadEntry sees to that, as
// its handle ends with the call while the archive lives on in TableFromZip.
struct FileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

bool EndsWith(const QString &name, const char *end) { return name.endsWith(QLatin1String(end), Qt::CaseInsensitive); }

// Names ending in a slash are folders. Metadata folders are left out at the top level and deeper
// down, since their files can end in .csv too: "meta/time.csv" and "export/meta/time.csv" are both
// rejected.
bool IsTableName(const QString &name)
{
    if (name.endsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("meta/"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("/meta/"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("__MACOSX/")))
        return false;
    return EndsWith(name, ".csv") || EndsWith(name, ".txt") || EndsWith(name, ".tsv");
}

// An entry's bytes, read up to one byte past maxBytes whatever the archive says
// of its size; tooLarge is set when it holds more, and false returned for a
// broken one (a checksum that does not match, a broken stream).
bool ReadEntry(zip_t *archive, zip_int64_t index, qint64 maxBytes, QByteArray &bytes, bool &tooLarge)
{
    tooLarge = false;
    bytes.clear();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return false;
    // The declared size can only refuse early and spare the unpacking. An entry that declares less
    // than it holds is still caught by the bounded read below.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes)) {
        tooLarge = true;
        return false;
    }
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, zip_uint64_t(index), 0));
    if (!file)
        return false;
    // zip_fread returns the number of bytes read, 0 at the end and -1 on an error, and that value
    // is passed on unchanged.
    const BoundedRead read = ReadUpTo(maxBytes, bytes, [&file](char *into, qint64 want) {
        return qint64(zip_fread(file.get(), into, zip_uint64_t(want)));
    });
    tooLarge = read == BoundedRead::TooLarge;
    return read == BoundedRead::Done;
}

// False also when the entry's data cannot be queried. The caller then goes on to ReadEntry, where
// the same query decides whether the entry counts as broken.
bool Encrypted(zip_t *archive, zip_int64_t index)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    return zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD)
           && stat.encryption_method != ZIP_EM_NONE;
}

// An Excel workbook: its measurement sheet as a text table (xlsxsheet.h).
ZipTable FromWorkbook(zip_t *archive, qint64 maxBytes)
{
    const QString damaged = FileTexts::tr("Die Excel-Arbeitsmappe ist beschädigt.");
    // Reads one part into bytes. An empty optional means go on, a filled one is the refusal to
    // return. A part that is not needed and not there also lets the caller go on, with bytes left
    // empty.
    const auto part = [&](const char *name, QByteArray &bytes, bool needed) -> std::optional<ZipTable> {
        const zip_int64_t index = zip_name_locate(archive, name, 0);
        if (index < 0) {
            if (needed)
                return Refuse(damaged);
            return std::nullopt;
        }
        if (Encrypted(archive, index))
            return Refuse(FileTexts::tr("Die Excel-Arbeitsmappe ist verschlüsselt."));
        bool tooLarge = false;
        if (!ReadEntry(archive, index, maxBytes, bytes, tooLarge))
            return Refuse(tooLarge ? FileTexts::tr("Die Excel-Arbeitsmappe ist größer als %1 MB, so große Tabellen "
                                                   "werden nicht gelesen.")
                                         .arg(maxBytes / 1000000)
                                   : damaged);
        return std::nullopt;
    };
    QByteArray workbook, relations, strings, sheet;
    if (auto failed = part("xl/workbook.xml", workbook, true))
        return *failed;
    if (auto failed = part("xl/_rels/workbook.xml.rels", relations, true))
        return *failed;
    // Optional, because a workbook with only numbers or inline texts can do without shared
    // strings.
    if (auto failed = part("xl/sharedStrings.xml", strings, false))
        return *failed;
    // The sheet's part name is known only once both parts above are read, hence this order.
    const QString path = xlsx::SheetPath(workbook, relations);
    if (path.isEmpty())
        return Refuse(damaged);
    if (auto failed = part(path.toUtf8().constData(), sheet, true))
        return *failed;
    const xlsx::SheetText text = xlsx::SheetAsText(sheet, xlsx::SharedStrings(strings), maxBytes);
    if (!text.ok)
        return Refuse(text.message);
    ZipTable result;
    result.ok = true;
    result.name = path;
    result.tables = 1;
    result.bytes = text.text;
    return result;
}

} // namespace

// Compares the first four bytes only, so it says nothing about whether the archive can be opened.
// Shorter input gives false.
bool LooksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) || bytes.startsWith(QByteArrayLiteral("PK\x05\x06"));
}

ZipTable TableFromZip(const QByteArray &bytes, qint64 maxBytes, int choice)
{
    const QString damaged = FileTexts::tr("Das ZIP-Archiv ist beschädigt.");
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the bytes in place; they outlive the archive.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return Refuse(damaged);
    }
    // On success the archive takes over the source and frees it when it closes. On failure the
    // source still belongs to this function, which is why the branch below frees it.
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return Refuse(damaged);
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<zip_int64_t> tables; // "Raw Data.csv" first, the others in the archive's order
    bool workbook = false, openDocument = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        workbook = workbook || name == QLatin1String("xl/workbook.xml");
        openDocument = openDocument || name == QLatin1String("content.xml");
        if (!IsTableName(name))
            continue;
        const bool rawData = name == QLatin1String("Raw Data.csv") || name.endsWith(QLatin1String("/Raw Data.csv"));
        // Entries a.csv, Raw Data.csv and b.csv end up as 1, 0, 2, so choice 0 is Raw Data.csv and
        // choice 1 is a.csv.
        tables.insert(rawData ? tables.begin() : tables.end(), i);
    }
    // A choice below 0 or past the last table becomes -1, which leads to a refusal below.
    const zip_int64_t chosen = choice >= 0 && std::size_t(choice) < tables.size() ? tables[std::size_t(choice)] : -1;
    const QString tooLargeText = FileTexts::tr("Die Tabelle „%1“ im ZIP-Archiv ist größer als %2 MB, so große "
                                               "Tabellen werden nicht gelesen.");
    // Table files win over a workbook part in the same archive. A workbook offers one table, so a
    // choice above 0 does not reach it.
    if (tables.empty() && workbook && choice == 0)
        return FromWorkbook(archive.get(), maxBytes);
    if (chosen < 0) {
        // Reached only without a chosen table, so an archive that has a content.xml beside a table
        // file can still be read.
        if (openDocument)
            return Refuse(FileTexts::tr("Das ist eine OpenDocument-Datei. Bitte die Tabelle als CSV speichern."));
        return Refuse(FileTexts::tr("Das ZIP-Archiv enthält keine Tabelle (.csv, .txt oder .tsv)."));
    }
    const QString name = QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(chosen), ZIP_FL_ENC_GUESS));
    if (Encrypted(archive.get(), chosen))
        return Refuse(FileTexts::tr("Die Tabelle „%1“ im ZIP-Archiv ist verschlüsselt.").arg(name));
    ZipTable result;
    bool tooLarge = false;
    if (!ReadEntry(archive.get(), chosen, maxBytes, result.bytes, tooLarge))
        return Refuse(tooLarge ? tooLargeText.arg(name).arg(maxBytes / 1000000) : damaged);
    result.ok = true;
    result.name = name;
    // The count of all table files, not just the one read, tells a caller how far choice can go.
    result.tables = int(tables.size());
    return result;
}
