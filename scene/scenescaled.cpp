// The scene and the dial layers painted with QPainter on images of a device
// pixel ratio. Every placement is the one the ratio-1 drawing uses, given in
// logical pixels; the painter's own scale carries it to the device pixels.
// Only the flat bands of the ground and the road are written straight into
// the device pixels, so that their edges never fall between two of them.
#include "scenescaled.h"

#include "bandedblit.h"
#include "diagramscaled.h"
#include "dials.h"
#include "motionrecord.h"
#include "pictures.h"
#include "scenerenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb Sky = 0xFFFFFFFF;
constexpr QRgb RoadColour = 0xFF000000;

// The logical rows of the flat bands: ground from 85 down, the road over 84 and 85.
constexpr int GroundTop = 85;
constexpr int RoadTop = 84;
constexpr int RoadEnd = 86;

// The dials' logical box.
constexpr int DialSize = 130;

qreal UsableRatio(qreal ratio) { return ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0; }

// The picture, premultiplied, in a transparent border one device pixel wide;
// its offset tells where the picture's own corner lies in device pixels.
QImage Bordered(const QImage &picture)
{
    QImage bordered(picture.width() + 2, picture.height() + 2, QImage::Format_ARGB32_Premultiplied);
    bordered.fill(Qt::transparent);
    {
        QPainter painter(&bordered);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QImage plain = picture;
        plain.setDevicePixelRatio(1.0);
        painter.drawImage(QPoint(1, 1), plain);
    }
    bordered.setDevicePixelRatio(picture.devicePixelRatio());
    bordered.setOffset(QPoint(-1, -1));
    return bordered;
}

// Gives image the device size and ratio, keeping its storage when it fits.
void Prepare(QImage &image, QSize device, qreal ratio)
{
    if (image.size() != device || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
}

// Fills the device rows [y0, y1) of box, cut to the image.
void FillBox(QImage &image, const QRect &box, int y0, int y1, QRgb colour)
{
    const QRect cut = box & QRect(0, y0, image.width(), y1 - y0) & image.rect();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line + cut.left(), line + cut.right() + 1, colour);
    }
}

// Where the pictures of a frame go: the logical box the frame redraws, on a
// scene of ratio device pixels per logical one.
struct Placing {
    QRectF clip;
    QSize logical;
    qreal ratio;
};

// Paints picture through placement (picture -> scene, logical pixels), cut to
// the frame's box. A placement that lands far outside the scene, or on no finite
// place at all, would only feed huge numbers to the rasteriser and paints nothing.
void DrawPlaced(QPainter &painter, const QImage &picture, const QTransform &placement, const Placing &at)
{
    if (picture.isNull())
        return;
    const QRectF box = placement.mapRect(
            QRectF(QPointF(picture.offset()) / picture.devicePixelRatio(), picture.deviceIndependentSize()));
    if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top())
        || !std::isfinite(box.bottom()))
        return;
    if (!box.intersects(QRectF(-1.0, -1.0, at.logical.width() + 2.0, at.logical.height() + 2.0)))
        return;
    DrawPlacedInBands(painter, picture, placement, at.clip, at.ratio);
}

void DrawMarker(QPainter &painter, double X, int width)
{
    if (!std::isfinite(X) || X + 106.0 < -4.0 || X + 95.0 > width + 4.0)
        return;
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPositionMarker(painter, X);
}

// Pictures are sampled smoothly but their outlines left aliased: they fade out
// within their transparent border anyway, and a turned picture painted with
// antialiasing takes twice as long.
void BeginSmooth(QPainter &painter, QImage &image)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Clears the layer at ratio and lets paint draw on it in logical pixels.
void PaintLayerAt(QImage &layer, qreal ratio, void (*paint)(QImage &, float), float value)
{
    ratio = UsableRatio(ratio);
    const int side = qCeil(DialSize * ratio);
    Prepare(layer, QSize(side, side), ratio);
    layer.fill(Qt::transparent);
    paint(layer, value);
}

} // namespace

ScaledScenePictures ScenePicturesAt(qreal ratio)
{
    ratio = UsableRatio(ratio);
    return {Bordered(CarPictureAt(ratio)), Bordered(WheelPictureAt(ratio)), Bordered(TreePictureAt(ratio)), ratio};
}

