// Smoothing of the curves by repeated three-point averaging: a bounded stretch
// of the velocity after a stroke or a gauge gesture, and the whole velocity or
// position curve on request. Each brings the other curves back in line.
#pragma once

#include "motionrecord.h"

// Scratch curves; nothing in them has meaning between calls.
struct SmoothScratch {
    Curve smoothWork{};
    Curve smoothNext{};
};

// Smooths vCurve[min..max] of the two indices (clamped to 0..749, either order)
// in 51 passes, each sample held within 0.1 of its drawn value, then DeriveFromV.
void SmoothVelocityRange(MotionRecord &m, SmoothScratch &w, int from, int to);
// The whole vCurve in 151 passes, then DeriveFromV.
void SmoothVelocityCurve(MotionRecord &m, SmoothScratch &w);
// The whole sCurve in 16 passes; vCurve by central differences, aCurve by forward ones.
void SmoothPositionCurve(MotionRecord &m, SmoothScratch &w);
