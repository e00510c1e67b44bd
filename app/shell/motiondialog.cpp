// "Bewegung aus Abschnitten …". See motiondialog.h.
#include "motiondialog.h"

#include "lesson.h"
#include "numberfield.h"

#include "diagramnames.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The kinds in PhaseKind order, as the table offers them.
const char *const KindNames[PhaseKindCount] = {
    QT_TRANSLATE_NOOP("MotionDialog", "stehen"),
    QT_TRANSLATE_NOOP("MotionDialog", "gleichförmig mit v"),
    QT_TRANSLATE_NOOP("MotionDialog", "gleichmäßig beschleunigt mit a"),
    QT_TRANSLATE_NOOP("MotionDialog", "auf v beschleunigen oder bremsen"),
    QT_TRANSLATE_NOOP("MotionDialog", "bis zum Stand bremsen"),
};

// The numbers are the positions of the header labels and of the cell widgets in each row. An
// unscoped enum, so that the names pass as the int columns Qt expects.
enum Column { KindColumn = 0, DurationColumn = 1, ValueColumn = 2 };

// Fixed notation with the decimals of the interface language: 4.5 is written "4,50" where the
// comma is the decimal sign.
QString Number(double value, int decimals = 2) { return InterfaceLocale().toString(value, 'f', decimals); }

// The parent owns the field. Callers connect its valueChanged signal after setting it up, so the
// setup itself starts no preview.
NumberField *Field(double min, double max, int decimals, const QString &suffix, QWidget *parent)
{
    auto *field = new NumberField(parent);
    field->setRange(min, max);
    field->setDecimals(decimals);
    field->setSuffix(suffix);
    return field;
}

} // namespace

