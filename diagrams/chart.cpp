// The chart of a motion's diagrams, as vectors. See chart.h.
#include "chart.h"

#include "analysis.h"
#include "diagramnames.h"
#include "diagrampainter.h"
#include "overlays.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// In units (chart.h).
constexpr double Pad = 14;         // around the whole chart
constexpr double TitleHeight = 30; // the caption above a plot
constexpr double TitleGap = 10;
constexpr double TimeLabelHeight = 28;
constexpr double BlockGap = 22;
// The gutters, like the other lengths here, are multiplied by u when used. LayOutChart takes both
// off the width, so changing one moves the plot and also the height that ChartSize works out.
constexpr double LeftGutter = 66;  // the value labels
constexpr double RightGutter = 34; // the "t" of the time axis
constexpr double PictureAspect = 3.0;

constexpr double Rows = 150.0; // the window's diagram height: +scale at row 0, zero at 75
// One column per sample, with sample i at the left edge of column i. The last sample therefore
// lies one column short of the right edge, which is position SampleCount.
constexpr double Columns = SampleCount;

const QColor Red(DiagramCurve);
const QColor Blue(DiagramMarkerBlue);
const QColor DarkGrey(DiagramGridDark);
const QColor LightGrey(DiagramGridLight);
const QColor GhostGrey(0x90, 0x90, 0x90);
const QColor AboveTextColour(0x1B, 0x6E, 0x2E); // the tints, dark enough for text (as overlays.cpp)
const QColor BelowTextColour(0xB4, 0x53, 0x00);

QFont ChartFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Qt refuses a pixel size of zero or less, so a very small chart keeps text of one pixel.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

