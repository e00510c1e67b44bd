// The source pictures of the car scene and the program's icon. Each is rendered once from
// its compiled-in vector drawing and handed out as straight-alpha ARGB32; everything
// around a drawing is fully transparent. For screens with a device pixel ratio the scene's
// pictures also come rendered at that ratio, sharp rather than scaled up.
#pragma once

#include <QImage>

// 200 x 100: white coupe facing right. Wheel centres (50,64) and (150,64); the tree hangs
// from (77,17.5). Opaque pixels only within columns 5..186 and rows 12..80.
QImage CarPicture();

// 50 x 50: the wheel, turned by the scene about (25,25).
QImage WheelPicture();

// 16 x 20: the fir tree on its string; string in column 8, rows 1..6, tree in rows 7..18.
QImage TreePicture();

// The same drawings rendered for a device pixel ratio: ceil(200 ratio) x ceil(100 ratio) device
// pixels and so on, straight-alpha ARGB32 with that devicePixelRatio, so that they keep their
// logical sizes. The drawing fills exactly the logical size times the ratio; any last part
// column or row that rounding up adds is transparent, and the areas named above scale with the
// ratio, widened to whole device pixels. Ratio 1, and any ratio that is not a positive finite
// number, gives the pictures above. Each ratio is rendered once and kept.
QImage CarPictureAt(qreal ratio);
QImage WheelPictureAt(qreal ratio);
QImage TreePictureAt(qreal ratio);

// 32 x 32: the window and program icon.
QImage ProgramIcon();
