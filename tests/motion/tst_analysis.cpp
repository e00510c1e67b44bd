// Tests of the calculus at one sample: the tangent to the position curve and
// the areas under velocity and acceleration, against hand-worked values and
// against the changes s(i) - s(0) and v(i) - v(0) that the derivation rules
// produce.
#include "analysis.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr int Last = SampleCount - 1;
// Half a float ulp relative to the value: the largest error of one rounding
// to float.
const double HalfUlp = std::ldexp(1.0, -24);
// Double rounding of up to 749 products and sums at these magnitudes stays far
// below this.
constexpr double DoubleSlack = 1e-10;
// Hand values assume the time step 1/75 s; the stored 0.013333334 is 2.5e-8
// larger, and each of up to 749 stored samples adds at most a relative 6e-8.
// Together that stays below 5e-5 relative; 1e-4 leaves room and still
// separates every wrong sum below by more than a hundredfold.
constexpr double HandTolerance = 1e-4;

enum Motion { ConstantV, ConstantA, TurnAround, DrawnParabola };

MotionRecord Make(Motion which)
{
    MotionRecord m;
    m.timeStep = static_cast<float>(double(m.totalTime) / 750.0);
    switch (which) {
    case ConstantV: // 2 m/s from -3 m
        m.vCurve.fill(2.0f);
        m.sCurve[0] = -3.0f;
        DeriveFromV(m);
        break;
    case ConstantA: // 1 m/s^2 from rest at 0
        m.aCurve.fill(1.0f);
        DeriveFromA(m);
        break;
    case TurnAround: // thrown forward at 3 m/s, braked at 1 m/s^2: stops at 3 s, comes back
        m.aCurve.fill(-1.0f);
        m.vCurve[0] = 3.0f;
        DeriveFromA(m);
        break;
    case DrawnParabola: // s = 4 - (t - 5)^2 drawn into the s diagram: the top at 5 s
        for (int i = 0; i < SampleCount; ++i)
            m.sCurve[i] = static_cast<float>(4.0 - std::pow(i / 75.0 - 5.0, 2));
        DeriveFromS(m);
        break;
    }
    return m;
}

bool Near(double got, double want) { return std::abs(got - want) <= HandTolerance * std::max(1.0, std::abs(want)); }

// What float rounding of the stored samples can make the left sum of
// rate[0..i-1] * dt and integral[i] - integral[0] differ by: whichever curve a
// rule computed, each of its stored samples carries at most half an ulp.
double RoundingBound(const Curve &integral, const Curve &rate, float dt, int i)
{
    double bound = DoubleSlack;
    for (int j = 0; j < i; ++j)
        bound += HalfUlp * (std::abs(double(integral[j + 1])) + std::abs(double(rate[j])) * double(dt));
    return bound;
}

// Sums the program does not use, to show that the bound tells them apart.
double RightSum(const Curve &rate, float dt, int i)
{
    double sum = 0.0;
    for (int j = 1; j <= i; ++j)
        sum += double(rate[j]) * double(dt);
    return sum;
}

double TrapezoidSum(const Curve &rate, float dt, int i)
{
    double sum = 0.0;
    for (int j = 0; j < i; ++j)
        sum += (double(rate[j]) + double(rate[j + 1])) / 2.0 * double(dt);
    return sum;
}

} // namespace

class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    void areasAndSlope_data();
    void areasAndSlope();
    void netAreaIsTheChangeTheRulesMake_data();
    void netAreaIsTheChangeTheRulesMake();
    void tangentMeetsTheNextSample_data();
    void tangentMeetsTheNextSample();
    void tangentEnds_data();
    void tangentEnds();
};

