// Tests of reading measured tables: tables as phone sensor apps, motion
// detector software and spreadsheets export them, a gap in one column, a
// saved motion read back and resampled, the tables the reader refuses, and
// loading a table file. Every fixture is made here or in measuredfixtures.h.
#include "measuredcolumn.h"
#include "measuredfixtures.h"
#include "measuredtable.h"
#include "motionfile.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Tab separated, the time axis starting at 3 s.
const QByteArray TabOffset = "Time (s)\tPosition (m)\n3.0\t1.0\n3.5\t1.5\n4.0\t3.0\n";

// QVERIFY and QCOMPARE return from this helper alone when they fail: the failure is recorded, but
// the calling test runs on. The file is closed, and so flushed, when f goes out of scope, which
// lets a caller open the path for reading straight after the call.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

// QtTest runs the private slots in the order declared here. Before a slot it calls the one of the
// same name ending in _data, then runs the slot once per row made there. The column names in
// addColumn must match the variable names in QFETCH.
class TestMeasuredTable : public QObject {
    Q_OBJECT

private slots:
    void readsTable_data();
    void readsTable();
    void gapKeepsOtherColumns();
    void timeUnit_data();
    void timeUnit();
    void ownTimeColumn();
    void savedMotionImports();
    void refuses_data();
    void refuses();
    void loadsFile();
    void loadRefuses_data();
    void loadRefuses();

private:
    // Shared by the rows of loadsFile and loadRefuses and removed together with the test object.
    // Rows therefore need file names of their own, and a folder whose permissions were taken away
    // must get them back first.
    QTemporaryDir dir;
};

