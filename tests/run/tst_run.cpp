// Tests of the run clock's sample index and of the recording step: which input
// a recording takes, which samples one step writes, and that a recording made
// tick by tick ends up as the whole-curve rules would derive it.
#include "recordsample.h"
#include "runclock.h"
#include "motionworld.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <thread>

// Checks how elapsed time becomes a sample index and what one recording step does to the s, v and
// a curves. The step tests fill a record with junk, call RecordSample with a sample index t and
// the previous one L (-1 before the first tick), then look at both the samples written and the
// ones left alone. A full recording feeds each step's t back in as the next L, and its result must
// agree with the DeriveFrom functions run over the whole curves. Most tests are table driven, with
// a _data slot supplying the rows.
Q_DECLARE_METATYPE(InputKind)

namespace {

// Spacing of 750 samples over 10 s. It stays the float that is also stored in timeStep, so
// expected values are worked out with the same rounded number as the record carries.
constexpr float Dt = 10.0f / 750.0f;

// Curves that satisfy no derivation rule, so every sample a step rewrites
// shows, and every sample it leaves alone can be compared bit for bit.
MotionRecord JunkRecord()
{
    // The scales keep their defaults. The expected values in the step tests count on those being
    // 10: gauge position -30 has to come out as 4 m.
    MotionRecord m;
    m.timeStep = Dt;
    for (int i = 0; i < SampleCount; ++i) {
        m.sCurve[i] = static_cast<float>(3.0 * std::sin(i * 0.37) + 0.01 * i);
        m.vCurve[i] = static_cast<float>(5.0 * std::cos(i * 0.21) - 0.02 * i);
        m.aCurve[i] = static_cast<float>(7.0 * std::sin(i * 0.11 + 1.0));
    }
    return m;
}

// Sets only the flag that selects the given kind; the s gauge has none, since it is what remains
// when nothing is held. The four sources get four different values (2.75, 4, -2.6667 and 6), so a
// sample taken from the wrong one fails the comparison.
RecordInputs InputsFor(InputKind kind)
{
    RecordInputs in{};
    in.vGaugeHeld = kind == InputKind::VGauge;
    in.aGaugeHeld = kind == InputKind::AGauge;
    in.carRecording = kind == InputKind::Car;
    in.dragPos = 2.75f;
    in.sGaugePos = -30; // 4 m
    in.vGaugePos = 20;  // -2.6667 m/s
    in.aGaugePos = -45; // 6 m/s²
    return in;
}

// Every sample outside lo..hi is bit for bit what it was.
void CheckUnchangedOutside(const char *name, const Curve &before, const Curve &after, int lo, int hi)
{
    // A range with lo > hi excludes no index, so calling with 1, 0 demands that the whole curve is
    // untouched.
    for (int i = 0; i < SampleCount; ++i) {
        if (i >= lo && i <= hi)
            continue;
        if (before[i] != after[i])
            QFAIL(qPrintable(QStringLiteral("%1[%2] changed from %3 to %4 outside %5..%6")
                                 .arg(QLatin1String(name)).arg(i).arg(double(before[i]))
                                 .arg(double(after[i])).arg(lo).arg(hi)));
    }
}

void CheckClose(const char *what, int i, double got, double want)
{
    // Relative tolerance with a floor: a wanted 50 may be off by 5e-4, while anything below 1 in
    // size may be off by 1e-5, so values near 0 do not need an impossible precision. The negated
    // comparison below also makes a NaN fail.
    const double tol = 1e-5 * std::max(1.0, std::fabs(want));
    if (!(std::fabs(got - want) <= tol))
        QFAIL(qPrintable(QStringLiteral("%1[%2]: got %3, want %4")
                             .arg(QLatin1String(what)).arg(i).arg(got, 0, 'g', 9).arg(want, 0, 'g', 9)));
}

// out[k] == (in[k+1] - in[k]) / dt over lo..hi, read from the stored samples.
void CheckDifferences(const char *what, const Curve &in, const Curve &out, int lo, int hi)
{
    // Reads in[k + 1], so hi may be 748 at most. An empty range checks nothing.
    for (int k = lo; k <= hi; ++k)
        CheckClose(what, k, out[k], (double(in[k + 1]) - double(in[k])) / Dt);
}

// out[j] == out[j-1] + in[j-1] * dt over lo..hi.
void CheckSums(const char *what, const Curve &in, const Curve &out, int lo, int hi)
{
    // Reads index j - 1 of both curves, so lo must be at least 1. Each sum starts from the stored,
    // already rounded out[j - 1], so errors do not pile up over the range.
    for (int j = lo; j <= hi; ++j)
        CheckClose(what, j, out[j], double(out[j - 1]) + double(in[j - 1]) * Dt);
}

// x[L+1 .. t-1] on the line from x[L] to x[t].
void CheckLine(const char *what, const Curve &x, int L, int t)
{
    // With L = -1 there is no earlier sample to draw a line from, and with t = L + 1 nothing lies
    // between. For L = 10 and t = 13, x[11] must lie one third and x[12] two thirds of the way.
    for (int j = L + 1; j < t && L >= 0; ++j)
        CheckClose(what, j, x[j], x[L] + (double(x[t]) - double(x[L])) * (j - L) / (t - L));
}

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so
// renaming one of a pair means renaming the other.
class TestRun : public QObject {
    Q_OBJECT

private slots:
    void clockIndex_data();
    void clockIndex();
    void clockIndexAtADuration_data();
    void clockIndexAtADuration();
    void manualClockMovesOnlyWhenTold();
    void steadyClockAdvances();
    void selectInputKind_data();
    void selectInputKind();
    void inputValue_data();
    void inputValue();
    void stepRanges_data();
    void stepRanges();
    void constantSGaugeGivesRest();
    void velocityJumpInterpolates();
    void velocityInputAtLastSample();
    void recordingMatchesWholeCurveRule_data();
    void recordingMatchesWholeCurveRule();
    void indexOutsideCurvesWritesNothing_data();
    void indexOutsideCurvesWritesNothing();
};

void TestRun::clockIndex_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("index");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("at the start") << 1000.0 << 1000.0 << 0;
    QTest::newRow("one second in") << 1001.0 << 1000.0 << 75;
    QTest::newRow("two and a half seconds in") << 2.5 << 0.0 << 188; // 187.5 goes to the even 188
    QTest::newRow("9.9867 s is the last sample") << 9.9867 << 0.0 << 749;
    QTest::newRow("just before the last sample") << 748.4 / 75 << 0.0 << 748;
    QTest::newRow("20 s stays at the last sample") << 1020.0 << 1000.0 << 749;
    // The difference, 2e300 s, is finite but far beyond int. The limit therefore has to be applied
    // while the value is still a double, because converting such a double to int is undefined.
    QTest::newRow("a huge time stays at the last sample") << 1e300 << -1e300 << 749;
    QTest::newRow("infinitely long ago") << 5.0 << -inf << 749;
    QTest::newRow("before the start gives 0") << 999.0 << 1000.0 << 0;
    QTest::newRow("far before the start gives 0") << -1e300 << 1e300 << 0;
    // This row and the 2.5 one tell ties-to-even from rounding halves up, which would give 1 and
    // 3; 1.5 gives 2 under both rules.
    QTest::newRow("half a sample goes down to the even 0") << 0.5 / 75 << 0.0 << 0;
    QTest::newRow("one and a half samples go up to the even 2") << 1.5 / 75 << 0.0 << 2;
    QTest::newRow("2.5 samples go down to the even 2") << 2.5 / 75 << 0.0 << 2;
    QTest::newRow("748.5 samples go down to the even 748") << 748.5 / 75 << 0.0 << 748;
    // NaN fails every ordered comparison, so a plain pair of range checks would let it through.
    // The expected 749 makes such a run finish instead of recording at sample 0 for good.
    QTest::newRow("a clock that cannot tell the time ends the run")
        << std::numeric_limits<double>::quiet_NaN() << 0.0 << 749;
}

