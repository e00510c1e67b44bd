// Tests of the motion model: the rounding helper, the mappings between values,
// rows, bar positions and scene columns, the three derivation rules with their
// round-once-per-step arithmetic, the live values, and the three smoothings.
#include "motionrecord.h"
#include "smoothing.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

// Checks the motion model against hand-worked numbers and independent reference arithmetic. Data
// functions fill tables of curves, ranges and scales, and the test of the same name fetches one
// row per run, which is why Curve must be known to the meta-type system. The mappings are checked
// value by value. The derivations are replayed step by step from the stored samples, and the
// velocity smoothings are then checked against DeriveFromV itself. A MotionRecord gets its time
// step from StartedRecord before any derivation, because a fresh record holds a time step of zero.
Q_DECLARE_METATYPE(Curve)

namespace {

// Index of the final sample, 749. Between samples 0 and 749 lie 749 steps, so a running sum adds
// in[0] to in[748] and leaves in[749] out.
constexpr int Last = SampleCount - 1;
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// A record as the window has it after start-up.
MotionRecord StartedRecord()
{
    MotionRecord m;
    // Divided in double and rounded once, so the stored step is the float nearest to 1/75, not
    // 1/75 itself. Expected values worked out with 1/75 therefore need a tolerance.
    m.timeStep = static_cast<float>(double(m.totalTime) / 750.0);
    return m;
}

// Builds a curve by calling f once per index in ascending order and rounding its double to float.
// Scattered relies on that order, since its generator moves on with each call.
Curve Filled(const std::function<double(int)> &f)
{
    Curve c{};
    for (int i = 0; i < SampleCount; ++i)
        c[i] = static_cast<float>(f(i));
    return c;
}

Curve Constant(float value)
{
    Curve c{};
    c.fill(value);
    return c;
}

// Deterministic pseudo-random samples in [lo, hi). Built on the raw output of
// mt19937, which the standard fixes, so every platform gets the same curve.
Curve Scattered(unsigned seed, double lo, double hi)
{
    std::mt19937 gen(seed);
    // The divisor is 2^32, one more than the largest output of the generator, so the fraction is
    // at least 0 and stays below 1. One draw is used per sample, and the same seed gives the same
    // curve in every run.
    return Filled([&](int) { return lo + (hi - lo) * (double(gen()) / 4294967296.0); });
}

// Counts by exact comparison, without tolerance: a single changed bit in a nonzero sample counts,
// while 0.0 and -0.0 are equal. A NaN counts as different even from itself, so a zero result also
// rules out NaN.
int CountDiffering(const Curve &a, const Curve &b)
{
    int n = 0;
    for (int i = 0; i < SampleCount; ++i)
        n += (a[i] != b[i]) ? 1 : 0;
    return n;
}

// Running sums as a careless implementation would form them, to show that an
// input can tell the right arithmetic apart from these.
Curve RunningSumInFloat(const Curve &in, float start, float dt)
{
    Curve out{};
    out[0] = start;
    for (int i = 0; i < Last; ++i) {
        // The product is rounded to float here and the sum again on the next line, two roundings
        // per step where the model makes one.
        const float step = in[i] * dt;
        out[i + 1] = out[i] + step;
    }
    return out;
}

Curve RunningSumUnrounded(const Curve &in, float start, float dt)
{
    Curve out{};
    double sum = start;
    out[0] = start;
    for (int i = 0; i < Last; ++i) {
        // The sum stays in double from start to end, so the rounding of the stored samples never
        // feeds back into it. The model goes on from the stored float instead, and the two drift
        // apart.
        sum += double(in[i]) * double(dt);
        out[i + 1] = static_cast<float>(sum);
    }
    return out;
}

Curve ForwardDifferencesInFloat(const Curve &in, float dt)
{
    Curve out{};
    for (int i = 0; i < Last; ++i) {
        // Rounding the difference before the division is the flaw being imitated; the model
        // subtracts and divides in double and rounds only the quotient.
        const float diff = in[i + 1] - in[i];
        out[i] = diff / dt;
    }
    out[Last] = out[Last - 1];
    return out;
}

// Each sample must be the step computed in double from the stored previous
// samples and rounded once.
void VerifyRunningSum(const Curve &in, const Curve &out, float dt)
{
    for (int i = 0; i < Last; ++i) {
        // Goes on from out[i] as stored, not from a sum of its own, so a wrong step is reported at
        // the sample where it happens. The cast does not saturate, so this fits only curves whose
        // sums stay within the float range.
        const float want = static_cast<float>(double(out[i]) + double(in[i]) * double(dt));
        if (out[i + 1] != want)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, want %3").arg(i + 1).arg(out[i + 1], 0, 'g', 9).arg(want, 0, 'g', 9)));
    }
}

// Counterpart of VerifyRunningSum for differences: sample i must be the slope from i to i + 1. A
// failure here returns from this helper only, so by default the calling test carries on with its
// next check.
void VerifyForwardDifferences(const Curve &in, const Curve &out, float dt)
{
    for (int i = 0; i < Last; ++i) {
        const float want = static_cast<float>((double(in[i + 1]) - double(in[i])) / double(dt));
        if (out[i] != want)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, want %3").arg(i).arg(out[i], 0, 'g', 9).arg(want, 0, 'g', 9)));
    }
    // The last sample has no successor to form a difference with, so it must repeat the one before
    // it.
    QCOMPARE_EQ(out[Last], out[Last - 1]);
}

// After a velocity edit, s and a must be exactly what DeriveFromV makes of v.
void VerifyDerivedFromV(const MotionRecord &m)
{
    // The copy carries over sCurve[0], which DeriveFromV takes as its starting position, so a
    // correct start is assumed here and has to be checked separately. v is only the input and is
    // not compared.
    MotionRecord want = m;
    DeriveFromV(want);
    QCOMPARE_EQ(CountDiffering(m.sCurve, want.sCurve), 0);
    QCOMPARE_EQ(CountDiffering(m.aCurve, want.aCurve), 0);
}

// Chooses which curve is the given one. The values travel through the test table as plain int,
// which needs no meta-type of its own.
enum Rule { FromS, FromV, FromA };

// Share of a unit pulse found j samples from where it started after n plain
// three-point means: the trinomial coefficient of j, over 3^n. Summed from
// factorials so it owes nothing to the averaging it checks.
double PulseShare(int n, int j)
{
    // The spread is symmetric, so only the distance matters. A distance greater than n leaves the
    // loop below without a turn and gives 0: a pulse moves at most one sample per pass.
    j = std::abs(j);
    double sum = 0.0;
    // Counts the ways to end j samples away in n passes: k steps back, k + j forward and the rest
    // standing still. For n = 2 and j = 0 that is 1/9 for k = 0 plus 2/9 for k = 1, together 1/3.
    // The logarithms keep factorials as large as 151! out of the arithmetic.
    for (int k = 0; 2 * k + j <= n; ++k)
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(k + j + 1.0)
                        - std::lgamma(n - 2.0 * k - j + 1.0) - n * std::log(3.0));
    return sum;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the table for the slot it is named after, which then runs once per row. The tests
// share no members, so each builds its own record.
class TestMotion : public QObject {
    Q_OBJECT

private slots:
    void freshRecord();
    void roundEven_data();
    void roundEven();
    void posToPixel_data();
    void posToPixel();
    void pixelToPos_data();
    void pixelToPos();
    void valueToRow_data();
    void valueToRow();
    void rowToValue_data();
    void rowToValue();
    void valueToBarPos_data();
    void valueToBarPos();
    void barPosToValue_data();
    void barPosToValue();

