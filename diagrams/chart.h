// The diagrams of a motion as a self-contained chart, drawn as vectors: for
// each diagram its caption (quantity and unit, the label of the value axis),
// the plot with its grid, the value axis labelled at every major grid line,
// the time axis labelled at every major time line, the red curve and what the
// window shows over it (time cursor, tangent, areas, values, the previous
// curves, thick lines). No widget takes part, so the same chart goes into a
// PNG at any resolution, an SVG, the clipboard and the printed worksheet.
//
// Every length is a multiple of a unit the caller gives (or a thousandth of the
// chart's width), so a chart looks alike at 150 and at 600 dpi.
#pragma once

#include "diagramtable.h"
#include "motionrecord.h"
#include "motionworld.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

// What a chart shows. Off by default: the plain curves of s and v.
struct ChartOptions {
    DiagramSet diagrams = DiagramS | DiagramV; // painted from top to bottom in the order s, v, a
    bool blank = false;  // axes and grid only, for pupils: no curve and nothing over it
    DiagramSet hiddenCurves; // diagrams whose curve stays hidden (a prediction not yet revealed): drawn as blank
    int moment = -1;     // the sample of the time cursor, -1 for none
    bool values = false; // at the moment: the value of each diagram's quantity and t
    bool calculus = false; // at the moment: the tangent to s, the areas under v and a
    std::array<const Curve *, DiagramCount> previous{}; // thin grey curves before the latest edit; null: none
    bool thick = false;  // the red curves thicker, as the window's thick lines
    SpeedUnit speedUnit = SpeedUnit::MetresPerSecond; // how speeds are told: v's axis, the slope, Δv, values
};

// A diagram's place in a chart.
struct ChartBlock {
    DiagramId id = DiagramS;
    QRectF title; // the caption above the plot ("Ort s in m")
    QRectF plot;  // the frame: +scale at the top edge, -scale at the bottom, 0 s to totalTime
};

// The steps of the grid along one axis: a line every minor step, a darker,
// labelled one every major step.
struct AxisSteps {
    double major = 1.0;
    double minor = 0.2;
};

// Time: the smallest step of 1, 2 or 5 times a power of ten that gives at most
// 12 intervals over total (10 s: every 1 s; 30 s: every 5 s; 120 s: every
// 10 s), a fifth of it (a quarter of a 2) between. A total that is not
// positive or not finite counts as 10 s.
AxisSteps TimeSteps(double total);
// Values from -scale to +scale: the largest step of 1, 2, 2.5 or 5 times a
// power of ten that divides the scale into 2 to 5 parts on each side of zero
// (10: 5; 25: 5; 50: 25; 1000: 500), else about a quarter of the scale; a fifth
// of it (a quarter of a 2) between. A scale that is not positive or not finite
// counts as 10.
AxisSteps ValueSteps(double scale);
// The labels of the value axis from the top: "+10", "+5", "0", "−5", "−10"
// for 10, with the decimal mark of the interface; values gets their values.
QStringList ValueLabels(double scale, std::vector<double> *values = nullptr);
// The labels of the time axis from the left: "0", "1 s" … "10 s" for 10 s; times gets their times.
QStringList TimeLabels(double total, std::vector<double> *times = nullptr);
// A diagram's caption: "Ort s in m", "Geschwindigkeit v in m/s" (or "in km/h"), "Beschleunigung a in m/s²".
QString ChartCaption(DiagramId id, SpeedUnit speedUnit = SpeedUnit::MetresPerSecond);

// The unit of lengths for a chart of this width: a thousandth of it.
inline double ChartUnit(double width) { return width / 1000.0; }

// The blocks of the diagrams options.diagrams asks for, one below the other,
// sharing area's height; lengths in unit (0: ChartUnit(area.width())). A plot
// is never taller than its width / minAspect: what is left then stays below
// the last block.
std::vector<ChartBlock> LayOutChart(const QRectF &area, const ChartOptions &options, double unit = 0,
                                    double minAspect = 1.4);

// The size a chart picture of this width takes: plots of 3 : 1 (5 : 1 for the
// window's own proportions would waste a page's width on thin curves).
QSizeF ChartSize(const ChartOptions &options, double width);

// Paints the chart into area with the painter as it is set up, white ground
// included; unit and minAspect as for LayOutChart.
void PaintChart(QPainter &painter, const QRectF &area, const MotionRecord &m, const ChartOptions &options,
                double unit = 0, double minAspect = 1.4);