QPen Line(const QColor &colour, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPen pen(colour, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Mapping divides by the scale and the total, and the step functions take their logarithm, so both
// must be positive and finite. A NaN fails the first comparison and becomes 10 as well.
double SaneScale(double scale) { return scale > 0.0 && std::isfinite(scale) ? scale : 10.0; }
double SaneTotal(double total) { return total > 0.0 && std::isfinite(total) ? total : 10.0; }

// A number as the interface writes it: a decimal comma unless the interface is English.
QString Number(double value)
{
    // QString::number writes a point whatever the locale, so there is just one character to
    // replace. Six significant digits hide rounding noise such as 0.30000000000000004, and 1000000
    // comes out in exponent form.
    QString text = QString::number(value, 'g', 6);
    const QLocale locale;
    text.replace(QLatin1Char('.'),
                 locale.language() == QLocale::English ? locale.decimalPoint() : QStringLiteral(","));
    return text;
}

bool IsMultiple(double value, double step)
{
    // A quotient of computed steps is rarely exact: 0.3 / 0.1 falls just below 3. The tolerance is
    // 1e-6 for quotients up to 1 and grows in proportion beyond that.
    const double r = value / step;
    return std::abs(r - std::round(r)) < 1e-6 * std::max(1.0, std::abs(r));
}

double MinorOf(double major)
{
    // Brings the step to a mantissa from 1 up to 10: 20 gives 2 and is split in four (5), 25 gives
    // 2.5 and is split in five (5). The 1e-9 keeps a logarithm just below a whole number from
    // slipping a decade down.
    const double mantissa = major / std::pow(10.0, std::floor(std::log10(major) + 1e-9));
    return std::abs(mantissa - 2.0) < 1e-6 ? major / 4.0 : major / 5.0;
}

// The curve as polylines in (column, row) units, each segment cut to the rows
// just outside the diagram: far-off values (a float can reach 3.4e38) would
// otherwise give coordinates no paint engine handles well, and a segment that
// only passes through still shows its visible part.
std::vector<QPolygonF> CurvePieces(const Curve &curve, double scale)
{
    std::vector<QPolygonF> pieces;
    const auto rowOf = [scale](float value) { return 75.0 - double(value) * 75.0 / scale; };
    // Two rows beyond the plot on either side, so the ends made by cutting lie outside the frame,
    // where the clip set in PaintBlock hides them.
    constexpr double lo = -2.0, hi = Rows + 2.0;
    QPolygonF current;
    bool joined = false; // the previous segment reached its end unclipped
    // Ends the current polyline. Fewer than two points make no line and are dropped; clearing
    // joined makes the next segment start with its own first point.
    const auto flush = [&] {
        if (current.size() >= 2)
            pieces.push_back(current);
        current.clear();
        joined = false;
    };
    for (int i = 0; i + 1 < SampleCount; ++i) {
        const double r0 = rowOf(curve[std::size_t(i)]);
        const double r1 = rowOf(curve[std::size_t(i) + 1]);
        // A sample that is not finite removes both segments touching it, which leaves a gap
        // instead of a line to an invented point.
        if (!std::isfinite(r0) || !std::isfinite(r1)) {
            flush();
            continue;
        }
        double t0 = 0.0, t1 = 1.0;
        // A level segment would divide by zero below, so it is either kept whole or dropped here.
        if (r0 == r1) {
            if (r0 < lo || r0 > hi) {
                flush();
                continue;
            }
        } else {
            // The fractions of the segment at which it crosses the two limits; min and max make
            // rising and falling segments alike. At scale 10, values 0 and 40 give rows 75 and
            // -225, so ta is about 0.257 and tb about -0.257. The part from 0 to 0.257 is kept and
            // ends at row -2.
            const double ta = (lo - r0) / (r1 - r0);
            const double tb = (hi - r0) / (r1 - r0);
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
            // The kept range is empty when both ends lie beyond the same limit.
            if (t0 > t1) {
                flush();
                continue;
            }
        }
        const QPointF from(i + t0, r0 + t0 * (r1 - r0));
        const QPointF to(i + t1, r0 + t1 * (r1 - r0));
        // The polyline goes on only if the last segment reached its end sample and this one starts
        // uncut at the same sample. Anything else would draw a false line between two cut points.
        if (!(joined && t0 == 0.0)) {
            flush();
            current << from;
        }
        current << to;
        // The exact comparison holds because an uncut segment has t1 set to the constant 1.0, not
        // to a computed value near it.
        joined = t1 == 1.0;
    }
    flush();
    return pieces;
}

// One line of a label, in pieces of their own colours.
struct Piece {
    QString text;
    QColor colour;
};
using LabelLine = std::vector<Piece>;

// Mapping of one block's samples, times and values to the page.
struct Mapping {
    QRectF plot;
    // Positive and finite, as is total: PaintBlock puts both through the Sane functions before it
    // builds a Mapping. It is in the unit shown, so values passed to yOfValue must be in that unit
    // too.
    double scale;
    double total;
    double xOfSample(double i) const { return plot.left() + i * plot.width() / Columns; }
    double xOfTime(double t) const { return plot.left() + t / total * plot.width(); }
    double yOfRow(double row) const { return plot.top() + row * plot.height() / Rows; }
    // +scale lands on row 0, zero on row 75 and -scale on row 150. Nothing is clamped, so a larger
    // value gives a position outside the plot.
    double yOfValue(double v) const { return yOfRow(75.0 - v * 75.0 / scale); }
    QPointF at(const QPointF &columnRow) const { return QPointF(xOfSample(columnRow.x()), yOfRow(columnRow.y())); }
};

// Writes the label lines in a white box in the corner of the plot that stays
// clear of the page's x range avoidFrom..avoidTo and hides the least of the curve.
void PaintLabelBox(QPainter &painter, double u, const Mapping &map, const Curve *curve,
                   const std::vector<LabelLine> &lines, double avoidFrom, double avoidTo)
{
    if (lines.empty())
        return;
    const QFont font = ChartFont(15 * u, true);
    // Measured for the device painted on, so the box fits the text at that device's resolution.
    const QFontMetricsF metrics(font, painter.device());
    double width = 0.0;
    for (const LabelLine &line : lines) {
        double w = 0.0;
        for (const Piece &p : line)
            w += metrics.horizontalAdvance(p.text);
        width = std::max(width, w);
    }
    const double padding = 5 * u, margin = 5 * u;
    const QSizeF size(width + 2 * padding, lines.size() * metrics.height() + 2 * padding);
    const QRectF &plot = map.plot;
    const double left = plot.left() + margin, right = plot.right() - margin - size.width();
    const double top = plot.top() + margin, bottom = plot.bottom() - margin - size.height();
    // The order is the preference: on equal scores the earlier corner stays, so a plot with
    // nothing in the way gets its labels at the top right.
    const QRectF candidates[] = {QRectF(QPointF(right, top), size), QRectF(QPointF(left, top), size),
                                 QRectF(QPointF(right, bottom), size), QRectF(QPointF(left, bottom), size)};
    QRectF best = candidates[0];
    long long bestScore = -1;
    for (const QRectF &c : candidates) {
        long long score = 0;
        if (curve) {
            for (int i = 0; i < SampleCount; ++i) {
                const QPointF p(map.xOfSample(i), map.yOfValue(double((*curve)[std::size_t(i)])));
                score += c.contains(p) ? 1 : 0;
            }
        }
        // A large penalty, not an exclusion: if all four corners overlap the avoided range, the
        // one covering the fewest samples still wins and the labels are not lost.
        if (c.left() <= avoidTo && c.right() >= avoidFrom)
            score += 1000000;
        if (bestScore < 0 || score < bestScore) {
            best = c;
            bestScore = score;
        }
    }
    painter.setPen(Line(QColor(0xA0, 0xA0, 0xA0), 1.0 * u));
    painter.setBrush(Qt::white);
    painter.drawRect(best);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font);
    // drawText takes the baseline, not the top of the text, hence the ascent.
    double y = best.top() + padding + metrics.ascent();
    for (const LabelLine &line : lines) {
        double x = best.left() + padding;
        for (const Piece &p : line) {
            painter.setPen(p.colour);
            painter.drawText(QPointF(x, y), p.text);
            x += metrics.horizontalAdvance(p.text);
        }
        y += metrics.height();
    }
}

// The strips rate[0..t-1] between the curve and zero, above and below, as the window shades them.
void PaintAreas(QPainter &painter, const Mapping &map, const Curve &rate, int t)
{
    const double limit = map.scale * 1.02; // just beyond the frame, which clips
    // Each pass flattens the samples of the other sign onto the zero line, so one polygon covers
    // all strips of one side and gets one tint.
    for (const bool above : {true, false}) {
        QPolygonF outline;
        outline << QPointF(map.xOfSample(0), map.yOfValue(0.0));
        for (int k = 0; k < t; ++k) {
            double v = double(rate[std::size_t(k)]);
            // This must come before the clamp, which would let a NaN through into the polygon.
            // Infinite samples count as zero here too.
            if (!std::isfinite(v))
                v = 0.0;
            v = above ? std::clamp(v, 0.0, limit) : std::clamp(v, -limit, 0.0);
            // Each sample holds its value over the whole column up to the next one, so the edge is
            // a staircase. Sample t itself adds no strip, and at t = 0 the outline has no area.
            outline << QPointF(map.xOfSample(k), map.yOfValue(v)) << QPointF(map.xOfSample(k + 1), map.yOfValue(v));
        }
        outline << QPointF(map.xOfSample(t), map.yOfValue(0.0));
        QColor tint(above ? AreaAboveTint : AreaBelowTint);
        tint.setAlpha(AreaTintAlpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawPolygon(outline);
    }
    painter.setBrush(Qt::NoBrush);
}

// Paints one diagram from back to front: white ground, grid, areas, zero axis, previous curve,
// current curve, marks at the moment, label box. These are clipped to the plot; the frame, ticks
// and axis labels come after the clip is lifted because they reach outside it. The painter's pen,
// brush and font are left changed.
void PaintBlock(QPainter &painter, double u, const ChartBlock &block, const MotionRecord &m,
                const ChartOptions &options)
{
    const DiagramRule &rule = RuleOf(block.id);
    // Speeds told in km/h: the v diagram's values, scale and labels in it; the data stay m/s.
    const double told = SpeedFactorOf(rule.unit, options.speedUnit);
    const auto inUnit = [told](const Curve &c) {
        Curve shown;
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i] = StoreSample(double(c[i]) * told);
        return shown;
    };
    // Without a conversion, curve refers straight to the record and nothing is copied. The
    // converted curves are named locals because curve and previous refer to them until the end of
    // the function.
    const Curve converted = told != 1.0 ? inUnit(m.*rule.curve) : Curve{};
    const Curve &curve = told != 1.0 ? converted : m.*rule.curve;
    const Curve previousConverted =
        told != 1.0 && options.previous[block.id] ? inUnit(*options.previous[block.id]) : Curve{};
    const Curve *previous = told != 1.0 && options.previous[block.id] ? &previousConverted : options.previous[block.id];
    // The scale is multiplied by the same factor as the samples, so a change of unit leaves the
    // curve's shape alone and changes only the grid and labels. With a factor of 3.6, a scale of
    // 10 becomes 36.
    const Mapping map{block.plot, SaneScale(double(m.*rule.scale) * told), SaneTotal(double(m.totalTime))};
    const QRectF &plot = block.plot;
    const bool drawn = !options.blank && !options.hiddenCurves.has(block.id);
    // t is -1 for a blank chart, a hidden curve or no moment, and everything drawn at the moment
    // tests t >= 0. A new overlay must do the same, or it would give away a curve that is meant to
    // stay hidden. A moment past the end is held at the last sample.
    const int t = drawn && options.moment >= 0 ? std::min(options.moment, SampleCount - 1) : -1;

    painter.setPen(Qt::black);
    painter.setFont(ChartFont(17 * u, true));
    painter.drawText(block.title, Qt::AlignLeft | Qt::AlignBottom, ChartCaption(block.id, options.speedUnit));

    painter.fillRect(plot, Qt::white);
    painter.save();
    painter.setClipRect(plot);

    // The grid: light lines at the minor steps, darker ones at the major steps.
    const AxisSteps time = TimeSteps(map.total);
    const AxisSteps value = ValueSteps(map.scale);
    // Minor lines go first so the major ones lie over them where they cross.
    for (const bool major : {false, true}) {
        painter.setPen(major ? Line(DarkGrey, 1.2 * u) : Line(LightGrey, 1.0 * u));
        const double tStep = major ? time.major : time.minor;
        // Starts at 1 and stops just short of the total, because the frame already draws both
        // edges. The small factor keeps rounding from adding a line on the right edge.
        for (int k = 1; k * tStep < map.total * (1 - 1e-9); ++k) {
            if (!major && IsMultiple(k * tStep, time.major))
                continue;
            const double x = map.xOfTime(k * tStep);
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        const double vStep = major ? value.major : value.minor;
        for (int k = 1; k * vStep < map.scale * (1 - 1e-9); ++k) {
            if (!major && IsMultiple(k * vStep, value.major))
                continue;
            // Zero is left out here and drawn later as the time axis, above the tinted areas.
            for (const double v : {k * vStep, -k * vStep})
                painter.drawLine(QPointF(plot.left(), map.yOfValue(v)), QPointF(plot.right(), map.yOfValue(v)));
        }
    }

    if (t >= 0 && options.calculus && rule.areaSymbol)
        PaintAreas(painter, map, curve, t);

    // The time axis at zero.
    painter.setPen(Line(Qt::black, 1.4 * u));
    painter.drawLine(QPointF(plot.left(), map.yOfValue(0)), QPointF(plot.right(), map.yOfValue(0)));

    const auto drawCurve = [&](const Curve &c, const QPen &pen) {
        // One path of all pieces: an SVG keeps it as one <path>.
        QPainterPath path;
        for (const QPolygonF &piece : CurvePieces(c, map.scale)) {
            path.moveTo(map.at(piece.constFirst()));
            for (int i = 1; i < piece.size(); ++i)
                path.lineTo(map.at(piece[i]));
        }
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    if (drawn && previous)
        drawCurve(*previous, Line(GhostGrey, 1.4 * u, Qt::RoundCap));
    if (drawn)
        drawCurve(curve, Line(Red, (options.thick ? 4.5 : 2.5) * u, Qt::RoundCap));

    // A range that ends before it begins means that nothing is to be avoided yet; the cursor code
    // below tests for exactly this.
    double avoidFrom = 0, avoidTo = -1;
    std::vector<LabelLine> lines;
    // A rule without an area symbol gets the tangent, one with a symbol gets the areas, so a
    // diagram never shows both.
    if (t >= 0 && options.calculus && !rule.areaSymbol) {
        const TangentSegment seg = PositionTangent(m, t, TangentHalfWidth);
        const auto rowOf = [&](double v) { return 75.0 - v * 75.0 / map.scale; };
        QPointF from(seg.fromSample, rowOf(seg.fromValue)), to(seg.toSample, rowOf(seg.toValue));
        const QColor violet(TangentColour);
        // The limits lie four columns and rows outside the plot, so an end cut there stays out of
        // sight.
        if (ClipSegment(from, to, -4.0, -4.0, Columns + 4.0, Rows + 4.0)) {
            painter.setPen(Line(violet, 2.2 * u));
            painter.drawLine(map.at(from), map.at(to));
        }
        const QPointF touch(map.xOfSample(t), map.yOfValue(double(curve[std::size_t(t)])));
        // The margin of 10 units exceeds the dot's radius, so a dot centred just outside still
        // shows its visible part, while far-off or non-finite positions never reach the painter.
        if (std::isfinite(touch.y()) && plot.adjusted(-10 * u, -10 * u, 10 * u, 10 * u).contains(touch)) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(violet);
            painter.drawEllipse(touch, 3.5 * u, 3.5 * u);
            painter.setBrush(Qt::NoBrush);
        }
        avoidFrom = map.xOfSample(seg.fromSample) - 4 * u;
        avoidTo = map.xOfSample(seg.toSample) + 4 * u;
        lines.push_back({{QCoreApplication::translate("Diagrams", "Steigung: %1")
                              .arg(FormatValue(PositionSlope(m, t) * SpeedFactorOf("m/s", options.speedUnit), 2,
                                               SpeedUnitText("m/s", options.speedUnit))),
                          violet}});
    }
    if (t >= 0) {
        // The time cursor and the window's marker circle (v lags one sample, as there).
        const double x = map.xOfSample(t);
        QPen dashed = Line(Blue, 1.0 * u);
        dashed.setDashPattern({4.0, 3.0});
        painter.setPen(dashed);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        // The circle sits at the cursor's x but takes its height from markerLag samples earlier.
        // With a lag of 1, moment 5 shows the value of sample 4, and moment 0 stays at sample 0.
        const double marked = double(curve[std::size_t(std::max(t - rule.markerLag, 0))]);
        const QPointF centre(x, map.yOfValue(marked));
        if (std::isfinite(centre.y()) && plot.adjusted(-10 * u, -10 * u, 10 * u, 10 * u).contains(centre)) {
            painter.setPen(Line(Blue, 1.8 * u));
            painter.drawEllipse(centre, 5 * u, 5 * u);
        }
        // Applies only if no tangent has claimed a range, as the tangent's range is the one the
        // label box should keep clear of.
        if (avoidTo < avoidFrom) {
            avoidFrom = x - 8 * u;
            avoidTo = x + 8 * u;
        }
    }
    if (t >= 0 && options.calculus && rule.areaSymbol) {
        // The area of the data, in the unit its quantity is told in (Δs in m, Δv maybe in km/h).
        const AreaSplit area = AreaUpTo(m.*rule.curve, m.timeStep, t);
        const double areaTold = SpeedFactorOf(rule.areaUnit, options.speedUnit);
        const QColor text(LabelTextColour);
        lines.push_back({{FormatQuantity(QString::fromUtf8(rule.areaSymbol), area.net * areaTold, 2,
                                         SpeedUnitText(rule.areaUnit, options.speedUnit)),
                          text}});
        // The split is worth a line only when both sides count; with one side empty it would
        // repeat the net value.
        if (area.above > 0.0 && area.below > 0.0)
            lines.push_back({{QStringLiteral("= "), text},
                             {FormatValue(area.above * areaTold, 2, QString()), AboveTextColour},
                             {QStringLiteral(" \u2212 "), text},
                             {FormatValue(area.below * areaTold, 2, QString()), BelowTextColour}});
    }
    if (t >= 0 && options.values) {
        const QString seconds = FormatValue(double(t) * double(m.timeStep), 2, QStringLiteral("s"));
        lines.push_back({{QStringLiteral("%1(%2) = %3")
                              .arg(QString::fromUtf8(rule.letter), seconds,
                                   FormatValue(double(curve[std::size_t(t)]), 2,
                                               SpeedUnitText(rule.unit, options.speedUnit))),
                          QColor(LabelTextColour)}});
    }
    // With the curve hidden no label lines were added either, so the call returns at once.
    PaintLabelBox(painter, u, map, drawn ? &curve : nullptr, lines, avoidFrom, avoidTo);
    painter.restore();

    // The frame, which is the value axis on its left.
    painter.setPen(Line(Qt::black, 1.6 * u, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    painter.setPen(Qt::black);
    painter.setFont(ChartFont(15 * u, true));
    std::vector<double> values;
    const QStringList valueLabels = ValueLabels(map.scale, &values);
    for (int k = 0; k < valueLabels.size(); ++k) {
        const double y = map.yOfValue(values[std::size_t(k)]);
        // The box ends 8 units left of the plot, which leaves room for the 5-unit tick, and is
        // centred on the value's height.
        const QRectF box(plot.left() - LeftGutter * u, y - 12 * u, LeftGutter * u - 8 * u, 24 * u);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, valueLabels[k]);
        painter.drawLine(QPointF(plot.left() - 5 * u, y), QPointF(plot.left(), y)); // a tick
    }
    std::vector<double> times;
    const QStringList timeLabels = TimeLabels(map.total, &times);
    for (int k = 0; k < timeLabels.size(); ++k) {
        const double x = map.xOfTime(times[std::size_t(k)]);
        const QRectF box(x - 40 * u, plot.bottom() + 4 * u, 80 * u, TimeLabelHeight * u - 4 * u);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, timeLabels[k]);
    }
    painter.setFont(ChartFont(17 * u, true));
    painter.drawText(QRectF(plot.right() + 6 * u, map.yOfValue(0) - 13 * u, RightGutter * u, 26 * u),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("t"));
}

int BlockCount(const ChartOptions &options)
{
    int n = 0;
    for (int k = 0; k < DiagramCount; ++k)
        n += options.diagrams.has(DiagramId(k)) ? 1 : 0;
    return n;
}

// The height of a chart's parts other than its plots, in units.
double FixedHeight(int blocks)
{
    // Each block has its own title, gap and time labels, but gaps between blocks number one fewer.
    // Two blocks take 28 + 2 * 68 + 22 = 186 units. LayOutChart must advance y by the same parts,
    // or the last block would miss the bottom padding.
    return blocks <= 0 ? 0.0 : 2 * Pad + blocks * (TitleHeight + TitleGap + TimeLabelHeight) + (blocks - 1) * BlockGap;
}

} // namespace

AxisSteps TimeSteps(double total)
{
    total = SaneTotal(total);
    // Starts two decades below the total, where even the largest mantissa gives too many
    // intervals, and climbs, so the first fit is the smallest step. For 30 s, 1 gives 30
    // intervals, 2 gives 15 and 5 gives 6, so 5 is taken. The steps keep growing, which ends the
    // loop.
    for (int e = int(std::floor(std::log10(total))) - 2;; ++e) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * std::pow(10.0, e);
            if (total / step <= 12.0 + 1e-9)
                return AxisSteps{step, mantissa == 2.0 ? step / 4.0 : step / 5.0};
        }
    }
}

