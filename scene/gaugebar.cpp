// The gauge bar's geometry, painting and mouse handling. Holding an arrow or
// the track repeats its step after a short delay, as scroll bars do; paging
// stops once the handle has reached the pointer.
#include "gaugebar.h"

#include "motionrecord.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int FirstRepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 50;
constexpr int PreferredHandleLength = 16;

void DrawRaised(QPainter &painter, const QRect &r, const QPalette &palette, bool sunken)
{
    painter.fillRect(r, palette.color(QPalette::Button));
    const QColor topLeft = palette.color(sunken ? QPalette::Dark : QPalette::Light);
    const QColor bottomRight = palette.color(sunken ? QPalette::Light : QPalette::Dark);
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void DrawArrow(QPainter &painter, const QRect &r, bool up, const QColor &colour)
{
    const QPointF c = QRectF(r).center();
    const double half = std::max(2.0, r.width() / 5.0);
    const double dir = up ? -1.0 : 1.0;
    const QPointF tri[3] = {QPointF(c.x() - half, c.y() - dir * half / 2.0),
                            QPointF(c.x() + half, c.y() - dir * half / 2.0),
                            QPointF(c.x(), c.y() + dir * half / 2.0)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(tri, 3);
}

} // namespace

GaugeBar::GaugeBar(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        m_repeat.setInterval(RepeatIntervalMs);
        if (!performAction())
            m_repeat.stop();
    });
}

void GaugeBar::setPosition(int p)
{
    p = std::clamp(p, Minimum, Maximum);
    if (p == m_position)
        return;
    m_position = p;
    update();
    emit changed(m_position);
}

QSize GaugeBar::sizeHint() const { return QSize(20, 171); }

int GaugeBar::arrowLength() const { return std::min(width(), height() / 4); }

int GaugeBar::handleLength() const
{
    const int track = height() - 2 * arrowLength();
    return std::max(1, std::min(PreferredHandleLength, track / 2));
}

int GaugeBar::travel() const { return std::max(0, height() - 2 * arrowLength() - handleLength()); }

QRect GaugeBar::upArrowRect() const { return QRect(0, 0, width(), arrowLength()); }

QRect GaugeBar::downArrowRect() const { return QRect(0, height() - arrowLength(), width(), arrowLength()); }

QRect GaugeBar::trackRect() const { return QRect(0, arrowLength(), width(), height() - 2 * arrowLength()); }

QRect GaugeBar::handleRect() const
{
    const int offset = RoundEven(double(m_position - Minimum) * travel() / double(Maximum - Minimum));
    return QRect(0, arrowLength() + offset, width(), handleLength());
}

int GaugeBar::positionForHandleTop(int top) const
{
    if (travel() == 0)
        return m_position;
    return Minimum + RoundEven(double(top - arrowLength()) * (Maximum - Minimum) / travel());
}

bool GaugeBar::performAction()
{
    switch (m_action) {
    case Action::StepUp:
        setPosition(m_position - 1);
        return m_position > Minimum;
    case Action::StepDown:
        setPosition(m_position + 1);
        return m_position < Maximum;
    case Action::PageUp:
        if (m_pointer.y() >= handleRect().top())
            return false;
        setPosition(m_position - PageStep);
        return m_position > Minimum;
    case Action::PageDown:
        if (m_pointer.y() <= handleRect().bottom())
            return false;
        setPosition(m_position + PageStep);
        return m_position < Maximum;
    case Action::Drag:
    case Action::None:
        break;
    }
    return false;
}

void GaugeBar::stopAction()
{
    m_repeat.stop();
    m_action = Action::None;
    update();
}

// A hidden bar never hears the release of the press that started a repeat.
void GaugeBar::hideEvent(QHideEvent *event)
{
    stopAction();
    QWidget::hideEvent(event);
}

void GaugeBar::mousePressEvent(QMouseEvent *event)
{
    // Listeners hear of the press first and still see the old position.
    emit mouseDown();
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;

    m_pointer = event->position().toPoint();
    const int y = m_pointer.y();
    if (upArrowRect().contains(m_pointer))
        m_action = Action::StepUp;
    else if (downArrowRect().contains(m_pointer))
        m_action = Action::StepDown;
    else if (handleRect().contains(m_pointer)) {
        m_action = Action::Drag;
        m_grabOffset = y - handleRect().top();
    } else if (y < handleRect().top())
        m_action = Action::PageUp;
    else
        m_action = Action::PageDown;

    if (m_action != Action::Drag && performAction())
        m_repeat.start(FirstRepeatDelayMs);
    update();
}

void GaugeBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_action == Action::None)
        return;
    m_pointer = event->position().toPoint();
    if (m_action == Action::Drag)
        setPosition(positionForHandleTop(m_pointer.y() - m_grabOffset));
}

void GaugeBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        stopAction();
    emit mouseUp();
}

void GaugeBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();

    // A dense checkered track, as classic scroll bars have.
    const QRect track = trackRect();
    painter.fillRect(track, pal.color(QPalette::Light));
    painter.fillRect(track, QBrush(pal.color(QPalette::Button).darker(115), Qt::Dense4Pattern));

    DrawRaised(painter, upArrowRect().adjusted(0, 0, -1, -1), pal, m_action == Action::StepUp);
    DrawArrow(painter, upArrowRect(), true, pal.color(QPalette::ButtonText));
    DrawRaised(painter, downArrowRect().adjusted(0, 0, -1, -1), pal, m_action == Action::StepDown);
    DrawArrow(painter, downArrowRect(), false, pal.color(QPalette::ButtonText));

    // The handle with three grip lines across its middle.
    const QRect handle = handleRect().adjusted(0, 0, -1, -1);
    DrawRaised(painter, handle, pal, false);
    const int midY = handle.center().y();
    const int gripLeft = handle.left() + 4;
    const int gripRight = handle.right() - 4;
    for (int k = -1; k <= 1; ++k) {
        const int gy = midY + 3 * k - 1;
        if (gy <= handle.top() || gy + 1 >= handle.bottom())
            continue;
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(gripLeft, gy, gripRight, gy);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(gripLeft, gy + 1, gripRight, gy + 1);
    }

    painter.setPen(pal.color(QPalette::Shadow));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
