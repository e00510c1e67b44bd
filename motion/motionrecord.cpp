// The three derivation rules and the live values. Every loop runs in ascending
// order and reads what the steps before it stored, so a rule over the whole
// curve gives the same numbers as the same rule applied sample by sample.
#include "motionrecord.h"

namespace {

// (next - this) / dt into out[0..748], out[749] := out[748].
void ForwardDifferences(const Curve &in, Curve &out, float dt)
{
    for (int i = 0; i < SampleCount - 1; ++i)
        out[i] = StoreSample((double(in[i + 1]) - double(in[i])) / double(dt));
    out[SampleCount - 1] = out[SampleCount - 2];
}

// out[i + 1] := out[i] + in[i] * dt; out[0] keeps its value as the start value.
void RunningSum(const Curve &in, Curve &out, float dt)
{
    for (int i = 0; i < SampleCount - 1; ++i)
        out[i + 1] = StoreSample(double(out[i]) + double(in[i]) * double(dt));
}

// x held to -limit..limit; NaN stays NaN.
float ClampTo(float x, float limit)
{
    if (x > limit)
        return limit;
    if (x < -limit)
        return -limit;
    return x;
}

} // namespace

void IntegrateVelocity(MotionRecord &m) { RunningSum(m.vCurve, m.sCurve, m.timeStep); }

void DifferentiateVelocity(MotionRecord &m) { ForwardDifferences(m.vCurve, m.aCurve, m.timeStep); }

void DeriveFromS(MotionRecord &m)
{
    ForwardDifferences(m.sCurve, m.vCurve, m.timeStep);
    // vCurve[749] is a copy of vCurve[748], so aCurve[748] and aCurve[749] come out 0.
    ForwardDifferences(m.vCurve, m.aCurve, m.timeStep);
}

void DeriveFromV(MotionRecord &m)
{
    RunningSum(m.vCurve, m.sCurve, m.timeStep);
    ForwardDifferences(m.vCurve, m.aCurve, m.timeStep);
}

void DeriveFromA(MotionRecord &m)
{
    // aCurve[749] enters no sum.
    RunningSum(m.aCurve, m.vCurve, m.timeStep);
    RunningSum(m.vCurve, m.sCurve, m.timeStep);
}

void SetLiveValues(MotionRecord &m, float s, float v, float a, bool accelerationShown, float vLimit, float aLimit)
{
    m.liveS = s; // the car may leave the track
    m.liveV = ClampTo(v, vLimit);
    m.liveA = accelerationShown ? ClampTo(a, aLimit) : 0.0f;
}