AxisSteps ValueSteps(double scale)
{
    scale = SaneScale(scale);
    const int top = int(std::floor(std::log10(scale)));
    // Goes from large steps to small, so the first match is the largest. For 25, the steps 50, 25
    // and 20 give fewer than 2 parts, 10 does not divide evenly, and 5 gives 5 parts. Two decades
    // further down every step gives more than 5 parts.
    for (int e = top; e >= top - 2; --e) {
        for (const double mantissa : {5.0, 2.5, 2.0, 1.0}) {
            const double step = mantissa * std::pow(10.0, e);
            const double parts = scale / step;
            if (parts >= 2.0 - 1e-9 && parts <= 5.0 + 1e-9 && IsMultiple(scale, step))
                return AxisSteps{step, MinorOf(step)};
        }
    }
    // No step divides the scale evenly: about a quarter of it.
    const double quarter = scale / 4.0;
    // Rounds a quarter of the scale up to the next round step. For 7 the quarter is 1.75 and the
    // power 1, so the step is 2; for 36 the quarter is 9 and the step 10.
    const double power = std::pow(10.0, std::floor(std::log10(quarter)));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (mantissa * power >= quarter * (1 - 1e-9))
            return AxisSteps{mantissa * power, MinorOf(mantissa * power)};
    }
    return AxisSteps{quarter, quarter / 5.0};
}

