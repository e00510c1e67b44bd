// Tests of choosing and converting a measured column: the column the import
// proposes, the factors of units into SI units, and the resampling onto the
// 10 s window. Every fixture is made here or in measuredfixtures.h.
#include "measuredcolumn.h"
#include "measuredfixtures.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>

// Checks, mostly table by table, the path of an import: bytes are read into a table, a column and
// its unit factor are proposed, a stretch of time is chosen, and the values are resampled into a
// curve. A slot whose name ends in _data fills rows of inputs and hand-worked results, and its
// partner fetches them by column name and runs once per row. Curves are checked at single indices,
// where index i stands for i · T / 750 s after the start, so 75 samples make one second of the 10
// s window. DiagramId is declared a metatype so that it can travel in those rows.
Q_DECLARE_METATYPE(DiagramId)

namespace {

// The column name and the semicolons are German in style, and the unit km/h is what the test row
// relies on. 36 km/h is 10 m/s.
const QByteArray KmPerHour = "Zeit (s);Tempo (km/h)\n0;0\n1;36\n2;72\n";

// A phyphox acceleration export of a lift: x and y only noise, z the ride.
QByteArray PhoneAcceleration()
{
    // Five headers stand for five values per row below. The last column, the magnitude, is never
    // smaller than z in size, so a choice by the largest value alone would land there instead of
    // on z.
    QByteArray out = "\"Time (s)\",\"Linear Acceleration x (m/s^2)\",\"Linear Acceleration y (m/s^2)\","
                     "\"Linear Acceleration z (m/s^2)\",\"Absolute acceleration (m/s^2)\"\n";
    // z is 1 for 20 rows and -1 for the next 20, so its mean is 0 and the ride shows only in its
    // spread. x flips between -0.01 and 0.01, and y runs through -0.02, 0 and 0.02. The magnitude
    // stays near 1.0 throughout, because the sign of z is lost in it.
    for (int k = 0; k < 40; ++k) {
        const double x = (k % 2 ? 0.01 : -0.01), y = (k % 3 - 1) * 0.02, z = k < 20 ? 1.0 : -1.0;
        for (const double value : {k * 0.01, x, y, z, std::sqrt(x * x + y * y + z * z)})
            out += QByteArray::number(value, 'E', 9) + ',';
        // Drops the comma after the fifth value, which would otherwise open a sixth, empty field
        // under five headers.
        out.chop(1);
        out += '\n';
    }
    return out;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs each one with the slot of the
// same name plus _data. A slot without such a partner, such as otherTimeUnit(), runs once.
// Renaming one of a pair therefore means renaming both.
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
    void stretchDuration_data();
    void stretchDuration();
    void coveringDuration_data();
    void coveringDuration();
    void movingStretch_data();
    void movingStretch();
    void gravity_data();
    void gravity();
    void proposesImport_data();
    void proposesImport();
    void importedCurve_data();
    void importedCurve();
    void otherTimeUnit();
};

// Values are streamed in the order in which the columns are added, and their types must match the
// column types. A factor is therefore written 1.0 and not 1, while a string literal goes into a
// QString column through Qt's own overload.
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
    // Several columns carry the same unit and similar names, so neither can decide; the data have
    // to.
    QTest::newRow("lift: the axis with the ride") << PhoneAcceleration() << "Linear Acceleration z"
                                                  << DiagramA << 1.0 << true;
    QTest::newRow("cm/s² by unit and name") << QByteArray("Zeit;Beschleunigung (cm/s²)\n0;1\n1;2\n")
                                            << "Beschleunigung" << DiagramA << 0.01 << true;
    // Ort comes first and is a known kind of name, but it has no unit. Höhe (m) wins because a
    // stated unit counts for more than the order of columns.
    QTest::newRow("a unit beats a bare name") << QByteArray("t;Ort;Höhe (m)\n0;1;2\n1;2;3\n") << "Höhe"
                                              << DiagramS << 1.0 << true;
    // No header gives a unit here. AccZ has the largest values but moves by only 0.1, while AccX
    // moves by 2.0, so the expected axis is the one that changes most.
    QTest::newRow("Science Journal: AccX ... AccZ are an acceleration")
        << QByteArray("relative_time,LinearAccelerometerSensor,AccX,AccY,AccZ\n0,0,0.1,0,9.8\n"
                      "15,0.5,2.1,0.1,9.7\n37975,0,0.1,0,9.8\n")
        << "AccX" << DiagramA << 1.0 << true;
    // Altitude comes first, has a unit and changes by more in number (19 against 1), yet the speed
    // is expected.
    QTest::newRow("a speed beats a GPS altitude") << QByteArray("Time (s),Altitude (m),Speed (m/s)\n0,120,0\n"
                                                                "1,139,1\n2,121,0.5\n")
                                                  << "Speed" << DiagramV << 1.0 << true;
    // The third header contains the word velocity, but its unit is s, so it is a second time
    // column. A match on the name alone would pick it before the real velocity.
    QTest::newRow("the lift's velocity, not its time") << QByteArray("\"Time (s)\",\"Height (m)\","
                                                                     "\"Time (velocity) (s)\",\"Velocity (m/s)\"\n"
                                                                     "0,1,0.5,0\n1,2,1.5,1\n")
                                                       << "Velocity" << DiagramV << 1.0 << true;
    // As the unit of an acceleration, g means standard gravity, so the factor is StandardGravity
    // and not 1.
    QTest::newRow("acceleration in g") << QByteArray("t;Beschleunigung (g)\n0;1\n1;2\n") << "Beschleunigung"
                                       << DiagramA << StandardGravity << true;
    QTest::newRow("German names alone") << QByteArray("Zeit;Geschwindigkeit;Strecke\n0;1;0\n1;2;1\n")
                                        << "Geschwindigkeit" << DiagramV << 1.0 << true;
    QTest::newRow("Tempo alone") << QByteArray("t;Tempo\n0;1\n1;2\n") << "Tempo" << DiagramV << 1.0 << true;
    QTest::newRow("a name alone: v") << QByteArray("t;v\n0;1\n1;2\n") << "v" << DiagramV << 1.0 << true;
    // The unit here follows a spaced slash instead of standing in brackets. The slash inside m/s
    // must not split the header again, or the name and the unit would both come out wrong.
    QTest::newRow("t / s and v / m/s") << QByteArray("t / s;v / m/s\n0;1\n1;2\n") << "v" << DiagramV << 1.0
                                       << true;
    // Leer has a header but no values, so the proposal has to pass over it. With neither a known
    // name nor a unit, the result falls back to a position with factor 1 and recognised is false.
    QTest::newRow("nothing said: the first column with values, as a position")
        << QByteArray("Zeit;Leer;Wert;Anderes\n0;;5;6\n1;;7;8\n") << "Wert" << DiagramS << 1.0 << false;
    // Without a header the reader makes up the names. The number counts the time column too, so
    // the first value column is called Spalte 2.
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
    // A failed check returns from the slot, so the index below is only used once it is known to be
    // in range.
    QVERIFY(p.column >= 0 && p.column < int(result.table.columns.size()));
    QCOMPARE(result.table.columns[std::size_t(p.column)].name, name);
    QCOMPARE(p.quantity, quantity);
    QCOMPARE(p.factor, factor);
    QCOMPARE(p.recognised, recognised);
}

