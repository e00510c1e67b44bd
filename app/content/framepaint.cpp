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
#include "sceneview.h"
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

void TForm1::autoBoxPaint() { m_scene->paintScene(*m_lesson, m_view, palette().color(QPalette::Button)); }

void TForm1::DrawSpeedometer() { m_scene->paintSpeedometer(*m_lesson); }

void TForm1::DrawAccelerometer() { m_scene->paintAccelerometer(*m_lesson); }
