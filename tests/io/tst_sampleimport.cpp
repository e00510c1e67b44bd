// Tests of the sample import: the byte layout and sign of the samples, and the
// files it must take or refuse. A refused file must leave both curves exactly
// as they were and say which file failed and why. The fixture files are made
// here, in a temporary folder.
#include "sampleimport.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The pair stored at index i of the fixture files, spread over the whole
// 16-bit range.
qint16 FixtureX(int i) { return static_cast<qint16>(static_cast<quint16>(i * 2477 + 5000)); }
// Falls from 32767 at i = 0 to -32396 at i = 749, so it stays inside qint16 without wrapping.
// FixtureX wraps through quint16 instead.
qint16 FixtureY(int i) { return static_cast<qint16>(32767 - i * 87); }

// Writes value low byte first whatever the byte order of the host; 0x1234 becomes 34 12. The
// caller must see to it that at + 1 is still inside the buffer.
void PutWord(std::vector<unsigned char> &bytes, std::size_t at, qint16 value)
{
    // Going through the unsigned type keeps the shift below from dragging in sign bits: -32768
    // becomes 0x8000 and is stored as 00 80.
    const auto u = static_cast<quint16>(value);
    bytes[at] = static_cast<unsigned char>(u & 0xff);
    bytes[at + 1] = static_cast<unsigned char>(u >> 8);
}

// A file image of `size` bytes: a header that looks like nothing in
// particular, the fixture pairs from byte 58 as far as they fit, and a tail of
// noise.
std::vector<unsigned char> FixtureBytes(std::size_t size)
{
    // The buffer is at least as long as a complete file at first, so the pair loop can write all
    // pairs without a bounds check even when a short image is wanted.
    std::vector<unsigned char> bytes(std::max(size, SampleFileMinSize));
    for (std::size_t i = 0; i < SampleDataOffset; ++i)
        bytes[i] = static_cast<unsigned char>(0xA5 ^ (i * 31));
    for (int i = 0; i < SampleCount; ++i) {
        PutWord(bytes, SampleDataOffset + 4 * i, FixtureX(i));
        PutWord(bytes, SampleDataOffset + 4 * i + 2, FixtureY(i));
    }
    for (std::size_t i = SampleFileMinSize; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i * 13 + 7);
    // Cuts a short image down to its prefix. At 3057 bytes just the high byte of the last y is
    // lost; at 0 nothing is left.
    bytes.resize(size);
    return bytes;
}

// f closes when the helper returns, so the whole image is in the file before a caller takes its
// permissions away or imports it.
void WriteFile(const QString &path, const std::vector<unsigned char> &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
}

// Curves that no file of the fixtures can produce (values beyond ±1).
Curve Sentinel(float base)
{
    Curve c;
    // Steps of 0.5 are exact in float, so two calls with the same base compare equal with ==.
    // Different bases differ at every index, which shows up curves that were swapped or half
    // overwritten.
    for (int i = 0; i < SampleCount; ++i)
        c[i] = base + 0.5f * float(i);
    return c;
}

// The first word of a pair belongs to v and the second to s, both with the sign turned. Pair 0
// holds 5000 and 32767, so v[0] is -5000/32768 and s[0] is -32767/32768. Negating as double lets
// -32768 become +32768 without overflow.
void CheckFixtureCurves(const Curve &s, const Curve &v)
{
    for (int i = 0; i < SampleCount; ++i) {
        QCOMPARE(v[i], static_cast<float>(-double(FixtureX(i)) / 32768.0));
        QCOMPARE(s[i], static_cast<float>(-double(FixtureY(i)) / 32768.0));
    }
}

} // namespace

// Qt Test calls each slot once for every row its _data partner adds. The parse slots work on
// buffers in memory, the import slots on real files.
class TestSampleImport : public QObject {
    Q_OBJECT

private slots:
    void parsePair_data();
    void parsePair();
    void parseIgnoresHeaderAndTail();
    void parseRefusesShortData_data();
    void parseRefusesShortData();
    void importReads_data();
    void importReads();
    void importRefuses_data();
    void importRefuses();

private:
    // Shared by all rows of the run, so each row needs a file name of its own. The folder is
    // removed together with the test object.
    QTemporaryDir dir;
};

