// A motion through a few measured moments: the spline meets every point, the
// samples follow it by the program's rule, it starts from rest and goes on at
// its last velocity, and a bad set of points is told as such.
#include "pointmotion.h"

#include "motionworld.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(std::vector<TimedPosition>)

namespace {

// A race measured at every 10 m after a start at 0,15 s.
std::vector<TimedPosition> Race()
{
    return {{0.15, 0}, {1.9, 10}, {2.9, 20}, {3.8, 30}, {4.65, 40}, {5.5, 50},
            {6.3, 60}, {7.1, 70}, {7.9, 80}, {8.75, 90}, {9.6, 100}};
}

double At(const Curve &c, double t, float duration)
{
    return double(c[std::size_t(std::lround(t * SampleCount / double(duration)))]);
}

} // namespace

class TestPointMotion : public QObject {
    Q_OBJECT

private slots:
    // Through every point, on the sample grid and between it.
    void theSplineMeetsEveryPoint_data()
    {
        QTest::addColumn<std::vector<TimedPosition>>("points");
        QTest::addColumn<float>("duration");
        QTest::newRow("a race, 10 s") << Race() << 10.0f;
        QTest::newRow("two points, 2 s") << std::vector<TimedPosition>{{0.0, 1.0}, {1.5, -2.0}} << 2.0f;
        QTest::newRow("uneven steps, 60 s")
            << std::vector<TimedPosition>{{3.0, 5.0}, {3.2, 5.5}, {20.0, 40.0}, {50.0, 41.0}} << 60.0f;
    }
    void theSplineMeetsEveryPoint()
    {
        QFETCH(std::vector<TimedPosition>, points);
        QFETCH(float, duration);
        QVERIFY(PointsValid(points));
        for (const TimedPosition &p : points)
            QCOMPARE_LE(std::abs(PositionThroughPoints(points, p.time) - p.s), 1e-9);
        // Every position sample is the spline's position at its time, to the rounding of a
        // float sum over up to 750 steps (1e-4 m per 10 m of the largest position).
        const Curves c = MotionThroughPoints(points, duration);
        double largest = 0.0;
        for (const float s : c.s)
            largest = std::max(largest, std::abs(double(s)));
        const double within = 1e-4 * std::max(1.0, largest / 10.0);
        for (int i = 0; i < SampleCount; ++i) {
            const double t = SampleTime(i, duration);
            const double expected = PositionThroughPoints(points, t);
            QVERIFY2(std::abs(double(c.s[std::size_t(i)]) - expected) <= within,
                     qPrintable(QStringLiteral("sample %1: %2 against %3").arg(i).arg(c.s[std::size_t(i)]).arg(expected)));
        }
        // v and a are the program's differences of the samples.
        for (int i = 0; i + 1 < SampleCount; ++i) {
            const double dt = double(TimeStepOf(duration));
            QCOMPARE_LE(std::abs(double(c.s[std::size_t(i + 1)]) - double(c.s[std::size_t(i)])
                                 - double(c.v[std::size_t(i)]) * dt),
                        1e-5 * std::max(1.0, std::abs(double(c.s[std::size_t(i)]))));
        }
    }

    // From rest at the first point, smooth in between, on at the last velocity after the last.
    void theRaceStartsFromRestAndRunsOn()
    {
        const std::vector<TimedPosition> race = Race();
        const Curves c = MotionThroughPoints(race, 10.0f);
        // In the blocks: standing at 0.
        for (int i = 0; i < 11; ++i) // up to 0,147 s
            QCOMPARE(c.s[std::size_t(i)], 0.0f);
        QCOMPARE(At(c.v, 0.1, 10.0f), 0.0);
        QCOMPARE_LE(std::abs(At(c.v, 0.16, 10.0f)), 0.3); // just after the start, still slow
        // Forward all the way, the velocity continuous (no step of the samples jumps by much).
        for (int i = 0; i + 1 < SampleCount; ++i) {
            QCOMPARE_GE(c.v[std::size_t(i)], 0.0f);
            QCOMPARE_LE(std::abs(c.v[std::size_t(i + 1)] - c.v[std::size_t(i)]), 0.2f);
        }
        // After the last point: its velocity kept, no acceleration.
        const float last = c.v[std::size_t(std::lround(9.7 * 75))];
        for (int i = int(std::lround(9.7 * 75)); i < SampleCount; ++i)
            QCOMPARE_LE(std::abs(c.v[std::size_t(i)] - last), 1e-3f);
        QCOMPARE_LE(std::abs(At(c.a, 9.8, 10.0f)), 0.01);
    }

    void pointsThatCannotBeJoined_data()
    {
        QTest::addColumn<std::vector<TimedPosition>>("points");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("none") << std::vector<TimedPosition>{};
        QTest::newRow("one") << std::vector<TimedPosition>{{1.0, 2.0}};
        QTest::newRow("same time") << std::vector<TimedPosition>{{1.0, 2.0}, {1.0, 3.0}};
        QTest::newRow("back in time") << std::vector<TimedPosition>{{2.0, 2.0}, {1.0, 3.0}};
        QTest::newRow("before 0") << std::vector<TimedPosition>{{-1.0, 2.0}, {1.0, 3.0}};
        QTest::newRow("not a number") << std::vector<TimedPosition>{{0.0, nan}, {1.0, 3.0}};
        QTest::newRow("infinite time")
            << std::vector<TimedPosition>{{0.0, 1.0}, {std::numeric_limits<double>::infinity(), 3.0}};
    }
    void pointsThatCannotBeJoined()
    {
        QFETCH(std::vector<TimedPosition>, points);
        QVERIFY(!PointsValid(points));
    }
};

QTEST_APPLESS_MAIN(TestPointMotion)
#include "tst_pointmotion.moc"