    void deriveFromSEqualSteps();
    void deriveFromSLastSamples_data();
    void deriveFromSLastSamples();
    void deriveFromVConstantSpeed();
    void deriveFromAConstantAcceleration();
    void derivationRoundsOncePerStep_data();
    void derivationRoundsOncePerStep();
    void derivationsSaturateInsteadOfOverflowing_data();
    void derivationsSaturateInsteadOfOverflowing();
    void setLiveValues_data();
    void setLiveValues();

    void smoothRangeWithoutWidth_data();
    void smoothRangeWithoutWidth();
    void smoothRangeEitherOrder();
    void smoothRange_data();
    void smoothRange();
    void smoothRangeKeepsTheRestOfV();
    void smoothRangeStaysNearTheDrawing_data();
    void smoothRangeStaysNearTheDrawing();
    void smoothVelocityCurveOnZero();
    void smoothVelocityCurveOnRamp();
    void smoothVelocityCurveSpreadsAPulse();
    void smoothPositionCurve_data();
    void smoothPositionCurve();
    void smoothPositionCurveParabola();
    void smoothPositionCurveStraightLine();
};

// Pins the defaults that the other tests build on, such as the scales of 10 and curves full of
// zeros. QCOMPARE_EQ compares floats with ==, not with the fuzzy comparison of QCOMPARE, so these
// values must match exactly.
void TestMotion::freshRecord()
{
    const MotionRecord m;
    QCOMPARE_EQ(m.totalTime, 10.0f);
    QCOMPARE_EQ(m.timeStep, 0.0f);
    QCOMPARE_EQ(m.sScale, 10.0f);
    QCOMPARE_EQ(m.vScale, 10.0f);
    QCOMPARE_EQ(m.aScale, 10.0f);
    QCOMPARE_EQ(m.liveS, 0.0f);
    QCOMPARE_EQ(m.liveV, 0.0f);
    QCOMPARE_EQ(m.liveA, 0.0f);
    QCOMPARE_EQ(CountDiffering(m.sCurve, Constant(0.0f)), 0);
    QCOMPARE_EQ(CountDiffering(m.vCurve, Constant(0.0f)), 0);
    QCOMPARE_EQ(CountDiffering(m.aCurve, Constant(0.0f)), 0);

    // The time step as start-up stores it: 10 / 750 rounded to float.
    QCOMPARE_EQ(StartedRecord().timeStep, 0.013333334f);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, where rounding half away from
// zero would give 3 for the first. The rows then walk over both ends of the int range and the
// values that have no int at all.
void TestMotion::roundEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("want");
    QTest::newRow("2.5 goes down to even") << 2.5 << 2;
    QTest::newRow("3.5 goes up to even") << 3.5 << 4;
    QTest::newRow("-2.5 goes to even") << -2.5 << -2;
    QTest::newRow("-3.5 goes to even") << -3.5 << -4;
    QTest::newRow("0.5 goes to zero") << 0.5 << 0;
    QTest::newRow("37.5 goes to 38") << 37.5 << 38;
    QTest::newRow("just below a tie") << 2.4999999 << 2;
    QTest::newRow("just above a tie") << 2.5000001 << 3;
    QTest::newRow("negative, not a tie") << -7.875 << -8;
    // Converting a double beyond the int range is undefined in C++, so the limit has to be applied
    // before the cast. The infinities below follow the same rule.
    QTest::newRow("huge positive clamps") << 1e12 << IntMax;
    QTest::newRow("huge negative clamps") << -1e12 << IntMin;
    QTest::newRow("just above the int range") << 2147483647.4 << IntMax;
    QTest::newRow("just below the int range") << -2147483648.4 << IntMin;
    // A tie right below the top: 2147483646 is even and wins over 2147483647. It shows that values
    // near the limit are still rounded and not clamped too early.
    QTest::newRow("largest even int below the top") << 2147483646.5 << 2147483646;
    QTest::newRow("plus infinity") << std::numeric_limits<double>::infinity() << IntMax;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << IntMin;
    // NaN fails every ordered comparison and so slips past a plain range check; it needs a case of
    // its own, and the result is fixed at 0.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestMotion::roundEven()
{
    QFETCH(double, x);
    QFETCH(int, want);
    QCOMPARE_EQ(RoundEven(x), want);
}

// The track maps as 350 + 30 * s: -10 gives 50 and 10 gives 650. The last row, 350 + 30 * 25 =
// 1100, shows that a position off the track is passed on without clamping.
void TestMotion::posToPixel_data()
{
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("want");
    QTest::newRow("left end of the track") << -10.0f << 50.0f;
    QTest::newRow("zero") << 0.0f << 350.0f;
    QTest::newRow("right end of the track") << 10.0f << 650.0f;
    QTest::newRow("off the track") << 25.0f << 1100.0f;
}

void TestMotion::posToPixel()
{
    QFETCH(float, s);
    QFETCH(float, want);
    QCOMPARE_EQ(PosToPixel(s), want);
}

// The inverse mapping, (x - 350) / 30. A third has no exact binary form, so that row expects the
// double quotient rounded once to float and is compared exactly like the others.
void TestMotion::pixelToPos_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("want");
    QTest::newRow("one metre") << 380.0f << 1.0f;
    QTest::newRow("left end of the track") << 50.0f << -10.0f;
    QTest::newRow("zero") << 350.0f << 0.0f;
    QTest::newRow("a third of a metre, rounded to float") << 360.0f << static_cast<float>(10.0 / 30.0);
}

void TestMotion::pixelToPos()
{
    QFETCH(float, x);
    QFETCH(float, want);
    QCOMPARE_EQ(PixelToPos(x), want);
}

// The row is 75 * (1 - value / scale), rounded by the tie-to-even rule and growing downwards. 5 at
// scale 10 gives 37.5 and so 38; 5 at scale 25 gives 75 * 0.8 = 60. A value of twice the scale
// lands at -75, so a caller that needs a row inside the diagram has to limit it.
void TestMotion::valueToRow_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("want");
    QTest::newRow("top edge") << 10.0f << 10.0f << 0;
    QTest::newRow("bottom edge") << -10.0f << 10.0f << 150;
    QTest::newRow("zero line") << 0.0f << 10.0f << 75;
    QTest::newRow("37.5 goes to the even 38") << 5.0f << 10.0f << 38;
    QTest::newRow("coarse scale") << 5.0f << 25.0f << 60;
    QTest::newRow("above the diagram, not clamped") << 20.0f << 10.0f << -75;
}

