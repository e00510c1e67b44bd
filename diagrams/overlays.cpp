// Areas and tangents over a painted diagram. The shading is written pixel by
// pixel, skipping the curve's and the marker's pixels, so it can never blur or
// hide them; the tangent and the labels go through QPainter for antialiased
// lines and text. Everything is placed in the diagram's logical pixels, so a
// picture with a device pixel ratio gets the same overlays, only sharper.
#include "overlays.h"

#include <cstring>

#include "diagramscaled.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>

#include <algorithm>
#include <map>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb CurveRed = DiagramCurve;
constexpr QRgb MarkerBlue = DiagramMarkerBlue;
constexpr QRgb AboveText = 0x1B6E2E; // the tints, dark enough for text
constexpr QRgb BelowText = 0xB45300;
constexpr int ZeroRow = 75;
constexpr int LabelMargin = 3;  // from the diagram's edge
constexpr int LabelPadding = 4; // inside the white box
constexpr int LabelPixelSize = 17;

// Whether the shading must leave a pixel alone. At ratio 1 the curve and the
// marker are their exact colours. At other ratios they are antialiased: their
// edges are red or blue blended over the grey grid or the white ground, with
// green the weakest channel and red or blue well above it. The tints, the grid
// and the grey comparison curves never look like that.
bool IsInk(QRgb pixel, bool antialiased)
{
    const QRgb colour = pixel & 0xFFFFFFu;
    if (colour == CurveRed || colour == MarkerBlue)
        return true;
    if (!antialiased)
        return false;
    constexpr int Tolerance = 2;   // of the blend's rounding
    constexpr int MinStrength = 12; // fainter edges may take the tint
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return g <= r + Tolerance && g <= b + Tolerance && std::max(r, b) - g >= MinStrength;
}

