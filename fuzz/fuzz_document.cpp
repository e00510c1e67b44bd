// Fuzzes the Lorvento document reader with arbitrary bytes. Beyond what the
// sanitizers catch, it aborts when a document is read half: an error without
// its message or with a part of the document, a document whose world is not
// one the program offers, or one that written and read again does not give
// the same bits.
//
// Mutations seldom keep the JSON whole, so each input also replaces the
// s curve of a valid document, as text, and the world's members by numbers
// taken from it.
#include "lorventodocument.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <cstring>

namespace {

bool SameBits(const LorventoDocument &x, const LorventoDocument &y)
{
    return std::memcmp(&x.s, &y.s, sizeof(Curve)) == 0 && std::memcmp(&x.v, &y.v, sizeof(Curve)) == 0
           && std::memcmp(&x.a, &y.a, sizeof(Curve)) == 0 && x.world == y.world;
}

void Check(const QByteArray &bytes)
{
    const DocumentResult read = ReadLorventoDocument(bytes);
    switch (read.kind) {
    case DocumentKind::NotADocument:
    case DocumentKind::Error:
        if ((read.kind == DocumentKind::Error) == read.message.isEmpty() || !SameBits(read.document, LorventoDocument{}))
            std::abort();
        break;
    case DocumentKind::Document: {
        if (!read.message.isEmpty() || !read.document.world.valid())
            std::abort();
        const DocumentResult again = ReadLorventoDocument(WriteLorventoDocument(read.document));
        if (again.kind != DocumentKind::Document || !SameBits(again.document, read.document))
            std::abort();
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Check(bytes);
    QJsonObject root = QJsonDocument::fromJson(WriteLorventoDocument(LorventoDocument{})).object();
    QJsonObject curves = root.value(QLatin1String("curves")).toObject();
    curves.insert(QLatin1String("s"), QString::fromLatin1(bytes));
    root.insert(QLatin1String("curves"), curves);
    if (size >= 2) {
        root.insert(QLatin1String("duration"), double(data[0]) / 2.0);
        QJsonObject scales = root.value(QLatin1String("scales")).toObject();
        scales.insert(QLatin1String("v"), double(data[1]) * 4.0);
        root.insert(QLatin1String("scales"), scales);
    }
    Check(QJsonDocument(root).toJson());
    return 0;
}
