// The printed page. Every length is a multiple of a thousandth of the page's
// width (see Unit), so the page looks the same at any resolution. The diagrams keep the
// window's proportions (750 x 150), its colours and its mapping of values to
// heights, but their lines are drawn as vectors instead of pixels.
#include "printpage.h"

#include "diagrampainter.h"
#include "diagramtable.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// In thousandths of the page width.
constexpr double Margin = 80;
constexpr double TopMargin = 60;
constexpr double HeaderHeight = 40;
constexpr double AfterHeader = 40;
constexpr double TitleHeight = 26;
constexpr double TitleGap = 4;
constexpr double TimeLabelHeight = 26;
constexpr double BlockGap = 34;
constexpr double ScaleGutter = 50; // the +10, 0, -10 marks left of a diagram
constexpr double RightGutter = 30; // the "t" right of the time axis

constexpr double Rows = 150.0; // the window's diagram height in rows
constexpr double Columns = SampleCount;

// The captions of the window's diagrams, in DiagramId order, translated as
// the window's own.
const char *const Titles[DiagramCount] = {QT_TRANSLATE_NOOP("Layout", "Ort s in m"),
                                          QT_TRANSLATE_NOOP("Layout", "Geschwindigkeit v in m/s"),
                                          QT_TRANSLATE_NOOP("Layout", "Beschleunigung in m/s²")};

const QColor Red(DiagramCurve);
const QColor DarkGrey(DiagramGridDark);
const QColor LightGrey(DiagramGridLight);

// Numbers and the date as the interface writes them: German, unless the
// program was started in English (its default locale then is an English one).
QLocale PageLocale()
{
    QLocale locale =
        QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}



QFont PageFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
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

// The curve as polylines in (column, row) units, each segment cut to the rows
// just outside the diagram: far-off values (a float can reach 3.4e38) would
// otherwise give coordinates no paint engine handles well, and a segment that
// only passes through still shows its visible part.
std::vector<QPolygonF> CurvePieces(const Curve &curve, float scale)
{
    std::vector<QPolygonF> pieces;
    if (!(scale > 0.0f) || !std::isfinite(scale))
        return pieces;
    const auto rowOf = [scale](float value) { return 75.0 - double(value) * 75.0 / double(scale); };
    constexpr double lo = -2.0, hi = Rows + 2.0;
    QPolygonF current;
    bool joined = false; // the previous segment reached its end unclipped
    const auto flush = [&] {
        if (current.size() >= 2)
            pieces.push_back(current);
        current.clear();
        joined = false;
    };
    for (int i = 0; i + 1 < SampleCount; ++i) {
        const double r0 = rowOf(curve[std::size_t(i)]);
        const double r1 = rowOf(curve[std::size_t(i) + 1]);
        if (!std::isfinite(r0) || !std::isfinite(r1)) {
            flush();
            continue;
        }
        double t0 = 0.0, t1 = 1.0;
        if (r0 == r1) {
            if (r0 < lo || r0 > hi) {
                flush();
                continue;
            }
        } else {
            const double ta = (lo - r0) / (r1 - r0);
            const double tb = (hi - r0) / (r1 - r0);
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
            if (t0 > t1) {
                flush();
                continue;
            }
        }
        const QPointF from(i + t0, r0 + t0 * (r1 - r0));
        const QPointF to(i + t1, r0 + t1 * (r1 - r0));
        if (!(joined && t0 == 0.0)) {
            flush();
            current << from;
        }
        current << to;
        joined = t1 == 1.0;
    }
    flush();
    return pieces;
}

