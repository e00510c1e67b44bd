// The buffered scene box. The buffer keeps its own storage so that copying a
// new scene every tick reuses it instead of sharing and then detaching.
#include "scenebox.h"

#include "bandedblit.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

SceneBox::SceneBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // The box paints every pixel itself: the window under it is not painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneBox::setBuffer(const QImage &image) { setBuffer(image, QRegion(image.rect())); }

void SceneBox::setBuffer(const QImage &image, const QRegion &changed)
{
    if (!m_buffer.isNull() && m_buffer.size() == image.size() && m_buffer.format() == image.format()
        && m_buffer.devicePixelRatio() == image.devicePixelRatio() && !image.isNull() && image.depth() == 32) {
        const QRect whole = image.rect();
        uchar *const to = m_buffer.bits(); // detached once, not per row
        const uchar *const from = image.constBits();
        const qsizetype stride = image.bytesPerLine();
        for (const QRect &part : changed) {
            const QRect r = part & whole;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(to + y * stride + r.left() * 4, from + y * stride + r.left() * 4, size_t(r.width()) * 4);
        }
        shown(changed);
        return;
    }
    m_buffer = image.copy();
    update();
}

void SceneBox::shown(const QRegion &changed)
{
    const qreal ratio = m_buffer.devicePixelRatio();
    if (ratio == 1.0) {
        update(changed);
        return;
    }
    // Device pixels to the widget's, widened to whole logical pixels.
    QRegion logical;
    for (const QRect &r : changed)
        logical += QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    update(logical);
}

void SceneBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Where no scene lies yet, the window's own colour, as the window would paint it.
    const QRegion bare = QRegion(event->rect()) - QRect(QPoint(0, 0), m_buffer.deviceIndependentSize().toSize());
    for (const QRect &r : bare)
        painter.fillRect(r, palette().window());
    if (m_buffer.isNull())
        return;
    // The buffer is shown as it is; its pixels replace what lies below. Read as
    // opaque pixels, it needs no conversion on the way to the screen.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage opaque = m_buffer.depth() == 32
                              ? QImage(m_buffer.constBits(), m_buffer.width(), m_buffer.height(),
                                       m_buffer.bytesPerLine(), QImage::Format_RGB32)
                              : m_buffer;
    for (const QRect &part : event->region())
        DrawImageInBands(painter, part, opaque, m_buffer.devicePixelRatio());
}

void SceneBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
