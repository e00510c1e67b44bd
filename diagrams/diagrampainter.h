// Paints one motion diagram (s, v or a) into a 750 x 150 image: background,
// grid, the red curve and, during a run, the blue marker circle. Everything is
// written straight into the pixels with the raster line rule of the old canvas:
// 1-px solid lines whose end point stays unpainted.
#pragma once

#include "motionrecord.h"
#include "motionworld.h"

#include <QImage>
#include <QRect>

#include <array>

constexpr int DiagramWidth = SampleCount; // one column per sample

// The diagram's colours, RGB: every picture drawn over a diagram and the printout use them.
constexpr QRgb DiagramBackground = 0xFFFFFF;
constexpr QRgb DiagramGridDark = 0xA0A0A0;  // zero line and whole seconds
constexpr QRgb DiagramGridLight = 0xE0E0E0; // fifths of the scale and of a second
constexpr QRgb DiagramCurve = 0xFF0000;
constexpr QRgb DiagramMarkerBlue = 0x0000FF;
constexpr int DiagramHeight = 150;

struct DiagramMarker {
    bool show = false;
    int t = 0;        // sample column the circle is centred on
    double value = 0; // the curve value the circle marks
};

// The grid's columns over a motion of `duration` s, the steps of the printed
// charts (TimeSteps): a light line at every minor step, a dark one at every
// major step, each at column RoundEven(t · 750 / duration), never at 0 s nor at
// the end. 10 s gives a light line every 15 columns (0.2 s) and a dark one every
// 75 (1 s); 60 s a dark one every 5 s (62.5 columns, rounded to even) and a
// light one every second. A duration that is not positive or not finite
// counts as 10 s. The rows do not depend on it: the zero row and the fifths of
// the scale, at every scale.
struct DiagramGridColumns {
    std::array<int, 64> light{};
    int lightCount = 0;
    std::array<int, 16> dark{};
    int darkCount = 0;
};
DiagramGridColumns GridColumnsOf(float duration);

// Draws the whole diagram anew, its grid for a motion of `duration` s. An
// image of another size or format is replaced by a 750 x 150 Format_RGB32
// image first.
void PaintDiagram(QImage &image, const Curve &curve, float scale, const DiagramMarker &marker,
                  float duration = DefaultDuration);

// Paints columns left .. right (cut to 0 .. 749) of the diagram without marker
// anew, with the curve 3 px wide when thick: afterwards they hold the pixels
// PaintDiagram (and PaintThickCurve) would give them; the other columns are
// not touched. Nothing happens on an image of another size or format.
void PaintDiagramColumns(QImage &image, const Curve &curve, float scale, bool thick, int left, int right,
                         float duration = DefaultDuration);

// The curve once more, 3 px wide, over a painted diagram: for a projector. Solid
// red, no antialiasing, so the curve stays the colour it always is.
void PaintThickCurve(QImage &image, const Curve &curve, float scale);

// Draws only the marker onto a diagram painted without one: the same pixels
// PaintDiagram would give with the marker. Nothing happens on an image of
// another size or format.
void PaintMarker(QImage &image, const DiagramMarker &marker, float scale);

// Whether image is a diagram's picture the overlays may draw on: 32 bits a
// pixel, 750 x 150 logical pixels at its device pixel ratio (to half a pixel).
// The partial repaints ask more: the very size a ratio gives (PaintedAt).
bool IsDiagramPicture(const QImage &image);

// The 10 x 10 box of logical pixels the marker covers, cut to the diagram; empty
// when the marker draws nothing there. A run repaints only these boxes.
QRect MarkerBounds(const DiagramMarker &marker, float scale);

// A solid 1-px line from (x0, y0) towards (x1, y1); the end point is not
// painted, so consecutive segments meet without painting a point twice.
// Any int coordinates are accepted; only the pixels inside the image are
// touched, and the work is bounded by the image size, not by the line length.
// The image must have 32 bits per pixel; the alpha of colour is ignored and the
// pixels are written opaque. On other formats nothing is drawn.
void DrawRasterLine(QImage &image, int x0, int y0, int x1, int y1, QRgb colour);
