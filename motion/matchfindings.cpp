// The findings of an attempt against its target: sign, time shift, slopes and
// level. How each is found, and why, is told in matchfindings.h.
#include "matchfindings.h"

#include "matchscore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The windows in samples, shares of the diagram's width (the seconds are those of 10 s).
constexpr int Last = SampleCount - 1;
constexpr int MaxShift = SampleCount / 5; // ±2 s
// A target that looks the same 0.5 s later, raised and stretched as need be,
// has nothing to time.
constexpr int ProbeShift = SampleCount / 20;
constexpr double TimeableChange = 0.02; // of the target left unexplained by itself 0.5 s later
constexpr double AlikeCorrelation = 0.5; // squared
constexpr int OnTimeShift = SampleCount / 50; // 0.2 s

// In yardsticks.
constexpr double Clear = 1.0 / 4.0;      // the target clearly away from zero
constexpr double NearZero = 1.0 / 7.0;   // the attempt near zero; a level off
constexpr double FlatTarget = 1.0 / 10.0;
constexpr double FlatAttempt = 1.0 / 20.0;
constexpr double SteepOverFlat = 1.0 / 4.0;

// Shares of the clear samples.
constexpr double RightSign = 0.2;
constexpr double WrongSign = 0.6;
constexpr double Missing = 0.25;
constexpr int LeastClearSamples = SampleCount / 20;

constexpr double SteepRatio = 1.25;
constexpr double FlatRatio = 0.8;

// attempt(t) fitted as k * target(t - shift) + c over the samples both cover.
struct Fit {
    double correlation = 0.0; // squared; 0 where either side does not vary
    double ratio = 0.0;       // k
    double offset = 0.0;      // mean of attempt(t) - target(t - shift)
};

Fit FitShifted(const Curve &target, const Curve &attempt, int shift)
{
    const int first = std::max(0, shift);
    const int last = std::min(Last, Last + shift);
    double sx = 0.0, sy = 0.0;
    for (int t = first; t <= last; ++t) {
        sx += target[t - shift];
        sy += attempt[t];
    }
    const double n = last - first + 1;
    const double mx = sx / n, my = sy / n;
    double xx = 0.0, yy = 0.0, xy = 0.0;
    for (int t = first; t <= last; ++t) {
        const double x = target[t - shift] - mx, y = attempt[t] - my;
        xx += x * x;
        yy += y * y;
        xy += x * y;
    }
    Fit fit;
    fit.offset = my - mx;
    if (xx > 0.0) {
        fit.ratio = xy / xx;
        if (yy > 0.0)
            fit.correlation = xy * xy / (xx * yy);
    }
    return fit;
}

// The share of the samples where target(t - shift) lies clearly away from
// zero and attempt(t) stays near it; 0 when there are none.
double ZeroShare(const Curve &target, const Curve &attempt, int shift, double clear, double nearZero)
{
    int clearSamples = 0, atZero = 0;
    for (int t = std::max(0, shift); t <= std::min(Last, Last + shift); ++t) {
        if (std::fabs(target[t - shift]) < clear)
            continue;
        ++clearSamples;
        atZero += std::fabs(attempt[t]) < nearZero;
    }
    return clearSamples > 0 ? double(atZero) / clearSamples : 0.0;
}

double Spread(const Curve &c)
{
    double sum = 0.0;
    for (float x : c)
        sum += x;
    const double mean = sum / SampleCount;
    double squares = 0.0;
    for (float x : c)
        squares += (x - mean) * (x - mean);
    return std::sqrt(squares / SampleCount);
}

LevelFinding LevelOf(double offset, double nearZero)
{
    if (std::fabs(offset) < nearZero)
        return LevelFinding::Right;
    return offset > 0.0 ? LevelFinding::TooHigh : LevelFinding::TooLow;
}

SlopeFinding SlopeOf(double ratio)
{
    if (ratio < 0.0)
        return SlopeFinding::Reversed;
    if (ratio > SteepRatio)
        return SlopeFinding::TooSteep;
    if (ratio < FlatRatio)
        return SlopeFinding::TooFlat;
    return SlopeFinding::Right;
}

} // namespace