void TestMotion::valueToRow()
{
    QFETCH(float, value);
    QFETCH(float, scale);
    QFETCH(int, want);
    QCOMPARE_EQ(ValueToRow(value, scale), want);
}

// The way back is scale * (1 - y / 75), with y as a double so that a fractional row keeps its
// value: 37.5 at scale 10 is exactly 5. Row 149 at scale 50 gives 50 * (1 - 149 / 75) = -49.3333,
// one row short of the full -50.
void TestMotion::rowToValue_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("want");
    QTest::newRow("top edge") << 0.0 << 10.0f << 10.0;
    QTest::newRow("bottom edge") << 150.0 << 10.0f << -10.0;
    QTest::newRow("fractional row") << 37.5 << 10.0f << 5.0;
    QTest::newRow("bottom row of the coarse a scale") << 149.0 << 50.0f << -49.333333333;
}

void TestMotion::rowToValue()
{
    QFETCH(double, y);
    QFETCH(float, scale);
    QFETCH(double, want);
    QCOMPARE_LE(qAbs(RowToValue(y, scale) - want), 1e-6);
}

// Bar positions run against the sign of the value: -75 * value / scale, rounded. 1.05 at scale 10
// gives -7.875 and so -8. Because of the turned sign, a huge positive value ends at the lowest int
// and a huge negative one at the highest.
void TestMotion::valueToBarPos_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("want");
    QTest::newRow("1.05 gives -7.875, rounds to -8") << 1.05f << 10.0f << -8;
    QTest::newRow("zero") << 0.0f << 10.0f << 0;
    QTest::newRow("top end") << 10.0f << 10.0f << -75;
    QTest::newRow("bottom end") << -10.0f << 10.0f << 75;
    QTest::newRow("coarse scale") << 5.0f << 25.0f << -15;
    QTest::newRow("far above the scale, not clamped") << 1000.0f << 10.0f << -7500;
    QTest::newRow("beyond the int range") << 1e30f << 10.0f << IntMin;
    QTest::newRow("beyond the int range, negative") << -1e30f << 10.0f << IntMax;
}

void TestMotion::valueToBarPos()
{
    QFETCH(float, value);
    QFETCH(float, scale);
    QFETCH(int, want);
    QCOMPARE_EQ(ValueToBarPos(value, scale), want);
}

// Goes back by -p * scale / 75. One bar step at scale 10 is worth 0.1333, so a value sent through
// the bar can change: 1.05 becomes position -8, which reads as 80 / 75 = 1.0667.
void TestMotion::barPosToValue_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("want");
    QTest::newRow("one step above 1.05 rounds back to 1.0667") << -8 << 10.0f << 1.0666667;
    QTest::newRow("bottom end") << 75 << 10.0f << -10.0;
    QTest::newRow("top end, coarse scale") << -75 << 25.0f << 25.0;
    QTest::newRow("zero") << 0 << 50.0f << 0.0;
}

void TestMotion::barPosToValue()
{
    QFETCH(int, p);
    QFETCH(float, scale);
    QFETCH(double, want);
    QCOMPARE_LE(qAbs(BarPosToValue(p, scale) - want), 1e-6);
}

void TestMotion::deriveFromSEqualSteps()
{
    MotionRecord m = StartedRecord();
    // Multiples of 0.25 up to 187.25 are exact in float, so the differences are identical and v is
    // the same number throughout, about 0.25 * 75 = 18.75. That is what allows the exact checks on
    // v and on zero acceleration below.
    m.sCurve = Filled([](int i) { return 0.25 * i; });
    const Curve s = m.sCurve;
    // A leftover that must vanish: if any sample of a were not rewritten, the 99 would show.
    m.aCurve = Constant(99.0f);
    DeriveFromS(m);
    for (int i = 0; i < SampleCount; ++i) {
        QCOMPARE_LE(qAbs(m.vCurve[i] - 18.75), 1e-4);
        QCOMPARE_EQ(m.vCurve[i], m.vCurve[0]);
        QCOMPARE_EQ(m.aCurve[i], 0.0f);
    }
    QCOMPARE_EQ(CountDiffering(m.sCurve, s), 0);
}

