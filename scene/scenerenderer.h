// The car scene: a side view of the car on its road, drawn from scratch into
// an off-screen ARGB image on every tick. The car follows the live position,
// tilts with the live acceleration, turns its wheels with the distance
// travelled and carries a swinging air freshener; a red marker under it points
// at its position on the ruler below the strip.
#pragma once

#include "motionworld.h"

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QTransform>

// The three source pictures, straight-alpha ARGB32: the car body (200 x 100,
// wheel centres (50, 64) and (150, 64)), the wheel (50 x 50, centre (25, 25))
// and the hanging tree (16 x 20, pivot (8, 2)).
struct ScenePictures {
    QImage car, wheel, tree;
};

// Renders the whole scene into sceneImage (Format_ARGB32, any size; an image of
// another format is converted first, a null or empty image is left alone).
// liveS places the car (not clamped) on the track of trackScale (the s scale:
// the ruler spans -trackScale … +trackScale, PosToPixel in motionworld.h),
// liveA tilts the body and swings the tree. The wheels turn with the car's
// columns on the screen. faceColour is the ground under the road.
void RenderScene(QImage &sceneImage, float liveS, float liveA, QColor faceColour, const ScenePictures &pictures,
                 float trackScale = DefaultScale);

// RenderScene for a run: keeps the parts that never move (sky, ground, road)
// and per frame puts back and draws again only the boxes around what moves
// (body, wheels, tree, marker). The pixels are those RenderScene gives.
class SceneFrame {
public:
    // Draws the scene for liveS and liveA into sceneImage and returns the boxes
    // that changed since the last call: all of the image after a change of size,
    // format or colour, or after forget().
    QRegion render(QImage &sceneImage, float liveS, float liveA, QColor faceColour, const ScenePictures &pictures,
                   float trackScale = DefaultScale);
    // Something else drew into box of the scene: the next frame puts it back too.
    void drew(const QRect &box) { m_restore += box; }
    void forget() { m_size = QSize(); }

private:
    QSize m_size; // of the scene the last frame drew, empty when it must be drawn whole
    QRgb m_face = 0;
    QRegion m_restore; // what the last frame drew over the background
};

// The box of scene pixels the moving parts (body, wheels, tree, marker) can
// touch for liveS and liveA on the track of trackScale, cut to a scene of the
// given size; the pictures give the parts' sizes.
QRect SceneReach(float liveS, float liveA, QSize scene, const ScenePictures &pictures,
                 float trackScale = DefaultScale);

// The red triangle with its black outline whose apex points at the car's
// centre on the ruler (X is the car picture's left edge), in the scene's
// logical pixels, with the painter's own antialiasing.
class QPainter;
void PaintPositionMarker(QPainter &painter, double X);

// The map of a turn about (cx, cy) by the given degrees; positive turns
// counter-clockwise on the screen (y pointing down), which is the opposite of
// QTransform::rotate.
QTransform RotationAbout(double cx, double cy, double degrees);

// Draws picture through transform (picture -> scene coordinates): every scene
// pixel whose centre lies inside the transformed outline of the picture gets
// a bilinear sample (picture pixel centres at half-integers, transparent
// outside the picture) blended over it, source over destination.
// scene must be Format_ARGB32 (straight alpha).
void DrawPicture(QImage &scene, const QImage &picture, const QTransform &transform);
