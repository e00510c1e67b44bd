// How close an attempt comes to a target curve: the root-mean-square deviation
// in the curve's own unit, and a match in percent for the pupils. Used where a
// curve is predicted before the run shows the real one, and where a target
// has to be driven.
//
// The percent is
//
//     match = 100 % * max(0, 1 - RMS / scale),
//
// with scale the value at the top edge of the diagram the curves live in. The
// scale is the yardstick the pupils see: the zero line is half a diagram away
// from either edge, so an attempt that is off by that much on average has
// missed by as far as the diagram allows and scores 0 %; identical curves
// score 100 %, and in between the percent falls in step with the deviation,
// so one metre more off costs the same everywhere. RMS rather than the mean
// absolute deviation, because a short wild miss should cost more than a
// steady small one of the same total. An attempt off by more than the scale
// still scores 0 %, never less.
#pragma once

#include "motionrecord.h"

struct MatchScore {
    double rms = 0.0;     // in the unit of the curves
    double percent = 0.0; // 0..100
    int samples = 0;      // how many samples were compared
};

// Compares the samples first..last (both clamped to 0..749, either order, both
// included). With a scale that is not positive there is no yardstick: only an
// exact match scores 100 %, anything else 0 %. A deviation that is not a
// number (NaN) scores 0 %.
MatchScore ScoreRange(const Curve &target, const Curve &attempt, float scale, int first, int last);
// The whole 10 s.
MatchScore ScoreAttempt(const Curve &target, const Curve &attempt, float scale);
// An attempt that has reached sample k so far: samples 0..k.
MatchScore ScoreUpTo(const Curve &target, const Curve &attempt, float scale, int k);
