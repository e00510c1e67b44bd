// The printed page. Every length is a multiple of a thousandth of the page's
// width (see Unit), so the page looks the same at any resolution. The
// diagrams are the chart of chart.h, which gets the page's height below the
// header.
#include "printpage.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// In thousandths of the page width.
constexpr double Margin = 70;
constexpr double TopMargin = 55;
constexpr double BottomMargin = 45;
constexpr double HeaderHeight = 40;
constexpr double NameLineHeight = 52;
constexpr double AfterHeader = 16;
constexpr double MinAspect = 1.3; // a plot never taller than its width / 1.3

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

// A thousandth of the width of the page, or of the A4 portrait page that
// fits into it: on a landscape sheet the lettering keeps its portrait size
// instead of growing with the width.
double Unit(const QRectF &page) { return std::min(page.width(), page.height() / std::sqrt(2.0)) / 1000.0; }

WorksheetOptions PlainOptions(bool withAcceleration)
{
    WorksheetOptions options;
    options.chart.diagrams = withAcceleration ? DiagramSet::all() : DiagramS | DiagramV;
    return options;
}

// "Name: ________   Klasse: ______   Datum: ________" over the width of box.
void PaintNameLine(QPainter &painter, double u, const QRectF &box)
{
    const QString fields[3] = {QCoreApplication::translate("Printout", "Name:"),
                               QCoreApplication::translate("Printout", "Klasse:"),
                               QCoreApplication::translate("Printout", "Datum:")};
    const double shares[3] = {0.5, 0.2, 0.3}; // of the width, for each field with its line
    const QFont font = PageFont(17 * u, false);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double baseline = box.bottom() - 10 * u;
    double x = box.left();
    for (int k = 0; k < 3; ++k) {
        const double width = box.width() * shares[k];
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, baseline), fields[k]);
        const double lineFrom = x + metrics.horizontalAdvance(fields[k]) + 6 * u;
        const double lineTo = x + width - (k < 2 ? 24 * u : 0);
        QPen pen(Qt::black, 1.0 * u);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(lineFrom, baseline + 3 * u), QPointF(lineTo, baseline + 3 * u));
        x += width;
    }
}

} // namespace

QString UntitledPrintout() { return QCoreApplication::translate("Printout", "Unbenannt"); }

QString PrintoutTitle(const QString &fileName)
{
    const QString name = QFileInfo(fileName).completeBaseName();
    return name.isEmpty() ? UntitledPrintout() : name;
}

PrintoutLayout LayOutPrintout(const QRectF &page, const WorksheetOptions &options)
{
    const double u = Unit(page);
    PrintoutLayout layout;
    const double left = page.left() + Margin * u;
    const double contentWidth = page.width() - 2 * Margin * u;
    layout.header = QRectF(left, page.top() + TopMargin * u, contentWidth, HeaderHeight * u);
    double top = layout.header.bottom() + AfterHeader * u;
    if (options.nameLine) {
        layout.nameLine = QRectF(left, top, contentWidth, NameLineHeight * u);
        top = layout.nameLine.bottom() + AfterHeader * u;
    }
    // The chart keeps a little padding of its own; its value labels stand in the margin's stead.
    // On the right the time labels and the "t" stand out beyond the plot.
    layout.chart = QRectF(page.left() + Margin * u * 0.4, top, page.width() - Margin * u * 1.1,
                          std::max(0.0, page.bottom() - BottomMargin * u - top));
    for (const ChartBlock &block : LayOutChart(layout.chart, options.chart, u, MinAspect)) {
        layout.titles.push_back(block.title);
        layout.plots.push_back(block.plot);
    }
    return layout;
}

PrintoutLayout LayOutPrintout(const QRectF &page, bool withAcceleration)
{
    return LayOutPrintout(page, PlainOptions(withAcceleration));
}

void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, const WorksheetOptions &options,
                   const QString &fileName)
{
    const double u = Unit(page);
    const PrintoutLayout layout = LayOutPrintout(page, options);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(page, Qt::white);

    painter.setPen(Qt::black);
    painter.setFont(PageFont(24 * u, true));
    painter.drawText(layout.header, Qt::AlignLeft | Qt::AlignVCenter, PrintoutTitle(fileName));
    if (!options.nameLine) {
        painter.setFont(PageFont(17 * u, false));
        painter.drawText(layout.header, Qt::AlignRight | Qt::AlignVCenter,
                         PageLocale().toString(QDate::currentDate(),
                                               QCoreApplication::translate("Printout", "d. MMMM yyyy",
                                                                           "date format of the page's header")));
    }
    QPen rule(Qt::black, 1.2 * u);
    rule.setCapStyle(Qt::FlatCap);
    painter.setPen(rule);
    const double ruleY = layout.header.bottom() + 6 * u;
    painter.drawLine(QPointF(layout.header.left(), ruleY), QPointF(layout.header.right(), ruleY));
    if (options.nameLine)
        PaintNameLine(painter, u, layout.nameLine);

    PaintChart(painter, layout.chart, m, options.chart, u, MinAspect);
    painter.restore();
}

void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, bool withAcceleration,
                   const QString &fileName)
{
    PaintPrintout(painter, page, m, PlainOptions(withAcceleration), fileName);
}