// A factor of 1.0 has two meanings in these rows: the unit is already the SI unit, or it is empty,
// unknown or does not fit the quantity asked for. The last four rows cover the second case.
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
    // Capital letters and a repeated division are read like m/s².
    QTest::newRow("M/S/S") << "M/S/S" << A << 1.0;
    QTest::newRow("m·s⁻²") << "m·s⁻²" << A << 1.0;
    QTest::newRow("cm/s²") << "cm/s²" << A << 0.01;
    QTest::newRow("g") << "g" << A << StandardGravity;
    // km/h is a known unit, but of a velocity. Asked for as a position it must not give 1 / 3.6,
    // so the quantity takes part in the lookup.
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

// The expected values follow from straight lines between neighbouring points, with the time of an
// index taken as start + index / 75. Each list of samples picks indices on, between and beyond the
// measured points.
void TestMeasuredColumn::resamples_data()
{
    QTest::addColumn<QList<double>>("time");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QList<QPointF>>("samples"); // (index, value worked out by hand)

    // The squares of whole seconds make linear interpolation visible. Index 700 is 9.333 s, where
    // the line from 81 to 100 gives 87.33, while the parabola itself would give 87.11.
    QList<double> everySecond, squares;
    for (int k = 0; k <= 20; ++k) {
        everySecond += k;
        squares += k * k;
    }
    const double nan = std::nan("");
    // Index 150 is the last point at 2 s. Beyond it the value stays at 4 up to the end of the
    // window.
    QTest::newRow("2 s recording: the last value holds")
        << QList<double>{0, 2} << QList<double>{0, 4} << 0.0 << 1.0
        << QList<QPointF>{{0, 0}, {75, 2}, {150, 4}, {600, 4}, {749, 4}};
    QTest::newRow("20 s recording: the first 10 s")
        << everySecond << squares << 0.0 << 1.0
        << QList<QPointF>{{375, 25}, {700, 81 + 19 / 3.0}, {749, 81 + 19 * (749 / 75.0 - 9)}};
    // Index 30 is 0.4 s, which is 0.8 of the way to the first point at 0.5 s. Index 150 is 2 s, on
    // the line from (0.5, 1) to (3, -4): 1 - 2 · 1.5 = -2.
    QTest::newRow("uneven spacing") << QList<double>{0, 0.5, 3, 10} << QList<double>{0, 1, -4, 10} << 0.0 << 1.0
                                    << QList<QPointF>{{30, 0.8}, {37, 37 / 75.0 / 0.5}, {150, -2}, {225, -4},
                                                      {300, -2}, {749, -4 + 14 * (749 / 75.0 - 3) / 7}};
    // The times are absolute and the start is taken off: index 60 is 3.8 s, which gives 1.5 + 1.5
    // · 0.6 = 2.4.
    QTest::newRow("starting at 3 s") << QList<double>{3, 3.5, 4} << QList<double>{1, 1.5, 3} << 3.0 << 1.0
                                     << QList<QPointF>{{0, 1}, {15, 1.2}, {60, 2.4}, {75, 3}, {749, 3}};
    // The same points seen from 0 s. Index 224 is 2.987 s, still before the first point, and index
    // 240 is 3.2 s.
    QTest::newRow("before the first point its value holds")
        << QList<double>{3, 3.5, 4} << QList<double>{1, 1.5, 3} << 0.0 << 1.0
        << QList<QPointF>{{0, 1}, {224, 1}, {225, 1}, {240, 1.2}};
    // The point at 1 s is left out as a whole, so the line runs from (0, 0) to (2, 4) and passes 2
    // at index 75. A NaN that got into the interpolation would spread to both neighbouring
    // intervals.
    QTest::newRow("a NaN gap is bridged") << QList<double>{0, 1, 2} << QList<double>{0, nan, 4} << 0.0 << 1.0
                                          << QList<QPointF>{{75, 2}, {113, 4 * 113 / 150.0}};
    QTest::newRow("km/h to m/s") << QList<double>{0, 10} << QList<double>{36, 72} << 0.0 << 1.0 / 3.6
                                 << QList<QPointF>{{0, 10}, {375, 15}, {749, 10 + 10 * 749 / 750.0}};
    // Index 37 shows the order of the steps: interpolating in double gives about 1.3e298, which is
    // still held at FLT_MAX. Limiting the two points first and interpolating afterwards would give
    // only about 0.013 of FLT_MAX.
    QTest::newRow("beyond the float range: held")
        << QList<double>{0, 1} << QList<double>{1e300, -1e300} << 0.0 << 1.0
        << QList<QPointF>{{0, FLT_MAX}, {37, FLT_MAX}, {75, -FLT_MAX}};
    // With each point dropped there is nothing to hold or interpolate, and the curve is 0
    // throughout.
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
    // The samples touch a few indices only; this goes over the whole curve, so that no NaN or
    // infinity slips in between them.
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
    // Over 20 s the samples lie twice as far apart, so index 375 is 10 s and no longer 5 s.
    const Curve twenty = ResampleColumn(time, squares, 0.0, 1.0, 20.0);
    QCOMPARE(twenty[375], 100.0f);                    // 10 s
    QCOMPARE(twenty[75], 4.0f);                       // 2 s
    QCOMPARE(twenty[749], float(361 + 39 * (749 * 20 / 750.0 - 19))); // 19.97 s, between 19 and 20 s
    // Start and duration act together: index i is 2 + i / 750 s.
    const Curve one = ResampleColumn(time, squares, 2.0, 1.0, 1.0);
    QCOMPARE(one[0], 4.0f);
    QCOMPARE(one[375], 6.5f); // 2.5 s, halfway from 4 to 9
    // The default window is 10 s, as it always was.
    const Curve ten = ResampleColumn(time, squares, 0.0, 1.0);
    // Makes sure that the duration changes the curve at all; without this, the equality below
    // would also hold if the argument were ignored. Comparing bytes is stricter than QCOMPARE,
    // which allows a small tolerance for floats, and needs a Curve that holds its samples directly
    // and not behind a pointer.
    QVERIFY(std::memcmp(&ten, &twenty, sizeof ten) != 0);
    const Curve tenTold = ResampleColumn(time, squares, 0.0, 1.0, 10.0);
    QVERIFY(std::memcmp(&ten, &tenTold, sizeof ten) == 0);
}

