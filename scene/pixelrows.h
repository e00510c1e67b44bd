// Whole rows of 32-bit pixels copied into, or compared with, a box of a larger
// image: for small pictures kept and put back in place of drawing them again;
// and the box a picture's pixels cover.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstring>

// Copies part into image with its top-left pixel at at; part lies wholly inside.
inline void CopyPixels(QImage &image, QPoint at, const QImage &part)
{
    const std::size_t bytes = std::size_t(part.width()) * 4;
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(image.scanLine(at.y() + y) + at.x() * 4, part.constScanLine(y), bytes);
}

// Whether image holds part's pixels with part's top-left pixel at at.
inline bool SamePixels(const QImage &image, QPoint at, const QImage &part)
{
    const std::size_t bytes = std::size_t(part.width()) * 4;
    for (int y = 0; y < part.height(); ++y)
        if (std::memcmp(image.constScanLine(at.y() + y) + at.x() * 4, part.constScanLine(y), bytes) != 0)
            return false;
    return true;
}

// The box of image's pixels that are not 0 (wholly transparent, premultiplied);
// empty when all are.
inline QRect NonZeroBox(const QImage &image)
{
    const int w = image.width();
    int x0 = w, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < w && row[first] == 0)
            ++first;
        if (first == w)
            continue;
        int last = w - 1;
        while (row[last] == 0)
            --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        if (y0 < 0)
            y0 = y;
        y1 = y;
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}
