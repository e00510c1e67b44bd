// Files, pictures, the clipboard and printing. See motionfiles.h.
#include "motionfiles.h"

#include "diagramnames.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUndoStack>

#include "importdialog.h"
#include "measuredcolumn.h"
#include "measuredtable.h"
#include "motionfile.h"
#include "printout.h"
#include "tform1.h"

namespace {

const char *const FileFilter =
    QT_TRANSLATE_NOOP("MotionFiles", "Bewegungen und Messdaten (*.csv *.txt *.tsv);;Alle Dateien (*)");
const char *const SaveFilter = QT_TRANSLATE_NOOP("MotionFiles", "Bewegung (*.csv)");

} // namespace

MotionFiles::MotionFiles(TForm1 &form, QUndoStack &history, QWidget *dialogParent)
    : QObject(dialogParent), m_form(form), m_history(history), m_parent(dialogParent)
{
    m_lastDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    connect(&m_history, &QUndoStack::cleanChanged, this, &MotionFiles::stateChanged);
}

QString MotionFiles::displayName() const { return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName(); }

bool MotionFiles::modified() const { return !m_history.isClean(); }

void MotionFiles::fail(const QString &message)
{
    m_lastMessage = message;
    if (m_showMessages)
        QMessageBox::critical(m_parent, QStringLiteral("Lorvento"), message);
}

bool MotionFiles::maybeSave()
{
    if (!modified())
        return true;
    if (!m_showMessages)
        return false; // without a person to ask, nothing is thrown away
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lorvento"), tr("Änderungen speichern?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setInformativeText(tr("Die Bewegung wurde seit dem letzten Speichern geändert."));
    box.button(QMessageBox::Save)->setText(tr("Speichern"));
    box.button(QMessageBox::Discard)->setText(tr("Verwerfen"));
    box.button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

QString MotionFiles::askForFile(bool forSaving, const QString &title)
{
    // Built on first use: a file dialog costs start-up time the window does not need.
    QFileDialog dialog(m_parent, title, m_path.isEmpty() ? m_lastDir : QFileInfo(m_path).absolutePath());
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(tr(forSaving ? SaveFilter : FileFilter));
    if (forSaving) {
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (!m_path.isEmpty())
            dialog.selectFile(QFileInfo(m_path).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    m_lastDir = QFileInfo(chosen).absolutePath();
    return chosen;
}

void MotionFiles::newMotion()
{
    if (m_form.lesson().document().locked())
        return;
    if (!maybeSave())
        return;
    m_form.lesson().openCurves(Curves{}, tr("Neu"));
    m_path.clear();
    m_history.setClean();
    emit stateChanged();
}

void MotionFiles::open()
{
    if (!maybeSave())
        return;
    const QString path = askForFile(false, tr("Öffnen"));
    if (!path.isEmpty())
        openPath(path, false);
}

void MotionFiles::importMeasured()
{
    const QString path = askForFile(false, tr("Messdaten importieren"));
    if (!path.isEmpty())
        openPath(path, false, true);
}

bool MotionFiles::openPath(const QString &path, bool askFirst, bool alwaysImport)
{
    if (m_form.lesson().document().locked()) {
        fail(tr("Während einer Vorhersage bleibt die Bewegung, wie sie ist: bitte erst die Vorhersage beenden."));
        return false;
    }
    const LoadedTable loaded = LoadTableFile(path);
    if (loaded.bytes.isEmpty() && !loaded.ok) {
        fail(loaded.message);
        return false;
    }
    const MotionFileResult motion = ReadMotionCsv(loaded.bytes);
    if (motion.kind == MotionFileKind::Error) {
        fail(tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                 .arg(QDir::toNativeSeparators(path), motion.message));
        return false;
    }
    if (motion.kind == MotionFileKind::Motion && !alwaysImport) {
        if (askFirst && !maybeSave())
            return false;
        m_form.lesson().openCurves(Curves{motion.s, motion.v, motion.a}, tr("Öffnen"));
        m_path = QFileInfo(path).absoluteFilePath();
        m_history.setClean();
        emit stateChanged();
        return true;
    }
    if (!loaded.ok) {
        fail(loaded.message);
        return false;
    }
    ImportDialog dialog(QFileInfo(path).fileName(), loaded.table, m_parent);
    if (dialog.exec() != QDialog::Accepted || dialog.column() < 0)
        return false;
    const MeasuredColumn &column = loaded.table.columns.at(size_t(dialog.column()));
    const Curve curve = ResampleColumn(loaded.table.time.values, column.values, dialog.startTime(), dialog.factor());
    m_form.lesson().importCurve(dialog.quantity(), curve);
    emit stateChanged();
    return true;
}

bool MotionFiles::save()
{
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool MotionFiles::saveAs()
{
    const QString path = askForFile(true, tr("Speichern unter"));
    return !path.isEmpty() && saveTo(path);
}

bool MotionFiles::saveTo(const QString &path)
{
    const MotionRecord &m = m_form.lesson().motion();
    const QByteArray bytes = WriteMotionCsv(m.sCurve, m.vCurve, m.aCurve, m.timeStep);
    // Written beside the file and renamed over it only when complete: a failed
    // save leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_history.setClean();
    emit stateChanged();
    return true;
}

void MotionFiles::exportPicture()
{
    QStringList choices{tr("Ganzes Fenster"), QuantityName(DiagramS), QuantityName(DiagramV)};
    if (m_form.lesson().document().accelerationShown())
        choices << QuantityName(DiagramA);
    bool ok = false;
    const QString choice = QInputDialog::getItem(m_parent, tr("Bild exportieren"),
                                                 tr("Was soll das Bild zeigen?"), choices, 0, false, &ok);
    if (!ok)
        return;
    QFileDialog dialog(m_parent, tr("Bild exportieren"), m_lastDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PNG-Bild (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const int index = int(choices.indexOf(choice));
    const QImage picture = index == 0 ? m_form.contentPicture() : m_form.diagramPicture(DiagramId(index - 1));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit())
        fail(tr("Das Bild „%1“ konnte nicht gespeichert werden: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void MotionFiles::copyPicture() { QApplication::clipboard()->setImage(m_form.contentPicture()); }

void MotionFiles::copyData()
{
    // Tab-separated for a spreadsheet, numbers as the program's language writes them.
    const MotionRecord &m = m_form.lesson().motion();
    const QLocale locale;
    QString text = QStringLiteral("t (s)\ts (m)\tv (m/s)\ta (m/s²)\n");
    for (int i = 0; i < SampleCount; ++i) {
        text += locale.toString(double(i) * 10.0 / SampleCount, 'g', 9) + QLatin1Char('\t');
        text += locale.toString(double(m.sCurve[i]), 'g', 9) + QLatin1Char('\t');
        text += locale.toString(double(m.vCurve[i]), 'g', 9) + QLatin1Char('\t');
        text += locale.toString(double(m.aCurve[i]), 'g', 9) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

void MotionFiles::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(displayName().isEmpty() ? QStringLiteral("Lorvento") : displayName());
    QPrintDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(tr("Drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintMotion(printer, m_form.lesson().motion(), m_form.lesson().document().accelerationShown(), displayName());
}
