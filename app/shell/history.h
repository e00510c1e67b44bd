// The undo history of the curves: Qt's undo stack, fed with the lesson's
// finished steps. A step keeps the three curves and the world (duration,
// scales, speed unit) before and after it; undo and redo hand them back to the
// lesson, which restores them and reports it.
#pragma once

#include <QUndoStack>

#include "lesson.h"

class History {
public:
    // limit: the steps kept, 0 for all.
    History(Lesson &lesson, int limit);
    ~History();
    History(const History &) = delete;
    History &operator=(const History &) = delete;

    QUndoStack &stack() { return m_stack; }
    // Ctrl+Z and Ctrl+Y: a run stops and a recording or gesture in progress
    // becomes a step of its own first; nothing while a prediction holds the motion.
    void undo();
    void redo();

private:
    QUndoStack m_stack;
    Lesson &m_lesson;
};
