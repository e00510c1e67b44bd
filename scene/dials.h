// The moving parts of the two dials, drawn anew on a transparent 130 x 130
// layer that lies over the dial face: a hub and a needle coloured by the value,
// and on the accelerometer a fir tree hanging from the hub like a pendulum.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>

// Clears tachoLayer (130 x 130, Format_ARGB32) to transparent 0x00C0C0C0 and
// draws hub and needle for v m/s; v is clamped to -10..10. A null layer is left alone.
// A Format_ARGB32_Premultiplied layer is drawn premultiplied (clear is 0), ready for the screen.
void DrawSpeedometer(QImage &tachoLayer, float v);
// The same for the accelerometer's layer and a m/s², with the hanging tree and the pin.
void DrawAccelerometer(QImage &beschlLayer, float a);

// The moving parts alone, painted with an antialiasing painter in the layer's
// logical pixels (130 x 130): what the two functions above draw on their layer,
// for a layer of any device pixel ratio.
class QPainter;
void PaintSpeedometerParts(QPainter &painter, float v);
void PaintAccelerometerParts(QPainter &painter, float a);
// The same parts on a layer of any size and device pixel ratio that holds
// nothing yet (Format_ARGB32_Premultiplied, every pixel 0), the same pixels
// as painting them there, with the hub's discs kept from the last time.
void PaintSpeedometerLayer(QImage &clearLayer, float v);
void PaintAccelerometerLayer(QImage &clearLayer, float a);

// A dial whose value is not to be seen yet, while a prediction of its quantity
// is drawn: no hub, needle or tree, only a large "?" in the middle of the face.
// On a 130 x 130 layer as DrawSpeedometer takes it (cleared first), and painted
// in the layer's logical pixels for a layer of any device pixel ratio.
void DrawCoveredDial(QImage &layer);
void PaintCoveredDialParts(QPainter &painter);

// Makes the shape the accelerometer's tree is outlined with, which is made once
// on first use; from any thread, so that the first needle costs no more than
// the next.
void PrepareDialShapes();

// The colour of a value after clamping: black at 0, growing red up to 1 and
// blue down to -1, full red or blue beyond. Channels round ties to even.
QColor ValueColour(float x);

// Clamps a dial value to -10..10; NaN goes to -10.
float ClampDialValue(float x);
// The dial value the needle shows for x on a dial of -scale … +scale (the v or a
// scale): x · 10 / scale, clamped, so the ends of any scale take the angles of
// ±10. At scale 10 it is ClampDialValue(x).
float DialReading(float x, float scale);

// Where the needle's tip lies for a value (clamped first): the speedometer's
// stays fractional, the accelerometer's is snapped to whole pixels.
QPointF SpeedometerTip(float v);
QPoint AccelerometerTip(float a);

// A circle as the regular 100-corner polygon the dials use.
QPolygonF DialCircle(double cx, double cy, double r);

// The needle quadrilateral about the dial centre (65, 65) for the tip vector
// (E, -N): 2.2 px wide at the tip, 8.8 px wide at the tail 0.4 of a length behind the centre.
QPolygonF NeedlePolygon(double E, double N);
