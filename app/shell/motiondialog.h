// "Bewegung aus Abschnitten …": a motion told exactly. One tab holds a table
// of phases (stehen; gleichförmig mit v; gleichmäßig beschleunigt mit a; auf v
// beschleunigen oder bremsen; bis zum Stand bremsen) with s₀ and v₀, the other
// a formula for s(t), v(t) or a(t). The diagrams behind the dialog show the
// motion while it is edited (the lesson's preview); "Übernehmen" makes it the
// motion as one undo step, "Abbrechen" puts the motion back as it was.
#pragma once

#include "phases.h"

#include <QDialog>

class Lesson;
class NumberField;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;

class MotionDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with the phases or the formula the motion was told with, if it still is.
    MotionDialog(Lesson &lesson, QWidget *parent = nullptr);

    PhasePlan plan() const;
    void setPlan(const PhasePlan &plan);
    void addPhase(const Phase &phase);
    // The tab of the formula: the diagram its curve goes into and its text.
    void setFormula(DiagramId id, const QString &text);
    bool formulaShown() const;

    void accept() override;
    void reject() override;

private:
    void preview();
    void showEnds(const PhasePlan &plan);
    void kindChanged(int row);

    Lesson &m_lesson;
    QTabWidget *m_tabs = nullptr;
    NumberField *m_s0 = nullptr;
    NumberField *m_v0 = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_ends = nullptr;
    QComboBox *m_formulaDiagram = nullptr;
    QLineEdit *m_formula = nullptr;
    QLabel *m_formulaMessage = nullptr;
    bool m_filling = false;
};
