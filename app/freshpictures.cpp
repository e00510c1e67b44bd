// Every picture the window shows, drawn once more from nothing but the
// lesson's state and the view's options, and held against the kept one. The
// frames keep a diagram's grid and curve, the scene's background and the dial
// layers from tick to tick and draw only what moved; a cache that missed a
// change shows here. Nothing of the window is touched: every picture is drawn
// into an image of its own.
#include "tform1.h"

#include <algorithm>
#include <cmath>

#include "analysis.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "diagrampanel.h"
#include "dialimage.h"
#include "dials.h"
#include "overlays.h"
#include "paintbox.h"
#include "scenebox.h"
#include "valuesoverlay.h"

QStringList TForm1::picturesUnlikeFresh()
{
    QStringList unlike;
    const MotionRecord &m = m_lesson->motion();
    const int sample = currentSample();

    // A diagram as a frame shows it: painted whole, its marker at the sample,
    // the comparison pictures, and over all of them the tangent or the area.
    // The picture itself: a line's rubber band lies on a copy of it until the pen moves.
    for (const auto &panel : m_panels)
        if (panel->box()->isVisibleTo(this) && panel->shownPicture() != panel->drawnAnew(*m_lesson, m_view, m_ratio))
            unlike << panel->box()->objectName();

    // The scene: the car where the live values put it, then what lies over it.
    QImage scene;
    const QColor face = palette().color(QPalette::Button);
    if (m_ratio == 1.0) {
        scene = QImage(autoBox->size(), QImage::Format_ARGB32);
        RenderScene(scene, m.liveS, m.liveA, face, m_pictures);
    } else {
        RenderSceneScaled(scene, autoBox->size(), m.liveS, m.liveA, face, m_scaledPictures);
    }
    if (m_view.values) {
        const int at = sample >= 0 && !IsRecording() ? sample : -1;
        PaintValues(scene, sample >= 0 ? sample * double(m.timeStep) : std::nan(""), at >= 0 ? m.sCurve[at] : m.liveS,
                    at >= 0 ? m.vCurve[at] : m.liveV, at >= 0 ? m.aCurve[at] : m.liveA,
                    m_lesson->document().accelerationShown());
    }
    const double speed = m_lesson->run().speed();
    if (speed != 1.0)
        PaintSpeedNote(scene, speed == 0.5 ? tr("Zeitlupe ½×") : tr("Zeitlupe ¼×"));
    if (autoBox->buffer() != scene)
        unlike << autoBox->objectName();

    // The dials' moving parts for the live values, on a layer of their own.
    const auto dial = [&](DialImage *shown, float value, void (*draw)(QImage &, float),
                          void (*drawScaled)(QImage &, float, qreal)) {
        if (!shown->isVisibleTo(this))
            return;
        QImage layer;
        if (m_ratio == 1.0) {
            layer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
            draw(layer, ClampDialValue(value));
        } else {
            drawScaled(layer, ClampDialValue(value), m_ratio);
        }
        if (shown->layer() != layer)
            unlike << shown->objectName();
    };
    dial(Image32Tacho, m.liveV, ::DrawSpeedometer, DrawSpeedometerScaled);
    dial(Image32Beschl, m.liveA, ::DrawAccelerometer, DrawAccelerometerScaled);
    return unlike;
}
