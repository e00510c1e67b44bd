// Pictures of the diagrams, data for a spreadsheet, the clipboard and the
// worksheet printed through the print preview. See motionfiles.h.
#include "motionfiles.h"

#include "diagramnames.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "chartdialogs.h"
#include "chartexport.h"
#include "lesson.h"
#include "printout.h"
#include "spreadsheettable.h"
#include "tform1.h"

// Turns the motion shown in the window into pictures, tables, clipboard content and printed pages.
// The picture and worksheet routes start from the set of shown diagrams and pass through
// chartOptions, which reads the lesson and the view afresh, so paper and image follow the window.
// The table routes skip these options and take the curves and the time step straight from the
// motion record. Dialog methods only gather choices. Failed file writes are reported through fail.
DiagramSet MotionFiles::shownDiagrams() const
{
    return m_form.lesson().document().accelerationShown() ? DiagramSet::all() : DiagramS | DiagramV;
}

// Builds the options from the current state on each call, for whatever set of diagrams is asked
// for. The loop still visits each rule, so hidden and previous curves are also filled in for
// diagrams outside that set.
ChartOptions MotionFiles::chartOptions(DiagramSet diagrams) const
{
    const Lesson &lesson = m_form.lesson();
    const ViewOptions &view = m_form.viewOptions();
    const MotionRecord &m = lesson.motion();
    ChartOptions options;
    options.diagrams = diagrams;
    // Without a moment in the lesson, the options carry -1.
    options.moment = lesson.moment().value_or(-1);
    options.values = view.values;
    options.calculus = view.calculus;
    options.thick = view.thickLines;
    options.speedUnit = lesson.document().world().speedUnit;
    const Prediction &prediction = lesson.prediction();
    for (const DiagramRule &rule : DiagramRules()) {
        // A curve is held back only while the prediction is running and not yet revealed; after
        // the reveal the same call lets it be drawn, so an export cannot give the answer away
        // early.
        if (prediction.active() && !prediction.revealed() && prediction.hidden().has(rule.id))
            options.hiddenCurves |= DiagramSet::of(rule.id);
        // As the window: the previous curve only where the latest edit changed it.
        const Curve &before = lesson.document().previous().*rule.kept;
        // The comparison is by bytes, so a curve counts as unchanged only when it is bit for bit
        // the same. Only the address is stored, so the options must not be used beyond the life of
        // the earlier curve.
        if (view.previous && std::memcmp(before.data(), (m.*rule.curve).data(), sizeof(Curve)) != 0)
            options.previous[rule.id] = &before;
    }
    return options;
}

QImage MotionFiles::chartPicture(DiagramSet diagrams, int dpi) const
{
    return RenderChartImage(m_form.lesson().motion(), chartOptions(diagrams), dpi);
}

