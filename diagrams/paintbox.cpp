// The diagram paint box: shows its surface image, nothing else.
#include "paintbox.h"

#include "diagrampainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Every pixel comes from the surface, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitSurface();
}

void PaintBox::fitSurface() const
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_surface.size() == wanted)
        return;
    QImage fitted(wanted, QImage::Format_RGB32);
    fitted.fill(Qt::white);
    if (!m_surface.isNull()) {
        const int w = std::min(fitted.width(), m_surface.width());
        const int h = std::min(fitted.height(), m_surface.height());
        for (int y = 0; y < h; ++y)
            std::memcpy(fitted.scanLine(y), m_surface.constScanLine(y), size_t(w) * 4);
    }
    m_surface = fitted;
}

void PaintBox::showImage(const QImage &picture)
{
    fitSurface();
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(m_surface.width(), source.width());
    const int h = std::min(m_surface.height(), source.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(m_surface.scanLine(y), source.constScanLine(y), size_t(w) * 4);
    update();
}

void PaintBox::drawLine(int x0, int y0, int x1, int y1, QRgb colour)
{
    fitSurface();
    DrawRasterLine(m_surface, x0, y0, x1, y1, colour);
    update();
}

const QImage &PaintBox::surface() const
{
    fitSurface();
    return m_surface;
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    fitSurface();
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, event->rect());
}

void PaintBox::resizeEvent(QResizeEvent *event)
{
    fitSurface();
    QWidget::resizeEvent(event);
}
