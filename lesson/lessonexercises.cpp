// The lesson's commands of the exercises: a prediction and a driving
// challenge. See lesson.h.
#include "lesson.h"
#include "lessoncommand.h"

void Lesson::startPrediction(DiagramSet hidden)
{
    Command command(*this);
    stopRun();
    m_document.endStep();
    cancelGestures();
    m_prediction.start(hidden);
    for (DrawingGesture &g : m_gestures)
        if (MotionDocument *target = m_prediction.targetFor(g.rule().id))
            g.setTarget(*target);
    m_change.layers |= DiagramSet::all();
    showFrame();
}

void Lesson::revealPrediction()
{
    Command command(*this);
    if (!m_prediction.active())
        return;
    m_prediction.reveal();
    m_change.layers |= DiagramSet::all();
    showFrame();
}

void Lesson::endPrediction()
{
    Command command(*this);
    for (DrawingGesture &g : m_gestures) {
        g.cancel();
        g.setTarget(m_document);
    }
    m_prediction.end();
    m_change.layers |= DiagramSet::all();
    showFrame();
}

void Lesson::startChallenge(std::uint32_t seed, TargetKind kind, int difficulty)
{
    Command command(*this);
    stopRun();
    if (m_prediction.active())
        endPrediction(); // it holds the motion, which the task clears
    m_challenge.startGenerated(seed, kind, difficulty);
    MotionWorld world; // the task's: 10 s, the scales 10; speeds told as they were
    world.speedUnit = m_document.world().speedUnit;
    Challenge::clearMotion(*this, world);
    m_change.layers |= DiagramSet::all();
}

void Lesson::startChallengeFromMotion(DiagramId which)
{
    Command command(*this);
    stopRun();
    if (m_prediction.active())
        endPrediction(); // it holds the motion, which the task clears
    m_challenge.startFromMotion(motion(), which);
    Challenge::clearMotion(*this);
    m_change.layers |= DiagramSet::all();
}

void Lesson::endChallenge()
{
    Command command(*this);
    m_challenge.end();
    m_change.layers |= DiagramSet::all();
    showFrame();
}
