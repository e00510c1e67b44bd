// The car scene and the dial layers for a screen with a device pixel ratio
// other than 1. At ratio 1 the window keeps the exact pixel-by-pixel drawing
// of scenerenderer.h and dials.h; at any other ratio the same layout, in the
// same logical pixels, is painted with QPainter at the screen's resolution
// from pictures rendered for that ratio, so nothing is scaled up blurred.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "scenerenderer.h"

// The scene's source pictures rendered for one device pixel ratio (car body,
// wheel and hanging tree, as in ScenePictures), held as premultiplied ARGB32
// with that devicePixelRatio so that painting them needs no conversion. A
// picture's QImage::offset(), in device pixels, is where its own corner lies
// relative to the image's: ScenePicturesAt wraps each in a transparent border
// one device pixel wide, offset (-1, -1), so that the pictures, turned, fade
// out at their edges without an antialiased outline.
struct ScaledScenePictures {
    QImage car, wheel, tree;
    qreal ratio = 1;
};

// The pictures for ratio, rendered from their drawings once per ratio; a ratio
// that is not a positive finite number counts as 1.
ScaledScenePictures ScenePicturesAt(qreal ratio);

// Paints the scene of logical size `logical` at pictures.ratio into scene:
// the layout RenderScene draws (white sky, opaque faceColour ground from row
// 85, the black road over rows 84 and 85 laid over the car body, the car placed
// by liveS and tilted by liveA, turned wheels, the swinging tree, the red
// marker at the ruler), antialiased, pictures sampled smoothly.
// scene becomes opaque Format_ARGB32_Premultiplied of
// qCeil(logical.width() * ratio) x qCeil(logical.height() * ratio) device
// pixels with devicePixelRatio ratio; an image that already has that size and
// format is painted over in place. The ground and road bands cover whole
// device rows: logical rows [k0, k1) become [qRound(k0 ratio), qRound(k1 ratio)).
// An empty logical size leaves scene alone. trackScale is the track's scale,
// as for RenderScene.
// With a box `only` (logical pixels) on an image already of the right size and
// format, only the device pixels of that box are drawn anew (the same pixels a
// whole drawing gives there); the rest is left as it is.
void RenderSceneScaled(QImage &scene, QSize logical, float liveS, float liveA, QColor faceColour,
                       const ScaledScenePictures &pictures, const QRect &only = QRect(),
                       float trackScale = DefaultScale);

// RenderSceneScaled frame after frame, drawing anew only the box around the
// car where it was and where it is, and what else was drawn over the last
// frame: the same pixels as a whole drawing, as SceneFrame gives at ratio 1.
class ScaledSceneFrame {
public:
    // Draws the scene for liveS and liveA into scene (logical size, at the
    // pictures' ratio) and returns the device pixels that changed: all of them
    // after a new ground colour or forget(). reachPictures are the pictures at
    // ratio 1, whose sizes tell how far the car reaches.
    QRegion render(QImage &scene, QSize logical, float liveS, float liveA, QColor faceColour,
                   const ScaledScenePictures &pictures, const ScenePictures &reachPictures,
                   float trackScale = DefaultScale);
    // Something else drew into box (logical pixels): the next frame draws it anew too.
    void drew(const QRect &box) { m_restore |= box; }
    void forget() { m_restore = QRect(); }

private:
    QRect m_restore; // what the last frame drew, logical; null: draw the scene whole
    QRgb m_face = 0; // the ground colour it was drawn with
};

// The dial layers at ratio: layer becomes qCeil(130 ratio) device pixels
// square, Format_ARGB32_Premultiplied with devicePixelRatio ratio (reused when
// it already is), cleared to transparent, with hub and needle (and on the
// accelerometer the hanging tree and the pin) where DrawSpeedometer and
// DrawAccelerometer put them, antialiased. Values are clamped as there; a
// ratio that is not a positive finite number counts as 1.
void DrawSpeedometerScaled(QImage &layer, float v, qreal ratio);
void DrawAccelerometerScaled(QImage &layer, float a, qreal ratio);
// The covered dial (DrawCoveredDial) on such a layer.
void DrawCoveredDialScaled(QImage &layer, qreal ratio);
