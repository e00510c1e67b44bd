// Tests of the match score: root-mean-square deviation and percent for whole
// curves and for the part an attempt has reached, worked out by hand.
#include "matchscore.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(Curve)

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

// A shifted sample is off by the shift up to half a float ulp of values below
// 32 in size, 9.5e-7; the ramp's samples carry a relative 6e-8 into the root,
// 3.5e-7 at most. 1e-6 covers both.
constexpr double Tolerance = 1e-6;

} // namespace

class TestMatchScore : public QObject {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void wholeCurveAndUpTo();
    void notANumberScoresZero();
};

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
    const Curve flat{};

    QTest::newRow("identical curves") << wave << wave << 10.0f << 0 << Last << 0.0 << 100.0 << 750;
    QTest::newRow("1.5 too high everywhere") << wave << Shifted(wave, 1.5) << 10.0f << 0 << Last << 1.5 << 85.0 << 750;
    QTest::newRow("0.4 too low everywhere") << wave << Shifted(wave, -0.4) << 10.0f << 0 << Last << 0.4 << 96.0 << 750;
    QTest::newRow("off by the whole scale") << wave << Shifted(wave, 10.0) << 10.0f << 0 << Last << 10.0 << 0.0 << 750;
    QTest::newRow("off by more than the scale") << wave << Shifted(wave, -15.0) << 10.0f << 0 << Last << 15.0 << 0.0
                                                << 750;
    // Flat zero against the ramp i/75:
    //   RMS^2 = (1/750) * sum_{i=0}^{749} (i/75)^2
    //         = (1/750) * (749 * 750 * 1499 / 6) / 75^2
    //         = (749 * 1499 / 6) / 5625 = 187125.1667 / 5625,
    //   RMS   = sqrt(187125.1667) / 75 = 432.5797 / 75 = 5.767729,
    //   match = 100 % * (1 - 5.767729 / 10) = 42.32271 %.
    QTest::newRow("flat against a ramp") << ramp << flat << 10.0f << 0 << Last << 5.767728868133132 << 42.32271131866868
                                         << 750;
    // The same miss in a diagram scaled to 25: 100 % * (1 - 5.767729 / 25).
    QTest::newRow("flat against a ramp, scale 25") << ramp << flat << 25.0f << 0 << Last << 5.767728868133132
                                                   << 76.92908452746747 << 750;
    // Reached sample 374: sum_{i=0}^{374} i^2 = 374 * 375 * 749 / 6, over 375
    // samples 374 * 749 / 6 = 46687.67; RMS = 216.0733 / 75 = 2.880977.
    QTest::newRow("flat against a ramp, first half") << ramp << flat << 10.0f << 0 << 374 << 2.8809772004702903
                                                     << 71.190227995297097 << 375;
    // Samples 375..749, given the wrong way round: (140343875 - 17507875) / 375
    // = 327562.67; RMS = 572.3309 / 75 = 7.631079.
    QTest::newRow("flat against a ramp, second half") << ramp << flat << 10.0f << Last << 375 << 7.631078754865721
                                                      << 23.68921245134279 << 375;
    // Sample 600 alone: 8 off.
    QTest::newRow("one sample") << ramp << flat << 10.0f << 600 << 600 << 8.0 << 20.0 << 1;
    QTest::newRow("range beyond the curve") << ramp << flat << 10.0f << -50 << 5000 << 5.767728868133132
                                            << 42.32271131866868 << 750;
    QTest::newRow("no yardstick, identical") << wave << wave << 0.0f << 0 << Last << 0.0 << 100.0 << 750;
    QTest::newRow("no yardstick, off") << wave << Shifted(wave, 0.4) << 0.0f << 0 << Last << 0.4 << 0.0 << 750;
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
    // The percent is the RMS over the scale, times 100: the same tolerance,
    // scaled.
    const double percentTolerance = scale > 0.0f ? 100.0 * Tolerance / double(scale) : 0.0;
    QVERIFY2(std::abs(s.percent - percent) <= percentTolerance, qPrintable(QString::number(s.percent, 'g', 12)));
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
    // An attempt that has only reached sample 0 is scored on it alone.
    const MatchScore start = ScoreUpTo(Shifted(ramp, 3.0), ramp, 10.0f, 0);
    QCOMPARE_EQ(start.samples, 1);
    QCOMPARE_EQ(start.rms, 3.0);
    QVERIFY(std::abs(start.percent - 70.0) <= 1e-12);
}

void TestMatchScore::notANumberScoresZero()
{
    Curve attempt = Ramp();
    attempt[10] = std::numeric_limits<float>::quiet_NaN();
    const MatchScore s = ScoreAttempt(Ramp(), attempt, 10.0f);
    QVERIFY(std::isnan(s.rms));
    QCOMPARE_EQ(s.percent, 0.0);
}

QTEST_APPLESS_MAIN(TestMatchScore)
#include "tst_matchscore.moc"
