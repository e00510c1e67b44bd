// One drawing gesture, driven by its diagram's rule.
#include "drawinggesture.h"

#include "diagramstroke.h"

#include <algorithm>

#include <QCoreApplication>

namespace {
// Carries one pen or line gesture from press to release and writes it into the motion through
// m_target, with the diagram's rule deciding what is edited, repainted and derived. press opens an
// undo step and sets the pen, move draws from the pen to the pointer or reports a rubber band,
// follow updates the other curves and the live values, and finish closes the step. The pen
// position, the drawing flag and the line mode are the state these calls share.
constexpr int DiagramRows = 150;

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};
} // namespace

QString DrawingStepText(DiagramId id, bool lineMode)
{
    return (lineMode ? UndoSteps::tr("Linie in %1") : UndoSteps::tr("Zeichnen in %1"))
        .arg(QLatin1String(RuleOf(id).letter));
}

void DrawingGesture::press(int x, int y, bool lineMode)
{
    // Only the starting point is clamped; move keeps the pointer as it comes, even outside the
    // diagram.
    m_penX = std::clamp(x, 0, SampleCount - 1);
    m_penY = std::clamp(y, 0, DiagramRows - 1);
    m_drawing = true;
    m_lineMode = lineMode;
    m_target->beginStep(DrawingStepText(m_rule->id, lineMode));
}

DrawingGesture::Move DrawingGesture::move(bool holdHeight, int x, int y)
{
    Move m;
    if (holdHeight)
        y = m_penY; // Ctrl holds the pen's height, also for lines and for a release
    m.x = x;
    m.y = y;
    if (!m_drawing)
        return m;
    const DiagramRule &r = *m_rule;
    // Nothing is written and the pen stays at the pressed point, so each band starts from there.
    if (m_lineMode) {
        // The rubber band goes onto the visible surface only; the next repaint erases it.
        m.feedback = Feedback::RubberBand;
        m.fromX = m_penX;
        m.fromY = m_penY;
        m.follows = r.rubberBandFollows;
        return m;
    }
    // The segment runs from the previous pointer position to this one; the pen moves on only after
    // the edit.
    const int penX = m_penX, penY = m_penY;
    m_target->edit(r.repaintsWhileDrawing ? DiagramSet() : DiagramSet::of(r.id),
                   [&](MotionRecord &rec, SmoothScratch &) { WriteStroke(rec.*r.curve, rec.*r.scale, penX, penY, x, y); },
                   DrawingStepText(r.id, false));
    m.feedback = r.repaintsWhileDrawing ? Feedback::RepaintNow : Feedback::None;
    m.follows = true;
    m_penX = x;
    m_penY = y;
    return m;
}

void DrawingGesture::follow(const Move &m)
{
    // The drawn curve is already written, so only the other diagrams are marked for the curves
    // derived from it.
    const DiagramRule &r = *m_rule;
    DiagramSet others;
    for (const DiagramRule &o : DiagramRules())
        if (o.id != r.id)
            others |= DiagramSet::of(o.id);
    m_target->edit(others, [&](MotionRecord &rec, SmoothScratch &) { r.derive(rec); }, DrawingStepText(r.id, m_lineMode));

    const MotionRecord &rec = m_target->motion();
    const float pointer = static_cast<float>(RowToValue(m.y, rec.*r.scale));
    // The pointer can lie outside the columns, and indexing a curve there would read past its
    // samples. The live values then keep their earlier state where no pointer value replaces them.
    const bool inside = m.x >= 0 && m.x < SampleCount;
    switch (r.live) {
    case LiveRule::PointerIsPosition:
        m_target->setLiveValues(pointer, 0, 0);
        break;
    case LiveRule::PointerIsVelocity:
        m_target->setLiveValues(inside ? rec.sCurve[m.x] : rec.liveS, pointer, 0);
        break;
    case LiveRule::CurvesAtColumn:
        if (inside)
            m_target->setLiveValues(rec.sCurve[m.x], rec.vCurve[m.x], rec.aCurve[m.x]);
        else
            m_target->setLiveValues(rec.liveS, rec.liveV, pointer);
        break;
    }
}

// Clears the mode as it reports it, so a second call returns false.
bool DrawingGesture::endLine()
{
    const bool wasLine = m_lineMode;
    m_lineMode = false;
    return wasLine;
}

void DrawingGesture::smoothStroke(int x, int gestureStart)
{
    if (!m_rule->smoothAfterStroke)
        return;
    m_target->edit(DiagramSet(), [&](MotionRecord &rec, SmoothScratch &w) { SmoothVelocityRange(rec, w, x, gestureStart); },
                   DrawingStepText(m_rule->id, false));
}

void DrawingGesture::finish()
{
    // A release that reaches a diagram without a gesture of its own still marks the diagrams.
    if (!m_rule->repaintsWhileDrawing)
        m_target->markChanged(DiagramSet::all());
    // Closes only a step that press opened, so a release without a press leaves the undo steps
    // alone.
    if (m_drawing)
        m_target->endStep();
    m_drawing = false;
}

void DrawingGesture::cancel()
{
    m_drawing = false;
    m_lineMode = false;
}
