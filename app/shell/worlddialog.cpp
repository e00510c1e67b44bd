// The dialog "Maßstab". See worlddialog.h.
#include "worlddialog.h"

#include "diagramtable.h"

#include "diagramnames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The rows of the scales, in DiagramId order.
const char *const ScaleRows[] = {QT_TRANSLATE_NOOP("WorldDialog", "Ort s bis:"),
                                 QT_TRANSLATE_NOOP("WorldDialog", "Geschwindigkeit v bis:"),
                                 QT_TRANSLATE_NOOP("WorldDialog", "Beschleunigung a bis:")};
// Object names for the scale boxes, indexed by DiagramId just like the row captions, so the two
// arrays have to stay in the same order.
const char *const ScaleNames[] = {"sScaleBox", "vScaleBox", "aScaleBox"};
static_assert(std::size(ScaleRows) == DiagramCount && std::size(ScaleNames) == DiagramCount, "one row per diagram");

// Four significant digits hide the noise of widening a float: 0.1f becomes 0.10000000149 as a
// double and still reads 0.1.
QString Number(double value) { return InterfaceLocale().toString(value, 'g', 4); }

void Select(QComboBox *box, float value)
{
    // The lookup compares the stored item data, not the text. A value missing from the list leaves
    // the selection alone; a freshly filled box then stays on its first entry.
    const int at = box->findData(value);
    if (at >= 0)
        box->setCurrentIndex(at);
}

} // namespace

WorldDialog::WorldDialog(const MotionWorld &world, const std::array<float, 3> &fitting, QWidget *parent)
    : QDialog(parent), m_fitting(fitting)
{
    setObjectName(QStringLiteral("worldDialog"));
    setWindowTitle(tr("Maßstab"));
    auto *form = new QFormLayout;

    m_duration = new QComboBox(this);
    m_duration->setObjectName(QStringLiteral("durationBox"));
    // The float itself travels as item data, and world() reads it back from there, so the rounded
    // text never has to be parsed.
    for (const float seconds : Durations)
        m_duration->addItem(tr("%1 s").arg(Number(seconds)), seconds);
    Select(m_duration, world.duration);
    form->addRow(tr("Dauer:"), m_duration);

    for (const DiagramRule &rule : DiagramRules()) {
        QComboBox *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(ScaleNames[rule.id]));
        // The entries start without text because it depends on the speed unit; showSpeedUnit()
        // fills it in at the end of the constructor.
        for (const float scale : ScaleSeries)
            box->addItem(QString(), scale);
        Select(box, world.scales[rule.id]);
        m_scales[rule.id] = box;
        form->addRow(tr(ScaleRows[rule.id]), box);
    }

    m_metresPerSecond = new QRadioButton(QStringLiteral("m/s"), this);
    m_metresPerSecond->setObjectName(QStringLiteral("metresPerSecond"));
    m_kilometresPerHour = new QRadioButton(QStringLiteral("km/h"), this);
    m_kilometresPerHour->setObjectName(QStringLiteral("kilometresPerHour"));
    (world.speedUnit == SpeedUnit::KilometresPerHour ? m_kilometresPerHour : m_metresPerSecond)->setChecked(true);
    auto *units = new QHBoxLayout;
    units->addWidget(m_metresPerSecond);
    units->addWidget(m_kilometresPerHour);
    units->addStretch();
    form->addRow(tr("Geschwindigkeit in:"), units);
    // The two radio buttons share a parent and so exclude each other. Either choice toggles this
    // one, which makes a single connection enough.
    connect(m_metresPerSecond, &QRadioButton::toggled, this, &WorldDialog::showSpeedUnit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Übernehmen"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    // The reset role triggers neither accepted nor rejected, so the dialog stays open and the
    // proposed scales can still be changed or cancelled.
    QPushButton *fitButton = buttons->addButton(tr("Anpassen"), QDialogButtonBox::ResetRole);
    fitButton->setObjectName(QStringLiteral("fitButton"));
    fitButton->setToolTip(tr("Jedes Diagramm auf den kleinsten Maßstab, der seine Kurve ganz zeigt"));
    connect(fitButton, &QPushButton::clicked, this, &WorldDialog::fit);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    showSpeedUnit();
}

// Each scale with its unit; the v scale also in km/h when speeds are told so.
void WorldDialog::showSpeedUnit()
{
    const bool kmh = m_kilometresPerHour->isChecked();
    for (const DiagramRule &rule : DiagramRules()) {
        QComboBox *box = m_scales[rule.id];
        for (int i = 0; i < box->count(); ++i) {
            // Only the text of an entry is rewritten. Its data and the selection stay as they are,
            // so switching the unit cannot change a chosen scale.
            const float scale = box->itemData(i).toFloat();
            QString text = Number(scale) + QLatin1Char(' ') + QString::fromUtf8(rule.unit);
            if (kmh && rule.id == DiagramV)
                text += QStringLiteral(" (%1 km/h)").arg(Number(scale * SpeedUnitFactor(SpeedUnit::KilometresPerHour)));
            box->setItemText(i, text);
        }
    }
}

// Moves the selections of the three scale boxes; duration and speed unit stay, and nothing leaves
// the dialog until the caller reads world().
void WorldDialog::fit()
{
    for (const DiagramRule &rule : DiagramRules())
        Select(m_scales[rule.id], m_fitting[rule.id]);
}

// Builds the world from the widgets as they stand, whether or not the dialog was accepted, so the
// caller must look at the dialog's result first.
MotionWorld WorldDialog::world() const
{
    MotionWorld world;
    world.duration = m_duration->currentData().toFloat();
    for (const DiagramRule &rule : DiagramRules())
        world.scales[rule.id] = m_scales[rule.id]->currentData().toFloat();
    world.speedUnit = m_kilometresPerHour->isChecked() ? SpeedUnit::KilometresPerHour : SpeedUnit::MetresPerSecond;
    return world;
}