// Builds both tabs, connects their fields to preview(), and then fills them from the lesson. The
// filling comes last because setPlan() and setFormula() need the finished widgets. The lesson is
// held by reference and must outlive the dialog.
MotionDialog::MotionDialog(Lesson &lesson, QWidget *parent) : QDialog(parent), m_lesson(lesson)
{
    setObjectName(QStringLiteral("motionDialog"));
    setWindowTitle(tr("Bewegung aus Abschnitten"));
    m_tabs = new QTabWidget(this);

    // The phases.
    auto *phases = new QWidget(m_tabs);
    m_s0 = Field(-MaxPlanValue, MaxPlanValue, 2, QStringLiteral(" m"), phases);
    m_s0->setObjectName(QStringLiteral("s0Field"));
    m_v0 = Field(-MaxPlanValue, MaxPlanValue, 2, QStringLiteral(" m/s"), phases);
    m_v0->setObjectName(QStringLiteral("v0Field"));
    auto *start = new QFormLayout;
    start->addRow(tr("Start bei s₀ ="), m_s0);
    start->addRow(tr("mit v₀ ="), m_v0);
    m_table = new QTableWidget(0, 3, phases);
    m_table->setObjectName(QStringLiteral("phaseTable"));
    m_table->setHorizontalHeaderLabels({tr("Abschnitt"), tr("Dauer"), tr("Wert")});
    m_table->horizontalHeader()->setSectionResizeMode(KindColumn, QHeaderView::Stretch);
    m_table->verticalHeader()->setVisible(true);
    m_table->setMinimumWidth(560);
    auto *add = new QPushButton(tr("Abschnitt &hinzufügen"), phases);
    add->setObjectName(QStringLiteral("addPhase"));
    auto *remove = new QPushButton(tr("Abschnitt &entfernen"), phases);
    remove->setObjectName(QStringLiteral("removePhase"));
    // addPhase() does not preview by itself, so the button does it once the row is complete.
    connect(add, &QPushButton::clicked, this, [this] {
        addPhase(Phase{PhaseKind::Uniform, 1.0, 1.0});
        // Typed on at once: the new row's kind, then Tab to its duration and value.
        const int row = m_table->rowCount() - 1;
        m_table->scrollToBottom();
        if (QWidget *kind = m_table->cellWidget(row, KindColumn))
            kind->setFocus(Qt::TabFocusReason);
        preview();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        // Without a current row the last one goes. In an empty table that gives 0 - 1 = -1, and
        // nothing is removed.
        const int row = m_table->currentRow() >= 0 ? m_table->currentRow() : m_table->rowCount() - 1;
        if (row >= 0)
            m_table->removeRow(row);
        preview();
    });
    auto *rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    m_ends = new QLabel(phases);
    m_ends->setObjectName(QStringLiteral("phaseEnds"));
    m_ends->setWordWrap(true);
    auto *phaseLayout = new QVBoxLayout(phases);
    phaseLayout->addLayout(start);
    phaseLayout->addWidget(m_table, 1);
    phaseLayout->addLayout(rowButtons);
    phaseLayout->addWidget(m_ends);
    connect(m_s0, &NumberField::valueChanged, this, &MotionDialog::preview);
    connect(m_v0, &NumberField::valueChanged, this, &MotionDialog::preview);
    m_tabs->addTab(phases, tr("Abschnitte"));

    // The formula.
    auto *formula = new QWidget(m_tabs);
    m_formulaDiagram = new QComboBox(formula);
    m_formulaDiagram->setObjectName(QStringLiteral("formulaDiagram"));
    // Each entry carries its diagram id as item data; preview() and accept() read the id from
    // there and not from the position in the list.
    for (const DiagramRule &rule : DiagramRules())
        m_formulaDiagram->addItem(QStringLiteral("%1(t) in %2").arg(QLatin1String(rule.letter), QString::fromUtf8(rule.unit)),
                                  int(rule.id));
    // Set before the signals are connected below, so this choice does not start a preview. It uses
    // the id as a position, which holds as long as DiagramRules() is in DiagramId order.
    m_formulaDiagram->setCurrentIndex(int(DiagramV));
    m_formula = new QLineEdit(formula);
    m_formula->setObjectName(QStringLiteral("formulaText"));
    m_formula->setPlaceholderText(tr("zum Beispiel 2 für t < 3; 2 − (t − 3) sonst"));
    m_formulaMessage = new QLabel(formula);
    m_formulaMessage->setObjectName(QStringLiteral("formulaMessage"));
    m_formulaMessage->setWordWrap(true);
    m_formulaMessage->setStyleSheet(QStringLiteral("color: #a03000;"));
    auto *help = new QLabel(tr("Zahlen mit Komma oder Punkt, + − · / ^, Klammern, t, π, e, sin cos tan sqrt abs exp "
                               "ln; Stücke mit „für t < 3; … sonst“."),
                            formula);
    help->setWordWrap(true);
    auto *formulaLayout = new QFormLayout(formula);
    formulaLayout->addRow(tr("Kurve:"), m_formulaDiagram);
    formulaLayout->addRow(tr("Formel:"), m_formula);
    formulaLayout->addRow(QString(), m_formulaMessage);
    formulaLayout->addRow(QString(), help);
    connect(m_formula, &QLineEdit::textChanged, this, &MotionDialog::preview);
    connect(m_formulaDiagram, &QComboBox::currentIndexChanged, this, &MotionDialog::preview);
    m_tabs->addTab(formula, tr("Formel"));
    // Changing the tab changes which entry counts, so the diagrams are previewed again from the
    // tab now in front. Tab 1 is the formula, the same number formulaShown() tests.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            m_formula->setFocus(); // typed at once
        preview();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Übernehmen"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("apply"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    // accept() and reject() are virtual, so these connections reach the versions of this class,
    // which apply the motion or end the preview.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);

    // What the motion was told with, while it still is; else an example to change.
    const MotionOrigin origin = lesson.origin();
    if (origin.formula) {
        setFormula(origin.formula->diagram, origin.formula->text);
        m_tabs->setCurrentIndex(1);
    } else if (origin.plan) {
        setPlan(*origin.plan);
    } else {
        // The numbers fit together: 3 s at 1.5 m/s² from rest give 4.5 m/s, the speed the uniform
        // phase goes on with, before the last second brakes to a stop. In all it takes 2 + 3 + 4 +
        // 1 = 10 s.
        setPlan(PhasePlan{0.0, 0.0, {Phase{PhaseKind::Stand, 2.0, 0.0}, Phase{PhaseKind::Accelerate, 3.0, 1.5},
                                      Phase{PhaseKind::Uniform, 4.0, 4.5}, Phase{PhaseKind::ToStop, 1.0, 0.0}}});
    }
    // Needed because the filling above holds previews back, and setPlan() selects a tab that is
    // already in front, which sends no signal.
    preview();
}

