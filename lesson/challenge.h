// The driving challenge: a target curve in the s or v diagram (a works, too)
// that the pupils try to drive with the car or the gauge bars. A target is
// generated from a task number ("Aufgabe 4711", the same curve on every
// computer) or handed over from a motion the teacher made. Each recording is
// scored against it; the best score of a task is kept for as long as the
// program runs, so that a class can try the same task again and again.
//
// Keep one Challenge for the whole program run: the best scores live in it,
// keyed by the task (task number, kind and difficulty for a generated target;
// diagram, scale and the target curve's samples for a handed-over one), and
// survive end() and the start of other tasks.
#pragma once

#include "diagramtable.h"
#include "matchfindings.h"
#include "matchscore.h"
#include "motionrecord.h"
#include "motionworld.h"
#include "targetgen.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

class Lesson;

// The score of an attempt: the one of matchscore.h (RMS in the target's unit,
// and the match in percent against the target's size), not one of our own.
using ChallengeScore = MatchScore;

class Challenge {
public:
    // A generated target: a position target goes into the s diagram, a
    // velocity target into the v diagram. difficulty is clamped to 1..3.
    void startGenerated(std::uint32_t seed, TargetKind kind, int difficulty);
    // The curve of `which` in m is the target.
    void startFromMotion(const MotionRecord &m, DiagramId which);
    // What the caller does after starting: the motion goes back to zero as one
    // undo step "Fahraufgabe", so the pupil drives the target from scratch. The
    // second form also puts the motion into the task's world: a generated
    // target is made for 10 s and the scales 10.
    static void clearMotion(Lesson &lesson);
    static void clearMotion(Lesson &lesson, const MotionWorld &world);

    // A recording ended: scores the attempt's curve in the target's diagram
    // over the whole motion, keeps it as the last score with its findings and,
    // if it is the best of this task so far, as its best. Nothing while no
    // challenge goes on.
    std::optional<ChallengeScore> scoreAttempt(const MotionRecord &attempt);

    // The challenge ends; the best scores stay.
    void end();

    bool active() const { return m_active; }
    DiagramId diagram() const { return m_diagram; }
    const Curve &target() const { return m_motion.*RuleOf(m_diagram).curve; }
    // The target's whole motion: the target curve and the two derived from it.
    const MotionRecord &targetMotion() const { return m_motion; }
    // The scale of the percent's yardstick (its floor, see matchscore.h): the
    // diagram's scale when the task was set, so that all attempts at one task
    // are measured alike, whatever scale the window shows in between.
    float scale() const { return m_motion.*RuleOf(m_diagram).scale; }
    // The task number of a generated target; none for a handed-over motion.
    std::optional<std::uint32_t> seed() const { return m_seed; }
    std::optional<ChallengeScore> lastScore() const { return m_last; }
    // What the last attempt got wrong, to be told in words beside its score.
    std::optional<MatchFindings> lastFindings() const { return m_lastFindings; }
    std::optional<ChallengeScore> bestScore() const;
    // "Aufgabe 4711" or "Aufgabe: vorgegebene Bewegung"; empty while inactive.
    QString title() const;
    // The unit of the target's diagram: "m", "m/s" or "m/s²".
    QString unit() const;

private:
    void begin(const QByteArray &key, DiagramId which);

    bool m_active = false;
    DiagramId m_diagram = DiagramS;
    MotionRecord m_motion;
    std::optional<std::uint32_t> m_seed;
    QByteArray m_key;
    std::optional<ChallengeScore> m_last;
    std::optional<MatchFindings> m_lastFindings;
    std::map<QByteArray, ChallengeScore> m_best;
};
