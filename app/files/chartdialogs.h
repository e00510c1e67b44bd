// The two small dialogs before a chart picture or a worksheet: what the
// picture shows and at which resolution; what the worksheet shows and how the
// sheet lies. They only gather choices: MotionFiles asks for the file or opens
// the print preview after them, so tests can set and read them without
// showing anything.
#pragma once

#include "diagramtable.h"

#include <QDialog>
#include <QPageLayout>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;

class ChartExportDialog : public QDialog {
    Q_OBJECT
public:
    // shown: the diagrams the window shows (s and v, and a with the acceleration view).
    ChartExportDialog(DiagramSet shown, QWidget *parent = nullptr);

    // The diagrams the picture shows: all shown ones (the first choice) or one of them.
    DiagramSet diagrams() const;
    // Whether one diagram alone was chosen, and which.
    bool single() const;
    DiagramId diagram() const;
    int dpi() const; // 150, 300 or 600; 300 at first
    void choose(int index); // 0: all shown, 1.. each shown diagram in order s, v, a
    void setDpi(int dpi);

private:
    DiagramSet m_shown;
    std::vector<DiagramId> m_ids;
    QComboBox *m_what;
    QComboBox *m_dpi;
};

struct WorksheetChoice {
    bool blank = false;    // "leere Diagramme" instead of "mit Kurven"
    bool nameLine = true;  // the line for name, class and date
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit WorksheetDialog(const WorksheetChoice &start = WorksheetChoice(), QWidget *parent = nullptr);
    WorksheetChoice choice() const;
    void setChoice(const WorksheetChoice &choice);

private:
    QButtonGroup *m_content;
    QButtonGroup *m_orientation;
    QCheckBox *m_nameLine;
};
