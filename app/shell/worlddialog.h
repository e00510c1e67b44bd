// The dialog "Maßstab": the duration of the motion, the value at the top edge
// of each diagram (the s scale is also the track, −L … +L), and whether speeds
// are told in m/s or km/h. "Anpassen" sets the scales that hold the curves.
// It only asks; the caller hands the world to the lesson as one step.
#pragma once

#include "motionworld.h"

#include <QDialog>

#include <array>

class QComboBox;
class QRadioButton;

class WorldDialog : public QDialog {
    Q_OBJECT
public:
    // fitting: the scales "Anpassen" proposes, in the order s, v, a.
    WorldDialog(const MotionWorld &world, const std::array<float, 3> &fitting, QWidget *parent = nullptr);

    MotionWorld world() const;
    // As "Anpassen" does.
    void fit();

private:
    void showSpeedUnit();

    std::array<float, 3> m_fitting;
    QComboBox *m_duration = nullptr;
    std::array<QComboBox *, 3> m_scales{};
    QRadioButton *m_metresPerSecond = nullptr;
    QRadioButton *m_kilometresPerHour = nullptr;
};
