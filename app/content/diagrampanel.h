// One diagram on screen: its white panel with the paint box, the frame and the
// catch area around it, its start-value bar and its gauge bar, and what the
// box shows (the kept frame with its marker, tangent or area, and the
// comparison layers: prediction, earlier curve, challenge target). The window
// has three, one per row of the diagram table; they differ by that row and by
// the names of their controls, never by a test of which diagram they are.
#pragma once

#include "diagramframe.h"
#include "lesson.h"
#include "predictionhint.h"
#include "stretchselection.h"
#include "viewoptions.h"

#include <QHash>
#include <QImage>
#include <QString>

class GaugeBar;
class QLabel;
class PaintBox;
class ShapeControl;
class StartBar;
class QWidget;

class DiagramPanel {
public:
    // Finds its controls among the window's, by their object names.
    // stretch: the selection it shows over its picture (not owned; null: none).
    DiagramPanel(DiagramId id, const QHash<QString, QWidget *> &controls,
                 const StretchSelection *stretch = nullptr);

    DiagramId id() const { return m_rule->id; }
    const DiagramRule &rule() const { return *m_rule; }
    QWidget *panel() const { return m_panel; }
    PaintBox *box() const { return m_box; }
    ShapeControl *frame() const { return m_frame; }
    ShapeControl *catchArea() const { return m_catchArea; }
    StartBar *startBar() const { return m_startBar; }
    GaugeBar *gauge() const { return m_gauge; }
    // The labels of the scale's ends follow the scale shown ("+10", "-10"; a
    // speed in km/h: "+36", "-36"), and the title the unit speeds are told in.
    void showScale(float scale, SpeedUnit unit = SpeedUnit::MetresPerSecond);

    // Shows the lesson as it is now in the box; takeEarly may hand over a first
    // picture painted ahead.
    void paint(const Lesson &lesson, const ViewOptions &options, qreal ratio,
               const std::function<bool(const DiagramInputs &, QImage &)> &takeEarly = {});
    // The picture the box shows now, and the same drawn from nothing.
    const QImage &shownPicture() const;
    QImage drawnAnew(const Lesson &lesson, const ViewOptions &options, qreal ratio) const;
    // Every picture is painted anew next time (a new ratio).
    void forget() { m_pictures.forget(); }

    // The sample its marker and its tangent or area show, -1 for none.
    int shownMarker() const;
    int shownCalculus() const;

private:
    DiagramView viewOf(const Lesson &lesson, const ViewOptions &options, qreal ratio) const;
    void paintComparison(const Lesson &lesson, bool hidden, bool previous, bool target, QImage &picture) const;

    const DiagramRule *m_rule;
    QWidget *m_panel;
    PaintBox *m_box;
    ShapeControl *m_frame;
    ShapeControl *m_catchArea;
    StartBar *m_startBar;
    GaugeBar *m_gauge;
    QLabel *m_top, *m_bottom, *m_title;
    DiagramFrame m_pictures;
    const StretchSelection *m_stretch;
};
