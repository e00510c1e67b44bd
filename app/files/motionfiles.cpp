// Opening, importing and saving motions. Pictures, data exports, the
// clipboard and printing are motionexports.cpp's. See motionfiles.h.
#include "motionfiles.h"


#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

#include "importdialog.h"
#include "lesson.h"
#include "measuredcolumn.h"
#include "measuredtable.h"
#include "motionfile.h"
#include "lorventodocument.h"
#include "tform1.h"

namespace {

const char *const FileFilter = QT_TRANSLATE_NOOP(
    "MotionFiles", "Bewegungen und Messdaten (*.lorvento *.csv *.txt *.tsv *.zip *.xlsx);;Alle Dateien (*)");
const char *const SaveFilter = QT_TRANSLATE_NOOP("MotionFiles", "Lorvento-Dokument (*.lorvento)");
const char *const TableFilter = QT_TRANSLATE_NOOP("MotionFiles", "Bewegungstabelle (*.csv)");

const QString DocumentEnd = QStringLiteral(".lorvento");

// A path ending in ".csv" keeps the motion as the exact table of t, s, v and a.
bool IsTablePath(const QString &path) { return QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0; }

// The import dialog beside the window, so that the diagrams it changes stay
// in sight: right of the window where the screen has room, else at the
// screen's right edge, over the scene and its controls rather than the
// diagrams.
void PlaceBeside(QWidget &dialog, const QWidget *window)
{
    if (!window || !window->isVisible() || !window->screen())
        return;
    dialog.adjustSize();
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize size = dialog.frameGeometry().size().expandedTo(dialog.sizeHint());
    const int x = std::max(screen.left(), std::min(frame.right() + 8, screen.right() - size.width()));
    const int y = std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() - size.height()));
    dialog.move(x, y);
}

// An import shown while its dialog is open: one step of the history (a macro
// of the start values and the import), taken back and dropped from the
// history when the choice changes or the dialog is cancelled, so that the
// motion, its world and the history are as before.
class ShownImport {
public:
    ShownImport(Lesson &lesson, QUndoStack &history) : m_lesson(lesson), m_history(history) {}

    void show(const MeasuredTable &table, const ImportChoice &choice)
    {
        if (choice.column < 0)
            return;
        const Curve curve = ImportedCurve(table, choice);
        if (m_shown && m_curve == curve && m_choice.quantity == choice.quantity &&
            m_choice.duration == choice.duration && m_choice.s0 == choice.s0 && m_choice.v0 == choice.v0)
            return;
        takeBack();
        m_history.beginMacro(QCoreApplication::translate("UndoSteps", "Messdaten importieren"));
        // The lesson integrates from the motion's own sCurve[0] and vCurve[0]:
        // they are set to the start values first, so that nothing of the
        // motion before carries into the import.
        const float s0 = float(choice.s0);
        const float v0 = float(choice.v0);
        const MotionRecord &m = m_lesson.motion();
        if (choice.quantity != DiagramS && (m.sCurve[0] != s0 || (choice.quantity == DiagramA && m.vCurve[0] != v0)))
            m_lesson.edit(DiagramSet::of(DiagramS) | DiagramSet::of(DiagramV), [&](MotionRecord &r, SmoothScratch &) {
                r.sCurve[0] = s0;
                if (choice.quantity == DiagramA)
                    r.vCurve[0] = v0;
            });
        m_lesson.importMeasured(choice.quantity, curve, choice.duration);
        m_history.endMacro();
        m_shown = true;
        m_curve = curve;
        m_choice = choice;
    }

    void takeBack()
    {
        if (!m_shown)
            return;
        m_shown = false;
        if (!m_lesson.prepareUndo() || m_history.index() == 0)
            return;
        m_history.undo();
        // The step undone is dropped rather than left to redo.
        const_cast<QUndoCommand *>(m_history.command(m_history.index()))->setObsolete(true);
        m_history.redo();
    }

private:
    Lesson &m_lesson;
    QUndoStack &m_history;
    bool m_shown = false;
    Curve m_curve{};
    ImportChoice m_choice;
};

} // namespace

QString ProposedPath(const QString &currentPath, const QString &lastDir, const QString &nameEnd)
{
    const QString name = currentPath.isEmpty() ? QCoreApplication::translate("MotionFiles", "Bewegung")
                                               : QFileInfo(currentPath).completeBaseName();
    const QString folder =
        lastDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : lastDir;
    return QDir(folder).filePath(name + nameEnd);
}

