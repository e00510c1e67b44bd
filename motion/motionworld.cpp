// The durations, the scales and their automatic rule, the speeds, and the
// resampling onto another duration.
#include "motionworld.h"

#include <algorithm>
#include <cmath>

bool IsDuration(float seconds)
{
    // Exact float comparison: a NaN or a value slightly off a listed one is refused.
    return std::find(Durations.begin(), Durations.end(), seconds) != Durations.end();
}

bool IsScale(float value)
{
    return std::find(ScaleSeries.begin(), ScaleSeries.end(), value) != ScaleSeries.end();
}

float FittingScale(const Curve &curve, ScaleChoice choice)
{
    // NaN samples are skipped, so a curve of nothing but NaN counts as 0 and gets the first scale
    // allowed.
    double largest = 0.0;
    for (const float x : curve)
        if (!std::isnan(x))
            largest = std::max(largest, std::fabs(double(x)));
    const auto first = choice == ScaleChoice::FromTen
                           ? std::find(ScaleSeries.begin(), ScaleSeries.end(), DefaultScale)
                           : ScaleSeries.begin();
    // The first entry that holds the peak wins, so the series has to ascend for this to be the
    // tightest fit; a peak equal to the scale still fits.
    for (auto s = first; s != ScaleSeries.end(); ++s)
        if (largest <= double(*s))
            return *s;
    // A peak beyond the whole series, infinity included, gets the last scale and runs off the
    // diagram.
    return ScaleSeries.back();
}

double SpeedUnitFactor(SpeedUnit unit) { return unit == SpeedUnit::KilometresPerHour ? 3.6 : 1.0; }

bool MotionWorld::valid() const
{
    return IsDuration(duration) && std::all_of(scales.begin(), scales.end(), IsScale)
           && (speedUnit == SpeedUnit::MetresPerSecond || speedUnit == SpeedUnit::KilometresPerHour);
}

bool SpeedOffered(double factor, float duration)
{
    if (std::find(PlaybackSpeeds.begin(), PlaybackSpeeds.end(), factor) == PlaybackSpeeds.end())
        return false;
    // Factors above 1 need a motion longer than the default duration.
    return factor <= 1.0 || duration > DefaultDuration;
}

void ResampleCurves(MotionRecord &m, float oldDuration, float newDuration)
{
    // Reads come from this copy because m is overwritten in place: going from 10 s to 5 s, sample
    // 2 needs old sample 1, already replaced by then. Only the curves change; totalTime and
    // timeStep stay as they were.
    const MotionRecord old = m;
    constexpr int Last = SampleCount - 1;
    const double lastVelocity = old.vCurve[Last];
    const std::array<std::pair<const Curve *, Curve *>, 3> curves = {
        {{&old.sCurve, &m.sCurve}, {&old.vCurve, &m.vCurve}, {&old.aCurve, &m.aCurve}}};
    for (int j = 0; j < SampleCount; ++j) {
        // Where sample j lies on the old grid, in old samples; exact where it falls on one.
        const double u = double(j) * double(newDuration) / double(oldDuration);
        // Past the old end the motion coasts at its last velocity with zero acceleration. From 10
        // s to 20 s, j = 375 gives u = 750, one old step or 0.0133 s beyond.
        if (u > Last) {
            const double beyond = (u - Last) * double(oldDuration) / SampleCount; // s after the old last sample
            m.sCurve[j] = StoreSample(double(old.sCurve[Last]) + lastVelocity * beyond);
            m.vCurve[j] = old.vCurve[Last];
            m.aCurve[j] = 0.0f;
            continue;
        }
        const int k = int(std::floor(u));
        const double f = u - k;
        // At u = 749 f is 0, which keeps k + 1 from reading past the array.
        for (const auto &[from, to] : curves)
            (*to)[j] = f == 0.0 ? (*from)[k]
                                : StoreSample(double((*from)[k]) + (double((*from)[k + 1]) - double((*from)[k])) * f);
    }
}