void TestAnalysis::areasAndSlope_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("i");
    QTest::addColumn<double>("aboveV");
    QTest::addColumn<double>("belowV");
    QTest::addColumn<double>("aboveA");
    QTest::addColumn<double>("belowA");
    QTest::addColumn<double>("slope");

    // Sample j lies at j/75 s and every strip is 1/75 s wide.
    QTest::newRow("constant v, nothing yet") << int(ConstantV) << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 2.0;
    // 375 strips of 2 m/s * 1/75 s.
    QTest::newRow("constant v, 5 s") << int(ConstantV) << 375 << 10.0 << 0.0 << 0.0 << 0.0 << 2.0;
    // v_j = j/75: sum j/5625 for j < 375 = 375*374/2/5625; a: 375/75; v_375 = 5.
    QTest::newRow("constant a, 5 s") << int(ConstantA) << 375 << 12.466666666666667 << 0.0 << 5.0 << 0.0 << 5.0;
    // 749*748/2/5625 = 49.80; 749/75; v_749 = 749/75.
    QTest::newRow("constant a, last sample") << int(ConstantA) << Last << 49.800177777777776 << 0.0 << 9.986666666666667
                                             << 0.0 << 9.986666666666667;
    // v_j = 3 - j/75 > 0 for j < 225: (675 - 224*225/150)/75 = 339/75; a below: 225/75; v_225 = 0.
    QTest::newRow("turn-around, at the stop") << int(TurnAround) << 225 << 4.52 << 0.0 << 0.0 << 3.0 << 0.0;
    // Backwards for j = 226..748: sum k/5625 for k = 1..523 = 523*524/2/5625 = 24.36.
    QTest::newRow("turn-around, last sample") << int(TurnAround) << Last << 4.52 << 24.360177777777778 << 0.0
                                              << 9.986666666666667 << -6.986666666666667;
    // v_j = 10 - (2j+1)/75 > 0 up to j = 374, so the area up to 375 is
    // s_375 - s_0 = 4 - (-21); a = -2 throughout; v_375 = 10 - 751/75.
    QTest::newRow("drawn parabola, at the top") << int(DrawnParabola) << 375 << 25.0 << 0.0 << 0.0 << 10.0
                                                << -0.013333333333333;
    // Down again: s_375 - s_749 = (374/75)^2. a_748 is 0, since v_749 repeats
    // v_748, so only 748 strips of -2; the slope at 749 is v_748 = 10 - 1497/75.
    QTest::newRow("drawn parabola, last sample") << int(DrawnParabola) << Last << 25.0 << 24.866844444444446 << 0.0
                                                 << 19.946666666666667 << -9.96;
}

void TestAnalysis::areasAndSlope()
{
    QFETCH(int, motion);
    QFETCH(int, i);
    QFETCH(double, aboveV);
    QFETCH(double, belowV);
    QFETCH(double, aboveA);
    QFETCH(double, belowA);
    QFETCH(double, slope);
    MotionRecord m = Make(Motion(motion));

    const AreaSplit v = AreaUnderVelocity(m, i);
    const AreaSplit a = AreaUnderAcceleration(m, i);
    QVERIFY2(Near(v.above, aboveV), qPrintable(QString::number(v.above, 'g', 12)));
    QVERIFY2(Near(v.below, belowV), qPrintable(QString::number(v.below, 'g', 12)));
    QVERIFY2(Near(a.above, aboveA), qPrintable(QString::number(a.above, 'g', 12)));
    QVERIFY2(Near(a.below, belowA), qPrintable(QString::number(a.below, 'g', 12)));
    QVERIFY(v.above >= 0.0 && v.below >= 0.0 && a.above >= 0.0 && a.below >= 0.0);
    QCOMPARE_EQ(v.net, v.above - v.below);
    QCOMPARE_EQ(a.net, a.above - a.below);

    QVERIFY2(Near(PositionSlope(m, i), slope), qPrintable(QString::number(PositionSlope(m, i), 'g', 12)));
    // Playback hands vCurve[i] to the speedometer; within its range the
    // slope is exactly what the needle shows.
    SetLiveValues(m, m.sCurve[i], m.vCurve[i], m.aCurve[i], true);
    QCOMPARE_EQ(double(m.liveV), PositionSlope(m, i));
}

void TestAnalysis::netAreaIsTheChangeTheRulesMake_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("i");
    for (const auto &[name, motion] : {std::pair{"constant v", ConstantV}, std::pair{"constant a", ConstantA},
                                       std::pair{"turn-around", TurnAround}, std::pair{"drawn parabola", DrawnParabola}}) {
        for (int i : {1, 224, 226, 500, Last})
            QTest::addRow("%s, up to %d", name, i) << int(motion) << i;
    }
}

void TestAnalysis::netAreaIsTheChangeTheRulesMake()
{
    QFETCH(int, motion);
    QFETCH(int, i);
    const MotionRecord m = Make(Motion(motion));
    const float dt = m.timeStep;

    const double ds = double(m.sCurve[i]) - double(m.sCurve[0]);
    const double dv = double(m.vCurve[i]) - double(m.vCurve[0]);
    const double boundS = RoundingBound(m.sCurve, m.vCurve, dt, i);
    const double boundV = RoundingBound(m.vCurve, m.aCurve, dt, i);
    const double netS = AreaUnderVelocity(m, i).net;
    const double netV = AreaUnderAcceleration(m, i).net;
    QVERIFY2(std::abs(netS - ds) <= boundS, qPrintable(QStringLiteral("%1 vs %2, bound %3").arg(netS, 0, 'g', 12).arg(ds, 0, 'g', 12).arg(boundS)));
    QVERIFY2(std::abs(netV - dv) <= boundV, qPrintable(QStringLiteral("%1 vs %2, bound %3").arg(netV, 0, 'g', 12).arg(dv, 0, 'g', 12).arg(boundV)));

    // Where v changes, the bound is tight enough that the right-hand and the
    // trapezoid sums, which the rules do not use, fall outside it.
    if (std::abs(double(m.vCurve[i]) - double(m.vCurve[0])) * double(dt) > 10.0 * boundS) {
        QVERIFY(std::abs(RightSum(m.vCurve, dt, i) - ds) > boundS);
        QVERIFY(std::abs(TrapezoidSum(m.vCurve, dt, i) - ds) > boundS);
    }
}

