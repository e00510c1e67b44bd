// The buffered scene box. The buffer keeps its own storage so that copying a
// new scene every tick reuses it instead of sharing and then detaching.
#include "scenebox.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

SceneBox::SceneBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void SceneBox::setBuffer(const QImage &image)
{
    if (!m_buffer.isNull() && m_buffer.size() == image.size() && m_buffer.format() == image.format()
        && !image.isNull()) {
        const qsizetype bytes = std::min(m_buffer.bytesPerLine(), image.bytesPerLine());
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(m_buffer.scanLine(y), image.constScanLine(y), size_t(bytes));
    } else {
        m_buffer = image.copy();
    }
    update();
}

void SceneBox::paintEvent(QPaintEvent *)
{
    if (m_buffer.isNull())
        return;
    QPainter painter(this);
    // The buffer is shown as it is; its pixels replace what lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_buffer);
}

void SceneBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
