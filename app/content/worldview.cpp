// The window follows a motion's world: the time labels under the diagrams,
// the scale labels beside them and the v diagram's unit (the ruler over the
// track is the scene's). With the default world each label is its row of the
// layout table.
#include "tform1.h"

#include <QCheckBox>
#include <QLabel>

#include <iterator>

#include "chart.h"
#include "diagrampanel.h"
#include "helptexts.h"
#include "layout.h"
#include "mouserouter.h"
#include "paintbox.h"
#include "worldlabels.h"

namespace {

// The time labels of the layout table, from 0 s to 10 s.
constexpr const char *TimeLabelRows[] = {"Label0s", "Label1s", "Label2s", "Label3s", "Label4s", "Label5s",
                                         "Label6s", "Label7s", "Label8s", "Label9s", "Label10s"};

} // namespace

void TForm1::showWorld()
{
    const MotionWorld &world = m_lesson->document().world();
    const MotionRecord &m = m_lesson->motion();
    for (const auto &panel : m_panels)
        panel->showScale(m.*panel->rule().scale, world.speedUnit);
    showTimeLabels(world.duration);
    CheckBoxSkala->setStatusTip(CoarseScaleStatus(world.scales[DiagramV], world.scales[DiagramA],
                                                  world.speedUnit == SpeedUnit::KilometresPerHour));
}

void TForm1::showTimeLabels(float duration)
{
    const int top = m_timeLabels.front()->y();
    if (duration == DefaultDuration) {
        for (std::size_t k = 0; k < m_timeLabels.size(); ++k) {
            QLabel *label = m_timeLabels[k];
            if (k < std::size(TimeLabelRows)) {
                ShowLayoutRow(label, LayoutRow(TimeLabelRows[k]));
                label->show();
            } else {
                label->hide();
            }
        }
        return;
    }
    std::vector<double> times;
    const QStringList texts = TimeLabels(duration, &times);
    const int origin = Panels->x() + sbox->x();
    while (m_timeLabels.size() < std::size_t(texts.size())) {
        // Made like the table's: bold, on the window's colour, below every other control.
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("LabelTime%1").arg(m_timeLabels.size()));
        label->setFont(m_timeLabels.front()->font());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->move(0, top);
        label->stackUnder(m_timeLabels.back());
        m_timeLabels.push_back(label);
        m_router->addRoute({label, MouseRouter::TimeRoute, 0, 0});
    }
    for (std::size_t k = 0; k < m_timeLabels.size(); ++k) {
        QLabel *label = m_timeLabels[k];
        if (k >= std::size_t(texts.size())) {
            label->hide();
            continue;
        }
        const int column = RoundEven(times[k] * DiagramWidth / double(duration));
        ShowCentredText(label, texts[int(k)], origin + column);
        label->show();
    }
}
