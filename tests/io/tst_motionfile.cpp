// Tests of the saved motion: what the writer puts into a file, that every
// float comes back with the same bits, that a file a spreadsheet saved again
// still opens, and which files are a damaged motion or no motion at all.
#include "motionfile.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

namespace {

// The braces set the samples to zero. The "all zero" row and the tests that fill in a few single
// samples rely on that.
struct Curves {
    Curve s{};
    Curve v{};
    Curve a{};
};

// Floats of every kind: random bit patterns (NaN and the infinities, which a
// curve never holds, replaced), and at fixed places the extremes.
Curves RandomCurves(unsigned seed)
{
    // The numbers mt19937 gives for a seed are fixed by the C++ standard, so a failing seed can be
    // repeated on another machine.
    std::mt19937 random(seed);
    Curves c;
    for (Curve *curve : {&c.s, &c.v, &c.a}) {
        for (float &f : *curve) {
            // Copying raw bits reaches denormals and huge exponents as readily as ordinary
            // numbers, which drawing from a range of values would hardly do. About one pattern in
            // 256 is a NaN or infinity and becomes 1.
            const std::uint32_t bits = random();
            std::memcpy(&f, &bits, sizeof f);
            if (!std::isfinite(f))
                f = 1.0f;
        }
    }
    // The largest, smallest and denormal floats with both signs, both zeros, and values that
    // decimal text cannot give exactly. 16777217 is 2^24 + 1, which no float holds; the literal is
    // already rounded to 16777216.
    const float extremes[] = {FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, FLT_TRUE_MIN, -FLT_TRUE_MIN, 0.0f, -0.0f,
                              1e-42f, 3.3e-39f, 1e38f, 0.1f, 1.0f / 3.0f, 16777217.0f, -123456.789f};
    for (std::size_t k = 0; k < std::size(extremes); ++k) {
        // The 15 extremes go to rows 0 to 14 of s, 749 down to 735 of v and 300 to 314 of a, so
        // the first row, the last row and the middle of the file get some.
        c.s[k] = extremes[k];
        c.v[SampleCount - 1 - k] = extremes[k];
        c.a[300 + k] = extremes[k];
    }
    return c;
}

// Ordinary measured-looking curves with values random in a few decades.
Curves SmoothCurves(unsigned seed)
{
    std::mt19937 random(seed);
    // Unlike mt19937 itself, the distribution may give different numbers with another standard
    // library, so a test may compare these curves with themselves but not with fixed figures.
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    Curves c;
    for (int i = 0; i < SampleCount; ++i) {
        const double t = i * 10.0 / SampleCount;
        // The noise is about 1e-3 on s, 1e-6 on v and 1e3 on a, where it outweighs the sine. The
        // digits written thus differ in number and size between the columns.
        c.s[i] = float(std::sin(t) * 3.0 + noise(random) * 1e-3);
        c.v[i] = float(std::cos(t) * 3.0 + noise(random) * 1e-6);
        c.a[i] = float(-std::sin(t) * 3.0 + noise(random) * 1e3);
    }
    return c;
}

// Tells 0 from -0 and sees a change in the last bit. QCOMPARE on floats would miss both, as it
// allows a relative error.
bool SameBits(const Curve &x, const Curve &y) { return std::memcmp(x.data(), y.data(), sizeof(Curve)) == 0; }

// Exactly representable values, so that a file written here by hand in any
// spelling must give these floats: s = i/8, v = -i/4, a = (i mod 7) - 3.
float KnownS(int i) { return float(i) / 8.0f; }
// At i = 0 this is minus zero, so the first row of a handwritten table has "-0" in its v column.
float KnownV(int i) { return -float(i) / 4.0f; }
float KnownA(int i) { return float(i % 7 - 3); }

// A saved motion as a spreadsheet might write it back: the given header,
// separator, decimal mark and line end, `rows` rows of the known values.
QByteArray HandWritten(const QByteArray &header, char separator, char decimal, const QByteArray &lineEnd, int rows)
{
    // 17 significant digits are enough to get any double back unchanged. The decimal comma is put
    // in afterwards, since number() writes a point.
    const auto number = [decimal](double x) {
        QByteArray text = QByteArray::number(x, 'g', 17);
        return decimal == ',' ? text.replace('.', ',') : text;
    };
    QByteArray out = header + lineEnd;
    // The formulas also hold beyond row 749, so a table one row too long can be made as easily as
    // one too short. An empty header still leaves its line end at the front.
    for (int i = 0; i < rows; ++i) {
        out += number(i * 10.0 / SampleCount) + separator + number(KnownS(i)) + separator + number(KnownV(i))
            + separator + number(KnownA(i)) + lineEnd;
    }
    return out;
}

} // namespace

