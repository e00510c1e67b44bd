// Text over the car scene: the current time, position, velocity and
// acceleration in a small table, and a note on the playback speed. Both keep to
// the parts of the strip the car leaves free on its usual way (|s| up to 10 m
// puts its body between columns 55 and 836): the table stands at the right
// end above the road, the note in the top left corner. A note on the run (a
// recording, a pause) stands in that corner too, below the speed note when
// both show; near -10 m the car passes under it.
//
// Layout is in the image's logical pixels, so an image with a device pixel
// ratio gets the same picture, only sharper. Each painter returns the box it
// covered, in those logical pixels; nothing outside it changes.
#pragma once

#include "motionworld.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// Rows at and below this one belong to the road and the ground under it.
constexpr int SceneRoadRow = 84;
// The right edge of the car's body when it stands at s = +10 m, in scene columns.
constexpr int SceneCarReachRight = 836;

// "t = 3,20 s", "s = 1,50 m", "v = 1,25 m/s" and, when showA, "a = 0,40 m/s²",
// bold and lined up on the "=", on a translucent white box in the top right
// corner. Values up to ±99,99 keep the box the same size, so it does not
// twitch while the numbers run. v is in m/s; told in km/h it shows v · 3,6
// with the unit "km/h".
QRect PaintValues(QImage &scene, double t, double s, double v, double a, bool showA,
                  SpeedUnit speedUnit = SpeedUnit::MetresPerSecond);
// The lines that table holds, each as "v = 9,00 km/h".
QStringList ValuesLines(double t, double s, double v, double a, bool showA,
                        SpeedUnit speedUnit = SpeedUnit::MetresPerSecond);

// A short note such as "Zeitlupe ¼×" in the top left corner, on a light box.
// An empty text paints nothing.
QRect PaintSpeedNote(QImage &scene, const QString &text);

// A note on the run such as "● Aufnahme 6,2 s" or "Pause" in the manner of the
// speed note, in the top left corner below the box `above` (the speed note's;
// an empty box: in the corner itself), written in `colour`. An empty text
// paints nothing.
QRect PaintRunNote(QImage &scene, const QString &text, QColor colour, const QRect &above);
