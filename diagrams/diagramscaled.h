// A motion diagram painted for a screen with a device pixel ratio: the same
// 750 x 150 logical picture as PaintDiagram's, held in 750*r x 150*r device
// pixels, so that it goes to the screen 1:1 instead of being blown up. The grid
// stays crisp (whole device pixels, no antialiasing); the curve and the marker
// are antialiased lines through the pixel centres of the picture at ratio 1.
// At ratio 1 the pixels are PaintDiagram's own, bit for bit.
#pragma once

#include "diagrampainter.h"
#include "motionrecord.h"

#include <QImage>
#include <QRect>

#include <cstring>

// Device pixel ratios beyond this are painted at it: the picture keeps its
// logical size and only loses sharpness no screen could show anyway, instead
// of asking for gigabytes.
constexpr qreal MaxDiagramRatio = 8.0;

// The ratio a picture is painted at: ratios below 1 (and NaN) count as 1,
// those above MaxDiagramRatio as MaxDiagramRatio.
qreal DiagramRatio(qreal ratio);

// The first device pixel of logical pixel k (column or row) at ratio. Logical
// pixel k covers device pixels DeviceEdge(k) .. DeviceEdge(k + 1) - 1: every
// device pixel belongs to exactly one logical pixel.
int DeviceEdge(int k, qreal ratio);

// A box of logical pixels as device pixels: scaled by ratio and widened outwards
// to whole device pixels, so that it holds everything painted inside the
// logical box.
QRect DeviceBounds(const QRect &logical, qreal ratio);

// Paints the diagram without a marker. image becomes Format_RGB32 of
// qCeil(750*r) x qCeil(150*r) device pixels with devicePixelRatio r =
// DiagramRatio(ratio); its storage is reused when it already has that size and
// format. thick draws the curve 3 logical pixels wide, as PaintThickCurve does.
// At ratio 1 the pixels are PaintDiagram's (and PaintThickCurve's) and the
// devicePixelRatio is 1.
// The grid follows a motion of `duration` s (GridColumnsOf).
void PaintDiagramScaled(QImage &image, const Curve &curve, float scale, qreal ratio, bool thick,
                        float duration = DefaultDuration);

// The grid alone, as PaintDiagramScaled paints it under a curve, over the
// whole of a diagram's picture at its own ratio (a prediction's hidden
// diagram), as PaintGridOnly (comparison.h) paints it for 10 s.
void PaintGridOnlyFor(QImage &diagram, float duration);

// Everything a picture from PaintDiagramScaled depends on: two pictures painted
// with equal inputs are the same pixels.
struct DiagramInputs {
    Curve curve{};
    float scale = 0;
    qreal ratio = 1;
    bool thick = false;
    float duration = DefaultDuration; // the motion's, for the grid's columns

    // The same but perhaps for the curve's samples.
    bool matchesBesideCurve(float s, qreal r, bool t, float d = DefaultDuration) const
    {
        return scale == s && ratio == r && thick == t && duration == d;
    }
    bool matches(const Curve &c, float s, qreal r, bool t, float d = DefaultDuration) const
    {
        return matchesBesideCurve(s, r, t, d) && std::memcmp(curve.data(), c.data(), sizeof(Curve)) == 0;
    }
    bool operator==(const DiagramInputs &other) const
    {
        return matches(other.curve, other.scale, other.ratio, other.thick, other.duration);
    }
};

inline void PaintDiagramScaled(QImage &image, const DiagramInputs &inputs)
{
    PaintDiagramScaled(image, inputs.curve, inputs.scale, inputs.ratio, inputs.thick, inputs.duration);
}

// The first and last sample in which after differs from before (as bits);
// false when they are the same.
bool ChangedSamples(const Curve &before, const Curve &after, int &first, int &last);

// Repaints what samples first .. last of the curve reach on a picture that
// PaintDiagramScaled painted from inputs differing from these only in those
// samples: afterwards it holds the pixels PaintDiagramScaled(inputs) gives, and
// only whole columns of the returned logical box (full height) were touched. A
// picture of another size, format or ratio is painted whole.
QRect RepaintDiagramSamples(QImage &image, const DiagramInputs &inputs, int first, int last);

// The marker onto a picture from PaintDiagramScaled, at the picture's own ratio;
// at ratio 1 exactly PaintMarker. Only device pixels inside
// DeviceBounds(MarkerBounds(marker, scale), ratio) are touched, so restoring
// that box from the picture without marker takes the marker away again. A
// picture whose size does not fit its ratio is left alone.
void PaintMarkerScaled(QImage &image, const DiagramMarker &marker, float scale);
