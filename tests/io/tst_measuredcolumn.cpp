// Tests of choosing and converting a measured column: the column the import
// proposes, the factors of units into SI units, and the resampling onto the
// 10 s window. Every fixture is made here or in measuredfixtures.h.
#include "measuredcolumn.h"
#include "measuredfixtures.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(DiagramId)

namespace {

const QByteArray KmPerHour = "Zeit (s);Tempo (km/h)\n0;0\n1;36\n2;72\n";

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

} // namespace

class TestMeasuredColumn : public QObject {
    Q_OBJECT

private slots:
    void proposesColumn_data();
    void proposesColumn();
    void unitFactor_data();
    void unitFactor();
    void resamples_data();
    void resamples();
    void resamplesOverADuration();
    void coveringDuration_data();
    void coveringDuration();
};

void TestMeasuredColumn::proposesColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("recognised");

    QTest::newRow("phone GPS: the first fully named column, the speed")
        << PhoneGps << "Speed" << DiagramV << 1.0 << true;
    QTest::newRow("distance in km") << QByteArray("\"Time (s)\",\"Distance (km)\"\n0,1\n1,2\n") << "Distance"
                                    << DiagramS << 1000.0 << true;
    QTest::newRow("German Weg in cm") << GermanSheet << "Weg" << DiagramS << 0.01 << true;
    QTest::newRow("km/h by its unit alone") << KmPerHour << "Tempo" << DiagramV << 1.0 / 3.6 << true;
    QTest::newRow("Vernier: the position first") << Vernier << "Data Set 1:Position" << DiagramS << 1.0
                                                 << true;
    QTest::newRow("lift: the axis with the ride") << PhoneAcceleration() << "Linear Acceleration z"
                                                  << DiagramA << 1.0 << true;
    QTest::newRow("cm/s² by unit and name") << QByteArray("Zeit;Beschleunigung (cm/s²)\n0;1\n1;2\n")
                                            << "Beschleunigung" << DiagramA << 0.01 << true;
    QTest::newRow("a unit beats a bare name") << QByteArray("t;Ort;Höhe (m)\n0;1;2\n1;2;3\n") << "Höhe"
                                              << DiagramS << 1.0 << true;
    QTest::newRow("a name alone: v") << QByteArray("t;v\n0;1\n1;2\n") << "v" << DiagramV << 1.0 << true;
    QTest::newRow("t / s and v / m/s") << QByteArray("t / s;v / m/s\n0;1\n1;2\n") << "v" << DiagramV << 1.0
                                       << true;
    QTest::newRow("nothing said: the first column with values, as a position")
        << QByteArray("Zeit;Leer;Wert;Anderes\n0;;5;6\n1;;7;8\n") << "Wert" << DiagramS << 1.0 << false;
    QTest::newRow("no header at all") << QByteArray("0\t1\n1\t2\n") << "Spalte 2" << DiagramS << 1.0
                                      << false;
}

void TestMeasuredColumn::proposesColumn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(DiagramId, quantity);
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

void TestMeasuredColumn::unitFactor_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<DiagramId>("quantity");
    QTest::addColumn<double>("factor");
    const auto P = DiagramS, V = DiagramV, A = DiagramA;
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

void TestMeasuredColumn::unitFactor()
{
    QFETCH(QString, unit);
    QFETCH(DiagramId, quantity);
    QFETCH(double, factor);
    QCOMPARE(UnitFactor(unit, quantity), factor);
}

void TestMeasuredColumn::resamples_data()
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

void TestMeasuredColumn::resamples()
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

// The window of another duration: sample i at i · T / 750 s.
void TestMeasuredColumn::resamplesOverADuration()
{
    std::vector<double> time, squares;
    for (int k = 0; k <= 20; ++k) {
        time.push_back(k);
        squares.push_back(k * k);
    }
    const Curve twenty = ResampleColumn(time, squares, 0.0, 1.0, 20.0);
    QCOMPARE(twenty[375], 100.0f);                    // 10 s
    QCOMPARE(twenty[75], 4.0f);                       // 2 s
    QCOMPARE(twenty[749], float(361 + 39 * (749 * 20 / 750.0 - 19))); // 19.97 s, between 19 and 20 s
    const Curve one = ResampleColumn(time, squares, 2.0, 1.0, 1.0);
    QCOMPARE(one[0], 4.0f);
    QCOMPARE(one[375], 6.5f); // 2.5 s, halfway from 4 to 9
    // The default window is 10 s, as it always was.
    const Curve ten = ResampleColumn(time, squares, 0.0, 1.0);
    QVERIFY(std::memcmp(&ten, &twenty, sizeof ten) != 0);
    const Curve tenTold = ResampleColumn(time, squares, 0.0, 1.0, 10.0);
    QVERIFY(std::memcmp(&ten, &tenTold, sizeof ten) == 0);
}

void TestMeasuredColumn::coveringDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<float>("duration");
    QTest::newRow("nothing: 1 s") << 0.0 << 1.0f;
    QTest::newRow("9.9867 s, the last sample of 10 s") << 749 / 75.0 << 10.0f;
    QTest::newRow("10 s: beyond the last sample of 10 s, 20 s") << 10.0 << 20.0f;
    QTest::newRow("45 s: 60 s") << 45.0 << 60.0f;
    QTest::newRow("an hour: 120 s") << 3600.0 << 120.0f;
    QTest::newRow("NaN: 120 s") << std::nan("") << 120.0f;
}

void TestMeasuredColumn::coveringDuration()
{
    QFETCH(double, seconds);
    QFETCH(float, duration);
    QCOMPARE(CoveringDuration(seconds), duration);
}

QTEST_GUILESS_MAIN(TestMeasuredColumn)
#include "tst_measuredcolumn.moc"