void TestRun::clockIndex()
{
    QFETCH(double, now);
    QFETCH(double, start);
    QFETCH(int, index);
    QCOMPARE(ClockIndex(now, start), index);
}

void TestRun::manualClockMovesOnlyWhenTold()
{
    ManualRunClock clock;
    QCOMPARE(clock.now(), 0.0);
    clock.set(100.0);
    const double start = clock.now();
    clock.advance(0.4);
    // 100.4 has no exact binary form, hence a tolerance instead of equality.
    QCOMPARE_LE(std::fabs(clock.now() - 100.4), 1e-12);
    QCOMPARE(ClockIndex(clock.now(), start), 30);
    // Now 10 s after the start, which is index 750 and one past the curves, so it is held at 749.
    clock.advance(9.6);
    QCOMPARE(ClockIndex(clock.now(), start), 749);
}

void TestRun::steadyClockAdvances()
{
    SteadyRunClock clock;
    const double first = clock.now();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double second = clock.now();
    // The sleep lasts at least 30 ms, and the bound leaves some slack below that. The upper bound
    // is wide for a busy machine, yet still catches a clock counting in milliseconds, which would
    // show 30 or more.
    QCOMPARE_GE(second - first, 0.025);
    QCOMPARE_LE(second - first, 5.0);
    // Follows from the lower bound: 0.025 s * 75 = 1.875, which rounds to 2.
    QCOMPARE_GE(ClockIndex(second, first), 2);
}

