// The guard every command of the lesson opens: what the command and the
// commands it calls change is collected, and the outermost one hands it on.
#pragma once

#include "lesson.h"

// Collects what a command changes; the outermost one hands it on at its end.
class Lesson::Command {
public:
    explicit Command(Lesson &lesson) : m_lesson(lesson)
    {
        if (m_lesson.m_depth++ == 0) {
            m_lesson.m_change = LessonChange{};
            m_lesson.m_modeBefore = m_lesson.m_run.mode();
            m_lesson.m_playingBefore = m_lesson.m_run.isPlaying();
            m_lesson.m_momentBefore = m_lesson.moment();
            m_lesson.m_previousBefore = m_lesson.m_document.previousVersion();
            m_lesson.m_worldBefore = m_lesson.m_document.world();
        }
    }
    ~Command()
    {
        if (--m_lesson.m_depth == 0)
            m_lesson.deliver();
    }
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

private:
    Lesson &m_lesson;
};
