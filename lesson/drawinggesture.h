// Drawing in one diagram with the mouse: a freehand stroke (left button) or a
// straight line from the press point (right button, or left with the mode
// button down), from press to release. The diagram's rule (diagramtable.h)
// says how the other curves and the live values follow; the gesture writes into
// whichever document it is given, so the same gesture can draw a prediction.
#pragma once

#include "diagramtable.h"
#include "motiondocument.h"

class DrawingGesture {
public:
    DrawingGesture(DiagramId id, MotionDocument &target) : m_rule(&RuleOf(id)), m_target(&target) {}

    const DiagramRule &rule() const { return *m_rule; }
    void setTarget(MotionDocument &target) { m_target = &target; }
    MotionDocument &target() const { return *m_target; }

    // Opens the gesture at the press point, clamped onto the diagram, and its undo step.
    void press(int x, int y, bool lineMode);

    // What the screen must show at once while the pen moves.
    enum class Feedback { None, RubberBand, RepaintNow };
    struct Move {
        Feedback feedback = Feedback::None;
        int fromX = 0, fromY = 0; // the rubber band's start: the press point
        int x = 0, y = 0;         // the pointer, with its height held under Ctrl
        bool follows = false;     // the other curves and the live values follow (follow())
    };
    // First half of a move: a freehand stroke is written from the pen to the pointer.
    Move move(bool holdHeight, int x, int y);
    // Second half: the other two curves follow the edit; the car and the dials follow the pen.
    void follow(const Move &m);

    // A release first ends a line (the caller then moves to the release point,
    // which writes it); a freehand stroke is smoothed where the rule says so.
    // Returns whether a line was open.
    bool endLine();
    void smoothStroke(int x, int gestureStart);
    // Ends the gesture and its undo step.
    void finish();
    // Drops the gesture without a step: an undo took the curves back.
    void cancel();

    bool drawing() const { return m_drawing; }
    bool lineMode() const { return m_lineMode; }
    int penX() const { return m_penX; }
    int penY() const { return m_penY; }

private:
    const DiagramRule *m_rule;
    MotionDocument *m_target;
    int m_penX = 0, m_penY = 0;
    bool m_drawing = false;
    bool m_lineMode = false;
};

// The text of a drawing step in the undo history, e.g. "Linie in v".
QString DrawingStepText(DiagramId id, bool lineMode);