// No test here writes to disk or keeps state in the object: the tables are byte arrays passed to
// ReadMotionCsv, so the slots do not depend on their order.
class TestMotionFile : public QObject {
    Q_OBJECT

private slots:
    void roundTripIsBitExact_data();
    void roundTripIsBitExact();
    void writtenText();
    void editedFileOpens_data();
    void editedFileOpens();
    void valuesBeyondFloatAreHeld_data();
    void valuesBeyondFloatAreHeld();
    void damagedMotionIsRefused_data();
    void damagedMotionIsRefused();
    void otherFilesAreNoMotion_data();
    void otherFilesAreNoMotion();
    void theTimeColumnSetsTheDuration_data();
    void theTimeColumnSetsTheDuration();
    void theScalesHoldEachCurveFromTen();
};

void TestMotionFile::roundTripIsBitExact_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("random bit patterns with the extremes, seed 1") << 0 << 1u;
    QTest::newRow("random bit patterns with the extremes, seed 2") << 0 << 2u;
    QTest::newRow("random bit patterns with the extremes, seed 3") << 0 << 3u;
    QTest::newRow("smooth curves with noise") << 1 << 4u;
    QTest::newRow("all zero") << 2 << 0u;
}

void TestMotionFile::roundTripIsBitExact()
{
    QFETCH(int, kind);
    QFETCH(unsigned, seed);
    // Kind 0 gives random bits and kind 1 smooth curves; with any other kind the curves are zero
    // and the seed is unused.
    const Curves c = kind == 0 ? RandomCurves(seed) : kind == 1 ? SmoothCurves(seed) : Curves();

    const QByteArray text = WriteMotionCsv(c.s, c.v, c.a, 10.0f / SampleCount);
    const MotionFileResult read = ReadMotionCsv(text);
    // The kind is checked first, since the curves mean something only if the text was taken for a
    // motion.
    QCOMPARE(int(read.kind), int(MotionFileKind::Motion));
    QVERIFY(read.message.isEmpty());
    QVERIFY(SameBits(read.s, c.s));
    QVERIFY(SameBits(read.v, c.v));
    QVERIFY(SameBits(read.a, c.a));
    // Written again, the text is the same.
    QCOMPARE(WriteMotionCsv(read.s, read.v, read.a, 10.0f / SampleCount), text);
}

