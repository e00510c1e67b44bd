// Every picture the window shows, drawn once more from nothing but the
// lesson's state and the view's options, and held against the kept one. The
// frames keep a diagram's grid and curve, the scene's background and the dial
// layers from tick to tick and draw only what moved; a cache that missed a
// change shows here. Nothing of the window is touched: every picture is drawn
// into an image of its own.
#include "tform1.h"

#include "diagrampanel.h"
#include "paintbox.h"
#include "sceneview.h"

QStringList TForm1::picturesUnlikeFresh()
{
    QStringList unlike;
    // A diagram as a frame shows it: painted whole, its marker at the sample,
    // the comparison pictures, and over all of them the tangent or the area.
    // The picture itself: a line's rubber band lies on a copy of it until the pen moves.
    for (const auto &panel : m_panels)
        if (panel->box()->isVisibleTo(this) && panel->shownPicture() != panel->drawnAnew(*m_lesson, m_view, m_ratio))
            unlike << panel->box()->objectName();
    unlike << m_scene->unlikeFresh(*m_lesson, m_view, palette().color(QPalette::Button));
    return unlike;
}