// All eight combinations of the three flags. The order they pin down is v gauge, a gauge, car,
// then the s gauge.
void TestRun::selectInputKind_data()
{
    QTest::addColumn<bool>("vHeld");
    QTest::addColumn<bool>("aHeld");
    QTest::addColumn<bool>("car");
    QTest::addColumn<InputKind>("kind");

    QTest::newRow("nothing held: the s gauge") << false << false << false << InputKind::SGauge;
    QTest::newRow("car alone") << false << false << true << InputKind::Car;
    QTest::newRow("a gauge alone") << false << true << false << InputKind::AGauge;
    QTest::newRow("a gauge beats the car") << false << true << true << InputKind::AGauge;
    QTest::newRow("v gauge alone") << true << false << false << InputKind::VGauge;
    QTest::newRow("v gauge beats the car") << true << false << true << InputKind::VGauge;
    QTest::newRow("v gauge beats the a gauge") << true << true << false << InputKind::VGauge;
    QTest::newRow("v gauge beats everything") << true << true << true << InputKind::VGauge;
}

void TestRun::selectInputKind()
{
    QFETCH(bool, vHeld);
    QFETCH(bool, aHeld);
    QFETCH(bool, car);
    QFETCH(InputKind, kind);
    QCOMPARE(SelectInputKind(vHeld, aHeld, car), kind);
}

// Gauge positions run from -75 at the top to 75 at the bottom, so the sign flips: value = -pos /
// 75 * scale. The car's position is already in metres and goes in without scaling.
void TestRun::inputValue_data()
{
    QTest::addColumn<InputKind>("kind");
    QTest::addColumn<int>("pos");
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("want");

    QTest::newRow("a gauge top end at aScale 50 records +50") << InputKind::AGauge << -75 << 50.0f << 50.0;
    QTest::newRow("a gauge bottom end at aScale 10") << InputKind::AGauge << 75 << 10.0f << -10.0;
    QTest::newRow("v gauge bottom end at vScale 25 records -25") << InputKind::VGauge << 75 << 25.0f << -25.0;
    QTest::newRow("v gauge middle records 0") << InputKind::VGauge << 0 << 10.0f << 0.0;
    QTest::newRow("s gauge one step above -8 records 1.0667") << InputKind::SGauge << -8 << 10.0f << 8.0 / 75 * 10;
    QTest::newRow("car takes the dragged position, not the s gauge") << InputKind::Car << -8 << 10.0f << -3.25;
}