// The length is rounded up to the next one offered: 10.0 still fits 10 s and 10.001 needs 20 s.
// Anything above the longest gets 120 s, and so does NaN, for which no comparison with a length
// holds.
void TestMeasuredColumn::stretchDuration_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<float>("duration");
    QTest::newRow("a Vernier run of 9.999 s: 10 s") << 9.999 << 10.0f;
    QTest::newRow("exactly 10 s: 10 s") << 10.0 << 10.0f;
    QTest::newRow("a moment more: 20 s") << 10.001 << 20.0f;
    QTest::newRow("0.68 s: 1 s") << 0.68 << 1.0f;
    QTest::newRow("an hour: 120 s") << 3600.0 << 120.0f;
    QTest::newRow("NaN: 120 s") << std::nan("") << 120.0f;
}

void TestMeasuredColumn::stretchDuration()
{
    QFETCH(double, seconds);
    QFETCH(float, duration);
    QCOMPARE(StretchDuration(seconds), duration);
}

// Stricter than stretchDuration(): here the last sample, at 749 / 750 of the window, has to reach
// the given time. A 10 s window ends its samples at 9.9867 s, so exactly 10 s already needs 20 s,
// where stretchDuration() answers 10 s.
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

namespace {

// Multiplies instead of adding up the step, so that rounding errors do not grow along 2100 points.
// The last value is from + step · (count - 1): Steps(0, 0.01, 2100) ends at 20.99.
std::vector<double> Steps(double from, double step, int count)
{
    std::vector<double> v;
    for (int k = 0; k < count; ++k)
        v.push_back(from + step * k);
    return v;
}

// The check macros of Qt Test leave by a plain return, which a function with a result cannot use.
// A fixture that cannot be read therefore ends the whole program through qFatal.
MeasuredTable Read(const QByteArray &bytes)
{
    const TableResult result = ReadMeasuredTable(bytes);
    if (!result.ok)
        qFatal("fixture not read: %s", qPrintable(result.message));
    return result.table;
}

// A table of a time in s and one value column from a rule.
QByteArray Table(const QByteArray &header, const std::vector<double> &time,
                 const std::function<double(double)> &value)
{
    // Twelve significant digits keep steps of 0.01 s and of a metre in km exact enough for the
    // tolerances of the tests. The header is written as given and has to name exactly two columns.
    QByteArray out = header + '\n';
    for (const double t : time)
        out += QByteArray::number(t, 'g', 12) + ',' + QByteArray::number(value(t), 'g', 12) + '\n';
    return out;
}

} // namespace

