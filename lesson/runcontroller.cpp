// The run's modes and its tick.
#include "runcontroller.h"

#include "motionworld.h"

#include <algorithm>

void RunController::restartAt(int index)
{
    m_startTime = m_clock->now();
    m_offset = index / m_samplesPerSecond;
}

void RunController::play()
{
    restartAt(0);
    m_recording = m_paused = m_waiting = false;
    m_held = -1;
    // A new playback has shown no sample yet: its first tick advances wherever it lands,
    // also on the last sample (a machine that woke from sleep), and so ends it.
    m_lastIndex = -1;
    m_playing = true;
}

void RunController::record()
{
    m_recording = true;
    m_paused = m_waiting = false;
    m_held = -1;
    m_lastIndex = -1;
    restartAt(0);
}

void RunController::recordWaiting()
{
    record();
    m_waiting = true;
    m_index = 0;
}

void RunController::startClock()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    m_lastIndex = -1;
    restartAt(0);
}

void RunController::pause()
{
    if (!m_playing || m_recording)
        return;
    m_playing = false;
    m_paused = true;
    m_held = m_index;
}

void RunController::resume()
{
    if (!m_paused)
        return;
    restartAt(m_held);
    m_paused = false;
    m_held = -1;
    m_playing = true;
}

bool RunController::hold(int index)
{
    if (isRunning())
        return false;
    m_held = std::clamp(index, 0, LastSampleIndex);
    return true;
}

void RunController::setSpeed(double factor)
{
    if (isRunning()) {
        const double now = m_clock->now();
        const double elapsed = (now - m_startTime) * m_speed + m_offset;
        m_offset = std::clamp(elapsed, 0.0, LastSampleIndex / m_samplesPerSecond);
        m_startTime = now;
    }
    m_speed = factor;
}

int RunController::clockIndex(double now) const
{
    // At the normal speed the index is taken from the clock exactly as it always was.
    if (m_speed == 1.0 && m_offset == 0.0)
        return ClockIndex(now, m_startTime, m_samplesPerSecond);
    return ClockIndex((now - m_startTime) * m_speed + m_offset, 0.0, m_samplesPerSecond);
}

void RunController::setDuration(float seconds) { m_samplesPerSecond = SamplesPerSecondOf(seconds); }

void RunController::settleRecording()
{
    m_playing = false;
}

void RunController::stop()
{
    m_playing = m_recording = m_paused = m_waiting = false;
    m_held = -1;
}

RunController::Tick RunController::beginTick()
{
    if (m_waiting)
        return {0, false, false}; // nothing moved yet: the recording has not begun
    m_index = m_held >= 0 ? m_held : clockIndex(m_clock->now());
    const bool advanced = isRunning() && m_index != m_lastIndex;
    return {m_index, advanced, advanced && m_index == LastSampleIndex};
}