MatchFindings FindDifferences(const Curve &target, const Curve &attempt, float scale, float duration)
{
    MatchFindings f;
    const auto finite = [](float x) { return std::isfinite(x); };
    if (!std::all_of(target.begin(), target.end(), finite) || !std::all_of(attempt.begin(), attempt.end(), finite))
        return f;
    const double yardstick = MatchYardstick(target, scale, 0, Last);
    if (!(yardstick > 0.0))
        return f; // all zero with no scale: only "identical" or not, which the percent tells
    const double clear = Clear * yardstick, nearZero = NearZero * yardstick;

    int clearSamples = 0, opposite = 0;
    bool anywhere = false; // the attempt leaves zero somewhere
    for (int i = 0; i < SampleCount; ++i) {
        const double t = target[i], a = attempt[i];
        anywhere = anywhere || std::fabs(a) >= nearZero;
        if (std::fabs(t) < clear)
            continue;
        ++clearSamples;
        opposite += std::fabs(a) >= nearZero && (a > 0.0) != (t > 0.0);
    }
    if (clearSamples > 0 && !anywhere) {
        f.staysAtZero = true;
        return f;
    }
    if (clearSamples >= LeastClearSamples) {
        f.oppositeShare = double(opposite) / clearSamples;
        f.sign = f.oppositeShare <= RightSign  ? SignFinding::Right
                 : f.oppositeShare >= WrongSign ? SignFinding::Wrong
                                                : SignFinding::Partly;
    }
    // Phases are missing where the attempt stays at zero while the target,
    // moved by the shift found, lies clearly away from it: a late step is late,
    // not missing.
    const auto missing = [&](int shift) {
        f.zeroShare = ZeroShare(target, attempt, shift, clear, nearZero);
        f.phasesMissing = f.zeroShare >= Missing;
        return f.phasesMissing;
    };

    if (Spread(target) < FlatTarget * yardstick) {
        // Nothing to time; any slope of the attempt is too steep.
        if (missing(0))
            return f;
        f.slope = Spread(attempt) >= SteepOverFlat * yardstick ? SlopeFinding::TooSteep : SlopeFinding::Right;
        if (f.slope == SlopeFinding::Right) {
            f.offset = FitShifted(target, attempt, 0).offset;
            f.level = LevelOf(f.offset, nearZero);
        }
        return f;
    }
    if (Spread(attempt) < FlatAttempt * yardstick) {
        // A level line where the target rises and falls: nothing to fit.
        f.slope = SlopeFinding::TooFlat;
        return f;
    }

    const bool timeable = 1.0 - FitShifted(target, target, ProbeShift).correlation >= TimeableChange;
    int best = 0;
    Fit fit = FitShifted(target, attempt, 0);
    if (timeable) {
        // Outward from no shift, so that of equal fits the smallest shift wins.
        for (int d = 1; d <= MaxShift; ++d)
            for (int shift : {d, -d}) {
                const Fit other = FitShifted(target, attempt, shift);
                if (other.correlation > fit.correlation + 1e-12) {
                    fit = other;
                    best = shift;
                }
            }
    }
    if (missing(best))
        return f; // what is there is only part of the curve: its timing and slopes would mislead
    if (fit.correlation < AlikeCorrelation)
        return f; // shaped unlike the target: no shift or slope to tell
    if (timeable) {
        f.shift = double(best) * double(duration) / SampleCount; // best / 75 at 10 s, bit for bit
        f.timing = std::abs(best) <= OnTimeShift ? TimingFinding::OnTime
                   : best > 0                    ? TimingFinding::Late
                                                 : TimingFinding::Early;
    }
    f.slopeRatio = fit.ratio;
    f.slope = SlopeOf(fit.ratio);
    if (f.slope == SlopeFinding::Right) {
        f.offset = fit.offset;
        f.level = LevelOf(f.offset, nearZero);
    }
    return f;
}
