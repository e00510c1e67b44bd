// The fixed faces under the needles of the two instruments, 130 x 130 straight-alpha
// ARGB32 each, centred on (65,65): a black-rimmed light grey disc with a coloured scale.
// Positive values are marked red, zero black, negative values blue. The zero label stands
// beside its mark, clear of the needle resting there, and a caption names the quantity and
// its unit where the moving parts never go. The labels need the fonts of a running
// QGuiApplication. Each face is painted once per device pixel ratio asked for.
#pragma once

#include <QImage>
#include <QString>

// v in m/s at 210 - 15 v degrees, counter-clockwise from 3 o'clock: -10..10 over 300 degrees;
// the caption "v in m/s" stands in the gap between 10 and -10.
QImage SpeedometerFace();

// a in m/s^2 at 6 a degrees, clockwise from 12 o'clock: -10..10 over the upper 120 degrees;
// the lower half stays empty for the hanging tree, and the caption "a in m/s²" stands at
// 9 o'clock, between the needle's reach and the tree's.
QImage AccelerometerFace();

// The faces painted for a device pixel ratio: ceil(130 ratio) device pixels square, straight-alpha
// ARGB32 with that devicePixelRatio, the same drawing in the same 130 x 130 logical box, its
// edges and labels as sharp as the device pixels allow. Ratio 1, and any ratio that is not a
// positive finite number, gives the faces above.
QImage SpeedometerFaceAt(qreal ratio);
QImage AccelerometerFaceAt(qreal ratio);

// The marks of a dial of range -top … +top: a labelled major mark every `major`, a
// minor one every `minor`, a quarter of it. The major step is the smallest of 1, 2,
// 2.5 or 5 times a power of ten that leaves at most five steps on each side of zero
// on the speedometer (10: every 2), at most two on the accelerometer (10: every 5).
// A top that is not a positive finite number counts as 10.
struct DialSteps {
    double major = 2.0;
    double minor = 0.5;
};
DialSteps SpeedometerSteps(double top);
DialSteps AccelerometerSteps(double top);

// The faces for a range of -top … +top in a unit: the speedometer's top is the v
// scale told in the unit ("m/s", "km/h"; a scale of 10 m/s is 36 km/h), its caption
// "v in <unit>", the needle's angles those of the faces above for values times
// 10 / top; the accelerometer's the a scale in m/s². A top of 10 in m/s gives the
// faces above, the same pictures; others are painted once per range, unit and ratio.
QImage SpeedometerFaceFor(double top, const QString &unit, qreal ratio);
QImage AccelerometerFaceFor(double top, qreal ratio);
