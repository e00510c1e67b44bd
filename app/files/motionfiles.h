// Keeping and bringing in motions: new, open, save and save as of a saved
// motion, the measured-data import with its dialog, the picture and data
// exports and printing. It knows the current file and whether the motion
// changed since it was last saved or opened (the undo history's clean state),
// and asks before a change would be lost.
#pragma once

#include "chartdialogs.h"
#include "chartexport.h"
#include "printpage.h"

#include <QImage>
#include <QObject>
#include <QString>

class QWidget;
class QUndoStack;
class TForm1;

// The file a dialog of this room proposes: the motion's name (the base name of
// currentPath, "Bewegung" for a new motion) followed by nameEnd (".csv",
// ".png" …), in lastDir, or in the documents folder while no folder was used.
QString ProposedPath(const QString &currentPath, const QString &lastDir, const QString &nameEnd);

class MotionFiles : public QObject {
    Q_OBJECT
public:
    MotionFiles(TForm1 &form, QUndoStack &history, QWidget *dialogParent);

    QString path() const { return m_path; }
    // The name the window shows: the file's name, or empty for a new motion.
    QString displayName() const;
    bool modified() const;

    // "Änderungen speichern?" when the motion changed: true when the caller may go on.
    bool maybeSave();

    void newMotion();
    void open();               // asks for a file
    void importMeasured();     // asks for a file, always through the import dialog
    bool save();
    bool saveAs();
    // Opens a saved motion directly, anything else through the import dialog.
    // Returns false (after one message naming the file and the cause) when
    // nothing changed. With askFirst, a changed motion is offered for saving first.
    bool openPath(const QString &path, bool askFirst = true, bool alwaysImport = false);
    bool saveTo(const QString &path);

    // The exact table of t, s, v and a that the program reads back bit for bit.
    void exportMotionTable();
    void exportPicture();
    // The motion as a table for a spreadsheet of the program's language (spreadsheettable.h).
    void exportTable();
    bool exportTableTo(const QString &path);
    void copyPicture();
    void copyData();
    void print();

    // The charts and worksheets without a dialog, for the menu's entries and for tests.
    // The diagrams the window shows: s and v, and a with the acceleration view.
    DiagramSet shownDiagrams() const;
    // A chart of diagrams as the window shows them now: the moment of its time
    // cursor, the tangent and areas (T), the values (W), the previous curves
    // (G), thick lines (D); a curve a prediction hides stays hidden.
    ChartOptions chartOptions(DiagramSet diagrams) const;
    QImage chartPicture(DiagramSet diagrams, int dpi) const;
    // Writes that chart as SVG to a path ending in ".svg", else as PNG at dpi.
    bool exportChartTo(const QString &path, DiagramSet diagrams, int dpi = DefaultChartResolution);
    // The file the picture dialog proposes: the motion's name, for one diagram
    // followed by " – Ort s" (its quantity), then suffix (".png", ".svg").
    QString proposedPicturePath(DiagramSet diagrams, const QString &suffix) const;
    // The worksheet of the shown diagrams, with the curves and the overlays
    // shown, or blank ones.
    WorksheetOptions worksheetOptions(const WorksheetChoice &choice) const;
    bool printToPdf(const QString &pdfPath, const WorksheetChoice &choice);
    // The choice the print dialog starts with: the one made last.
    WorksheetChoice lastWorksheet() const { return m_worksheet; }

    // Shows a German message box; tests turn it off and read lastMessage().
    void setShowMessages(bool show) { m_showMessages = show; }
    QString lastMessage() const { return m_lastMessage; }

    // What the save dialogs propose now, with the name's end (".csv", ".png" …).
    QString proposedPath(const QString &nameEnd) const { return ProposedPath(m_path, m_lastDir, nameEnd); }

signals:
    void stateChanged(); // the file name or the modified state changed

private:
    QByteArray motionTable() const; // the exact table of the motion shown
    QByteArray document() const;    // the Lorvento document of the motion and its world
    void fail(const QString &message);
    QString askForFile(bool forSaving, const QString &title);
    // A save dialog starting at proposedPath(nameEnd); empty when cancelled.
    QString askForNewFile(const QString &title, const QString &filter, const QString &nameEnd);
    void remember(const QString &path); // the folder last used
    // A save dialog for a chart picture offering PNG and SVG; empty when cancelled.
    QString askForPictureFile(const QString &title, DiagramSet diagrams);

    TForm1 &m_form;
    QUndoStack &m_history;
    QWidget *m_parent;
    QString m_path;
    QString m_lastDir; // empty until a file was opened or written
    QString m_lastMessage;
    bool m_showMessages = true;
    WorksheetChoice m_worksheet;
};
