// The run as an object: whether a playback or a recording is going or a
// playback is paused, the clock's sample index and the one of the previous
// tick, the speed of motion time against real time, and a sample held for
// looking at while no run goes on. The run buttons show this state (a button
// is disabled while its run goes on); they do not hold it.
#pragma once

#include "runclock.h"

class RunController {
public:
    enum class Mode { Idle, Playing, Recording, Paused };

    explicit RunController(RunClock &clock) : m_clock(&clock) {}

    Mode mode() const
    {
        return m_recording ? Mode::Recording : m_playing ? Mode::Playing : m_paused ? Mode::Paused : Mode::Idle;
    }
    // A recording started during a playback counts as both for its first tick.
    bool isPlaying() const { return m_playing; }
    bool isRecording() const { return m_recording; }
    bool isRunning() const { return m_playing || m_recording; }

    // Starts a playback from sample 0 (a recording going on ends).
    void play();
    // Starts a recording from sample 0; its first tick follows at once (the
    // caller runs it), then settleRecording() ends a playback that was going.
    void record();
    // A recording that waits for its input to move: its clock stands at sample 0
    // and no tick records until startClock().
    void recordWaiting();
    void startClock();
    bool isWaiting() const { return m_waiting; }
    void settleRecording();
    void stop();

    // A playback holds at its sample and goes on from there.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // While no run goes on (paused or idle), shows sample `index` (clamped to
    // 0..749) instead of the clock's; false during a run.
    bool hold(int index);
    // The sample shown while no run goes on, or -1.
    int heldIndex() const { return m_held; }
    // Motion time runs at `factor` times real time (0.25 … 10, see
    // PlaybackSpeeds); a run going on keeps its sample and goes on at the new speed.
    void setSpeed(double factor);
    double speed() const { return m_speed; }
    // The motion lasts `seconds`: at 1× a run takes that long, 750 / seconds
    // samples a second (75 for 10 s). Set while no run goes on.
    void setDuration(float seconds);
    double samplesPerSecond() const { return m_samplesPerSecond; }

    // What one tick of the run clock found.
    struct Tick {
        int index;     // the sample the clock has reached
        bool advanced; // a run goes on and the index moved since the last tick
        bool ends;     // advanced onto the last sample: this tick ends the run
    };
    Tick beginTick();
    void endTick() { m_lastIndex = m_index; }

    int index() const { return m_index; }
    int lastIndex() const { return m_lastIndex; }
    double startTime() const { return m_startTime; }

private:
    int clockIndex(double now) const;
    void restartAt(int index);

    RunClock *m_clock;
    double m_startTime = -1e12; // as if the last run started long ago: the index is 749
    double m_offset = 0.0;      // motion seconds already run when the clock's segment began
    double m_speed = 1.0;
    double m_samplesPerSecond = SamplesPerSecond;
    int m_held = -1;
    bool m_paused = false;
    int m_index = 0;
    int m_lastIndex = 0;
    bool m_playing = false;
    bool m_recording = false;
    bool m_waiting = false; // a recording whose clock waits for the first movement
};
