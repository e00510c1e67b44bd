/*
 * Resamples the phone's irregular stream onto the motion's even time grid. add interpolates, give
 * hands each value out and notices when the grid is full, and end covers a stream that stops
 * early; m_finished lets just one of the two report the finish.
 */
#include "liverecording.h"

#include "motionrecord.h"
#include "motionworld.h"

LiveRecording::LiveRecording(float duration, QObject *parent) : QObject(parent), m_duration(duration) {}

void LiveRecording::follow(PhyphoxClient *client)
{
    m_client = client;
    connect(client, &PhyphoxClient::samples, this, &LiveRecording::add);
    connect(client, &PhyphoxClient::ended, this, &LiveRecording::end);
}

void LiveRecording::give(double value)
{
    const int index = m_next++;
    emit sampleReady(index, static_cast<float>(value));
    // m_finished is set before the client is told to stop, so end() ignores the ended signal that
    // follows.
    if (m_next == SampleCount && !m_finished) {
        m_finished = true;
        if (m_client)
            m_client->stop();
        emit finished(false, QString());
    }
}

void LiveRecording::add(const std::vector<LiveSample> &samples)
{
    for (const LiveSample &s : samples) {
        if (m_finished)
            return;
        if (!m_started) {
            m_started = true;
            m_t0 = m_lastT = s.t;
            m_lastValue = s.value;
            give(s.value);
            continue;
        }
        // Drops repeated, backward and NaN times, which also keeps the divisor below above zero.
        if (!(s.t > m_lastT))
            continue;
        // One arrival can fill several samples or none: with T = 7.5 s, arrivals at 0 and 0.025 s
        // give samples 1 and 2; sample 3 (0.03 s) waits.
        while (m_next < SampleCount && !m_finished) {
            const double at = m_t0 + SampleTime(m_next, m_duration);
            if (at > s.t)
                break;
            const double f = (at - m_lastT) / (s.t - m_lastT);
            give(m_lastValue + f * (s.value - m_lastValue));
        }
        m_lastT = s.t;
        m_lastValue = s.value;
    }
}

void LiveRecording::end(PhyphoxClient::End reason, const QString &message)
{
    if (m_finished)
        return;
    m_finished = true;
    const bool lost = reason == PhyphoxClient::End::SessionChanged || reason == PhyphoxClient::End::PhoneLost ||
                      reason == PhyphoxClient::End::BadAnswer;
    emit finished(lost, message);
}
