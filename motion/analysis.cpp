// Tangent and areas at one sample; the reasoning behind each number is in
// analysis.h.
#include "analysis.h"

#include <algorithm>

namespace {

int ClampIndex(int i) { return std::clamp(i, 0, SampleCount - 1); }

} // namespace

double PositionSlope(const MotionRecord &m, int i) { return double(m.vCurve[ClampIndex(i)]); }

TangentSegment TangentAt(const Curve &values, const Curve &slopes, float timeStep, int i, int halfWidth)
{
    i = ClampIndex(i);
    halfWidth = std::max(halfWidth, 0);
    // Widen before subtracting, so that a huge halfWidth cannot overflow.
    const int from = int(std::max<long long>(0LL, (long long)i - halfWidth));
    const int to = int(std::min<long long>(SampleCount - 1, (long long)i + halfWidth));
    const double value = double(values[i]);
    const double perSample = double(slopes[i]) * double(timeStep);
    TangentSegment t;
    t.fromSample = from;
    t.fromValue = value + perSample * double(from - i);
    t.toSample = to;
    t.toValue = value + perSample * double(to - i);
    return t;
}

TangentSegment PositionTangent(const MotionRecord &m, int i, int halfWidth)
{
    return TangentAt(m.sCurve, m.vCurve, m.timeStep, i, halfWidth);
}

AreaSplit AreaUpTo(const Curve &rate, float timeStep, int i)
{
    i = ClampIndex(i);
    const double dt = double(timeStep);
    AreaSplit area;
    // Ascending, like the running sum that built the integrated curve.
    for (int j = 0; j < i; ++j) {
        const double strip = double(rate[j]) * dt;
        if (strip >= 0.0)
            area.above += strip;
        else
            area.below -= strip;
    }
    // One subtraction, so that the three numbers a lesson shows add up exactly.
    area.net = area.above - area.below;
    return area;
}

AreaSplit AreaUnderVelocity(const MotionRecord &m, int i) { return AreaUpTo(m.vCurve, m.timeStep, i); }

AreaSplit AreaUnderAcceleration(const MotionRecord &m, int i) { return AreaUpTo(m.aCurve, m.timeStep, i); }
