// The recording step. Each loop runs in ascending order and reads what the
// steps before it stored, as the whole-curve rules do, so recording sample by
// sample gives the same numbers as deriving the finished curve.
#include "recordsample.h"

#include <algorithm>

namespace {

// X[L+1 .. t-1] on the line from X[L] to X[t].
void Interpolate(Curve &x, int t, int L)
{
    if (L < 0 || t - L < 2)
        return;
    const double from = x[L];
    const double to = x[t];
    const double span = t - L;
    for (int j = L + 1; j < t; ++j)
        x[j] = static_cast<float>((double(t - j) * from + double(j - L) * to) / span);
}

// out[k] := (in[k+1] - in[k]) / dt for k = first .. last.
void Differences(const Curve &in, Curve &out, int first, int last, double dt)
{
    for (int k = first; k <= last; ++k)
        out[k] = StoreSample((double(in[k + 1]) - double(in[k])) / dt);
}

// out[j] := out[j-1] + in[j-1] * dt for j = first .. last.
void Sums(const Curve &in, Curve &out, int first, int last, double dt)
{
    for (int j = first; j <= last; ++j)
        out[j] = StoreSample(double(out[j - 1]) + double(in[j - 1]) * dt);
}

// After a position sample at t: the car and the s gauge share this.
void FollowPosition(MotionRecord &m, int t, int L, double dt)
{
    Interpolate(m.sCurve, t, L);
    Differences(m.sCurve, m.vCurve, std::max(L, 0), t - 1, dt);
    Differences(m.vCurve, m.aCurve, std::max(L - 1, 0), t - 2, dt);
}

} // namespace

InputKind SelectInputKind(bool vGaugeHeld, bool aGaugeHeld, bool carRecording)
{
    if (vGaugeHeld)
        return InputKind::VGauge;
    if (aGaugeHeld)
        return InputKind::AGauge;
    if (carRecording)
        return InputKind::Car;
    return InputKind::SGauge;
}

void RecordSample(MotionRecord &m, const RecordInputs &in, int t, int L)
{
    // The clock keeps t inside the curves; this only guards the arrays.
    if (t < 0 || t >= SampleCount)
        return;
    const double dt = m.timeStep;
    const int sumFrom = std::max(L + 1, 1);

    switch (SelectInputKind(in.vGaugeHeld, in.aGaugeHeld, in.carRecording)) {
    case InputKind::VGauge:
        m.vCurve[t] = static_cast<float>(BarPosToValue(in.vGaugePos, m.vScale));
        Interpolate(m.vCurve, t, L);
        Sums(m.vCurve, m.sCurve, sumFrom, t, dt);
        Differences(m.vCurve, m.aCurve, std::max(L, 0), t - 1, dt);
        break;
    case InputKind::AGauge:
        m.aCurve[t] = static_cast<float>(BarPosToValue(in.aGaugePos, m.aScale));
        Interpolate(m.aCurve, t, L);
        Sums(m.aCurve, m.vCurve, sumFrom, t, dt);
        Sums(m.vCurve, m.sCurve, sumFrom, t, dt);
        break;
    case InputKind::Car:
        m.sCurve[t] = in.dragPos;
        FollowPosition(m, t, L, dt);
        break;
    case InputKind::SGauge:
        m.sCurve[t] = static_cast<float>(BarPosToValue(in.sGaugePos, m.sScale));
        FollowPosition(m, t, L, dt);
        break;
    }
}
