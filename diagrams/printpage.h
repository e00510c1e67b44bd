// A printed page of a motion, a worksheet: a header with the motion's name
// (the file's name without its extension) and the date, a line for the
// pupil's name, class and date, then the chart of the diagrams (chart.h) over
// the rest of the page: with the curves and what the window shows over them,
// or blank diagrams (axes and grid only) for pupils to draw in. Drawn as
// vectors, so it stays sharp at any printer resolution.
#pragma once

#include "chart.h"
#include "motionrecord.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// What a worksheet shows.
struct WorksheetOptions {
    ChartOptions chart; // which diagrams, blank or with curves, the overlays
    bool nameLine = true; // "Name: … Klasse: … Datum: …" below the header
};

// Where PaintPrintout puts things on a page, in the page's coordinates.
struct PrintoutLayout {
    QRectF header;              // the title on the left, the date on the right (while there is no name line)
    QRectF nameLine;            // the line for name, class and date; empty without one
    QRectF chart;               // the area of the chart
    std::vector<QRectF> titles; // one per diagram, above its plot
    std::vector<QRectF> plots;  // the frame of each diagram: +scale at its top edge, -scale at its bottom
};

// The page is split for the diagrams with their titles and labels, which
// share the page's height below the header; every length follows the page's
// size, so the same page looks alike on a 150 dpi image and a 1200 dpi
// printer, in portrait and in landscape.
PrintoutLayout LayOutPrintout(const QRectF &page, const WorksheetOptions &options);
// The page with the curves of s and v (and a withAcceleration) and a name line.
PrintoutLayout LayOutPrintout(const QRectF &page, bool withAcceleration);

// Paints the page with the painter as it is set up (its transform, its
// device). fileName may be a whole path; the title is its base name without
// the extension, "Unbenannt" without one.
void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, const WorksheetOptions &options,
                   const QString &fileName);
void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, bool withAcceleration,
                   const QString &fileName);

// The title a page of the motion in fileName carries: "fahrt" for
// "/home/lehrer/fahrt.csv", "Unbenannt" for none.
QString PrintoutTitle(const QString &fileName);
// The name a page of a motion without a file carries: "Unbenannt".
QString UntitledPrintout();
