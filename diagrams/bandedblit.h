// Drawing pictures in bands of rows. Qt's raster engine hands any draw of more
// than about 96 rows to its thread pool, however narrow it is: for the few
// columns a frame repaints (a marker, the scene around the car, a dial), and
// for the car and its wheels, waking the threads every frame costs more than
// the drawing. Bands of at most 64 device rows stay on this thread and give the
// same pixels.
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

// Draws picture through placement (picture -> logical pixels), cut to the logical
// box clip, with the painter's render hints, on a device of ratio device pixels
// per logical one, in bands of at most bandRows device rows. The bands meet on
// whole device rows, also at a ratio that is not a whole number, so every pixel
// is drawn once, as in one piece. Leaves the painter's transform reset and its
// clip at clip.
inline void DrawPlacedInBands(QPainter &painter, const QImage &picture, const QTransform &placement,
                              const QRectF &clip, qreal ratio, int bandRows = 64)
{
    const QPointF corner = QPointF(picture.offset()) / picture.devicePixelRatio();
    const QRectF reach = placement.mapRect(QRectF(corner, picture.deviceIndependentSize())) & clip;
    if (!reach.isEmpty() && ratio > 0.0) {
        for (double row = std::floor(reach.top() * ratio); row < reach.bottom() * ratio; row += bandRows) {
            // Both edges are whole device rows; the painter rounds them back to exactly those.
            const double top = row / ratio;
            const double bottom = (row + bandRows) / ratio;
            const QRectF part = QRectF(clip.left(), top, clip.width(), bottom - top) & clip;
            if (part.isEmpty())
                continue;
            painter.resetTransform();
            painter.setClipRect(part);
            painter.setTransform(placement);
            painter.drawImage(corner, picture);
        }
    }
    painter.resetTransform();
    painter.setClipRect(clip);
}
