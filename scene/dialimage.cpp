// The dial display: window colour, then the face, then the layer, each
// blended source over by its straight alpha.
#include "dialimage.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

DialImage::DialImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void DialImage::setFace(const QImage &face)
{
    m_face = face;
    update();
}

void DialImage::setLayer(const QImage &layer)
{
    // Reuse the own storage: the caller redraws its layer every tick, so
    // sharing it would only make the caller detach and allocate each time.
    if (!m_layer.isNull() && !layer.isNull() && m_layer.size() == layer.size() && m_layer.format() == layer.format()) {
        const qsizetype bytes = std::min(m_layer.bytesPerLine(), layer.bytesPerLine());
        for (int y = 0; y < layer.height(); ++y)
            std::memcpy(m_layer.scanLine(y), layer.constScanLine(y), size_t(bytes));
    } else {
        m_layer = layer.copy();
    }
    update();
}

QSize DialImage::sizeHint() const
{
    return m_face.isNull() ? QSize(130, 130) : m_face.deviceIndependentSize().toSize();
}

void DialImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_face.isNull())
        painter.drawImage(0, 0, m_face);
    if (!m_layer.isNull())
        painter.drawImage(0, 0, m_layer);
}