MotionFiles::MotionFiles(TForm1 &form, QUndoStack &history, QWidget *dialogParent)
    : QObject(dialogParent), m_form(form), m_history(history), m_parent(dialogParent)
{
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
    if (forSaving)
        return askForNewFile(title, tr(SaveFilter), DocumentEnd);
    // Built on first use: a file dialog costs start-up time the window does not need.
    QFileDialog dialog(m_parent, title, QFileInfo(proposedPath(QString())).absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr(FileFilter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    remember(chosen);
    return chosen;
}

QString MotionFiles::askForNewFile(const QString &title, const QString &filter, const QString &nameEnd)
{
    const QFileInfo proposed(proposedPath(nameEnd));
    QFileDialog dialog(m_parent, title, proposed.absolutePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(proposed.suffix());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    remember(chosen);
    return chosen;
}

void MotionFiles::remember(const QString &path) { m_lastDir = QFileInfo(path).absolutePath(); }

void MotionFiles::newMotion()
{
    if (m_form.lesson().document().locked())
        return;
    if (!maybeSave())
        return;
    m_form.lesson().openMotion(Curves{}, MotionWorld{}, tr("Neu"));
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
    const DocumentResult document = ReadLorventoDocument(loaded.bytes);
    if (document.kind == DocumentKind::Error) {
        fail(tr("Die Datei „%1“ konnte nicht geöffnet werden: %2")
                 .arg(QDir::toNativeSeparators(path), document.message));
        return false;
    }
    if (document.kind == DocumentKind::Document) {
        if (askFirst && !maybeSave())
            return false;
        const LorventoDocument &d = document.document;
        m_form.lesson().openMotion(Curves{d.s, d.v, d.a}, d.world, tr("Öffnen"), d.origin);
        m_path = QFileInfo(path).absoluteFilePath();
        remember(m_path);
        m_history.setClean();
        emit stateChanged();
        return true;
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
        m_form.lesson().openMotion(Curves{motion.s, motion.v, motion.a}, motion.world, tr("Öffnen"));
        m_path = QFileInfo(path).absoluteFilePath();
        remember(m_path);
        m_history.setClean();
        emit stateChanged();
        return true;
    }
    if (!loaded.ok) {
        fail(loaded.message);
        return false;
    }
    // The diagrams behind the dialog show each choice as it is made, as the
    // one undo step an import is; a cancel takes it back without a trace.
    ImportDialog dialog(QFileInfo(path).fileName(), loaded.table, m_parent);
    ShownImport shown(m_form.lesson(), m_history);
    const auto show = [&] { shown.show(loaded.table, dialog.choice()); };
    connect(&dialog, &ImportDialog::choiceChanged, this, show);
    show();
    PlaceBeside(dialog, m_parent);
    if (dialog.exec() != QDialog::Accepted || dialog.column() < 0) {
        shown.takeBack();
        return false;
    }
    show(); // the last choice, should the dialog have closed before it was shown
    emit stateChanged();
    return true;
}

bool MotionFiles::save()
{
    // A table that was opened is not written over with a document: the document
    // gets a name of its own (the table stays available through the export).
    return m_path.isEmpty() || IsTablePath(m_path) ? saveAs() : saveTo(m_path);
}

bool MotionFiles::saveAs()
{
    const QString path = askForFile(true, tr("Speichern unter"));
    return !path.isEmpty() && saveTo(path);
}

bool MotionFiles::saveTo(const QString &path)
{
    const QByteArray bytes = IsTablePath(path) ? motionTable() : document();
    // Written beside the file and renamed over it only when complete: a failed
    // save leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    remember(m_path);
    m_history.setClean();
    emit stateChanged();
    return true;
}

QByteArray MotionFiles::motionTable() const
{
    const MotionRecord &m = m_form.lesson().motion();
    return WriteMotionCsv(m.sCurve, m.vCurve, m.aCurve, m.timeStep);
}

QByteArray MotionFiles::document() const
{
    const Curves c = m_form.lesson().document().curves();
    // With the phases or the formula the motion was told with, while it still is that.
    return WriteLorventoDocument(
        LorventoDocument{c.s, c.v, c.a, m_form.lesson().document().world(), m_form.lesson().origin()});
}

void MotionFiles::exportMotionTable()
{
    const QString path = askForNewFile(tr("Bewegungstabelle exportieren"), tr(TableFilter), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = motionTable();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                 .arg(QDir::toNativeSeparators(path), file.errorString()));
}
