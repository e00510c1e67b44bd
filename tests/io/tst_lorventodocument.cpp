// Tests of the Lorvento document: every float and the whole world come back
// as written, the text is the JSON the format describes, and a broken or
// foreign file is refused whole with the one message.
#include "lorventodocument.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cfloat>
#include <cstring>
#include <functional>
#include <random>

namespace {

// Floats of every kind: random bit patterns (NaN with payloads and the
// infinities among them) and at fixed places -0, the extremes and denormals.
LorventoDocument RandomDocument(unsigned seed)
{
    // The standard fixes the output of mt19937, so a seed gives the same document on every
    // platform and a failing row can be repeated.
    std::mt19937 random(seed);
    LorventoDocument doc;
    for (Curve *curve : {&doc.s, &doc.v, &doc.a})
        for (float &f : *curve) {
            // The bits are copied, not converted: assigning the integer to the float would give a
            // large ordinary number and never a NaN or a denormal.
            const std::uint32_t bits = random();
            std::memcpy(&f, &bits, sizeof f);
        }
    const float extremes[] = {-0.0f, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, 0.1f, 1.0f / 3.0f};
    // Puts the six values at the start of s (0 to 5), the end of v (749 down to 744) and inside a
    // (300 to 305), so losing a sample at either end of a curve would show.
    for (std::size_t k = 0; k < std::size(extremes); ++k)
        doc.s[k] = doc.v[749 - k] = doc.a[300 + k] = extremes[k];
    // The origin keeps its default, so these documents hold neither phases nor a formula.
    return doc;
}

// Compares bytes because == fails on floats here: NaN differs from itself, and -0 equals +0. The
// origin is left out, so a test that cares about phases or a formula has to compare it separately.
bool SameBits(const LorventoDocument &x, const LorventoDocument &y)
{
    return std::memcmp(x.s.data(), y.s.data(), sizeof(Curve)) == 0 && std::memcmp(x.v.data(), y.v.data(), sizeof(Curve)) == 0
           && std::memcmp(x.a.data(), y.a.data(), sizeof(Curve)) == 0 && x.world == y.world;
}

using Damage = std::function<void(QJsonObject &)>;

// Goes through the real writer, so the damage tests start from what the program saves and not from
// a second, handwritten idea of the format.
QJsonObject Written(const LorventoDocument &doc) { return QJsonDocument::fromJson(WriteLorventoDocument(doc)).object(); }

// Sets a member of the object at `part` ("" for the top).
Damage Set(const QString &part, const QString &key, const QJsonValue &value)
{
    // Captures by value, since the function is stored in a test row and runs long after the
    // arguments of this call are gone.
    return [=](QJsonObject &root) {
        if (part.isEmpty()) {
            root.insert(key, value);
            return;
        }
        // value() hands back a copy, so the changed inner object must be inserted again or the
        // edit is lost. Its other members survive: Set("scales", "v", 25) leaves the scales of s
        // and a as they were.
        QJsonObject inner = root.value(part).toObject();
        inner.insert(key, value);
        root.insert(part, inner);
    };
}

// Counterpart of Set for missing members, with the same write-back of the inner object.
Damage Remove(const QString &part, const QString &key)
{
    return [=](QJsonObject &root) {
        if (part.isEmpty()) {
            root.remove(key);
            return;
        }
        QJsonObject inner = root.value(part).toObject();
        inner.remove(key);
        root.insert(part, inner);
    };
}

// Correct base64 of ordinary finite floats, so with 749 or 751 of them the length is what is wrong
// with the curve.
QString CurveOfFloats(int count) { return QString::fromLatin1(QByteArray(count * 4, '\x01').toBase64()); }

// A document with the textbook task's phases, one of each kind but "auf v".
LorventoDocument WithPhases()
{
    LorventoDocument doc = RandomDocument(5);
    // The third number is the acceleration for Accelerate and the velocity for Uniform and
    // ToVelocity; Stand and ToStop do not use it and keep 0. The values 0.1 and 1.0 / 3 have no
    // finite binary form, so they show whether doubles are written with enough digits. The curves
    // stay random and do not follow the plan, and reading is still expected to succeed.
    doc.origin.plan = PhasePlan{0.5, -1.25, {{PhaseKind::Stand, 2, 0}, {PhaseKind::Accelerate, 3, 1.5},
                                             {PhaseKind::Uniform, 4, 4.5}, {PhaseKind::ToVelocity, 0.1, 1.0 / 3},
                                             {PhaseKind::ToStop, 1, 0}}};
    return doc;
}

// Changes the n-th phase of the list.
Damage SetPhase(int n, const QString &key, const QJsonValue &value)
{
    // Three levels are copied out (phases, list, phase) and must be put back from the inside
    // outwards. An undefined value stands for removing the key, so one helper covers both wrong
    // and missing members.
    return [=](QJsonObject &root) {
        QJsonObject phases = root.value("phases").toObject();
        QJsonArray list = phases.value("list").toArray();
        QJsonObject phase = list.at(n).toObject();
        if (value.isUndefined())
            phase.remove(key);
        else
            phase.insert(key, value);
        list.replace(n, phase);
        phases.insert("list", list);
        root.insert("phases", phases);
    };
}

} // namespace