void RenderSceneScaled(QImage &scene, QSize logical, float liveS, float liveA, QColor faceColour,
                       const ScaledScenePictures &pictures, const QRect &only, float trackScale)
{
    if (logical.isEmpty())
        return;
    const qreal ratio = UsableRatio(pictures.ratio);
    const QSize device(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    const bool whole = only.isEmpty() || scene.size() != device || scene.format() != QImage::Format_ARGB32_Premultiplied;
    Prepare(scene, device, ratio);
    const auto deviceRow = [ratio](int k) { return qRound(k * ratio); };
    // The device pixels drawn: all, or those of the box, widened to whole ones.
    const QRect box = whole ? scene.rect()
                            : QRectF(only.x() * ratio, only.y() * ratio, only.width() * ratio, only.height() * ratio)
                                      .toAlignedRect() & scene.rect();
    if (box.isEmpty())
        return;
    const QRectF clip(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio);

    // The car's left edge, fractional, and the tilt, as at ratio 1.
    const float X = PosToPixel(liveS, trackScale);
    const float A = liveA;
    const bool tiltsBack = double(A) > 0.1;

    FillBox(scene, box, 0, deviceRow(GroundTop), Sky);
    FillBox(scene, box, deviceRow(GroundTop), scene.height(), faceColour.rgb() | 0xFF000000u);

    const Placing at{clip, logical, ratio};
    QPainter painter;
    BeginSmooth(painter, scene);
    painter.setClipRect(clip);
    const QTransform carPlacement = (tiltsBack ? RotationAbout(50, 64, A) : RotationAbout(150, 64, A))
            * QTransform::fromTranslate(X, 1);
    DrawPlaced(painter, pictures.car, carPlacement, at);
    painter.end();

    // The road over the part of the body that tilts below it, under the wheels.
    FillBox(scene, box, deviceRow(RoadTop), deviceRow(RoadEnd), RoadColour);

    BeginSmooth(painter, scene);
    painter.setClipRect(clip);
    const double beta = (350.0 - double(X)) * 2.86;
    const QTransform rearWheel = RotationAbout(25, 25, beta) * QTransform::fromTranslate(double(X) + 25.0, 40);
    DrawPlaced(painter, pictures.wheel, rearWheel, at);
    DrawPlaced(painter, pictures.wheel, rearWheel * QTransform::fromTranslate(100, 0), at);

    const QTransform treeSwing = RotationAbout(8, 2, -4.0 * double(A))
            * (tiltsBack ? QTransform::fromTranslate(-double(A), -double(A) / 2.1)
                         : QTransform::fromTranslate(-double(A) / 2.0, 1.35 * double(A)));
    DrawPlaced(painter, pictures.tree, treeSwing * QTransform::fromTranslate(double(X) + 69.0, 16.5), at);

    DrawMarker(painter, double(X), logical.width());
}

void DrawSpeedometerScaled(QImage &layer, float v, qreal ratio)
{
    PaintLayerAt(layer, ratio, PaintSpeedometerLayer, v);
}

void DrawAccelerometerScaled(QImage &layer, float a, qreal ratio)
{
    PaintLayerAt(layer, ratio, PaintAccelerometerLayer, a);
}

void DrawCoveredDialScaled(QImage &layer, qreal ratio)
{
    PaintLayerAt(
        layer, ratio,
        [](QImage &clear, float) {
            QPainter painter(&clear);
            PaintCoveredDialParts(painter);
        },
        0.0f);
}

QRegion ScaledSceneFrame::render(QImage &scene, QSize logical, float liveS, float liveA, QColor faceColour,
                                 const ScaledScenePictures &pictures, const ScenePictures &reachPictures,
                                 float trackScale)
{
    // Only around the car, where it was and where it is.
    const QRect reach = SceneReach(liveS, liveA, logical, reachPictures, trackScale);
    if (faceColour.rgb() != m_face) // a new ground colour: all of it anew
        m_restore = QRect();
    m_face = faceColour.rgb();
    const QRect only = m_restore.isNull() ? QRect() : (m_restore | reach);
    RenderSceneScaled(scene, logical, liveS, liveA, faceColour, pictures, only, trackScale);
    m_restore = reach.isEmpty() ? QRect(0, 0, 1, 1) : reach;
    return only.isEmpty() ? QRegion(scene.rect()) : QRegion(DeviceBounds(only, pictures.ratio) & scene.rect());
}