// Rows for readsTable. One data column per row is compared value by value, chosen by "column"; the
// other columns are checked by name, unit and length.
void TestMeasuredTable::readsTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format"); // separator, decimal mark, 'H' for a header
    QTest::addColumn<QString>("time");   // the time column's name and unit
    QTest::addColumn<QStringList>("columns"); // "name|unit" of each data column
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<double>>("values"); // that column, NaN for a gap

    // Marks a cell that must come back as a gap. readsTable looks for it with isnan, as NaN is
    // unequal to itself under ==.
    const double gap = std::nan("");
    // The distance stays in km as its header says: apart from the time, values are not converted
    // on reading. The NaN in the last row is a gap, yet the row still counts, so four times are
    // expected.
    QTest::newRow("phone GPS with NaN") << PhoneGps << ",.H" << "Time|s" << QStringList{"Speed|m/s", "Distance|km"}
                                        << QList<double>{1.134611602, 1.60671875, 2.605468698, 3.605468698} << 1
                                        << QList<double>{9.977472686e-3, 1.553454688e-2, 1.7e-2, gap};
    QTest::newRow("German spreadsheet") << GermanSheet << ";,H" << "Zeit|s" << QStringList{"Weg|cm"}
                                        << QList<double>{0, 0.5, 1, 1.5, 2} << 0
                                        << QList<double>{0, 12.5, 50, 112.5, 200};
    // Times are not shifted to begin at zero: 3.0 in the file is still 3 in the table. Only
    // timestamps are counted from their first row, see timeUnit_data.
    QTest::newRow("tabs, starting at 3 s") << TabOffset << "\t.H" << "Time|s" << QStringList{"Position|m"}
                                           << QList<double>{3, 3.5, 4} << 0 << QList<double>{1, 1.5, 3};
    QTest::newRow("Vernier") << Vernier << ",.H" << "Data Set 1:Time|s"
                             << QStringList{"Data Set 1:Position|m", "Data Set 1:Velocity|m/s",
                                            "Data Set 1:Acceleration|m/s²"}
                             << QList<double>{0, 0.033, 0.066} << 1
                             << QList<double>{0.00050505905440359402, 0.0013889123996098836, 0.0037374219509086221};
    // With numbers in the first line there is no header, so that line is data and the columns get
    // made-up names, counted from 1, with empty units. The cell -2,5e1 also shows a decimal comma
    // together with an exponent: -25.
    QTest::newRow("no header") << QByteArray("0;1,5\n1;-2,5e1\n") << ";,-" << "Spalte 1|"
                               << QStringList{"Spalte 2|"} << QList<double>{0, 1} << 0 << QList<double>{1.5, -25};
    // The byte order mark must not end up in the first name, which would then be no "t" and not
    // compare equal. The last row counts although no line end follows it.
    QTest::newRow("BOM, CRLF, no final line end, E and e numbers")
        << QByteArray("\xEF\xBB\xBFt,x\r\n0,1e3\r\n0.5,-4.230487498E-2") << ",.H" << "t|" << QStringList{"x|"}
        << QList<double>{0, 0.5} << 0 << QList<double>{1000, -4.230487498e-2};
    // The time is taken out of the data columns wherever it stands, so Weg, first in the file, has
    // index 0 and is the sole entry in columns.
    QTest::newRow("time as the second column") << QByteArray("Weg (m);Zeit (s)\n5;0\n6;1\n") << ";.H" << "Zeit|s"
                                               << QStringList{"Weg|m"} << QList<double>{0, 1} << 0
                                               << QList<double>{5, 6};
    // The unit keeps the header's text, "ms", while the stored times are seconds already: 500 ×
    // 0.001 = 0.5. Code that multiplied by the unit again would convert twice.
    QTest::newRow("time in ms becomes seconds") << QByteArray("Zeit [ms]\tv [m/s]\n0\t1\n500\t2\n1000\t3\n") << "\t.H"
                                                << "Zeit|ms" << QStringList{"v|m/s"} << QList<double>{0, 0.5, 1} << 0
                                                << QList<double>{1, 2, 3};
    QTest::newRow("a units line gives the units, a comment is skipped")
        << QByteArray("Zeit;Weg\ns;m\n0;1\n# Messung 2\n1;2\n") << ";.H" << "Zeit|s" << QStringList{"Weg|m"}
        << QList<double>{0, 1} << 0 << QList<double>{1, 2};
    // A phone's GPS without a fix yet: rows that hold their time alone are rows all the same.
    QTest::newRow("rows with their time alone")
        << QByteArray("\"Time (s)\",\"Speed (m/s)\",\"Distance (km)\"\n1.0,NaN,NaN\n2.0,,\n3.0,1.5,0.1\n") << ",.H"
        << "Time|s" << QStringList{"Speed|m/s", "Distance|km"} << QList<double>{1, 2, 3} << 0
        << QList<double>{gap, gap, 1.5};
    // Lines of the program's own above the table: its format, the file and date, the run; then
    // long names, short names and units.
    QTest::newRow("a motion detector's text export")
        << QByteArray("Vernier Format 2\nUntitled.cmbl 5/12/2025 10:23:45 .\nRun 1\n"
                      "Time\tPosition\tVelocity\nt\tx\tv\ns\tm\tm/s\n\n0\t0.25\t0.1\n0.05\t0.255\t0.1\n")
        << "\t.H" << "t|s" << QStringList{"x|m", "v|m/s"} << QList<double>{0, 0.05} << 0
        << QList<double>{0.25, 0.255};
    // A video analysis names the tracked point first, and writes German decimal commas.
    QTest::newRow("a tracked point's name above the header")
        << QByteArray("Massenpunkt A\nt\tx\ty\n0,000\t-1,2E-1\t0,5\n0,033\t-1,3E-1\t0,5\n") << "\t,H" << "t|"
        << QStringList{"x|", "y|"} << QList<double>{0, 0.033} << 0 << QList<double>{-0.12, -0.13};
    // The comma in the first comment must not be taken for a separator between cells, nor the
    // comment for the header. The header is the first line after both kinds of comment, # and //.
    QTest::newRow("comments above the header")
        << QByteArray("# Fahrbahn, Versuch 1\n// 2025-01-01\ntime,position\n0,0.5\n0.1,0.75\n") << ",.H" << "time|"
        << QStringList{"position|"} << QList<double>{0, 0.1} << 0 << QList<double>{0.5, 0.75};
    // The title has two empty cells behind it and the next row nothing but empty cells. Neither
    // may be taken for the header or for a row of data, though both have as many separators as a
    // row of three cells.
    QTest::newRow("a spreadsheet's title and an empty row above the header")
        << QByteArray("Messung Fallrohr;;\n;;\nZeit (s);Weg (m)\n0;0\n0,1;0,05\n") << ";,H" << "Zeit|s"
        << QStringList{"Weg|m"} << QList<double>{0, 0.1} << 0 << QList<double>{0, 0.05};
    // A run of blanks separates two cells once, and blanks at the start or end of a line make no
    // empty cell. Otherwise "  0.0   1.5" would have more than its two cells.
    QTest::newRow("lined up with blanks") << QByteArray("  t     x\n  0.0   1.5\n  0.1   1.7 \n") << " .H" << "t|"
                                          << QStringList{"x|"} << QList<double>{0, 0.1} << 0
                                          << QList<double>{1.5, 1.7};
    // A header whose blanks do not line up with the columns is no header.
    QTest::newRow("blanks, a header in other cells")
        << QByteArray("Time (s)  Position (m)\n0 1\n1 2\n") << " .-" << "Spalte 1|" << QStringList{"Spalte 2|"}
        << QList<double>{0, 1} << 0 << QList<double>{1, 2};
    // The byte B2 alone is not valid UTF-8, so getting "²" back means the text was read as
    // Latin-1. The name ends at the slash with blanks around it; the slash inside m/s² stays part
    // of the unit.
    QTest::newRow("t / s, and a Latin-1 unit") << QByteArray("t / s;a / m/s\xB2\n0;1\n1;2\n") << ";.H" << "t|s"
                                               << QStringList{"a|m/s²"} << QList<double>{0, 1} << 0
                                               << QList<double>{1, 2};
    // Cells beyond the header's two are accepted as long as they are empty, as in " 0 ; 1 ;;". In
    // "1;;" the value itself is missing, which gives a gap at time 1 and not a dropped row.
    QTest::newRow("trailing empty cells, blank lines, blanks")
        << QByteArray("t;x\n\n 0 ; 1 ;;\n\n1;;\n2; 3;\n\n") << ";.H" << "t|" << QStringList{"x|"}
        << QList<double>{0, 1, 2} << 0 << QList<double>{1, gap, 3};

    const QString utf16Text = QStringLiteral("Zeit\tWeg (m)\r\n0\t1,5\r\n1\t2,5\r\n");
    // The length is given because the mark is raw bytes, not text. Below, size() counts 16-bit
    // units, so twice that number is the length in bytes.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    QTest::newRow("spreadsheet Unicode text (UTF-16 LE)") << utf16 << "\t,H" << "Zeit|" << QStringList{"Weg|m"}
                                                          << QList<double>{0, 1} << 0 << QList<double>{1.5, 2.5};
}

