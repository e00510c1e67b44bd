// The exercise dialogs. See exercisedialogs.h.
#include "exercisedialogs.h"

#include "diagramnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds the two dialogs that start an exercise and reads the answers back from their widgets.
// Each constructor lays out its controls and ends with the button row made here, which puts the
// caller's caption on OK and closes the dialog through accept or reject. The getters read the
// widgets at the moment of the call, so the dialog object must still exist then. The combo boxes
// carry no item data: a position in the list is the meaning, so the items and the getters must
// change together.
QDialogButtonBox *Buttons(QDialog *dialog, const QString &okText)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ExerciseDialogs", "Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

PredictionDialog::PredictionDialog(bool accelerationShown, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Vorhersage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Welche Diagramme sollen verdeckt werden? Dort wird die Vorhersage "
                                    "gezeichnet; „Aufdecken“ zeigt dann die wahre Kurve."),
                                 this));
    for (int i = 0; i < DiagramCount; ++i) {
        m_hide[i] = new QCheckBox(QuantityName(DiagramId(i)), this);
        m_hide[i]->setObjectName(QStringLiteral("hide%1").arg(QLatin1String(RuleOf(DiagramId(i)).letter)));
        // With the acceleration view, v and a start ticked; without it only v does, and a is also
        // disabled, so hidden() cannot return a diagram the window does not show.
        m_hide[i]->setChecked(i != DiagramS && (i != DiagramA || accelerationShown));
        m_hide[i]->setEnabled(i != DiagramA || accelerationShown);
        layout->addWidget(m_hide[i]);
    }
    layout->addWidget(Buttons(this, tr("Vorhersage beginnen")));
}

DiagramSet PredictionDialog::hidden() const
{
    DiagramSet set;
    for (int i = 0; i < DiagramCount; ++i)
        if (m_hide[i]->isChecked())
            set |= DiagramSet::of(DiagramId(i));
    return set;
}

ChallengeDialog::ChallengeDialog(std::uint32_t proposedSeed, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Fahraufgabe"));
    auto *layout = new QVBoxLayout(this);
    m_generated = new QRadioButton(tr("Neue Aufgabe"), this);
    m_generated->setChecked(true);
    layout->addWidget(m_generated);
    auto *form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindBox"));
    // Velocity must stay first here and in m_handedOver: kind() and handedOver() read index 0 as
    // velocity and anything else as position.
    m_kind->addItems({QuantityName(DiagramV), QuantityName(DiagramS)});
    m_difficulty = new QComboBox(this);
    m_difficulty->setObjectName(QStringLiteral("difficultyBox"));
    m_difficulty->addItems({tr("leicht"), tr("mittel"), tr("schwer")});
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("seedBox"));
    m_seed->setRange(1, 99999);
    // The remainder is 0 to 99998, so adding 1 fits the range of the box: 0 gives 1, 99998 gives
    // 99999 and 99999 gives 1 again. It is taken before the cast, so a large unsigned seed cannot
    // turn negative.
    m_seed->setValue(int(proposedSeed % 99999) + 1);
    form->addRow(tr("Größe:"), m_kind);
    form->addRow(tr("Schwierigkeit:"), m_difficulty);
    form->addRow(tr("Aufgabennummer:"), m_seed);
    layout->addLayout(form);
    auto *current = new QRadioButton(tr("Die jetzige Bewegung als Aufgabe"), this);
    layout->addWidget(current);
    m_handedOver = new QComboBox(this);
    m_handedOver->setObjectName(QStringLiteral("handedOverBox"));
    m_handedOver->addItems({QuantityName(DiagramV), QuantityName(DiagramS)});
    layout->addWidget(m_handedOver);
    layout->addWidget(new QLabel(tr("Dann „aufnehmen“: das Auto ziehen oder einen Balken rechts halten."), this));
    layout->addWidget(Buttons(this, tr("Aufgabe stellen")));
    // The number is ready to be typed over: a class shares its task by number.
    m_seed->setFocus();
    m_seed->selectAll();
}

// The boxes of both branches stay enabled, so this tells which getters count. The second radio
// button needs no member: both share a parent and exclude each other.
bool ChallengeDialog::generated() const { return m_generated->isChecked(); }
TargetKind ChallengeDialog::kind() const
{
    return m_kind->currentIndex() == 0 ? TargetKind::Velocity : TargetKind::Position;
}
int ChallengeDialog::difficulty() const { return m_difficulty->currentIndex() + 1; }
std::uint32_t ChallengeDialog::seed() const { return std::uint32_t(m_seed->value()); }
DiagramId ChallengeDialog::handedOver() const { return m_handedOver->currentIndex() == 0 ? DiagramV : DiagramS; }
