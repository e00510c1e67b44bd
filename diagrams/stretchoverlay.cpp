// A selected stretch over a diagram. See stretchoverlay.h.
#include "stretchoverlay.h"

#include "diagrampainter.h"
#include "overlays.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// These metrics are in logical pixels, so the boxes take up the same share of the diagram at any
// device pixel ratio.
constexpr int FigureMargin = 3;   // from the diagram's edge
constexpr int FigurePadding = 3;  // inside the white box
constexpr int FigurePixelSize = 12;
constexpr int SecantPixelSize = 13;
// A slope (the secant's, a rate of a fit) has the tangent's digits.
constexpr int SlopeDecimals = 2;



// The diagram's scale in the unit it is told in, for the digits worth showing.
int DecimalsOf(const DiagramRule &rule, float scale, SpeedUnit speedUnit)
{
    // The scale is converted before the digits are chosen, so they suit the number that is shown:
    // with a factor of 3.6, a scale of 10 is judged as 36.
    return DecimalsForScale(static_cast<float>(double(scale) * SpeedFactorOf(rule.unit, speedUnit)));
}

// value comes in the curve's own unit and is converted only here, for display; callers must not
// convert it beforehand.
QString ValueIn(const DiagramRule &rule, double value, int decimals, SpeedUnit speedUnit)
{
    return FormatValue(value * SpeedFactorOf(rule.unit, speedUnit), decimals, SpeedUnitText(rule.unit, speedUnit));
}

// Measures the box that DrawBox fills, so both must be given the same lines, font and padding. Two
// lines of height 15 with a widest text of 100.2 and padding 3 give 107 x 36.
QSize BoxSize(const QStringList &lines, const OverlayText &font, int padding)
{
    double width = 0.0;
    for (const QString &line : lines)
        width = std::max(width, font.width(line));
    return QSize(int(std::ceil(width)) + 2 * padding, int(lines.size()) * font.lineHeight() + 2 * padding);
}

void DrawBox(QImage &image, const QRect &box, const QStringList &lines, const OverlayText &font, int padding,
             QRgb colour)
{
    // Opens its own painter on the image, so no other painter may still be active on it: Qt allows
    // one at a time per device.
    QPainter painter(&image);
    painter.fillRect(box, QColor(0xA0, 0xA0, 0xA0));
    // The white area is one pixel smaller on each side, which leaves the grey fill as a frame. The
    // frame takes the outermost pixel of the padding.
    painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor::fromRgb(colour));
    // Text is placed by its baseline, so the first line starts one ascent below the padding.
    double y = box.top() + padding + font.ascent();
    for (const QString &line : lines) {
        font.draw(painter, QPointF(box.left() + padding, y), line);
        y += font.lineHeight();
    }
}

// Samples of the curve whose rows fall into the box.
int CurveSamplesIn(const Curve &curve, float scale, const QRect &box)
{
    int n = 0;
    // Columns of the box without a sample are skipped, so curve is never read outside its range.
    for (int x = std::max(box.left(), 0); x <= std::min(box.right(), SampleCount - 1); ++x) {
        const int row = ValueToRow(curve[x], scale);
        n += row >= box.top() && row <= box.bottom();
    }
    return n;
}

} // namespace

void PaintStretchBand(QImage &diagram, Stretch stretch)
{
    if (!IsDiagramPicture(diagram))
        return;
    // Done before any width is computed, so the ends may be passed in either order.
    stretch = NormalisedStretch(stretch.first, stretch.last);
    QPainter painter(&diagram);
    // QColor::fromRgb ignores the alpha bits of the constant and gives an opaque colour; the
    // translucency is set separately, and the edge lines below stay opaque.
    QColor tint = QColor::fromRgb(StretchBandTint);
    tint.setAlpha(StretchBandAlpha);
    // Both end columns belong to the stretch: first 100 and last 102 cover three columns.
    painter.fillRect(QRectF(stretch.first, 0, SampleCountOf(stretch), DiagramHeight), tint);
    const QColor edge = QColor::fromRgb(StretchEdgeColour);
    // The edges come after the tint so that it does not colour them. When first equals last, both
    // fall on the same column.
    painter.fillRect(QRectF(stretch.first, 0, 1, DiagramHeight), edge);
    painter.fillRect(QRectF(stretch.last, 0, 1, DiagramHeight), edge);
}