// Needed before these types can be test columns, and it has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(LorventoDocument)
Q_DECLARE_METATYPE(Damage)

class TestLorventoDocument : public QObject {
    Q_OBJECT

private slots:
    void everyFloatAndTheWorldComeBack_data()
    {
        QTest::addColumn<LorventoDocument>("document");
        QTest::newRow("a new motion") << LorventoDocument{};
        for (const unsigned seed : {1u, 2u}) {
            LorventoDocument doc = RandomDocument(seed);
            doc.world.duration = seed == 1 ? 120.0f : 1.0f;
            // Three different scales, so that swapping two curves' scales on writing or reading
            // would be noticed.
            doc.world.scales = {1.0f, 1000.0f, 50.0f};
            doc.world.speedUnit = SpeedUnit::KilometresPerHour;
            QTest::newRow(qPrintable(QStringLiteral("random bits, NaN and -0 among them, seed %1").arg(seed))) << doc;
        }
    }
    void everyFloatAndTheWorldComeBack()
    {
        QFETCH(LorventoDocument, document);
        const QByteArray bytes = WriteLorventoDocument(document);
        const DocumentResult read = ReadLorventoDocument(bytes);
        QCOMPARE(read.kind, DocumentKind::Document);
        QVERIFY(read.message.isEmpty());
        QVERIFY(SameBits(read.document, document));
        // Writing what was read must give identical bytes. This also covers what SameBits does not
        // compare.
        QCOMPARE(WriteLorventoDocument(read.document), bytes);
    }

    // The members as docs/document-format.md names them.
    void theTextIsTheDescribedJson()
    {
        LorventoDocument doc;
        doc.s[1] = 1.0f; // 00 00 80 3F, little-endian
        doc.world.duration = 60.0f;
        doc.world.scales = {20.0f, 5.0f, 2.0f};
        const QJsonObject root = Written(doc);
        QCOMPARE(root.value("format").toString(), QStringLiteral("Lorvento"));
        QCOMPARE(root.value("version").toInt(), 1);
        QCOMPARE(root.value("duration").toDouble(), 60.0);
        QCOMPARE(root.value("speedUnit").toString(), QStringLiteral("m/s"));
        QCOMPARE(root.value("scales").toObject().value("s").toDouble(), 20.0);
        QCOMPARE(root.value("scales").toObject().value("a").toDouble(), 2.0);
        const QByteArray s = QByteArray::fromBase64(root.value("curves").toObject().value("s").toString().toLatin1());
        QCOMPARE(s.size(), 3000);
        // The length 4 is required: the literal starts with zero bytes, and without it the array
        // would end at the first one and be empty. Bytes 4 to 7 are sample 1, as each float takes
        // four.
        QCOMPARE(s.mid(4, 4), QByteArray("\x00\x00\x80\x3F", 4));
    }

