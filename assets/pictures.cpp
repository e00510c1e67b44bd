// Renders the compiled-in SVG drawings into images of their fixed sizes. The renders are
// clipped to the areas the scene relies on, so antialiased edges can never leak past them.
#include "pictures.h"

#include <QPainter>
#include <QRegion>
#include <QSvgRenderer>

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

QImage RenderDrawing(const QString &resource, const QSize &size, const QRegion &clip)
{
    RegisterPictureResources();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (!clip.isEmpty())
            painter.setClipRegion(clip);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage CarPicture()
{
    static const QImage picture =
        RenderDrawing(QStringLiteral(":/pictures/car.svg"), QSize(200, 100), QRegion(5, 12, 182, 69));
    return picture;
}

QImage WheelPicture()
{
    static const QImage picture =
        RenderDrawing(QStringLiteral(":/pictures/wheel.svg"), QSize(50, 50), QRegion());
    return picture;
}

QImage TreePicture()
{
    static const QImage picture = RenderDrawing(QStringLiteral(":/pictures/tree.svg"), QSize(16, 20),
                                                QRegion(8, 1, 1, 6) + QRegion(0, 7, 16, 12));
    return picture;
}

QImage ProgramIcon()
{
    static const QImage picture =
        RenderDrawing(QStringLiteral(":/pictures/icon.svg"), QSize(32, 32), QRegion());
    return picture;
}