// Appends a row of three widgets for the phase. The old m_filling is put back at the end instead
// of false, because setPlan() calls this in a loop with the flag set; clearing it after the first
// row would let previews of a half-filled table through.
void MotionDialog::addPhase(const Phase &phase)
{
    const bool filling = m_filling;
    m_filling = true;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto *kind = new QComboBox(m_table);
    kind->setObjectName(QStringLiteral("kind%1").arg(row));
    for (const char *name : KindNames)
        kind->addItem(tr(name));
    kind->setCurrentIndex(int(phase.kind));
    auto *duration = Field(0.01, MaxPhaseDuration, 2, QStringLiteral(" s"), m_table);
    duration->setValue(phase.duration);
    auto *value = Field(-MaxPlanValue, MaxPlanValue, 2, QString(), m_table);
    value->setValue(phase.value);
    // The table takes ownership of the cell widgets and deletes them with their row. They must be
    // in place before kindChanged() below, which looks them up by row.
    m_table->setCellWidget(row, KindColumn, kind);
    m_table->setCellWidget(row, DurationColumn, duration);
    m_table->setCellWidget(row, ValueColumn, value);
    // The row number is not captured, since it goes stale: after row 0 is removed, the box made
    // for row 2 sits in row 1. The box itself is captured instead, and its present row is searched
    // for.
    connect(kind, &QComboBox::currentIndexChanged, this, [this, kind] {
        for (int r = 0; r < m_table->rowCount(); ++r)
            if (m_table->cellWidget(r, KindColumn) == kind)
                kindChanged(r);
        preview();
    });
    connect(duration, &NumberField::valueChanged, this, &MotionDialog::preview);
    connect(value, &NumberField::valueChanged, this, &MotionDialog::preview);
    // The kind was chosen before its signal was connected, so the unit and the enabled state of
    // the value are set here by hand.
    kindChanged(row);
    m_filling = filling;
}

// The value's unit follows the kind: v in m/s, a in m/s², none for standing and stopping.
void MotionDialog::kindChanged(int row)
{
    const auto *kind = qobject_cast<QComboBox *>(m_table->cellWidget(row, KindColumn));
    auto *value = qobject_cast<NumberField *>(m_table->cellWidget(row, ValueColumn));
    if (!kind || !value)
        return;
    // The position in the box is the kind itself, because KindNames is in PhaseKind order.
    const PhaseKind k = PhaseKind(kind->currentIndex());
    // A disabled field keeps its number: going from a speed to standing and back shows the old
    // value again. plan() reads that number too, whatever the kind.
    value->setEnabled(PhaseHasValue(k));
    value->setSuffix(k == PhaseKind::Accelerate ? QStringLiteral(" m/s²")
                     : PhaseHasValue(k)         ? QStringLiteral(" m/s")
                                                : QString());
}

// Replaces the start values and the rows as a whole. With m_filling set, the many single changes
// start no preview of a mixture of old and new phases.
void MotionDialog::setPlan(const PhasePlan &plan)
{
    m_filling = true;
    m_s0->setValue(plan.s0);
    m_v0->setValue(plan.v0);
    m_table->setRowCount(0);
    for (const Phase &phase : plan.phases)
        addPhase(phase);
    // Cleared before the tab is chosen, so that coming from the formula tab the change of tab
    // previews the new plan. If the phases were already in front, the caller has to start the
    // preview.
    m_filling = false;
    m_tabs->setCurrentIndex(0);
}

// Reads the phases from the widgets in row order. The result is not checked here and may have no
// phases at all, so callers test PlanValid() and phases.empty() before handing it to the lesson.
PhasePlan MotionDialog::plan() const
{
    PhasePlan plan;
    plan.s0 = m_s0->value();
    plan.v0 = m_v0->value();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const auto *kind = qobject_cast<QComboBox *>(m_table->cellWidget(row, KindColumn));
        const auto *duration = qobject_cast<NumberField *>(m_table->cellWidget(row, DurationColumn));
        const auto *value = qobject_cast<NumberField *>(m_table->cellWidget(row, ValueColumn));
        if (kind && duration && value)
            plan.phases.push_back(Phase{PhaseKind(kind->currentIndex()), duration->value(), value->value()});
    }
    return plan;
}

