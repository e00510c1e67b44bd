// What sets the three diagrams apart, as data: which curve and scale each one
// shows, how the other two curves follow an edit in it, what the car and the
// dials show while the pen moves, and the few ways its gesture and its
// start-value bar behave differently. One procedure reads this table for all
// three diagrams, so no handler asks which diagram it is.
#pragma once

#include "motionrecord.h"

#include <array>
#include <cstring>

enum DiagramId { DiagramS = 0, DiagramV = 1, DiagramA = 2 };
constexpr int DiagramCount = 3;

// A set of diagrams, for "which ones changed" and "which ones must repaint".
class DiagramSet {
public:
    constexpr DiagramSet() = default;
    static constexpr DiagramSet of(DiagramId id) { return DiagramSet(1u << id); }
    static constexpr DiagramSet all() { return DiagramSet(7u); }
    constexpr bool has(DiagramId id) const { return (m_bits >> id) & 1u; }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr DiagramSet operator|(DiagramSet o) const { return DiagramSet(m_bits | o.m_bits); }
    DiagramSet &operator|=(DiagramSet o) { m_bits |= o.m_bits; return *this; }
    void remove(DiagramId id) { m_bits &= ~(1u << id); }
    constexpr bool operator==(DiagramSet o) const { return m_bits == o.m_bits; }
    constexpr bool operator!=(DiagramSet o) const { return m_bits != o.m_bits; }

private:
    constexpr explicit DiagramSet(unsigned bits) : m_bits(bits) {}
    unsigned m_bits = 0;
};

constexpr DiagramSet operator|(DiagramId a, DiagramId b) { return DiagramSet::of(a) | DiagramSet::of(b); }

// The three curves alone, as an undo step keeps them.
struct Curves {
    Curve s{}, v{}, a{};
    // Bit for bit: -0 and +0 differ, a NaN equals itself.
    bool operator==(const Curves &o) const { return std::memcmp(this, &o, sizeof(Curves)) == 0; }
    bool operator!=(const Curves &o) const { return !(*this == o); }
};

// What the car and the dials show while the pen moves in a diagram.
enum class LiveRule {
    PointerIsPosition, // s: the car stands at the pointer's value, no speed
    PointerIsVelocity, // v: the car at s of the pointer's column, the speedometer at the pointer
    CurvesAtColumn,    // a: all three curves at the pointer's column; beyond the curves the pointer is a
};

// The scale of every diagram at start, and of v and a again after "kleiner skalieren".
constexpr float FineScale = 10.0f;

struct DiagramRule {
    DiagramId id;
    const char *letter; // "s", "v", "a": the name the program uses for the diagram
    Curve MotionRecord::*curve;
    float MotionRecord::*scale;
    void (*derive)(MotionRecord &);           // the other two curves after a stroke or a line
    LiveRule live;
    bool smoothAfterStroke;                   // a freehand stroke is smoothed over its columns on release
    bool repaintsWhileDrawing;                // a stroke shows at once instead of with the next tick
    bool rubberBandFollows;                   // the line's rubber band already moves the car
    bool shiftStopsRun;                       // the start-value bar ends a run (s: its focus entry did)
    void (*deriveAfterShift)(MotionRecord &); // after a start-value shift; null: the others stay
    DiagramSet shiftChanges;                  // the diagrams a start-value shift changes
    bool shiftMovesCar;                       // a start-value shift puts the car at the new start
    int markerLag;                            // during a run the marker shows the sample this many behind
    // The calculus the diagram shows at the current sample: the area under its
    // curve is the change of this quantity (null: s shows its tangent instead).
    const char *areaSymbol;
    const char *areaUnit;
    const char *unit;            // of the curve: "m", "m/s", "m/s²"
    Curve Curves::*kept;         // the curve where an undo step keeps it
    float coarseScale;           // the scale "kleiner skalieren" switches to; the fine one is 10
};

inline const std::array<DiagramRule, DiagramCount> &DiagramRules()
{
    static const std::array<DiagramRule, DiagramCount> rules{{
        {DiagramS, "s", &MotionRecord::sCurve, &MotionRecord::sScale, DeriveFromS, LiveRule::PointerIsPosition,
         false, false, true, false, nullptr, DiagramSet::of(DiagramS), true, 0, nullptr, nullptr, "m", &Curves::s, 10.0f},
        {DiagramV, "v", &MotionRecord::vCurve, &MotionRecord::vScale, DeriveFromV, LiveRule::PointerIsVelocity,
         true, false, false, true, IntegrateVelocity, DiagramS | DiagramV, false, 1, "Δs", "m", "m/s", &Curves::v, 25.0f},
        {DiagramA, "a", &MotionRecord::aCurve, &MotionRecord::aScale, DeriveFromA, LiveRule::CurvesAtColumn,
         false, true, false, true, DeriveFromA, DiagramSet::all(), false, 0, "Δv", "m/s", "m/s²", &Curves::a, 50.0f},
    }};
    return rules;
}

inline const DiagramRule &RuleOf(DiagramId id) { return DiagramRules()[id]; }

inline Curves CurvesOf(const MotionRecord &m) { return Curves{m.sCurve, m.vCurve, m.aCurve}; }
