// Tests of the match score: root-mean-square deviation, yardstick and percent
// for whole curves and for the part an attempt has reached, worked out by
// hand; and what the percent and the findings make of typical attempts.
#include "matchfindings.h"
#include "matchscore.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Curve)
Q_DECLARE_METATYPE(SignFinding)
Q_DECLARE_METATYPE(TimingFinding)
Q_DECLARE_METATYPE(SlopeFinding)
Q_DECLARE_METATYPE(LevelFinding)

namespace {

constexpr int Last = SampleCount - 1;

// A target with some life in it: a slow wave of 6 units.
Curve Wave()
{
    Curve c{};
    for (int i = 0; i < SampleCount; ++i)
        c[i] = static_cast<float>(6.0 * std::sin(i / 75.0));
    return c;
}

Curve Shifted(const Curve &c, double by)
{
    Curve out{};
    for (int i = 0; i < SampleCount; ++i)
        out[i] = static_cast<float>(double(c[i]) + by);
    return out;
}

// The ramp i/75 from 0 to 9.9867: a steady 1 m/s in the s diagram.
Curve Ramp()
{
    Curve c{};
    for (int i = 0; i < SampleCount; ++i)
        c[i] = static_cast<float>(i / 75.0);
    return c;
}

// The ramp i/150: the same ramp half as steep.
Curve HalfRamp()
{
    Curve c{};
    for (int i = 0; i < SampleCount; ++i)
        c[i] = static_cast<float>(i / 150.0);
    return c;
}

Curve Flat(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

// A curve from a function of the time in s (sample i at i/75 s).
template <typename F> Curve OfTime(F f)
{
    Curve c{};
    for (int i = 0; i < SampleCount; ++i)
        c[i] = static_cast<float>(f(i / 75.0));
    return c;
}

// A v target that turns: up at 1 m/s² to 4 m/s at 4 s, then down at 1 m/s²,
// through zero at 8 s (the car turns round) to -2 m/s.
double Peak(double t) { return t < 4.0 ? t : 8.0 - t; }
// Four phases of a: +1, -1, +1, -1 m/s², 2.5 s each.
double FourPhases(double t) { return int(t / 2.5) % 2 == 0 ? 1.0 : -1.0; }
// A step of v from 0 to 2 m/s at `at` seconds.
double Step(double t, double at) { return t < at ? 0.0 : 2.0; }

// A shifted sample is off by the shift up to half a float ulp of values below
// 32 in size, 9.5e-7; the ramp's samples carry a relative 6e-8 into the root,
// 3.5e-7 at most. 1e-6 covers both.
constexpr double Tolerance = 1e-6;
// Every yardstick below is at least 1, so the percent 100 * (1 - RMS / yardstick)
// holds to 100 * 1e-6 / 1 = 1e-4.
constexpr double PercentTolerance = 1e-4;

// The size of the wave 6 sin(i/75) about zero: with theta = 2/75,
//   sum_{i<750} cos(i theta) = sin(375 theta) cos(749 theta / 2) / sin(theta / 2) = 34.529377,
//   mean of sin^2 = 1/2 - 34.529377 / 1500 = 0.476980,
//   RMS = 6 sqrt(0.476980) = 4.143826.
constexpr double WaveSize = 4.143826124498632;
// The ramp i/75 about zero: see "flat against a ramp" below.
constexpr double RampSize = 5.767728868133132;

} // namespace

class TestMatchScore : public QObject {
    Q_OBJECT

private slots:
    void yardstick_data();
    void yardstick();
    void score_data();
    void score();
    void wholeCurveAndUpTo();
    void notANumberScoresZero();
    void attempts_data();
    void attempts();
    void brokenNumbersFindNothing();
    void theShiftIsToldInSecondsOfTheDuration_data();
    void theShiftIsToldInSecondsOfTheDuration();
};

void TestMatchScore::yardstick_data()
{
    QTest::addColumn<Curve>("target");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("yardstick");

    QTest::newRow("a wave: its RMS about zero") << Wave() << 10.0f << 0 << Last << WaveSize;
    QTest::newRow("a ramp") << Ramp() << 10.0f << 0 << Last << RampSize;
    // Samples 375..749 of the ramp, as worked out for "second half" below.
    QTest::newRow("the ramp's second half, given the wrong way round") << Ramp() << 10.0f << Last << 375
                                                                        << 7.631078754865721;
    QTest::newRow("a car standing at 5 m: its distance from zero") << Flat(5.0f) << 10.0f << 0 << Last << 5.0;
    QTest::newRow("at rest: a tenth of the scale") << Flat(0.0f) << 10.0f << 0 << Last << 1.0;
    QTest::newRow("at rest, coarse scale") << Flat(0.0f) << 25.0f << 0 << Last << 2.5;
    QTest::newRow("smaller than the floor") << Flat(-0.6f) << 10.0f << 0 << Last << 1.0;
    QTest::newRow("at rest, no scale: none") << Flat(0.0f) << 0.0f << 0 << Last << 0.0;
    QTest::newRow("a negative scale is none") << Flat(0.3f) << -10.0f << 0 << Last << 0.3;
}

void TestMatchScore::yardstick()
{
    QFETCH(Curve, target);
    QFETCH(float, scale);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(double, yardstick);
    const double y = MatchYardstick(target, scale, first, last);
    QVERIFY2(std::abs(y - yardstick) <= Tolerance, qPrintable(QString::number(y, 'g', 12)));
}

void TestMatchScore::score_data()
{
    QTest::addColumn<Curve>("target");
    QTest::addColumn<Curve>("attempt");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("rms");
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("samples");

    const Curve wave = Wave();
    const Curve ramp = Ramp();
    const Curve half = HalfRamp();
    const Curve flat{};

    QTest::newRow("identical curves") << wave << wave << 10.0f << 0 << Last << 0.0 << 100.0 << 750;
    // Against the wave's own size 4.143826: 100 % * (1 - 1.5 / 4.143826).
    // (Against the scale 10 it was 85 %.)
    QTest::newRow("1.5 too high everywhere") << wave << Shifted(wave, 1.5) << 10.0f << 0 << Last << 1.5
                                             << 63.80156997444628 << 750;
    // 100 % * (1 - 0.4 / 4.143826); against the scale it was 96 %.
    QTest::newRow("0.4 too low everywhere") << wave << Shifted(wave, -0.4) << 10.0f << 0 << Last << 0.4
                                            << 90.34708374998651 << 750;
    // Beyond the wave's size long before the scale: 0 %, as before.
    QTest::newRow("off by the whole scale") << wave << Shifted(wave, 10.0) << 10.0f << 0 << Last << 10.0 << 0.0 << 750;
    QTest::newRow("off by more than the scale") << wave << Shifted(wave, -15.0) << 10.0f << 0 << Last << 15.0 << 0.0
                                                << 750;
    // Flat zero against the ramp i/75:
    //   RMS^2 = (1/750) * sum_{i=0}^{749} (i/75)^2
    //         = (1/750) * (749 * 750 * 1499 / 6) / 75^2
    //         = (749 * 1499 / 6) / 5625 = 187125.1667 / 5625,
    //   RMS   = sqrt(187125.1667) / 75 = 432.5797 / 75 = 5.767729.
    // Drawing nothing is exactly as far off as the blank diagram, the
    // yardstick: 0 % (against the scale 10 it was 42.32 %).
    QTest::newRow("flat against a ramp") << ramp << flat << 10.0f << 0 << Last << RampSize << 0.0 << 750;
    // The scale enters only as the floor, far below the ramp's size: 0 % at
    // scale 25, too (it was 76.93 %).
    QTest::newRow("flat against a ramp, scale 25") << ramp << flat << 25.0f << 0 << Last << RampSize << 0.0 << 750;
    // Reached sample 374: sum_{i=0}^{374} i^2 = 374 * 375 * 749 / 6, over 375
    // samples 374 * 749 / 6 = 46687.67; RMS = 216.0733 / 75 = 2.880977. The
    // target's size over the same samples is the same: 0 % (it was 71.19 %).
    QTest::newRow("flat against a ramp, first half") << ramp << flat << 10.0f << 0 << 374 << 2.8809772004702903 << 0.0
                                                     << 375;
    // Samples 375..749, given the wrong way round: (140343875 - 17507875) / 375
    // = 327562.67; RMS = 572.3309 / 75 = 7.631079; 0 % (it was 23.69 %).
    QTest::newRow("flat against a ramp, second half") << ramp << flat << 10.0f << Last << 375 << 7.631078754865721
                                                      << 0.0 << 375;
    // Sample 600 alone: 8 off, the target's 8: 0 % (it was 20 %).
    QTest::newRow("one sample") << ramp << flat << 10.0f << 600 << 600 << 8.0 << 0.0 << 1;
    QTest::newRow("range beyond the curve") << ramp << flat << 10.0f << -50 << 5000 << RampSize << 0.0 << 750;
    // Half as steep is off by half the ramp at every sample, over any range:
    // RMS half the target's size, 50 %.
    QTest::newRow("half as steep") << ramp << half << 10.0f << 0 << Last << RampSize / 2 << 50.0 << 750;
    QTest::newRow("half as steep, first half") << ramp << half << 10.0f << 0 << 374 << 2.8809772004702903 / 2 << 50.0
                                               << 375;
    QTest::newRow("half as steep, second half") << ramp << half << 10.0f << Last << 375 << 7.631078754865721 / 2
                                                << 50.0 << 375;
    QTest::newRow("half as steep, one sample") << ramp << half << 10.0f << 600 << 600 << 4.0 << 50.0 << 1;
    // A target at rest is measured against the floor, a tenth of the scale.
    QTest::newRow("at rest, 0.5 off") << flat << Flat(0.5f) << 10.0f << 0 << Last << 0.5 << 50.0 << 750;
    QTest::newRow("at rest, 0.5 off, coarse scale") << flat << Flat(0.5f) << 25.0f << 0 << Last << 0.5 << 80.0 << 750;
    QTest::newRow("at rest, a tenth of the scale off") << flat << Flat(-1.0f) << 10.0f << 0 << Last << 1.0 << 0.0
                                                       << 750;
    QTest::newRow("standing at 5 m, predicted at 4 m") << Flat(5.0f) << Flat(4.0f) << 10.0f << 0 << Last << 1.0
                                                       << 80.0 << 750;
    // Without a scale the wave still has its own size: 100 % * (1 - 0.4 / 4.143826)
    // (without a scale it was 0 %).
    QTest::newRow("no scale, identical") << wave << wave << 0.0f << 0 << Last << 0.0 << 100.0 << 750;
    QTest::newRow("no scale, off") << wave << Shifted(wave, 0.4) << 0.0f << 0 << Last << 0.4 << 90.34708374998651
                                   << 750;
    // At rest with no scale there is no yardstick: only the exact match scores.
    QTest::newRow("no yardstick, identical") << flat << flat << 0.0f << 0 << Last << 0.0 << 100.0 << 750;
    QTest::newRow("no yardstick, off") << flat << Flat(0.4f) << 0.0f << 0 << Last << 0.4 << 0.0 << 750;
}

void TestMatchScore::score()
{
    QFETCH(Curve, target);
    QFETCH(Curve, attempt);
    QFETCH(float, scale);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(double, rms);
    QFETCH(double, percent);
    QFETCH(int, samples);

    const MatchScore s = ScoreRange(target, attempt, scale, first, last);
    QVERIFY2(std::abs(s.rms - rms) <= Tolerance, qPrintable(QString::number(s.rms, 'g', 12)));
    QVERIFY2(std::abs(s.percent - percent) <= PercentTolerance, qPrintable(QString::number(s.percent, 'g', 12)));
    QCOMPARE_EQ(s.samples, samples);
    QVERIFY(s.percent >= 0.0 && s.percent <= 100.0);
}

// The two shorthands are ranges from sample 0.
void TestMatchScore::wholeCurveAndUpTo()
{
    const Curve ramp = Ramp();
    const Curve flat{};
    const MatchScore whole = ScoreAttempt(ramp, flat, 10.0f);
    QCOMPARE_EQ(whole.samples, 750);
    QVERIFY(std::abs(whole.rms - 5.767728868133132) <= Tolerance);
    const MatchScore upTo = ScoreUpTo(ramp, flat, 10.0f, 374);
    QCOMPARE_EQ(upTo.samples, 375);
    QVERIFY(std::abs(upTo.rms - 2.8809772004702903) <= Tolerance);
    // An attempt that has only reached sample 0 is scored on it alone: 3 off
    // where the target is 3, as far off as the blank diagram, 0 % (against the
    // scale 10 it was 70 %).
    const MatchScore start = ScoreUpTo(Shifted(ramp, 3.0), ramp, 10.0f, 0);
    QCOMPARE_EQ(start.samples, 1);
    QCOMPARE_EQ(start.rms, 3.0);
    QVERIFY(std::abs(start.percent - 0.0) <= 1e-12);
    // Half the target there: 50 %, against the target's size up to sample 0.
    const MatchScore halfway = ScoreUpTo(Shifted(ramp, 3.0), Shifted(ramp, 1.5), 10.0f, 0);
    QVERIFY(std::abs(halfway.percent - 50.0) <= 1e-12);
    // The part reached is measured against the target's size over that part.
    const MatchScore half = ScoreUpTo(ramp, HalfRamp(), 10.0f, 374);
    QVERIFY(std::abs(half.percent - 50.0) <= PercentTolerance);
    QVERIFY(std::abs(ScoreAttempt(ramp, HalfRamp(), 10.0f).percent - 50.0) <= PercentTolerance);
}

void TestMatchScore::notANumberScoresZero()
{
    Curve attempt = Ramp();
    attempt[10] = std::numeric_limits<float>::quiet_NaN();
    const MatchScore s = ScoreAttempt(Ramp(), attempt, 10.0f);
    QVERIFY(std::isnan(s.rms));
    QCOMPARE_EQ(s.percent, 0.0);
    // A target that is not a number leaves no yardstick to measure by.
    const MatchScore broken = ScoreAttempt(attempt, Ramp(), 10.0f);
    QVERIFY(std::isnan(MatchYardstick(attempt, 10.0f, 0, Last)));
    QCOMPARE_EQ(broken.percent, 0.0);
}

// Attempts as pupils make them, with the percent they should get and what the
// findings should tell them. Good attempts score 85 % and more; the two from
// the classroom, which scored 85 % and 92 % against the diagram's height,
// score about 30 %; a wrong sign and drawing nothing score 0 %.
void TestMatchScore::attempts_data()
{
    QTest::addColumn<Curve>("target");
    QTest::addColumn<Curve>("attempt");
    QTest::addColumn<double>("low"); // percent, at the scale 10
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("staysAtZero");
    QTest::addColumn<SignFinding>("sign");
    QTest::addColumn<bool>("phasesMissing");
    QTest::addColumn<LevelFinding>("level");
    QTest::addColumn<double>("offset"); // where the level is told
    QTest::addColumn<TimingFinding>("timing");
    QTest::addColumn<double>("shift"); // s, where timed
    QTest::addColumn<SlopeFinding>("slope");
    QTest::addColumn<double>("ratio"); // where the slopes are told; 0 where not fitted

    using S = SignFinding;
    using T = TimingFinding;
    using L = LevelFinding;
    using K = SlopeFinding;
    const Curve peak = OfTime(Peak);
    const Curve phases = OfTime(FourPhases);
    const Curve ramp = OfTime([](double t) { return 0.5 * t; }); // s: 0.5 m/s
    const Curve step = OfTime([](double t) { return Step(t, 4.0); });

    // The attempt is the target 1 s later and 1 m/s higher: off by 2 m/s from
    // 5 s on and by 0..2 m/s from 4 to 5 s, RMS^2 = (4/3 + 20) / 10, RMS
    // 1.461 m/s (85.4 % against the scale); the target's size is 2.129 m/s,
    // so 100 % * (1 - 1.461 / 2.129) = 31.4 %.
    QTest::newRow("classroom: v 1 m/s too high, turning 1 s late")
        << peak << OfTime([](double t) { return Peak(t - 1.0) + 1.0; }) << 30.0 << 33.0 << false << S::Right << false
        << L::TooHigh << 1.0 << T::Late << 1.0 << K::Right << 1.0;
    // The first two phases right, the last two left at zero: RMS 1/sqrt(2)
    // (92.9 % against the scale) of the target's 1 m/s², 29.3 %.
    QTest::newRow("classroom: a missing two of four phases")
        << phases << OfTime([](double t) { return t < 5.0 ? FourPhases(t) : 0.0; }) << 28.0 << 31.0 << false
        << S::Right << true << L::Unknown << 0.0 << T::Unknown << 0.0 << K::Unknown << 0.0;
    QTest::newRow("exact") << peak << peak << 100.0 << 100.0 << false << S::Right << false << L::Right << 0.0
                           << T::OnTime << 0.0 << K::Right << 1.0;
    QTest::newRow("good: 0.1 m/s high, 0.1 s late")
        << peak << OfTime([](double t) { return Peak(t - 0.1) + 0.1; }) << 85.0 << 100.0 << false << S::Right << false
        << L::Right << 0.1 << T::OnTime << 0.1 << K::Right << 1.0;
    QTest::newRow("good: a wobbly hand")
        << peak << OfTime([](double t) { return Peak(t) + 0.2 * std::sin(7.0 * t); }) << 85.0 << 100.0 << false
        << S::Right << false << L::Right << 0.0 << T::OnTime << 0.0 << K::Right << 1.0;
    // Twice the target's size off.
    QTest::newRow("wrong sign") << peak << OfTime([](double t) { return -Peak(t); }) << 0.0 << 0.0 << false
                                << S::Wrong << false << L::Unknown << 0.0 << T::OnTime << 0.0 << K::Reversed << -1.0;
    // Forward at 2 m/s for 10 s where the car goes back after 5 s.
    QTest::newRow("sign half wrong") << OfTime([](double t) { return t < 5.0 ? 2.0 : -2.0; }) << Flat(2.0f) << 0.0
                                     << 0.0 << false << S::Partly << false << L::Unknown << 0.0 << T::Unknown << 0.0
                                     << K::TooFlat << 0.0;
    QTest::newRow("nothing drawn") << peak << Curve{} << 0.0 << 0.0 << true << S::Unknown << false << L::Unknown
                                   << 0.0 << T::Unknown << 0.0 << K::Unknown << 0.0;
    // A straight line has no turning points: no timing. Off by half the
    // target (1.5 times as steep) or by 0.4 of it (0.6 times).
    QTest::newRow("ramp too steep") << ramp << OfTime([](double t) { return 0.75 * t; }) << 49.0 << 51.0 << false
                                    << S::Right << false << L::Unknown << 0.0 << T::Unknown << 0.0 << K::TooSteep
                                    << 1.5;
    QTest::newRow("ramp too flat") << ramp << OfTime([](double t) { return 0.3 * t; }) << 59.0 << 61.0 << false
                                   << S::Right << false << L::Unknown << 0.0 << T::Unknown << 0.0 << K::TooFlat << 0.6;
    // 2 m/s off for 1 s: RMS 0.632 of the target's 1.549 m/s, 59.2 %.
    QTest::newRow("step 1 s late") << step << OfTime([](double t) { return Step(t, 5.0); }) << 58.0 << 61.0 << false
                                   << S::Right << false << L::Right << 0.0 << T::Late << 1.0 << K::Right << 1.0;
    // Late, not missing: 1.6 s at zero where the target has its step.
    QTest::newRow("step 1.6 s late") << step << OfTime([](double t) { return Step(t, 5.6); }) << 47.0 << 50.0
                                     << false << S::Right << false << L::Right << 0.0 << T::Late << 1.6 << K::Right
                                     << 1.0;
    // 37 samples early: 0.49 s.
    QTest::newRow("step 0.5 s early") << step << OfTime([](double t) { return Step(t, 3.5); }) << 70.0 << 73.0
                                      << false << S::Right << false << L::Right << 0.0 << T::Early << -0.5
                                      << K::Right << 1.0;
    QTest::newRow("a phases 0.5 s late") << phases << OfTime([](double t) { return FourPhases(t - 0.5); }) << 20.0
                                         << 25.0 << false << S::Right << false << L::Right << 0.0 << T::Late << 0.5
                                         << K::Right << 1.0;
    QTest::newRow("a phases too strong") << phases << OfTime([](double t) { return 1.5 * FourPhases(t); }) << 49.0
                                         << 51.0 << false << S::Right << false << L::Unknown << 0.0 << T::OnTime
                                         << 0.0 << K::TooSteep << 1.5;
    // At rest: half a grid step off, against the floor of 1 m/s.
    QTest::newRow("at rest, predicted 0.5 m/s") << Curve{} << Flat(0.5f) << 49.0 << 51.0 << false << S::Unknown
                                                << false << L::TooHigh << 0.5 << T::Unknown << 0.0 << K::Right << 0.0;
    QTest::newRow("at rest, predicted a ramp") << Curve{} << OfTime([](double t) { return 0.2 * t; }) << 0.0 << 0.0
                                               << false << S::Unknown << false << L::Unknown << 0.0 << T::Unknown
                                               << 0.0 << K::TooSteep << 0.0;
    QTest::newRow("standing at 5 m, predicted at 4 m") << Flat(5.0f) << Flat(4.0f) << 79.0 << 81.0 << false
                                                       << S::Right << false << L::TooLow << -1.0 << T::Unknown << 0.0
                                                       << K::Right << 0.0;
    QTest::newRow("standing at 5 m, half of it drawn")
        << Flat(5.0f) << OfTime([](double t) { return t < 5.0 ? 5.0 : 0.0; }) << 29.0 << 30.0 << false << S::Right
        << true << L::Unknown << 0.0 << T::Unknown << 0.0 << K::Unknown << 0.0;
}

void TestMatchScore::attempts()
{
    QFETCH(Curve, target);
    QFETCH(Curve, attempt);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, staysAtZero);
    QFETCH(SignFinding, sign);
    QFETCH(bool, phasesMissing);
    QFETCH(LevelFinding, level);
    QFETCH(double, offset);
    QFETCH(TimingFinding, timing);
    QFETCH(double, shift);
    QFETCH(SlopeFinding, slope);
    QFETCH(double, ratio);

