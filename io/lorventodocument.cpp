// Writing and reading a Lorvento document.
#include "lorventodocument.h"

#include "diagramtable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <cstring>

namespace {

// The file readers' texts share one context in the translations.
struct FileTexts {
    // Q_DECLARE_TR_FUNCTIONS gives the struct a static tr(), so the free functions below can
    // translate without a QObject. The name in parentheses is the translation context; texts
    // translated under it are no longer found if it changes.
    Q_DECLARE_TR_FUNCTIONS(FileTexts)
};

// Read compares this name exactly, case included, so changing it makes every document written
// before unreadable.
const QLatin1String FormatName("Lorvento");
// 750 samples of 4 bytes give 3000 bytes, which become 4000 base64 characters in the file.
constexpr int CurveBytes = SampleCount * int(sizeof(float));

// The writer stores this name and Read compares against it, so both sides change together. A
// changed spelling shuts out files that hold the old one.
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
        // The bits are copied, not converted: 1.0f becomes 0x3F800000 and is stored as the bytes
        // 00 00 80 3F on any machine. A cast to quint32 would keep only the whole part of the
        // number.
        std::memcpy(&bits, &curve[i], sizeof bits);
        qToLittleEndian(bits, bytes.data() + i * int(sizeof bits));
    }
    return QString::fromLatin1(bytes.toBase64());
}

// All checks come before the first write, so a refused text leaves the curve as it was.
bool ReadCurve(const QJsonValue &value, Curve &curve)
{
    if (!value.isString())
        return false;
    // Without the abort option Qt skips characters that are not base64, and a damaged text could
    // still decode to something.
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // The exact size also keeps the loop below from reading past the end of the decoded bytes.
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
    // The equality is exact on purpose. The writer widens the float to double, which loses
    // nothing, and the same double comes back: a listed 0.1f stands in the file as about
    // 0.100000001, and a 0.1 typed by hand would not match it.
    for (const float x : allowed)
        if (d == double(x)) {
            out = x;
            return true;
        }
    return false;
}

// The names of the phase kinds in the file, in the order of PhaseKind.
constexpr const char *PhaseKindNames[PhaseKindCount] = {"stand", "uniform", "accelerate", "toVelocity", "toStop"};

// The member holding a phase's value: v or a; null for a kind without one.
const char *ValueMember(PhaseKind kind)
{
    // Writer and reader both ask here for the member's name, so a value is always looked up where
    // it was put: "a" for Accelerate, "v" for the other kinds with a value.
    if (!PhaseHasValue(kind))
        return nullptr;
    return kind == PhaseKind::Accelerate ? "a" : "v";
}

QJsonObject PhasesObject(const PhasePlan &plan)
{
    QJsonArray list;
    for (const Phase &p : plan.phases) {
        QJsonObject phase;
        // The kind is saved by name, found by its enum number. The list of names must therefore
        // keep the order of PhaseKind, or saved phases change their meaning.
        phase.insert(QLatin1String("kind"), QLatin1String(PhaseKindNames[int(p.kind)]));
        phase.insert(QLatin1String("duration"), p.duration);
        if (const char *member = ValueMember(p.kind))
            phase.insert(QLatin1String(member), p.value);
        list.append(phase);
    }
    QJsonObject phases;
    phases.insert(QLatin1String("s0"), plan.s0);
    phases.insert(QLatin1String("v0"), plan.v0);
    phases.insert(QLatin1String("list"), list);
    return phases;
}

// A missing member reads as undefined, which is no double, so it is refused like one of the wrong
// type. In both cases out keeps its value.
bool ReadNumber(const QJsonObject &object, const char *member, double &out)
{
    const QJsonValue value = object.value(QLatin1String(member));
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

// On failure the plan may be half filled; ReadOrigin reads into a plan of its own and drops it
// then.
bool ReadPhases(const QJsonValue &value, PhasePlan &plan)
{
    if (!value.isObject())
        return false;
    const QJsonObject phases = value.toObject();
    const QJsonValue list = phases.value(QLatin1String("list"));
    // The length is checked before the loop, so an overlong list is refused without reading its
    // phases. Exactly MaxPhases is still allowed.
    if (!ReadNumber(phases, "s0", plan.s0) || !ReadNumber(phases, "v0", plan.v0) || !list.isArray()
        || list.toArray().size() > MaxPhases)
        return false;
    for (const QJsonValue &item : list.toArray()) {
        if (!item.isObject())
            return false;
        const QJsonObject phase = item.toObject();
        Phase p;
        const QString kind = phase.value(QLatin1String("kind")).toString();
        int k = 0;
        while (k < PhaseKindCount && kind != QLatin1String(PhaseKindNames[k]))
            ++k;
        // No name matched. This has to be caught before the cast, since the number would be no
        // PhaseKind.
        if (k == PhaseKindCount)
            return false;
        p.kind = PhaseKind(k);
        if (!ReadNumber(phase, "duration", p.duration))
            return false;
        // A kind without a value passes over any "v" or "a" in its object and keeps the default
        // value.
        if (const char *member = ValueMember(p.kind))
            if (!ReadNumber(phase, member, p.value))
                return false;
        plan.phases.push_back(p);
    }
    // ReadNumber only checks that a member is a number; the plan's limits are checked here, once
    // all phases are in.
    return PlanValid(plan);
}

bool ReadFormula(const QJsonValue &value, FormulaSource &formula)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    const QString letter = object.value(QLatin1String("diagram")).toString();
    const QJsonValue text = object.value(QLatin1String("text"));
    if (!text.isString())
        return false;
    formula.text = text.toString();
    for (const DiagramRule &rule : DiagramRules())
        if (letter == QLatin1String(rule.letter)) {
            formula.diagram = rule.id;
            const std::optional<DiagramId> named = FormulaNames(formula.text);
            // A name in front of the formula must agree with the stored diagram: "v(t) = 2" under
            // the letter of another diagram is refused. The empty list of times makes
            // EvaluateFormula only read the text, without computing a value.
            return (!named || *named == rule.id) && EvaluateFormula(formula.text, {}).ok;
        }
    return false;
}

