// Tests of the measured-data import: tables as phone sensor apps, motion
// detector software and spreadsheets export them, the column the import
// proposes, the resampling onto the 10 s window, the tables it refuses, and
// loading a table file. Every fixture is made here.
#include "measuredtable.h"
#include "motionfile.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(Quantity)

namespace {

// A phyphox "Location (GPS)" export: quoted headers, E numbers, a distance in
// km, and no distance in the last row.
const QByteArray PhoneGps = "\"Time (s)\",\"Speed (m/s)\",\"Distance (km)\"\n"
                            "1.134611602E0,0.000000000E0,9.977472686E-3\n"
                            "1.606718750E0,2.700000107E-1,1.553454688E-2\n"
                            "2.605468698E0,1.250000000E0,1.700000000E-2\n"
                            "3.605468698E0,1.500000000E0,NaN\n";

// A German spreadsheet: semicolons, decimal commas, CRLF, "Größe in Einheit".
const QByteArray GermanSheet = "Zeit in s;Weg in cm\r\n0;0\r\n0,5;12,5\r\n1;50\r\n1,5;112,5\r\n2;200\r\n";

// Tab separated, the time axis starting at 3 s.
const QByteArray TabOffset = "Time (s)\tPosition (m)\n3.0\t1.0\n3.5\t1.5\n4.0\t3.0\n";

const QByteArray KmPerHour = "Zeit (s);Tempo (km/h)\n0;0\n1;36\n2;72\n";

// Vernier Graphical Analysis: a data-set prefix, no blank before the unit.
const QByteArray Vernier = "Data Set 1:Time(s),Data Set 1:Position(m),Data Set 1:Velocity(m/s),"
                           "Data Set 1:Acceleration(m/s\xC2\xB2)\n"
                           "0,0.24359999597072601,0.00050505905440359402,0.036660551461965986\n"
                           "0.033000000000000002,0.24359999597072601,0.0013889123996098836,0.044114253043744604\n"
                           "0.066000000000000003,0.24390000104904175,0.0037374219509086221,0.038580025775543751\n";

// A phyphox acceleration export of a lift: x and y only noise, z the ride.
QByteArray PhoneAcceleration()
{
    QByteArray out = "\"Time (s)\",\"Linear Acceleration x (m/s^2)\",\"Linear Acceleration y (m/s^2)\","
                     "\"Linear Acceleration z (m/s^2)\",\"Absolute acceleration (m/s^2)\"\n";
    for (int k = 0; k < 40; ++k) {
        const double x = (k % 2 ? 0.01 : -0.01), y = (k % 3 - 1) * 0.02, z = k < 20 ? 1.0 : -1.0;
        for (const double value : {k * 0.01, x, y, z, std::sqrt(x * x + y * y + z * z)})
            out += QByteArray::number(value, 'E', 9) + ',';
        out.chop(1);
        out += '\n';
    }
    return out;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestMeasuredTable : public QObject {
    Q_OBJECT

private slots:
    void readsTable_data();
    void readsTable();
    void gapKeepsOtherColumns();
    void savedMotionImports();
    void refuses_data();
    void refuses();
    void proposesColumn_data();
    void proposesColumn();
    void unitFactor_data();
    void unitFactor();
    void resamples_data();
    void resamples();
    void loadsFile();
    void loadRefuses_data();
    void loadRefuses();

private:
    QTemporaryDir dir;
};

void TestMeasuredTable::readsTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("format"); // separator, decimal mark, 'H' for a header
    QTest::addColumn<QString>("time");   // the time column's name and unit
    QTest::addColumn<QStringList>("columns"); // "name|unit" of each data column
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<int>("column");
    QTest::addColumn<QList<double>>("values"); // that column, NaN for a gap

    const double gap = std::nan("");
    QTest::newRow("phone GPS with NaN") << PhoneGps << ",.H" << "Time|s" << QStringList{"Speed|m/s", "Distance|km"}
                                        << QList<double>{1.134611602, 1.60671875, 2.605468698, 3.605468698} << 1
                                        << QList<double>{9.977472686e-3, 1.553454688e-2, 1.7e-2, gap};
    QTest::newRow("German spreadsheet") << GermanSheet << ";,H" << "Zeit|s" << QStringList{"Weg|cm"}
                                        << QList<double>{0, 0.5, 1, 1.5, 2} << 0
                                        << QList<double>{0, 12.5, 50, 112.5, 200};
    QTest::newRow("tabs, starting at 3 s") << TabOffset << "\t.H" << "Time|s" << QStringList{"Position|m"}
                                           << QList<double>{3, 3.5, 4} << 0 << QList<double>{1, 1.5, 3};
    QTest::newRow("Vernier") << Vernier << ",.H" << "Data Set 1:Time|s"
                             << QStringList{"Data Set 1:Position|m", "Data Set 1:Velocity|m/s",
                                            "Data Set 1:Acceleration|m/s²"}
                             << QList<double>{0, 0.033, 0.066} << 1
                             << QList<double>{0.00050505905440359402, 0.0013889123996098836, 0.0037374219509086221};
    QTest::newRow("no header") << QByteArray("0;1,5\n1;-2,5e1\n") << ";,-" << "Spalte 1|"
                               << QStringList{"Spalte 2|"} << QList<double>{0, 1} << 0 << QList<double>{1.5, -25};
    QTest::newRow("BOM, CRLF, no final line end, E and e numbers")
        << QByteArray("\xEF\xBB\xBFt,x\r\n0,1e3\r\n0.5,-4.230487498E-2") << ",.H" << "t|" << QStringList{"x|"}
        << QList<double>{0, 0.5} << 0 << QList<double>{1000, -4.230487498e-2};
    QTest::newRow("time as the second column") << QByteArray("Weg (m);Zeit (s)\n5;0\n6;1\n") << ";.H" << "Zeit|s"
                                               << QStringList{"Weg|m"} << QList<double>{0, 1} << 0
                                               << QList<double>{5, 6};
    QTest::newRow("time in ms becomes seconds") << QByteArray("Zeit [ms]\tv [m/s]\n0\t1\n500\t2\n1000\t3\n") << "\t.H"
                                                << "Zeit|ms" << QStringList{"v|m/s"} << QList<double>{0, 0.5, 1} << 0
                                                << QList<double>{1, 2, 3};
    QTest::newRow("a units line and a comment are skipped")
        << QByteArray("Zeit;Weg\ns;m\n0;1\n# Messung 2\n1;2\n") << ";.H" << "Zeit|" << QStringList{"Weg|"}
        << QList<double>{0, 1} << 0 << QList<double>{1, 2};
    QTest::newRow("t / s, and a Latin-1 unit") << QByteArray("t / s;a / m/s\xB2\n0;1\n1;2\n") << ";.H" << "t|s"
                                               << QStringList{"a|m/s²"} << QList<double>{0, 1} << 0
                                               << QList<double>{1, 2};
    QTest::newRow("trailing empty cells, blank lines, blanks")
        << QByteArray("t;x\n\n 0 ; 1 ;;\n\n1;;\n2; 3;\n\n") << ";.H" << "t|" << QStringList{"x|"}
        << QList<double>{0, 1, 2} << 0 << QList<double>{1, gap, 3};

    const QString utf16Text = QStringLiteral("Zeit\tWeg (m)\r\n0\t1,5\r\n1\t2,5\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    QTest::newRow("spreadsheet Unicode text (UTF-16 LE)") << utf16 << "\t,H" << "Zeit|" << QStringList{"Weg|m"}
                                                          << QList<double>{0, 1} << 0 << QList<double>{1.5, 2.5};
}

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
    QCOMPARE(table.time.name + QLatin1Char('|') + table.time.unit, time);
    QStringList found;
    for (const MeasuredColumn &c : table.columns) {
        found += c.name + QLatin1Char('|') + c.unit;
        QCOMPARE(c.values.size(), table.time.values.size());
    }
    QCOMPARE(found, columns);
    QCOMPARE(int(table.time.values.size()), times.size());
    for (int r = 0; r < times.size(); ++r) {
        QVERIFY(std::fabs(table.time.values[r] - times[r]) <= 1e-12 * std::max(1.0, std::fabs(times[r])));
        const double got = table.columns[std::size_t(column)].values[r];
        if (std::isnan(values[r]))
            QVERIFY2(std::isnan(got), qPrintable(QString::number(got)));
        else
            QCOMPARE(got, values[r]);
    }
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
    const Curve distance = ResampleColumn(t.time.values, t.columns[1].values, start, UnitFactor(t.columns[1].unit, Quantity::Position));
    QCOMPARE(distance[0], float(9.977472686));
    QCOMPARE(distance[112], 17.0f);
    QCOMPARE(distance[749], 17.0f);
    const Curve speed = ResampleColumn(t.time.values, t.columns[0].values, start, 1.0);
    // At start + 2 s: 1.25 + 0.25 * (3.134611602 - 2.605468698) / 1.
    QVERIFY(std::fabs(speed[150] - 1.382285726) < 1e-6);
    QCOMPARE(speed[188], 1.5f);
    QCOMPARE(speed[749], 1.5f);
}

void TestMeasuredTable::savedMotionImports()
{
    Curve s, v, a;
    for (int i = 0; i < SampleCount; ++i) {
        s[i] = float(std::sin(i * 0.01) * 4.0);
        v[i] = float(std::cos(i * 0.01) * 0.04);
        a[i] = float(-i * 1e-3);
    }
    const TableResult result = ReadMeasuredTable(WriteMotionCsv(s, v, a, 10.0f / SampleCount));
    QVERIFY2(result.ok, qPrintable(result.message));
    const MeasuredTable &t = result.table;
    QCOMPARE(t.time.name, QStringLiteral("t"));
    QCOMPARE(t.columns.size(), std::size_t(3));
    QCOMPARE(t.columns[2].unit, QStringLiteral("m/s²"));
    QCOMPARE(t.time.values.size(), std::size_t(SampleCount));
    for (int i = 0; i < SampleCount; ++i)
        QCOMPARE(t.time.values[i], i * 10.0 / SampleCount);

    const ColumnProposal p = ProposeColumn(t);
    QCOMPARE(p.column, 0);
    QCOMPARE(p.quantity, Quantity::Position);
    QCOMPARE(p.factor, 1.0);
    QVERIFY(p.recognised);
    // Its samples fall on the rows' times, so resampling gives the curves back.
    const Curve back = ResampleColumn(t.time.values, t.columns[0].values, 0.0, p.factor);
    QVERIFY(std::memcmp(back.data(), s.data(), sizeof(Curve)) == 0);
    const Curve backA = ResampleColumn(t.time.values, t.columns[2].values, 0.0, 1.0);
    QVERIFY(std::memcmp(backA.data(), a.data(), sizeof(Curve)) == 0);
}

void TestMeasuredTable::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QString fewRows = QStringLiteral("Die Tabelle hat %1 mit einer Zeit, nötig sind mindestens zwei.");
    const QString noData = QStringLiteral("Die Tabelle hat neben der Zeit keine Spalte mit Messwerten.");
    QTest::newRow("empty file") << QByteArray() << "Die Datei ist leer.";
    QTest::newRow("a byte order mark and blank lines") << QByteArray("\xEF\xBB\xBF\r\n \n\t") << "Die Datei ist leer.";
    QTest::newRow("a NUL byte") << QByteArray("t,x\n0,1\n1,2\0\n", 14)
                                << "Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes.";
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)
                               << "Das ist keine Textdatei: Sie enthält Binärdaten wie Null-Bytes.";
    QTest::newRow("only a header") << QByteArray("\"Time (s)\",\"Speed (m/s)\"\n") << fewRows.arg("keine Zeile");
    QTest::newRow("one row") << QByteArray("t;x\n0;1\n") << fewRows.arg("nur eine Zeile");
    QTest::newRow("no time in any row") << QByteArray("t,x\nNaN,1\n,2\n") << fewRows.arg("keine Zeile");
    QTest::newRow("only a time column") << QByteArray("Zeit\n0\n1\n2\n") << noData;
    QTest::newRow("a column without a value") << QByteArray("t,x\n0,NaN\n1,\n") << noData;
    QTest::newRow("text column") << QByteArray("t,Kommentar\n0,los\n1,halt\n")
                                 << "In Zeile 2 steht „los“, das ist keine Zahl.";
    QTest::newRow("a word among numbers") << QByteArray("t,x\n0,1\n1,abc\n")
                                          << "In Zeile 3 steht „abc“, das ist keine Zahl.";
    QTest::newRow("an infinity") << QByteArray("t,x\n0,1\n1,-Infinity\n")
                                 << "In Zeile 3 steht „-Infinity“, das ist keine Zahl.";
    QTest::newRow("beyond the double range") << QByteArray("t,x\n0,1\n1,1e400\n")
                                             << "In Zeile 3 steht „1e400“, diese Zahl liegt außerhalb des Zahlenbereichs.";
    QTest::newRow("the same time twice") << QByteArray("t,x\n0,1\n0.5,2\n0.5,3\n")
                                         << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 4 folgt aber 0,5 s auf 0,5 s.";
    QTest::newRow("time going back") << QByteArray("t;x\n1;1\n0,25;2\n")
                                     << "Die Zeit muss von Zeile zu Zeile zunehmen, in Zeile 3 folgt aber 0,25 s auf 1 s.";
    QTest::newRow("a cell more than the header") << QByteArray("t,x\n0,1\n1,2,3\n")
                                                 << "Zeile 3 hat mehr Spalten als die Kopfzeile (2).";
    QTest::newRow("decimal commas where commas separate") << QByteArray("0,1\n1,2,5\n")
                                                          << "Zeile 2 hat mehr Spalten als die erste Zeile (2).";
    QByteArray wide = "t";
    for (int c = 1; c <= 64; ++c)
        wide += ",x" + QByteArray::number(c);
    QTest::newRow("65 columns") << wide + "\n0" + QByteArray(64, ',') << "Die Tabelle hat mehr als 64 Spalten.";
    QByteArray tall = "t,x\n";
    tall.reserve(12 * 1000 * 1000);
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

