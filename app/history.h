// The undo history of the curves: Qt's undo stack, fed with the document's
// finished steps. A step keeps the three curves before and after it; undo and
// redo hand them back to the window, which shows them.
#pragma once

#include <QUndoStack>
#include <functional>

#include "lesson.h"

class History {
public:
    // restore puts the given curves back and shows them.
    History(Lesson &lesson, std::function<void(const Curves &)> restore, int limit);
    ~History();

    QUndoStack &stack() { return m_stack; }

private:
    QUndoStack m_stack;
    Lesson &m_lesson;
};