void TestRun::inputValue()
{
    QFETCH(InputKind, kind);
    QFETCH(int, pos);
    QFETCH(float, scale);
    QFETCH(double, want);

    MotionRecord m = JunkRecord();
    m.sScale = m.vScale = m.aScale = scale;
    RecordInputs in = InputsFor(kind);
    // All gauges get the row's position, so the car row proves its point: the s gauge at -8 would
    // record 1.0667, not -3.25.
    in.sGaugePos = in.vGaugePos = in.aGaugePos = pos;
    in.dragPos = -3.25f;
    // Previous index 39 makes this a step of one sample, with nothing to interpolate.
    RecordSample(m, in, 40, 39);

    const Curve &x = kind == InputKind::VGauge ? m.vCurve : kind == InputKind::AGauge ? m.aCurve : m.sCurve;
    QCOMPARE(x[40], static_cast<float>(want));
}

// The ranges follow from which neighbours a rule reads. For s input, s changes over L+1..t, v =
// ds/dt reads one sample ahead and so changes over L..t-1, and a over L-1..t-2. For v input, s and
// v change over L+1..t and a over L..t-1. For a input, all three change over L+1..t. Indices below
// 0 drop out, so the jump 10 to 14 gives s 11..14, v 10..13 and a 9..12.
void TestRun::stepRanges_data()
{
    QTest::addColumn<InputKind>("kind");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("t");
    // The samples each curve may change; lo > hi for none.
    QTest::addColumn<int>("sLo");
    QTest::addColumn<int>("sHi");
    QTest::addColumn<int>("vLo");
    QTest::addColumn<int>("vHi");
    QTest::addColumn<int>("aLo");
    QTest::addColumn<int>("aHi");

    const auto S = InputKind::SGauge, C = InputKind::Car, V = InputKind::VGauge, A = InputKind::AGauge;
    QTest::newRow("s gauge, first tick writes only s[0]") << S << -1 << 0 << 0 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("s gauge, second tick") << S << 0 << 1 << 1 << 1 << 0 << 0 << 1 << 0;
    QTest::newRow("s gauge, third tick") << S << 1 << 2 << 2 << 2 << 1 << 1 << 0 << 0;
    QTest::newRow("s gauge, one sample") << S << 10 << 11 << 11 << 11 << 10 << 10 << 9 << 9;
    QTest::newRow("s gauge, jump of four") << S << 10 << 14 << 11 << 14 << 10 << 13 << 9 << 12;
    // a[748] would need v[749], which in turn would need an s[750] that does not exist, so the
    // step leaves both alone.
    QTest::newRow("s gauge, last sample leaves a[748]") << S << 748 << 749 << 749 << 749 << 748 << 748 << 747 << 747;
    QTest::newRow("car, first tick writes only s[0]") << C << -1 << 0 << 0 << 0 << 1 << 0 << 1 << 0;
    QTest::newRow("car, jump to the end leaves a[748]") << C << 740 << 749 << 741 << 749 << 740 << 748 << 739 << 747;
    // s[0] stays because it is the starting position the sums build on; no earlier velocity leads
    // to it.
    QTest::newRow("v gauge, first tick writes only v[0]") << V << -1 << 0 << 1 << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("v gauge, second tick") << V << 0 << 1 << 1 << 1 << 1 << 1 << 0 << 0;
    QTest::newRow("v gauge, jump of three") << V << 10 << 13 << 11 << 13 << 11 << 13 << 10 << 12;
    QTest::newRow("v gauge, last sample") << V << 748 << 749 << 749 << 749 << 749 << 749 << 748 << 748;
    QTest::newRow("a gauge, first tick writes only a[0]") << A << -1 << 0 << 1 << 0 << 1 << 0 << 0 << 0;
    QTest::newRow("a gauge, second tick") << A << 0 << 1 << 1 << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("a gauge, jump of three") << A << 10 << 13 << 11 << 13 << 11 << 13 << 11 << 13;
    QTest::newRow("a gauge, last sample") << A << 748 << 749 << 749 << 749 << 749 << 749 << 749 << 749;
}