void TestMeasuredTable::proposesColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("recognised");

    QTest::newRow("phone GPS: the first fully named column, the speed")
        << PhoneGps << "Speed" << Quantity::Velocity << 1.0 << true;
    QTest::newRow("distance in km") << QByteArray("\"Time (s)\",\"Distance (km)\"\n0,1\n1,2\n") << "Distance"
                                    << Quantity::Position << 1000.0 << true;
    QTest::newRow("German Weg in cm") << GermanSheet << "Weg" << Quantity::Position << 0.01 << true;
    QTest::newRow("km/h by its unit alone") << KmPerHour << "Tempo" << Quantity::Velocity << 1.0 / 3.6 << true;
    QTest::newRow("Vernier: the position first") << Vernier << "Data Set 1:Position" << Quantity::Position << 1.0
                                                 << true;
    QTest::newRow("lift: the axis with the ride") << PhoneAcceleration() << "Linear Acceleration z"
                                                  << Quantity::Acceleration << 1.0 << true;
    QTest::newRow("cm/s² by unit and name") << QByteArray("Zeit;Beschleunigung (cm/s²)\n0;1\n1;2\n")
                                            << "Beschleunigung" << Quantity::Acceleration << 0.01 << true;
    QTest::newRow("a unit beats a bare name") << QByteArray("t;Ort;Höhe (m)\n0;1;2\n1;2;3\n") << "Höhe"
                                              << Quantity::Position << 1.0 << true;
    QTest::newRow("a name alone: v") << QByteArray("t;v\n0;1\n1;2\n") << "v" << Quantity::Velocity << 1.0 << true;
    QTest::newRow("t / s and v / m/s") << QByteArray("t / s;v / m/s\n0;1\n1;2\n") << "v" << Quantity::Velocity << 1.0
                                       << true;
    QTest::newRow("nothing said: the first column with values, as a position")
        << QByteArray("Zeit;Leer;Wert;Anderes\n0;;5;6\n1;;7;8\n") << "Wert" << Quantity::Position << 1.0 << false;
    QTest::newRow("no header at all") << QByteArray("0\t1\n1\t2\n") << "Spalte 2" << Quantity::Position << 1.0
                                      << false;
}