void TestSampleImport::parsePair_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("s");

    QTest::newRow("(-32768, 16384) gives 1.0 and -0.5") << 0 << -32768 << 16384 << 1.0f << -0.5f;
    // Index 749 is the last pair, at bytes 3054 to 3057, so this row also covers the end of the
    // data.
    QTest::newRow("+32767 gives -32767/32768 exactly") << 749 << 32767 << 32767 << -0.999969482421875f << -0.999969482421875f;
    QTest::newRow("one step either side of zero") << 375 << 1 << -1 << -1.0f / 32768 << 1.0f / 32768;
    QTest::newRow("zero gives +0, not -0") << 100 << 0 << 0 << 0.0f << 0.0f;
    // 0x1234 is 4660; read with its bytes swapped it would be 0x3412, or 13330, and the row would
    // fail.
    QTest::newRow("high and low byte in little-endian order") << 1 << 0x1234 << -0x1234 << -4660.0f / 32768 << 4660.0f / 32768;
}

void TestSampleImport::parsePair()
{
    QFETCH(int, index);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(float, v);
    QFETCH(float, s);

    std::vector<unsigned char> bytes(SampleFileMinSize, 0);
    PutWord(bytes, SampleDataOffset + 4 * index, static_cast<qint16>(x));
    PutWord(bytes, SampleDataOffset + 4 * index + 2, static_cast<qint16>(y));
    // Both curves start away from zero, so the loop at the end proves that every sample was really
    // written and not just left alone.
    Curve sCurve = Sentinel(5);
    Curve vCurve = Sentinel(7);
    QVERIFY(ParseSamples(bytes.data(), bytes.size(), sCurve, vCurve));
    QCOMPARE(vCurve[index], v);
    QCOMPARE(sCurve[index], s);
    // QCOMPARE takes -0 and +0 for equal, so the sign of a zero has to be compared by itself.
    QCOMPARE(std::signbit(vCurve[index]), std::signbit(v));
    QCOMPARE(std::signbit(sCurve[index]), std::signbit(s));
    // Every other pair of the buffer is zero.
    for (int i = 0; i < SampleCount; ++i) {
        if (i == index)
            continue;
        QCOMPARE(vCurve[i], 0.0f);
        QCOMPARE(sCurve[i], 0.0f);
    }
}

void TestSampleImport::parseIgnoresHeaderAndTail()
{
    // Same pairs in both buffers, but plain has a zeroed header and no tail, while noisy keeps its
    // header bytes and has 1000 bytes after the last pair.
    std::vector<unsigned char> plain = FixtureBytes(SampleFileMinSize);
    std::fill(plain.begin(), plain.begin() + SampleDataOffset, 0);
    std::vector<unsigned char> noisy = FixtureBytes(SampleFileMinSize + 1000);

    // Four different start values, so s1 == s2 and v1 == v2 can come about only through the parsed
    // data.
    Curve s1 = Sentinel(3), v1 = Sentinel(4), s2 = Sentinel(5), v2 = Sentinel(6);
    QVERIFY(ParseSamples(plain.data(), plain.size(), s1, v1));
    QVERIFY(ParseSamples(noisy.data(), noisy.size(), s2, v2));
    CheckFixtureCurves(s1, v1);
    QVERIFY(s1 == s2);
    QVERIFY(v1 == v2);
}

void TestSampleImport::parseRefusesShortData_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("nothing") << 0;
    QTest::newRow("only the header") << 58;
    QTest::newRow("one byte short") << 3057;
}

void TestSampleImport::parseRefusesShortData()
{
    QFETCH(int, size);
    // For size 0 the vector's data pointer may be null, so the refusal has to rest on the size.
    const std::vector<unsigned char> bytes = FixtureBytes(std::size_t(size));
    Curve s = Sentinel(3), v = Sentinel(4);
    QVERIFY(!ParseSamples(bytes.data(), bytes.size(), s, v));
    QVERIFY(s == Sentinel(3));
    QVERIFY(v == Sentinel(4));
}

void TestSampleImport::importReads_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("exactly 3058 bytes") << 3058 << false;
    QTest::newRow("longer, the tail ignored") << 5000 << false;
    // Root may open any file for writing, so this row bites only for other users.
    QTest::newRow("a read-only file") << 3058 << true;
}