void TestMotion::deriveFromSLastSamples_data()
{
    QTest::addColumn<Curve>("s");
    QTest::newRow("scattered positions") << Scattered(1, -10.0, 10.0);
    QTest::newRow("accelerating") << Filled([](int i) { return 1e-4 * i * i - 5.0; });
    // The hardest case for the end rule: the last step alone makes v[748] = 8 * 75 = 600, yet
    // a[748] must still be 0.
    QTest::newRow("jump in the last step") << Filled([](int i) { return i == Last ? 8.0 : 0.0; });
}

void TestMotion::deriveFromSLastSamples()
{
    QFETCH(Curve, s);
    MotionRecord m = StartedRecord();
    m.sCurve = s;
    DeriveFromS(m);
    // v[749] copies v[748], so the difference that makes a[748] is exactly zero, and a[749] copies
    // that zero. The last two accelerations therefore say nothing about the drawn positions.
    QCOMPARE_EQ(m.vCurve[Last], m.vCurve[Last - 1]);
    QCOMPARE_EQ(m.aCurve[Last - 1], 0.0f);
    QCOMPARE_EQ(m.aCurve[Last], 0.0f);
}

void TestMotion::deriveFromVConstantSpeed()
{
    MotionRecord m = StartedRecord();
    m.vCurve = Constant(1.0f);
    // Only sample 0 of s is input, the starting position. The 3s after it and the 7s in a are
    // stale values that the derivation has to overwrite.
    m.sCurve = Constant(3.0f);
    m.sCurve[0] = -5.0f;
    m.aCurve = Constant(7.0f);
    DeriveFromV(m);
    QCOMPARE_EQ(m.sCurve[0], -5.0f);
    QCOMPARE_LE(qAbs(m.sCurve[Last] - (-5.0 + 749.0 / 75.0)), 1e-3); // about 4.987 m
    QCOMPARE_EQ(CountDiffering(m.aCurve, Constant(0.0f)), 0);
    QCOMPARE_EQ(CountDiffering(m.vCurve, Constant(1.0f)), 0);
}

void TestMotion::deriveFromAConstantAcceleration()
{
    MotionRecord m = StartedRecord();
    m.aCurve = Constant(1.0f);
    // Of v and s only sample 0 counts, as the starting speed and position; the 4s behind them must
    // be replaced.
    m.vCurve = Constant(4.0f);
    m.vCurve[0] = 0.0f;
    m.sCurve = Constant(4.0f);
    m.sCurve[0] = 0.0f;
    DeriveFromA(m);
    QCOMPARE_EQ(m.vCurve[0], 0.0f);
    QCOMPARE_EQ(m.sCurve[0], 0.0f);
    QCOMPARE_LE(qAbs(m.vCurve[Last] - 9.987), 1e-3);
    // Each position step uses the velocity at its beginning: (0 + 1 + ... + 748) / 75^2 = 280126 /
    // 5625 = 49.80. Taking the velocity at the end of the step would give 280875 / 5625 = 49.93,
    // well outside the tolerance.
    QCOMPARE_LE(qAbs(m.sCurve[Last] - 49.80), 1e-2); // far beyond the diagram, kept as it is
    QCOMPARE_EQ(CountDiffering(m.aCurve, Constant(1.0f)), 0);
}

void TestMotion::derivationRoundsOncePerStep_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<Curve>("input");
    QTest::addColumn<float>("start");
    // The start value is not used when s is given. The other two rows start from numbers with no
    // exact float form, and each row has its own seed.
    QTest::newRow("positions to v and a") << int(FromS) << Scattered(2, -10.0, 10.0) << 0.0f;
    QTest::newRow("velocities to s and a") << int(FromV) << Scattered(3, -9.0, 9.0) << -3.7f;
    QTest::newRow("accelerations to v and s") << int(FromA) << Scattered(4, -5.0, 5.0) << 1.3f;
}

void TestMotion::derivationRoundsOncePerStep()
{
    QFETCH(int, rule);
    QFETCH(Curve, input);
    QFETCH(float, start);
    MotionRecord m = StartedRecord();
    const float dt = m.timeStep;
    switch (rule) {
    case FromS:
        m.sCurve = input;
        DeriveFromS(m);
        VerifyForwardDifferences(m.sCurve, m.vCurve, dt);
        // Measured from the stored v, not from s, so a must be built on velocities already rounded
        // to float.
        VerifyForwardDifferences(m.vCurve, m.aCurve, dt);
        // Guards the test itself: if the float version gave the same curve for this input, the
        // exact check above would prove nothing about the arithmetic. The sums below are guarded
        // in the same way against both wrong versions.
        QVERIFY2(CountDiffering(ForwardDifferencesInFloat(m.sCurve, dt), m.vCurve) > 0,
                 "the input cannot tell float differences apart");
        break;
    case FromV:
        m.vCurve = input;
        m.sCurve[0] = start;
        DeriveFromV(m);
        QCOMPARE_EQ(m.sCurve[0], start);
        VerifyRunningSum(m.vCurve, m.sCurve, dt);
        VerifyForwardDifferences(m.vCurve, m.aCurve, dt);
        QVERIFY2(CountDiffering(RunningSumInFloat(m.vCurve, start, dt), m.sCurve) > 0,
                 "the input cannot tell a float sum apart");
        QVERIFY2(CountDiffering(RunningSumUnrounded(m.vCurve, start, dt), m.sCurve) > 0,
                 "the input cannot tell an unrounded sum apart");
        break;
    case FromA:
        m.aCurve = input;
        m.vCurve[0] = start;
        // The opposite sign keeps the two starting values apart, so swapping them or using one for
        // both would be noticed.
        m.sCurve[0] = -start;
        DeriveFromA(m);
        QCOMPARE_EQ(m.vCurve[0], start);
        QCOMPARE_EQ(m.sCurve[0], -start);
        QCOMPARE_EQ(CountDiffering(m.aCurve, input), 0);
        VerifyRunningSum(m.aCurve, m.vCurve, dt);
        // The order of the two sums matters: s is summed from the finished, rounded v, so v has to
        // be complete up to each step before s can use it.
        VerifyRunningSum(m.vCurve, m.sCurve, dt);
        QVERIFY2(CountDiffering(RunningSumInFloat(m.aCurve, start, dt), m.vCurve) > 0,
                 "the input cannot tell a float sum apart");
        QVERIFY2(CountDiffering(RunningSumUnrounded(m.aCurve, start, dt), m.vCurve) > 0,
                 "the input cannot tell an unrounded sum apart");
        break;
    }
}