// Both fields are filled silently, so the new text is not tried against the old diagram. The
// change of tab at the end then previews the finished pair, unless the formula tab was already in
// front.
void MotionDialog::setFormula(DiagramId id, const QString &text)
{
    m_filling = true;
    m_formulaDiagram->setCurrentIndex(m_formulaDiagram->findData(int(id)));
    m_formula->setText(text);
    m_filling = false;
    m_tabs->setCurrentIndex(1);
}

// Relies on the order in which the constructor adds the tabs: phases at 0, formula at 1. preview()
// and accept() both use this to decide which tab counts.
bool MotionDialog::formulaShown() const { return m_tabs->currentIndex() == 1; }

// Writes where the car is and how fast it moves at the end of each phase, or what is wanted when
// the plan is empty or invalid. The motion is worked out for the world's duration, so phases
// beyond it get no line.
void MotionDialog::showEnds(const PhasePlan &plan)
{
    if (!PlanValid(plan) || plan.phases.empty()) {
        m_ends->setText(tr("Jeder Abschnitt braucht eine Dauer über 0 s."));
        return;
    }
    const float duration = m_lesson.document().world().duration;
    const PlanMotion motion = MotionFromPlan(plan, duration);
    QStringList lines;
    for (std::size_t k = 0; k < motion.ends.size(); ++k) {
        const PhaseEnd &end = motion.ends[k];
        // A phase ending past the last sample is not reached within the motion. Phases follow one
        // another in time, so the later ones need no look either.
        if (end.sample >= SampleCount)
            break;
        lines << tr("Nach Abschnitt %1 (t = %2 s): s = %3 m, v = %4 m/s")
                     .arg(k + 1)
                     .arg(Number(end.time), Number(end.s), Number(end.v));
    }
    if (motion.cut)
        lines << tr("Die Abschnitte dauern länger als die Bewegung (%1 s); was danach kommt, fehlt. "
                    "Ansicht → Maßstab macht sie länger.")
                     .arg(Number(duration, 0));
    m_ends->setText(lines.join(QLatin1Char('\n')));
}

// Runs after each edit and shows the result without applying it. While m_filling is set it does
// nothing, as the fields do not yet belong together.
void MotionDialog::preview()
{
    if (m_filling)
        return;
    if (formulaShown()) {
        const DiagramId id = DiagramId(m_formulaDiagram->currentData().toInt());
        // An empty formula is no mistake: the message goes, and the lesson is not asked, so the
        // diagrams keep what they show.
        if (m_formula->text().trimmed().isEmpty()) {
            m_formulaMessage->clear();
            return;
        }
        const FormulaMotion result = m_lesson.previewFormula(id, m_formula->text());
        // Told while typed; the cursor stays where the teacher types.
        m_formulaMessage->setText(result.ok ? QString() : result.message);
        return;
    }
    const PhasePlan p = plan();
    showEnds(p);
    // An invalid or empty plan is explained by showEnds() but not passed on, so the diagrams are
    // left alone until the table makes sense again.
    if (PlanValid(p) && !p.phases.empty())
        m_lesson.previewPlan(p);
}

// Applies the tab in front; entries in the other tab are ignored. If the lesson refuses, the
// method returns before QDialog::accept(), and the dialog stays open with the entries intact.
void MotionDialog::accept()
{
    if (formulaShown()) {
        const DiagramId id = DiagramId(m_formulaDiagram->currentData().toInt());
        const FormulaMotion result = m_lesson.applyFormula(id, m_formula->text());
        if (!result.ok) { // told, never applied, the cursor at the mistake
            m_formulaMessage->setText(result.message);
            // The position counts from 1 and 0 means there is none, while the cursor counts from
            // 0: a mistake at position 5 puts the cursor at 4, just before the fifth character.
            if (result.position > 0)
                m_formula->setCursorPosition(result.position - 1);
            m_formula->setFocus();
            return;
        }
    } else {
        const PhasePlan p = plan();
        // The tests run from left to right, so applyPlan() gets to see a valid plan with at least
        // one phase. For the other plans the label under the table already says what is wanted.
        if (!PlanValid(p) || p.phases.empty() || !m_lesson.applyPlan(p))
            return;
    }
    QDialog::accept();
}

// Esc and the window's close button end up here as well as the cancel button, so each of these
// ways out ends the preview before the dialog closes.
void MotionDialog::reject()
{
    m_lesson.endPreview();
    QDialog::reject();
}
