// Printing a motion's worksheet page (diagrams/printpage.h): on a printer the
// caller set up, through the print preview, or as a PDF file without any printer.
#pragma once

#include "printpage.h"

#include <QPageLayout>

class QPrinter;

// Prints the page on a printer set up by the caller, e.g. through a print
// dialog or a preview, over the whole sheet in the printer's orientation.
// False when the printer cannot be started.
bool PrintMotion(QPrinter &printer, const MotionRecord &m, const WorksheetOptions &options, const QString &fileName);
// The page with the curves of s and v (and a withAcceleration) and a name line.
bool PrintMotion(QPrinter &printer, const MotionRecord &m, bool withAcceleration, const QString &fileName);

// Sets a printer up for a worksheet: A4 in the orientation given, the page's
// own margins, the document's name from the motion's title.
void SetUpWorksheetPrinter(QPrinter &printer, QPageLayout::Orientation orientation, const QString &fileName);

// Writes the page as an A4 PDF in the orientation given; needs no printer.
// False when the file cannot be written.
bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, const WorksheetOptions &options,
                const QString &fileName, QPageLayout::Orientation orientation = QPageLayout::Portrait);
bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, bool withAcceleration, const QString &fileName);
