// The import dialog. Its first proposal is the table's (ProposeImport); from
// then on every choice of a column proposes anew for that column alone (its
// quantity, unit, stretch and whether it holds g), and every choice of a
// quantity picks the unit conversion its unit asks for and its start.
#include "importdialog.h"

#include "diagramnames.h"
#include "importpreview.h"
#include "numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Numbers as the interface writes them: German, unless the program was
// started in English (its default locale then is an English one).
QLocale NumberLocale()
{
    QLocale locale =
        QLocale().language() == QLocale::English ? QLocale() : QLocale(QLocale::German, QLocale::Germany);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Up to three decimals and none that end in zero: 3,605 s, 1,5 s, 0 s.
QString Seconds(double t)
{
    const QLocale locale = NumberLocale();
    QString text = locale.toString(t, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(locale.decimalPoint()))
        text.chop(locale.decimalPoint().size());
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text + QStringLiteral(" s");
}

QString SiUnit(DiagramId q) { return QString::fromUtf8(RuleOf(q).unit); }

// The units a school's instruments and spreadsheets use for each quantity,
// the SI unit first. Their factors come from UnitFactor, so the dialog and
// the table reader cannot disagree on them.
QStringList CommonUnits(DiagramId q)
{
    switch (q) {
    case DiagramS:
        return {QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("km")};
    case DiagramV:
        return {QStringLiteral("m/s"), QStringLiteral("km/h"), QStringLiteral("cm/s"), QStringLiteral("mm/s")};
    case DiagramA:
        return {QStringLiteral("m/s²"), QStringLiteral("cm/s²"), QStringLiteral("mm/s²")};
    }
    return {};
}

// "km/h → m/s (÷ 3,6)": a reader sees at once what the values are divided or
// multiplied by.
QString ConversionText(const QString &unit, DiagramId q, double factor)
{
    const QString si = SiUnit(q);
    if (factor == 1.0)
        return QCoreApplication::translate("ImportDialog", "%1 (unverändert)").arg(si);
    const QLocale locale = NumberLocale();
    const QString by = factor < 1.0 ? QStringLiteral("÷ %1").arg(locale.toString(1.0 / factor, 'g', 6))
                                    : QStringLiteral("× %1").arg(locale.toString(factor, 'g', 6));
    return QStringLiteral("%1 → %2 (%3)").arg(unit, si, by);
}

// The units of the time column the dialog offers, seconds per unit.
struct TimeUnit {
    const char *name;
    double factor;
};
constexpr TimeUnit TimeUnits[] = {{"s", 1.0},     {"ms", 0.001},  {"min", 60.0},
                                   {"h", 3600.0}, {"\u00b5s", 1e-6}, {"ns", 1e-9}};

// "m/s^2" as the interface writes it: "m/s²".
QString ShownUnit(QString unit)
{
    unit.replace(QLatin1String("^2"), QStringLiteral("²"));
    return unit.trimmed();
}

// A value of a range with as many decimals as tell its ends apart, a real
// minus sign, and a plus before a positive end when the other is negative.
QString RangeNumber(double value, int decimals, bool signed_)
{
    QString text = NumberLocale().toString(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    else if (signed_ && value > 0.0)
        text.prepend(QLatin1Char('+'));
    return text;
}

// "Linear Acceleration z: −0,9 … +0,9 m/s²": what the column holds, at a glance.
QString ColumnText(const MeasuredColumn &column)
{
    const ValueRange range = RangeOf(column.values);
    const double span = range.high - range.low;
    const double magnitude = span > 0.0 ? span : std::max(std::abs(range.high), 1e-6);
    const int decimals = std::clamp(1 - int(std::floor(std::log10(magnitude))), 0, 6);
    const bool signed_ = range.low < 0.0;
    QString text = QStringLiteral("%1: %2 … %3")
                       .arg(column.name, RangeNumber(range.low, decimals, signed_),
                            RangeNumber(range.high, decimals, signed_));
    const QString unit = ShownUnit(column.unit);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

bool SameFactor(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); }

} // namespace

ImportDialog::ImportDialog(const QString &fileName, const MeasuredTable &table, QWidget *parent)
    : QDialog(parent), m_table(table)
{
    setWindowTitle(tr("Messwerte importieren"));
    setMinimumWidth(520); // the preview wide enough to show a ride
    const QLocale locale = NumberLocale();

    auto *fileLabel = new QLabel(QFileInfo(fileName).fileName(), this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    fileLabel->setToolTip(fileName);

    m_span = new QLabel(this);
    m_span->setObjectName(QStringLiteral("spanLabel"));

    m_timeUnitBox = new QComboBox(this);
    m_timeUnitBox->setObjectName(QStringLiteral("timeUnitBox"));
    for (const TimeUnit &unit : TimeUnits)
        m_timeUnitBox->addItem(QString::fromUtf8(unit.name), unit.factor);
    m_timeNote = new QLabel(this);
    m_timeNote->setObjectName(QStringLiteral("timeNote"));
    switch (table.timeUnitFrom) {
    case TimeUnitFrom::Header:
        m_timeNote->setText(tr("laut Kopfzeile"));
        break;
    case TimeUnitFrom::Detected:
        m_timeNote->setText(tr("erkannt: ganze Zahlen über 1000, also ms"));
        break;
    case TimeUnitFrom::Assumed:
        m_timeNote->setText(tr("ohne Angabe, als s gelesen"));
        break;
    case TimeUnitFrom::Timestamp:
        m_timeNote->setText(tr("erkannt: Zeitstempel, ab der ersten Zeile gezählt"));
        break;
    }

    m_columnBox = new QComboBox(this);
    m_columnBox->setObjectName(QStringLiteral("columnBox"));
    // A column without a single number would import as a flat zero line, and
    // a time column is no motion: the proposal passes over both, and so does
    // the list. Each item tells the range of its values.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const MeasuredColumn &column = table.columns[c];
        if (!column.isTime && measuredtable::HoldsValue(column)) {
            m_columnBox->addItem(ColumnText(column), int(c));
            m_columnBox->setItemData(m_columnBox->count() - 1, column.header, Qt::ToolTipRole);
        }
    }

    m_quantityBox = new QComboBox(this);
    m_quantityBox->setObjectName(QStringLiteral("quantityBox"));
    for (const DiagramRule &rule : DiagramRules())
        m_quantityBox->addItem(QuantityName(rule.id), int(rule.id));

    m_factorBox = new QComboBox(this);
    m_factorBox->setObjectName(QStringLiteral("factorBox"));

    m_preview = new ImportPreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));

    m_startBox = new NumberField(this);
    m_startBox->setObjectName(QStringLiteral("startBox"));
    m_startBox->setLocale(locale);
    m_startBox->setDecimals(3); // a millisecond, a tenth of the 13 ms sample step
    m_startBox->setSuffix(QStringLiteral(" s"));
    m_startBox->setSingleStep(0.1);

    m_durationBox = new QComboBox(this);
    m_durationBox->setObjectName(QStringLiteral("durationBox"));
    for (const float d : Durations)
        m_durationBox->addItem(Seconds(double(d)), double(d));

    m_zeroStartBox = new QCheckBox(tr("Bei 0 beginnen"), this);
    m_zeroStartBox->setObjectName(QStringLiteral("zeroStartBox"));
    m_zeroStartBox->setToolTip(tr("Der erste Wert des Ausschnitts wird von allen abgezogen."));
    m_withoutGBox = new QCheckBox(tr("ohne g"), this);
    m_withoutGBox->setObjectName(QStringLiteral("withoutGBox"));
    m_withoutGBox->setToolTip(tr("Die Erdbeschleunigung (9,81 m/s²), die ein liegendes Handy in Ruhe misst, "
                                 "wird abgezogen."));

    m_reversedBox = new QCheckBox(tr("Richtung umkehren"), this);
    m_reversedBox->setObjectName(QStringLiteral("reversedBox"));
    m_reversedBox->setToolTip(tr("Alle Werte mit −1 malnehmen: für einen Sensor, der gegen die Fahrtrichtung "
                                 "zeigte."));

    const auto startValueBox = [&](const char *name, const QString &suffix) {
        auto *box = new NumberField(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setLocale(locale);
        box->setDecimals(3);
        box->setRange(-1e6, 1e6);
        box->setSuffix(suffix);
        box->setValue(0.0);
        return box;
    };
    m_s0Box = startValueBox("s0Box", QStringLiteral(" m"));
    m_v0Box = startValueBox("v0Box", QStringLiteral(" m/s"));

    m_holdBox = new QCheckBox(tr("letzten Wert halten"), this);
    m_holdBox->setObjectName(QStringLiteral("holdBox"));

    m_hint = new QLabel(tr("Spalte und Größe bitte prüfen: die Überschrift wurde nicht erkannt."), this);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_hint->setWordWrap(true);
    m_hint->setStyleSheet(QStringLiteral("color: #a03000; font-weight: bold;"));

    m_outlook = new QLabel(this);
    m_outlook->setObjectName(QStringLiteral("outlookLabel"));
    m_outlook->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_importButton = buttons->button(QDialogButtonBox::Ok);
    m_importButton->setText(tr("Importieren"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    m_importButton->setEnabled(m_columnBox->count() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const auto row = [this](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        line->addStretch(1);
        return line;
    };
    auto *form = new QFormLayout;
    form->addRow(tr("Datei:"), fileLabel);
    form->addRow(tr("Messwerte:"), m_span);
    form->addRow(tr("Zeit in:"), row({m_timeUnitBox, m_timeNote}));
    form->addRow(tr("Spalte:"), m_columnBox);
    form->addRow(tr("Größe:"), m_quantityBox);
    form->addRow(tr("Einheit:"), row({m_factorBox, m_withoutGBox, m_reversedBox}));
    form->addRow(m_preview);
    form->addRow(tr("Beginn bei:"), row({m_startBox, new QLabel(tr("Dauer:"), this), m_durationBox}));
    form->addRow(tr("Startwerte:"), row({m_zeroStartBox, new QLabel(tr("s₀:"), this), m_s0Box,
                                         new QLabel(tr("v₀:"), this), m_v0Box}));
    form->addRow(tr("Nach den Messwerten:"), m_holdBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_hint);
    layout->addWidget(m_outlook);
    layout->addWidget(buttons);

    // The table's own proposal first: among several columns of one quantity
    // it knows which one moved most, and where it moved.
    const ImportChoice proposal = ProposeImport(table);
    m_quiet = true;
    for (int i = 0; i < m_timeUnitBox->count(); ++i) {
        if (SameFactor(m_timeUnitBox->itemData(i).toDouble(), proposal.timeFactor))
            m_timeUnitBox->setCurrentIndex(i);
    }
    m_columnBox->setCurrentIndex(std::max(0, m_columnBox->findData(proposal.column)));
    m_quantityBox->setCurrentIndex(m_quantityBox->findData(int(proposal.quantity)));
    FillFactors();
    for (int i = 0; i < m_factorBox->count(); ++i) {
        if (SameFactor(m_factorBox->itemData(i).toDouble(), proposal.factor))
            m_factorBox->setCurrentIndex(i);
    }
    m_gravity = proposal.gravity;
    m_withoutGBox->setChecked(proposal.withoutG);
    m_zeroStartBox->setChecked(proposal.zeroStart);
    m_hint->setVisible(!ProposeColumn(table).recognised);
    UpdateSpan();
    UpdatePreview();
    m_startBox->setValue(proposal.start);
    m_durationBox->setCurrentIndex(m_durationBox->findData(double(proposal.duration)));
    m_preview->setStretch(startTime(), duration());
    UpdateEnabled();
    UpdateOutlook();
    m_quiet = false;

    connect(m_columnBox, &QComboBox::currentIndexChanged, this, &ImportDialog::ProposeForColumn);
    connect(m_quantityBox, &QComboBox::currentIndexChanged, this, &ImportDialog::ProposeForQuantity);
    connect(m_factorBox, &QComboBox::currentIndexChanged, this, &ImportDialog::Changed);
    connect(m_timeUnitBox, &QComboBox::currentIndexChanged, this, &ImportDialog::TimeUnitChosen);
    connect(m_startBox, &QDoubleSpinBox::valueChanged, this, &ImportDialog::Changed);
    connect(m_durationBox, &QComboBox::currentIndexChanged, this, &ImportDialog::Changed);
    connect(m_preview, &ImportPreview::stretchChanged, this, &ImportDialog::StretchDragged);
    for (QCheckBox *box : {m_zeroStartBox, m_withoutGBox, m_reversedBox, m_holdBox})
        connect(box, &QCheckBox::toggled, this, &ImportDialog::Changed);
    for (NumberField *box : {m_s0Box, m_v0Box})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ImportDialog::Changed);
}

int ImportDialog::column() const
{
    return m_columnBox->count() > 0 ? m_columnBox->currentData().toInt() : -1;
}

DiagramId ImportDialog::quantity() const { return DiagramId(m_quantityBox->currentData().toInt()); }

double ImportDialog::factor() const
{
    return m_factorBox->count() > 0 ? m_factorBox->currentData().toDouble() : 1.0;
}

double ImportDialog::startTime() const { return m_startBox->value(); }

float ImportDialog::duration() const { return float(m_durationBox->currentData().toDouble()); }

ImportChoice ImportDialog::choice() const
{
    ImportChoice c;
    c.column = column();
    c.quantity = quantity();
    c.factor = factor();
    c.timeFactor = m_timeUnitBox->currentData().toDouble();
    c.start = startTime();
    c.duration = duration();
    c.zeroStart = m_zeroStartBox->isChecked();
    c.s0 = m_s0Box->isEnabled() ? m_s0Box->value() : 0.0;
    c.v0 = m_v0Box->isEnabled() ? m_v0Box->value() : 0.0;
    c.after = m_holdBox->isChecked() ? AfterData::HoldLast : AfterData::Zero;
    c.withoutG = m_withoutGBox->isEnabled() && m_withoutGBox->isChecked();
    c.gravity = m_gravity;
    c.reversed = m_reversedBox->isChecked();
    return c;
}

const MeasuredColumn *ImportDialog::CurrentColumn() const
{
    const int c = column();
    return c >= 0 && std::size_t(c) < m_table.columns.size() ? &m_table.columns[std::size_t(c)] : nullptr;
}

double ImportDialog::timeScale() const { return m_timeUnitBox->currentData().toDouble() / m_table.timeFactor; }

std::vector<double> ImportDialog::scaledTime(int column) const
{
    std::vector<double> time = TimeOf(m_table, column);
    const double scale = timeScale();
    if (scale != 1.0) {
        for (double &t : time)
            t *= scale;
    }
    return time;
}

// The reader judges a column by its name and unit, and with a single column
// there is nothing to weigh it against: the column alone is proposed from.
void ImportDialog::ProposeForColumn()
{
    const MeasuredColumn *current = CurrentColumn();
    if (!current)
        return;
    m_quiet = true;
    MeasuredTable alone;
    alone.time = m_table.time;
    alone.columns.push_back(*current);
    alone.columns.back().timeColumn = -1;
    const ColumnProposal proposal = ProposeColumn(alone);
    m_hint->setVisible(!proposal.recognised);
    // An unrecognised column says nothing about its quantity: the user's
    // choice for the previous column is the better guess.
    if (proposal.recognised && quantity() != proposal.quantity)
        m_quantityBox->setCurrentIndex(m_quantityBox->findData(int(proposal.quantity))); // proposes for it
    else
        ProposeForQuantity();
    UpdateSpan();
    ProposeStretch();
    m_quiet = false;
    Changed();
}

// A new quantity: its unit conversion, a position starting at 0, and an
// acceleration that holds g taken without it.
void ImportDialog::ProposeForQuantity()
{
    const bool quiet = m_quiet;
    m_quiet = true;
    FillFactors();
    const MeasuredColumn *current = CurrentColumn();
    m_gravity = current && quantity() == DiagramA ? GravityIn(current->values, factor()) : 0.0;
    m_withoutGBox->setChecked(m_gravity != 0.0);
    m_zeroStartBox->setChecked(quantity() == DiagramS);
    m_quiet = quiet;
    Changed();
}

// The common units of the chosen quantity, the column's own unit selected
// when it is one of them (or added when it is another unit of that quantity).
void ImportDialog::FillFactors()
{
    const DiagramId q = quantity();
    const MeasuredColumn *current = CurrentColumn();
    const QString ownUnit = current ? current->unit : QString();
    const double ownFactor = UnitFactor(ownUnit, q);

    const QSignalBlocker block(m_factorBox);
    m_factorBox->clear();
    int selected = -1;
    for (const QString &unit : CommonUnits(q)) {
        const double f = UnitFactor(unit, q);
        m_factorBox->addItem(ConversionText(unit, q, f), f);
        if (selected < 0 && SameFactor(f, ownFactor))
            selected = m_factorBox->count() - 1;
    }
    if (selected < 0) {
        m_factorBox->addItem(ConversionText(ownUnit.trimmed(), q, ownFactor), ownFactor);
        selected = m_factorBox->count() - 1;
    }
    m_factorBox->setCurrentIndex(selected);
}

void ImportDialog::TimeUnitChosen()
{
    m_quiet = true;
    UpdateSpan();
    ProposeStretch();
    m_quiet = false;
    Changed();
}

// The stretch where the current column moves, on the chosen time axis.
void ImportDialog::ProposeStretch()
{
    const MeasuredColumn *current = CurrentColumn();
    if (!current)
        return;
    const MeasuredStretch stretch = MovingStretch(scaledTime(column()), current->values);
    m_startBox->setValue(stretch.start);
    m_durationBox->setCurrentIndex(m_durationBox->findData(double(StretchDuration(stretch.end - stretch.start))));
}

void ImportDialog::StretchDragged(double start, float duration)
{
    m_quiet = true;
    m_startBox->setValue(start);
    m_durationBox->setCurrentIndex(m_durationBox->findData(double(duration)));
    m_quiet = false;
    Changed();
}

void ImportDialog::Changed()
{
    if (m_quiet)
        return;
    m_quiet = true; // a start held to a new range announces nothing of its own
    UpdatePreview();
    m_preview->setStretch(startTime(), duration());
    UpdateEnabled();
    UpdateOutlook();
    m_quiet = false;
    emit choiceChanged();
}

// "0 s bis 21,9 s, 2193 Zeilen", and the start's range, on the chosen time axis.
void ImportDialog::UpdateSpan()
{
    const std::vector<double> &time = m_table.time.values;
    const double scale = timeScale();
    const double first = time.empty() ? 0.0 : time.front() * scale;
    const double last = time.empty() ? 0.0 : time.back() * scale;
    m_span->setText(tr("%1 bis %2, %3 Zeilen")
                        .arg(Seconds(first), Seconds(last))
                        .arg(NumberLocale().toString(qlonglong(time.size()))));
    const MeasuredColumn *current = CurrentColumn();
    const std::vector<double> own = current ? scaledTime(column()) : std::vector<double>{first, last};
    const ValueRange range = RangeOf(own);
    m_startBox->setRange(std::isfinite(range.low) ? range.low : first, std::isfinite(range.high) ? range.high : last);
}

// The column in SI units over its whole time, without g when that is taken off.
void ImportDialog::UpdatePreview()
{
    const MeasuredColumn *current = CurrentColumn();
    if (!current)
        return;
    const ImportChoice c = choice();
    std::vector<double> values = current->values;
    for (double &v : values)
        v = ChosenValue(c, v);
    m_preview->setColumn(scaledTime(c.column), std::move(values), SiUnit(c.quantity));
    UpdateSpan(); // a column with a time of its own starts where that time does
}

// What each quantity uses: a start value for what is integrated, "ohne g"
// for an acceleration, the last value for what does not hold anyway.
void ImportDialog::UpdateEnabled()
{
    const DiagramId q = quantity();
    m_s0Box->setEnabled(q != DiagramS || m_zeroStartBox->isChecked());
    m_v0Box->setEnabled(q == DiagramA);
    m_withoutGBox->setEnabled(q == DiagramA);
    m_holdBox->setEnabled(q != DiagramS);
}

void ImportDialog::UpdateOutlook()
{
    const ImportChoice c = choice();
    const double taken = double(c.duration);
    const MeasuredColumn *current = CurrentColumn();
    const ValueRange times = RangeOf(current ? scaledTime(c.column) : std::vector<double>{});
    const double last = std::isfinite(times.high) ? times.high : c.start;
    const QString onto = tr("Die Spalte wird auf %1 mit 750 Werten umgerechnet; ").arg(Seconds(taken));
    if (c.start + taken < last) {
        m_outlook->setText(onto + tr("Messwerte nach %1 bleiben weg.").arg(Seconds(c.start + taken)));
        return;
    }
    // The recording ends within the stretch.
    if (c.quantity == DiagramS || c.after == AfterData::HoldLast)
        m_outlook->setText(onto + tr("danach gilt der letzte Wert."));
    else if (c.quantity == DiagramV)
        m_outlook->setText(onto + tr("danach ist v = 0: das Auto hält an."));
    else
        m_outlook->setText(onto + tr("danach ist a = 0: das Auto fährt mit seiner letzten Geschwindigkeit weiter."));
}
