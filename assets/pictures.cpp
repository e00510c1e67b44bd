// Renders the compiled-in SVG drawings into images of their fixed sizes. The renders are
// clipped to the areas the scene relies on, so antialiased edges can never leak past them.
#include "pictures.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

// Resources in a static library are only registered when asked for; this must sit outside
// any namespace, as the macro declares the registration function at its point of use.
static void RegisterPictureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace {

// Renders the drawing over size times ratio device pixels; clip is in logical pixels and
// covers, at a ratio, every device pixel any of its pixels touches.
QImage RenderDrawing(const QString &resource, const QSize &size, const QRegion &clip, qreal ratio = 1.0)
{
    RegisterPictureResources();
    QImage image(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (!clip.isEmpty()) {
            QRegion deviceClip;
            for (const QRect &r : clip) {
                const int x0 = qFloor(r.left() * ratio);
                const int y0 = qFloor(r.top() * ratio);
                deviceClip += QRect(x0, y0, qCeil((r.right() + 1) * ratio) - x0, qCeil((r.bottom() + 1) * ratio) - y0);
            }
            painter.setClipRegion(deviceClip);
        }
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size) * ratio));
    }
    QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool IsPlainRatio(qreal ratio) { return ratio == 1.0 || !(ratio > 0.0) || !std::isfinite(ratio); }

// The renders of one picture at the ratios asked for so far.
class RatioCache {
public:
    template <typename Render>
    QImage at(qreal ratio, Render render)
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_images.constFind(ratio);
        if (it == m_images.constEnd())
            it = m_images.insert(ratio, render(ratio));
        return *it;
    }

private:
    QMutex m_mutex;
    QHash<qreal, QImage> m_images;
};

const QRegion CarClip(5, 12, 182, 69);
const QRegion TreeClip = QRegion(8, 1, 1, 6) + QRegion(0, 7, 16, 12);

QImage RenderCar(qreal ratio) { return RenderDrawing(QStringLiteral(":/pictures/car.svg"), QSize(200, 100), CarClip, ratio); }
QImage RenderWheel(qreal ratio) { return RenderDrawing(QStringLiteral(":/pictures/wheel.svg"), QSize(50, 50), QRegion(), ratio); }
QImage RenderTree(qreal ratio) { return RenderDrawing(QStringLiteral(":/pictures/tree.svg"), QSize(16, 20), TreeClip, ratio); }

} // namespace

QImage CarPicture()
{
    static const QImage picture = RenderCar(1.0);
    return picture;
}

QImage WheelPicture()
{
    static const QImage picture = RenderWheel(1.0);
    return picture;
}

QImage TreePicture()
{
    static const QImage picture = RenderTree(1.0);
    return picture;
}

QImage CarPictureAt(qreal ratio)
{
    static RatioCache cache;
    return IsPlainRatio(ratio) ? CarPicture() : cache.at(ratio, RenderCar);
}

QImage WheelPictureAt(qreal ratio)
{
    static RatioCache cache;
    return IsPlainRatio(ratio) ? WheelPicture() : cache.at(ratio, RenderWheel);
}

QImage TreePictureAt(qreal ratio)
{
    static RatioCache cache;
    return IsPlainRatio(ratio) ? TreePicture() : cache.at(ratio, RenderTree);
}

QImage ProgramIcon()
{
    static const QImage picture =
        RenderDrawing(QStringLiteral(":/pictures/icon.svg"), QSize(32, 32), QRegion());
    return picture;
}
