// What a stretch of time tells about the motion: the figures of each curve
// over it, the secant of s and of v, a least-squares line or parabola of one
// curve, and the value table "Wertetabelle". Numbers only; the window draws
// the band, the triangles and the fitted curves and formats every number with
// its locale. Nothing here changes a curve.
//
// A stretch is a run of samples first … last (both included). Sample i lies at
// SampleTime(i, T) = i · T / 750, so the stretch lasts (last - first) · Δt.
//
// The figures use the derivation's own sums, as the areas do (analysis.h):
// sCurve[i + 1] - sCurve[i] is vCurve[i] · Δt, so the change of s over the
// stretch is the left sum of vCurve[first … last - 1] times Δt, and vCurve[last]
// does not enter it. The mean of a curve over a stretch is therefore that same
// left sum divided by the stretch's duration,
//
//     mean = Σ x[i] · Δt / ((last - first) · Δt),   i = first … last - 1,
//
// so the mean of v is Δs / Δt and the mean of a is Δv / Δt, up to the float
// rounding of the stored samples. Δt here is the record's timeStep, the step
// the derivation divided and multiplied by. The minimum and maximum look at
// every sample of the stretch, the last one included.
//
// Plain C++, no Qt.
#pragma once

#include "diagramtable.h"
#include "motionrecord.h"

#include <array>
#include <vector>

// Samples first … last, first <= last, both in 0 … 749 once normalised.
struct Stretch {
    int first = 0;
    int last = 0;
    bool operator==(const Stretch &o) const { return first == o.first && last == o.last; }
    bool operator!=(const Stretch &o) const { return !(*this == o); }
};

// The stretch between two samples in either order, each clamped to 0 … 749.
Stretch NormalisedStretch(int a, int b);
// The stretch between two times in s (either order) of a motion lasting
// duration: each time at its nearest sample, round(t · 750 / T) with ties to
// even, clamped to 0 … 749.
Stretch StretchOfTimes(double t0, double t1, float duration);
// How many samples it holds: last - first + 1.
inline int SampleCountOf(Stretch s) { return s.last - s.first + 1; }
// Its start, end and length in s: SampleTime of first and last, and their difference.
double StretchStart(Stretch s, float duration);
double StretchEnd(Stretch s, float duration);
double StretchLength(Stretch s, float duration);

// What a stretch cannot give, for the window to say in words (its German texts
// are in the comments; the window puts them through its translations).
enum class StretchNote {
    None,
    NoDuration,         // "Der Abschnitt ist nur ein Zeitpunkt: keine Steigung"
    TooFewForLine,      // "Zu wenige Werte für eine Ausgleichsgerade: mindestens 2 nötig"
    TooFewForParabola,  // "Zu wenige Werte für eine Ausgleichsparabel: mindestens 3 nötig"
    ConstantCurve,      // "Die Kurve ist konstant: R² ist nicht bestimmt"
    MissingValues,      // "Im Abschnitt fehlen Werte: keine Ausgleichskurve"
};

// One curve over a stretch, in the curve's unit.
struct StretchFigures {
    double atStart = 0.0;    // x[first]
    double atEnd = 0.0;      // x[last]
    double difference = 0.0; // x[last] - x[first]: Δs, Δv, Δa
    double area = 0.0;       // Σ x[i] · Δt, i = first … last - 1, summed as AreaUpTo does
    double mean = 0.0;       // area / ((last - first) · Δt); a one-sample stretch: x[first]
    double minimum = 0.0;
    double maximum = 0.0;
};

StretchFigures FiguresOf(const Curve &curve, Stretch stretch, float timeStep);
StretchFigures FiguresOf(const MotionRecord &m, DiagramId id, Stretch stretch);

// The secant of a curve over a stretch and its slope triangle: the horizontal
// leg from (first, x[first]) to (last, x[first]), the vertical one from there
// to (last, x[last]). Samples on the x axis, as TangentSegment.
struct Secant {
    bool ok = false;                      // false for a one-sample stretch (or a record with no time step)
    StretchNote note = StretchNote::None; // NoDuration when not ok
    int fromSample = 0;
    int toSample = 0;
    double fromValue = 0.0;
    double toValue = 0.0;
    double rise = 0.0;  // x[last] - x[first]
    double run = 0.0;   // (last - first) · Δt, in s
    double slope = 0.0; // rise / run; 0 when not ok
};

Secant SecantOf(const Curve &curve, Stretch stretch, float timeStep);
Secant SecantOf(const MotionRecord &m, DiagramId id, Stretch stretch);

// What the secant's slope is called on a diagram ("v̄" on s, "ā" on v, null
// on a, where the window shows none) and its unit.
const char *SecantSymbol(DiagramId id);
const char *SecantUnit(DiagramId id);