// Checks go from the whole to the parts: success, format, names, lengths, then values. The order
// matters, as a failed check returns from the test before a later line can index a list that is
// too short.
void TestMeasuredTable::readsTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, format);
    QFETCH(QString, time);
    QFETCH(QStringList, columns);
    QFETCH(QList<double>, times);
    QFETCH(int, column);
    QFETCH(QList<double>, values);

    const TableResult result = ReadMeasuredTable(bytes);
    QVERIFY2(result.ok, qPrintable(result.message));
    const MeasuredTable &table = result.table;
    QCOMPARE(QString(QChar(table.separator)), format.mid(0, 1));
    QCOMPARE(QString(QChar(table.decimal)), format.mid(1, 1));
    QCOMPARE(table.hasHeader, format[2] == QLatin1Char('H'));
    // Name and unit are joined by a bar so that one string covers both. An expected "t|" thus
    // demands an empty unit, and "Time|s" a unit that was split from the name.
    QCOMPARE(table.time.name + QLatin1Char('|') + table.time.unit, time);
    QStringList found;
    // A value's index is its row, so a column must have as many values as there are times, with
    // gaps stored as NaN. A column that left its gaps out would shift later values to wrong times.
    for (const MeasuredColumn &c : table.columns) {
        found += c.name + QLatin1Char('|') + c.unit;
        QCOMPARE(c.values.size(), table.time.values.size());
    }
    QCOMPARE(found, columns);
    QCOMPARE(int(table.time.values.size()), times.size());
    for (int r = 0; r < times.size(); ++r) {
        // The times have been multiplied by a unit factor, so rounding is allowed for: 1e-12
        // absolute up to 1 s, relative above it. At 4 s the allowance is 4e-12 s.
        QVERIFY(std::fabs(table.time.values[r] - times[r]) <= 1e-12 * std::max(1.0, std::fabs(times[r])));
        // The index counts data columns without the time, starting at 0.
        const double got = table.columns[std::size_t(column)].values[r];
        // A gap is tested by isnan, anything else by QCOMPARE, which compares doubles with a small
        // relative tolerance. For an expected 0 that tolerance is zero as well, so the value must
        // be exactly 0.
        if (std::isnan(values[r]))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, values[r]);
    }
}