// Where the column moves, with a little before and after it.
void TestMeasuredColumn::movingStretch_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");

    // A GPS walk: standing until 19 s, walking to 60 s, standing to 99 s.
    QTest::newRow("a walk after 19 s of standing")
        << Table("Time (s),Speed (m/s)", Steps(1, 1, 99), [](double t) { return t >= 19 && t <= 60 ? 1.2 : 0.0; })
        << 17.0 << 62.0; // the last second of standing, and the first after, and 1 s more
    // A lift: still, a push up at 4 s, a ride, a push down at 14 s, still to 21 s.
    QTest::newRow("a lift: from its start to its stop")
        << Table("Time (s),Linear Acceleration z (m/s^2)", Steps(0, 0.01, 2100),
                 [](double t) { return t >= 4 && t < 5 ? 1.0 : t >= 14 && t < 15 ? -1.0 : 0.0; })
        << 2.99 << 16.0;
    // A distance that grows to its end: the stretch ends with the recording.
    QTest::newRow("a distance: to the end")
        << Table("Time (s),Distance (m)", Steps(0, 1, 31), [](double t) { return t < 10 ? 35.0 : 35.0 + t - 10; })
        << 9.0 << 30.0; // from the foot of the ramp at 10 s
    // The last quiet point is 3.19 s, and the margin here is 0.1 s instead of the 1 s of the
    // longer recordings, which gives 3.09. The fall runs to the last point, so there is no margin
    // after it and the end is 3.77.
    QTest::newRow("a short fall: a tenth of a second before it")
        << Table("Time (s),Linear Acceleration z (m/s^2)", Steps(3.0, 0.01, 78),
                 [](double t) { return t < 3.2 ? 0.1 : -9.5; })
        << 3.09 << 3.77;
    // A constant column has no moving part to cut out, so the stretch runs from the first time,
    // 2.0, to the last, 2 + 0.5 · 9 = 6.5.
    QTest::newRow("no motion: the whole recording")
        << Table("t,x (m)", Steps(2, 0.5, 10), [](double) { return 4.0; }) << 2.0 << 6.5;
}