void TestMeasuredTable::proposesColumn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(Quantity, quantity);
    QFETCH(double, factor);
    QFETCH(bool, recognised);

    const TableResult result = ReadMeasuredTable(bytes);
    QVERIFY2(result.ok, qPrintable(result.message));
    const ColumnProposal p = ProposeColumn(result.table);
    QVERIFY(p.column >= 0 && p.column < int(result.table.columns.size()));
    QCOMPARE(result.table.columns[std::size_t(p.column)].name, name);
    QCOMPARE(p.quantity, quantity);
    QCOMPARE(p.factor, factor);
    QCOMPARE(p.recognised, recognised);
}

void TestMeasuredTable::unitFactor_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("factor");
    const auto P = Quantity::Position, V = Quantity::Velocity, A = Quantity::Acceleration;
    QTest::newRow("m") << "m" << P << 1.0;
    QTest::newRow("cm") << "cm" << P << 0.01;
    QTest::newRow("mm") << "mm" << P << 0.001;
    QTest::newRow("km") << "km" << P << 1000.0;
    QTest::newRow("m/s") << "m/s" << V << 1.0;
    QTest::newRow("m s^-1") << "m s^-1" << V << 1.0;
    QTest::newRow("cm/s") << "cm/s" << V << 0.01;
    QTest::newRow("km/h") << "km/h" << V << 1.0 / 3.6;
    QTest::newRow("m/s²") << "m/s²" << A << 1.0;
    QTest::newRow("m/s^2") << "m/s^2" << A << 1.0;
    QTest::newRow("m/s2") << "m/s2" << A << 1.0;
    QTest::newRow("M/S/S") << "M/S/S" << A << 1.0;
    QTest::newRow("m·s⁻²") << "m·s⁻²" << A << 1.0;
    QTest::newRow("cm/s²") << "cm/s²" << A << 0.01;
    QTest::newRow("km/h asked as a position") << "km/h" << P << 1.0;
    QTest::newRow("cm asked as an acceleration") << "cm" << A << 1.0;
    QTest::newRow("no unit") << "" << V << 1.0;
    QTest::newRow("degrees") << "°" << P << 1.0;
}

