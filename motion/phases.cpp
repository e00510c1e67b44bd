// The kinematics of a phase plan on the sample grid; the reasoning is in phases.h.
#include "phases.h"

#include "motionworld.h"

#include <algorithm>
#include <cmath>

bool PhaseHasValue(PhaseKind kind)
{
    return kind == PhaseKind::Uniform || kind == PhaseKind::Accelerate || kind == PhaseKind::ToVelocity;
}

bool PlanValid(const PhasePlan &plan)
{
    const auto inRange = [](double x) { return std::isfinite(x) && std::fabs(x) <= MaxPlanValue; };
    if (!inRange(plan.s0) || !inRange(plan.v0) || plan.phases.size() > size_t(MaxPhases))
        return false;
    for (const Phase &p : plan.phases) {
        const int kind = int(p.kind);
        if (kind < 0 || kind >= PhaseKindCount || !(p.duration > 0.0) || !(p.duration <= MaxPhaseDuration)
            || !std::isfinite(p.value) || (PhaseHasValue(p.kind) && !inRange(p.value)))
            return false;
    }
    return true;
}

PlanMotion MotionFromPlan(const PhasePlan &plan, float duration)
{
    const double dt = double(duration) / SampleCount; // the exact step; the record keeps it as a float
    PlanMotion result;
    MotionRecord m;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);

    // The state at the start of the phase being sampled.
    double s = plan.s0;
    double v = plan.v0;
    double elapsed = 0.0; // the typed durations so far
    int first = 0;        // the phase's first sample
    for (const Phase &p : plan.phases) {
        elapsed += p.duration;
        const int last = std::max(first, RoundEven(elapsed * SampleCount / double(duration)));
        const double length = double(last - first) * dt;
        double a = 0.0;
        switch (p.kind) {
        case PhaseKind::Stand:
            v = 0.0;
            break;
        case PhaseKind::Uniform:
            v = p.value;
            break;
        case PhaseKind::Accelerate:
            a = p.value;
            break;
        case PhaseKind::ToVelocity:
        case PhaseKind::ToStop: {
            const double target = p.kind == PhaseKind::ToVelocity ? p.value : 0.0;
            if (length > 0.0)
                a = (target - v) / length;
            else
                v = target; // no step of its own: the velocity jumps there
            break;
        }
        }
        // The mean velocity of each step of the phase: v at the step's middle.
        for (int i = first; i < std::min(last, SampleCount); ++i)
            m.vCurve[i] = StoreSample(v + a * ((double(i - first) + 0.5) * dt));
        s += v * length + 0.5 * a * length * length;
        v += a * length;
        result.ends.push_back(PhaseEnd{last, double(last) * dt, s, v, a});
        first = last;
    }
    result.cut = first > SampleCount;
    // After the plan the car keeps the velocity it ends with.
    for (int i = first; i < SampleCount; ++i)
        m.vCurve[i] = StoreSample(v);
    m.sCurve[0] = StoreSample(plan.s0);
    DeriveFromV(m);
    result.curves = CurvesOf(m);
    return result;
}