void TestMeasuredColumn::movingStretch()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, start);
    QFETCH(double, end);
    const MeasuredTable table = Read(bytes);
    // The time is kept apart from the value columns, so index 0 is the first column after it.
    const MeasuredStretch s = MovingStretch(table.time.values, table.columns[0].values);
    QVERIFY2(std::abs(s.start - start) < 1e-6 && std::abs(s.end - end) < 1e-6,
             qPrintable(QStringLiteral("%1 … %2").arg(s.start).arg(s.end)));
}

// The result is one of three values: StandardGravity, its negative, or 0 when the column does not
// hold gravity. It is never a measured average.
void TestMeasuredColumn::gravity_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("gravity");
    // Three of the five values lie near 9.81. The outliers 12 and 7 pull the mean down to 9.68 but
    // do not change the answer.
    QTest::newRow("a lying phone: up") << QList<double>{9.8, 9.81, 9.79, 12, 7} << 1.0 << StandardGravity;
    QTest::newRow("face down") << QList<double>{-9.8, -9.82, -9.79, -6} << 1.0 << -StandardGravity;
    // The values are near 1 and reach 9.81 only through the factor, so it has to be applied before
    // they are judged.
    QTest::newRow("in g") << QList<double>{1.0, 1.01, 0.99} << StandardGravity << StandardGravity;
    // One value of three near g is a passing peak and not enough.
    QTest::newRow("without g") << QList<double>{0.1, -0.2, 9.8} << 1.0 << 0.0;
    // Half of the values lie near -g, but the recording starts near 0, so they are the motion
    // itself. Taking g off here would erase the fall.
    QTest::newRow("a free fall") << QList<double>{0.1, 0.1, -9.5, -9.6} << 1.0 << 0.0;
    // Without g a falling phone reads g: not at rest, before the fall.
    QTest::newRow("a fall that fills most of the recording")
        << QList<double>{0.1, 9.5, 9.6, 9.4, 9.5, 9.6, 9.5} << 1.0 << 0.0;
}

