// The value table dialog. See valuetable.h.
#include "valuetable.h"

#include "overlays.h"
#include "spreadsheettable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// "0,5 s" in the interface's number format.
QString StepText(TableStep step)
{
    return FormatValue(StepSeconds(step), TimeDecimals(step), QStringLiteral("s"));
}

} // namespace

// The dialog keeps its own copy of the motion, so a later change reaches it only through
// setSource. A stretch that is handed in is the range shown at first. The order below matters:
// fillChoices settles m_step and the range before fill computes the rows from them, and fill also
// needs m_table to exist.
ValueTableDialog::ValueTableDialog(const MotionRecord &motion, SpeedUnit speedUnit, std::optional<Stretch> stretch,
                                   std::function<void(int sample)> showSample, QWidget *parent)
    : QDialog(parent),
      m_motion(motion),
      m_speedUnit(speedUnit),
      m_stretch(stretch),
      m_showSample(std::move(showSample)),
      m_overStretch(stretch.has_value())
{
    setObjectName(QStringLiteral("valueTable"));
    setWindowTitle(tr("Wertetabelle"));
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QHBoxLayout;
    m_stepBox = new QComboBox;
    m_stepBox->setObjectName(QStringLiteral("valueTableStep"));
    m_rangeBox = new QComboBox;
    m_rangeBox->setObjectName(QStringLiteral("valueTableRange"));
    fillChoices();
    choices->addWidget(new QLabel(tr("Schritt:")));
    choices->addWidget(m_stepBox);
    choices->addWidget(m_rangeBox);
    choices->addStretch(1);
    layout->addLayout(choices);

    m_table = new QTableWidget;
    m_table->setObjectName(QStringLiteral("valueTableView"));
    m_table->setColumnCount(4);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(m_table, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    const auto add = [buttons](const QString &text, const char *name) {
        QPushButton *b = buttons->addButton(text, QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog a push button is auto-default unless told otherwise, so Enter could set off
        // copying, exporting or printing.
        b->setAutoDefault(false);
        return b;
    };
    connect(add(tr("&Kopieren"), "valueTableCopy"), &QPushButton::clicked, this, &ValueTableDialog::copy);
    connect(add(tr("&Exportieren …"), "valueTableExport"), &QPushButton::clicked, this,
            &ValueTableDialog::exportAsked);
    connect(add(tr("&Drucken …"), "valueTablePrint"), &QPushButton::clicked, this, &ValueTableDialog::printAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected only now that fillChoices has run. The entry's data holds the step, because its
    // position shifts with the steps the duration offers.
    connect(m_stepBox, &QComboBox::currentIndexChanged, this,
            [this] { setStep(TableStep(m_stepBox->currentData().toInt())); });
    // Entry 0 is the whole motion, entry 1 the stretch; entry 1 exists only while m_stretch is
    // set.
    connect(m_rangeBox, &QComboBox::currentIndexChanged, this, [this](int index) { setOverStretch(index == 1); });
    // Table row r shows m_rows[r], as fill puts them in the same order and the table is not
    // sorted. Sorting it would make a click hand over the sample of another row.
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && size_t(row) < m_rows.size() && m_showSample)
            m_showSample(m_rows[size_t(row)].sample);
    });
    fill();
    resize(460, 480);
}

// Rebuilds both boxes from m_motion and m_stretch and brings m_step and m_overStretch in line with
// what they now offer. It does not compute the rows; the callers run fill afterwards.
void ValueTableDialog::fillChoices()
{
    // Clearing and refilling the boxes changes their current index. Unblocked, that would run
    // setStep and setOverStretch, and so fill, on half-built choices.
    const QSignalBlocker blockSteps(m_stepBox);
    const QSignalBlocker blockRange(m_rangeBox);
    m_stepBox->clear();
    for (TableStep step : TableSteps)
        if (TableStepOffered(step, m_motion.totalTime))
            m_stepBox->addItem(tr("alle %1").arg(StepText(step)), int(step));
    // findData gives -1 when the new duration no longer offers m_step; the first entry is then
    // chosen instead. The next line reads the step back, so m_step and the box agree in both
    // cases.
    m_stepBox->setCurrentIndex(std::max(m_stepBox->findData(int(m_step)), 0));
    m_step = TableStep(m_stepBox->currentData().toInt());
    m_rangeBox->clear();
    m_rangeBox->addItem(tr("ganze Bewegung"));
    if (m_stretch) {
        const QString unit = QStringLiteral("s");
        m_rangeBox->addItem(tr("Bereich %1 bis %2")
                                .arg(FormatValue(StretchStart(*m_stretch, m_motion.totalTime), 2, unit),
                                     FormatValue(StretchEnd(*m_stretch, m_motion.totalTime), 2, unit)));
    }
    m_overStretch = m_overStretch && m_stretch.has_value();
    m_rangeBox->setCurrentIndex(m_overStretch ? 1 : 0);
    m_rangeBox->setEnabled(m_stretch.has_value());
}

