// What a drawing gesture and a start-value bar do to a curve: the freehand
// stroke from the last pen position to the pointer, and the shift of a whole
// curve to a new first sample.
#pragma once

#include "motionrecord.h"

// Writes the straight line from the pen (penX, penY) to the pointer (x, y) into
// every column between them (both included) that lies inside 0..749; columns
// outside are skipped and x is never clamped. Row heights between the two
// points are fractional: y_j = penY + ((y - penY) * (j - penX)) / (x - penX),
// with an integer product and a floating division. x == penX writes only that
// column, with the value of row y.
void WriteStroke(Curve &curve, float scale, int penX, int penY, int x, int y);

// Shifts every sample by the same amount so that the first one becomes target
// (within float rounding).
void ShiftCurve(Curve &curve, double target);
