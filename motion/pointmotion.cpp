// See pointmotion.h.
#include "pointmotion.h"

#include "motionworld.h"

#include <algorithm>
#include <cmath>

namespace {

// The second derivatives of the spline at the points: v = 0 at the first,
// s'' = 0 at the last, solved as a tridiagonal system (Thomas algorithm; the
// system is diagonally dominant, so no pivoting is needed).
std::vector<double> SecondDerivatives(const std::vector<TimedPosition> &p)
{
    // n is the last point's index and the number of pieces. At least two points with increasing
    // times are needed, since slope divides by h(k).
    const std::size_t n = p.size() - 1;
    std::vector<double> sub(n + 1, 0.0), diag(n + 1, 0.0), sup(n + 1, 0.0), rhs(n + 1, 0.0);
    const auto h = [&p](std::size_t k) { return p[k + 1].time - p[k].time; };
    const auto slope = [&](std::size_t k) { return (p[k + 1].s - p[k].s) / h(k); };
    diag[0] = 2.0 * h(0);
    sup[0] = h(0);
    rhs[0] = 6.0 * slope(0); // clamped: s'(t₀) = 0
    // Each inner row makes the two neighbouring pieces agree in slope at point k, which keeps v
    // continuous. With two points the loop is empty: 0 m at 0 s and 10 m at 2 s give m[0] = 30 / 4
    // = 7.5 and m[1] = 0.
    for (std::size_t k = 1; k < n; ++k) {
        sub[k] = h(k - 1);
        diag[k] = 2.0 * (h(k - 1) + h(k));
        sup[k] = h(k);
        rhs[k] = 6.0 * (slope(k) - slope(k - 1));
    }
    diag[n] = 1.0; // natural: s''(tₙ) = 0
    for (std::size_t k = 1; k <= n; ++k) {
        const double w = sub[k] / diag[k - 1];
        diag[k] -= w * sup[k - 1];
        rhs[k] -= w * rhs[k - 1];
    }
    std::vector<double> m(n + 1, 0.0);
    m[n] = rhs[n] / diag[n];
    for (std::size_t k = n; k-- > 0;)
        m[k] = (rhs[k] - sup[k] * m[k + 1]) / diag[k];
    return m;
}

double Position(const std::vector<TimedPosition> &p, const std::vector<double> &m, double t)
{
    const std::size_t n = p.size() - 1;
    if (t <= p[0].time)
        return p[0].s;
    if (t >= p[n].time) {
        const double h = p[n].time - p[n - 1].time;
        // The derivative of the last piece at its end: for 0 m at 0 s and 10 m at 2 s it is 5 + 2
        // · 7.5 / 6 = 7.5 m/s.
        const double v = (p[n].s - p[n - 1].s) / h + h * (2.0 * m[n] + m[n - 1]) / 6.0;
        return p[n].s + v * (t - p[n].time);
    }
    // The first point later than t. Times at or beyond either end have returned above, so k and k
    // + 1 are both valid; a t on an inner point takes the piece that starts there.
    const auto after = std::upper_bound(p.begin(), p.end(), t,
                                        [](double x, const TimedPosition &q) { return x < q.time; });
    const std::size_t k = std::size_t(after - p.begin()) - 1;
    const double h = p[k + 1].time - p[k].time;
    const double a = p[k + 1].time - t;
    const double b = t - p[k].time;
    return m[k] * a * a * a / (6.0 * h) + m[k + 1] * b * b * b / (6.0 * h) + (p[k].s / h - m[k] * h / 6.0) * a
           + (p[k + 1].s / h - m[k + 1] * h / 6.0) * b;
}

} // namespace

bool PointsValid(const std::vector<TimedPosition> &points)
{
    if (points.size() < 2)
        return false;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (!std::isfinite(points[k].time) || !std::isfinite(points[k].s) || points[k].time < 0.0)
            return false;
        // Negated so that equal times fail too; they would make a piece of length 0.
        if (k > 0 && !(points[k].time > points[k - 1].time))
            return false;
    }
    return true;
}

double PositionThroughPoints(const std::vector<TimedPosition> &points, double t)
{
    return Position(points, SecondDerivatives(points), t);
}

Curves MotionThroughPoints(const std::vector<TimedPosition> &points, float duration)
{
    const std::vector<double> m2 = SecondDerivatives(points);
    const double dt = double(duration) / SampleCount;
    MotionRecord m;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);
    // Carried from step to step: the end of one step is exactly the start of the next, so the
    // steps add up without gaps.
    double before = Position(points, m2, 0.0);
    for (int i = 0; i < SampleCount; ++i) {
        const double after = Position(points, m2, double(i + 1) * dt);
        m.vCurve[std::size_t(i)] = StoreSample((after - before) / dt);
        before = after;
    }
    // Must stand before DeriveFromV, whose running sum starts from it.
    m.sCurve[0] = StoreSample(Position(points, m2, 0.0));
    DeriveFromV(m);
    return CurvesOf(m);
}