void ValueTableDialog::setSource(const MotionRecord &motion, SpeedUnit speedUnit, std::optional<Stretch> stretch)
{
    // A stretch that comes while there was none becomes the range, as at the start.
    m_overStretch = stretch && (m_overStretch || !m_stretch);
    m_motion = motion;
    m_speedUnit = speedUnit;
    // Replaced only after m_overStretch was worked out above, which needs the old stretch to tell
    // whether there was one before.
    m_stretch = stretch;
    fillChoices();
    fill();
}

// Runs both for a choice in the box and for a call from code. In the first case the box already
// stands at the step; in the second it has to be moved, with its signal blocked so that the change
// does not come back here.
void ValueTableDialog::setStep(TableStep step)
{
    if (!TableStepOffered(step, m_motion.totalTime) || step == m_step)
        return;
    m_step = step;
    const QSignalBlocker block(m_stepBox);
    m_stepBox->setCurrentIndex(m_stepBox->findData(int(step)));
    fill();
}

void ValueTableDialog::setOverStretch(bool on)
{
    // Without a stretch a request for it counts as the whole motion, so it usually ends at the
    // comparison below and the rows stay.
    on = on && m_stretch.has_value();
    if (on == m_overStretch)
        return;
    m_overStretch = on;
    const QSignalBlocker block(m_rangeBox);
    m_rangeBox->setCurrentIndex(on ? 1 : 0);
    fill();
}

QStringList ValueTableDialog::header() const
{
    // The order t, s, v, a is shared with decimals() and with the values arrays in fill, text and
    // paintPages; a column moved in one has to move in all of them.
    const bool kilometres = m_speedUnit == SpeedUnit::KilometresPerHour;
    return {QCoreApplication::translate("TableTexts", "t in s"), QCoreApplication::translate("TableTexts", "s in m"),
            kilometres ? tr("v in km/h") : QCoreApplication::translate("TableTexts", "v in m/s"),
            QCoreApplication::translate("TableTexts", "a in m/s²")};
}

std::vector<int> ValueTableDialog::decimals() const
{
    // The scale of v is converted to the unit shown before its digits are chosen, since the values
    // in that column are multiplied by the same factor.
    const double factor = SpeedUnitFactor(m_speedUnit);
    return {TimeDecimals(m_step), DecimalsForScale(m_motion.sScale),
            DecimalsForScale(static_cast<float>(double(m_motion.vScale) * factor)),
            DecimalsForScale(m_motion.aScale)};
}

void ValueTableDialog::fill()
{
    // The rows are kept in m_rows, from which text and paintPages also read. Copy, export and
    // print therefore hold the same step and range as the table on screen.
    m_rows = m_overStretch && m_stretch ? ValueTable(m_motion, m_step, *m_stretch) : ValueTable(m_motion, m_step);
    const std::vector<int> digits = decimals();
    const double factor = SpeedUnitFactor(m_speedUnit);
    m_table->setHorizontalHeaderLabels(header());
    m_table->setRowCount(int(m_rows.size()));
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const TableRow &row = m_rows[r];
        const double values[4] = {row.time, row.s, row.v * factor, row.a};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(FormatValue(values[c], digits[size_t(c)], QString()));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell, so
            // filling again leaks nothing.
            m_table->setItem(int(r), c, item);
        }
    }
}

