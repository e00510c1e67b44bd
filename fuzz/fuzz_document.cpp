// Fuzzes the Lorvento document reader with arbitrary bytes. Beyond what the
// sanitizers catch, it aborts when a document is read half: an error without
// its message or with a part of the document, a document whose world is not
// one the program offers, or one that written and read again does not give
// the same bits.
//
// Mutations seldom keep the JSON whole, so each input also replaces the
// s curve of a valid document, as text, and the world's members by numbers
// taken from it; and it becomes a phase table (five bytes a phase: kind,
// duration, value) and the text of a formula.
#include "lorventodocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <cstring>

namespace {

bool SameBits(const LorventoDocument &x, const LorventoDocument &y)
{
    return std::memcmp(&x.s, &y.s, sizeof(Curve)) == 0 && std::memcmp(&x.v, &y.v, sizeof(Curve)) == 0
           && std::memcmp(&x.a, &y.a, sizeof(Curve)) == 0 && x.world == y.world && x.origin == y.origin;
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
        if (!read.message.isEmpty() || !read.document.world.valid()
            || (read.document.origin.plan && !PlanValid(*read.document.origin.plan))
            || (read.document.origin.plan && read.document.origin.formula))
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

    const char *kinds[] = {"stand", "uniform", "accelerate", "toVelocity", "toStop", "jump"};
    QJsonArray list;
    for (std::size_t k = 0; k + 5 <= size; k += 5) {
        QJsonObject phase{{"kind", kinds[data[k] % 6]}, {"duration", double(data[k + 1] * 256 + data[k + 2]) / 64.0 - 8.0}};
        const double value = double(data[k + 3] * 256 + data[k + 4]) / 16.0 - 2048.0;
        phase.insert(data[k] & 8 ? QLatin1String("a") : QLatin1String("v"), value);
        list.append(phase);
    }
    QJsonObject phases{{"s0", size > 0 ? double(data[0]) : 0.0}, {"v0", -1.5}, {"list", list}};
    QJsonObject withPhases = QJsonDocument::fromJson(WriteLorventoDocument(LorventoDocument{})).object();
    withPhases.insert(QLatin1String("phases"), phases);
    Check(QJsonDocument(withPhases).toJson());

    QJsonObject withFormula = QJsonDocument::fromJson(WriteLorventoDocument(LorventoDocument{})).object();
    withFormula.insert(QLatin1String("formula"), QJsonObject{{"diagram", "v"}, {"text", QString::fromUtf8(bytes)}});
    Check(QJsonDocument(withFormula).toJson());
    return 0;
}