QRect PaintSecant(QImage &diagram, const Secant &secant, float scale, const QString &label)
{
    if (!IsDiagramPicture(diagram) || !secant.ok)
        return QRect();
    QPointF from = PixelCentre(secant.fromSample, secant.fromValue, scale);
    QPointF to = PixelCentre(secant.toSample, secant.toValue, scale);
    // The right angle of the slope triangle: the last column at the height of the first value.
    QPointF corner = PixelCentre(secant.toSample, secant.fromValue, scale);
    const QColor colour = QColor::fromRgb(SecantColour);
    // The lines are cut 4 pixels outside the picture, so very distant values give the painter
    // small coordinates while the cut ends stay out of sight.
    const double y0 = -4.0, y1 = DiagramHeight + 4.0;
    {
        // The enclosing block ends this painter before DrawBox opens another on the same image.
        QPainter painter(&diagram);
        painter.setClipRect(QRect(0, 0, DiagramWidth, DiagramHeight));
        // The legs on whole pixels: the row of x[first] and the last column.
        QPointF h0 = from, h1 = corner, v0 = corner, v1 = to;
        // The legs are clipped as copies, because the clipped points are used afterwards and the
        // secant below still needs from and to uncut.
        if (ClipSegment(h0, h1, -4.0, y0, DiagramWidth + 4.0, y1)) {
            const double row = std::floor(h0.y());
            // Both end columns are filled, hence the + 1: from column 100 to column 200 the leg is
            // 101 pixels wide.
            painter.fillRect(QRectF(std::floor(h0.x()), row, std::floor(h1.x()) - std::floor(h0.x()) + 1, 1), colour);
        }
        if (ClipSegment(v0, v1, -4.0, y0, DiagramWidth + 4.0, y1)) {
            // Rows grow downwards and a secant may rise or fall, so the upper end has to be found
            // first. Rows 40 and 90 give a height of 51.
            const double top = std::floor(std::min(v0.y(), v1.y()));
            const double bottom = std::floor(std::max(v0.y(), v1.y()));
            painter.fillRect(QRectF(std::floor(v0.x()), top, 1, bottom - top + 1), colour);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        if (ClipSegment(from, to, -4.0, y0, DiagramWidth + 4.0, y1)) {
            painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(from, to);
        }
    }
    if (label.isEmpty())
        return QRect();
    // The label beside the horizontal leg, on the side away from the triangle.
    const OverlayText &font = OverlayText::ofSize(SecantPixelSize);
    const QSize size = BoxSize({label}, font, 2);
    const double legRow = corner.y();
    const bool rises = secant.toValue >= secant.fromValue; // the triangle lies above its leg
    // The + 1 counts the last column in full: samples 100 and 199 cover x from 100 to 200, so the
    // middle is 150.
    const double mid = (secant.fromSample + secant.toSample + 1) / 2.0;
    int x = int(std::lround(mid - size.width() / 2.0));
    // With the leg at 100.5 and a box 20 high, a rising secant puts the box's top at 104, below
    // the leg, and a falling one at 78, above it. A leg row that is not finite cannot be rounded
    // to an integer, so the box is then centred vertically.
    int y = std::isfinite(legRow) ? int(std::lround(rises ? legRow + 3 : legRow - 3 - size.height()))
                                  : (DiagramHeight - size.height()) / 2;
    // Staying inside the picture takes precedence over the distance to the leg: in a height of
    // 150, a box 20 high that asks for row 149 moves up to 129. std::clamp needs its lower bound
    // not above its upper one, so the box must be at least 2 pixels smaller than the picture in
    // each direction.
    x = std::clamp(x, 1, DiagramWidth - 1 - size.width());
    y = std::clamp(y, 1, DiagramHeight - 1 - size.height());
    const QRect box(QPoint(x, y), size);
    DrawBox(diagram, box, {label}, font, 2, SecantColour);
    return box;
}

void PaintFittedCurve(QImage &diagram, const FitResult &fit, float scale)
{
    if (!IsDiagramPicture(diagram) || !fit.ok)
        return;
    QPainter painter(&diagram);
    painter.setClipRect(QRect(0, 0, DiagramWidth, DiagramHeight));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(FitColour), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Evaluates the fit at a sample and turns it into a pixel centre, on the same scale as the
    // curve, so the two can be compared by eye.
    const auto centre = [&fit, scale](int i) { return PixelCentre(i, FitValueAt(fit, i), scale); };
    // Each piece is drawn on its own, so no line joins the end of one to the start of the next.
    for (const QPolygonF &line : CurvePolylines(centre, fit.stretch.first, fit.stretch.last))
        painter.drawPolyline(line);
}

QRect PaintStretchFigures(QImage &diagram, const QStringList &lines, Stretch stretch, const Curve &curve,
                          float scale)
{
    if (!IsDiagramPicture(diagram) || lines.isEmpty())
        return QRect();
    const OverlayText &font = OverlayText::ofSize(FigurePixelSize);
    const QSize size = BoxSize(lines, font, FigurePadding);
    // The side the stretch leaves more room on.
    const bool left = stretch.first + stretch.last >= SampleCount;
    // first + last is twice the stretch's middle, so the test above compares that middle with half
    // of SampleCount. A middle exactly at half puts the box on the left.
    const int x = left ? FigureMargin : DiagramWidth - FigureMargin - size.width();
    const QRect top(QPoint(x, FigureMargin), size);
    const QRect bottom(QPoint(x, DiagramHeight - FigureMargin - size.height()), size);
    // The bottom corner is taken only if it hides strictly fewer samples; on a tie, such as 12 and
    // 12, the box stays at the top.
    const QRect box = CurveSamplesIn(curve, scale, bottom) < CurveSamplesIn(curve, scale, top) ? bottom : top;
    DrawBox(diagram, box, lines, font, FigurePadding, LabelTextColour);
    return box;
}

QString StretchTimeText(Stretch stretch, float duration)
{
    const QString unit = QStringLiteral("s");
    // The multi-argument arg() fills the places in a single pass, so the inserted texts are not
    // searched for further place markers.
    return QCoreApplication::translate("Diagrams", "%1 bis %2, Δt = %3")
        .arg(FormatValue(StretchStart(stretch, duration), 2, unit), FormatValue(StretchEnd(stretch, duration), 2, unit),
             FormatValue(StretchLength(stretch, duration), 2, unit));
}

QStringList FigureTexts(const DiagramRule &rule, const StretchFigures &figures, float scale, SpeedUnit speedUnit)
{
    // The digits follow the diagram's scale and not the single value, so all figures of one
    // diagram have the same number of decimals.
    const int decimals = DecimalsOf(rule, scale, speedUnit);
    const QString letter = QString::fromUtf8(rule.letter);
    const auto value = [&](double x) { return ValueIn(rule, x, decimals, speedUnit); };
    return {QStringLiteral("%1: %2 → %3, Δ%1 = %4").arg(letter, value(figures.atStart), value(figures.atEnd),
                                                           value(figures.difference)),
            QCoreApplication::translate("Diagrams", "Mittelwert %1, Min. %2, Max. %3")
                .arg(value(figures.mean), value(figures.minimum), value(figures.maximum))};
}

QString SecantText(const DiagramRule &rule, const Secant &secant, SpeedUnit speedUnit)
{
    const char *symbol = SecantSymbol(rule.id);
    // A null symbol marks a diagram without a secant; PaintStretchOver uses the same test to
    // decide whether to draw one.
    if (!symbol)
        return QString();
    if (!secant.ok)
        return StretchNoteText(secant.note);
    const char *unit = SecantUnit(rule.id);
    const QString letter = QString::fromUtf8(rule.letter);
    // The slope is a rate with a unit of its own, so its factor comes from that unit and not from
    // rule.unit.
    const double slope = secant.slope * SpeedFactorOf(unit, speedUnit);
    return QStringLiteral("%1 = Δ%2/Δt = %3")
        .arg(QString::fromUtf8(symbol), letter,
             FormatValue(slope, SlopeDecimals, SpeedUnitText(unit, speedUnit)));
}

QStringList FitTexts(const DiagramRule &rule, const FitResult &fit, float scale, SpeedUnit speedUnit)
{
    const QString name = fit.kind == FitKind::Line ? QCoreApplication::translate("Diagrams", "Ausgleichsgerade")
                                                   : QCoreApplication::translate("Diagrams", "Ausgleichsparabel");
    // A failed fit gives one line with the reason, a successful one gives two; the parameters are
    // not read in the first case.
    if (!fit.ok)
        return {name + QStringLiteral(": ") + StretchNoteText(fit.note)};
    const int decimals = DecimalsOf(rule, scale, speedUnit);
    QStringList parameters;
    for (int k = 0; k < fit.parameterCount; ++k) {
        const FitParameter &p = fit.parameters[size_t(k)];
        // In the curve's own unit as its values; a rate as the tangent's slope.
        const bool curveUnit = std::strcmp(p.unit, rule.unit) == 0;
        // On the s diagram, s₀ is in the curve's unit and takes the scale's decimals, while v is a
        // rate and takes two.
        parameters << FormatQuantity(QString::fromUtf8(p.symbol), p.value * SpeedFactorOf(p.unit, speedUnit),
                                     curveUnit ? decimals : SlopeDecimals, SpeedUnitText(p.unit, speedUnit));
    }
    // The deviation gets one decimal more than the values: 0,012 beside values such as 1,25.
    const QString rms = FormatQuantity(QStringLiteral("RMS"), fit.rms * SpeedFactorOf(rule.unit, speedUnit),
                                       decimals + 1, SpeedUnitText(rule.unit, speedUnit));
    const QString r2 = fit.r2Defined ? FormatQuantity(QStringLiteral("R²"), fit.r2, 4, QString())
                                     : QCoreApplication::translate("Diagrams", "R² nicht bestimmt");
    return {name + QStringLiteral(": ") + parameters.join(QStringLiteral(", ")), rms + QStringLiteral(", ") + r2};
}

QString StretchNoteText(StretchNote note)
{
    // There is no default case, so compilers can warn when a new note has no sentence here; the
    // return after the switch covers values outside the enumeration.
    switch (note) {
    case StretchNote::None:
        return QString();
    case StretchNote::NoDuration:
        return QCoreApplication::translate("Diagrams", "Der Abschnitt ist nur ein Zeitpunkt: keine Steigung");
    case StretchNote::TooFewForLine:
        return QCoreApplication::translate("Diagrams", "Zu wenige Werte für eine Ausgleichsgerade: mindestens 2 nötig");
    case StretchNote::TooFewForParabola:
        return QCoreApplication::translate("Diagrams", "Zu wenige Werte für eine Ausgleichsparabel: mindestens 3 nötig");
    case StretchNote::ConstantCurve:
        return QCoreApplication::translate("Diagrams", "Die Kurve ist konstant: R² ist nicht bestimmt");
    case StretchNote::MissingValues:
        return QCoreApplication::translate("Diagrams", "Im Abschnitt fehlen Werte: keine Ausgleichskurve");
    }
    return QString();
}

void PaintStretchOver(QImage &diagram, const MotionRecord &m, const DiagramRule &rule, Stretch stretch,
                      std::optional<FitKind> fit, SpeedUnit speedUnit)
{
    if (!IsDiagramPicture(diagram))
        return;
    stretch = NormalisedStretch(stretch.first, stretch.last);
    // The rule holds pointers to members, so the same code serves every diagram; curve and scale
    // must come from the same rule to fit together.
    const Curve &curve = m.*rule.curve;
    const float scale = m.*rule.scale;
    // The band goes first, so the fit, the secant and the boxes lie over its tint.
    PaintStretchBand(diagram, stretch);
    // The texts are collected while painting: three lines without a fit, four with a failed one
    // and five with a successful one.
    QStringList lines{StretchTimeText(stretch, m.totalTime)};
    lines << FigureTexts(rule, FiguresOf(m, rule.id, stretch), scale, speedUnit);
    if (fit) {
        const FitResult result = FitStretch(m, rule.id, stretch, *fit);
        // A failed fit draws nothing here, but its reason still reaches the box through FitTexts.
        PaintFittedCurve(diagram, result, scale);
        lines << FitTexts(rule, result, scale, speedUnit);
    }
    if (SecantSymbol(rule.id)) {
        const Secant secant = SecantOf(m, rule.id, stretch);
        PaintSecant(diagram, secant, scale, secant.ok ? SecantText(rule, secant, speedUnit) : QString());
    }
    // Painted last because the box is opaque and its text must not be crossed by the fit or the
    // secant.
    PaintStretchFigures(diagram, lines, stretch, curve, scale);
}
