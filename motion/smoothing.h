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

// Whether v and a are too ragged to read, as a position dragged by hand leaves
// them: a pointer that moves in steps gives v that jumps between 0 and a few
// m/s and a far beyond its diagram. True when at least SpikySamples samples of
// aCurve lie beyond the a scale.
constexpr int SpikySamples = 10;
bool LooksSpiky(const MotionRecord &m);