// Fixes the text itself, which a round trip alone would not: writer and reader could change
// together and still agree. Rows 1 and 749 get special values, the others stay zero.
void TestMotionFile::writtenText()
{
    Curves c;
    c.s[1] = 0.1f;
    c.v[1] = -0.0f;
    c.a[1] = FLT_MAX;
    c.s[749] = FLT_TRUE_MIN;
    c.v[749] = -2.5f;
    c.a[749] = 1.0f / 3.0f;
    const QByteArray text = WriteMotionCsv(c.s, c.v, c.a, 10.0f / SampleCount);
    const QList<QByteArray> lines = text.split('\n');

    QCOMPARE(lines.size(), 752); // the header, 750 rows and the empty rest after the last '\n'
    QVERIFY(lines.last().isEmpty());
    QVERIFY(!text.contains('\r'));
    QCOMPARE(QString::fromUtf8(lines[0]), QStringLiteral("t (s),s (m),v (m/s),a (m/s²)"));
    QCOMPARE(lines[1], QByteArray("0,0,0,0"));
    // Floats are written with the fewest digits that give the same float again: 0.1, not
    // 0.100000001. Minus zero keeps its sign. The time has the digits of a double: 1 × 10 / 750 =
    // 0.013333333333333334.
    QCOMPARE(lines[2], QByteArray("0.013333333333333334,0.1,-0,3.4028235e+38"));
    QCOMPARE(lines[750], QByteArray("9.986666666666666,1e-45,-2.5,0.33333334"));
    // Every time is the double i * 10 / 750, not a multiple of the float step.
    for (int i = 0; i < SampleCount; ++i) {
        const QByteArray time = lines[i + 1].left(lines[i + 1].indexOf(','));
        QCOMPARE(time.toDouble(), double(i) * 10.0 / SampleCount);
    }
}

void TestMotionFile::editedFileOpens_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray units = "t (s),s (m),v (m/s),a (m/s\xC2\xB2)";

    QTest::newRow("as written, with units") << HandWritten(units, ',', '.', "\n", 750);
    QTest::newRow("German spreadsheet: semicolons, decimal commas, t;s;v;a")
        << HandWritten("t;s;v;a", ';', ',', "\r\n", 750);
    // The decimal mark does not follow from the separator: semicolons go with points here and with
    // commas in the German row.
    QTest::newRow("semicolons with decimal points") << HandWritten("t;s;v;a", ';', '.', "\n", 750);
    QTest::newRow("tabs and decimal commas") << HandWritten("t\ts\tv\ta", '\t', ',', "\n", 750);
    // Blanks around the separator, quotes, capitals and square brackets must make no difference to
    // the four names.
    QTest::newRow("quoted names with bracketed units, blanks, capitals")
        << HandWritten("\"T [s]\" ; \"S [m]\" ; \"V [m/s]\" ; \"A [m/s^2]\"", ';', ',', "\n", 750);
    QTest::newRow("UTF-8 byte order mark and CRLF") << "\xEF\xBB\xBF" + HandWritten(units, ',', '.', "\r\n", 750);
    QTest::newRow("blank lines at the end") << HandWritten("t,s,v,a", ',', '.', "\n", 750) + "\n\n  \n";
    // Takes off the final line end; the 750th row must still count, or the file would be refused
    // as having 749.
    QTest::newRow("no line end after the last row") << HandWritten("t,s,v,a", ',', '.', "\n", 750).chopped(1);
    QTest::newRow("lone CR line ends") << HandWritten("t,s,v,a", ',', '.', "\r", 750);

    // Quotes are put around the separators and line ends, with one more at the very front. The
    // last line end gets an opening quote behind it that belongs to no cell, and chop(1) removes
    // it.
    QByteArray quotedCells = HandWritten("t;s;v;a", ';', ',', "\n", 750);
    quotedCells.prepend('"');
    quotedCells.replace(";", "\";\"");
    quotedCells.replace("\n", "\"\n\"");
    quotedCells.chop(1);
    QTest::newRow("every cell quoted") << quotedCells;

    // Decoded from UTF-8 first, so that the two bytes of "²" become one 16-bit unit before the
    // text is written as UTF-16.
    const QString text =
        QString::fromUtf8(HandWritten("t (s)\ts (m)\tv (m/s)\ta (m/s\xC2\xB2)", '\t', '.', "\r\n", 750));
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("spreadsheet Unicode text (UTF-16 LE)") << utf16;
}

