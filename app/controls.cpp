// Small controls of the window; see controls.h.
#include "controls.h"

#include <QFocusEvent>
#include <QPainter>

ShapeControl::ShapeControl(QColor fill, Pen pen, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_pen(pen)
{
    setMouseTracking(true);
}

void ShapeControl::setFill(QColor fill)
{
    m_fill = fill;
    update();
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_fill.isValid())
        p.fillRect(rect(), m_fill);
    if (m_pen != Pen::None) {
        p.setPen(QPen(m_pen == Pen::Blue ? QColor(0x0000FF) : QColor(Qt::black), 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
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
    // Only a focus that moves here counts; the window coming back to the front
    // (or a popup closing) returns the focus the bar already had.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit focusEntered();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, picture);
}
