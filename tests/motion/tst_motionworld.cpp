// Tests of the motion's world: the derivations, areas and tangent at every
// duration, the automatic scale rule at its edges, the resampling onto
// another duration, the speeds offered, and the track's mappings, which at
// the default world give the program's old numbers bit for bit.
#include "analysis.h"
#include "motionworld.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

Q_DECLARE_METATYPE(ScaleChoice)

namespace {

MotionRecord AtDuration(float duration)
{
    MotionRecord m;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);
    return m;
}

// The worst the float rounding of n stored running sums can do near `size`:
// half a unit in the last place of the largest value, n times.
double SumBound(int n, double size) { return n * 0.5 * (std::nextafter(float(size), FLT_MAX) - float(size)); }

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Curves that satisfy no rule, so every sample shows where it went.
MotionRecord Junk(float duration)
{
    MotionRecord m = AtDuration(duration);
    for (int i = 0; i < SampleCount; ++i) {
        m.sCurve[i] = static_cast<float>(3.0 * std::sin(i * 0.037) + 0.01 * i);
        m.vCurve[i] = static_cast<float>(5.0 * std::cos(i * 0.021) - 0.002 * i);
        m.aCurve[i] = static_cast<float>(7.0 * std::sin(i * 0.011 + 1.0));
    }
    return m;
}

} // namespace

class TestMotionWorld : public QObject {
    Q_OBJECT

private slots:
    void theDefaultWorldIsTheOldOne()
    {
        const MotionRecord plain;
        const MotionWorld world;
        QCOMPARE(world.duration, plain.totalTime);
        QCOMPARE(world.scales, (std::array<float, 3>{plain.sScale, plain.vScale, plain.aScale}));
        QVERIFY(world.valid());
        QVERIFY(SameBits(TimeStepOf(world.duration), static_cast<float>(double(plain.totalTime) / SampleCount)));
        QCOMPARE(SamplesPerSecondOf(world.duration), 75.0);
        // The track at L = 10: the old mappings, bit for bit, over the track and far beyond it.
        for (float s = -40.0f; s <= 40.0f; s += 0.37f) {
            QVERIFY(SameBits(PosToPixel(s, 10.0f), PosToPixel(s)));
            const float x = PosToPixel(s);
            QVERIFY(SameBits(PixelToPos(x, 10.0f), PixelToPos(x)));
        }
        for (const float s : {FLT_MAX, -FLT_MAX, 0.0f, -0.0f, 1e-30f})
            QVERIFY(SameBits(PosToPixel(s, 10.0f), PosToPixel(s)));
    }

    void theTrackSpansPlusMinusL_data()
    {
        QTest::addColumn<float>("L");
        for (const float L : ScaleSeries)
            QTest::newRow(qPrintable(QStringLiteral("L = %1 m").arg(double(L)))) << L;
    }
    void theTrackSpansPlusMinusL()
    {
        QFETCH(float, L);
        QCOMPARE(MarkerColumn(-double(L), L), 150.0);
        QCOMPARE(MarkerColumn(0.0, L), 450.0);
        QCOMPARE(MarkerColumn(double(L), L), 750.0);
        QCOMPARE(double(PosToPixel(L, L)), 650.0); // the car's left edge, 100 px before the apex
        QCOMPARE(PixelsPerMetre(L), 300.0 / double(L));
        QCOMPARE(PixelToPos(PosToPixel(L / 2, L), L), L / 2);
    }