void TestMotionFile::editedFileOpens()
{
    QFETCH(QByteArray, bytes);
    const MotionFileResult read = ReadMotionCsv(bytes);
    QVERIFY2(read.kind == MotionFileKind::Motion, qPrintable(read.message));
    // The rows differ only in how they are spelt, so the same known values are expected from every
    // one of them.
    for (int i = 0; i < SampleCount; ++i) {
        QCOMPARE(read.s[i], KnownS(i));
        QCOMPARE(read.v[i], KnownV(i));
        QCOMPARE(read.a[i], KnownA(i));
    }
}

void TestMotionFile::valuesBeyondFloatAreHeld_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<float>("stored");
    // Values a double holds but a float does not are limited to the largest float and do not
    // become an infinity. A value beyond the double range, such as 1e400, is an error instead, see
    // damagedMotionIsRefused_data.
    QTest::newRow("1e39 is held at the largest float") << QByteArray("1e39") << FLT_MAX;
    QTest::newRow("-1e300 at the lowest") << QByteArray("-1e300") << -FLT_MAX;
    // The largest float is about 3.4028e38, so this value lies just above it, of the same power of
    // ten.
    QTest::newRow("3.5e38 rounds above the range") << QByteArray("3.5e38") << FLT_MAX;
    QTest::newRow("1e-50 becomes zero") << QByteArray("1e-50") << 0.0f;
    QTest::newRow("-1e-50 becomes minus zero") << QByteArray("-1e-50") << -0.0f;
    QTest::newRow("the smallest denormal") << QByteArray("1.4e-45") << FLT_TRUE_MIN;
    QTest::newRow("a leading plus") << QByteArray("+2.5") << 2.5f;
    // Nine digits, as a spreadsheet may show 0.1f. The float nearest to them is 0.1f again.
    QTest::newRow("spreadsheet rounding of 0.1f") << QByteArray("0.100000001") << 0.1f;
}

void TestMotionFile::valuesBeyondFloatAreHeld()
{
    QFETCH(QByteArray, cell);
    QFETCH(float, stored);
    QByteArray bytes = HandWritten("t,s,v,a", ',', '.', "\n", 750);
    // Row 200 (line 202) gets the cell as its velocity.
    QList<QByteArray> lines = bytes.split('\n');
    // Index 0 is the header, so row 200 has index 201. Cell 2 is v, after t and s.
    QList<QByteArray> cells = lines[201].split(',');
    cells[2] = cell;
    lines[201] = cells.join(',');
    bytes = lines.join('\n');

    const MotionFileResult read = ReadMotionCsv(bytes);
    QVERIFY2(read.kind == MotionFileKind::Motion, qPrintable(read.message));
    QCOMPARE(read.v[200], stored);
    // 0 and -0 compare equal, so the sign needs a check of its own for the -1e-50 row.
    QCOMPARE(std::signbit(read.v[200]), std::signbit(stored));
    // The row before must be untouched: limiting one value may not affect its neighbour.
    QCOMPARE(read.v[199], KnownV(199));
}

