// Small controls of the window; see controls.h.
#include "controls.h"

#include <QFocusEvent>
#include <QPaintEvent>
#include <algorithm>
#include <QPainter>
#include <QWheelEvent>
#include <cstdlib>

ShapeControl::ShapeControl(QColor fill, Pen pen, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_pen(pen)
{
    setMouseTracking(true);
    paintOnlyWhenVisible();
}

void ShapeControl::setFill(QColor fill)
{
    m_fill = fill;
    update(); // before a shape turned clear is left out: what lies below shows again
    paintOnlyWhenVisible();
}

// A clear shape without an outline draws nothing: Qt then skips it when it
// repaints what lies around it (the time cursor crosses the catch areas on
// every tick), and it still takes the mouse.
void ShapeControl::paintOnlyWhenVisible() { setUpdatesEnabled(m_fill.isValid() || m_pen != Pen::None); }

void ShapeControl::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    PaintShape(p, size(), m_fill, m_pen, event->rect());
}

void PaintShape(QPainter &p, QSize size, QColor fill, Pen pen, const QRect &reach)
{
    if (fill.isValid())
        p.fillRect(reach, fill);
    if (pen == Pen::None)
        return;
    // The 1-px outline in whole device pixels: at a ratio of 2 it is 2 px wide on
    // every edge, so a 2-px line shape stays solid; at 1 it is the old 1-px rectangle.
    // Filled in device pixels, so no edge falls between two of them; only the
    // edges the repaint reaches are filled (the time cursor moves every tick).
    const qreal ratio = p.device()->devicePixelRatioF();
    const int w = qRound(size.width() * ratio), h = qRound(size.height() * ratio);
    const int edge = std::max(1, qRound(ratio));
    const QColor colour = QColor::fromRgb(pen == Pen::Blue ? 0xFF0000FF : 0xFF000000);
    const QRectF near = QRectF(reach).adjusted(-1, -1, 1, 1);
    p.scale(1.0 / ratio, 1.0 / ratio);
    for (const QRect &r : {QRect(0, 0, w, edge), QRect(0, h - edge, w, edge), QRect(0, 0, edge, h),
                           QRect(w - edge, 0, edge, h)}) {
        const QRect cut = r & QRect(0, 0, w, h);
        if (!cut.isEmpty() && near.intersects(QRectF(cut.x() / ratio, cut.y() / ratio, cut.width() / ratio,
                                                     cut.height() / ratio)))
            p.fillRect(cut, colour);
    }
}

TimeCursorLine::TimeCursorLine(const ShapeControl &shape, QWidget *parent) : QWidget(parent), m_shape(shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimeCursorLine::setColumn(int x)
{
    if (x == m_column)
        return;
    if (m_column >= 0)
        update(QRect(m_column, 0, 1, height()));
    m_column = x;
    if (m_column >= 0)
        update(QRect(m_column, 0, 1, height()));
}

void TimeCursorLine::paintEvent(QPaintEvent *event)
{
    const QRect shape(m_column, 0, 1, height());
    const QRect reach = event->rect() & shape;
    if (m_column < 0 || reach.isEmpty())
        return;
    // Painted as the cursor shape at this column paints itself, and cut to it.
    QPainter p(this);
    p.setClipRect(shape);
    p.translate(m_column, 0);
    PaintShape(p, shape.size(), m_shape.fill(), m_shape.pen(), reach.translated(-m_column, 0));
}

StartBar::StartBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setRange(-75, 75);
    setSingleStep(1);
    setPageStep(1);
    setValue(0);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu); // a plain bar: the right button does nothing here
}

void StartBar::focusInEvent(QFocusEvent *e)
{
    QScrollBar::focusInEvent(e);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason
        || e->reason() == Qt::MouseFocusReason) {
        m_userFocus = true;
        update();
    }
    // Only a focus that moves here counts; the window coming back to the front
    // (or a popup closing) returns the focus the bar already had.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit focusEntered();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, picture);
}

void StartBar::focusOutEvent(QFocusEvent *e)
{
    QScrollBar::focusOutEvent(e);
    if (m_userFocus && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        m_userFocus = false;
        update();
    }
}

// The wheel moves the bar as one arrow key would with the focus on it: it
// takes the focus first, so the curve always follows the bar.
void StartBar::wheelEvent(QWheelEvent *e)
{
    const int notches = e->angleDelta().y() / 120;
    e->accept();
    if (notches == 0)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    for (int k = 0; k < std::abs(notches); ++k)
        triggerAction(notches > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
}

// A bar the user put the focus on shows it with a frame, so a key press has a visible target.
void StartBar::paintEvent(QPaintEvent *e)
{
    QScrollBar::paintEvent(e);
    if (!m_userFocus || !hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x1565C0), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