    void derivationsAndAreasFollowTheDuration_data()
    {
        QTest::addColumn<float>("T");
        for (const float T : Durations)
            QTest::newRow(qPrintable(QStringLiteral("%1 s").arg(double(T)))) << T;
    }
    void derivationsAndAreasFollowTheDuration()
    {
        QFETCH(float, T);
        const double dt = TimeStepOf(T);
        QVERIFY(std::fabs(dt - double(T) / 750.0) <= double(T) / 750.0 * FLT_EPSILON);

        // v = 2 m/s held for T: s at the last sample is 2 · T · 749 / 750 m.
        MotionRecord held = AtDuration(T);
        held.vCurve.fill(2.0f);
        DeriveFromV(held);
        const double want = 2.0 * double(T) * 749.0 / 750.0;
        QVERIFY2(std::fabs(held.sCurve[749] - want) <= SumBound(749, want) + 749 * 2.0 * std::fabs(dt - T / 750.0),
                 qPrintable(QString::number(double(held.sCurve[749]), 'g', 9)));
        QCOMPARE(held.aCurve[300], 0.0f);
        // The area under v up to the last sample is the distance made good.
        const AreaSplit area = AreaUnderVelocity(held, 749);
        QCOMPARE(area.net, 749.0 * 2.0 * dt); // summed in double, exact to the last place here
        QCOMPARE(area.below, 0.0);
        // The tangent at sample i rises by v · Δt per sample.
        const TangentSegment tangent = PositionTangent(held, 300, 50);
        QCOMPARE(tangent.toValue - tangent.fromValue, 100 * 2.0 * dt);

        // a = -9.81 m/s² from rest: v = -9.81 · i · Δt, s = -9.81 · Δt² · i (i - 1) / 2.
        MotionRecord fall = AtDuration(T);
        fall.aCurve.fill(-9.81f);
        DeriveFromA(fall);
        const double a = double(-9.81f);
        for (const int i : {1, 375, 749}) {
            const double v = a * i * dt, s = a * dt * dt * i * (i - 1) / 2.0;
            QVERIFY2(std::fabs(fall.vCurve[i] - v) <= SumBound(i, std::fabs(v)), qPrintable(QString::number(i)));
            QVERIFY2(std::fabs(fall.sCurve[i] - s) <= SumBound(i, std::fabs(s)) + SumBound(i, std::fabs(v)) * i * dt,
                     qPrintable(QString::number(i)));
        }
        // The area under a is the change of speed.
        QVERIFY(std::fabs(AreaUnderAcceleration(fall, 749).net - fall.vCurve[749]) <= SumBound(749, std::fabs(a * 749 * dt)));

        // Differencing the fall's s gives its v back, at any T.
        MotionRecord back = fall;
        DeriveFromS(back);
        QVERIFY(std::fabs(back.vCurve[500] - fall.vCurve[500]) <= 1e-3 * std::fabs(fall.vCurve[500]) + 1e-4 / dt);
    }

    void theAutomaticRuleTakesTheSmallestScaleThatHolds_data()
    {
        QTest::addColumn<float>("largest");
        QTest::addColumn<float>("other"); // a second sample, perhaps NaN
        QTest::addColumn<float>("opened"); // from 10 … 1000
        QTest::addColumn<float>("fitted"); // from 1 … 1000
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("all at rest") << 0.0f << 0.0f << 10.0f << 1.0f;
        QTest::newRow("exactly 10") << 10.0f << 0.0f << 10.0f << 10.0f;
        QTest::newRow("10.000001: the next one") << 10.000001f << 0.0f << 20.0f << 20.0f;
        QTest::newRow("-2.5: the size counts, not the sign") << -2.5f << 1.0f << 10.0f << 5.0f;
        QTest::newRow("exactly 1") << 1.0f << -1.0f << 10.0f << 1.0f;
        QTest::newRow("-1000 exactly") << -1000.0f << 3.0f << 1000.0f << 1000.0f;
        QTest::newRow("beyond 1000: 1000") << 1e6f << 0.0f << 1000.0f << 1000.0f;
        QTest::newRow("an infinite sample: 1000") << -inf << 0.0f << 1000.0f << 1000.0f;
        QTest::newRow("NaN is left out") << 3.0f << nan << 10.0f << 5.0f;
        QTest::newRow("only NaN and zero") << nan << 0.0f << 10.0f << 1.0f;
        QTest::newRow("450: 500") << 450.0f << 0.0f << 500.0f << 500.0f;
    }
    void theAutomaticRuleTakesTheSmallestScaleThatHolds()
    {
        QFETCH(float, largest);
        QFETCH(float, other);
        QFETCH(float, opened);
        QFETCH(float, fitted);
        Curve c{};
        c[0] = other;
        c[400] = largest;
        c[749] = other;
        QCOMPARE(FittingScale(c, ScaleChoice::FromTen), opened);
        QCOMPARE(FittingScale(c, ScaleChoice::WholeSeries), fitted);
    }