void TestRun::stepRanges()
{
    QFETCH(InputKind, kind);
    QFETCH(int, L);
    QFETCH(int, t);
    QFETCH(int, sLo);
    QFETCH(int, sHi);
    QFETCH(int, vLo);
    QFETCH(int, vHi);
    QFETCH(int, aLo);
    QFETCH(int, aHi);

    const MotionRecord before = JunkRecord();
    MotionRecord m = before;
    RecordSample(m, InputsFor(kind), t, L);

    CheckUnchangedOutside("sCurve", before.sCurve, m.sCurve, sLo, sHi);
    CheckUnchangedOutside("vCurve", before.vCurve, m.vCurve, vLo, vHi);
    CheckUnchangedOutside("aCurve", before.aCurve, m.aCurve, aLo, aHi);
    // QFAIL inside a helper returns only from that helper, so the test has to ask before it goes
    // on.
    if (QTest::currentTestFailed())
        return;

    switch (kind) {
    case InputKind::SGauge:
    case InputKind::Car:
        QCOMPARE(m.sCurve[t], kind == InputKind::Car ? 2.75f : 4.0f);
        CheckLine("sCurve", m.sCurve, L, t);
        // The v range is checked against the new s curve and the a range against the new v curve.
        // At the lower edge this includes v[L], which the step rewrites because s[L+1] is new.
        CheckDifferences("vCurve", m.sCurve, m.vCurve, vLo, vHi);
        CheckDifferences("aCurve", m.vCurve, m.aCurve, aLo, aHi);
        break;
    case InputKind::VGauge:
        QCOMPARE(m.vCurve[t], static_cast<float>(-20.0 / 75 * 10));
        CheckLine("vCurve", m.vCurve, L, t);
        CheckSums("sCurve", m.vCurve, m.sCurve, sLo, sHi);
        CheckDifferences("aCurve", m.vCurve, m.aCurve, aLo, aHi);
        break;
    case InputKind::AGauge:
        QCOMPARE(m.aCurve[t], 6.0f);
        CheckLine("aCurve", m.aCurve, L, t);
        CheckSums("vCurve", m.aCurve, m.vCurve, vLo, vHi);
        CheckSums("sCurve", m.vCurve, m.sCurve, sLo, sHi);
        break;
    }
}

void TestRun::constantSGaugeGivesRest()
{
    // "aufnehmen" with no press: the s gauge stands still for the whole run,
    // and the ticks come at uneven intervals.
    MotionRecord m = JunkRecord();
    const float a748 = m.aCurve[748];
    const RecordInputs in = InputsFor(InputKind::SGauge);
    int L = -1;
    // Jumps such as 13 to 100 must fill the gap with the constant too; the record starts as junk,
    // so a skipped sample would show.
    for (int t : {0, 1, 2, 5, 6, 13, 100, 101, 400, 747, 749}) {
        RecordSample(m, in, t, L);
        L = t;
    }
    for (int i = 0; i < SampleCount; ++i)
        QCOMPARE(m.sCurve[i], 4.0f);
    // Stops at 748, since v[749] has no s sample after it; for the same reason a stops one
    // earlier.
    for (int i = 0; i <= 748; ++i)
        QCOMPARE(m.vCurve[i], 0.0f);
    for (int i = 0; i <= 747; ++i)
        QCOMPARE(m.aCurve[i], 0.0f);
    QCOMPARE(m.aCurve[748], a748);
}