QStringList ValueLabels(double scale, std::vector<double> *values)
{
    scale = SaneScale(scale);
    const double step = ValueSteps(scale).major;
    std::vector<double> at;
    // The small addition keeps a quotient just under a whole number from losing the outermost
    // label.
    const int n = int(std::floor(scale / step + 1e-9));
    for (int k = n; k >= -n; --k)
        at.push_back(std::abs(k) == 0 ? 0.0 : k * step);
    // An edge gets its label only if it is at least 0.4 steps from the last one, so the texts do
    // not run into each other. Scale 36 with step 10 leaves 6 and gets +36 and −36; scale 32
    // leaves 2 and ends at 30.
    if (!IsMultiple(scale, step) && scale - n * step >= 0.4 * step) {
        // The edges, where no step lands.
        at.insert(at.begin(), scale);
        at.push_back(-scale);
    }
    QStringList labels;
    for (const double v : at)
        labels << (v > 0 ? QStringLiteral("+") + Number(v)
                   : v < 0 ? QStringLiteral("\u2212") + Number(-v)
                           : QStringLiteral("0"));
    // Same order and length as the labels; PaintBlock pairs the two lists by index.
    if (values)
        *values = at;
    return labels;
}

QStringList TimeLabels(double total, std::vector<double> *times)
{
    total = SaneTotal(total);
    const double step = TimeSteps(total).major;
    QStringList labels;
    std::vector<double> at;
    const int n = int(std::floor(total / step + 1e-9));
    for (int k = 0; k <= n; ++k) {
        at.push_back(k * step);
        labels << (k == 0 ? QStringLiteral("0") : QStringLiteral("%1 s").arg(Number(k * step)));
    }
    if (times)
        *times = at;
    return labels;
}

