// The run as an object: whether a playback or a recording is going, the
// clock's sample index and the one of the previous tick. The run buttons show
// this state (a button is disabled while its run goes on); they do not hold it.
#pragma once

#include "runclock.h"

#include <functional>

class RunController {
public:
    enum class Mode { Idle, Playing, Recording };

    explicit RunController(RunClock &clock) : m_clock(&clock) {}

    Mode mode() const { return m_recording ? Mode::Recording : m_playing ? Mode::Playing : Mode::Idle; }
    // A recording started during a playback counts as both for its first tick.
    bool isPlaying() const { return m_playing; }
    bool isRecording() const { return m_recording; }
    bool isRunning() const { return m_playing || m_recording; }

    // Starts a playback from sample 0 (a recording going on ends).
    void play();
    // Starts a recording from sample 0; its first tick follows at once (the
    // caller runs it), then settleRecording() ends a playback that was going.
    void record();
    void settleRecording();
    void stop();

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

    // Called whenever the mode changes, so the run buttons can follow.
    void setModeListener(std::function<void()> listener) { m_listener = std::move(listener); }

private:
    void changed();

    RunClock *m_clock;
    double m_startTime = -1e12; // as if the last run started long ago: the index is 749
    int m_index = 0;
    int m_lastIndex = 0;
    bool m_playing = false;
    bool m_recording = false;
    std::function<void()> m_listener;
};
