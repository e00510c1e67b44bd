// Chart pictures: rendered into an image or an SVG generator. See chartexport.h.
#include "chartexport.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace {

// Renders a motion's chart as a raster image or an SVG document and writes either to disk. Both
// renderers take their width from ChartPixelWidth and their height from ChartSize, then let
// PaintChart draw into that rectangle. WriteChart picks the renderer by the path's ending.
constexpr double MmPerInch = 25.4;
constexpr int SvgDpi = 96; // the CSS pixel: 210 mm are 794 px

} // namespace

// At 150 dpi, 210 / 25.4 * 150 = 1240.2 gives 1240 px. A dpi of zero or less counts as 1.
int ChartPixelWidth(int dpi) { return int(std::lround(A4WidthMm / MmPerInch * std::max(dpi, 1))); }

QImage RenderChartImage(const MotionRecord &m, const ChartOptions &options, int dpi)
{
    const int width = ChartPixelWidth(dpi);
    const QSizeF size = ChartSize(options, width);
    // Rounded up so that a fractional last row is not cut off, and at least 1 because an empty
    // image cannot be painted on.
    QImage image(QSize(width, std::max(1, int(std::ceil(size.height())))), QImage::Format_RGB32);
    image.fill(Qt::white);
    // 300 dpi gives 11811 dots per metre.
    const int dotsPerMeter = int(std::lround(std::max(dpi, 1) / MmPerInch * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size), m, options);
    painter.end();
    return image;
}

QByteArray ChartSvg(const MotionRecord &m, const ChartOptions &options, const QString &title)
{
    const int width = ChartPixelWidth(SvgDpi);
    const QSizeF size = ChartSize(options, width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(SvgDpi);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Lorvento"));
    QPainter painter(&svg);
    PaintChart(painter, QRectF(QPointF(0, 0), size), m, options);
    // The generator completes the document when painting ends, so bytes must not be read earlier.
    painter.end();
    return bytes;
}

ChartFormat ChartFormatOf(const QString &path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? ChartFormat::Svg : ChartFormat::Png;
}

bool WriteChart(const QString &path, const MotionRecord &m, const ChartOptions &options, int dpi,
                const QString &title, QString *error)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        if (ChartFormatOf(path) == ChartFormat::Svg) {
            const QByteArray bytes = ChartSvg(m, options, title);
            // A short write counts as a failure.
            ok = !bytes.isEmpty() && file.write(bytes) == bytes.size();
        } else {
            ok = RenderChartImage(m, options, dpi).save(&file, "PNG");
        }
    }
    // Skipped after a failure, so a file already at path stays as it was.
    ok = ok && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
