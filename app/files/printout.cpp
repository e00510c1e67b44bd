// Printing the page of a motion on a printer or into a PDF file.
#include "printout.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

// Paints a motion's worksheet page onto a printer, real or PDF. The variants taking a flag for the
// acceleration first turn it into options here, and the PDF variants set up a printer of their
// own; all end in the one PrintMotion that does the painting.
WorksheetOptions PlainOptions(bool withAcceleration)
{
    WorksheetOptions options;
    options.chart.diagrams = withAcceleration ? DiagramSet::all() : DiagramS | DiagramV;
    return options;
}

} // namespace

bool PrintMotion(QPrinter &printer, const MotionRecord &m, const WorksheetOptions &options, const QString &fileName)
{
    // The page keeps margins of its own, wide enough for any printer's
    // unprintable edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QRectF page = printer.paperRect(QPrinter::DevicePixel);
    // With the full page set, the painter's origin is the sheet's corner, so the rectangle must
    // start at 0, 0 and keep only its size.
    page.moveTo(0, 0);
    PaintPrintout(painter, page, m, options, fileName);
    // Ending the painter finishes the output, so its result decides success.
    return painter.end();
}

bool PrintMotion(QPrinter &printer, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    return PrintMotion(printer, m, PlainOptions(withAcceleration), fileName);
}

void SetUpWorksheetPrinter(QPrinter &printer, QPageLayout::Orientation orientation, const QString &fileName)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("Lorvento"));
    printer.setDocName(PrintoutTitle(fileName));
}

bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, const WorksheetOptions &options,
                const QString &fileName, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so the output is PDF even when the path lacks a ".pdf" ending.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    SetUpWorksheetPrinter(printer, orientation, fileName);
    return PrintMotion(printer, m, options, fileName);
}

bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    // No orientation is passed, so this variant prints in portrait.
    return PrintToPdf(pdfPath, m, PlainOptions(withAcceleration), fileName);
}
