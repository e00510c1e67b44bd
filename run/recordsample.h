// The recording step: one tick of a recording stores the live input at the
// tick's sample index, fills the samples that late ticks jumped over, and
// derives the two other curves over just the samples that changed.
#pragma once

#include "motionrecord.h"

// Where a recording takes its input from.
enum class InputKind { VGauge, AGauge, Car, SGauge };

// The first rule that holds: v gauge held, a gauge held, car recording,
// otherwise the s gauge (whether or not it is held, so a recording started
// from the button records the s gauge where it stands).
InputKind SelectInputKind(bool vGaugeHeld, bool aGaugeHeld, bool carRecording);

// The live input of one tick. Gauge positions are those of the bars,
// -75 (top end, +scale) .. 75 (bottom end, -scale); dragPos is the position
// under the dragged car, in m.
struct RecordInputs {
    bool vGaugeHeld;
    bool aGaugeHeld;
    bool carRecording;
    float dragPos;
    int sGaugePos;
    int vGaugePos;
    int aGaugePos;
};

// One recording step at sample t, where L is the sample of the previous tick
// (-1 on the first tick of a recording; t > L):
//  - writes the input sample at t into the curve X that takes the input
//    (vCurve, aCurve, or sCurve for the car and the s gauge);
//  - when L >= 0 and t - L >= 2, puts X[L+1 .. t-1] on the straight line from
//    X[L] to X[t];
//  - derives the other curves by the whole-curve rules restricted to the
//    samples that changed:
//      s input: vCurve[max(L,0) .. t-1], then aCurve[max(L-1,0) .. t-2];
//      v input: sCurve[max(L+1,1) .. t], then aCurve[max(L,0) .. t-1];
//      a input: vCurve[max(L+1,1) .. t], then sCurve[max(L+1,1) .. t].
// Uses m.timeStep and the scales. The first tick (L = -1, t = 0) writes the
// input sample and nothing else. A t outside 0..749 writes nothing.
void RecordSample(MotionRecord &m, const RecordInputs &in, int t, int L);
