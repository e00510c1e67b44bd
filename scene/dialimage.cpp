// The dial display: window colour, then the face, then the layer, each
// blended source over by its straight alpha.
#include "dialimage.h"

#include "bandedblit.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

DialImage::DialImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The window colour is part of the dial's own base: the window under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DialImage::setFace(const QImage &face)
{
    m_face = face;
    m_base = QImage();
    update();
}

void DialImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        m_base = QImage();
    QWidget::changeEvent(event);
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
    // A straight layer is premultiplied here once, not by every paint.
    m_shownLayer = m_layer.format() == QImage::Format_ARGB32
                       ? m_layer.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       : QImage();
    update();
}

QSize DialImage::sizeHint() const
{
    return m_face.isNull() ? QSize(130, 130) : m_face.deviceIndependentSize().toSize();
}

void DialImage::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_base.size() != pixels || m_base.devicePixelRatio() != ratio) {
        m_base = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_base.setDevicePixelRatio(ratio);
        QPainter base(&m_base);
        base.setCompositionMode(QPainter::CompositionMode_Source);
        base.fillRect(rect(), palette().color(QPalette::Window));
        base.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!m_face.isNull())
            base.drawImage(0, 0, m_face);
    }
    QPainter painter(this);
    const QImage &layer = m_shownLayer.isNull() ? m_layer : m_shownLayer;
    for (const QRect &part : event->region()) {
        DrawImageInBands(painter, part, m_base, m_base.devicePixelRatio());
        if (!layer.isNull())
            DrawImageInBands(painter, part, layer, layer.devicePixelRatio());
    }
}