void TestMeasuredColumn::gravity()
{
    QFETCH(QList<double>, values);
    QFETCH(double, factor);
    QFETCH(double, gravity);
    // For doubles QCOMPARE works with a relative tolerance, which leaves no room around 0: where
    // 0.0 is expected, the result must be exactly 0.
    QCOMPARE(GravityIn(std::vector<double>(values.begin(), values.end()), factor), gravity);
}

// What a table proposes as a whole, the stretch and the start included.
void TestMeasuredColumn::proposesImport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("start");
    QTest::addColumn<float>("duration");
    QTest::addColumn<bool>("zeroStart");
    QTest::addColumn<bool>("withoutG");

    // Steps of 20 up to 38000 suggest milliseconds, though no unit is given. AccX alone changes,
    // by 2 between 10 s and 12 s. The constant 9.81 sits in AccZ, so nothing is to be taken off
    // the chosen column.
    QByteArray journal = "relative_time,AccX,AccY,AccZ\n";
    for (int ms = 0; ms <= 38000; ms += 20)
        journal += QByteArray::number(ms) + ',' + (ms >= 10000 && ms < 12000 ? "2" : "0") + ",0,9.81\n";
    // In ms without a unit: 38 s, taken whole in 60 s.
    QTest::newRow("milliseconds without a unit") << journal << "AccX" << 0.0 << 60.0f << false << false;
    // 500 rows end at 4.99 s, which fits 5 s. The column rests at 9.81 except for half a second at
    // 11 from 2 s on, so gravity is found in it and withoutG is expected.
    QByteArray lying = "Time (s),Acceleration z (m/s^2)\n";
    for (int k = 0; k < 500; ++k)
        lying += QByteArray::number(k * 0.01) + ',' + (k >= 200 && k < 250 ? "11" : "9.81") + '\n';
    QTest::newRow("gravity included") << lying << "Acceleration z" << 0.0 << 5.0f << false << true;
    // The column runs from 35 to 35.02 km, so the ride of 20 m would vanish beside its offset;
    // zeroStart is therefore proposed.
    QTest::newRow("a distance in km far from 0")
        << Table("Time (s),Distance (km)", Steps(0, 1, 21), [](double t) { return 35 + t / 1000; }) << "Distance"
        << 0.0 << 20.0f << true << false; // 20 s of data fit 20 s, the last point at the window's end
}

void TestMeasuredColumn::proposesImport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, column);
    QFETCH(double, start);
    QFETCH(float, duration);
    QFETCH(bool, zeroStart);
    QFETCH(bool, withoutG);
    const MeasuredTable table = Read(bytes);
    const ImportChoice c = ProposeImport(table);
    QVERIFY(c.column >= 0);
    QCOMPARE(table.columns[std::size_t(c.column)].name, column);
    QVERIFY2(std::abs(c.start - start) < 1e-9, qPrintable(QString::number(c.start)));
    QCOMPARE(c.duration, duration);
    QCOMPARE(c.zeroStart, zeroStart);
    QCOMPARE(c.withoutG, withoutG);
    // The proposal has to carry over the time unit judged by the table, since otherwise the times
    // would be scaled anew by ImportedCurve().
    QCOMPARE(c.timeFactor, table.timeFactor);
    // The remaining fields do not depend on the table: in each row both start values are 0 and the
    // time after the data is filled with 0.
    QCOMPARE(c.s0, 0.0);
    QCOMPARE(c.v0, 0.0);
    QCOMPARE(c.after, AfterData::Zero);
}