void TestMeasuredTable::unitFactor()
{
    QFETCH(QString, unit);
    QFETCH(Quantity, quantity);
    QFETCH(double, factor);
    QCOMPARE(UnitFactor(unit, quantity), factor);
}

void TestMeasuredTable::resamples_data()
{
    QTest::addColumn<QList<double>>("time");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<QPointF>>("samples"); // (index, value worked out by hand)

    QList<double> everySecond, squares;
    for (int k = 0; k <= 20; ++k) {
        everySecond += k;
        squares += k * k;
    }
    const double nan = std::nan("");
    QTest::newRow("2 s recording: the last value holds")
        << QList<double>{0, 2} << QList<double>{0, 4} << 0.0 << 1.0
        << QList<QPointF>{{0, 0}, {75, 2}, {150, 4}, {600, 4}, {749, 4}};
    QTest::newRow("20 s recording: the first 10 s")
        << everySecond << squares << 0.0 << 1.0
        << QList<QPointF>{{375, 25}, {700, 81 + 19 / 3.0}, {749, 81 + 19 * (749 / 75.0 - 9)}};
    QTest::newRow("uneven spacing") << QList<double>{0, 0.5, 3, 10} << QList<double>{0, 1, -4, 10} << 0.0 << 1.0
                                    << QList<QPointF>{{30, 0.8}, {37, 37 / 75.0 / 0.5}, {150, -2}, {225, -4},
                                                      {300, -2}, {749, -4 + 14 * (749 / 75.0 - 3) / 7}};
    QTest::newRow("starting at 3 s") << QList<double>{3, 3.5, 4} << QList<double>{1, 1.5, 3} << 3.0 << 1.0
                                     << QList<QPointF>{{0, 1}, {15, 1.2}, {60, 2.4}, {75, 3}, {749, 3}};
    QTest::newRow("before the first point its value holds")
        << QList<double>{3, 3.5, 4} << QList<double>{1, 1.5, 3} << 0.0 << 1.0
        << QList<QPointF>{{0, 1}, {224, 1}, {225, 1}, {240, 1.2}};
    QTest::newRow("a NaN gap is bridged") << QList<double>{0, 1, 2} << QList<double>{0, nan, 4} << 0.0 << 1.0
                                          << QList<QPointF>{{75, 2}, {113, 4 * 113 / 150.0}};
    QTest::newRow("km/h to m/s") << QList<double>{0, 10} << QList<double>{36, 72} << 0.0 << 1.0 / 3.6
                                 << QList<QPointF>{{0, 10}, {375, 15}, {749, 10 + 10 * 749 / 750.0}};
    QTest::newRow("beyond the float range: held")
        << QList<double>{0, 1} << QList<double>{1e300, -1e300} << 0.0 << 1.0
        << QList<QPointF>{{0, FLT_MAX}, {37, FLT_MAX}, {75, -FLT_MAX}};
    QTest::newRow("no usable point: zero") << QList<double>{0, 1} << QList<double>{nan, nan} << 0.0 << 1.0
                                           << QList<QPointF>{{0, 0}, {749, 0}};
}

