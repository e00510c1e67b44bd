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

// The bar's solid parts painted in whole device pixels, so that at any device
// pixel ratio every line is solid and at least one device pixel wide; painted
// directly at a ratio of 1.5, a line a logical pixel wide falls on one and a
// half device pixels and may vanish. A logical pixel edge k of the bar lies at
// device pixel edge qRound(origin + k * ratio), the way the bar's own edges are
// rounded when it sits at a fractional device position; the picture is placed
// at the first of them. At a ratio of 1 this is the plain 1-px drawing.
class DevicePixels {
public:
    DevicePixels(QSize logical, qreal ratio, QPointF origin)
        : m_ratio(ratio)
        , m_origin(origin)
        , m_edge(std::max(1, qRound(ratio)))
        , m_image(x(logical.width()), y(logical.height()), QImage::Format_ARGB32_Premultiplied)
    {
        m_image.fill(Qt::transparent);
        m_image.setDevicePixelRatio(ratio);
    }

    const QImage &image() const { return m_image; }
    QImage &image() { return m_image; }
    // Where the picture goes, in the bar's logical pixels, to land on whole device pixels.
    QPointF place() const
    {
        return QPointF((qRound(m_origin.x()) - m_origin.x()) / m_ratio, (qRound(m_origin.y()) - m_origin.y()) / m_ratio);
    }

    // The logical pixels of r, edge to edge.
    void fill(const QRect &r, const QColor &colour)
    {
        fillDevice(x(r.left()), y(r.top()), x(r.right() + 1), y(r.bottom() + 1), colour);
    }

    // The lines along the inner side of r's edges: the line width of a frame.
    void top(const QRect &r, const QColor &c)
    {
        fillDevice(x(r.left()), y(r.top()), x(r.right() + 1), y(r.top()) + m_edge, c);
    }
    void left(const QRect &r, const QColor &c)
    {
        fillDevice(x(r.left()), y(r.top()), x(r.left()) + m_edge, y(r.bottom() + 1), c);
    }
    void bottom(const QRect &r, const QColor &c)
    {
        fillDevice(x(r.left()), y(r.bottom() + 1) - m_edge, x(r.right() + 1), y(r.bottom() + 1), c);
    }
    void right(const QRect &r, const QColor &c)
    {
        fillDevice(x(r.right() + 1) - m_edge, y(r.top()), x(r.right() + 1), y(r.bottom() + 1), c);
    }

    // Row k from x0 to x1 (inclusive) in its own share of device rows, so that
    // lines in neighbouring rows neither overlap nor leave a gap.
    void row(int x0, int x1, int k, const QColor &colour)
    {
        fillDevice(x(x0), y(k), x(x1 + 1), std::max(y(k + 1), y(k) + 1), colour);
    }

private:
    int x(int k) const { return qRound(m_origin.x() + k * m_ratio) - qRound(m_origin.x()); }
    int y(int k) const { return qRound(m_origin.y() + k * m_ratio) - qRound(m_origin.y()); }

    // Device pixels [x0, x1) x [y0, y1), cut to the image.
    void fillDevice(int x0, int y0, int x1, int y1, const QColor &colour)
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, m_image.width());
        y1 = std::min(y1, m_image.height());
        if (x0 >= x1)
            return;
        const QRgb pixel = qPremultiply(colour.rgba());
        for (int j = y0; j < y1; ++j) {
            auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(j));
            std::fill(line + x0, line + x1, pixel);
        }
    }

    qreal m_ratio;
    QPointF m_origin;
    int m_edge;
    QImage m_image;
};

// A button face with light and dark edges; the later edges win the corners.
void DrawRaised(DevicePixels &px, const QRect &r, const QPalette &palette, bool sunken)
{
    px.fill(r, palette.color(QPalette::Button));
    const QColor topLeft = palette.color(sunken ? QPalette::Dark : QPalette::Light);
    const QColor bottomRight = palette.color(sunken ? QPalette::Light : QPalette::Dark);
    px.top(r, topLeft);
    px.left(r, topLeft);
    px.bottom(r, bottomRight);
    px.right(r, bottomRight);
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

// How many device pixels a logical one covers on the painter's device, and
// where the bar's corner lies there. A widget rendered into an image of
// another ratio reports its own screen's ratio as the device's, so both are
// read from the painter's mapping instead.
qreal DeviceRatio(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0.0) || t.m11() != t.m22())
        return 1.0;
    return t.m11();
}

QPointF DeviceOrigin(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    return t.type() > QTransform::TxScale ? QPointF() : QPointF(t.dx(), t.dy());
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
    // Only the rows the handle leaves and the ones it comes to change; during a
    // run the bar follows the motion and would otherwise repaint whole 75 times a second.
    const QRect from = handleRect();
    m_position = p;
    const QRect to = handleRect();
    if (to != from)
        update(QRegion(from) | to);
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

    // A dense checkered track, as classic scroll bars have; its pattern keeps
    // to the device's pixels by itself.
    const QRect track = trackRect();
    painter.fillRect(track, pal.color(QPalette::Light));
    painter.fillRect(track, QBrush(pal.color(QPalette::Button).darker(115), Qt::Dense4Pattern));

    // Buttons, handle and outline are laid over the track as one picture of
    // whole device pixels, placed 1:1.
    DevicePixels px(size(), DeviceRatio(painter), DeviceOrigin(painter));
    DrawRaised(px, upArrowRect().adjusted(0, 0, -1, -1), pal, m_action == Action::StepUp);
    DrawRaised(px, downArrowRect().adjusted(0, 0, -1, -1), pal, m_action == Action::StepDown);
    {
        // The arrows are shapes, not lines: drawn in logical coordinates.
        QPainter arrows(&px.image());
        DrawArrow(arrows, upArrowRect(), true, pal.color(QPalette::ButtonText));
        DrawArrow(arrows, downArrowRect(), false, pal.color(QPalette::ButtonText));
    }

    // The handle with three grip lines across its middle.
    const QRect handle = handleRect().adjusted(0, 0, -1, -1);
    DrawRaised(px, handle, pal, false);
    const int midY = handle.center().y();
    const int gripLeft = handle.left() + 4;
    const int gripRight = handle.right() - 4;
    for (int k = -1; k <= 1; ++k) {
        const int gy = midY + 3 * k - 1;
        if (gy <= handle.top() || gy + 1 >= handle.bottom())
            continue;
        px.row(gripLeft, gripRight, gy, pal.color(QPalette::Light));
        px.row(gripLeft, gripRight, gy + 1, pal.color(QPalette::Dark));
    }

    const QRect all = rect();
    const QColor shadow = pal.color(QPalette::Shadow);
    px.top(all, shadow);
    px.bottom(all, shadow);
    px.left(all, shadow);
    px.right(all, shadow);

    painter.drawImage(px.place(), px.image());
}
