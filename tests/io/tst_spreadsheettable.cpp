// Tests of the table for spreadsheets: four significant digits without float
// noise, the separator and decimal mark of German and English, and that the
// saved motion beside it still reads back bit for bit.
#include "motionfile.h"
#include "spreadsheettable.h"

#include <QtTest>

#include <cfloat>
#include <cstring>

// Checks the number formatting on its own, then whole tables built from three curves, a time step
// and a locale, and last a round trip through the motion reader. The first two tests take their
// rows from the function of the same name ending in _data, which Qt Test runs beforehand. The
// round trip demands exact bits from the saved motion but only closeness from the rounded table.
class TestSpreadsheetTable : public QObject {
    Q_OBJECT

private slots:
    void valuesHaveFourDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("float noise below one") << double(0.999999881f) << "1" << "1";
        QTest::newRow("float noise above two") << double(2.00000024f) << "2" << "2";
        QTest::newRow("one time step") << 10.0 / 750 << "0,01333" << "0.01333";
        QTest::newRow("negative") << -3.14159 << "-3,142" << "-3.142";
        QTest::newRow("small") << 0.000123456 << "0,0001235" << "0.0001235";
        QTest::newRow("tiny, with an exponent") << 1.5e-7 << "1,5E-07" << "1.5E-07";
        // The fourth digit rounds up and a zero fills the units place; no exponent appears yet.
        QTest::newRow("large, no group separator") << 12345.6 << "12350" << "12350";
        QTest::newRow("rounding up a decade") << 9999.7 << "10000" << "10000";
        QTest::newRow("huge, with an exponent") << double(FLT_MAX) << "3,403E+38" << "3.403E+38";
        QTest::newRow("zero") << 0.0 << "0" << "0";
        // The sign of a negative zero must not reach the text as "-0".
        QTest::newRow("negative zero") << -0.0 << "0" << "0";
    }
    void valuesHaveFourDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(FourDigitText(value, QLatin1Char(',')), german);
        QCOMPARE(FourDigitText(value, QLatin1Char('.')), english);
    }

    void theTableSpeaksTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("secondRow");
        QTest::addColumn<QByteArray>("lastRow");
        // The semicolon separates German cells because the comma is already the decimal mark.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QByteArray("0,01333;1;-0,0001235;12350") << QByteArray("9,987;1;-0,0001235;12350");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << QByteArray("0.01333,1,-0.0001235,12350") << QByteArray("9.987,1,-0.0001235,12350");
    }
    void theTableSpeaksTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, secondRow);
        QFETCH(QByteArray, lastRow);
        Curve s, v, a;
        // Constant curves make the rows differ in their time alone.
        s.fill(0.999999881f);
        v.fill(-0.000123456f);
        a.fill(12345.6f);
        const QByteArray table = WriteSpreadsheetTable(s, v, a, 10.0f / 750, locale);
        QVERIFY(table.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = table.mid(3).split('\n');
        QCOMPARE(lines.size(), SampleCount + 2); // header, rows, nothing after the last '\n'
        QCOMPARE(lines.at(2), secondRow);
        QCOMPARE(lines.at(SampleCount), lastRow);
        QVERIFY(lines.last().isEmpty());
        if (locale.language() == QLocale::German)
            QCOMPARE(QString::fromUtf8(lines.at(0)), QStringLiteral("t in s;s in m;v in m/s;a in m/s²"));
    }

    // The table is for people; the saved motion keeps every bit.
    void theSavedMotionStillReadsBackBitForBit()
    {
        Curve s, v, a;
        for (int i = 0; i < SampleCount; ++i) {
            // Most thirds have no exact binary value, so a digit lost in saving would change the
            // bits.
            s[i] = float(i) / 3.0f;
            v[i] = 0.999999881f - float(i) * 1e-7f;
            // Every seventh sample is -0.0f, which == could not tell from 0.0f but memcmp can.
            a[i] = -12345.678f * float(i % 7);
        }
        const QByteArray table = WriteSpreadsheetTable(s, v, a, 10.0f / 750, QLocale(QLocale::German));
        const MotionFileResult motion = ReadMotionCsv(WriteMotionCsv(s, v, a, 10.0f / 750));
        QCOMPARE(motion.kind, MotionFileKind::Motion);
        QVERIFY(std::memcmp(motion.s.data(), s.data(), sizeof s) == 0);
        QVERIFY(std::memcmp(motion.v.data(), v.data(), sizeof v) == 0);
        QVERIFY(std::memcmp(motion.a.data(), a.data(), sizeof a) == 0);
        // The rounded table opens again too, as a motion near the curves.
        const MotionFileResult rounded = ReadMotionCsv(table);
        QCOMPARE(rounded.kind, MotionFileKind::Motion);
        QCOMPARE(rounded.v[0], 1.0f);
        // s[749] is about 249.667 and is written as 249,7; four digits leave at most half of 0.1
        // as error here.
        QCOMPARE_LE(qAbs(rounded.s[749] - s[749]), 0.05f);
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetTable)
#include "tst_spreadsheettable.moc"