// What of the document broke: none, or the one message of its kind.
enum class Broken { Nothing, Document, Phases, Formula };

Broken ReadOrigin(const QJsonObject &root, MotionOrigin &origin)
{
    const QJsonValue phases = root.value(QLatin1String("phases"));
    const QJsonValue formula = root.value(QLatin1String("formula"));
    // A motion has at most one origin, so a file with both is refused rather than one of them
    // preferred. Only an absent member is undefined: "phases": null counts as present and is
    // refused by ReadPhases.
    if (!phases.isUndefined() && !formula.isUndefined())
        return Broken::Phases;
    if (!phases.isUndefined()) {
        PhasePlan plan;
        if (!ReadPhases(phases, plan))
            return Broken::Phases;
        origin.plan = plan;
    }
    if (!formula.isUndefined()) {
        FormulaSource source;
        if (!ReadFormula(formula, source))
            return Broken::Formula;
        origin.formula = source;
    }
    return Broken::Nothing;
}

// Fills doc step by step, so after false it may hold a part of the file. The caller hands doc on
// only when everything was read.
bool Read(const QJsonObject &root, LorventoDocument &doc)
{
    if (root.value(QLatin1String("format")).toString() != FormatName)
        return false;
    const QJsonValue version = root.value(QLatin1String("version"));
    // toInt() gives 0 for a number that is not whole, so 1.5 fails the last comparison, while 1
    // and 1.0 pass.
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
    // rule.kept points to a member of Curves, so the loop needs a Curves to read into. The
    // document gets its curves only after all three were read.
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
    // Filled by position, so the order s, v, a must be that of the fields in Curves.
    const Curves curves{doc.s, doc.v, doc.a};
    QJsonObject scales, curveTexts;
    for (const DiagramRule &rule : DiagramRules()) {
        // Widening to double is exact, which the equality in ReadListed depends on.
        scales.insert(QLatin1String(rule.letter), double(doc.world.scales[rule.id]));
        curveTexts.insert(QLatin1String(rule.letter), CurveText(curves.*rule.kept));
    }
    // QJsonObject keeps its keys sorted, so the order of the inserts does not show in the file.
    QJsonObject root;
    root.insert(QLatin1String("format"), FormatName);
    root.insert(QLatin1String("version"), LorventoDocumentVersion);
    root.insert(QLatin1String("duration"), double(doc.world.duration));
    root.insert(QLatin1String("speedUnit"), SpeedUnitName(doc.world.speedUnit));
    root.insert(QLatin1String("scales"), scales);
    root.insert(QLatin1String("curves"), curveTexts);
    // With the else the writer never puts both origins into a file, which ReadOrigin would refuse.
    // If both were set, the plan would be the one kept.
    if (doc.origin.plan) {
        root.insert(QLatin1String("phases"), PhasesObject(*doc.origin.plan));
    } else if (doc.origin.formula) {
        QJsonObject formula;
        formula.insert(QLatin1String("diagram"), QLatin1String(RuleOf(doc.origin.formula->diagram).letter));
        formula.insert(QLatin1String("text"), doc.origin.formula->text);
        root.insert(QLatin1String("formula"), formula);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

DocumentResult ReadLorventoDocument(const QByteArray &bytes)
{
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r'))
        ++start;
    DocumentResult result;
    // Empty bytes or another first character leave the kind at NotADocument, without a message, so
    // the caller can still try the bytes as a table.
    if (start >= bytes.size() || bytes[start] != '{')
        return result;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(start), &error);
    // Read into a local document, copied to the result only at the end; with an Error the result
    // still holds the default one.
    LorventoDocument doc;
    Broken broken = Broken::Nothing;
    // The order of the tests matters: Read is called only for an object that was parsed without an
    // error, and ReadOrigin only after Read succeeded.
    if (error.error != QJsonParseError::NoError || !json.isObject() || !Read(json.object(), doc))
        broken = Broken::Document;
    else
        broken = ReadOrigin(json.object(), doc.origin);
    if (broken != Broken::Nothing) {
        result.kind = DocumentKind::Error;
        switch (broken) {
        case Broken::Phases:
            result.message = FileTexts::tr("Die Abschnitte der Bewegung in dieser Datei sind beschädigt; die Datei wird nicht geöffnet.");
            break;
        case Broken::Formula:
            result.message = FileTexts::tr("Die Formel der Bewegung in dieser Datei ist beschädigt; die Datei wird nicht geöffnet.");
            break;
        default:
            result.message = FileTexts::tr("Die Datei ist kein Lorvento-Dokument oder sie ist beschädigt.");
        }
        return result;
    }
    result.kind = DocumentKind::Document;
    result.document = doc;
    return result;
}
