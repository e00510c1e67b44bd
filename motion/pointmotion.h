// A motion known only at a few moments, as a race is measured: the time at
// each 10 m mark. MotionThroughPoints samples a smooth motion through them
// onto the diagrams' 750 columns.
//
// Between the points the position is the cubic spline through them (s, v and
// a continuous, a piecewise linear), starting from rest at the first point
// (v = 0 there, as a sprinter leaves the blocks) and ending without
// acceleration at the last (the natural end). Before the first point the body
// stands at the first position; after the last it goes on at the velocity it
// ends with. The samples follow the program's rule as a plan's do (phases.h):
// v[i] is the spline's mean velocity over the step from sample i to i + 1,
// computed in double and stored once, s the running sum from the position at
// t = 0, and a the differences of v. So every position sample is the spline's
// position at its time to the float rounding of the sum, and the spline meets
// every measured point exactly.
//
// Plain C++, no Qt.
#pragma once

#include "diagramtable.h"

#include <vector>

struct TimedPosition {
    double time = 0.0; // s
    double s = 0.0;    // m
};

// At least two points, their times increasing and at least 0, every number
// finite.
bool PointsValid(const std::vector<TimedPosition> &points);

// The spline's position at time t (the running sum aside): for checking
// against the samples.
double PositionThroughPoints(const std::vector<TimedPosition> &points, double t);

// The motion through the points over `duration` s (T, one of Durations). The
// points must be PointsValid. Bit for bit the same for the same points.
Curves MotionThroughPoints(const std::vector<TimedPosition> &points, float duration);