// The unit of the time: from the header in any of its spellings, else judged
// from the numbers; the times are kept in seconds.
void TestMeasuredTable::timeUnit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Seconds per unit of the file's time. A stored time is the file's number times this factor,
    // as in 250 × 0.001 = 0.25.
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("from"); // TimeUnitFrom
    // For timestamps and clock times this is the distance from the first row, not the reading
    // itself.
    QTest::addColumn<double>("last"); // the last time in s

    // The enum values travel through the data table as int, and timeUnit casts the result the same
    // way before comparing.
    const int header = int(TimeUnitFrom::Header), detected = int(TimeUnitFrom::Detected),
              assumed = int(TimeUnitFrom::Assumed);
    QTest::newRow("(ms)") << QByteArray("Time (ms),x (m)\n0,1\n250,2\n") << 0.001 << header << 0.25;
    QTest::newRow("[ms]") << QByteArray("Zeit [ms];x\n0;1\n250;2\n") << 0.001 << header << 0.25;
    // 1,5 minutes times 60 gives 90 s. The comma is the decimal mark here because semicolons
    // separate the cells.
    QTest::newRow("(min)") << QByteArray("Zeit (min);x\n0;1\n1,5;2\n") << 60.0 << header << 90.0;
    // Without a unit the numbers 0, 2000, 4000 would be judged as milliseconds, as the row with
    // the unknown unit "Takte" below shows. A unit in the header must win over that judgement.
    QTest::newRow("(s) even with large integers")
        << QByteArray("Time (s),x\n0,1\n2000,2\n4000,3\n") << 1.0 << header << 4000.0;
    // The Science Journal writes its relative_time in ms and says nothing.
    QTest::newRow("no unit, integers over 1000 in steps of 1 or more: ms")
        << QByteArray("relative_time,AccX\n0,0.1\n15,0.2\n37975,0.3\n") << 0.001 << detected << 37.975;
    // The span of 1500 would be enough for milliseconds, but the one fraction, 0.5, rules them
    // out.
    QTest::newRow("no unit, a fraction: seconds")
        << QByteArray("t,x\n0,1\n0.5,2\n1500,3\n") << 1.0 << assumed << 1500.0;
    // The limit itself still counts as seconds: the span has to exceed 1000 before milliseconds
    // are considered.
    QTest::newRow("no unit, a span of 1000 or less: seconds")
        << QByteArray("t,x\n0,1\n500,2\n1000,3\n") << 1.0 << assumed << 1000.0;
    // Timestamps since 1970, counted from the first row: a phone app's clock in ns, a logger's
    // in ms, a script's in s.
    const int stamp = int(TimeUnitFrom::Timestamp);
    // The last stamp less the first is 2,000,000,000 ns, times 1e-9 is 2 s. Doubles of this size
    // lie 256 apart; as the difference is a multiple of 256, both stamps round by the same amount
    // and the 2 s come out exactly even by way of doubles.
    QTest::newRow("ns since 1970") << QByteArray("time,z\n1685371986123456789,0.1\n1685371986133456789,0.2\n"
                                                 "1685371988123456789,0.1\n")
                                   << 1e-9 << stamp << 2.0;
    QTest::newRow("ms since 1970") << QByteArray("timestamp;x\n1704067200000;1\n1704067200020;2\n1704067201500;3\n")
                                   << 1e-3 << stamp << 1.5;
    // The last time is 1704067203.75 - 1704067200.25 = 3.5 s. Quarters are exact in binary even at
    // this size, so subtracting adds no rounding error. Fractions do not stop the numbers from
    // being recognised as timestamps.
    QTest::newRow("s since 1970, with fractions")
        << QByteArray("t,x\n1704067200.25,1\n1704067200.5,2\n1704067203.75,3\n") << 1.0 << stamp << 3.5;
    // Times written as times: of day, with a date, minutes and seconds; counted from the first row.
    QTest::newRow("a date and time, with a zone")
        << QByteArray("Timestamp,Distance (m)\n2023-05-29 16:53:06.000,0\n2023-05-29T16:53:07.25Z,2\n") << 1.0
        << stamp << 1.25;
    // The third colon stands before milliseconds, so 35:750 means 35.75 s. From there to 37:000 it
    // is 1.25 s.
    QTest::newRow("a time of day, milliseconds after a colon")
        << QByteArray("time;az\n12:17:35:750;9,8\n12:17:36:000;9,7\n12:17:37:000;9,7\n") << 1.0 << stamp << 1.25;
    // The date has to take part in the calculation: from 23:59:59,5 to 00:00:00,5 of the next day
    // is 1 s. By the time of day alone the second row would lie before the first, which
    // refuses_data expects to be an error.
    QTest::newRow("a German date, across midnight")
        << QByteArray("Zeit;Weg (m)\n29.05.2023 23:59:59,5;0\n30.05.2023 00:00:00,5;1\n") << 1.0 << stamp << 1.0;
    // Two parts are minutes and seconds, not hours and minutes: 62.5 s and 63.75 s, a difference
    // of 1.25 s. As hours and minutes the same cells would lie 75 s apart.
    QTest::newRow("minutes and seconds") << QByteArray("Zeit;x\n01:02,5;1\n01:03,75;2\n") << 1.0 << stamp << 1.25;
    QTest::newRow("an unknown unit is judged like none")
        << QByteArray("Zeit (Takte);x\n0;1\n2000;2\n4000;3\n") << 0.001 << detected << 4.0;
}