void TestMotionFile::damagedMotionIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray good = HandWritten("t,s,v,a", ',', '.', "\n", 750);
    // Replaces one line of a good table. Lines count from 1 with the header as the first, the same
    // way as in the messages, so row i is line i + 2.
    const auto withLine = [&good](int line, const QByteArray &text) {
        QList<QByteArray> lines = good.split('\n');
        lines[line - 1] = text;
        return lines.join('\n');
    };

    QTest::newRow("749 rows") << HandWritten("t,s,v,a", ',', '.', "\n", 749)
                              << "Eine gespeicherte Bewegung braucht 750 Zeilen, die Datei hat 749.";
    QTest::newRow("751 rows") << HandWritten("t (s);s (m);v (m/s);a (m/s²)", ';', ',', "\n", 751)
                              << "Eine gespeicherte Bewegung braucht 750 Zeilen, die Datei hat 751.";
    QTest::newRow("only the header") << QByteArray("t,s,v,a\n")
                                     << "Eine gespeicherte Bewegung braucht 750 Zeilen, die Datei hat 0.";
    QTest::newRow("a word among the numbers") << withLine(5, "0.05,abc,1,2")
                                              << "In Zeile 5 steht „abc“, das ist keine Zahl.";
    // A saved motion has no gaps, so NaN is an error here, while the reader of measured tables
    // takes it as a missing value.
    QTest::newRow("NaN") << withLine(700, "9.3,1,NaN,2") << "In Zeile 700 steht „NaN“, das ist keine Zahl.";
    QTest::newRow("an infinity") << withLine(3, "0.02,1,2,-inf") << "In Zeile 3 steht „-inf“, das ist keine Zahl.";
    QTest::newRow("a time that is no number") << withLine(2, "null,1,2,3")
                                              << "In Zeile 2 steht „null“, das ist keine Zahl.";
    QTest::newRow("beyond the double range") << withLine(10, "0.1,1e400,2,3")
                                             << "In Zeile 10 steht „1e400“, diese Zahl liegt außerhalb des Zahlenbereichs.";
    QTest::newRow("an empty cell") << withLine(751, "9.98,1,,3") << "In Zeile 751 fehlt der Wert für v.";
    QTest::newRow("three values") << withLine(4, "0.04,1,2") << "Zeile 4 hat nur 3 Werte, erwartet sind t, s, v und a.";
    QTest::newRow("five values") << withLine(4, "0.04,1,2,3,4")
                                 << "Zeile 4 hat mehr als vier Werte, erwartet sind t, s, v und a.";
    // The cells are 0.06, 1, 5, 2 and 3: the decimal comma splits 1,5 in two, so the fault shows
    // as a fifth value.
    QTest::newRow("a decimal comma where commas separate") << withLine(6, "0.06,1,5,2,3")
                                                           << "Zeile 6 hat mehr als vier Werte, erwartet sind t, s, v und a.";
    // Quotes keep 1,5 together as one cell, so the row has its four values. The file's decimal
    // mark is the point, though, and the cell is refused as no number.
    QTest::newRow("a decimal comma in a quoted cell of a comma file") << withLine(6, "0.06,\"1,5\",2,3")
                                                                      << "In Zeile 6 steht „1,5“, das ist keine Zahl.";
}

void TestMotionFile::damagedMotionIsRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const MotionFileResult read = ReadMotionCsv(bytes);
    QCOMPARE(int(read.kind), int(MotionFileKind::Error));
    QCOMPARE(read.message, message);
}

void TestMotionFile::otherFilesAreNoMotion_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // With an empty header the text begins with the line end. A header put in front therefore
    // completes the file, and mid(1) takes the line end off for the row without a header.
    const QByteArray rows = HandWritten("", ',', '.', "\n", 750);
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("only blank lines") << QByteArray("\n \r\n\t\n");
    QTest::newRow("three columns") << "t,s,v" + rows;
    QTest::newRow("five columns") << "t,s,v,a,j" + rows;
    // The columns are recognised by their order as well as their names; v and s exchanged make it
    // another kind of table.
    QTest::newRow("another order") << "t,v,s,a" + rows;
    QTest::newRow("x for s") << "t,x,v,a" + rows;
    QTest::newRow("whole names") << "Time (s),Position (m),Velocity (m/s),Acceleration (m/s^2)" + rows;
    QTest::newRow("a phyphox export") << QByteArray("\"Time (s)\",\"Speed (m/s)\"\n1.0E0,2.0E0\n2.0E0,3.0E0\n");
    QTest::newRow("numbers only") << rows.mid(1);
    // The first byte is NUL, so without the length of 11 the array would be empty and repeat the
    // "nothing" row.
    QTest::newRow("binary bytes") << QByteArray("\x00\x01\x02t,s,v,a\n", 11);
}

// A file that is no motion comes back without a message, in contrast to a damaged one: the header
// decides which of the two it is, and the rows are judged after that.
void TestMotionFile::otherFilesAreNoMotion()
{
    QFETCH(QByteArray, bytes);
    const MotionFileResult read = ReadMotionCsv(bytes);
    QCOMPARE(int(read.kind), int(MotionFileKind::NotAMotion));
    QVERIFY(read.message.isEmpty());
}

