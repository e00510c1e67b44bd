// Motions told in phases: each kind and the textbook task end where the exact
// kinematics say (positions to 1e-4 m, velocities to 1e-4 m/s), through the
// program's own rule; boundaries on the nearest sample; plans shorter and
// longer than the motion; what a plan may hold.
#include "phases.h"

#include "analysis.h"
#include "motionworld.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(PhasePlan)

namespace {

constexpr int LastSample = SampleCount - 1;

PhasePlan Plan(double s0, double v0, std::vector<Phase> phases) { return PhasePlan{s0, v0, std::move(phases)}; }

// "Ein Auto steht 2 s, fährt 3 s lang mit 1,5 m/s² an, fährt 4 s gleichförmig
// und bremst dann in 1 s bis zum Stand."
PhasePlan TextbookTask()
{
    return Plan(0, 0, {{PhaseKind::Stand, 2, 0}, {PhaseKind::Accelerate, 3, 1.5},
                       {PhaseKind::Uniform, 4, 4.5}, {PhaseKind::ToStop, 1, 0}});
}

MotionRecord RecordOf(const Curves &c, float duration)
{
    MotionRecord m;
    m.sCurve = c.s;
    m.vCurve = c.v;
    m.aCurve = c.a;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);
    return m;
}

} // namespace