// The factor, its origin and the last time are checked separately: a right last time alone would
// not show whether the unit was read from the header or guessed.
void TestMeasuredTable::timeUnit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, factor);
    QFETCH(int, from);
    QFETCH(double, last);
    const TableResult result = ReadMeasuredTable(bytes);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.table.timeFactor, factor);
    QCOMPARE(int(result.table.timeUnitFrom), from);
    QCOMPARE(result.table.time.values.back(), last);
}

// A barometric lift export: the velocity has a time of its own, in ms, which
// goes with it and with the columns after it, not with the height.
void TestMeasuredTable::ownTimeColumn()
{
    // Five columns in the file: the main time, the height, a second time, and two columns measured
    // against that one. The last row has NaN in the second time, where the main time still has a
    // value.
    const TableResult result = ReadMeasuredTable("\"Time (s)\",\"Height (m)\",\"Time (velocity) (ms)\","
                                                 "\"Velocity (m/s)\",\"Tempo (km/h)\"\n"
                                                 "0,100,500,0.5,1.8\n1,101,1500,1.5,5.4\n2,103,NaN,NaN,NaN\n");
    QVERIFY2(result.ok, qPrintable(result.message));
    const MeasuredTable &t = result.table;
    // The main time is kept apart in t.time, so the file's second to fifth columns have the
    // indices 0 to 3. The second time stays among them, marked by isTime.
    QCOMPARE(t.columns.size(), std::size_t(4));
    QVERIFY(!t.columns[0].isTime);
    // -1 stands for the table's main time; TimeOf(t, 0) below returns it for this column. Other
    // values of timeColumn are indices into columns.
    QCOMPARE(t.columns[0].timeColumn, -1);
    QVERIFY(t.columns[1].isTime);
    // Just the last bracket is split off as the unit, so "(velocity)" remains in the name.
    QCOMPARE(t.columns[1].name, QStringLiteral("Time (velocity)"));
    QCOMPARE(t.columns[1].values[1], 1.5); // ms in seconds
    // A gap in a second time is kept as NaN and does not remove the row, since the height of that
    // row is still good.
    QVERIFY(std::isnan(t.columns[1].values[2]));
    QCOMPARE(t.columns[2].timeColumn, 1);
    QCOMPARE(t.columns[3].timeColumn, 1);
    // The addresses are compared, not the values: TimeOf hands out a reference into the table.
    // Such a reference is valid no longer than the table and its columns vector stay as they are.
    QCOMPARE(&TimeOf(t, 2), &t.columns[1].values);
    QCOMPARE(&TimeOf(t, 0), &t.time.values);
}

void TestMeasuredTable::gapKeepsOtherColumns()
{
    const TableResult result = ReadMeasuredTable(PhoneGps);
    QVERIFY(result.ok);
    const MeasuredTable &t = result.table;
    QCOMPARE(t.time.values.size(), std::size_t(4));
    QCOMPARE(t.columns[0].values[3], 1.5); // the speed of the row whose distance is NaN
    QVERIFY(std::isnan(t.columns[1].values[3]));
    // Resampled from the first row's time, the distance holds its last
    // value, 17 m, from 2.605 s on (sample 112 at 2.628 s), while the speed
    // goes on to its last row at 3.605 s (sample 188 at 3.641 s).
    const double start = t.time.values.front();
    // UnitFactor turns km into the metres of the s diagram, a factor of 1000. The resampled curve
    // starts with 9.977472686e-3 km = 9.977472686 m, while the table itself keeps km.
    const Curve distance = ResampleColumn(t.time.values, t.columns[1].values, start, UnitFactor(t.columns[1].unit, DiagramS));
    QCOMPARE(distance[0], float(9.977472686));
    QCOMPARE(distance[112], 17.0f);
    // The last sample, nearly 10 s after the start, lies far beyond the data. It shows the last
    // measured value held to the end, not a line extended past it or a drop to zero.
    QCOMPARE(distance[749], 17.0f);
    const Curve speed = ResampleColumn(t.time.values, t.columns[0].values, start, 1.0);
    // At start + 2 s: 1.25 + 0.25 * (3.134611602 - 2.605468698) / 1.
    QVERIFY(std::fabs(speed[150] - 1.382285726) < 1e-6);
    QCOMPARE(speed[188], 1.5f);
    QCOMPARE(speed[749], 1.5f);
}