// A table of T seconds: t of row i is i · T / 750, as written or rounded.
QByteArray WithTimes(const QByteArray &table, float T, int digits)
{
    // Needs a table separated by commas with a header and at least 750 rows. The text before the
    // first comma is replaced, and the rest of the line, comma included, stays as it is. With T =
    // 1 and four digits, row 1 gets 0.001333 and row 749 gets 0.9987.
    QList<QByteArray> lines = table.split('\n');
    for (int i = 0; i < SampleCount; ++i) {
        QByteArray &line = lines[i + 1];
        line = QByteArray::number(double(i) * double(T) / SampleCount, 'g', digits) + line.mid(line.indexOf(','));
    }
    return lines.join('\n');
}

void TestMotionFile::theTimeColumnSetsTheDuration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<float>("duration");
    const Curves c = SmoothCurves(7);
    // Goes through the durations the program offers, so one added to the list is tested without a
    // change here.
    for (const float T : Durations)
        QTest::newRow(qPrintable(QStringLiteral("written at %1 s").arg(double(T))))
            << WriteMotionCsv(c.s, c.v, c.a, TimeStepOf(T)) << T;
    const QByteArray table = WriteMotionCsv(c.s, c.v, c.a, TimeStepOf(10.0f));
    QTest::newRow("60 s, t rounded to four digits") << WithTimes(table, 60.0f, 4) << 60.0f;
    QTest::newRow("1 s, t rounded to four digits") << WithTimes(table, 1.0f, 4) << 1.0f;
    // The step would be 15 / 750 = 0.02 s. The times are well formed, so the file still opens as a
    // motion; the duration alone falls back to 10 s.
    QTest::newRow("a 15 s grid fits no duration: 10 s, as tables always had") << WithTimes(table, 15.0f, 17) << 10.0f;
    QTest::newRow("all times 0: 10 s") << WithTimes(table, 0.0f, 17) << 10.0f;
    QTest::newRow("a German spreadsheet's table of 10 s") << HandWritten("t;s;v;a", ';', ',', "\r\n", 750) << 10.0f;
}

void TestMotionFile::theTimeColumnSetsTheDuration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(float, duration);
    const MotionFileResult read = ReadMotionCsv(bytes);
    QVERIFY2(read.kind == MotionFileKind::Motion, qPrintable(read.message));
    // The duration is compared as a whole: times rounded to four digits must still lead to exactly
    // 60 or 1, not to something near it.
    QCOMPARE(read.world.duration, duration);
    QCOMPARE(read.world.speedUnit, SpeedUnit::MetresPerSecond);
}

// An opened table takes the smallest of 10 … 1000 that holds each curve, so
// one that fits the default world looks as it always did.
void TestMotionFile::theScalesHoldEachCurveFromTen()
{
    Curves c;
    c.s[100] = -10.0f;   // exactly 10: 10
    c.v[200] = 10.5f;    // 20
    c.a[300] = -999.0f;  // 1000
    MotionFileResult read = ReadMotionCsv(WriteMotionCsv(c.s, c.v, c.a, TimeStepOf(10.0f)));
    // In the order s, v, a. The size counts without the sign: -10 just fits 10, 10.5 needs the
    // next step, 20, and -999 fits 1000.
    QCOMPARE(read.world.scales, (std::array<float, 3>{10.0f, 20.0f, 1000.0f}));
    // Curves of zeros at 10 s must give the default world, with no scale below its default even
    // though nothing needs the room.
    read = ReadMotionCsv(WriteMotionCsv(Curve{}, Curve{}, Curve{}, TimeStepOf(10.0f)));
    QVERIFY(read.world == MotionWorld{});
}

QTEST_GUILESS_MAIN(TestMotionFile)
#include "tst_motionfile.moc"