void TestSampleImport::importReads()
{
    QFETCH(int, size);
    QFETCH(bool, readOnly);
    QVERIFY(dir.isValid());

    // The flag is part of the name because two rows have 3058 bytes and would otherwise share one
    // file in the common folder.
    const QString path = dir.filePath(QStringLiteral("reads-%1-%2.wav").arg(size).arg(readOnly));
    WriteFile(path, FixtureBytes(std::size_t(size)));
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    Curve s = Sentinel(3), v = Sentinel(4);
    const ImportResult result = ImportSamples(path, s, v);
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(result.message.isEmpty());
    CheckFixtureCurves(s, v);
}

void TestSampleImport::importRefuses_data()
{
    QTest::addColumn<QString>("what");
    // A piece of the German message, looked up with contains, so the wording around it may change.
    QTest::addColumn<QString>("cause");

    QTest::newRow("a name that does not exist") << "missing" << "existiert nicht";
    QTest::newRow("a directory") << "directory" << "Ordner";
    QTest::newRow("3057 bytes") << "short" << "nur 3057 Bytes lang, nötig sind mindestens 3058 Bytes";
    QTest::newRow("an empty file") << "empty" << "nur 0 Bytes";
    QTest::newRow("no read permission") << "unreadable" << "Berechtigung";
    QTest::newRow("a folder without permission") << "lockedfolder" << "Berechtigung";
    QTest::newRow("a read error") << "readerror" << "Fehler";
}

void TestSampleImport::importRefuses()
{
    QFETCH(QString, what);
    QFETCH(QString, cause);
    QVERIFY(dir.isValid());

    // The row's word picks the branch below and also names the file. "missing" matches no branch,
    // so nothing is created at its path.
    QString path = dir.filePath(what + QStringLiteral(".wav"));
    QString lockedFolder;
    // Runs on every way out, including the early returns inside QVERIFY and QSKIP. It holds
    // lockedFolder by reference, as the name is filled in only further down.
    const auto unlock = qScopeGuard([&lockedFolder] {
        if (!lockedFolder.isEmpty()) // so that the temporary folder can be removed
            QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (what == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(what + QStringLiteral(".wav")));
    } else if (what == QLatin1String("short")) {
        WriteFile(path, FixtureBytes(3057));
    } else if (what == QLatin1String("empty")) {
        WriteFile(path, {});
    } else if (what == QLatin1String("unreadable")) {
        WriteFile(path, FixtureBytes(3058));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // Taking the permissions away does not stop a privileged user, so the probe tries it out
        // first and skips the row where the file still opens.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    } else if (what == QLatin1String("lockedfolder")) {
        QVERIFY(QDir(dir.path()).mkdir(what));
        path = dir.filePath(what + QStringLiteral("/locked.wav"));
        WriteFile(path, FixtureBytes(3058));
        // Set before the permissions change, so the guard already knows the folder if the next
        // check fails.
        lockedFolder = dir.filePath(what);
        // Without the execute right the folder's entries cannot be reached. The import then has to
        // name the permission as the cause, not a missing file.
        QVERIFY(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (QFileInfo::exists(path))
            QSKIP("this user searches folders without permission (root)");
    } else if (what == QLatin1String("readerror")) {
        // Reading the process's own memory at address 0 fails with an I/O error.
        path = QStringLiteral("/proc/self/mem");
        if (!QFileInfo::exists(path))
            QSKIP("no /proc/self/mem to provoke a read error with");
    }

    const Curve sBefore = Sentinel(3), vBefore = Sentinel(4);
    Curve s = sBefore, v = vBefore;
    const ImportResult result = ImportSamples(path, s, v);
    QVERIFY(!result.ok);
    // The message must quote the path as the user's system writes it, between German quotation
    // marks.
    QVERIFY2(result.message.contains(QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path))), qPrintable(result.message));
    QVERIFY2(result.message.contains(cause), qPrintable(result.message));
    QVERIFY(s == sBefore);
    QVERIFY(v == vBefore);
}

QTEST_GUILESS_MAIN(TestSampleImport)
#include "tst_sampleimport.moc"
