// Reading a sample file with QFile. Everything is read and checked before the
// first sample changes, so a short or unreadable file leaves the curves as they
// were.
#include "sampleimport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The file readers' texts share one context in the translations.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

ImportResult Failure(const QString &path, const QString &cause)
{
    return {false, FileTexts::tr("Die Datei „%1“ konnte nicht gelesen werden: %2")
                       .arg(QDir::toNativeSeparators(path), cause)};
}

} // namespace

ImportResult ImportSamples(const QString &path, Curve &sCurve, Curve &vCurve)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A file in a folder that may not be searched looks absent as well.
        const QFileInfo folder(info.absolutePath());
        if (folder.isDir() && !folder.isExecutable())
            return Failure(path, FileTexts::tr("Es fehlt die Berechtigung, ihren Ordner zu öffnen."));
        return Failure(path, FileTexts::tr("Sie existiert nicht."));
    }
    if (info.isDir())
        return Failure(path, FileTexts::tr("Das ist ein Ordner, keine Datei."));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return Failure(path, FileTexts::tr("Sie existiert nicht."));
        if (!QFileInfo(path).isReadable())
            return Failure(path, FileTexts::tr("Es fehlt die Berechtigung, sie zu lesen."));
        return Failure(path, FileTexts::tr("Sie lässt sich nicht öffnen (%1).").arg(file.errorString()));
    }

    // A regular file delivers everything up to its end in one read; the loop
    // serves devices that hand out less at a time.
    QByteArray data(static_cast<qsizetype>(SampleFileMinSize), '\0');
    qint64 have = 0;
    while (have < data.size()) {
        const qint64 got = file.read(data.data() + have, data.size() - have);
        if (got < 0)
            return Failure(path, FileTexts::tr("Beim Lesen ist ein Fehler aufgetreten (%1).").arg(file.errorString()));
        if (got == 0)
            break;
        have += got;
    }
    if (have < data.size())
        return Failure(path, FileTexts::tr("Sie ist nur %1 %2 lang, nötig sind mindestens %3 Bytes.")
                                 .arg(have)
                                 .arg(have == 1 ? FileTexts::tr("Byte") : FileTexts::tr("Bytes"))
                                 .arg(SampleFileMinSize));

    Curve s;
    Curve v;
    ParseSamples(reinterpret_cast<const unsigned char *>(data.constData()), static_cast<std::size_t>(have), s, v);
    sCurve = s;
    vCurve = v;
    return {true, QString()};
}
