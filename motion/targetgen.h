// Driving-challenge targets made from a number: a class that shares the seed
// ("Aufgabe 4711") gets the same curve on every computer, because the curve
// comes from a small generator of our own (splitmix64) and integer draws, never
// from the standard library's distributions, whose output differs between
// implementations.
//
// A target is a position curve or a velocity curve made of sections of
// constant, linear or quadratic shape. Higher difficulty means more and shorter
// sections. Each target can be driven: it joins without jumps where the pupil's
// input has to follow it (a position target has no kinks either, since a kink
// is a jump of the speed).
//
// Every target starts where a challenge sets the car: the motion goes back to
// zero (Challenge::clearMotion), so the car stands at s = 0 when the pupil
// begins. A position target's first sample is 0; a velocity target's s is the
// running sum of its v from 0, as DeriveFromV forms it and as holding the v
// gauge records it. From there, s, v and a as the derivation rules make them
// stay within TargetLimit, for either kind:
// - a position target (driven with the car): |s| keeps the car on the track
//   with room to spare; |v|, its first differences, stays within the v dial
//   and gauge; |a|, its second differences, matters least, since nobody drives
//   it, but it is held to the bound as well: the plan has no kinks, so a only
//   steps where two sections meet, by no more than the planned acceleration,
//   and never spikes there;
// - a velocity target (driven with the v gauge, or the a gauge): |v| and |a|
//   lie within what the gauges record at the fine scale, and |s| keeps the car
//   that follows the v curve from 0 on the track.
// A drawn plan that would break a bound is drawn again from the same number
// (a section first, then the whole plan), and in the rare case that none of
// a few fits, the closest one is slowed down evenly.
#pragma once

#include "motionrecord.h"

#include <array>
#include <cstdint>

enum class TargetKind { Position, Velocity };
enum class SectionShape { Constant, Linear, Quadratic };

constexpr int TargetMaxSections = 8;
// Bound for |s|, |v| and |a| of every target: 80 % of the fine scale 10, that
// is 2 m inside the ends of the track at ±10 m and 2 m/s or 2 m/s² inside the
// end stops of the v and a gauges.
constexpr double TargetLimit = 8.0;

struct ChallengeTarget {
    TargetKind kind = TargetKind::Position;
    int difficulty = 1;
    // The target curve (sCurve or vCurve after kind) and the curves derived
    // from it by DeriveFromS or DeriveFromV; timeStep and scales as at start-up.
    MotionRecord motion;
    int sectionCount = 0;
    // Section k covers samples sectionStart[k] .. sectionStart[k + 1] - 1 and
    // meets the next one at sectionStart[k + 1]; sectionStart[sectionCount] is 750.
    std::array<int, TargetMaxSections + 1> sectionStart{};
    std::array<SectionShape, TargetMaxSections> sectionShape{};
};

// difficulty is clamped to 1..3.
ChallengeTarget GenerateTarget(std::uint32_t seed, TargetKind kind, int difficulty);

// sCurve or vCurve, after the target's kind.
const Curve &TargetCurve(const ChallengeTarget &t);
