// Routing the mouse to the diagrams and the scene. See mouserouter.h.
#include "mouserouter.h"

#include <QtMath>

#include <QApplication>
#include <QMouseEvent>

#include "controls.h"
#include "paintbox.h"
#include "tform1.h"

MouseRouter::MouseRouter(TForm1 &form, std::vector<Route> routes)
    : m_form(form), m_routes(std::move(routes)), m_timeStrip{&form, TimeRoute, 0, 0}
{
    qApp->installEventFilter(this);
}

MouseRouter::~MouseRouter() { qApp->removeEventFilter(this); }

void MouseRouter::addRoute(const Route &route)
{
    const bool inRoutes = m_captured && m_captured != &m_timeStrip;
    const std::size_t held = inRoutes ? std::size_t(m_captured - m_routes.data()) : 0;
    m_routes.push_back(route);
    if (inRoutes)
        m_captured = &m_routes[held];
}

const MouseRouter::Route *MouseRouter::routeOf(const QObject *widget) const
{
    for (const Route &r : m_routes)
        if (r.widget == widget)
            return &r;
    return nullptr;
}

const MouseRouter::Route *MouseRouter::routeAt(QPoint local) const
{
    if (!m_form.rect().contains(local))
        return nullptr; // outside the content nothing is seen
    if (m_form.onMovingTimeCursor(local))
        return routeOf(m_form.Zeitlinie);
    return routeOf(m_form.childAt(local));
}

// A press on the content's own background reaches the time strip when it lies
// in the row of the time labels or on the time cursor where it shows. The line
// of the moving cursor takes the press as the cursor shape would.
const MouseRouter::Route *MouseRouter::pressRoute(QObject *watched, QPoint pos, QPoint atForm) const
{
    if (m_form.onMovingTimeCursor(atForm))
        return routeOf(m_form.Zeitlinie);
    if (const Route *route = routeOf(watched))
        return route;
    if (watched == &m_form && m_form.inTimeStrip(pos))
        return &m_timeStrip;
    return nullptr;
}

bool MouseRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType() || !m_form.isAncestorOf(static_cast<QWidget *>(watched)))
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    // Positions go through the widgets' parents, never through the screen, so they
    // hold also when the content is shown scaled.
    // A scaled view gives positions between pixels: the pixel is the one they lie in.
    const QPoint local(qFloor(me->position().x()), qFloor(me->position().y()));
    const QPoint atForm = static_cast<QWidget *>(watched)->mapTo(&m_form, local);

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const Route *route = pressRoute(watched, me->position().toPoint(), atForm);
        if (m_captureButton == Qt::NoButton || m_captureButton == me->button()) {
            m_captureButton = me->button();
            m_captured = route; // null: another control holds the pointer now
        }
        if (!route)
            return false;
        deliver(*route, type, *me, local);
        return true;
    }

    const bool held = m_captureButton != Qt::NoButton;
    const bool releasesHeld = type == QEvent::MouseButtonRelease && me->button() == m_captureButton;
    if (held && !releasesHeld && !(me->buttons() & m_captureButton)) {
        // The release never came (another program took the pointer).
        m_captureButton = Qt::NoButton;
        m_captured = nullptr;
    }
    const Route *route = nullptr;
    if (m_captureButton != Qt::NoButton) {
        route = m_captured;
        if (releasesHeld) {
            m_captureButton = Qt::NoButton;
            m_captured = nullptr;
        }
        if (!route)
            return false; // another control holds the pointer
    } else {
        route = routeAt(atForm);
        if (!route)
            return routeOf(watched) != nullptr;
    }
    deliver(*route, type, *me, route->widget->mapFrom(&m_form, atForm));
    return true;
}

void MouseRouter::deliver(const Route &route, QEvent::Type type, const QMouseEvent &me, QPoint pos)
{
    const int x = pos.x() + route.dx;
    const int y = pos.y() + route.dy;
    if (route.diagram == TimeRoute) {
        // Only a held left button scrubs; the column is the diagrams'.
        if (type != QEvent::MouseButtonRelease && (me.buttons() & Qt::LeftButton))
            m_form.TimeStripMouse(m_form.sbox->mapFrom(&m_form, route.widget->mapTo(&m_form, pos)).x());
        return;
    }
    if (route.diagram == SceneRoute) {
        m_form.sceneHover(x, y);
        if (type == QEvent::MouseMove)
            m_form.AutoBoxMouseMove(x);
        else if (type == QEvent::MouseButtonRelease)
            m_form.AutoBoxMouseUp();
        else
            m_form.AutoBoxMouseDown(x);
        m_form.sceneHover(x, y);
        return;
    }
    const auto id = static_cast<DiagramId>(route.diagram);
    const Qt::KeyboardModifiers shift = me.modifiers();
    if (type == QEvent::MouseMove)
        m_form.DiagramMouseMove(id, shift, x, y);
    else if (type == QEvent::MouseButtonRelease)
        m_form.DiagramMouseUp(id, me.button(), shift, x, y);
    else
        m_form.DiagramMouseDown(id, me.button(), shift, x, y);
}
