// The run's modes and its tick.
#include "runcontroller.h"

void RunController::play()
{
    m_startTime = m_clock->now();
    m_recording = false;
    m_playing = true;
    changed();
}

void RunController::record()
{
    m_recording = true;
    m_lastIndex = -1;
    m_startTime = m_clock->now();
    changed();
}

void RunController::settleRecording()
{
    m_playing = false;
    changed();
}

void RunController::stop()
{
    m_playing = m_recording = false;
    changed();
}

RunController::Tick RunController::beginTick()
{
    m_index = ClockIndex(m_clock->now(), m_startTime);
    const bool advanced = isRunning() && m_index != m_lastIndex;
    return {m_index, advanced, advanced && m_index == LastSampleIndex};
}

void RunController::changed()
{
    if (m_listener)
        m_listener();
}