void TestAnalysis::tangentMeetsTheNextSample_data()
{
    QTest::addColumn<int>("motion");
    QTest::newRow("constant v") << int(ConstantV);
    QTest::newRow("constant a") << int(ConstantA);
    QTest::newRow("turn-around") << int(TurnAround);
    QTest::newRow("drawn parabola") << int(DrawnParabola);
}

// The slope is the forward difference, so the tangent at i runs through the
// stored sample i + 1, up to the rounding of the one curve a rule computed.
void TestAnalysis::tangentMeetsTheNextSample()
{
    QFETCH(int, motion);
    const MotionRecord m = Make(Motion(motion));
    for (int i = 0; i < Last; ++i) {
        const TangentSegment t = PositionTangent(m, i, 1);
        const double bound = DoubleSlack + HalfUlp * (std::abs(double(m.sCurve[i + 1])) + std::abs(double(m.vCurve[i])) * double(m.timeStep));
        QCOMPARE_EQ(t.toSample, double(i + 1));
        if (std::abs(t.toValue - double(m.sCurve[i + 1])) > bound)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 vs %3").arg(i).arg(t.toValue, 0, 'g', 12).arg(m.sCurve[i + 1], 0, 'g', 12)));
    }
}

void TestAnalysis::tangentEnds_data()
{
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("halfWidth");
    QTest::addColumn<double>("fromSample");
    QTest::addColumn<double>("fromValue");
    QTest::addColumn<double>("toSample");
    QTest::addColumn<double>("toValue");

    // s = -3 + 2 j/75: the tangent lies on the line itself.
    QTest::newRow("on a straight line") << int(ConstantV) << 375 << 30 << 345.0 << 6.2 << 405.0 << 7.8;
    // s_375 = 12.4667, slope 5 m/s, 75 samples = 1 s either way.
    QTest::newRow("constant a, middle") << int(ConstantA) << 375 << 75 << 300.0 << 7.466666666666667 << 450.0
                                        << 17.466666666666667;
    // s_10 = 10*9/2/5625 = 0.008, slope 10/75: cut at sample 0, 10 samples back.
    QTest::newRow("cut at the start") << int(ConstantA) << 10 << 30 << 0.0 << 0.008 - 10.0 / 75.0 * 10.0 / 75.0 << 40.0
                                      << 0.008 + 10.0 / 75.0 * 30.0 / 75.0;
    // At the stop the tangent is level at s_225 = 4.52.
    QTest::newRow("level at the turn") << int(TurnAround) << 225 << 50 << 175.0 << 4.52 << 275.0 << 4.52;
    // s_749 = 4 - (374/75)^2, slope -9.96: cut at 749, 20 samples back up.
    QTest::newRow("cut at the end") << int(DrawnParabola) << Last << 20 << 729.0
                                    << 4.0 - 24.866844444444446 + 9.96 * 20.0 / 75.0 << 749.0 << 4.0 - 24.866844444444446;
    QTest::newRow("no width is a point") << int(ConstantA) << 375 << -5 << 375.0 << 12.466666666666667 << 375.0
                                         << 12.466666666666667;
    QTest::newRow("index beyond the curve") << int(ConstantV) << 100000 << 1 << 748.0 << -3.0 + 2.0 * 748.0 / 75.0
                                            << 749.0 << -3.0 + 2.0 * 749.0 / 75.0;
}

void TestAnalysis::tangentEnds()
{
    QFETCH(int, motion);
    QFETCH(int, i);
    QFETCH(int, halfWidth);
    QFETCH(double, fromSample);
    QFETCH(double, fromValue);
    QFETCH(double, toSample);
    QFETCH(double, toValue);
    const TangentSegment t = PositionTangent(Make(Motion(motion)), i, halfWidth);
    QCOMPARE_EQ(t.fromSample, fromSample);
    QCOMPARE_EQ(t.toSample, toSample);
    QVERIFY2(Near(t.fromValue, fromValue), qPrintable(QString::number(t.fromValue, 'g', 12)));
    QVERIFY2(Near(t.toValue, toValue), qPrintable(QString::number(t.toValue, 'g', 12)));
}

QTEST_APPLESS_MAIN(TestAnalysis)
#include "tst_analysis.moc"