void TestRun::velocityJumpInterpolates()
{
    MotionRecord before = JunkRecord();
    // The line then runs 1, 2, 3, 4 over samples 10 to 13. Position adds the velocity at the start
    // of each interval, giving 1, 1+2 = 3 and 1+2+3 = 6 times dt, without the new 4. Acceleration
    // is 1 / dt = 75 in all three intervals.
    before.vCurve[10] = 1.0f; // the previous tick's input
    MotionRecord m = before;
    RecordInputs in = InputsFor(InputKind::VGauge);
    in.vGaugePos = -30; // 4 m/s
    RecordSample(m, in, 13, 10);

    QCOMPARE(m.vCurve[13], 4.0f);
    QCOMPARE_LE(std::fabs(m.vCurve[11] - 2.0f), 1e-6f);
    QCOMPARE_LE(std::fabs(m.vCurve[12] - 3.0f), 1e-6f);
    const double dt = Dt;
    QCOMPARE_LE(std::fabs(m.sCurve[11] - (before.sCurve[10] + 1.0 * dt)), 1e-5);
    QCOMPARE_LE(std::fabs(m.sCurve[12] - (before.sCurve[10] + 3.0 * dt)), 1e-5);
    QCOMPARE_LE(std::fabs(m.sCurve[13] - (before.sCurve[10] + 6.0 * dt)), 1e-5);
    for (int k = 10; k <= 12; ++k)
        QCOMPARE_LE(std::fabs(m.aCurve[k] - 75.0f), 1e-3f);
    CheckUnchangedOutside("sCurve", before.sCurve, m.sCurve, 11, 13);
    CheckUnchangedOutside("vCurve", before.vCurve, m.vCurve, 11, 13);
    CheckUnchangedOutside("aCurve", before.aCurve, m.aCurve, 10, 12);
}

void TestRun::velocityInputAtLastSample()
{
    const MotionRecord before = JunkRecord();
    MotionRecord m = before;
    RecordInputs in = InputsFor(InputKind::VGauge);
    in.vGaugePos = -75; // +10 m/s
    RecordSample(m, in, 749, 748);

    QCOMPARE(m.vCurve[749], 10.0f);
    // The new sample reaches only the acceleration; the position comes from v[748].
    QCOMPARE(m.sCurve[749], static_cast<float>(double(before.sCurve[748]) + double(before.vCurve[748]) * double(Dt)));
    // Worked out in double and rounded to float once, at the end.
    QCOMPARE(m.aCurve[748], static_cast<float>((10.0 - double(before.vCurve[748])) / double(Dt)));
    CheckUnchangedOutside("sCurve", before.sCurve, m.sCurve, 749, 749);
    CheckUnchangedOutside("vCurve", before.vCurve, m.vCurve, 749, 749);
    CheckUnchangedOutside("aCurve", before.aCurve, m.aCurve, 748, 748);
}

void TestRun::recordingMatchesWholeCurveRule_data()
{
    QTest::addColumn<InputKind>("kind");
    QTest::newRow("s gauge against DeriveFromS") << InputKind::SGauge;
    QTest::newRow("car against DeriveFromS") << InputKind::Car;
    QTest::newRow("v gauge against DeriveFromV") << InputKind::VGauge;
    QTest::newRow("a gauge against DeriveFromA") << InputKind::AGauge;
}

void TestRun::recordingMatchesWholeCurveRule()
{
    QFETCH(InputKind, kind);

    // A whole recording with a moving input and uneven ticks, from the first
    // sample to the last.
    MotionRecord m = JunkRecord();
    RecordInputs in = InputsFor(kind);
    int L = -1;
    // The step width cycles through 1, 3, 4, 2, so the ticks are 0, 1, 4, 8, 10, 11 and so on,
    // mixing single steps with jumps.
    for (int t = 0; t < SampleCount; t += 1 + (t * 7) % 5) {
        const int pos = static_cast<int>(std::lround(60 * std::sin(t * 0.05)));
        in.sGaugePos = in.vGaugePos = in.aGaugePos = pos;
        in.dragPos = static_cast<float>(8 * std::cos(t * 0.03));
        RecordSample(m, in, t, L);
        L = t;
    }
    // The loop's last tick is 748, as the next would be 750, so the final sample needs a step of
    // its own.
    if (L != 749) {
        RecordSample(m, in, 749, L);
        L = 749;
    }

    // The copy brings along the recorded input curve and the starting values, and the rule derives
    // the rest. For the a gauge, v[0] is still the junk value 5, so the curves agree only if
    // DeriveFromA keeps it as its start.
    MotionRecord whole = m;
    int sFrom = 0, vFrom = 0, aFrom = 0, sTo = 749, vTo = 749, aTo = 749;
    switch (kind) {
    case InputKind::SGauge:
    case InputKind::Car:
        DeriveFromS(whole);
        vTo = 748; // the tick, not the step, copies the last samples
        aTo = 747;
        break;
    case InputKind::VGauge:
        DeriveFromV(whole);
        aTo = 748;
        break;
    case InputKind::AGauge:
        DeriveFromA(whole);
        break;
    }
    for (int i = sFrom; i <= sTo; ++i)
        QCOMPARE(m.sCurve[i], whole.sCurve[i]);
    for (int i = vFrom; i <= vTo; ++i)
        QCOMPARE(m.vCurve[i], whole.vCurve[i]);
    for (int i = aFrom; i <= aTo; ++i)
        QCOMPARE(m.aCurve[i], whole.aCurve[i]);
}