// Sends the motion writer's output through the general table reader instead of the motion reader,
// to show that both understand the same file and that nothing is lost on the way.
void TestMeasuredTable::savedMotionImports()
{
    Curve s, v, a;
    for (int i = 0; i < SampleCount; ++i) {
        s[i] = float(std::sin(i * 0.01) * 4.0);
        v[i] = float(std::cos(i * 0.01) * 0.04);
        a[i] = float(-i * 1e-3);
    }
    // The step is passed as a float, yet the times read back are compared with i * 10.0 /
    // SampleCount worked out in double. A step rounded to float and multiplied up would miss these
    // by far more than QCOMPARE allows.
    const TableResult result = ReadMeasuredTable(WriteMotionCsv(s, v, a, 10.0f / SampleCount));
    QVERIFY2(result.ok, qPrintable(result.message));
    const MeasuredTable &t = result.table;
    QCOMPARE(t.time.name, QStringLiteral("t"));
    QCOMPARE(t.columns.size(), std::size_t(3));
    QCOMPARE(t.columns[2].unit, QStringLiteral("m/s²"));
    QCOMPARE(t.time.values.size(), std::size_t(SampleCount));
    for (int i = 0; i < SampleCount; ++i)
        QCOMPARE(t.time.values[i], i * 10.0 / SampleCount);

    // Of the three columns the proposal must choose s in metres, index 0, for the s diagram. Its
    // factor 1.0 goes into the resampling below, where another factor would change the curve.
    const ColumnProposal p = ProposeColumn(t);
    QCOMPARE(p.column, 0);
    QCOMPARE(p.quantity, DiagramS);
    QCOMPARE(p.factor, 1.0);
    QVERIFY(p.recognised);
    // Its samples fall on the rows' times, so resampling gives the curves back.
    const Curve back = ResampleColumn(t.time.values, t.columns[0].values, 0.0, p.factor);
    // memcmp demands identical bits, where QCOMPARE on floats would let small differences pass.
    QVERIFY(std::memcmp(back.data(), s.data(), sizeof(Curve)) == 0);
    const Curve backA = ResampleColumn(t.time.values, t.columns[2].values, 0.0, 1.0);
    QVERIFY(std::memcmp(backA.data(), a.data(), sizeof(Curve)) == 0);
}

