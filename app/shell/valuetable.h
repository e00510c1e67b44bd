// "Wertetabelle": t, s, v and a of the motion every 0,1 s, 0,5 s, 1 s or 2 s,
// over the whole motion or over the selected stretch, in the interface's
// number format with the digits the diagrams' scales are worth
// (motion/stretchanalysis.h: ValueTable, DecimalsForScale); v in the world's
// speed unit. It copies as tab-separated text, exports as a spreadsheet table
// (";" and decimal comma under German, as "Tabelle für Tabellenkalkulation"),
// prints through the print preview, and a row that is clicked shows its
// sample (the time cursor moves there). The rows hold the motion handed to
// it last (setSource: the window hands over each change of the curves, the
// world and the stretch).
#pragma once

#include "motionworld.h"
#include "stretchanalysis.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QPainter;
class QPrinter;
class QTableWidget;

class ValueTableDialog : public QDialog {
    Q_OBJECT
public:
    // stretch: the selected one, offered as the table's range and chosen at
    // first; showSample is run with the sample of a row that is clicked.
    ValueTableDialog(const MotionRecord &motion, SpeedUnit speedUnit, std::optional<Stretch> stretch,
                     std::function<void(int sample)> showSample, QWidget *parent = nullptr);

    // Another motion, world or stretch: the step stays where the duration still
    // offers it, the range stays on the stretch while there is one.
    void setSource(const MotionRecord &motion, SpeedUnit speedUnit, std::optional<Stretch> stretch);
    // The step and the range shown; a step that is not offered changes nothing.
    TableStep step() const { return m_step; }
    void setStep(TableStep step);
    bool overStretch() const { return m_overStretch; }
    void setOverStretch(bool on);
    const std::vector<TableRow> &rows() const { return m_rows; }
    QTableWidget *table() const { return m_table; }

    // The header and every row, cells joined by separator, numbers with
    // decimalMark and an ASCII minus, each line ended by '\n'.
    QString text(QChar separator, QChar decimalMark) const;
    // The clipboard's text: tab-separated, in the marks of the interface's spreadsheets.
    QString clipboardText() const;
    void copy();
    // The spreadsheet file (UTF-8 with a byte order mark); false with a message when it cannot be written.
    bool exportTo(const QString &path, bool showMessage = true);
    void exportAsked();
    void printAsked();
    // The table as pages, from the print preview.
    void paintPages(QPrinter &printer) const;

private:
    void fillChoices(); // the steps the duration offers, the stretch as a range
    void fill();
    QStringList header() const;
    std::vector<int> decimals() const; // of the columns t, s, v, a
    QString cell(double value, int decimals) const;

    MotionRecord m_motion;
    SpeedUnit m_speedUnit;
    std::optional<Stretch> m_stretch;
    std::function<void(int)> m_showSample;
    TableStep m_step = TableStep::Half;
    bool m_overStretch = false;
    std::vector<TableRow> m_rows;
    QComboBox *m_stepBox = nullptr;
    QComboBox *m_rangeBox = nullptr;
    QTableWidget *m_table = nullptr;
};