void PaintDiagramBlock(QPainter &painter, double u, const QRectF &title, const QRectF &plot, const Curve &curve,
                       float scale, const QString &caption)
{
    const auto xOf = [&](double column) { return plot.left() + column * plot.width() / Columns; };
    const auto yOf = [&](double row) { return plot.top() + row * plot.height() / Rows; };

    painter.setPen(Qt::black);
    painter.setFont(PageFont(17 * u, true));
    painter.drawText(title, Qt::AlignLeft | Qt::AlignBottom, caption);

    painter.fillRect(plot, Qt::white);
    painter.save();
    painter.setClipRect(plot);
    // The grid of the window: a fine line every 0.2 s and every fifth of the
    // scale, darker ones at the full seconds and at zero.
    painter.setPen(Line(LightGrey, 1.0 * u));
    for (int i = 1; i < 50; ++i) {
        if (i % 5 != 0)
            painter.drawLine(QPointF(xOf(15 * i), plot.top()), QPointF(xOf(15 * i), plot.bottom()));
    }
    for (int i = 1; i <= 4; ++i) {
        for (const double row : {75.0 + 15 * i, 75.0 - 15 * i})
            painter.drawLine(QPointF(plot.left(), yOf(row)), QPointF(plot.right(), yOf(row)));
    }
    painter.setPen(Line(DarkGrey, 1.2 * u));
    painter.drawLine(QPointF(plot.left(), yOf(75)), QPointF(plot.right(), yOf(75)));
    for (int s = 1; s <= 9; ++s)
        painter.drawLine(QPointF(xOf(75 * s), plot.top()), QPointF(xOf(75 * s), plot.bottom()));

    painter.setPen(Line(Red, 2.5 * u, Qt::RoundCap));
    for (const QPolygonF &piece : CurvePieces(curve, scale)) {
        QPolygonF onPage;
        onPage.reserve(piece.size());
        for (const QPointF &p : piece)
            onPage << QPointF(xOf(p.x()), yOf(p.y()));
        painter.drawPolyline(onPage);
    }
    painter.restore();

    painter.setPen(Line(Qt::black, 1.6 * u, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // The marks of the window: +scale, 0, -scale on the left, seconds below.
    painter.setPen(Qt::black);
    painter.setFont(PageFont(15 * u, true));
    const QString amount = PageLocale().toString(double(scale), 'g', 6);
    const QString marks[3] = {QStringLiteral("+") + amount, QStringLiteral("0"), QStringLiteral("-") + amount};
    const double markRows[3] = {0.0, 75.0, Rows};
    for (int k = 0; k < 3; ++k) {
        const QRectF box(plot.left() - ScaleGutter * u, yOf(markRows[k]) - 12 * u, ScaleGutter * u - 7 * u, 24 * u);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, marks[k]);
    }
    for (int s = 0; s <= 10; ++s) {
        const QString text = s == 0 ? QStringLiteral("0") : QStringLiteral("%1 s").arg(s);
        const QRectF box(xOf(75 * s) - 30 * u, plot.bottom() + 3 * u, 60 * u, TimeLabelHeight * u - 3 * u);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.setFont(PageFont(16 * u, true));
    painter.drawText(QRectF(plot.right() + 6 * u, plot.bottom() - 24 * u, RightGutter * u, 22 * u),
                     Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("t"));
}

// A thousandth of the width of the page, or of the A4 portrait page that
// fits into it: on a landscape sheet the lettering keeps its portrait size
// instead of growing with the width.
double Unit(const QRectF &page) { return std::min(page.width(), page.height() / std::sqrt(2.0)) / 1000.0; }

} // namespace

QString UntitledPrintout() { return QCoreApplication::translate("Printout", "Unbenannt"); }

PrintoutLayout LayOutPrintout(const QRectF &page, bool withAcceleration)
{
    const double u = Unit(page);
    const int count = withAcceleration ? 3 : 2;
    PrintoutLayout layout;
    const double left = page.left() + Margin * u;
    const double contentWidth = page.width() - 2 * Margin * u;
    layout.header = QRectF(left, page.top() + TopMargin * u, contentWidth, HeaderHeight * u);

    const double top = layout.header.bottom() + AfterHeader * u;
    const double available = page.bottom() - TopMargin * u - top;
    const double perBlock = (TitleHeight + TitleGap + TimeLabelHeight + BlockGap) * u;
    const double fullWidth = contentWidth - (ScaleGutter + RightGutter) * u;
    const double height = std::max(0.0, std::min(fullWidth * Rows / Columns, available / count - perBlock));
    const double width = height * Columns / Rows;

    double y = top;
    for (int k = 0; k < count; ++k) {
        const double plotLeft = left + ScaleGutter * u + (fullWidth - width) / 2; // centred when narrowed
        layout.titles.emplace_back(plotLeft, y, width, TitleHeight * u);
        y += (TitleHeight + TitleGap) * u;
        layout.plots.emplace_back(plotLeft, y, width, height);
        y += height + (TimeLabelHeight + BlockGap) * u;
    }
    return layout;
}

void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, bool withAcceleration,
                   const QString &fileName)
{
    const double u = Unit(page);
    const PrintoutLayout layout = LayOutPrintout(page, withAcceleration);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(page, Qt::white);

    const QString name = QFileInfo(fileName).fileName();
    painter.setPen(Qt::black);
    painter.setFont(PageFont(22 * u, true));
    painter.drawText(layout.header, Qt::AlignLeft | Qt::AlignVCenter,
                     name.isEmpty() ? UntitledPrintout() : name);
    painter.setFont(PageFont(17 * u, false));
    painter.drawText(layout.header, Qt::AlignRight | Qt::AlignVCenter,
                     PageLocale().toString(QDate::currentDate(),
                                           QCoreApplication::translate("Printout", "d. MMMM yyyy",
                                                                       "date format of the page's header")));
    painter.setPen(Line(Qt::black, 1.2 * u));
    const double ruleY = layout.header.bottom() + 6 * u;
    painter.drawLine(QPointF(layout.header.left(), ruleY), QPointF(layout.header.right(), ruleY));

    for (std::size_t k = 0; k < layout.plots.size(); ++k) {
        const DiagramRule &rule = DiagramRules()[k];
        PaintDiagramBlock(painter, u, layout.titles[k], layout.plots[k], m.*rule.curve, m.*rule.scale,
                          QCoreApplication::translate("Layout", Titles[k]));
    }
    painter.restore();
}
