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
// is a jump of the speed), and s, v and a as the derivation rules make them
// stay within 80 % of the fine scale 10 of their diagrams and gauges, so the
// car stays on the track and no gauge has to go to its end stop.
#pragma once

#include "motionrecord.h"

#include <array>
#include <cstdint>

enum class TargetKind { Position, Velocity };
enum class SectionShape { Constant, Linear, Quadratic };

constexpr int TargetMaxSections = 8;
// Bound for |s|, |v| and |a| of every target: 80 % of the fine scale 10.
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
