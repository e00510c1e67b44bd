// What a lesson draws over a painted diagram: the area under a rate curve up to
// the current sample, shaded and labelled with its value, and the tangent to the
// position curve with its slope. The numbers come from motion/analysis.h; here
// they only become pixels and German text (decimal comma, true minus sign).
//
// Both painters work on the image PaintDiagram or PaintDiagramScaled leaves
// behind (750 x 150 logical pixels at its device pixel ratio, 32 bits per
// pixel) and leave other images alone. They place everything in logical
// pixels, so a picture at ratio 2 gets the same overlays in twice as many
// device pixels. They return the box of the label they wrote, in logical
// pixels, so a caller can keep other things out of it.
#pragma once

#include "analysis.h"
#include "diagrampainter.h"
#include "motionrecord.h"
#include "motionworld.h"

#include <QImage>
#include <vector>
#include <functional>
#include <QPolygonF>
#include <QPainter>
#include <QRawFont>
#include <QPointF>
#include <QRect>
#include <QString>

// Shading of the strips above and below the zero row, blended over the diagram
// by AreaTintAlpha / 256 so that the grid shows through.
constexpr QRgb AreaAboveTint = 0x2EA043;  // green
constexpr QRgb AreaBelowTint = 0xF57C00;  // orange
constexpr int AreaTintAlpha = 90;
// The tangent and its label: a dark violet that none of the diagram's own
// colours (red curve, blue marker, grey grid) nor the tints come near.
constexpr QRgb TangentColour = 0x5E1A96;
// Samples on either side of the touching point that the tangent spans.
constexpr int TangentHalfWidth = 60;
// The dark text of value labels.
constexpr QRgb LabelTextColour = 0x202020;

// Bold Arial for the overlays' labels, set without shaping: each character
// goes straight to its glyph and the advances add up. Labels hold Latin text,
// digits and a few signs (Δ − – ² ¼ ×), where this gives what shaping gives
// short of kerning, at a fraction of its cost, which counts at 75 repaints a
// second. A text with a character the font lacks is shaped after all, so that
// font fallback can find it.
class OverlayText {
public:
    explicit OverlayText(int pixelSize);
    // One kept per size for the life of the program: finding the font costs
    // more than setting a short label with it.
    static const OverlayText &ofSize(int pixelSize);
    double width(const QString &text) const;
    double ascent() const { return raw_.ascent(); }
    int lineHeight() const; // from baseline to baseline
    // Draws text with its left end on the baseline point, in the pen's colour.
    void draw(QPainter &painter, QPointF baselineLeft, const QString &text) const;

private:
    QFont font_;
    QRawFont raw_;
};

// "1,25 m/s": decimal comma, "−" (U+2212) for negatives, no sign on a value
// that rounds to zero. decimals is clamped to 0..6. Magnitudes from 1e9 on are
// written with an exponent ("3,40e+38 m"); NaN and infinities give "–" (and the
// unit), so a broken number never fills a label with digits.
// Drawing helpers shared by the overlays and the comparison pictures.
// Cuts the segment p0-p1 to the rectangle [x0, x1] x [y0, y1] (Liang-Barsky);
// false when nothing of it lies inside or a coordinate is not finite.
bool ClipSegment(QPointF &p0, QPointF &p1, double x0, double y0, double x1, double y1);
// The centre of the pixel that holds value at a sample: rows as ValueToRow gives
// them, but not rounded, so a line through these lies on the red curve.
QPointF PixelCentre(double sample, double value, float scale);
// A curve as polylines through centre(first) .. centre(last) (cut to 0 .. 749),
// cut to the diagram widened by a few pixels: a stretch beyond an edge or a
// point that is not finite ends one polyline, the next starts where the curve
// comes back.
std::vector<QPolygonF> CurvePolylines(const std::function<QPointF(int)> &centre, int first = 0,
                                      int last = SampleCount - 1);

QString FormatValue(double value, int decimals, const QString &unit);
// A value of a quantity in `unit` ("m", "m/s", "m/s²") as it is told with the
// speeds in speedUnit: a speed ("m/s") in km/h is the value × 3.6 with the
// unit "km/h"; every other quantity, and every speed in m/s, as it is.
double SpeedFactorOf(const char *unit, SpeedUnit speedUnit);
QString SpeedUnitText(const char *unit, SpeedUnit speedUnit);
// "v = 1,25 m/s".
QString FormatQuantity(const QString &symbol, double value, int decimals, const QString &unit);

// Shades, on a painted diagram, the strips of rate[0..t-1] between the curve and
// the zero row (strip k in column k, as AreaUpTo sums them; t is clamped to
// 0..749 like there): above zero in AreaAboveTint, below in AreaBelowTint,
// over the whole device pixels of each strip. The red curve and the blue
// marker keep their exact pixels, the edges of their antialiased lines on a
// picture with a device pixel ratio included. Then writes label
// (e.g. "Δs = 3,20 m") in bold dark text on a white box in the corner that
// stays clear of column t and hides the least of the curve; when the area has
// parts on both sides of zero, a second line spells the net value out as
// above − below in the two tints' colours.
QRect PaintAreaUnder(QImage &diagram, const Curve &rate, float scale, int t, const AreaSplit &area,
                     const QString &label);
// PaintAreaUnder in two parts, for a caller that keeps a shaded copy of the
// picture: the shading of strips fromK .. toK - 1 (cut to 0..748), only inside
// clip (device pixels), and the label alone.
void TintAreaStrips(QImage &diagram, const Curve &rate, float scale, int fromK, int toK, const QRect &clip);
QRect PaintAreaLabel(QImage &diagram, const Curve &rate, float scale, int t, const AreaSplit &area,
                     const QString &label);

// Draws, on the painted s diagram, the tangent to sCurve at sample t
// (PositionTangent, TangentHalfWidth samples each way): 2 px, antialiased,
// through the pixel centres of the curve's rows, cut at the diagram's edges,
// with a dot at the touching point; and labels it "Steigung: 1,25 m/s" (in
// km/h: "Steigung: 4,50 km/h") in a corner that stays clear of the tangent
// where it can.
QRect PaintTangent(QImage &sDiagram, const MotionRecord &m, int t,
                   SpeedUnit speedUnit = SpeedUnit::MetresPerSecond);
