// A live recording from the phone on the motion's time grid: the stream of
// (t, value) that arrives since the start becomes one value per sample of the
// motion, sample i at t = t0 + i · T / 750 (t0 the first time stamp), each a
// straight line between the two arrivals around it. A sample is given as soon
// as an arrival at or after its time is in, each once and in order; the
// recording is full with sample 749.
#pragma once

#include "phyphoxclient.h"

#include <QObject>

class LiveRecording : public QObject {
    Q_OBJECT

public:
    // duration: the motion's T in s.
    explicit LiveRecording(float duration, QObject *parent = nullptr);

    // Takes the client's samples and its end; when the recording is full it
    // tells the client to stop.
    void follow(PhyphoxClient *client);

    void add(const std::vector<LiveSample> &samples);
    // The stream is over: finished follows unless it already did.
    void end(PhyphoxClient::End reason, const QString &message);

    float duration() const { return m_duration; }
    int samplesGiven() const { return m_next; }
    bool isFinished() const { return m_finished; }

signals:
    void sampleReady(int index, float value);
    // Once: when the last sample is given (lost false, no message), or when
    // the stream ends before (lost for a changed session, a lost phone or a
    // bad answer, with the client's German message; a measurement stopped on
    // the phone is not lost). The samples given stay.
    void finished(bool lost, const QString &message);

private:
    void give(double value);

    float m_duration;
    QPointer<PhyphoxClient> m_client;
    int m_next = 0;        // the next sample to give
    bool m_started = false;
    bool m_finished = false;
    double m_t0 = 0.0;
    double m_lastT = 0.0;  // the newest arrival
    double m_lastValue = 0.0;
};
