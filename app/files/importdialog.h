// The dialog that asks how a measured-data table comes in: which of its
// columns (each listed with the range of its values), as which quantity, in
// which unit, with which time unit, which stretch of the recording (a band
// over a picture of the column, to be dragged and resized, or typed as a start
// and a duration), and how the motion starts and ends. It starts with what
// the table proposes (ProposeImport) and lets the user correct it; every
// change is announced, so that the caller can show the result behind the
// dialog. Reading the file and making the curve stay with the caller.
#pragma once

#include "measuredcolumn.h"
#include "measuredtable.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ImportPreview;
class NumberField;

class ImportDialog : public QDialog {
    Q_OBJECT

public:
    // Copies the table (it draws the columns), so the caller may drop its
    // own while the dialog is open.
    ImportDialog(const QString &fileName, const MeasuredTable &table, QWidget *parent = nullptr);

    int column() const; // index into MeasuredTable::columns, -1 when the table offers none
    DiagramId quantity() const;
    double factor() const;    // multiplies the column's values into m, m/s or m/s²
    double startTime() const; // in s on the table's time axis (in the time unit chosen)
    float duration() const;   // the stretch's length: one of Durations
    // Everything chosen, for ImportedCurve.
    ImportChoice choice() const;

signals:
    void choiceChanged(); // any choice changed, by the user or by a proposal that followed one

private:
    void ProposeForColumn();
    void ProposeForQuantity();
    void FillFactors();
    void TimeUnitChosen();
    void ProposeStretch();
    void StretchDragged(double start, float duration);
    void Changed();
    void UpdatePreview();
    void UpdateEnabled();
    void UpdateOutlook();
    void UpdateSpan();
    double timeScale() const; // from the table's seconds to the chosen unit's
    std::vector<double> scaledTime(int column) const;
    const MeasuredColumn *CurrentColumn() const;

    MeasuredTable m_table;
    double m_gravity = 0.0; // what "ohne g" takes off for the current column
    bool m_quiet = false;   // while a proposal sets several controls: one announcement at its end
    QComboBox *m_columnBox = nullptr;
    QComboBox *m_quantityBox = nullptr;
    QComboBox *m_factorBox = nullptr;
    QComboBox *m_timeUnitBox = nullptr;
    QLabel *m_timeNote = nullptr;
    QLabel *m_span = nullptr;
    ImportPreview *m_preview = nullptr;
    NumberField *m_startBox = nullptr;
    QComboBox *m_durationBox = nullptr;
    QCheckBox *m_zeroStartBox = nullptr;
    QCheckBox *m_withoutGBox = nullptr;
    QCheckBox *m_reversedBox = nullptr;
    NumberField *m_s0Box = nullptr;
    NumberField *m_v0Box = nullptr;
    QCheckBox *m_holdBox = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_outlook = nullptr;
    QPushButton *m_importButton = nullptr;
};
