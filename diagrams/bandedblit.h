// Copying part of a picture onto a widget in bands of rows. Qt's raster engine
// hands any blit of more than about 96 rows to its thread pool, however narrow
// it is: for the few columns a frame repaints (a marker, the scene around the
// car, a dial) waking the threads costs more than the copy. Bands of at most
// 64 device rows stay on this thread and give the same pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

// Draws the device pixels of image under the logical box target, image holding
// ratio device pixels per logical one, laid 1:1. At a ratio that is not a whole
// number the box goes in one piece: bands would meet inside a device row.
inline void DrawImageInBands(QPainter &painter, const QRect &target, const QImage &image, qreal ratio)
{
    const auto draw = [&](const QRect &part) {
        if (ratio == 1.0) {
            painter.drawImage(part, image, part);
            return;
        }
        const QRectF r = part;
        painter.drawImage(r, image, QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    };
    if (ratio < 1.0 || ratio != std::floor(ratio)) {
        draw(target);
        return;
    }
    const int band = std::max(1, int(64 / ratio));
    for (int y = target.top(); y <= target.bottom(); y += band)
        draw(QRect(target.left(), y, target.width(), std::min(band, target.bottom() + 1 - y)));
}
