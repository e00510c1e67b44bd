// Mouse routing for the window's content. A press of any button holds the
// control it hit until that button is released: its moves and its release go
// there, in that control's coordinates, even outside it, so a gesture always
// ends with the release of its button. Moves with no button held go to
// whichever control lies under the pointer. The frames pass their events on to
// their diagrams shifted by their 1-px outline, the catch areas by their margins.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <vector>

#include "diagramtable.h"

class QMouseEvent;
class QWidget;
class TForm1;

class MouseRouter : public QObject {
public:
    // A control whose mouse events reach a diagram's handlers (or the car's,
    // when diagram is empty), with the offset that turns its coordinates into the diagram's.
    struct Route {
        QWidget *widget;
        int diagram; // DiagramId, or one of the kinds below
        int dx, dy;
    };
    static constexpr int SceneRoute = -1;
    static constexpr int TimeRoute = -2; // the time cursor and the strip of time labels: scrubbing

    MouseRouter(TForm1 &form, std::vector<Route> routes);
    ~MouseRouter() override;
    // One more control routed (a time label a longer motion needs); a held press stays where it is.
    void addRoute(const Route &route);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Route *routeOf(const QObject *widget) const;
    const Route *pressRoute(QObject *watched, QPoint pos, QPoint atForm) const;
    const Route *routeAt(QPoint formPos) const; // the route under a point of the content
    void deliver(const Route &route, QEvent::Type type, const QMouseEvent &me, QPoint pos);

    TForm1 &m_form;
    std::vector<Route> m_routes;
    Route m_timeStrip;
    const Route *m_captured = nullptr;       // the control the held button's press went to
    Qt::MouseButton m_captureButton = Qt::NoButton; // NoButton: nothing is held
};
