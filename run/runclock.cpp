// The steady and manual run clocks and the tick's sample index.
#include "runclock.h"

#include "motionrecord.h"

#include <chrono>
#include <cmath>

// Clocks report seconds as double, and ClockIndex turns the difference between two readings of one
// clock into a clamped sample index.
double SteadyRunClock::now() const
{
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ManualRunClock::set(double s) { t = s; }

void ManualRunClock::advance(double s) { t += s; }

double ManualRunClock::now() const { return t; }

int ClockIndex(double now, double startTime) { return ClockIndex(now, startTime, SamplesPerSecond); }

int ClockIndex(double now, double startTime, double samplesPerSecond)
{
    const double samples = (now - startTime) * samplesPerSecond;
    // Tested by itself because both comparisons below are false for NaN, which would then reach
    // RoundEven.
    if (std::isnan(samples))
        return LastSampleIndex;
    if (samples <= 0.0)
        return 0;
    if (samples >= LastSampleIndex)
        return LastSampleIndex;
    // Half a second at 75 samples per second is 37.5, giving 38.
    return RoundEven(samples);
}
