// Painting a frame: the diagrams with their marker and overlays, kept between
// ticks so that a run repaints only what moved, the scene around the car, and
// the dials.
#include "tform1.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis.h"
#include "controls.h"
#include "diagrampanel.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "dialimage.h"
#include "dials.h"
#include "earlywork.h"
#include "overlays.h"
#include "paintbox.h"
#include "scenebox.h"
#include "valuesoverlay.h"

// ---------------------------------------------------------------------------
// Diagrams

void TForm1::PaintDiagramOf(DiagramId id)
{
    // A diagram that is not shown (a without "Beschleunigung ") is painted when
    // it shows: drawing it 75 times a second would show nothing.
    if (!box(id)->isVisibleTo(this)) {
        m_pending |= DiagramSet::of(id);
        return;
    }
    m_pending.remove(id);
    DiagramPanel &panel = *m_panels[id];
    panel.paint(*m_lesson, m_view, m_ratio, [id](const DiagramInputs &inputs, QImage &picture) {
        return TakeEarlyDiagram(id, inputs, picture); // the first picture may have been painted ahead at start-up
    });
    const MotionRecord &m = m_lesson->motion();
    // A focused bar runs its change handler, which shifts the curve with it:
    // the lesson reports that shift after this change, to show with the next frame.
    m_barsFollowCurves = true;
    panel.startBar()->setValue(ValueToBarPos((m.*panel.rule().curve)[0], m.*panel.rule().scale));
    m_barsFollowCurves = false;
}

// ---------------------------------------------------------------------------
// Scene and dials

int TForm1::currentSample() const
{
    return IsRunning() || m_lesson->run().heldIndex() >= 0 ? m_lesson->run().index() : -1;
}

void TForm1::autoBoxPaint()
{
    QImage &scene = autoBox->picture(); // drawn in place, repainted where it changed
    if (scene.isNull())
        return;
    const MotionRecord &m = m_lesson->motion();
    const int sample = m_view.values ? currentSample() : -1;
    // The picture depends only on these; an idle tick would draw the same pixels again.
    if (m_last.s == m.liveS && m_last.a == m.liveA && m_last.size == scene.size() && m_last.sample == sample)
        return;
    m_last.s = m.liveS;
    m_last.a = m.liveA;
    m_last.size = scene.size();
    m_last.sample = sample;
    const QColor face = palette().color(QPalette::Button);
    QRegion changed = m_ratio == 1.0 ? m_sceneFrame.render(scene, m.liveS, m.liveA, face, m_pictures)
                                     : m_scaledFrame.render(scene, autoBox->size(), m.liveS, m.liveA, face,
                                                            m_scaledPictures, m_pictures);
    // What is drawn over the scene goes again with the next frame.
    const auto drew = [&](const QRect &box) {
        if (m_ratio == 1.0) {
            m_sceneFrame.drew(box);
            changed += box;
        } else {
            m_scaledFrame.drew(box);
            changed += DeviceBounds(box, m_ratio) & scene.rect();
        }
    };
    if (m_view.values) {
        // At a sample the curves' values; otherwise what the car and the dials show.
        const bool atSample = sample >= 0 && !IsRecording();
        drew(PaintValues(scene, sample >= 0 ? sample * double(m.timeStep) : std::nan(""),
                         atSample ? m.sCurve[sample] : m.liveS, atSample ? m.vCurve[sample] : m.liveV,
                         atSample ? m.aCurve[sample] : m.liveA, m_lesson->document().accelerationShown()));
    }
    const double speed = m_lesson->run().speed();
    if (speed != 1.0)
        drew(PaintSpeedNote(scene, speed == 0.5 ? tr("Zeitlupe ½×") : tr("Zeitlupe ¼×")));
    autoBox->shown(changed);
}

namespace {

// A dial's layer, drawn again only when the value it shows changed: beyond the
// end of its scale a dial shows the end, the same picture.
void RedrawDial(float value, float &shown, QImage &layer, DialImage *dial, qreal ratio,
                void (*draw)(QImage &, float), void (*drawScaled)(QImage &, float, qreal))
{
    value = ClampDialValue(value);
    if (shown == value)
        return;
    shown = value;
    if (ratio == 1.0)
        draw(layer, value);
    else
        drawScaled(layer, value, ratio);
    dial->setLayer(layer);
}

} // namespace

void TForm1::DrawSpeedometer()
{
    RedrawDial(m_lesson->motion().liveV, m_last.v, m_tachoLayer, Image32Tacho, m_ratio, ::DrawSpeedometer,
               DrawSpeedometerScaled);
}

void TForm1::DrawAccelerometer()
{
    RedrawDial(m_lesson->motion().liveA, m_last.dialA, m_beschlLayer, Image32Beschl, m_ratio, ::DrawAccelerometer,
               DrawAccelerometerScaled);
}