// The curve of a choice, sample by sample as worked out by hand.
void TestMeasuredColumn::importedCurve_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The quantity and the choice for the time after the data travel as int and are cast back to
    // their enums in importedCurve().
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("start");
    QTest::addColumn<float>("duration");
    QTest::addColumn<bool>("zeroStart");
    QTest::addColumn<double>("s0");
    QTest::addColumn<int>("after");
    QTest::addColumn<double>("gravity"); // taken off when not 0
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QList<QPointF>>("samples");

    const int zero = int(AfterData::Zero), hold = int(AfterData::HoldLast);
    // 35 km + t metres, 0 … 4 s.
    const QByteArray km = "Time (s),Distance (km)\n0,35\n4,35.004\n";
    // Index 75 is 1 s, or 35.001 km: times 1000 and less the first 35000 m this is 1. After 4 s
    // the value stays at 4, although the row asks for 0 after the data.
    QTest::newRow("a distance in km far from 0, at 0")
        << km << int(DiagramS) << 1000.0 << 0.0 << 10.0f << true << 0.0 << zero << 0.0
        << false << QList<QPointF>{{0, 0}, {75, 1}, {300, 4}, {749, 4}};
    // s0 is added after the first value is taken off, so the curve starts at 2.
    QTest::newRow("at 0 plus s0") << km << int(DiagramS) << 1000.0 << 0.0 << 10.0f << true << 2.0 << zero << 0.0
                                  << false << QList<QPointF>{{0, 2}, {75, 3}, {749, 6}};
    // Without zeroStart, s0 has no effect: the 2.0 in this row must not show up in the samples.
    QTest::newRow("as measured") << km << int(DiagramS) << 1000.0 << 0.0 << 10.0f << false << 2.0 << zero << 0.0
                                 << false << QList<QPointF>{{0, 35000}, {75, 35001}, {749, 35004}};
    // The value taken off is the one at the chosen start, 35.001 km at 1 s, and not the first of
    // the table. The held end is then 3.
    QTest::newRow("from a later start, at 0") << km << int(DiagramS) << 1000.0 << 1.0 << 10.0f << true << 0.0
                                              << zero << 0.0 << false << QList<QPointF>{{0, 0}, {75, 1}, {749, 3}};
    // A fall of 0.77 s in a stretch of 1 s.
    const QByteArray fall = "Time (s),a (m/s^2)\n3,-9.5\n3.77,-9.5\n";
    // Index 577 is 0.7693 s after the start, just within the data, and 578 is 0.7707 s, just past
    // the last point at 0.77 s.
    QTest::newRow("shorter than the stretch: a then 0")
        << fall << int(DiagramA) << 1.0 << 3.0 << 1.0f << false << 0.0 << zero << 0.0
        << false << QList<QPointF>{{0, -9.5}, {577, -9.5}, {578, 0}, {749, 0}};
    QTest::newRow("shorter than the stretch: the last value held")
        << fall << int(DiagramA) << 1.0 << 3.0 << 1.0f << false << 0.0 << hold << 0.0
        << false << QList<QPointF>{{578, -9.5}, {749, -9.5}};
    // Index 375 falls exactly on the last point at 5 s and still counts as data; the 0 begins one
    // sample later.
    QTest::newRow("a velocity stops after the data")
        << QByteArray("t (s),v (m/s)\n0,2\n5,2\n") << int(DiagramV) << 1.0 << 0.0 << 10.0f << false << 0.0 << zero
        << 0.0 << false << QList<QPointF>{{375, 2}, {376, 0}};
    // AfterData::Zero is overruled for a position, since a body that stops moving stays where it
    // is, at 3, and does not jump back to 0.
    QTest::newRow("a position holds after the data even when told 0")
        << QByteArray("t (s),x (m)\n0,1\n5,3\n") << int(DiagramS) << 1.0 << 0.0 << 10.0f << false << 0.0 << zero
        << 0.0 << false << QList<QPointF>{{375, 3}, {749, 3}};
    // At 0.5 s the column reads 10.30665, which leaves 0.5 once gravity is off.
    QTest::newRow("gravity included, taken off")
        << QByteArray("t (s),a (m/s^2)\n0,9.80665\n1,10.80665\n") << int(DiagramA) << 1.0 << 0.0 << 1.0f << false
        << 0.0 << zero << StandardGravity << false << QList<QPointF>{{0, 0}, {375, 0.5}};
    // The s0 of 5.0 belongs to positions and must leave an acceleration alone. At 0.5 s the value
    // is 0.8, less the first 0.3.
    QTest::newRow("an acceleration at 0 takes off its first value")
        << QByteArray("t (s),a (m/s^2)\n0,0.3\n1,1.3\n") << int(DiagramA) << 1.0 << 0.0 << 1.0f << true << 5.0
        << zero << 0.0 << false << QList<QPointF>{{0, 0}, {375, 0.5}};
    // A sensor that faced the other way: turned round after g is taken off, before the start value.
    QTest::newRow("turned round, at 0 plus s0") << km << int(DiagramS) << 1000.0 << 0.0 << 10.0f << true << 2.0
                                                << zero << 0.0 << true << QList<QPointF>{{0, 2}, {75, 1}, {749, -2}};
    // The order matters: 10.30665 less 9.80665 is 0.5, turned round -0.5. Turning round first and
    // then taking gravity off would give about -20.1.
    QTest::newRow("gravity taken off, then turned round")
        << QByteArray("t (s),a (m/s^2)\n0,9.80665\n1,10.80665\n") << int(DiagramA) << 1.0 << 0.0 << 1.0f << false
        << 0.0 << zero << StandardGravity << true << QList<QPointF>{{0, 0}, {375, -0.5}};
}