void TestMotion::derivationsSaturateInsteadOfOverflowing_data()
{
    QTest::addColumn<int>("rule");
    QTest::newRow("differences of alternating extremes") << 0;
    QTest::newRow("running sum of the largest velocity") << 1;
    QTest::newRow("two running sums of the largest acceleration") << 2;
}

void TestMotion::derivationsSaturateInsteadOfOverflowing()
{
    QFETCH(int, rule);
    constexpr float big = std::numeric_limits<float>::max();
    MotionRecord m = StartedRecord();
    for (int i = 0; i < SampleCount; ++i) {
        // s starts at -big. A difference of 2 * big over the time step is far beyond float but
        // fits in double, so v[0] must saturate at big. For the second rule the sum climbs from
        // -big by big / 75 a step, reaches big after about 150 steps and has to stay there.
        m.sCurve[i] = i % 2 ? big : -big;
        m.vCurve[i] = big;
        m.aCurve[i] = big;
    }
    if (rule == 0)
        DeriveFromS(m);
    else if (rule == 1)
        DeriveFromV(m);
    else
        DeriveFromA(m);
    // All three curves are checked whatever the rule, since an infinity in the first derived curve
    // would carry on into the second, and two infinities subtracted give NaN.
    for (const Curve *c : {&m.sCurve, &m.vCurve, &m.aCurve})
        for (float x : *c)
            QVERIFY(std::isfinite(x));
    if (rule == 0)
        QCOMPARE_EQ(m.vCurve[0], big);
    else
        QCOMPARE_EQ(m.sCurve[749], big);
    // StoreSample is the step that saturates: 1e39 exceeds the float maximum of about 3.4e38 and
    // becomes that maximum with its sign kept. Ordinary values are merely rounded to float.
    QCOMPARE_EQ(StoreSample(1.0e39), big);
    QCOMPARE_EQ(StoreSample(-1.0e300), -big);
    QCOMPARE_EQ(StoreSample(0.1), 0.1f);
}

// v and a are held within -10 to 10 while s passes through untouched, even at 25 or -30. With the
// last flag false, a is 0 whatever value is handed in.
void TestMotion::setLiveValues_data()
{
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("v");
    QTest::addColumn<float>("a");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<float>("wantS");
    QTest::addColumn<float>("wantV");
    QTest::addColumn<float>("wantA");
    QTest::newRow("v and a beyond the dials, view shown") << 3.0f << 12.0f << -15.0f << true << 3.0f << 10.0f << -10.0f;
    QTest::newRow("v and a beyond the dials, view hidden") << 3.0f << 12.0f << -15.0f << false << 3.0f << 10.0f << 0.0f;
    QTest::newRow("car beyond the track") << 25.0f << 0.0f << 0.0f << true << 25.0f << 0.0f << 0.0f;
    QTest::newRow("v below the dial, a above") << -30.0f << -11.0f << 10.5f << true << -30.0f << -10.0f << 10.0f;
    QTest::newRow("inside the ranges") << -2.0f << -9.5f << 4.5f << true << -2.0f << -9.5f << 4.5f;
    QTest::newRow("on the limits") << 0.0f << 10.0f << -10.0f << true << 0.0f << 10.0f << -10.0f;
    QTest::newRow("small a, view hidden") << 1.0f << 2.0f << 0.5f << false << 1.0f << 2.0f << 0.0f;
}

void TestMotion::setLiveValues()
{
    QFETCH(float, s);
    QFETCH(float, v);
    QFETCH(float, a);
    QFETCH(bool, shown);
    QFETCH(float, wantS);
    QFETCH(float, wantV);
    QFETCH(float, wantA);
    MotionRecord m = StartedRecord();
    // A nonzero leftover, so that the hidden rows tell writing 0 apart from leaving the old value
    // alone.
    m.liveA = 7.0f;
    SetLiveValues(m, s, v, a, shown);
    QCOMPARE_EQ(m.liveS, wantS);
    QCOMPARE_EQ(m.liveV, wantV);
    QCOMPARE_EQ(m.liveA, wantA);
}

// Both ends are clamped to 0..749 first, and a range that shrinks to one sample has nothing to
// average. -7 and -3 both become 0, 749 and 900 both become 749. The record must then stay as it
// was, with no new derivation either.
void TestMotion::smoothRangeWithoutWidth_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("one sample") << 300 << 300;
    QTest::newRow("clamps to the first sample") << -5 << 0;
    QTest::newRow("clamps to the last sample") << 749 << 900;
    QTest::newRow("both before the curve") << -7 << -3;
    QTest::newRow("both after the curve") << 800 << 1000;
}

