// How close an attempt comes to a target curve: the root-mean-square deviation
// in the curve's own unit, and a match in percent for the pupils. Used where a
// curve is predicted before the run shows the real one, and where a target
// has to be driven.
//
// The percent measures the deviation against the target's own size:
//
//     match     = 100 % * max(0, 1 - RMS / yardstick),
//     yardstick = max(RMS of the target about zero, scale / 10),
//
// with scale the value at the top edge of the diagram the curves live in.
//
// Why the target's RMS about zero: zero is where every attempt starts. A
// prediction is all zero until the pupils draw, and a challenge clears the
// motion before it is driven. How far the target lies from zero is therefore
// exactly how far off the blank diagram is, so 0 % means "no closer than
// drawing nothing", 100 % means identical, and in between the percent is the
// share of that distance the attempt has made good (the skill score of a
// forecast, with the blank diagram as the forecast to beat). An attempt with
// the wrong sign lies twice as far off as the blank one and scores 0 %, as
// does anything worse than blank; the percent never goes below 0 %. Measured
// against the height of the diagram instead, a target of a few units left
// every honest attempt at 80 to 95 %: a v prediction 1 m/s too high that
// turns 1 s late scored 85 %; against the target it scores about 30 %.
//
// Why linear in the RMS: half as far off as blank is 50 %, a quarter 75 %. A
// mapping of the squared deviation (1 - RMS² / yardstick²) would give those
// 75 % and 94 % and bunch the attempts near the top again. RMS rather than
// the mean absolute deviation, because a short wild miss should cost more
// than a steady small one of the same total.
//
// Why the floor of a tenth of the scale (1 m, 1 m/s or 1 m/s² at the fine
// scale 10, half a grid step): a target that stays at or near zero, the car at
// rest or a constant speed in the a diagram, would leave no yardstick, and a
// pen's width off would count as a total miss. Below the floor the diagram's
// grid is the measure: an attempt half a grid step off a flat zero target
// scores 0 %. A flat target away from zero (the car standing at 5 m) is
// measured against its distance from zero, as any other.
#pragma once

#include "motionrecord.h"

struct MatchScore {
    double rms = 0.0;     // in the unit of the curves
    double percent = 0.0; // 0..100
    int samples = 0;      // how many samples were compared
};

// The yardstick of the percent over the samples first..last (clamped and
// ordered as in ScoreRange): the target's RMS about zero, at least a tenth of
// a positive scale. Zero only for a target that is all zero with a scale that
// is not positive; NaN when a target sample is.
double MatchYardstick(const Curve &target, float scale, int first, int last);

// Compares the samples first..last (both clamped to 0..749, either order, both
// included); target and yardstick are taken over the same samples. When the
// yardstick is zero (see above) only an exact match scores 100 %, anything
// else 0 %. A deviation or yardstick that is not a number (NaN) scores 0 %.
MatchScore ScoreRange(const Curve &target, const Curve &attempt, float scale, int first, int last);
// The whole motion, all 750 samples.
MatchScore ScoreAttempt(const Curve &target, const Curve &attempt, float scale);
// An attempt that has reached sample k so far: samples 0..k.
MatchScore ScoreUpTo(const Curve &target, const Curve &attempt, float scale, int k);