    void aBrokenOrForeignDocumentIsRefusedWhole_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("another program's format") << Set("", "format", "Lorventa");
        QTest::newRow("no format") << Remove("", "format");
        QTest::newRow("a newer version") << Set("", "version", 2);
        QTest::newRow("version 0") << Set("", "version", 0);
        // Reading the version as a truncated integer would turn 1.5 into 1 and accept it, so the
        // number itself must be checked.
        QTest::newRow("version 1.5") << Set("", "version", 1.5);
        QTest::newRow("version as text") << Set("", "version", "1");
        // 15 s lies between durations that are accepted, such as 1 and 120, so a plain range check
        // is not enough.
        QTest::newRow("a duration not offered, 15 s") << Set("", "duration", 15);
        QTest::newRow("a duration as text") << Set("", "duration", "10");
        QTest::newRow("no duration") << Remove("", "duration");
        QTest::newRow("a scale not of the series, 25") << Set("scales", "v", 25);
        QTest::newRow("no a scale") << Remove("scales", "a");
        QTest::newRow("scales not an object") << Set("", "scales", 10);
        QTest::newRow("an unknown speed unit") << Set("", "speedUnit", "mph");
        QTest::newRow("no v curve") << Remove("curves", "v");
        QTest::newRow("a curve of 749 floats") << Set("curves", "a", CurveOfFloats(749));
        QTest::newRow("a curve of 751 floats") << Set("curves", "s", CurveOfFloats(751));
        // Swaps the first four characters for signs outside the base64 alphabet and keeps the
        // length, so a decoder that skips unknown characters is not sufficient evidence of a good
        // curve.
        QTest::newRow("a curve that is not base64") << Set("curves", "s", "####" + CurveOfFloats(750).mid(4));
        QTest::newRow("a curve as numbers") << Set("curves", "s", QJsonValue(3.0));
    }
    void aBrokenOrForeignDocumentIsRefusedWhole()
    {
        QFETCH(Damage, damage);
        QJsonObject root = Written(RandomDocument(3));
        // First proves that the untouched object still reads after being parsed and written again
        // by Qt. Otherwise a refusal below might come from that detour and not from the damage.
        QCOMPARE(ReadLorventoDocument(QJsonDocument(root).toJson()).kind, DocumentKind::Document);
        damage(root);
        const DocumentResult read = ReadLorventoDocument(QJsonDocument(root).toJson());
        QCOMPARE(read.kind, DocumentKind::Error);
        QCOMPARE(read.message, QStringLiteral("Die Datei ist kein Lorvento-Dokument oder sie ist beschädigt."));
        // On an error the caller gets a default document, even when the damage sits in a member
        // that comes after good ones.
        QVERIFY(SameBits(read.document, LorventoDocument{})); // no half of it
    }

    void textThatIsNoDocumentOrNoJson_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<DocumentKind>("kind");
        // The rows draw the line between the two refusals: text that does not open with a brace is
        // NotADocument, while text that does and then fails is an Error.
        const QByteArray good = WriteLorventoDocument(LorventoDocument{});
        QTest::newRow("empty") << QByteArray() << DocumentKind::NotADocument;
        QTest::newRow("a motion table") << QByteArray("t,s,v,a\n0,0,0,0\n") << DocumentKind::NotADocument;
        QTest::newRow("a JSON array") << QByteArray("[1, 2]") << DocumentKind::NotADocument;
        // A byte order mark and white space in front must be skipped before the first character
        // decides.
        QTest::newRow("byte order mark and blank lines before it") << "\xEF\xBB\xBF\r\n \t" + good << DocumentKind::Document;
        QTest::newRow("cut short") << good.left(good.size() / 2) << DocumentKind::Error;
        QTest::newRow("an empty object") << QByteArray("{}") << DocumentKind::Error;
        // A complete document followed by more text is refused, not read up to its closing brace.
        QTest::newRow("a second object after it") << good + "{}" << DocumentKind::Error;
    }
    void textThatIsNoDocumentOrNoJson()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(DocumentKind, kind);
        const DocumentResult read = ReadLorventoDocument(bytes);
        QCOMPARE(read.kind, kind);
        // A message comes with an Error and with nothing else; NotADocument stays silent.
        QCOMPARE(read.message.isEmpty(), kind != DocumentKind::Error);
    }

    // The phases and a formula come back as written, in the members the
    // format names; the version stays 1, since a reader without them may
    // pass them over and keep the curves.
    void phasesAndAFormulaComeBack_data()
    {
        QTest::addColumn<LorventoDocument>("document");
        QTest::addColumn<QString>("member");
        QTest::newRow("the phases of a plan") << WithPhases() << QStringLiteral("phases");
        LorventoDocument formula = RandomDocument(6);
        // ü and the minus sign U+2212 lie outside ASCII, so the text must also survive the
        // encoding.
        formula.origin.formula = FormulaSource{DiagramA, QStringLiteral("a(t) = 2 für t < 3; −1,5 sonst")};
        QTest::newRow("a formula of a") << formula << QStringLiteral("formula");
    }
    void phasesAndAFormulaComeBack()
    {
        QFETCH(LorventoDocument, document);
        QFETCH(QString, member);
        const QByteArray bytes = WriteLorventoDocument(document);
        const DocumentResult read = ReadLorventoDocument(bytes);
        QCOMPARE(read.kind, DocumentKind::Document);
        QVERIFY(SameBits(read.document, document));
        QVERIFY(read.document.origin == document.origin);
        QCOMPARE(WriteLorventoDocument(read.document), bytes);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(root.value("version").toInt(), 1);
        QVERIFY(root.contains(member));
        // Six members are in every document (format, version, duration, speedUnit, scales, curves)
        // and one names the origin, so writing an empty "formula" beside the phases would fail
        // here.
        QCOMPARE(root.keys().size(), 7);
    }

    void thePhasesAreTheDescribedJson()
    {
        const QJsonObject phases = Written(WithPhases()).value("phases").toObject();
        QCOMPARE(phases.value("s0").toDouble(), 0.5);
        QCOMPARE(phases.value("v0").toDouble(), -1.25);
        const QJsonArray list = phases.value("list").toArray();
        QCOMPARE(list.size(), 5);
        // Whole objects are compared, so a surplus member fails too: the unused 0 of a stand phase
        // must not be written as an "a" or "v".
        QCOMPARE(list[0].toObject(), (QJsonObject{{"kind", "stand"}, {"duration", 2}}));
        QCOMPARE(list[1].toObject(), (QJsonObject{{"kind", "accelerate"}, {"duration", 3}, {"a", 1.5}}));
        QCOMPARE(list[2].toObject(), (QJsonObject{{"kind", "uniform"}, {"duration", 4}, {"v", 4.5}}));
        QCOMPARE(list[3].toObject(), (QJsonObject{{"kind", "toVelocity"}, {"duration", 0.1}, {"v", 1.0 / 3}}));
        QCOMPARE(list[4].toObject(), (QJsonObject{{"kind", "toStop"}, {"duration", 1}}));
    }

    // Phases or a formula that are there but broken refuse the whole
    // document, with the message of what broke.
    void brokenPhasesOrFormulaRefuseTheDocument_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("message");
        const QString phases = QStringLiteral("Die Abschnitte der Bewegung in dieser Datei sind beschädigt; die Datei wird nicht geöffnet.");
        const QString formula = QStringLiteral("Die Formel der Bewegung in dieser Datei ist beschädigt; die Datei wird nicht geöffnet.");
        QTest::newRow("a kind not of the five") << SetPhase(1, "kind", "jump") << phases;
        QTest::newRow("a duration of 0") << SetPhase(0, "duration", 0) << phases;
        QTest::newRow("a duration as text") << SetPhase(2, "duration", "4") << phases;
        // The undefined value makes SetPhase delete "a" from the accelerate phase.
        QTest::newRow("an acceleration without its a") << SetPhase(1, "a", QJsonValue(QJsonValue::Undefined)) << phases;
        QTest::newRow("a velocity beyond the limits") << SetPhase(2, "v", 2e6) << phases;
        QTest::newRow("a phase that is no object") << Set("phases", "list", QJsonArray{1, 2}) << phases;
        QTest::newRow("no list") << Remove("phases", "list") << phases;
        QTest::newRow("no s0") << Remove("phases", "s0") << phases;
        QTest::newRow("phases as a number") << Set("", "phases", 3) << phases;
        QJsonArray many;
        // One phase over the limit, each well formed by itself. The count follows MaxPhases, but
        // the row's name has the number written out.
        for (int k = 0; k < MaxPhases + 1; ++k)
            many.append(QJsonObject{{"kind", "stand"}, {"duration", 1}});
        QTest::newRow("101 phases") << Set("phases", "list", many) << phases;
        // The formula is fine on its own, but the document already has phases, and a motion has at
        // most one origin. The conflict is reported with the phases' message.
        QTest::newRow("a formula beside the phases") << Set("", "formula", QJsonObject{{"diagram", "v"}, {"text", "2"}}) << phases;
        const auto withFormula = [](const QJsonValue &formula) {
            return [formula](QJsonObject &root) {
                // The starting document carries phases; left in, they would trigger the conflict
                // of the row above and its message in place of the formula's.
                root.remove("phases");
                root.insert("formula", formula);
            };
        };
        // The text is parsed on reading, not just stored. The wrapping in Damage is needed because
        // the column takes exactly that type and not a bare lambda.
        QTest::newRow("a formula with a mistake") << Damage(withFormula(QJsonObject{{"diagram", "v"}, {"text", "sinn(t)"}})) << formula;
        QTest::newRow("a formula of no diagram") << Damage(withFormula(QJsonObject{{"diagram", "x"}, {"text", "2"}})) << formula;
        // The text is valid for s but filed under v, so the name in front must agree with the
        // "diagram" member.
        QTest::newRow("a formula naming another diagram") << Damage(withFormula(QJsonObject{{"diagram", "v"}, {"text", "s(t) = 2"}}))
                                                          << formula;
        QTest::newRow("a formula without text") << Damage(withFormula(QJsonObject{{"diagram", "a"}})) << formula;
    }
    void brokenPhasesOrFormulaRefuseTheDocument()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, message);
        // SetPhase edits existing list entries, so the base has to be the document with five
        // phases.
        QJsonObject root = Written(WithPhases());
        damage(root);
        const DocumentResult read = ReadLorventoDocument(QJsonDocument(root).toJson());
        QCOMPARE(read.kind, DocumentKind::Error);
        QCOMPARE(read.message, message);
        QVERIFY(SameBits(read.document, LorventoDocument{}));
        // Checked apart from SameBits, which would not notice phases left over from a refused
        // document.
        QVERIFY(read.document.origin.empty());
    }

    // Members a later version adds are passed over.
    void unknownMembersArePassedOver()
    {
        const LorventoDocument doc = RandomDocument(4);
        QJsonObject root = Written(doc);
        // An added member must neither cause a refusal nor disturb the curves and the world, which
        // are compared bit for bit below.
        root.insert("annotations", QJsonObject{{"text", "Bremsweg"}});
        const DocumentResult read = ReadLorventoDocument(QJsonDocument(root).toJson());
        QCOMPARE(read.kind, DocumentKind::Document);
        QVERIFY(SameBits(read.document, doc));
    }
};

// Sets up a QCoreApplication but no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLorventoDocument)
#include "tst_lorventodocument.moc"
