// The chart of a motion's diagrams (diagrams/chart.h) as a picture: a PNG at a
// chosen resolution, its width that of an A4 page, or an SVG of vectors.
#pragma once

#include "chart.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The resolutions the export offers, in dots per inch.
constexpr int ChartResolutions[] = {150, 300, 600};
constexpr int DefaultChartResolution = 300;
// The width of an A4 page, which a chart picture takes.
constexpr double A4WidthMm = 210.0;

// The width in pixels of a chart picture at dpi: 210 mm (2480 px at 300 dpi).
int ChartPixelWidth(int dpi);

// The chart drawn on a white image ChartPixelWidth(dpi) wide and as high as
// ChartSize gives, its dots per metre set to dpi.
QImage RenderChartImage(const MotionRecord &m, const ChartOptions &options, int dpi);

// The chart as an SVG document 210 mm wide, of paths and text; title names it.
QByteArray ChartSvg(const MotionRecord &m, const ChartOptions &options, const QString &title);

enum class ChartFormat { Png, Svg };
// SVG for a path ending in ".svg" (in any case), PNG otherwise.
ChartFormat ChartFormatOf(const QString &path);

// Writes the chart to path in the format its name ends with, replacing a
// file there only when complete. False, with the cause in error, when it cannot.
bool WriteChart(const QString &path, const MotionRecord &m, const ChartOptions &options, int dpi,
                const QString &title, QString *error = nullptr);
