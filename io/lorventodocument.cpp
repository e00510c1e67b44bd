// Writing and reading a Lorvento document.
#include "lorventodocument.h"

#include "diagramtable.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <cstring>

namespace {

// The file readers' texts share one context in the translations.
struct FileTexts {
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

const QLatin1String FormatName("Lorvento");
constexpr int CurveBytes = SampleCount * int(sizeof(float));

QLatin1String SpeedUnitName(SpeedUnit unit)
{
    return unit == SpeedUnit::KilometresPerHour ? QLatin1String("km/h") : QLatin1String("m/s");
}

// Little-endian IEEE 754 single precision, base64: every bit pattern, -0 and
// NaN payloads too, reads back as it was.
QString CurveText(const Curve &curve)
{
    QByteArray bytes(CurveBytes, Qt::Uninitialized);
    for (int i = 0; i < SampleCount; ++i) {
        quint32 bits = 0;
        std::memcpy(&bits, &curve[i], sizeof bits);
        qToLittleEndian(bits, bytes.data() + i * int(sizeof bits));
    }
    return QString::fromLatin1(bytes.toBase64());
}

bool ReadCurve(const QJsonValue &value, Curve &curve)
{
    if (!value.isString())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != CurveBytes)
        return false;
    for (int i = 0; i < SampleCount; ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(decoded.decoded.constData() + i * int(sizeof bits));
        std::memcpy(&curve[i], &bits, sizeof bits);
    }
    return true;
}

// A number that is exactly one of the floats of `allowed`.
template <typename Allowed>
bool ReadListed(const QJsonValue &value, const Allowed &allowed, float &out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    for (const float x : allowed)
        if (d == double(x)) {
            out = x;
            return true;
        }
    return false;
}

bool Read(const QJsonObject &root, LorventoDocument &doc)
{
    if (root.value(QLatin1String("format")).toString() != FormatName)
        return false;
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() > LorventoDocumentVersion
        || version.toDouble() != double(version.toInt()))
        return false;
    if (!ReadListed(root.value(QLatin1String("duration")), Durations, doc.world.duration))
        return false;
    const QString unit = root.value(QLatin1String("speedUnit")).toString();
    if (unit == SpeedUnitName(SpeedUnit::MetresPerSecond))
        doc.world.speedUnit = SpeedUnit::MetresPerSecond;
    else if (unit == SpeedUnitName(SpeedUnit::KilometresPerHour))
        doc.world.speedUnit = SpeedUnit::KilometresPerHour;
    else
        return false;
    const QJsonValue scales = root.value(QLatin1String("scales"));
    const QJsonValue curves = root.value(QLatin1String("curves"));
    if (!scales.isObject() || !curves.isObject())
        return false;
    Curves read;
    for (const DiagramRule &rule : DiagramRules()) {
        const QLatin1String letter(rule.letter);
        if (!ReadListed(scales.toObject().value(letter), ScaleSeries, doc.world.scales[rule.id])
            || !ReadCurve(curves.toObject().value(letter), read.*rule.kept))
            return false;
    }
    doc.s = read.s;
    doc.v = read.v;
    doc.a = read.a;
    return true;
}

} // namespace

QByteArray WriteLorventoDocument(const LorventoDocument &doc)
{
    const Curves curves{doc.s, doc.v, doc.a};
    QJsonObject scales, curveTexts;
    for (const DiagramRule &rule : DiagramRules()) {
        scales.insert(QLatin1String(rule.letter), double(doc.world.scales[rule.id]));
        curveTexts.insert(QLatin1String(rule.letter), CurveText(curves.*rule.kept));
    }
    QJsonObject root;
    root.insert(QLatin1String("format"), FormatName);
    root.insert(QLatin1String("version"), LorventoDocumentVersion);
    root.insert(QLatin1String("duration"), double(doc.world.duration));
    root.insert(QLatin1String("speedUnit"), SpeedUnitName(doc.world.speedUnit));
    root.insert(QLatin1String("scales"), scales);
    root.insert(QLatin1String("curves"), curveTexts);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DocumentResult ReadLorventoDocument(const QByteArray &bytes)
{
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r'))
        ++start;
    DocumentResult result;
    if (start >= bytes.size() || bytes[start] != '{')
        return result;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(start), &error);
    LorventoDocument doc;
    if (error.error != QJsonParseError::NoError || !json.isObject() || !Read(json.object(), doc)) {
        result.kind = DocumentKind::Error;
        result.message = FileTexts::tr("Die Datei ist kein Lorvento-Dokument oder sie ist beschädigt.");
        return result;
    }
    result.kind = DocumentKind::Document;
    result.document = doc;
    return result;
}