QString ValueTableDialog::text(QChar separator, QChar decimalMark) const
{
    const std::vector<int> digits = decimals();
    const double factor = SpeedUnitFactor(m_speedUnit);
    const auto number = [&](double value, int d) {
        // QString::number writes a point and no group separators whatever the locale, so replacing
        // the point below is enough. With two decimals and a comma, -0.004 becomes "-0.00", loses
        // its sign and ends as "0,00"; -0.04 contains a 4 and stays "-0,04".
        QString s = QString::number(value, 'f', d);
        // No sign on a value that rounds to zero: "-0.00" reads as a number below zero.
        if (s.startsWith(QLatin1Char('-')) && !s.contains(QRegularExpression(QStringLiteral("[1-9]"))))
            s.remove(0, 1);
        return s.replace(QLatin1Char('.'), decimalMark);
    };
    QString out = header().join(separator) + QLatin1Char('\n');
    for (const TableRow &row : m_rows) {
        const double values[4] = {row.time, row.s, row.v * factor, row.a};
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << number(values[c], digits[size_t(c)]);
        out += cells.join(separator) + QLatin1Char('\n');
    }
    return out;
}

QString ValueTableDialog::clipboardText() const
{
    return text(QLatin1Char('\t'), SpreadsheetMarks(QLocale()).decimalMark);
}

void ValueTableDialog::copy() { QApplication::clipboard()->setText(clipboardText()); }

bool ValueTableDialog::exportTo(const QString &path, bool showMessage)
{
    const TableMarks marks = SpreadsheetMarks(QLocale());
    // The byte order mark lets spreadsheet programs recognise UTF-8; without it the "²" in the
    // header may be read as other characters.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text(marks.separator, marks.decimalMark).toUtf8();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit. The
    // checks run in order, so after a failed open or a short write there is no commit and an
    // existing file keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (showMessage)
            QMessageBox::warning(this, windowTitle(),
                                 tr("Die Datei „%1“ konnte nicht gespeichert werden: %2")
                                     .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    return true;
}

void ValueTableDialog::exportAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Wertetabelle exportieren"), tr("Wertetabelle.csv"),
                                                      tr("Tabelle (*.csv)"));
    // The path is empty when the file dialog was cancelled.
    if (!path.isEmpty())
        exportTo(path);
}

void ValueTableDialog::printAsked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Wertetabelle drucken"));
    // The preview asks for the pages again when its page setup changes, so paintPages takes its
    // measures from the printer on each call.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *p) { paintPages(*p); });
    preview.exec();
}

void ValueTableDialog::paintPages(QPrinter &printer) const
{
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // In pixels at the printer's resolution. Only the size is used: the painter's origin already
    // lies at the corner of the printable area.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    QFont font = painter.font();
    font.setPointSizeF(10);
    painter.setFont(font);
    // Measured for the printer, not the screen; otherwise the line height would not match the much
    // finer printer pixels and the rows would overlap.
    const QFontMetricsF metrics(font, &printer);
    const double line = metrics.height() * 1.3;
    const double column = area.width() / 4.0;
    const QStringList head = header();
    const std::vector<int> digits = decimals();
    const double factor = SpeedUnitFactor(m_speedUnit);
    // Title and header take two and a half lines, and three are kept free for them. An area 43.5
    // lines high gives int(40.5) = 40 rows a page, so 90 rows start pages at 0, 40 and 80. At
    // least 1, or the loop below would not advance.
    const int perPage = std::max(1, int((area.height() - 3 * line) / line));
    // The test for first == 0 gives an empty table one page, with title and header but no rows.
    for (size_t first = 0; first == 0 || first < m_rows.size(); first += size_t(perPage)) {
        // The painter already starts on a first page; a new one is needed only before the later
        // ones.
        if (first > 0)
            printer.newPage();
        double y = 0;
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRectF(0, y, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter, tr("Wertetabelle"));
        y += line * 1.5;
        for (int c = 0; c < 4; ++c)
            painter.drawText(QRectF(c * column, y, column - 8, line), Qt::AlignRight | Qt::AlignVCenter, head[c]);
        // Back from the bold font of title and header, which is set anew on each page.
        painter.setFont(font);
        y += line;
        painter.drawLine(QPointF(0, y), QPointF(area.width(), y));
        for (size_t r = first; r < std::min(m_rows.size(), first + size_t(perPage)); ++r) {
            const TableRow &row = m_rows[r];
            const double values[4] = {row.time, row.s, row.v * factor, row.a};
            for (int c = 0; c < 4; ++c)
                painter.drawText(QRectF(c * column, y, column - 8, line), Qt::AlignRight | Qt::AlignVCenter,
                                 FormatValue(values[c], digits[size_t(c)], QString()));
            y += line;
        }
        if (m_rows.empty())
            break;
    }
}
