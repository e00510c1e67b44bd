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

namespace {

// The box of pixels in which two images of one size and format differ; empty
// where they are the same.
QRect ChangedBox(const QImage &before, const QImage &after)
{
    const int w = after.width();
    const std::size_t bytes = std::size_t(w) * 4;
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Only what lies outside the columns found so far can widen the box.
        if (left > 0 && std::memcmp(a, b, std::size_t(left) * 4) != 0) {
            int x0 = 0;
            while (a[x0] == b[x0])
                ++x0;
            left = x0;
        }
        if (right < w - 1 && std::memcmp(a + right + 1, b + right + 1, std::size_t(w - 1 - right) * 4) != 0) {
            int x1 = w - 1;
            while (a[x1] == b[x1])
                --x1;
            right = x1;
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void DialImage::setLayer(const QImage &layer)
{
    // Reuse the own storage: the caller redraws its layer every tick, so
    // sharing it would only make the caller detach and allocate each time.
    // Only the box where the new layer differs is copied and painted again:
    // a needle that turns a little changes a small part of the dial.
    QRect changed = layer.rect();
    if (!m_layer.isNull() && !layer.isNull() && layer.depth() == 32 && m_layer.size() == layer.size()
        && m_layer.format() == layer.format() && m_layer.devicePixelRatio() == layer.devicePixelRatio()) {
        changed = ChangedBox(m_layer, layer);
        if (changed.isEmpty())
            return;
        const std::size_t bytes = std::size_t(layer.width()) * 4;
        for (int y = changed.top(); y <= changed.bottom(); ++y)
            std::memcpy(m_layer.scanLine(y), layer.constScanLine(y), bytes);
    } else {
        m_layer = layer.copy();
    }
    // A straight layer is premultiplied here once, not by every paint.
    m_shownLayer = m_layer.format() == QImage::Format_ARGB32
                       ? m_layer.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                       : QImage();
    // The logical pixels that cover the changed device pixels.
    const qreal ratio = m_layer.devicePixelRatio();
    update(QRectF(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio, changed.height() / ratio)
               .toAlignedRect());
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