void TestMeasuredTable::resamples()
{
    QFETCH(QList<double>, time);
    QFETCH(QList<double>, values);
    QFETCH(double, start);
    QFETCH(double, factor);
    QFETCH(QList<QPointF>, samples);

    const Curve curve = ResampleColumn(std::vector<double>(time.begin(), time.end()),
                                       std::vector<double>(values.begin(), values.end()), start, factor);
    for (const QPointF &sample : samples) {
        const float got = curve[std::size_t(sample.x())];
        const double want = sample.y();
        // One float rounding of the result, and a few double roundings before.
        QVERIFY2(std::fabs(double(got) - want) <= 1e-6 * std::max(1.0, std::fabs(want)),
                 qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(sample.x()).arg(got).arg(want)));
    }
    for (const float f : curve)
        QVERIFY(std::isfinite(f));
}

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
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("cause");

    const QString notRead = QStringLiteral("konnte nicht gelesen werden: ");
    QTest::newRow("a name that does not exist") << "missing" << notRead + "Sie existiert nicht.";
    QTest::newRow("a directory") << "directory" << notRead + "Das ist ein Ordner, keine Datei.";
    QTest::newRow("no read permission") << "unreadable" << notRead + "Es fehlt die Berechtigung, sie zu lesen.";
    QTest::newRow("a folder without permission") << "lockedfolder"
                                                 << notRead + "Es fehlt die Berechtigung, ihren Ordner zu öffnen.";
    QTest::newRow("one byte over 50 MB, judged before reading")
        << "huge" << notRead + "Sie ist 50,1 MB groß, gelesen werden Dateien bis 50 MB.";
    QTest::newRow("exactly 50 MB is read, and then judged")
        << "limit" << "konnte nicht als Messreihe gelesen werden: Das ist keine Textdatei";
    QTest::newRow("a read error") << "readerror" << notRead + "Beim Lesen ist ein Fehler aufgetreten";
    QTest::newRow("an empty file") << "empty" << "konnte nicht als Messreihe gelesen werden: Die Datei ist leer.";
}