QString ChartCaption(DiagramId id, SpeedUnit speedUnit)
{
    // Both placeholders are filled in one call, so a percent sign in the first text could not be
    // taken for the second placeholder.
    return QCoreApplication::translate("Chart", "%1 in %2", "quantity and unit: Ort s in m")
        .arg(QuantityName(id), SpeedUnitText(RuleOf(id).unit, speedUnit));
}

std::vector<ChartBlock> LayOutChart(const QRectF &area, const ChartOptions &options, double unit, double minAspect)
{
    const double u = unit > 0 ? unit : ChartUnit(area.width());
    const int n = BlockCount(options);
    std::vector<ChartBlock> blocks;
    if (n == 0)
        return blocks;
    const double left = area.left() + (Pad + LeftGutter) * u;
    // An area narrower than the padding and gutters gives plots of zero width, not negative ones.
    const double width = std::max(0.0, area.width() - (2 * Pad + LeftGutter + RightGutter) * u);
    // What the fixed parts leave is shared equally. An area of 1000 by 800 with u = 1 and two
    // blocks gives (800 - 186) / 2 = 307 for each plot, below the cap of 872 / 1.4.
    double height = std::max(0.0, (area.height() - FixedHeight(n) * u) / n);
    if (minAspect > 0)
        height = std::min(height, width / minAspect);
    double y = area.top() + Pad * u;
    for (int k = 0; k < DiagramCount; ++k) {
        if (!options.diagrams.has(DiagramId(k)))
            continue;
        ChartBlock block;
        block.id = DiagramId(k);
        // The caption starts to the left of the plot, above the value labels, and is wider by the
        // same amount, so it still ends at the plot's right edge.
        block.title = QRectF(left - LeftGutter * u * 0.6, y, width + LeftGutter * u * 0.6, TitleHeight * u);
        y += (TitleHeight + TitleGap) * u;
        block.plot = QRectF(left, y, width, height);
        y += height + (TimeLabelHeight + BlockGap) * u;
        blocks.push_back(block);
    }
    return blocks;
}

QSizeF ChartSize(const ChartOptions &options, double width)
{
    const double u = ChartUnit(width);
    const int n = BlockCount(options);
    const double plotWidth = width - (2 * Pad + LeftGutter + RightGutter) * u;
    // The inverse of LayOutChart at the default unit: width 1000 with two blocks gives 186 + 2 *
    // 872 / 3, about 767, and laying out that size returns plots of 3 to 1. The fixed lengths must
    // stay the same in both functions.
    return QSizeF(width, FixedHeight(n) * u + n * plotWidth / PictureAspect);
}

void PaintChart(QPainter &painter, const QRectF &area, const MotionRecord &m, const ChartOptions &options,
                double unit, double minAspect)
{
    const double u = unit > 0 ? unit : ChartUnit(area.width());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, Qt::white);
    // The resolved u is handed on, so the layout and the painting of each block use the same unit
    // even when the caller passed 0.
    for (const ChartBlock &block : LayOutChart(area, options, u, minAspect))
        PaintBlock(painter, u, block, m, options);
    painter.restore();
}
