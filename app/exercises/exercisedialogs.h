// The two small dialogs that start an exercise: which diagrams a prediction
// hides, and which target a driving challenge sets.
#pragma once

#include <QDialog>
#include <cstdint>

#include "diagramtable.h"
#include "targetgen.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

class PredictionDialog : public QDialog {
    Q_OBJECT
public:
    PredictionDialog(bool accelerationShown, QWidget *parent);
    DiagramSet hidden() const;

private:
    QCheckBox *m_hide[DiagramCount] = {};
};

class ChallengeDialog : public QDialog {
    Q_OBJECT
public:
    ChallengeDialog(std::uint32_t proposedSeed, QWidget *parent);
    bool generated() const;          // a generated target, else the current motion
    TargetKind kind() const;         // of a generated target
    int difficulty() const;          // 1..3
    std::uint32_t seed() const;      // the task number
    DiagramId handedOver() const;    // the diagram whose current curve is the target

private:
    QRadioButton *m_generated = nullptr;
    QComboBox *m_kind = nullptr;
    QComboBox *m_difficulty = nullptr;
    QSpinBox *m_seed = nullptr;
    QComboBox *m_handedOver = nullptr;
};
