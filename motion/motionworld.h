// The world a motion lives in: how long it lasts, the value at the top edge
// of each diagram (the s scale is also the half length of the track), and
// whether speeds are told in m/s or km/h. A motion is always 750 samples, one
// per diagram column; the duration only sets the time step between them.
//
// With the default world (10 s, every scale 10, m/s) every mapping here gives
// bit for bit the numbers the program has always used.
//
// Plain C++, no Qt.
#pragma once

#include "motionrecord.h"

#include <array>
#include <cstdint>
#include <cstring>

// The durations a motion may have, in s.
constexpr std::array<float, 8> Durations = {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 30.0f, 60.0f, 120.0f};
constexpr float DefaultDuration = 10.0f;
bool IsDuration(float seconds);

// The values a diagram's top edge may have, in the diagram's unit.
constexpr std::array<float, 10> ScaleSeries = {1.0f, 2.0f, 5.0f, 10.0f, 20.0f, 50.0f, 100.0f, 200.0f, 500.0f, 1000.0f};
constexpr float DefaultScale = 10.0f;
bool IsScale(float value);

// Which scales the automatic rule picks from: a motion table that is opened
// takes the smallest of 10 … 1000 (so a motion that fits the default world
// looks as it always did); measured data and "Anpassen" take the smallest of
// the whole series 1 … 1000.
enum class ScaleChoice { FromTen, WholeSeries };

// The smallest scale of the choice that holds every sample of the curve
// (|value| <= scale). Samples that are not a number are left out; a curve
// beyond the largest scale (or an infinite sample) gets the largest, 1000.
float FittingScale(const Curve &curve, ScaleChoice choice);

// How speeds are told; the curves always hold m/s.
enum class SpeedUnit : std::int32_t { MetresPerSecond = 0, KilometresPerHour = 1 };
// The factor from m/s to the unit: 1 or 3.6.
double SpeedUnitFactor(SpeedUnit unit);

struct MotionWorld {
    float duration = DefaultDuration; // T in s, one of Durations
    std::array<float, 3> scales{DefaultScale, DefaultScale, DefaultScale}; // s, v, a, each of ScaleSeries
    SpeedUnit speedUnit = SpeedUnit::MetresPerSecond;

    // Bit for bit.
    bool operator==(const MotionWorld &o) const { return std::memcmp(this, &o, sizeof(MotionWorld)) == 0; }
    bool operator!=(const MotionWorld &o) const { return !(*this == o); }
    // Every field one of the values it may have.
    bool valid() const;
};
static_assert(sizeof(MotionWorld) == 5 * sizeof(float), "no padding: worlds compare bit for bit");

// Δt = T / 750, rounded once to float: 10 s gives the step the program has always used.
inline float TimeStepOf(float duration) { return static_cast<float>(double(duration) / SampleCount); }
// The time of sample i: i · T / 750.
inline double SampleTime(int i, float duration) { return double(i) * double(duration) / SampleCount; }
// The samples per second of a run at 1×: 750 / T (75 for 10 s).
inline double SamplesPerSecondOf(float duration) { return SampleCount / double(duration); }

// The playback speeds offered for a motion of duration T, slowest first: the
// slow motions 0.25× and 0.5×, 1×, and for motions longer than 10 s also 2×,
// 5× and 10×.
constexpr std::array<double, 6> PlaybackSpeeds = {0.25, 0.5, 1.0, 2.0, 5.0, 10.0};
bool SpeedOffered(double factor, float duration);

// The track: the metre ruler spans -L … +L (L the s scale) over the 600 px
// from column 150 to 750 of the scene, so the car moves 300 / L px per metre.
// The car picture's left edge stands at column 350 + 300 · s / L, the
// marker's apex 100 px right of it at 450 + 300 · s / L. At L = 10 these are
// PosToPixel and PixelToPos bit for bit.
inline double PixelsPerMetre(float trackScale) { return 300.0 / double(trackScale); }
inline float PosToPixel(float s, float trackScale)
{
    return static_cast<float>(double(s) * PixelsPerMetre(trackScale) + 350.0);
}
inline float PixelToPos(float x, float trackScale)
{
    return static_cast<float>((double(x) - 350.0) / PixelsPerMetre(trackScale));
}
// The column of the marker's apex (and of the ruler's mark for s metres).
inline double MarkerColumn(double s, float trackScale) { return 450.0 + s * PixelsPerMetre(trackScale); }

// Puts the three curves of m onto the time grid of newDuration, each sample at
// its time t = i · newDuration / 750 taken from the old grid of oldDuration:
// where t falls on an old sample, that sample bit for bit; between two, on
// the straight line between them; beyond the old last sample, the motion goes
// on at the last velocity vCurve[749] (s grows by it, v holds it, a is 0).
// The curves are resampled each on its own; nothing is derived. The record's
// totalTime and timeStep are left to the caller.
void ResampleCurves(MotionRecord &m, float oldDuration, float newDuration);
