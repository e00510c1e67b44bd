// The clock of a run and the sample index it gives each tick.
//
// A run counts from its start in seconds of a monotonic clock, 750 / T samples
// per second for a motion of T seconds (75 for the default 10 s), so a tick that comes late jumps samples rather than slowing the
// motion. A monotonic clock cannot be set back, so the elapsed time of a run
// never turns negative; ClockIndex still clamps it, whatever it is given.
#pragma once

// Seconds since some fixed point in the past; never decreases.
class RunClock {
public:
    virtual ~RunClock() = default;
    virtual double now() const = 0;
};

// The system's steady clock, counted from its own epoch (usually boot).
class SteadyRunClock : public RunClock {
public:
    double now() const override;
};

// A clock that moves only when told, for tests.
class ManualRunClock : public RunClock {
    double t = 0;

public:
    void set(double s);
    void advance(double s);
    double now() const override;
};

// The samples per second of the default 10 s motion; a motion of T seconds
// runs at SamplesPerSecondOf(T) = 750 / T (motionworld.h).
constexpr double SamplesPerSecond = 750.0 / 10.0;
constexpr int LastSampleIndex = 749;

// Sample index of a tick at `now` in a run that started at `startTime`
// (both in seconds of the same clock): round((now - startTime) * 75), ties to
// even. The second form counts samplesPerSecond instead of 75; with 75 it is
// the first bit for bit. The product is clamped to 0..749 in double before it becomes an int,
// so no elapsed time can overflow the index: a negative one (or -inf) gives 0,
// a long one (or +inf) gives 749. NaN also gives 749: a clock that cannot tell
// the time ends the run at the next tick instead of holding it open for ever.
int ClockIndex(double now, double startTime);
int ClockIndex(double now, double startTime, double samplesPerSecond);