void TestMeasuredColumn::importedCurve()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, quantity);
    QFETCH(double, factor);
    QFETCH(double, start);
    QFETCH(float, duration);
    QFETCH(bool, zeroStart);
    QFETCH(double, s0);
    QFETCH(int, after);
    QFETCH(double, gravity);
    QFETCH(bool, reversed);
    QFETCH(QList<QPointF>, samples);

    const MeasuredTable table = Read(bytes);
    // The choice is filled by hand and not by ProposeImport(), so that a row tests ImportedCurve()
    // alone and can hold combinations that would not be proposed. v0 keeps its default.
    ImportChoice c;
    c.column = 0;
    c.quantity = DiagramId(quantity);
    c.factor = factor;
    c.timeFactor = table.timeFactor;
    c.start = start;
    c.duration = duration;
    c.zeroStart = zeroStart;
    c.s0 = s0;
    c.after = AfterData(after);
    // A gravity of 0 in a row means that nothing is taken off, so the switch follows from the
    // number.
    c.withoutG = gravity != 0.0;
    c.gravity = gravity;
    c.reversed = reversed;
    const Curve curve = ImportedCurve(table, c);
    for (const QPointF &sample : samples) {
        const float got = curve[std::size_t(sample.x())];
        // Relative for large values and absolute below 1: at 35000 m it allows 0.35 m, near 0 it
        // allows 1e-5.
        QVERIFY2(std::fabs(double(got) - sample.y()) <= 1e-5 * std::max(1.0, std::fabs(sample.y())),
                 qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(sample.x()).arg(got).arg(sample.y())));
    }
}

// A time unit chosen in the dialog over the one the table judged: the times
// scale by the ratio of the two.
void TestMeasuredColumn::otherTimeUnit()
{
    const MeasuredTable table = Read("t,x (m)\n0,0\n500,1\n1000,2\n"); // judged as seconds
    QCOMPARE(table.timeFactor, 1.0);
    // Starts from the proposal to get the column and its factor, then replaces what depends on the
    // time unit, since the proposal was made for a recording of 1000 s.
    ImportChoice c = ProposeImport(table);
    c.start = 0.0;
    c.timeFactor = 0.001;
    c.duration = 1.0f;
    // Keeps the positions as they stand in the table, so the samples below can be read straight
    // off its rows.
    c.zeroStart = false;
    const Curve curve = ImportedCurve(table, c);
    // Index 150 is 0.2 s, or 200 in the table's own times, and 200 / 500 of the way from 0 to 1 is
    // 0.4. Without the new factor the window would cover only the first 1 of 1000 and stay near 0.
    QCOMPARE(curve[150], 0.4f);  // 0.2 s
    QCOMPARE(curve[375], 1.0f);  // 0.5 s
    QCOMPARE(curve[749], float(1 + (749 / 0.75 - 500) / 500)); // 998.7 ms
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMeasuredColumn)
#include "tst_measuredcolumn.moc"
