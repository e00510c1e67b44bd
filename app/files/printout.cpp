// Printing the page of a motion on a printer or into a PDF file.
#include "printout.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

bool PrintMotion(QPrinter &printer, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    // The page keeps margins of its own, wide enough for any printer's
    // unprintable edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QRectF page = printer.paperRect(QPrinter::DevicePixel);
    page.moveTo(0, 0);
    PaintPrintout(painter, page, m, withAcceleration, fileName);
    return painter.end();
}

bool PrintToPdf(const QString &pdfPath, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCreator(QStringLiteral("Lorvento"));
    const QString name = QFileInfo(fileName).fileName();
    printer.setDocName(name.isEmpty() ? UntitledPrintout() : name);
    return PrintMotion(printer, m, withAcceleration, fileName);
}
