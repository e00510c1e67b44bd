// Printing a motion's page (diagrams/printpage.h): on a printer the caller
// set up, or as a PDF file without one.
#pragma once

#include "printpage.h"

class QPrinter;

// Prints the page on a printer set up by the caller, e.g. through a print
// dialog, over the whole sheet. False when the printer cannot be started.
bool PrintMotion(QPrinter &printer, const MotionRecord &m, bool withAcceleration, const QString &fileName);

// Writes the page as an A4 portrait PDF; needs no printer. False when the
// file cannot be written.
bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, bool withAcceleration, const QString &fileName);