// The messages are compared in full, so a changed word in the reader needs the same change here.
// Line numbers in them count from 1 and include the header.
void TestMeasuredTable::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // %1 takes the number of rows in words, "keine Zeile" or "nur eine Zeile". Rows without a time
    // do not count, which is why two rows of data can still be reported as none.
    const QString fewRows = QStringLiteral("Die Tabelle hat %1 mit einer Zeit, nötig sind mindestens zwei.");
    const QString noData = QStringLiteral("Die Tabelle hat neben der Zeit keine Spalte mit Messwerten.");
    QTest::newRow("empty file") << QByteArray() << "Die Datei ist leer.";
    QTest::newRow("a byte order mark and blank lines") << QByteArray("\xEF\xBB\xBF\r\n \n\t") << "Die Datei ist leer.";
    // The length has to be given, or QByteArray would end the text at the first NUL and the
    // fixture would be a valid table. The same goes for the picture below.
    QTest::newRow("a NUL byte") << QByteArray("t,x\n0,1\n1,2\0\n", 14)
                                << "Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes.";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                               << "Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes.";
    QTest::newRow("only a header") << QByteArray("\"Time (s)\",\"Speed (m/s)\"\n") << fewRows.arg("keine Zeile");
    QTest::newRow("one row") << QByteArray("t;x\n0;1\n") << fewRows.arg("nur eine Zeile");
    QTest::newRow("no time in any row") << QByteArray("t,x\nNaN,1\n,2\n") << fewRows.arg("keine Zeile");
    QTest::newRow("only a time column") << QByteArray("Zeit\n0\n1\n2\n") << noData;
    // Two rows with good times pass the row check, but the one data column consists of gaps. Such
    // a column counts as none, hence the same message as for a file with a time column alone.
    QTest::newRow("a column without a value") << QByteArray("t,x\n0,NaN\n1,\n") << noData;
    // A column of words makes the whole table fail; it is not skipped as a column without data.
    QTest::newRow("text column") << QByteArray("t,Kommentar\n0,los\n1,halt\n")
                                 << "In Zeile 2 steht „los“, das ist keine Zahl.";
    QTest::newRow("a word among numbers") << QByteArray("t,x\n0,1\n1,abc\n")
                                          << "In Zeile 3 steht „abc“, das ist keine Zahl.";
    QTest::newRow("a time of day that is none") << QByteArray("Zeit;x\n12:00:00;1\n12:61:00;2\n")
                                                << "In Zeile 3 steht „12:61:00“, das ist keine Zahl.";
    // Clock times appear in the message as seconds since midnight: 23 × 3600 + 59 × 60 + 59 =
    // 86399. Without a date there is no guessing that a new day has begun.
    QTest::newRow("a time of day going back") << QByteArray("Zeit;x\n23:59:59;1\n00:00:01;2\n")
                                              << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 3 folgt aber 1 s auf 86399 s.";
    // NaN is read as a gap, an infinity is not: it is refused like a word.
    QTest::newRow("an infinity") << QByteArray("t,x\n0,1\n1,-Infinity\n")
                                 << "In Zeile 3 steht „-Infinity“, das ist keine Zahl.";
    QTest::newRow("beyond the double range") << QByteArray("t,x\n0,1\n1,1e400\n")
                                             << "In Zeile 3 steht „1e400“, diese Zahl liegt außerhalb des Zahlenbereichs.";
    // Times must strictly increase, so an equal one is refused too. The message writes 0,5 with a
    // German comma although the file has a point.
    QTest::newRow("the same time twice") << QByteArray("t,x\n0,1\n0.5,2\n0.5,3\n")
                                         << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 4 folgt aber 0,5 s auf 0,5 s.";
    QTest::newRow("time going back") << QByteArray("t;x\n1;1\n0,25;2\n")
                                     << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 3 folgt aber 0,25 s auf 1 s.";
    // An extra cell with a value is an error, unlike the empty extra cells that readsTable
    // accepts.
    QTest::newRow("a cell more than the header") << QByteArray("t,x\n0,1\n1,2,3\n")
                                                 << "Zeile 3 hat mehr Spalten als die Kopfzeile (2).";
    // Two decimal numbers per row were meant, but with the comma as separator the first line has
    // two cells and the second three. There is no header, so the message compares with the first
    // line instead.
    QTest::newRow("decimal commas where commas separate") << QByteArray("0,1\n1,2,5\n")
                                                          << "Zeile 2 hat mehr Spalten als die erste Zeile (2).";
    // Builds "t" and x1 to x64, 65 names, and below it a row of "0" with 64 commas, 65 cells as
    // well. The time counts towards the limit of 64.
    QByteArray wide = "t";
    for (int c = 1; c <= 64; ++c)
        wide += ",x" + QByteArray::number(c);
    QTest::newRow("65 columns") << wide + "\n0" + QByteArray(64, ',') << "Die Tabelle hat mehr als 64 Spalten.";
    QByteArray tall = "t,x\n";
    // The text grows to about 8.9 MB; reserving more than that at once spares the loop repeated
    // reallocation.
    tall.reserve(12 * 1000 * 1000);
    // Counting from 0 up to and including 1000000 gives 1,000,001 rows, one more than is read. The
    // times increase by 1, so no other rule can refuse the table first.
    for (int r = 0; r <= 1000000; ++r)
        tall += QByteArray::number(r) + ",1\n";
    QTest::newRow("1,000,001 rows") << tall
                                    << "Die Tabelle hat mehr als 1.000.000 Zeilen mit Messwerten, so viele werden nicht gelesen.";
}

void TestMeasuredTable::refuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const TableResult result = ReadMeasuredTable(bytes);
    QVERIFY(!result.ok);
    QCOMPARE(result.message, message);
}

// The way through a real file: the raw bytes must be handed back unchanged beside the table, and
// the message must be empty on success. The name has a blank in it, which the path must survive.
void TestMeasuredTable::loadsFile()
{
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Messung Fahrstuhl.csv"));
    WriteFile(path, GermanSheet);
    const LoadedTable loaded = LoadTableFile(path);
    QVERIFY2(loaded.ok, qPrintable(loaded.message));
    QVERIFY(loaded.message.isEmpty());
    QCOMPARE(loaded.bytes, GermanSheet);
    QCOMPARE(loaded.table.columns.size(), std::size_t(1));
    QCOMPARE(loaded.table.columns[0].values[4], 200.0);
}

