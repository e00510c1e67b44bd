// What a selected stretch of time shows over a painted diagram: a translucent
// band over its columns, the secant with its slope triangle and label
// ("v̄ = Δs/Δt = 1,00 m/s" on s, "ā = Δv/Δt = …" on v), a least-squares line or
// parabola over it, and a small box of figures (ends, Δ, mean, minimum,
// maximum; a fit's parameters, RMS and R²). The numbers come from
// motion/stretchanalysis.h; here they become pixels and text in the
// interface's number format, speeds in the unit the world tells them in.
//
// Like the other overlays (overlays.h) these work on a diagram picture of
// 750 x 150 logical pixels at any device pixel ratio, place everything in
// logical pixels and leave other images alone.
#pragma once

#include "diagramtable.h"
#include "motionworld.h"
#include "stretchanalysis.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The band: StretchBandTint blended by StretchBandAlpha / 255 over the
// stretch's columns first … last, with a line of StretchEdgeColour on each of
// its two end columns.
constexpr QRgb StretchBandTint = 0x3949AB; // indigo
constexpr int StretchBandAlpha = 48;
constexpr QRgb StretchEdgeColour = 0x3949AB;
// The secant and its slope triangle (teal), the fitted curve (dark navy):
// apart from the red curve, the blue marker, the violet tangent and the tints.
constexpr QRgb SecantColour = 0x00695C;
constexpr QRgb FitColour = 0x0D2A6B;

// The band over the stretch's columns, across the whole height.
void PaintStretchBand(QImage &diagram, Stretch stretch);
// The secant from (first, x[first]) to (last, x[last]), 2 px, and its slope
// triangle: the horizontal leg on the row of x[first] to the last column, 1 px
// and not antialiased, and the vertical leg on the last column from there to
// x[last]. Then label in a white box beside the horizontal leg, outside the
// triangle. Returns the label's box; nothing for a secant that is not ok.
QRect PaintSecant(QImage &diagram, const Secant &secant, float scale, const QString &label);
// The fitted curve over its stretch, 2 px, antialiased, through the pixel
// centres of its values (in the curve's unit, as the scale).
void PaintFittedCurve(QImage &diagram, const FitResult &fit, float scale);
// lines in a white box in the corner farthest from the stretch's columns
// (top or bottom: the one that hides less of the curve). Returns its box.
QRect PaintStretchFigures(QImage &diagram, const QStringList &lines, Stretch stretch, const Curve &curve,
                          float scale);

// The texts, in the interface's number format, speeds in speedUnit:
// "2,00 s bis 5,00 s, Δt = 3,00 s"
QString StretchTimeText(Stretch stretch, float duration);
// "s: 1,00 m → 4,00 m, Δs = 3,00 m" and "Mittelwert 2,10 m, Min. 1,00 m, Max. 4,00 m"
QStringList FigureTexts(const DiagramRule &rule, const StretchFigures &figures, float scale, SpeedUnit speedUnit);
// "v̄ = Δs/Δt = 1,00 m/s"; empty where the diagram shows no secant (a).
QString SecantText(const DiagramRule &rule, const Secant &secant, SpeedUnit speedUnit);
// "Ausgleichsgerade: v = 1,00 m/s, s₀ = 1,00 m" and "RMS = 0,01 m, R² = 0,9990",
// or the reason there is none.
QStringList FitTexts(const DiagramRule &rule, const FitResult &fit, float scale, SpeedUnit speedUnit);
// The German sentence of a note, translated.
QString StretchNoteText(StretchNote note);

// Everything over one diagram of motion m: the band, the secant where the
// diagram has one, the fit when given (of this diagram's curve), and the figures.
void PaintStretchOver(QImage &diagram, const MotionRecord &m, const DiagramRule &rule, Stretch stretch,
                      std::optional<FitKind> fit, SpeedUnit speedUnit);
