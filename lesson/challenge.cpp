// The challenge's target, its scores and the best score of each task.
#include "challenge.h"

#include "lesson.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>

namespace {

// The names of the undo steps, as the Edit menu shows them.
struct UndoSteps {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
};

QByteArray Bytes(const void *data, std::size_t size)
{
    return QByteArray(static_cast<const char *>(data), qsizetype(size));
}

} // namespace

void Challenge::startGenerated(std::uint32_t seed, TargetKind kind, int difficulty)
{
    difficulty = std::clamp(difficulty, 1, 3);
    const ChallengeTarget t = GenerateTarget(seed, kind, difficulty);
    m_motion = t.motion;
    // The three numbers that make the curve are the task.
    const std::int32_t k[] = {std::int32_t(kind == TargetKind::Velocity), difficulty};
    begin("g" + Bytes(&seed, sizeof seed) + Bytes(k, sizeof k),
          kind == TargetKind::Position ? DiagramS : DiagramV);
    m_seed = seed;
}

void Challenge::startFromMotion(const MotionRecord &m, DiagramId which)
{
    m_motion = m;
    const DiagramRule &r = RuleOf(which);
    // The same curve in the same diagram at the same scale is the same task,
    // bit for bit, wherever it came from.
    const std::int32_t id = which;
    begin("m" + Bytes(&id, sizeof id) + Bytes(&(m.*r.scale), sizeof(float)) + Bytes((m.*r.curve).data(), sizeof(Curve)),
          which);
}

void Challenge::begin(const QByteArray &key, DiagramId which)
{
    m_active = true;
    m_diagram = which;
    m_key = key;
    m_seed.reset();
    m_last.reset();
    m_lastFindings.reset();
}

void Challenge::clearMotion(Lesson &lesson)
{
    lesson.openCurves(Curves{}, UndoSteps::tr("Fahraufgabe"));
}

void Challenge::clearMotion(Lesson &lesson, const MotionWorld &world)
{
    lesson.openMotion(Curves{}, world, UndoSteps::tr("Fahraufgabe"));
}

std::optional<ChallengeScore> Challenge::scoreAttempt(const MotionRecord &attempt)
{
    if (!m_active)
        return std::nullopt;
    // Why RMS and this percent: see matchscore.h.
    const Curve &driven = attempt.*RuleOf(m_diagram).curve;
    const ChallengeScore score = ScoreAttempt(target(), driven, scale());
    m_last = score;
    m_lastFindings = FindDifferences(target(), driven, scale(), attempt.totalTime);
    const auto best = m_best.find(m_key);
    if (best == m_best.end() || score.percent > best->second.percent
        || (score.percent == best->second.percent && score.rms < best->second.rms))
        m_best[m_key] = score;
    return score;
}

void Challenge::end()
{
    m_active = false;
    m_seed.reset();
    m_last.reset();
    m_lastFindings.reset();
    m_key.clear();
}

std::optional<ChallengeScore> Challenge::bestScore() const
{
    if (!m_active)
        return std::nullopt;
    const auto best = m_best.find(m_key);
    if (best == m_best.end())
        return std::nullopt;
    return best->second;
}

QString Challenge::title() const
{
    if (!m_active)
        return QString();
    if (m_seed)
        return QCoreApplication::translate("Challenge", "Aufgabe %1").arg(*m_seed);
    return QCoreApplication::translate("Challenge", "Aufgabe: vorgegebene Bewegung");
}

QString Challenge::unit() const { return QString::fromUtf8(RuleOf(m_diagram).unit); }