    const MatchScore s = ScoreAttempt(target, attempt, 10.0f);
    QVERIFY2(s.percent >= low - 1e-9 && s.percent <= high + 1e-9, qPrintable(QString::number(s.percent)));
    const MatchFindings f = FindDifferences(target, attempt, 10.0f);
    QCOMPARE(f.staysAtZero, staysAtZero);
    QCOMPARE(f.sign, sign);
    QCOMPARE(f.phasesMissing, phasesMissing);
    QCOMPARE(f.level, level);
    QCOMPARE(f.timing, timing);
    QCOMPARE(f.slope, slope);
    // The shift to the sample, 1/75 s, and a little: 0.5 s is 37 or 38 samples.
    if (timing != TimingFinding::Unknown)
        QVERIFY2(std::abs(f.shift - shift) <= 0.02, qPrintable(QString::number(f.shift)));
    // Offsets and ratios of curves built from straight pieces, up to the
    // samples a shift leaves at the edges.
    if (level != LevelFinding::Unknown)
        QVERIFY2(std::abs(f.offset - offset) <= 0.02, qPrintable(QString::number(f.offset)));
    if (slope != SlopeFinding::Unknown)
        QVERIFY2(std::abs(f.slopeRatio - ratio) <= 0.02, qPrintable(QString::number(f.slopeRatio)));
}

