// Smoothing of the curves by repeated three-point averaging. Each mean is
// summed in double from the stored floats and rounded once when stored, so a
// pass reads exactly what the pass before it left behind.
#include "smoothing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Last = SampleCount - 1;

// A sample may take a smoothed value only while it stays this close (m/s) to
// the velocity as drawn.
constexpr double RangeTolerance = 0.1;

float Mean3(float a, float b, float c) { return static_cast<float>((double(a) + double(b) + double(c)) / 3.0); }
float Mean2(float a, float b) { return static_cast<float>((double(a) + double(b)) / 2.0); }

} // namespace

void SmoothVelocityRange(MotionRecord &m, SmoothScratch &w, int from, int to)
{
    from = std::clamp(from, 0, Last);
    to = std::clamp(to, 0, Last);
    if (from == to)
        return; // nothing to average, and nothing to re-derive
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);

    Curve &work = w.smoothWork;
    Curve &next = w.smoothNext;
    std::copy(m.vCurve.begin() + lo, m.vCurve.begin() + hi + 1, work.begin() + lo);

    for (int pass = 0; pass < 51; ++pass) {
        for (int i = lo + 1; i < hi; ++i)
            next[i] = Mean3(work[i - 1], work[i], work[i + 1]);
        // The ends see only their inner neighbour, so the stretch does not blend
        // into the curve around it.
        next[lo] = Mean2(work[lo + 1], work[lo]);
        next[hi] = Mean2(work[hi], work[hi - 1]);
        // vCurve stays as drawn during the passes: the test always measures
        // against the input, and a rejected sample may come back later.
        for (int i = lo; i <= hi; ++i) {
            if (std::fabs(double(next[i]) - double(m.vCurve[i])) < RangeTolerance)
                work[i] = next[i];
        }
    }

    // The last pass's means are taken whether or not they passed its test.
    std::copy(next.begin() + lo, next.begin() + hi + 1, m.vCurve.begin() + lo);
    DeriveFromV(m);
}

void SmoothVelocityCurve(MotionRecord &m, SmoothScratch &w)
{
    Curve &v = m.vCurve;
    Curve &work = w.smoothWork;
    for (int pass = 0; pass < 151; ++pass) {
        work = v;
        for (int i = 1; i < Last; ++i)
            v[i] = Mean3(work[i - 1], work[i], work[i + 1]);
        // An end takes its neighbour's value of this pass, not the previous one,
        // so the ends bend inwards a little faster than the inner samples.
        v[0] = Mean2(v[1], v[0]);
        v[Last] = Mean2(v[Last], v[Last - 1]);
    }
    DeriveFromV(m);
}

void SmoothPositionCurve(MotionRecord &m, SmoothScratch &w)
{
    Curve &s = m.sCurve;
    Curve &work = w.smoothWork;
    for (int pass = 0; pass < 16; ++pass) {
        work = s;
        for (int i = 1; i < Last; ++i)
            s[i] = Mean3(work[i - 1], work[i], work[i + 1]);
    }
    // The ends stay put during the passes and are pulled in once at the end.
    s[0] = Mean2(s[1], s[0]);
    s[Last] = Mean2(s[Last], s[Last - 1]);

    // Central differences inside, one-sided at the ends.
    const double dt = m.timeStep;
    Curve &v = m.vCurve;
    for (int i = 1; i < Last; ++i)
        v[i] = StoreSample((double(s[i + 1]) - double(s[i - 1])) / (2.0 * dt));
    v[0] = StoreSample((double(s[1]) - double(s[0])) / dt);
    v[Last] = StoreSample((double(s[Last]) - double(s[Last - 1])) / dt);

    DifferentiateVelocity(m);
}

bool LooksSpiky(const MotionRecord &m)
{
    int beyond = 0;
    for (const float a : m.aCurve)
        if (!(std::fabs(a) <= m.aScale)) // a NaN is beyond, too
            ++beyond;
    return beyond >= SpikySamples;
}
