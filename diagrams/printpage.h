// A printed page of a motion: a header with the file's name and the date,
// then the s and v diagrams (and a, when the acceleration view is on) as the
// window shows them, drawn as vectors so that they stay sharp at any printer
// resolution.
#pragma once

#include "motionrecord.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// Where PaintPrintout puts things on a page, in the page's coordinates.
struct PrintoutLayout {
    QRectF header;              // the file name on the left, the date on the right
    std::vector<QRectF> titles; // one per diagram, above its plot: s, v and maybe a
    std::vector<QRectF> plots;  // the frame of each diagram: +scale at its top edge, -scale at its bottom, 0 to 10 s
};

// The page is split for the diagrams with their titles and labels; every
// length follows the page's size, so the same page looks alike on a 150 dpi
// image and a 1200 dpi printer. A page too low for the diagrams at full width
// (landscape) gets narrower diagrams, centred.
PrintoutLayout LayOutPrintout(const QRectF &page, bool withAcceleration);

// Paints the page with the painter as it is set up (its transform, its
// device). fileName may be a whole path; only its last part is printed, and
// "Unbenannt" without one.
void PaintPrintout(QPainter &painter, const QRectF &page, const MotionRecord &m, bool withAcceleration,
                   const QString &fileName);

// The name a page of a motion without a file carries: "Unbenannt".
QString UntitledPrintout();
