// What an attempt gets wrong besides how far off it is, so that the pupils
// hear it in words beside the percent: whether the sign is right, whether
// the turning points and phase changes come early or late, whether the slopes
// are too steep or too flat, and whether phases are missing or the whole curve
// lies too high or too low. Window-free; the words are made where the score
// label is painted.
//
// How each finding is found, with the yardstick Y of matchscore.h (the
// target's RMS about zero, at least a tenth of the scale) as the measure of
// "clearly" and "near zero":
//
// - Sign: over the samples where the target lies clearly away from zero
//   (|target| >= Y/4), the share where the attempt lies clearly on the other
//   side (not near zero, |attempt| >= Y/7). Up to a fifth is "right", from
//   three fifths on "wrong", between "partly".
// - Missing phases: the attempt near zero on a quarter or more of the samples
//   where the target, moved by the time shift below, lies clearly away from
//   zero (so that a late step is late, not missing). Then neither time shift
//   nor slopes are told: they would be those of a part of the curve.
// - Time shift: the attempt is laid over the target shifted by up to a fifth
//   of the duration (±2 s of 10 s, ±150 samples) in samples, and at each shift fitted as k * target(t - shift) + c by least
//   squares over the samples both cover; the shift whose fit leaves the least
//   of the attempt unexplained (the largest squared correlation) is the mean
//   shift of the turning points and phase changes: what is shaped alike is
//   matched where it best lies, whatever its height or size. The whole shape
//   rather than the extrema one by one, because a hand-drawn curve wobbles
//   and has extrema of its own that no target has. It is told only when
//   there is something to time (a straight line looks the same shifted and
//   raised: a target whose fit to itself a twentieth of the duration later
//   (0.5 s of 10 s) leaves under 2 % unexplained has no turning points) and
//   when the shapes are alike (squared correlation at least 1/2). Within a
//   fiftieth of the duration (0.2 s of 10 s) it is on time. These windows are
//   shares of the diagram's width, not seconds: a pupil sees a curve early or
//   late by the columns it lies off, and 2 s of a 120 s motion would be a
//   sliver of 12 columns, 2 s of a 1 s one more than the whole. The shift is
//   told in seconds of the motion's duration.
// - Slopes: the factor k of that fit, the ratio of the attempt's slopes to the
//   target's, the least-squares slope of the attempt over the target. Within
//   0.8 to 1.25 the slopes are right, above too steep, below too flat, below
//   zero reversed (rising where the target falls). Against a flat target
//   (spread under Y/10) any spread of Y/4 in the attempt is too steep; an
//   attempt that hardly varies (spread under Y/20) against a target that does
//   is too flat, with nothing further to fit.
// - Level: with the slopes right, the mean of attempt(t) - target(t - shift);
//   from Y/7 on too high or too low.
// - An attempt near zero everywhere while the target is not is only that:
//   the curve stays at zero, nothing else is told.
//
// A sample that is not a finite number leaves every finding unknown.
#pragma once

#include "motionrecord.h"

enum class SignFinding { Unknown, Right, Partly, Wrong };
enum class TimingFinding { Unknown, OnTime, Early, Late };
enum class SlopeFinding { Unknown, Right, TooSteep, TooFlat, Reversed };
enum class LevelFinding { Unknown, Right, TooHigh, TooLow };

struct MatchFindings {
    // The attempt stays near zero throughout, where the target does not.
    bool staysAtZero = false;

    SignFinding sign = SignFinding::Unknown;
    // Shares of the samples where the target lies clearly away from zero: the
    // attempt on the other side; the attempt near zero (against the target
    // moved by the time shift).
    double oppositeShare = 0.0;
    double zeroShare = 0.0;
    bool phasesMissing = false;

    TimingFinding timing = TimingFinding::Unknown;
    double shift = 0.0; // in s; > 0: the attempt's turning points come late

    SlopeFinding slope = SlopeFinding::Unknown;
    double slopeRatio = 0.0; // the attempt's slopes over the target's; 0 where not fitted

    LevelFinding level = LevelFinding::Unknown;
    double offset = 0.0; // in the unit of the curves; > 0: too high; 0 where not told
};

// The findings of an attempt against a target over the whole motion, at the
// scale of the target's diagram (as for ScoreAttempt); duration is the
// motion's T in s, for the shift in seconds.
MatchFindings FindDifferences(const Curve &target, const Curve &attempt, float scale, float duration = 10.0f);