// pixel * (256 - alpha) / 256 + tint * alpha / 256, per channel, opaque.
inline QRgb Tinted(QRgb pixel, QRgb tint, uint alpha)
{
    const uint keep = 256 - alpha;
    const uint rb = (((pixel & 0xFF00FFu) * keep + (tint & 0xFF00FFu) * alpha) >> 8) & 0xFF00FFu;
    const uint g = (((pixel & 0x00FF00u) * keep + (tint & 0x00FF00u) * alpha) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// One line of a label, in its own colour; pieces follow each other on one line.
struct Piece {
    QString text;
    QRgb colour;
};
using LabelLine = std::vector<Piece>;

QSize LabelSize(const std::vector<LabelLine> &lines, const OverlayText &font)
{
    double width = 0.0;
    for (const LabelLine &line : lines) {
        double w = 0.0;
        for (const Piece &p : line)
            w += font.width(p.text);
        width = std::max(width, w);
    }
    return QSize(int(std::ceil(width)) + 2 * LabelPadding, int(lines.size()) * font.lineHeight() + 2 * LabelPadding);
}

// Pixels of the curve's polyline that fall into box: column x holds the rows
// from the previous sample's row to its own (the line rule's step never leaves
// that range), cut to the box's rows.
int CurveRowsIn(const Curve &curve, float scale, const QRect &box)
{
    int n = 0;
    const int from = std::max(box.left(), 1);
    int last = ValueToRow(curve[from - 1], scale);
    for (int x = from; x <= std::min(box.right(), SampleCount - 1); ++x) {
        const int row = ValueToRow(curve[x], scale);
        const int lo = std::max(std::min(last, row), box.top());
        const int hi = std::min(std::max(last, row), box.bottom());
        // In 64 bits: a curve far off the scale has rows near the ends of the int range.
        n += int(std::max<long long>(static_cast<long long>(hi) - lo + 1, 0));
        last = row;
    }
    return n;
}

// Of the four corners, the one whose box keeps clear of columns avoidFrom..avoidTo
// (where the marker or the tangent is) and hides the least of the curve; ties
// go to top right, top left, bottom right, bottom left in this order.
QRect ChooseCorner(QSize box, const Curve &curve, float scale, int avoidFrom, int avoidTo)
{
    const int left = LabelMargin;
    const int right = DiagramWidth - LabelMargin - box.width();
    const int top = LabelMargin;
    const int bottom = DiagramHeight - LabelMargin - box.height();
    const QRect candidates[] = {QRect(QPoint(right, top), box), QRect(QPoint(left, top), box),
                                QRect(QPoint(right, bottom), box), QRect(QPoint(left, bottom), box)};
    QRect best;
    long long bestScore = -1;
    for (const QRect &c : candidates) {
        long long score = CurveRowsIn(curve, scale, c);
        if (c.left() <= avoidTo && c.right() >= avoidFrom)
            score += 1000000;
        if (bestScore < 0 || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    return best;
}

QRect PlaceAndDrawLabel(QImage &image, const std::vector<LabelLine> &lines, const Curve &curve, float scale,
                        int avoidFrom, int avoidTo)
{
    const OverlayText &font = OverlayText::ofSize(LabelPixelSize);
    const QRect box = ChooseCorner(LabelSize(lines, font), curve, scale, avoidFrom, avoidTo);
    QPainter painter(&image);
    // Pixel-aligned fills: an antialiased outline would cost more than the text.
    painter.fillRect(box, QColor(0xA0, 0xA0, 0xA0));
    painter.fillRect(box.adjusted(1, 1, -1, -1), Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double y = box.top() + LabelPadding + font.ascent();
    for (const LabelLine &line : lines) {
        double x = box.left() + LabelPadding;
        for (const Piece &p : line) {
            painter.setPen(QColor::fromRgb(p.colour));
            font.draw(painter, QPointF(x, y), p.text);
            x += font.width(p.text);
        }
        y += font.lineHeight();
    }
    return box;
}

} // namespace

// Cuts the segment p0-p1 to the rectangle [x0, x1] x [y0, y1] (Liang-Barsky).
// False when nothing of it lies inside or a coordinate is not finite.
bool ClipSegment(QPointF &p0, QPointF &p1, double x0, double y0, double x1, double y1)
{
    if (!std::isfinite(p0.x()) || !std::isfinite(p0.y()) || !std::isfinite(p1.x()) || !std::isfinite(p1.y()))
        return false;
    const double dx = p1.x() - p0.x();
    const double dy = p1.y() - p0.y();
    double lo = 0.0, hi = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {p0.x() - x0, x1 - p0.x(), p0.y() - y0, y1 - p0.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0.0)
            lo = std::max(lo, r);
        else
            hi = std::min(hi, r);
    }
    if (lo > hi)
        return false;
    const QPointF start = p0;
    p0 = start + QPointF(dx, dy) * lo;
    p1 = start + QPointF(dx, dy) * hi;
    return true;
}

// The centre of the pixel that holds value at sample x: rows as ValueToRow
// gives them, but not rounded.
QPointF PixelCentre(double sample, double value, float scale)
{
    return QPointF(sample + 0.5, double(ZeroRow) - value * double(ZeroRow) / double(scale) + 0.5);
}

std::vector<QPolygonF> CurvePolylines(const std::function<QPointF(int)> &centre, int first, int last)
{
    // Cut just beyond the picture: caps and joins at an edge look like the rest,
    // and rows of values far off the scale never reach the rasteriser.
    constexpr double Slack = 4.0;
    std::vector<QPolygonF> lines;
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() >= 2)
            lines.push_back(line);
        line.clear();
    };
    for (int i = std::max(first, 0) + 1; i <= std::min(last, SampleCount - 1); ++i) {
        QPointF a = centre(i - 1);
        QPointF b = centre(i);
        if (!ClipSegment(a, b, -Slack, -Slack, DiagramWidth + Slack, DiagramHeight + Slack)) {
            flush();
            continue;
        }
        if (line.isEmpty() || line.constLast() != a) {
            flush();
            line << a;
        }
        line << b;
    }
    flush();
    return lines;
}

OverlayText::OverlayText(int pixelSize)
    : font_(QStringLiteral("Arial"))
{
    font_.setPixelSize(pixelSize);
    font_.setBold(true);
    raw_ = QRawFont::fromFont(font_);
}

const OverlayText &OverlayText::ofSize(int pixelSize)
{
    // Never destroyed: a font must not outlive the application that made it.
    static auto *const kept = new std::map<int, OverlayText>;
    auto it = kept->find(pixelSize);
    if (it == kept->end())
        it = kept->emplace(pixelSize, OverlayText(pixelSize)).first;
    return it->second;
}

int OverlayText::lineHeight() const { return qRound(raw_.ascent()) + qRound(raw_.descent()); }

double OverlayText::width(const QString &text) const
{
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    if (glyphs.contains(0u))
        return QFontMetricsF(font_).horizontalAdvance(text);
    double w = 0.0;
    for (const QPointF &advance : raw_.advancesForGlyphIndexes(glyphs))
        w += advance.x();
    return w;
}

void OverlayText::draw(QPainter &painter, QPointF baselineLeft, const QString &text) const
{
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    if (glyphs.contains(0u)) {
        painter.setFont(font_);
        painter.drawText(baselineLeft, text);
        return;
    }
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    double x = 0.0;
    for (const QPointF &advance : raw_.advancesForGlyphIndexes(glyphs)) {
        positions.append(QPointF(x, 0.0));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(baselineLeft, run);
}

QString FormatValue(double value, int decimals, const QString &unit)
{
    const QString suffix = unit.isEmpty() ? QString() : QStringLiteral(" ") + unit;
    if (!std::isfinite(value))
        return QStringLiteral("–") + suffix;
    decimals = std::clamp(decimals, 0, 6);
    const double size = std::fabs(value);
    QString digits = size >= 1e9 ? QString::number(size, 'e', decimals) : QString::number(size, 'f', decimals);
    // A German interface writes a decimal comma, an English one (its default
    // locale set at start-up) the locale's point.
    const QLocale locale;
    digits.replace(QLatin1Char('.'),
                   locale.language() == QLocale::English ? locale.decimalPoint() : QStringLiteral(","));
    // The sign only where a digit other than 0 is left after rounding.
    const bool showsNonZero = std::any_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    const QString sign = value < 0.0 && showsNonZero ? QStringLiteral("\u2212") : QString();
    return sign + digits + suffix;
}

QString FormatQuantity(const QString &symbol, double value, int decimals, const QString &unit)
{
    return symbol + QStringLiteral(" = ") + FormatValue(value, decimals, unit);
}

void TintAreaStrips(QImage &diagram, const Curve &rate, float scale, int fromK, int toK, const QRect &clip)
{
    if (!IsDiagramPicture(diagram))
        return;
    fromK = std::max(fromK, 0);
    toK = std::min(toK, SampleCount - 1);
    const QRect area = clip & diagram.rect();
    // Logical pixel k covers device pixels DeviceEdge(k) .. DeviceEdge(k + 1) - 1;
    // at ratio 1 that is pixel k alone.
    const double ratio = diagram.devicePixelRatio();
    const bool antialiased = ratio != 1.0;
    const auto edge = [ratio](int k) { return DeviceEdge(k, ratio); };
    const std::ptrdiff_t stride = diagram.bytesPerLine() / 4;
    auto *const bits = reinterpret_cast<QRgb *>(diagram.bits());
    for (int k = fromK; k < toK; ++k) {
        const int left = std::max(edge(k), area.left()), right = std::min(edge(k + 1), area.right() + 1);
        if (left >= right)
            continue;
        const int row = ValueToRow(rate[k], scale);
        // The strip's sign is the sample's, as in the sum; a strip too thin
        // to leave the zero row shades nothing.
        const bool above = rate[k] >= 0.0f;
        const int from = above ? std::max(row, 0) : ZeroRow + 1;
        const int to = above ? ZeroRow - 1 : std::min(row, DiagramHeight - 1);
        if (from > to)
            continue;
        const QRgb tint = above ? AreaAboveTint : AreaBelowTint;
        const int top = std::max(edge(from), area.top()), bottom = std::min(edge(to + 1), area.bottom() + 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                QRgb &p = bits[y * stride + x];
                if (!IsInk(p, antialiased))
                    p = Tinted(p, tint, AreaTintAlpha);
            }
    }
}

QRect PaintAreaLabel(QImage &diagram, const Curve &rate, float scale, int t, const AreaSplit &area,
                     const QString &label)
{
    if (!IsDiagramPicture(diagram))
        return QRect();
    t = std::clamp(t, 0, SampleCount - 1);
    std::vector<LabelLine> lines{{{label, LabelTextColour}}};
    if (area.above > 0.0 && area.below > 0.0) {
        // The net value told as its two parts, each in its tint's colour.
        lines.push_back({{QStringLiteral("= "), LabelTextColour},
                         {FormatValue(area.above, 2, QString()), AboveText},
                         {QStringLiteral(" \u2212 "), LabelTextColour},
                         {FormatValue(area.below, 2, QString()), BelowText}});
    }
    return PlaceAndDrawLabel(diagram, lines, rate, scale, t - 6, t + 6);
}

QRect PaintAreaUnder(QImage &diagram, const Curve &rate, float scale, int t, const AreaSplit &area,
                     const QString &label)
{
    if (!IsDiagramPicture(diagram))
        return QRect();
    TintAreaStrips(diagram, rate, scale, 0, std::clamp(t, 0, SampleCount - 1), diagram.rect());
    return PaintAreaLabel(diagram, rate, scale, t, area, label);
}

double SpeedFactorOf(const char *unit, SpeedUnit speedUnit)
{
    return unit && std::strcmp(unit, "m/s") == 0 ? SpeedUnitFactor(speedUnit) : 1.0;
}

QString SpeedUnitText(const char *unit, SpeedUnit speedUnit)
{
    if (unit && std::strcmp(unit, "m/s") == 0 && speedUnit == SpeedUnit::KilometresPerHour)
        return QStringLiteral("km/h");
    return QString::fromUtf8(unit);
}

QRect PaintTangent(QImage &sDiagram, const MotionRecord &m, int t, SpeedUnit speedUnit)
{
    if (!IsDiagramPicture(sDiagram))
        return QRect();
    t = std::clamp(t, 0, SampleCount - 1);
    const TangentSegment seg = PositionTangent(m, t, TangentHalfWidth);
    QPointF from = PixelCentre(seg.fromSample, seg.fromValue, m.sScale);
    QPointF to = PixelCentre(seg.toSample, seg.toValue, m.sScale);
    const QPointF touch = PixelCentre(t, double(m.sCurve[t]), m.sScale);
    {
        QPainter painter(&sDiagram);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(QRect(0, 0, DiagramWidth, DiagramHeight));
        // Cut to just beyond the image first: a curve far off the scale would
        // hand the rasteriser coordinates it cannot hold.
        if (ClipSegment(from, to, -4.0, -4.0, DiagramWidth + 4.0, DiagramHeight + 4.0)) {
            painter.setPen(QPen(QColor::fromRgb(TangentColour), 2.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(from, to);
        }
        if (std::isfinite(touch.y()) && touch.y() > -4.0 && touch.y() < DiagramHeight + 4.0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(TangentColour));
            painter.drawEllipse(touch, 3.0, 3.0);
        }
    }
    const QString text = QCoreApplication::translate("Diagrams", "Steigung: %1")
                             .arg(FormatValue(PositionSlope(m, t) * SpeedFactorOf("m/s", speedUnit), 2,
                                              SpeedUnitText("m/s", speedUnit)));
    return PlaceAndDrawLabel(sDiagram, {{{text, TangentColour}}}, m.sCurve, m.sScale, int(seg.fromSample) - 2,
                             int(seg.toSample) + 2);
}
