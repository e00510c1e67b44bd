// The small dialog that asks how a measured-data table comes in: which of its
// columns, as which quantity, in which unit, and from which time on. It starts
// with what the table suggests and lets the user correct it; reading the file
// and resampling stay with the caller.
#pragma once

#include "measuredcolumn.h"
#include "measuredtable.h"

#include <QDialog>
#include <QString>

#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class ImportDialog : public QDialog {
    Q_OBJECT

public:
    // Keeps no reference to table: only the headers and the time span are
    // copied, so the caller may drop a large table while the dialog is open.
    ImportDialog(const QString &fileName, const MeasuredTable &table, QWidget *parent = nullptr);

    int column() const; // index into MeasuredTable::columns, -1 when the table offers none
    DiagramId quantity() const;
    double factor() const;    // multiplies the column's values into m, m/s or m/s²
    double startTime() const; // in s on the table's time axis
    // The duration the motion gets: the shortest that holds the recording from
    // startTime() on, 120 s at most.
    float duration() const;

private:
    struct ColumnHeading {
        QString header;
        QString name;
        QString unit;
    };

    void ProposeForColumn();
    void FillFactors();
    void UpdateOutlook();
    const ColumnHeading *CurrentHeading() const;

    std::vector<ColumnHeading> m_headings; // one per MeasuredTable::columns entry
    double m_lastTime = 0.0;
    QComboBox *m_columnBox = nullptr;
    QComboBox *m_quantityBox = nullptr;
    QComboBox *m_factorBox = nullptr;
    QDoubleSpinBox *m_startBox = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_outlook = nullptr;
    QPushButton *m_importButton = nullptr;
};