// "Ausgleichsgerade" and "Ausgleichsparabel".
enum class FitKind { Line, Parabola };
// The samples a fit needs at least: 2 for a line, 3 for a parabola.
int SamplesNeeded(FitKind kind);

// One parameter of a fit in physical words: "a" = 1.25 "m/s²".
struct FitParameter {
    const char *symbol = "";
    const char *unit = "";
    double value = 0.0;
};

// A least-squares fit x(t') ≈ c0 + c1 · t' + c2 · t'² of a curve over a
// stretch, t' = (i - first) · Δt measured from the stretch's start (c2 = 0 for
// a line). Its reading per diagram:
//   s, line:      v = c1 (m/s), s₀ = c0 (m)
//   s, parabola:  a = 2 · c2 (m/s²), v₀ = c1 (m/s), s₀ = c0 (m)
//   v, line:      a = c1 (m/s²), v₀ = c0 (m/s)
//   v, parabola:  c₂ (m/s³), c₁ (m/s²), c₀ (m/s)
//   a, line:      c₁ (m/s³), c₀ (m/s²)
//   a, parabola:  c₂ (m/s⁴), c₁ (m/s³), c₀ (m/s²)
// in that order, highest power first. Speeds are in m/s, as the curves hold them.
struct FitResult {
    bool ok = false;
    // Why not ok (TooFewForLine, TooFewForParabola, MissingValues for a
    // sample that is not a number, NoDuration with no time step), or, when
    // ok, ConstantCurve if R² is not defined; else None.
    StretchNote note = StretchNote::None;
    FitKind kind = FitKind::Line;
    DiagramId diagram = DiagramS;
    Stretch stretch;
    double timeStep = 0.0;
    std::array<double, 3> coefficients{}; // c0, c1, c2
    int parameterCount = 0;               // 2 for a line, 3 for a parabola; 0 when not ok
    std::array<FitParameter, 3> parameters{};
    double rms = 0.0;                     // sqrt(Σ (x[i] - fit(t'_i))² / n), the curve's unit
    bool r2Defined = false;               // false for a constant curve (then note is ConstantCurve)
    double r2 = 0.0;                      // 1 - Σ residual² / Σ (x[i] - mean)²; 0 when not defined
};

// The fit of the curve that diagram id shows; the curve may also be one from
// elsewhere (measured data) on the same time step.
FitResult FitStretch(const Curve &curve, DiagramId id, Stretch stretch, FitKind kind, float timeStep);
FitResult FitStretch(const MotionRecord &m, DiagramId id, Stretch stretch, FitKind kind);

// The fitted curve at sample i (any i; the window draws it over the stretch).
double FitValueAt(const FitResult &fit, int sample);
// The fitted curve at every sample first … last of its stretch; empty when not ok.
std::vector<double> FittedValues(const FitResult &fit);

// The steps of the value table, in tenths of a second: 0.1, 0.5, 1 and 2 s.
enum class TableStep { Tenth = 1, Half = 5, Second = 10, TwoSeconds = 20 };
constexpr std::array<TableStep, 4> TableSteps = {TableStep::Tenth, TableStep::Half, TableStep::Second,
                                                 TableStep::TwoSeconds};
inline double StepSeconds(TableStep step) { return double(int(step)) / 10.0; }
// A step is offered when it is no finer than the motion's time step, so no two
// rows share a sample: 0.1 s up to 60 s (Δt = 0.08 s), not at 120 s.
bool TableStepOffered(TableStep step, float duration);

// One row of the table: the time it is for, the sample nearest that time and
// the three curves there.
struct TableRow {
    double time = 0.0;       // k · step, in s
    int sample = 0;          // round(time · 750 / T), ties to even
    double sampleTime = 0.0; // SampleTime(sample, T): what the values belong to
    double s = 0.0;
    double v = 0.0;
    double a = 0.0;
};

// The rows at every multiple of step whose nearest sample lies in the
// stretch (first … last), in time order. The whole motion is the stretch
// 0 … 749; a time whose nearest sample would be 750 (T itself) has no row.
std::vector<TableRow> ValueTable(const MotionRecord &m, TableStep step, Stretch stretch = {0, SampleCount - 1});

// Decimals worth showing for a value on a diagram of this scale (|value| up
// to scale, in the unit the diagram shows): 3 up to 1, 2 up to 10, 1 up to
// 100, 0 beyond. For the table, the figures and a fit's parameters alike.
int DecimalsForScale(float scale);
// Decimals of the table's time column: 1 for 0.1 s and 0.5 s, 0 for 1 s and 2 s.
int TimeDecimals(TableStep step);
