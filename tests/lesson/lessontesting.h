// What the lesson tests share: the changes a lesson delivered, written out as
// text that names every field set, a drawing surface that notes each call and
// what the motion looked like at that moment, and a stroke drawn the way the
// window draws one.
#pragma once

#include "lesson.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstring>
#include <vector>

// Bar positions of gauges that stand in the middle.
constexpr std::array<int, DiagramCount> GaugesAtZero{0, 0, 0};

inline QString Letters(DiagramSet diagrams)
{
    QString out;
    for (const DiagramRule &r : DiagramRules())
        if (diagrams.has(r.id))
            out += QLatin1String(r.letter);
    return out;
}

// "gauges=s:-30 v:0 a:0", naming only the gauges set.
inline QString GaugesText(const std::array<std::optional<int>, DiagramCount> &gauges)
{
    QStringList set;
    for (const DiagramRule &r : DiagramRules())
        if (gauges[r.id])
            set << QStringLiteral("%1:%2").arg(QLatin1String(r.letter)).arg(*gauges[r.id]);
    return set.isEmpty() ? QString() : QStringLiteral("gauges=") + set.join(QLatin1Char(' '));
}

// The gauges as a playback at sample t sets them.
inline QString GaugesAt(const MotionRecord &m, int t)
{
    std::array<std::optional<int>, DiagramCount> gauges;
    for (const DiagramRule &r : DiagramRules())
        gauges[r.id] = ValueToBarPos((m.*r.curve)[t], m.*r.scale);
    return GaugesText(gauges);
}

// Every field of the change that is set, in the order of LessonChange.
inline QString Describe(const LessonChange &c)
{
    QStringList parts;
    const std::pair<const char *, DiagramSet> sets[] = {{"curves", c.curves}, {"markers", c.markers}, {"layers", c.layers}};
    for (const auto &[name, set] : sets)
        if (!set.empty())
            parts << QLatin1String(name) + QLatin1Char('=') + Letters(set);
    const std::pair<const char *, bool> flags[] = {
        {"previousCurves", c.previousCurves}, {"liveValues", c.liveValues}, {"runMode", c.runMode},             {"moment", c.moment},
        {"speed", c.speed},           {"world", c.world},                 {"runEnded", c.runEnded},           {"raggedRecording", c.raggedRecording},
        {"startBarFocus", c.startBarFocus}, {"stretch", c.stretch},
        {"reloaded", c.reloaded},     {"frame", c.frame}};
    for (const auto &[name, set] : flags)
        if (set)
            parts << QLatin1String(name);
    const QString gauges = GaugesText(c.gauges);
    if (!gauges.isEmpty())
        parts << gauges;
    if (c.score)
        parts << QStringLiteral("score");
    return parts.join(QStringLiteral(", "));
}

// The changes in the order delivered, "(nothing)" when none came.
inline QString Describe(const std::vector<LessonChange> &changes)
{
    if (changes.empty())
        return QStringLiteral("(nothing)");
    QStringList all;
    for (const LessonChange &c : changes)
        all << Describe(c);
    return all.join(QStringLiteral(" | "));
}

// The lesson's change listener, as the window would install it.
struct Heard {
    explicit Heard(Lesson &lesson)
    {
        lesson.setChangeListener([this](const LessonChange &c) { changes.push_back(c); });
    }
    Heard(const Heard &) = delete;
    Heard &operator=(const Heard &) = delete;
    QString text() const { return Describe(changes); }
    std::vector<LessonChange> changes;
};

inline const Curve &CurveOf(const Curves &c, DiagramId id) { return id == DiagramS ? c.s : id == DiagramV ? c.v : c.a; }

inline bool SameCurve(const Curve &a, const Curve &b) { return std::memcmp(a.data(), b.data(), sizeof(Curve)) == 0; }

// Notes each call with what the motion looked like then, against the motion
// before the command: "+stroke" when the diagram's own curve had changed
// already, "+derived" when the other two curves or the live values had.
class RecordingSurface final : public DrawingSurface {
public:
    explicit RecordingSurface(const Lesson &lesson) : m_lesson(lesson) {}

    // Before each command: forgets the calls and takes the motion to compare with.
    void reset()
    {
        calls.clear();
        m_curves = m_lesson.document().curves();
        m_live = live();
    }

    void paintNow(DiagramId id) override { calls << note(QStringLiteral("paintNow %1").arg(Letters(DiagramSet::of(id))), id); }
    void drawRubberBand(DiagramId id, int fromX, int fromY, int x, int y) override
    {
        const QString call = QStringLiteral("drawRubberBand %1 %2,%3-%4,%5").arg(Letters(DiagramSet::of(id)));
        calls << note(call.arg(fromX).arg(fromY).arg(x).arg(y), id);
    }

    QStringList calls;

private:
    std::array<float, 3> live() const
    {
        const MotionRecord &m = m_lesson.motion();
        return {m.liveS, m.liveV, m.liveA};
    }
    QString note(QString call, DiagramId id) const
    {
        const Curves now = m_lesson.document().curves();
        if (!SameCurve(CurveOf(now, id), CurveOf(m_curves, id)))
            call += QStringLiteral(" +stroke");
        bool derived = live() != m_live;
        for (const DiagramRule &r : DiagramRules())
            if (r.id != id && !SameCurve(CurveOf(now, r.id), CurveOf(m_curves, r.id)))
                derived = true;
        if (derived)
            call += QStringLiteral(" +derived");
        return call;
    }

    const Lesson &m_lesson;
    Curves m_curves;
    std::array<float, 3> m_live{};
};

// A surface that shows nothing, for strokes whose screen does not matter.
class NoSurface final : public DrawingSurface {
public:
    void paintNow(DiagramId) override {}
    void drawRubberBand(DiagramId, int, int, int, int) override {}
};

// A freehand stroke from press to release, as the window drives one.
inline void Draw(Lesson &lesson, DiagramId id, int x0, int y0, int x1, int y1)
{
    NoSurface surface;
    lesson.pressDiagram(id, x0, y0, false);
    lesson.moveGesture(id, false, x1, y1, surface);
    lesson.releaseGesture(id, false, x1, y1, surface);
}