    void resamplingKeepsTheOldSamplesAtTheirTimes_data()
    {
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::newRow("10 to 20 s") << 10.0f << 20.0f;
        QTest::newRow("20 to 10 s") << 20.0f << 10.0f;
        QTest::newRow("10 to 30 s") << 10.0f << 30.0f;
        QTest::newRow("60 to 10 s") << 60.0f << 10.0f;
        QTest::newRow("10 to 1 s") << 10.0f << 1.0f;
        QTest::newRow("1 to 120 s") << 1.0f << 120.0f;
        QTest::newRow("10 to 10 s: as it was") << 10.0f << 10.0f;
    }
    void resamplingKeepsTheOldSamplesAtTheirTimes()
    {
        QFETCH(float, from);
        QFETCH(float, to);
        const MotionRecord old = Junk(from);
        MotionRecord m = old;
        ResampleCurves(m, from, to);
        const Curve MotionRecord::*curves[] = {&MotionRecord::sCurve, &MotionRecord::vCurve, &MotionRecord::aCurve};
        int kept = 0;
        for (int j = 0; j < SampleCount; ++j) {
            const double t = SampleTime(j, to);
            const double u = t / (double(from) / SampleCount); // where j lies among the old samples
            if (u > 749.0 + 1e-9) {
                // Beyond the old motion: on at the last velocity.
                const double beyond = t - SampleTime(749, from);
                QVERIFY(SameBits(m.vCurve[j], old.vCurve[749]));
                QCOMPARE(m.aCurve[j], 0.0f);
                const double s = old.sCurve[749] + double(old.vCurve[749]) * beyond;
                QVERIFY2(std::fabs(m.sCurve[j] - s) <= 1e-5 * (1 + std::fabs(s)), qPrintable(QString::number(j)));
                continue;
            }
            const double nearest = std::round(u);
            for (const auto curve : curves) {
                if (std::fabs(u - nearest) < 1e-9) {
                    QVERIFY2(SameBits((m.*curve)[j], (old.*curve)[int(nearest)]), qPrintable(QString::number(j)));
                    ++kept;
                } else {
                    // Between two old samples, on the line between them.
                    const float lo = (old.*curve)[int(std::floor(u))], hi = (old.*curve)[int(std::floor(u)) + 1];
                    QVERIFY((m.*curve)[j] >= std::min(lo, hi) && (m.*curve)[j] <= std::max(lo, hi));
                }
            }
        }
        // Where the new grid is a multiple of the old, every old sample in reach is kept.
        const double ratio = double(to) / double(from);
        if (ratio >= 1.0 && ratio == std::floor(ratio))
            QCOMPARE(kept, 3 * (int(749 / ratio) + 1));
        if (from == to)
            QVERIFY(std::memcmp(&m, &old, sizeof m) == 0);
    }

    void fasterSpeedsOnlyForLongerMotions_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<float>("T");
        QTest::addColumn<bool>("offered");
        QTest::newRow("quarter speed at 10 s") << 0.25 << 10.0f << true;
        QTest::newRow("1x at 1 s") << 1.0 << 1.0f << true;
        QTest::newRow("2x at 10 s: not") << 2.0 << 10.0f << false;
        QTest::newRow("2x at 20 s") << 2.0 << 20.0f << true;
        QTest::newRow("10x at 60 s") << 10.0 << 60.0f << true;
        QTest::newRow("3x at 60 s: not a speed") << 3.0 << 60.0f << false;
        QTest::newRow("0.1x: not a speed") << 0.1 << 10.0f << false;
    }
    void fasterSpeedsOnlyForLongerMotions()
    {
        QFETCH(double, factor);
        QFETCH(float, T);
        QFETCH(bool, offered);
        QCOMPARE(SpeedOffered(factor, T), offered);
    }

    void aWorldIsValidOnlyWithListedValues()
    {
        QVERIFY(MotionWorld{}.valid());
        MotionWorld w;
        w.duration = 15.0f;
        QVERIFY(!w.valid());
        w = MotionWorld{};
        w.scales[2] = 25.0f; // a coarse scale is shown, never kept
        QVERIFY(!w.valid());
        w = MotionWorld{};
        w.speedUnit = static_cast<SpeedUnit>(2);
        QVERIFY(!w.valid());
        w.speedUnit = SpeedUnit::KilometresPerHour;
        QVERIFY(w.valid());
        QCOMPARE(SpeedUnitFactor(w.speedUnit), 3.6);
        QVERIFY(w != MotionWorld{});
    }
};

QTEST_APPLESS_MAIN(TestMotionWorld)
#include "tst_motionworld.moc"