void TestMotion::smoothRangeWithoutWidth()
{
    QFETCH(int, from);
    QFETCH(int, to);
    MotionRecord m = StartedRecord();
    m.vCurve = Scattered(5, 0.9, 1.1);
    m.sCurve = Constant(7.0f); // deliberately out of line with v: a re-derivation would show
    m.aCurve = Constant(-3.0f);
    const MotionRecord before = m;
    SmoothScratch w;
    SmoothVelocityRange(m, w, from, to);
    QCOMPARE_EQ(CountDiffering(m.vCurve, before.vCurve), 0);
    QCOMPARE_EQ(CountDiffering(m.sCurve, before.sCurve), 0);
    QCOMPARE_EQ(CountDiffering(m.aCurve, before.aCurve), 0);
}

void TestMotion::smoothRangeEitherOrder()
{
    MotionRecord forward = StartedRecord();
    forward.vCurve = Scattered(6, 0.9, 1.1);
    // A spike inside the stretch, so that the smoothing surely has something to change.
    forward.vCurve[280] = 3.0f;
    forward.sCurve[0] = 2.0f;
    const Curve drawn = forward.vCurve;
    MotionRecord backward = forward;
    SmoothScratch w;
    SmoothVelocityRange(forward, w, 250, 300);
    // A second scratch keeps the runs independent: nothing left by the first can make the second
    // agree or differ.
    SmoothScratch w2;
    SmoothVelocityRange(backward, w2, 300, 250);
    // Without this, two calls that both did nothing would pass the comparisons below.
    QVERIFY(CountDiffering(forward.vCurve, drawn) > 0);
    QCOMPARE_EQ(CountDiffering(forward.vCurve, backward.vCurve), 0);
    QCOMPARE_EQ(CountDiffering(forward.sCurve, backward.sCurve), 0);
    QCOMPARE_EQ(CountDiffering(forward.aCurve, backward.aCurve), 0);
}

void TestMotion::smoothRange_data()
{
    QTest::addColumn<Curve>("drawn");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Curve>("want"); // compared inside the stretch only
    QTest::addColumn<double>("tolerance");

    // Outside each stretch the curve holds something else, which must survive.
    const auto around = [](int i) { return 3.0 + 0.5 * std::sin(i / 7.0); };

    const Curve constant = Filled([&](int i) { return i >= 200 && i <= 400 ? 2.0 : around(i); });
    QTest::newRow("constant stretch") << constant << 200 << 400 << constant << 1e-6;

    // A stretch of two samples consists of ends only, and each end averages itself with its one
    // neighbour inside: (1 + 0) / 2 = 0.5 for both. The value is exact in float, hence the
    // tolerance of zero.
    Curve pair = Filled(around);
    pair[300] = 1.0f;
    pair[301] = 0.0f;
    QTest::newRow("two neighbours take their mean") << pair << 300 << 301 << Constant(0.5f) << 0.0;

    Curve spike = Filled([&](int i) { return i >= 100 && i <= 300 ? 2.0 : around(i); });
    spike[200] = 3.0f;
    Curve spikeWant = Constant(2.0f);
    // One averaging and no more: the three samples that see the spike become (2 + 2 + 3) / 3 =
    // 2.3333. Samples 198 and 202 stay at 2, where a second averaging would already lift them to
    // 2.1111.
    spikeWant[199] = spikeWant[200] = spikeWant[201] = static_cast<float>(2.0 + 1.0 / 3.0);
    QTest::newRow("spike spreads to three samples") << spike << 100 << 300 << spikeWant << 1e-6;

    const auto stepAt200 = [](int i) { return i < 200 ? 0.0 : 1.0; };
    Curve step = Filled([&](int i) { return i >= 100 && i <= 300 ? stepAt200(i) : around(i); });
    Curve stepWant = Filled(stepAt200);
    // Again a single averaging: sample 199 sees 0, 0, 1 and sample 200 sees 0, 1, 1. Their
    // neighbours see equal values and keep them.
    stepWant[199] = static_cast<float>(1.0 / 3.0);
    stepWant[200] = static_cast<float>(2.0 / 3.0);
    QTest::newRow("step becomes a ramp") << step << 100 << 300 << stepWant << 1e-6;

    // Alternates by 0.04 around 0.5. Inside the stretch a three-point mean turns the swing over
    // and cuts it to a third: 0.54 becomes (0.46 + 0.54 + 0.46) / 3 = 0.4867. It moves at most
    // 0.0533 from the drawing and dies out within a few passes.
    const auto jitter = [](int i) { return i % 2 == 0 ? 0.54 : 0.46; };
    const Curve jitterIn = Filled([&](int i) { return i >= 100 && i <= 200 ? jitter(i) : around(i); });
    // Never more than 0.05 from the drawing, so every pass is taken: a plain
    // spread over 51 passes, which the stretch's ends are too far away to see.
    Curve bump = Filled([&](int i) { return i >= 100 && i <= 300 ? 0.0 : around(i); });
    bump[200] = 0.05f;
    // In 51 passes the bump reaches samples 149 to 251 at most, 49 short of either end, so the
    // two-sample means at the ends play no part and the plain spread applies.
    const Curve bumpWant = Filled([](int i) { return 0.05 * PulseShare(51, i - 200); });
    QTest::newRow("small bump spreads over 51 passes") << bump << 100 << 300 << bumpWant << 1e-7;

    QTest::newRow("jitter ends flat") << jitterIn << 100 << 200 << Constant(0.5f) << 1e-3;

    // Clamping -20 and 900 gives 0 to 749, so the jitter has to fill the whole curve here and no
    // sample is left outside to be preserved.
    QTest::newRow("jitter over a range clamped to the whole curve") << Filled(jitter) << -20 << 900 << Constant(0.5f) << 1e-3;
}