class TestPhases : public QObject {
    Q_OBJECT

private slots:
    // One phase of each kind, then the car cruises at the velocity it ends
    // with: the sample of the phase's end holds the hand values.
    void eachKindEndsAtItsHandValues_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<PhasePlan>("plan");
        QTest::addColumn<int>("endSample");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        QTest::newRow("stehen 3 s from 2 m at 1.5 m/s: it stops at once") << 10.0f
            << Plan(2, 1.5, {{PhaseKind::Stand, 3, 0}}) << 225 << 2.0 << 0.0;
        QTest::newRow("gleichförmig -2 m/s for 4 s from 1 m") << 10.0f
            << Plan(1, 0, {{PhaseKind::Uniform, 4, -2}}) << 300 << -7.0 << -2.0;
        QTest::newRow("1.5 m/s² for 3 s from 1 m/s: 3 + 6.75 m") << 10.0f
            << Plan(0, 1, {{PhaseKind::Accelerate, 3, 1.5}}) << 225 << 9.75 << 5.5;
        QTest::newRow("auf 1 m/s from 4 m/s in 2 s: -1.5 m/s²") << 10.0f
            << Plan(0, 4, {{PhaseKind::ToVelocity, 2, 1}}) << 150 << 5.0 << 1.0;
        QTest::newRow("bis zum Stand from 6 m/s in 3 s") << 10.0f
            << Plan(-3, 6, {{PhaseKind::ToStop, 3, 0}}) << 225 << 6.0 << 0.0;
        QTest::newRow("2 m/s² for 8 s in a 120 s motion") << 120.0f
            << Plan(0, 0, {{PhaseKind::Accelerate, 8, 2}}) << 50 << 64.0 << 16.0;
        QTest::newRow("auf -3 m/s in 0.5 s in a 1 s motion") << 1.0f
            << Plan(0, 3, {{PhaseKind::ToVelocity, 0.5, -3}}) << 375 << 0.0 << -3.0;
    }
    void eachKindEndsAtItsHandValues()
    {
        QFETCH(float, duration);
        QFETCH(PhasePlan, plan);
        QFETCH(int, endSample);
        QFETCH(double, s);
        QFETCH(double, v);
        QVERIFY(PlanValid(plan));
        const PlanMotion made = MotionFromPlan(plan, duration);
        QCOMPARE(made.ends.size(), size_t(1));
        QCOMPARE(made.ends[0].sample, endSample);
        QVERIFY(!made.cut);
        QVERIFY(std::fabs(made.ends[0].s - s) < 1e-9);
        QVERIFY(std::fabs(made.ends[0].v - v) < 1e-9);
        QCOMPARE(made.curves.s[0], float(plan.s0));
        QVERIFY2(std::fabs(made.curves.s[endSample] - s) < 1e-4, qPrintable(QString::number(made.curves.s[endSample], 'g', 9)));
        QVERIFY2(std::fabs(made.curves.v[endSample] - v) < 1e-4, qPrintable(QString::number(made.curves.v[endSample], 'g', 9)));
        // Afterwards it cruises: v holds, a is 0, s grows by v.
        const double dt = double(duration) / SampleCount;
        for (int i = endSample; i < SampleCount; ++i) {
            QVERIFY(std::fabs(made.curves.v[i] - v) < 1e-4);
            QVERIFY(std::fabs(made.curves.a[i]) < 1e-3);
        }
        const double tail = s + v * (LastSample - endSample) * dt;
        // Each step of the running sum rounds once to float: far from the end
        // the position drifts by at most half a float step per sample.
        const double drift = (LastSample - endSample) * std::fabs(tail) * std::numeric_limits<float>::epsilon() / 2;
        QVERIFY2(std::fabs(made.curves.s[LastSample] - tail) < 1e-4 + drift,
                 qPrintable(QString::number(made.curves.s[LastSample] - tail)));
    }

    // The task at 10 s (the stop at 10 s lies on the sample after the last)
    // and at 30 s: at each phase end the hand values, the area under v up to
    // there is the distance, and a is the phase's acceleration between the
    // boundaries. v at a sample is the velocity of the step after it: the
    // velocity itself where the next phase does not accelerate, half a step
    // into an acceleration where it does (1.5 · Δt / 2 after the stand).
    void theTextbookTask_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<int>("sample");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        QTest::newRow("10 s: after the stand, 2 s") << 10.0f << 150 << 0.0 << 0.01;
        QTest::newRow("10 s: after the acceleration, 5 s") << 10.0f << 375 << 6.75 << 4.5;
        QTest::newRow("10 s: after the cruise, 9 s") << 10.0f << 675 << 24.75 << 4.47;
        QTest::newRow("30 s: after the stand, 2 s") << 30.0f << 50 << 0.0 << 0.03;
        QTest::newRow("30 s: after the acceleration, 5 s") << 30.0f << 125 << 6.75 << 4.5;
        QTest::newRow("30 s: after the cruise, 9 s") << 30.0f << 225 << 24.75 << 4.41;
        QTest::newRow("30 s: standing at 10 s") << 30.0f << 250 << 27.0 << 0.0;
        QTest::newRow("30 s: still standing at 29.96 s") << 30.0f << 749 << 27.0 << 0.0;
    }
    void theTextbookTask()
    {
        QFETCH(float, duration);
        QFETCH(int, sample);
        QFETCH(double, s);
        QFETCH(double, v);
        const PlanMotion made = MotionFromPlan(TextbookTask(), duration);
        const Curves &c = made.curves;
        QVERIFY2(std::fabs(c.s[sample] - s) < 1e-4, qPrintable(QString::number(c.s[sample], 'g', 9)));
        QVERIFY2(std::fabs(c.v[sample] - v) < 1e-4, qPrintable(QString::number(c.v[sample], 'g', 9)));
        const MotionRecord m = RecordOf(c, duration);
        QVERIFY(std::fabs(AreaUnderVelocity(m, sample).net - s) < 1e-4);
        // The program's rule holds bit for bit: s is the running sum of v, a its forward differences.
        MotionRecord derived = m;
        DeriveFromV(derived);
        QVERIFY(CurvesOf(derived) == c);
        // a: the phase's acceleration on every step between two boundaries, the mean of both on the step over one.
        const double expectedA[] = {0.0, 1.5, 0.0, -4.5};
        const double dt = double(duration) / SampleCount;
        int first = 0;
        for (size_t k = 0; k < made.ends.size(); ++k) {
            const int last = std::min(made.ends[k].sample, SampleCount);
            for (int i = first; i < last - 1; ++i)
                QVERIFY2(std::fabs(c.a[i] - expectedA[k]) < 1e-3, qPrintable(QStringLiteral("a[%1] = %2").arg(i).arg(c.a[i])));
            if (k + 1 < made.ends.size() && last < SampleCount)
                QVERIFY(std::fabs(c.a[last - 1] - (expectedA[k] + expectedA[k + 1]) / 2) < 1e-3);
            first = last;
        }
        // The exact ends the plan reports, on the grid.
        QCOMPARE(made.ends.size(), size_t(4));
        const double endS[] = {0.0, 6.75, 24.75, 27.0}, endV[] = {0.0, 4.5, 4.5, 0.0};
        for (int k = 0; k < 4; ++k) {
            QVERIFY(std::fabs(made.ends[k].s - endS[k]) < 1e-9);
            QVERIFY(std::fabs(made.ends[k].v - endV[k]) < 1e-9);
        }
        // And every sample lies on the exact positions, not only the ends.
        for (int i = 0; i < SampleCount; ++i) {
            const double t = i * dt;
            const double exact = t <= 2 ? 0 : t <= 5 ? 0.75 * (t - 2) * (t - 2) : t <= 9 ? 6.75 + 4.5 * (t - 5)
                                 : t <= 10 ? 24.75 + 4.5 * (t - 9) - 2.25 * (t - 9) * (t - 9) : 27.0;
            QVERIFY2(std::fabs(c.s[i] - exact) < 1e-4, qPrintable(QStringLiteral("s[%1] = %2, not %3").arg(i).arg(c.s[i]).arg(exact)));
        }
    }

    // A boundary falls on the sample nearest its time, ties to even, and the
    // phase lasts as long as its samples do, its number kept.
    void boundariesFallOnTheNearestSample()
    {
        // 60 s: Δt = 0.08 s; 0.1 s is 1.25 steps, 0.2 s 2.5, 0.3 s 3.75.
        const PhasePlan plan = Plan(0, 0, {{PhaseKind::Accelerate, 0.1, 1}, {PhaseKind::Accelerate, 0.1, -1},
                                           {PhaseKind::Uniform, 0.1, 3}});
        const PlanMotion made = MotionFromPlan(plan, 60.0f);
        QCOMPARE(made.ends.size(), size_t(3));
        QCOMPARE(made.ends[0].sample, 1);
        QCOMPARE(made.ends[1].sample, 2);
        QCOMPARE(made.ends[2].sample, 4);
        QVERIFY(std::fabs(made.ends[0].v - 0.08) < 1e-12);
        QVERIFY(std::fabs(made.ends[1].v) < 1e-12);
        QVERIFY(std::fabs(made.curves.v[0] - 0.04) < 1e-7);
        QVERIFY(std::fabs(made.curves.v[1] - 0.04) < 1e-7);
        QCOMPARE(made.curves.v[2], 3.0f);
        QCOMPARE(made.curves.v[4], 3.0f);
        QVERIFY(std::fabs(made.curves.s[4] - (0.0064 + 0.48)) < 1e-6);
    }

    // A plan longer than the motion is cut at T and says so; one that ends
    // on the last step's end is not cut.
    void aLongerPlanIsCut_data()
    {
        QTest::addColumn<double>("cruise");
        QTest::addColumn<bool>("cut");
        QTest::newRow("8 s after the 2 s acceleration: ends at T") << 8.0 << false;
        QTest::newRow("10 s after it: 2 s beyond T") << 10.0 << true;
    }
    void aLongerPlanIsCut()
    {
        QFETCH(double, cruise);
        QFETCH(bool, cut);
        const PlanMotion made = MotionFromPlan(
            Plan(0, 0, {{PhaseKind::Accelerate, 2, 1}, {PhaseKind::Uniform, cruise, 5}}), 10.0f);
        QCOMPARE(made.cut, cut);
        QCOMPARE(made.ends[1].sample, RoundEven((2 + cruise) * 75));
        QCOMPARE(made.curves.v[LastSample], 5.0f);
        QVERIFY(std::fabs(made.curves.s[LastSample] - (2 + 5 * (LastSample / 75.0 - 2))) < 1e-4);
    }

    void whatAPlanMayHold_data()
    {
        QTest::addColumn<PhasePlan>("plan");
        QTest::addColumn<bool>("valid");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("no phase at all: the start, cruising") << Plan(1, 2, {}) << true;
        QTest::newRow("the textbook task") << TextbookTask() << true;
        QTest::newRow("a stand whose unused value is 7") << Plan(0, 0, {{PhaseKind::Stand, 1, 7}}) << true;
        QTest::newRow("a duration of 0") << Plan(0, 0, {{PhaseKind::Stand, 0, 0}}) << false;
        QTest::newRow("a negative duration") << Plan(0, 0, {{PhaseKind::Stand, -1, 0}}) << false;
        QTest::newRow("a duration over 1000 s") << Plan(0, 0, {{PhaseKind::Stand, 1001, 0}}) << false;
        QTest::newRow("a velocity that is not a number") << Plan(0, 0, {{PhaseKind::Uniform, 1, nan}}) << false;
        QTest::newRow("an acceleration of 2e6") << Plan(0, 0, {{PhaseKind::Accelerate, 1, 2e6}}) << false;
        QTest::newRow("an infinite start") << Plan(std::numeric_limits<double>::infinity(), 0, {}) << false;
        QTest::newRow("a kind that does not exist") << Plan(0, 0, {{PhaseKind(5), 1, 0}}) << false;
        QTest::newRow("101 phases") << Plan(0, 0, std::vector<Phase>(101, Phase{PhaseKind::Stand, 1, 0})) << false;
        QTest::newRow("100 phases") << Plan(0, 0, std::vector<Phase>(100, Phase{PhaseKind::Stand, 1, 0})) << true;
    }
    void whatAPlanMayHold()
    {
        QFETCH(PhasePlan, plan);
        QFETCH(bool, valid);
        QCOMPARE(PlanValid(plan), valid);
    }
};

QTEST_APPLESS_MAIN(TestPhases)
#include "tst_phases.moc"
