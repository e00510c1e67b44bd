// The calculus a lesson points at in one sample of the motion: the tangent to
// the position curve, and the areas under the velocity and acceleration curves
// from the start up to that sample. Numbers only; the window draws and formats.
//
// Every number here is taken from the curves by the same rules that made them,
// so what the lesson shows agrees with what the car does:
//
// - vCurve[i] is the forward difference (sCurve[i + 1] - sCurve[i]) / timeStep,
//   or sCurve[i + 1] was built as sCurve[i] + vCurve[i] * timeStep, which is
//   the same relation read the other way. Either way vCurve[i] is the slope of
//   the position curve at sample i, and it is the value that playback hands
//   to the speedometer at that sample (clamped there to -10..10). The tangent
//   at i therefore passes through sample i + 1 as well. Sample 749 has no next
//   one; its slope is vCurve[749] all the same, what the needle shows there:
//   a copy of vCurve[748] when v was derived from s, the last step of the sum
//   when v was summed from a.
// - The running sum makes s(i) - s(0) the left sum of vCurve[0..i-1] times
//   timeStep; vCurve[i] itself does not enter it. The area under v up to i is
//   that sum, each product formed in double and the sum kept in double, so it
//   equals s(i) - s(0) up to the float rounding of the stored samples. The
//   same holds for a and v.
#pragma once

#include "motionrecord.h"

// Slope of the position curve at sample i (clamped to 0..749), in m/s.
double PositionSlope(const MotionRecord &m, int i);

// A straight segment in diagram terms: x in samples, y in the curve's unit.
struct TangentSegment {
    double fromSample = 0.0;
    double fromValue = 0.0;
    double toSample = 0.0;
    double toValue = 0.0;
};

// The line through (i, values[i]) with slope slopes[i] per second, from sample
// i - halfWidth to i + halfWidth, cut at 0 and 749 where the diagram ends. i is
// clamped to 0..749 and a negative halfWidth counts as 0.
TangentSegment TangentAt(const Curve &values, const Curve &slopes, float timeStep, int i, int halfWidth);
// The tangent to sCurve at sample i, with vCurve as its slope.
TangentSegment PositionTangent(const MotionRecord &m, int i, int halfWidth);

// Area between a curve and the zero line, from sample 0 up to sample i: the
// strips of width timeStep that lie above zero and those below it, each as a
// size (never negative), and the net change above - below.
struct AreaSplit {
    double above = 0.0;
    double below = 0.0;
    double net = 0.0;
};

// The strips rate[0..i-1] times timeStep; i is clamped to 0..749, so i = 0
// gives no area at all.
AreaSplit AreaUpTo(const Curve &rate, float timeStep, int i);
// Under vCurve: net is the distance made good, sCurve[i] - sCurve[0].
AreaSplit AreaUnderVelocity(const MotionRecord &m, int i);
// Under aCurve: net is the change of speed, vCurve[i] - vCurve[0].
AreaSplit AreaUnderAcceleration(const MotionRecord &m, int i);