void TestRun::indexOutsideCurvesWritesNothing_data()
{
    QTest::addColumn<InputKind>("kind");
    QTest::addColumn<int>("t");
    QTest::newRow("s gauge one past the end") << InputKind::SGauge << 750;
    QTest::newRow("v gauge far past the end") << InputKind::VGauge << 100000;
    QTest::newRow("a gauge below zero") << InputKind::AGauge << -1;
}

void TestRun::indexOutsideCurvesWritesNothing()
{
    QFETCH(InputKind, kind);
    QFETCH(int, t);
    const MotionRecord before = JunkRecord();
    MotionRecord m = before;
    // For t = 750 the previous index is 747, a valid one, so a step that filled the gap before
    // noticing the bad end would change samples 748 and 749.
    RecordSample(m, InputsFor(kind), t, t - 3);
    CheckUnchangedOutside("sCurve", before.sCurve, m.sCurve, 1, 0);
    CheckUnchangedOutside("vCurve", before.vCurve, m.vCurve, 1, 0);
    CheckUnchangedOutside("aCurve", before.aCurve, m.aCurve, 1, 0);
}

// A motion of T seconds counts 750 / T samples a second; at 10 s the index is
// the old one bit for bit.
void TestRun::clockIndexAtADuration_data()
{
    QTest::addColumn<float>("T");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<int>("index");
    // 750 / 60 = 12.5 samples a second, so 0.04 s is 0.5, 0.12 s is 1.5 and 59.88 s is 748.5.
    QTest::newRow("60 s: 0.04 s is half a sample, ties to even") << 60.0f << 0.04 << 0;
    QTest::newRow("60 s: 0.12 s is a sample and a half") << 60.0f << 0.12 << 2;
    QTest::newRow("60 s: 30 s is the middle") << 60.0f << 30.0 << 375;
    QTest::newRow("60 s: 59.88 s is 748.5, ties to even") << 60.0f << 59.88 << 748;
    QTest::newRow("60 s: 59.92 s is the last") << 60.0f << 59.92 << 749;
    QTest::newRow("120 s: 100 s") << 120.0f << 100.0 << 625;
    QTest::newRow("1 s: 0.5 s") << 1.0f << 0.5 << 375;
    QTest::newRow("1 s: 2 s, clamped") << 1.0f << 2.0 << 749;
    QTest::newRow("20 s: -1 s, clamped") << 20.0f << -1.0 << 0;
}

void TestRun::clockIndexAtADuration()
{
    QFETCH(float, T);
    QFETCH(double, elapsed);
    QFETCH(int, index);
    QCOMPARE(ClockIndex(elapsed, 0.0, SamplesPerSecondOf(T)), index);
    // Runs from before the start to past the end, so both limits are met. A step is about 0.55 of
    // a sample, small enough that no index in between is skipped.
    for (double t = -0.5; t < 11.0; t += 0.00731)
        QCOMPARE(ClockIndex(50.0 + t, 50.0, SamplesPerSecondOf(10.0f)), ClockIndex(50.0 + t, 50.0));
}

// Runs without an application object, so nothing tested here may rely on an event loop.
QTEST_APPLESS_MAIN(TestRun)
#include "tst_run.moc"