void TestMeasuredTable::loadRefuses()
{
    QFETCH(QString, what);
    QFETCH(QString, cause);
    QVERIFY(dir.isValid());

    QString path = dir.filePath(what + QStringLiteral(".csv"));
    QString lockedFolder;
    const auto unlock = qScopeGuard([&lockedFolder] {
        if (!lockedFolder.isEmpty()) // so that the temporary folder can be removed
            QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (what == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(what + QStringLiteral(".csv")));
    } else if (what == QLatin1String("unreadable")) {
        WriteFile(path, GermanSheet);
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    } else if (what == QLatin1String("lockedfolder")) {
        QVERIFY(QDir(dir.path()).mkdir(what));
        path = dir.filePath(what + QStringLiteral("/locked.csv"));
        WriteFile(path, GermanSheet);
        lockedFolder = dir.filePath(what);
        QVERIFY(QFile::setPermissions(lockedFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (QFileInfo::exists(path))
            QSKIP("this user searches folders without permission (root)");
    } else if (what == QLatin1String("huge") || what == QLatin1String("limit")) {
        QFile f(path); // sparse: no 50 MB are written
        QVERIFY(f.open(QIODevice::WriteOnly));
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
    QVERIFY2(loaded.message.startsWith(QStringLiteral("Die Datei „%1“ ").arg(QDir::toNativeSeparators(path))),
             qPrintable(loaded.message));
    QVERIFY2(loaded.message.contains(cause), qPrintable(loaded.message));
    QVERIFY(loaded.table.columns.empty());
}

QTEST_GUILESS_MAIN(TestMeasuredTable)
#include "tst_measuredtable.moc"
