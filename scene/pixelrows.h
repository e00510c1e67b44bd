// Whole rows of 32-bit pixels copied into, or compared with, a box of a larger
// image: for small pictures kept and put back in place of drawing them again.
#pragma once

#include <QImage>
#include <QPoint>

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
