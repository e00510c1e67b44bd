// One undo command per document step.
#include "history.h"

namespace {

using Restore = std::function<void(const Curves &, const MotionWorld &)>;

class CurvesCommand : public QUndoCommand {
public:
    CurvesCommand(const EditStep &step, const Restore &restore)
        : QUndoCommand(step.text), m_before(step.before), m_after(step.after), m_worldBefore(step.worldBefore),
          m_worldAfter(step.worldAfter), m_key(step.mergeKey), m_restore(restore)
    {
    }

    void undo() override { m_restore(m_before, m_worldBefore); }
    void redo() override
    {
        if (m_done) { // pushed after the change was made: nothing to do the first time
            m_done = false;
            return;
        }
        m_restore(m_after, m_worldAfter);
    }
    // One id for all, so that the stack asks mergeWith(), which decides.
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const CurvesCommand *>(other);
        if (next->m_key != AmendsLastStep && (m_key == 0 || next->m_key != m_key))
            return false;
        m_after = next->m_after;
        m_worldAfter = next->m_worldAfter;
        setObsolete(m_after == m_before && m_worldAfter == m_worldBefore);
        return true;
    }

private:
    Curves m_before, m_after;
    MotionWorld m_worldBefore, m_worldAfter;
    int m_key;
    Restore m_restore;
    bool m_done = true;
};

} // namespace

History::History(Lesson &lesson, int limit) : m_lesson(lesson)
{
    m_stack.setUndoLimit(limit);
    const Restore restore = [this](const Curves &curves, const MotionWorld &world) { m_lesson.restore(curves, world); };
    lesson.setStepListener([this, restore](const EditStep &step) { m_stack.push(new CurvesCommand(step, restore)); });
}

void History::undo()
{
    if (m_lesson.prepareUndo())
        m_stack.undo();
}

void History::redo()
{
    if (m_lesson.prepareUndo())
        m_stack.redo();
}

History::~History()
{
    m_lesson.setStepListener(nullptr);
    m_stack.disconnect(); // whoever shows the stack may be half gone by now
}