bool MotionFiles::exportChartTo(const QString &path, DiagramSet diagrams, int dpi)
{
    QString error;
    // WriteChart fills error on failure, and that text becomes the cause in the message.
    if (WriteChart(path, m_form.lesson().motion(), chartOptions(diagrams), dpi, PrintoutTitle(m_path), &error))
        return true;
    fail(tr("Das Bild „%1“ konnte nicht gespeichert werden: %2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

QString MotionFiles::proposedPicturePath(DiagramSet diagrams, const QString &suffix) const
{
    QString nameEnd;
    for (int k = 0; k < DiagramCount; ++k) {
        // Equality, not membership: the set must hold exactly this one diagram. For v alone the
        // name gets " – " and the quantity's name; for s and v together no pass matches, nameEnd
        // stays empty and a new motion is proposed as "Bewegung.png".
        if (diagrams == DiagramSet::of(DiagramId(k)))
            nameEnd = QStringLiteral(" – ") + QuantityName(DiagramId(k));
    }
    return proposedPath(nameEnd + suffix);
}

QString MotionFiles::askForPictureFile(const QString &title, DiagramSet diagrams)
{
    const QString png = tr("PNG-Bild (*.png)");
    const QString svg = tr("SVG-Grafik (*.svg)");
    const QFileInfo proposed(proposedPicturePath(diagrams, QStringLiteral(".png")));
    QFileDialog dialog(m_parent, title, proposed.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({png, svg});
    // Completes a name typed without an ending. It starts as png because the PNG filter is listed
    // first, matching the proposed name.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(proposed.fileName());
    // The format follows the filter: the proposed name takes its ending.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &svg, diagrams, this](const QString &filter) {
        const QString suffix = filter == svg ? QStringLiteral("svg") : QStringLiteral("png");
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(QFileInfo(proposedPicturePath(diagrams, QStringLiteral(".") + suffix)).fileName());
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // The folder is kept as soon as a file is chosen, before anything is written, so the next
    // dialog starts there even if the export fails.
    remember(chosen);
    return chosen;
}

// Two dialogs in turn, first what to draw and how finely, then where to; cancelling either one
// writes nothing.
void MotionFiles::exportPicture()
{
    ChartExportDialog choice(shownDiagrams(), m_parent);
    if (choice.exec() != QDialog::Accepted)
        return;
    const QString path = askForPictureFile(tr("Bild exportieren"), choice.diagrams());
    if (!path.isEmpty())
        exportChartTo(path, choice.diagrams(), choice.dpi());
}

// The chart of all shown diagrams at 150 dpi: 1240 pixels, sharp enough for a
// worksheet or a slide, small enough for any program to take.
void MotionFiles::copyPicture() { QApplication::clipboard()->setImage(chartPicture(shownDiagrams(), 150)); }

void MotionFiles::exportTable()
{
    // Its own name, so that the proposal is not the saved motion beside it.
    const QString path = askForNewFile(tr("Tabelle für Tabellenkalkulation exportieren"), tr("Tabelle (*.csv)"),
                                       tr(" (Tabelle)") + QStringLiteral(".csv"));
    if (!path.isEmpty())
        exportTableTo(path);
}

bool MotionFiles::exportTableTo(const QString &path)
{
    const MotionRecord &m = m_form.lesson().motion();
    const QByteArray bytes = WriteSpreadsheetTable(m.sCurve, m.vCurve, m.aCurve, m.timeStep, QLocale());
    QSaveFile file(path);
    // The order matters: each step runs only if the one before succeeded, and a short write counts
    // as failure. Data goes to a temporary file until commit, so an earlier table at this path
    // survives a failed export.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(tr("Die Tabelle „%1“ konnte nicht gespeichert werden: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void MotionFiles::copyData()
{
    // Tab-separated for a spreadsheet, numbers to four digits as the program's language writes them.
    const MotionRecord &m = m_form.lesson().motion();
    const QString decimalMark = QLocale().decimalPoint();
    // The heading's columns must keep the order in which the curves are passed below. Its units
    // are fixed, whatever speed unit the charts use.
    QApplication::clipboard()->setText(
        QStringLiteral("t (s)\ts (m)\tv (m/s)\ta (m/s²)\n") +
        FourDigitRows(m.sCurve, m.vCurve, m.aCurve, m.timeStep, QLatin1Char('\t'), decimalMark.front()));
}

WorksheetOptions MotionFiles::worksheetOptions(const WorksheetChoice &choice) const
{
    WorksheetOptions options;
    options.chart = chartOptions(shownDiagrams());
    // Blank is set after chartOptions has filled in the window's state, so the diagrams are the
    // same with or without curves.
    options.chart.blank = choice.blank;
    options.nameLine = choice.nameLine;
    return options;
}

bool MotionFiles::printToPdf(const QString &pdfPath, const WorksheetChoice &choice)
{
    if (PrintToPdf(pdfPath, m_form.lesson().motion(), worksheetOptions(choice), displayName(), choice.orientation))
        return true;
    // PrintToPdf returns only success or failure, so the message can name the file but no cause.
    fail(tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(pdfPath)));
    return false;
}

void MotionFiles::print()
{
    WorksheetDialog choose(m_worksheet, m_parent);
    if (choose.exec() != QDialog::Accepted)
        return;
    // Kept before the preview opens, so the next dialog starts with this choice even if nothing
    // gets printed.
    m_worksheet = choose.choice();
    const WorksheetOptions options = worksheetOptions(m_worksheet);
    QPrinter printer(QPrinter::HighResolution);
    SetUpWorksheetPrinter(printer, m_worksheet.orientation, displayName());
    QPrintPreviewDialog preview(&printer, m_parent);
    // The preview asks for its pages whenever it needs them, for instance after a change of
    // orientation, so the page is drawn anew on the printer handed in. The options are captured by
    // reference, which holds because exec returns before they go out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [this, &options](QPrinter *p) {
        PrintMotion(*p, m_form.lesson().motion(), options, displayName());
    });
    preview.exec();
}