void TestMatchScore::brokenNumbersFindNothing()
{
    Curve attempt = OfTime(Peak);
    attempt[10] = std::numeric_limits<float>::quiet_NaN();
    const MatchFindings f = FindDifferences(OfTime(Peak), attempt, 10.0f);
    QCOMPARE(f.sign, SignFinding::Unknown);
    QCOMPARE(f.timing, TimingFinding::Unknown);
    QCOMPARE(f.slope, SlopeFinding::Unknown);
    QVERIFY(!f.staysAtZero);
    // At rest with no scale there is nothing to measure by.
    QCOMPARE(FindDifferences(Curve{}, Flat(0.5f), 0.0f).slope, SlopeFinding::Unknown);
}

// The time shift is a share of the diagram: the same curves, 30 columns late,
// are late by 30 · T / 750 s, and at 10 s by the 30 / 75 s the findings always told.
void TestMatchScore::theShiftIsToldInSecondsOfTheDuration_data()
{
    QTest::addColumn<float>("T");
    for (const float T : {1.0f, 10.0f, 60.0f, 120.0f})
        QTest::newRow(qPrintable(QStringLiteral("%1 s").arg(double(T)))) << T;
}

void TestMatchScore::theShiftIsToldInSecondsOfTheDuration()
{
    QFETCH(float, T);
    const Curve target = OfTime(Peak);
    const Curve late = OfTime([](double t) { return Peak(t - 30 / 75.0); });
    const MatchFindings atTen = FindDifferences(target, late, 10.0f);
    const MatchFindings f = FindDifferences(target, late, 10.0f, T);
    QCOMPARE(f.timing, TimingFinding::Late);
    QCOMPARE(f.shift, 30.0 * double(T) / 750.0);
    QCOMPARE(atTen.shift, 30.0 / 75.0);
    QCOMPARE(f.slope, atTen.slope);
    QCOMPARE(f.slopeRatio, atTen.slopeRatio);
}

QTEST_APPLESS_MAIN(TestMatchScore)
#include "tst_matchscore.moc"
