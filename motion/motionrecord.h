// The motion that the window teaches: three sampled curves over its duration
// (10 s unless its world says otherwise, motionworld.h), the time step, the
// diagram scales shown and the live values that the scene and dials show;
// the mappings between values, rows, bar positions and scene columns; the rules
// that bring two curves back in line with the third after an edit.
//
// Plain C++ on purpose: nothing here knows of Qt, so it can be tested alone.
// Curves are stored as 32-bit floats; every step computes in double and rounds
// once, when it stores.
#pragma once

#include <array>
#include <cmath>
#include <limits>

constexpr int SampleCount = 750;
using Curve = std::array<float, SampleCount>;

struct MotionRecord {
    Curve sCurve{};
    Curve vCurve{};
    Curve aCurve{};
    float totalTime = 10.0f; // T, the motion's duration
    float timeStep = 0.0f; // set to totalTime / 750 at start-up and with every new duration
    float sScale = 10.0f;
    float vScale = 10.0f;
    float aScale = 10.0f;
    float liveS = 0.0f;
    float liveV = 0.0f;
    float liveA = 0.0f;
};

// Round to nearest with ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). The
// value is clamped to the int range first, so no conversion can overflow; NaN
// gives 0.
inline int RoundEven(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (x <= lo)
        return std::numeric_limits<int>::min();
    if (x >= hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::nearbyint(x)); // default mode: to nearest, ties to even
}

// A curve sample as stored: rounded to float once, and held at the largest
// float instead of overflowing to infinity, so that no later difference of two
// samples can turn into NaN. Values beyond any scale are kept otherwise.
inline float StoreSample(double x)
{
    constexpr double big = std::numeric_limits<float>::max();
    if (x > big)
        return std::numeric_limits<float>::max();
    if (x < -big)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

// 30 px per metre with 0 m at column 350 of the scene: the track of the s
// scale 10. PosToPixel(s, L) in motionworld.h is the track of any scale.
inline float PosToPixel(float s) { return static_cast<float>(double(s) * 30.0 + 350.0); }
inline float PixelToPos(float x) { return static_cast<float>((double(x) - 350.0) / 30.0); }

// Row 0 is +scale, row 75 zero, row 150 -scale.
inline int ValueToRow(float value, float scale) { return RoundEven(75.0 - double(value) * 75.0 / double(scale)); }
inline double RowToValue(double y, float scale) { return (75.0 - y) / 75.0 * double(scale); }

// Bar position -75 (top end) is +scale, +75 (bottom end) is -scale.
inline int ValueToBarPos(float value, float scale) { return RoundEven(-double(value) / double(scale) * 75.0); }
inline double BarPosToValue(int p, float scale) { return -double(p) / 75.0 * double(scale); }

// Forward differences: vCurve and aCurve from sCurve.
void DeriveFromS(MotionRecord &m);
// Running sum from sCurve[0], then forward differences: sCurve and aCurve from vCurve.
void DeriveFromV(MotionRecord &m);
// Two running sums from vCurve[0] and sCurve[0]: vCurve and sCurve from aCurve.
void DeriveFromA(MotionRecord &m);

// The pieces of the rules that some callers use alone.
void IntegrateVelocity(MotionRecord &m);        // sCurve from vCurve (step 1 of DeriveFromV)
void DifferentiateVelocity(MotionRecord &m);    // aCurve from vCurve (second half of DeriveFromS)

// Sets liveS, liveV, liveA. v is clamped to -vLimit..vLimit and a to
// -aLimit..aLimit, the ends of the dials (the world's v and a scales, 10 unless
// told); a is 0 while the acceleration view is off.
void SetLiveValues(MotionRecord &m, float s, float v, float a, bool accelerationShown, float vLimit = 10.0f,
                   float aLimit = 10.0f);