void TestMotion::smoothRange()
{
    QFETCH(Curve, drawn);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Curve, want);
    QFETCH(double, tolerance);
    // Works out the stretch independently of the call: ordered first, then clamped. The loop below
    // uses it to decide which samples must be untouched and which must match the wanted curve.
    const int lo = qBound(0, qMin(from, to), Last);
    const int hi = qBound(0, qMax(from, to), Last);

    MotionRecord m = StartedRecord();
    m.vCurve = drawn;
    m.sCurve[0] = -1.5f;
    SmoothScratch w;
    SmoothVelocityRange(m, w, from, to);

    for (int i = 0; i < SampleCount; ++i) {
        // Exact equality outside the stretch: these samples may not even be rewritten with a
        // rounding error.
        if (i < lo || i > hi)
            QCOMPARE_EQ(m.vCurve[i], drawn[i]);
        else if (qAbs(double(m.vCurve[i]) - double(want[i])) > tolerance)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, want %3").arg(i).arg(m.vCurve[i], 0, 'g', 9).arg(want[i], 0, 'g', 9)));
    }
    QCOMPARE_EQ(m.sCurve[0], -1.5f);
    VerifyDerivedFromV(m);
}

void TestMotion::smoothRangeKeepsTheRestOfV()
{
    MotionRecord m = StartedRecord();
    // A slow wave with a zigzag of 0.04 on top: the smoothing removes the zigzag and so changes
    // the samples of the stretch.
    m.vCurve = Filled([](int i) { return 0.5 + 0.3 * std::sin(i / 15.0) + (i % 2 == 0 ? 0.04 : -0.04); });
    m.sCurve[0] = -2.0f;
    // s has to match v before the copy is taken; otherwise the new derivation would move s ahead
    // of the stretch as well, and the comparison up to sample 100 would fail.
    DeriveFromV(m);
    const MotionRecord before = m;
    SmoothScratch w;
    SmoothVelocityRange(m, w, 100, 200);

    for (int i = 0; i < SampleCount; ++i) {
        if (i < 100 || i > 200)
            QCOMPARE_EQ(m.vCurve[i], before.vCurve[i]);
    }
    // Position is integrated again from sample 0: it holds up to the stretch
    // and moves from there on, to the end of the curve.
    for (int i = 0; i <= 100; ++i)
        QCOMPARE_EQ(m.sCurve[i], before.sCurve[i]);
    // s[100] is the sum of v[0] to v[99] and cannot notice the edit; s[101] is the first position
    // to include v[100], the first smoothed sample.
    QVERIFY(m.sCurve[101] != before.sCurve[101]);
    for (int i = 201; i < SampleCount; ++i)
        QVERIFY2(m.sCurve[i] != before.sCurve[i], qPrintable(QStringLiteral("sample %1").arg(i)));
    VerifyDerivedFromV(m);
}

void TestMotion::smoothRangeStaysNearTheDrawing_data()
{
    QTest::addColumn<Curve>("drawn");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The inside of a ramp is its own three-point mean, so the changes begin at the ends, which
    // move by half a step, 0.04, in the first pass and then pull on their neighbours.
    QTest::newRow("steep ramp") << Filled([](int i) { return 0.08 * (i - 100); }) << 100 << 200;
    QTest::newRow("scattered velocities") << Scattered(8, -1.0, 1.0) << 400 << 600;
    QTest::newRow("steep parabola") << Filled([](int i) { return 1e-3 * (i - 300) * (i - 300); }) << 250 << 350;
}

void TestMotion::smoothRangeStaysNearTheDrawing()
{
    // Every averaged value comes from samples that were each within 0.1 of the
    // drawing, so the result stays within 0.1 of the same mean of the drawing,
    // however many small steps the passes took.
    QFETCH(Curve, drawn);
    QFETCH(int, from);
    QFETCH(int, to);
    MotionRecord m = StartedRecord();
    m.vCurve = drawn;
    SmoothScratch w;
    SmoothVelocityRange(m, w, from, to);
    // The rows give their bounds in order and well inside the curve, so they are used here without
    // sorting or clamping, and i - 1 and i + 1 are valid indices.
    for (int i = from; i <= to; ++i) {
        double drawnMean;
        // The ends have a two-sample mean because the smoothing does not look outside the stretch;
        // a three-point mean here would measure against samples that play no part.
        if (i == from)
            drawnMean = (double(drawn[i]) + double(drawn[i + 1])) / 2.0;
        else if (i == to)
            drawnMean = (double(drawn[i - 1]) + double(drawn[i])) / 2.0;
        else
            drawnMean = (double(drawn[i - 1]) + double(drawn[i]) + double(drawn[i + 1])) / 3.0;
        // The added 1e-6 leaves room for rounding to float.
        if (qAbs(double(m.vCurve[i]) - drawnMean) >= 0.1 + 1e-6)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, drawn mean %3").arg(i).arg(m.vCurve[i], 0, 'g', 9).arg(drawnMean, 0, 'g', 9)));
    }
    // A smoothing that left the curve alone could also stay close to the drawn mean, so a change
    // is required as well.
    QVERIFY(CountDiffering(m.vCurve, drawn) > 0);
}

void TestMotion::smoothVelocityCurveOnZero()
{
    MotionRecord m = StartedRecord();
    SmoothScratch w;
    w.smoothWork = Constant(5.0f); // left over from an earlier smoothing
    // The input is zero everywhere, so the result must be exactly zero, and any 5 read from the
    // scratch before being overwritten would show up.
    SmoothVelocityCurve(m, w);
    QCOMPARE_EQ(CountDiffering(m.sCurve, Constant(0.0f)), 0);
    QCOMPARE_EQ(CountDiffering(m.vCurve, Constant(0.0f)), 0);
    QCOMPARE_EQ(CountDiffering(m.aCurve, Constant(0.0f)), 0);
}

void TestMotion::smoothVelocityCurveOnRamp()
{
    MotionRecord m = StartedRecord();
    const Curve ramp = Filled([](int i) { return 0.01 * i; });
    m.vCurve = ramp;
    m.sCurve[0] = 1.0f;
    SmoothScratch w;
    SmoothVelocityCurve(m, w);

    // The ends bend inwards; each takes its neighbour's value of the same pass.
    QCOMPARE_LE(qAbs(m.vCurve[0] - 0.081), 5e-4);
    QCOMPARE_LE(qAbs(m.vCurve[Last] - 7.409), 5e-4);
    // A ramp equals its own three-point mean, so only the bend coming from the ends could alter
    // these samples. 151 passes can formally reach this far, but what arrives 100 samples in is
    // far below the tolerance.
    for (int i = 100; i < 650; ++i)
        QCOMPARE_LE(qAbs(double(m.vCurve[i]) - double(ramp[i])), 1e-5);
    QCOMPARE_EQ(m.sCurve[0], 1.0f);
    VerifyDerivedFromV(m);
}

