// A motion told in phases, as a textbook task tells it: "Ein Auto steht 2 s,
// fährt 3 s lang mit 1,5 m/s² an, fährt 4 s gleichförmig und bremst dann in
// 1 s bis zum Stand." A plan is a start (s₀, v₀) and phases one after the
// other, each with its duration and one number; MotionFromPlan samples the
// motion it tells onto the diagrams' 750 columns.
//
// How the samples are exact. A plan is a motion with constant acceleration in
// each phase: s(t) is continuous and piecewise quadratic, v(t) piecewise
// linear (a jump where a phase sets a velocity: "steht", "gleichförmig").
// The program reads its curves by one rule: s[i + 1] = s[i] + v[i] · Δt (the
// running sum, DeriveFromV), and a[i] = (v[i + 1] − v[i]) / Δt. So v[i] is
// the velocity over the step from sample i to i + 1, and the one v that makes
// every s[i] the plan's position at t_i is the mean velocity of that step,
// (s(t_{i+1}) − s(t_i)) / Δt, which within a phase is the plan's velocity at
// the step's middle, t_i + Δt/2. MotionFromPlan sets v so (computed in double
// from the exact kinematics, stored once) and derives s and a by the
// program's own rule: every position sample is the plan's position at its
// time (to the float rounding of the sum), a is the phase's acceleration on
// every step inside a phase, and on the step that holds a boundary the mean
// of the two. Where the step after a sample lies in a phase without
// acceleration (standing, uniform, after the plan) v[i] is the plan's v(t_i)
// itself; where it accelerates, v[i] is v(t_i) + a·Δt/2 (0.01 m/s for
// 1.5 m/s² at 10 s, the velocity half a step later). Setting v(t_i) at every
// sample instead would let the running sum lag the positions by a·Δt·t/2
// (3 cm after 3 s at 1.5 m/s²).
//
// Boundaries on samples. A phase boundary falls on the sample nearest its
// time (ties to even), and each phase lasts from its first sample to the next
// boundary's: the plan's kinematics use these durations, so a phase whose
// typed duration is a whole number of time steps (every tenth of a second at
// 10 s) lasts exactly that long, and one that is not is a step shorter or
// longer, its typed number (v, a, target v) kept.
//
// Shorter and longer than the motion. After the plan's last phase the car
// goes on at the velocity it ends with (standing after "bis zum Stand",
// cruising after an acceleration), as a motion made longer does
// (ResampleCurves). A plan longer than the motion is cut at T, and the result
// says so.
//
// Plain C++, no Qt.
#pragma once

#include "diagramtable.h"

#include <vector>

enum class PhaseKind : int {
    Stand = 0,      // "stehen": v = 0 (from whatever v before: the car stops at once)
    Uniform = 1,    // "gleichförmig mit v": v = value throughout
    Accelerate = 2, // "gleichmäßig beschleunigt mit a": a = value, from the v before
    ToVelocity = 3, // "auf v beschleunigen oder bremsen": from the v before to v = value at its end
    ToStop = 4,     // "bis zum Stand bremsen": from the v before to 0 at its end
};
constexpr int PhaseKindCount = 5;

struct Phase {
    PhaseKind kind = PhaseKind::Stand;
    double duration = 1.0; // s
    double value = 0.0;    // v in m/s (Uniform, ToVelocity), a in m/s² (Accelerate); unused otherwise

    bool operator==(const Phase &o) const { return kind == o.kind && duration == o.duration && value == o.value; }
    bool operator!=(const Phase &o) const { return !(*this == o); }
};

struct PhasePlan {
    double s0 = 0.0; // m
    double v0 = 0.0; // m/s
    std::vector<Phase> phases;

    bool operator==(const PhasePlan &o) const { return s0 == o.s0 && v0 == o.v0 && phases == o.phases; }
    bool operator!=(const PhasePlan &o) const { return !(*this == o); }
};

// The limits of a plan the program takes: at most MaxPhases phases, each
// lasting more than 0 and at most MaxPhaseDuration s, every number finite and
// at most MaxPlanValue in size.
constexpr int MaxPhases = 100;
constexpr double MaxPhaseDuration = 1000.0;
constexpr double MaxPlanValue = 1.0e6;
// Whether a kind uses the phase's value.
bool PhaseHasValue(PhaseKind kind);
// Within the limits above (a kind that uses no value may have any finite one).
bool PlanValid(const PhasePlan &plan);

// Where a phase ends, by the plan's exact kinematics on the sample grid.
struct PhaseEnd {
    int sample = 0;      // the boundary's sample, RoundEven(time · 750 / T); 750 or more: beyond the motion
    double time = 0.0;   // sample · T / 750, in s
    double s = 0.0;      // m, at that time
    double v = 0.0;      // m/s, as the phase ends (before a jump of the next phase)
    double a = 0.0;      // m/s², the phase's acceleration
};

struct PlanMotion {
    Curves curves;               // v as above, s and a derived from it by the program's rule
    std::vector<PhaseEnd> ends;  // one per phase
    bool cut = false;            // the plan lasts longer than the motion: what lies beyond T is not shown
};

// The motion a plan tells, over `duration` s (T, one of Durations). The plan
// must be PlanValid. Bit for bit the same for the same plan and duration.
PlanMotion MotionFromPlan(const PhasePlan &plan, float duration);
