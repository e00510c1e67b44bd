// See ziptable.h.
#include "ziptable.h"

#include <QCoreApplication>

#include <zip.h>

#include <memory>

namespace {

struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

ZipTable Refuse(const QString &cause)
{
    ZipTable result;
    result.message = cause;
    return result;
}

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

bool EndsWith(const QString &name, const char *end) { return name.endsWith(QLatin1String(end), Qt::CaseInsensitive); }

bool IsTableName(const QString &name)
{
    if (name.endsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("meta/"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("/meta/"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("__MACOSX/")))
        return false;
    return EndsWith(name, ".csv") || EndsWith(name, ".txt") || EndsWith(name, ".tsv");
}

} // namespace

bool LooksLikeZip(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) || bytes.startsWith(QByteArrayLiteral("PK\x05\x06"));
}

ZipTable TableFromZip(const QByteArray &bytes, qint64 maxBytes)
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
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return Refuse(damaged);
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    zip_int64_t chosen = -1;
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
        if (chosen < 0 || rawData)
            chosen = i;
        if (rawData)
            break;
    }
    if (chosen < 0) {
        if (workbook)
            return Refuse(FileTexts::tr("Das ist eine Excel-Arbeitsmappe. Bitte die Messung als CSV-Tabelle "
                                        "exportieren (in phyphox: „CSV (Comma, decimal point)“)."));
        if (openDocument)
            return Refuse(FileTexts::tr("Das ist eine OpenDocument-Datei. Bitte die Tabelle als CSV speichern."));
        return Refuse(FileTexts::tr("Das ZIP-Archiv enthält keine Tabelle (.csv, .txt oder .tsv)."));
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), zip_uint64_t(chosen), 0, &stat) != 0)
        return Refuse(damaged);
    const QString name = QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(chosen), ZIP_FL_ENC_GUESS));
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return Refuse(FileTexts::tr("Die Tabelle „%1“ im ZIP-Archiv ist verschlüsselt.").arg(name));
    const QString tooLarge = FileTexts::tr("Die Tabelle „%1“ im ZIP-Archiv ist größer als %2 MB, so große Tabellen "
                                           "werden nicht gelesen.")
                                 .arg(name)
                                 .arg(maxBytes / 1000000);
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(maxBytes))
        return Refuse(tooLarge);
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive.get(), zip_uint64_t(chosen), 0));
    if (!file)
        return Refuse(damaged);
    // Read up to one byte past the limit, whatever the archive says of the size.
    ZipTable result;
    constexpr qint64 piece = 1 << 20;
    for (;;) {
        const qint64 want = std::min(piece, maxBytes + 1 - qint64(result.bytes.size()));
        if (want <= 0)
            return Refuse(tooLarge);
        const qsizetype have = result.bytes.size();
        result.bytes.resize(have + qsizetype(want));
        const zip_int64_t got = zip_fread(file.get(), result.bytes.data() + have, zip_uint64_t(want));
        if (got < 0)
            return Refuse(damaged); // a checksum that does not match, a broken stream
        result.bytes.resize(have + qsizetype(got));
        if (got == 0)
            break;
    }
    result.ok = true;
    result.name = name;
    return result;
}