void TestMeasuredTable::loadRefuses_data()
{
    // The word in "what" selects the branch of loadRefuses that prepares the file, and also forms
    // its name. "cause" is a part of the message, not the whole.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("cause");

    // Two kinds of failure have different wording: the file could not be read at all, or it was
    // read and is no table. The second kind carries the table reader's own message.
    const QString notRead = QStringLiteral("konnte nicht gelesen werden: ");
    // No branch of loadRefuses handles "missing", and that is the point: the path is used without
    // a file being made.
    QTest::newRow("a name that does not exist") << "missing" << notRead + "Sie existiert nicht.";
    QTest::newRow("a directory") << "directory" << notRead + "Das ist ein Ordner, keine Datei.";
    QTest::newRow("no read permission") << "unreadable" << notRead + "Es fehlt die Berechtigung, sie zu lesen.";
    QTest::newRow("a folder without permission") << "lockedfolder"
                                                 << notRead + "Es fehlt die Berechtigung, ihren Ordner zu öffnen.";
    // One byte over the limit is shown as 50,1 MB, so the size is rounded up. Rounded to the
    // nearest tenth it would read as 50 MB, the very size that is still allowed.
    QTest::newRow("one byte over 50 MB, judged before reading")
        << "huge" << notRead + "Sie ist 50,1 MB groß, gelesen werden Dateien bis 50 MB.";
    // The file consists of zero bytes, so the complaint about binary data proves that it got past
    // the size check and was read.
    QTest::newRow("exactly 50 MB is read, and then judged")
        << "limit" << "konnte nicht als Messreihe gelesen werden: Das ist keine Textdatei";
    QTest::newRow("a read error") << "readerror" << notRead + "Beim Lesen ist ein Fehler aufgetreten";
    QTest::newRow("an empty file") << "empty" << "konnte nicht als Messreihe gelesen werden: Die Datei ist leer.";
}

// Prepares the file or folder for the row, then loads it in one common place at the end. QSKIP
// leaves the test early where the user or the system cannot produce the failure.
void TestMeasuredTable::loadRefuses()
{
    QFETCH(QString, what);
    QFETCH(QString, cause);
    QVERIFY(dir.isValid());

    QString path = dir.filePath(what + QStringLiteral(".csv"));
    QString lockedFolder;
    // Runs on each way out, including a failed QVERIFY or a QSKIP, since these return from the
    // function. The folder name is captured by reference because it is set later, and it must be
    // declared before the guard so that it still exists when the guard runs.
    const auto unlock = qScopeGuard([&lockedFolder] {
        if (!lockedFolder.isEmpty()) // so that the temporary folder can be removed
            QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (what == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(what + QStringLiteral(".csv")));
    } else if (what == QLatin1String("unreadable")) {
        WriteFile(path, GermanSheet);
        // An empty Permissions value takes away the owner's rights too. The file has to be written
        // before this step.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // Root may open files whatever their permissions say, so the condition is tried out first.
        // Without this the row would fail for root though the loader does nothing wrong.
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    } else if (what == QLatin1String("lockedfolder")) {
        QVERIFY(QDir(dir.path()).mkdir(what));
        path = dir.filePath(what + QStringLiteral("/locked.csv"));
        WriteFile(path, GermanSheet);
        lockedFolder = dir.filePath(what);
        // Without the execute right a folder may be listed but nothing in it reached. The file is
        // created beforehand, as that would no longer work now. lockedFolder is set first so that
        // the guard restores the rights even if this step fails.
        QVERIFY(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (QFileInfo::exists(path))
            QSKIP("this user searches folders without permission (root)");
    } else if (what == QLatin1String("huge") || what == QLatin1String("limit")) {
        QFile f(path); // sparse: no 50 MB are written
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Extends the empty file to its size without writing data; what is read from the extension
        // is zeros. "limit" gets exactly MaxTableFileSize and "huge" one byte more.
        QVERIFY(f.resize(MaxTableFileSize + (what == QLatin1String("huge") ? 1 : 0)));
    } else if (what == QLatin1String("empty")) {
        WriteFile(path, QByteArray());
    } else if (what == QLatin1String("readerror")) {
        // Reading the process's own memory at address 0 fails with an I/O error.
        path = QStringLiteral("/proc/self/mem");
        if (!QFileInfo::exists(path))
            QSKIP("no /proc/self/mem to provoke a read error with");
    }

    const LoadedTable loaded = LoadTableFile(path);
    QVERIFY(!loaded.ok);
    // The message must start with the path as the platform writes it, then the cause follows
    // somewhere behind. Both are checked apart, so a wrong path and a wrong reason can be told
    // from each other.
    QVERIFY2(loaded.message.startsWith(QStringLiteral("Die Datei „%1“ ").arg(QDir::toNativeSeparators(path))),
             qPrintable(loaded.message));
    QVERIFY2(loaded.message.contains(cause), qPrintable(loaded.message));
    // A failed load must not leave a partly filled table behind that a caller could use by
    // mistake.
    QVERIFY(loaded.table.columns.empty());
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestMeasuredTable)
#include "tst_measuredtable.moc"
