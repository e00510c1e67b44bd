// The import dialog. Its first proposal is the table's (ProposeColumn); from
// then on every choice of a column proposes anew for that column alone, and
// every choice of a quantity picks the unit conversion its unit asks for.
#include "importdialog.h"

#include "diagramnames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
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

bool SameFactor(double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b)); }

} // namespace

ImportDialog::ImportDialog(const QString &fileName, const MeasuredTable &table, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Messwerte importieren"));
    setMinimumWidth(420); // the sentences below wrap into two lines, not four
    const QLocale locale = NumberLocale();

    m_headings.reserve(table.columns.size());
    for (const MeasuredColumn &c : table.columns)
        m_headings.push_back({c.header, c.name, c.unit});
    const double firstTime = table.time.values.empty() ? 0.0 : table.time.values.front();
    m_lastTime = table.time.values.empty() ? 0.0 : table.time.values.back();

    auto *fileLabel = new QLabel(QFileInfo(fileName).fileName(), this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    fileLabel->setToolTip(fileName);

    m_columnBox = new QComboBox(this);
    m_columnBox->setObjectName(QStringLiteral("columnBox"));
    // A column without a single number would import as a flat zero line;
    // the reader's proposal passes over such columns, and so does the list.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        if (measuredtable::HoldsValue(table.columns[c]))
            m_columnBox->addItem(table.columns[c].header, int(c));
    }

    m_quantityBox = new QComboBox(this);
    m_quantityBox->setObjectName(QStringLiteral("quantityBox"));
    for (const DiagramRule &rule : DiagramRules())
        m_quantityBox->addItem(QuantityName(rule.id), int(rule.id));

    m_factorBox = new QComboBox(this);
    m_factorBox->setObjectName(QStringLiteral("factorBox"));

    m_startBox = new QDoubleSpinBox(this);
    m_startBox->setObjectName(QStringLiteral("startBox"));
    m_startBox->setLocale(locale);
    m_startBox->setDecimals(3); // a millisecond, a tenth of the 13 ms sample step
    m_startBox->setSuffix(QStringLiteral(" s"));
    m_startBox->setSingleStep(0.1);
    m_startBox->setRange(firstTime, m_lastTime);
    m_startBox->setValue(firstTime);

    auto *spanLabel = new QLabel(tr("%1 bis %2, %3 Zeilen")
                                     .arg(Seconds(firstTime), Seconds(m_lastTime))
                                     .arg(locale.toString(qlonglong(table.time.values.size()))),
                                 this);
    spanLabel->setObjectName(QStringLiteral("spanLabel"));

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

    auto *form = new QFormLayout;
    form->addRow(tr("Datei:"), fileLabel);
    form->addRow(tr("Messwerte:"), spanLabel);
    form->addRow(tr("Spalte:"), m_columnBox);
    form->addRow(tr("Größe:"), m_quantityBox);
    form->addRow(tr("Einheit:"), m_factorBox);
    form->addRow(tr("Beginn bei:"), m_startBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_hint);
    layout->addWidget(m_outlook);
    layout->addWidget(buttons);

    // The table's own proposal first: among several columns of one quantity
    // it knows which one moved most.
    const ColumnProposal proposal = ProposeColumn(table);
    m_columnBox->setCurrentIndex(std::max(0, m_columnBox->findData(proposal.column)));
    m_quantityBox->setCurrentIndex(m_quantityBox->findData(int(proposal.quantity)));
    FillFactors();
    for (int i = 0; i < m_factorBox->count(); ++i) {
        if (SameFactor(m_factorBox->itemData(i).toDouble(), proposal.factor))
            m_factorBox->setCurrentIndex(i);
    }
    m_hint->setVisible(!proposal.recognised);
    UpdateOutlook();

    connect(m_columnBox, &QComboBox::currentIndexChanged, this, &ImportDialog::ProposeForColumn);
    connect(m_quantityBox, &QComboBox::currentIndexChanged, this, &ImportDialog::FillFactors);
    connect(m_startBox, &QDoubleSpinBox::valueChanged, this, &ImportDialog::UpdateOutlook);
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

const ImportDialog::ColumnHeading *ImportDialog::CurrentHeading() const
{
    const int c = column();
    return c >= 0 && std::size_t(c) < m_headings.size() ? &m_headings[std::size_t(c)] : nullptr;
}

// The reader judges a column by its name and unit, and with a single column
// there is nothing to weigh it against, so one value stands in for the
// column's numbers.
void ImportDialog::ProposeForColumn()
{
    const ColumnHeading *heading = CurrentHeading();
    if (!heading)
        return;
    MeasuredTable alone;
    alone.columns.push_back(MeasuredColumn{heading->header, heading->name, heading->unit, {0.0}});
    const ColumnProposal proposal = ProposeColumn(alone);
    m_hint->setVisible(!proposal.recognised);
    // An unrecognised column says nothing about its quantity: the user's
    // choice for the previous column is the better guess.
    if (proposal.recognised && quantity() != proposal.quantity)
        m_quantityBox->setCurrentIndex(m_quantityBox->findData(int(proposal.quantity))); // refills the factors
    else
        FillFactors();
}

// The common units of the chosen quantity, the column's own unit selected
// when it is one of them (or added when it is another unit of that quantity).
void ImportDialog::FillFactors()
{
    const DiagramId q = quantity();
    const ColumnHeading *heading = CurrentHeading();
    const QString ownUnit = heading ? heading->unit : QString();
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

float ImportDialog::duration() const { return CoveringDuration(m_lastTime - startTime()); }

void ImportDialog::UpdateOutlook()
{
    // The whole recording from the start on, in the shortest duration that holds
    // it; past the table's end the last value holds, and a recording longer
    // than the longest duration loses its later rows.
    const double taken = duration();
    const QString onto = tr("Die Spalte wird auf %1 mit 750 Werten umgerechnet; ").arg(Seconds(taken));
    if (startTime() + taken * (SampleCount - 1) / SampleCount >= m_lastTime)
        m_outlook->setText(onto + tr("danach gilt der letzte Wert."));
    else
        m_outlook->setText(onto + tr("Messwerte nach %1 bleiben weg.").arg(Seconds(startTime() + taken)));
}