void TestMotion::smoothVelocityCurveSpreadsAPulse()
{
    // Far from the ends a pulse spreads as 151 plain three-point means.
    MotionRecord m = StartedRecord();
    m.vCurve[375] = 1.0f;
    SmoothScratch w;
    SmoothVelocityCurve(m, w);
    // The pulse reaches samples 224 to 526 at most, so the range also covers samples that must
    // still be 0. Its peak falls from 1 to about 0.04: unlike the range smoothing, this one is not
    // held near the drawn curve.
    for (int i = 200; i <= 550; ++i)
        QCOMPARE_LE(qAbs(m.vCurve[i] - PulseShare(151, i - 375)), 1e-6);
    VerifyDerivedFromV(m);
}

void TestMotion::smoothPositionCurve_data()
{
    QTest::addColumn<Curve>("s");
    QTest::newRow("parabola") << Filled([](int i) { return 1e-4 * i * i; });
    QTest::newRow("straight line") << Filled([](int i) { return 0.01 * i - 3.0; });
    QTest::newRow("scattered positions") << Scattered(7, -10.0, 10.0);
}

void TestMotion::smoothPositionCurve()
{
    QFETCH(Curve, s);
    MotionRecord m = StartedRecord();
    m.sCurve = s;
    SmoothScratch w;
    SmoothPositionCurve(m, w);
    const double dt = m.timeStep;
    const Curve &got = m.sCurve;

    // The ends sit out the passes and are pulled in once, from their own
    // unsmoothed values.
    QCOMPARE_EQ(got[0], static_cast<float>((double(got[1]) + double(s[0])) / 2.0));
    QCOMPARE_EQ(got[Last], static_cast<float>((double(s[Last]) + double(got[Last - 1])) / 2.0));

    QCOMPARE_EQ(m.vCurve[0], static_cast<float>((double(got[1]) - double(got[0])) / dt));
    QCOMPARE_EQ(m.vCurve[Last], static_cast<float>((double(got[Last]) - double(got[Last - 1])) / dt));
    // Inside, v is the central difference over two time steps, while the ends above have only one
    // neighbour and use one step. DeriveFromS takes forward differences instead, so calling it
    // after this smoothing would give a different v.
    for (int i = 1; i < Last; ++i)
        QCOMPARE_EQ(m.vCurve[i], static_cast<float>((double(got[i + 1]) - double(got[i - 1])) / (2.0 * dt)));
    VerifyForwardDifferences(m.vCurve, m.aCurve, m.timeStep);
}

void TestMotion::smoothPositionCurveParabola()
{
    // A three-point mean of c * i^2 is c * (i^2 + 2/3): each of the 16 passes
    // lifts the inner samples by 2c/3, as far as the fixed ends cannot reach.
    constexpr double c = 1e-4;
    MotionRecord m = StartedRecord();
    m.sCurve = Filled([&](int i) { return c * i * i; });
    SmoothScratch w;
    SmoothPositionCurve(m, w);
    const double dt = m.timeStep;
    // The ends stay put during the passes, and their influence moves in by one sample per pass, so
    // from sample 17 on the 16 lifts are complete. Together they amount to 16 * 2c / 3, about
    // 0.00107, checked to within 0.00001.
    for (int i = 17; i <= Last - 17; ++i)
        QCOMPARE_LE(qAbs(m.sCurve[i] - c * (double(i) * i + 16.0 * 2.0 / 3.0)), 0.1 * c);
    // The central difference of the lifted parabola is that of the parabola.
    for (int i = 20; i <= Last - 20; ++i)
        QCOMPARE_LE(qAbs(m.vCurve[i] - 2.0 * c * i / dt), 1e-3);
}

void TestMotion::smoothPositionCurveStraightLine()
{
    // Inside, a line is its own mean; the pulled-in ends halve the first and
    // last velocity and lower the second and last but one.
    MotionRecord m = StartedRecord();
    const Curve line = Filled([](int i) { return 0.01 * i - 3.0; });
    m.sCurve = line;
    SmoothScratch w;
    SmoothPositionCurve(m, w);
    for (int i = 1; i < Last; ++i)
        QCOMPARE_LE(qAbs(double(m.sCurve[i]) - double(line[i])), 1e-5);
    // The end is averaged with its neighbour: (-3 + -2.99) / 2 = -2.995.
    QCOMPARE_LE(qAbs(m.sCurve[0] - (-2.995)), 1e-5);
    // The first gap is halved from 0.01 to 0.005, and 0.005 * 75 = 0.375. Sample 1 spans two gaps,
    // (0.005 + 0.01) * 75 / 2 = 0.5625. The other end mirrors both, and between them the line
    // keeps its slope of 0.01 * 75 = 0.75.
    QCOMPARE_LE(qAbs(m.vCurve[0] - 0.375), 1e-3);
    QCOMPARE_LE(qAbs(m.vCurve[1] - 0.5625), 1e-3);
    QCOMPARE_LE(qAbs(m.vCurve[Last - 1] - 0.5625), 1e-3);
    QCOMPARE_LE(qAbs(m.vCurve[Last] - 0.375), 1e-3);
    for (int i = 2; i < Last - 1; ++i)
        QCOMPARE_LE(qAbs(m.vCurve[i] - 0.75), 1e-3);
}

// Runs the tests without creating an application object, which is enough as long as no test needs
// an event loop or a window.
QTEST_APPLESS_MAIN(TestMotion)
#include "tst_motion.moc"
