// The diagram paint box: shows its picture, nothing else.
#include "paintbox.h"

#include "bandedblit.h"

#include "diagrampainter.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

PaintBox::PaintBox(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Every pixel comes from the picture, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitPicture();
}

// Runs before each access to the picture. It keeps the part of the old picture that still fits,
// from the top left corner, and leaves white where the widget grew. It is const because the const
// accessors call it, which is why m_picture is mutable.
void PaintBox::fitPicture() const
{
    // A picture with a device pixel ratio is the window's business to size.
    if (!m_picture.isNull() && m_picture.devicePixelRatio() != 1.0)
        return;
    // A QImage with a zero side is null and has no pixels to paint on, so a widget shrunk to
    // nothing still gets one pixel.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (m_picture.size() == wanted && m_picture.format() == QImage::Format_RGB32)
        return;
    QImage fitted(wanted, QImage::Format_RGB32);
    fitted.fill(Qt::white);
    if (!m_picture.isNull()) {
        // Both images must have four bytes per pixel here, since the loop below copies raw rows of
        // w * 4 bytes.
        const QImage old = m_picture.convertToFormat(QImage::Format_RGB32);
        const int w = std::min(fitted.width(), old.width());
        const int h = std::min(fitted.height(), old.height());
        for (int y = 0; y < h; ++y)
            std::memcpy(fitted.scanLine(y), old.constScanLine(y), size_t(w) * 4);
    }
    m_picture = fitted;
}

void PaintBox::showImage(const QImage &picture)
{
    // A picture with a ratio other than 1 keeps its own format, since fitPicture leaves such
    // pictures alone too. Others become RGB32 here.
    m_picture = picture.devicePixelRatio() != 1.0 || picture.format() == QImage::Format_RGB32
                    ? picture
                    : picture.convertToFormat(QImage::Format_RGB32);
    shown();
}

QImage &PaintBox::picture()
{
    fitPicture();
    return m_picture;
}

const QImage &PaintBox::picture() const
{
    fitPicture();
    return m_picture;
}

void PaintBox::shown(const QRegion &changed)
{
    // The band may reach beyond the changed region, so dropping it repaints the whole widget;
    // otherwise parts of the line would stay on the screen.
    if (!m_band.isNull()) {
        m_band = QImage();
        update();
        return;
    }
    if (changed.isEmpty())
        update();
    else
        update(changed);
}

void PaintBox::drawLine(int x0, int y0, int x1, int y1, QRgb colour)
{
    fitPicture();
    // Only the first line copies the picture. Further lines add to the same band until shown drops
    // it.
    if (m_band.isNull())
        m_band = m_picture.copy();
    const qreal ratio = m_band.devicePixelRatio();
    if (ratio == 1.0) {
        DrawRasterLine(m_band, x0, y0, x1, y1, colour);
    } else {
        // Through the centres of the logical pixels, one logical pixel wide.
        QPainter painter(&m_band);
        painter.setPen(QPen(QColor::fromRgb(colour), 1.0, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x0 + 0.5, y0 + 0.5), QPointF(x1 + 0.5, y1 + 0.5));
    }
    update();
}

const QImage &PaintBox::surface() const
{
    fitPicture();
    return m_band.isNull() ? m_picture : m_band;
}

void PaintBox::paintEvent(QPaintEvent *event)
{
    const QImage &shown = surface();
    QPainter painter(this);
    for (const QRect &part : event->region())
        DrawImageInBands(painter, part, shown, shown.devicePixelRatio());
}
