// Generated challenge targets. A target is planned as a velocity profile over
// sections of whole multiples of 1/15 s with knots in hundredths of a metre per
// second, so that everything up to the final sampling is integer and the same
// on every platform. A position target is the exact integral of a profile whose sections
// are at rest, at constant speed or at constant acceleration, sampled and then
// differentiated as the program does; a velocity target is the profile itself,
// constant, linear or bent, then integrated as the program does.
#include "targetgen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The plan keeps 7 m/s, 6.5 m/s^2 and 7.5 m either side of the start at 0,
// inside the 80 % that a target may use, so that sampling and float rounding
// never push a derived curve over it.
constexpr int SlotSamples = 5; // sections are whole multiples of 1/15 s
constexpr int Slots = SampleCount / SlotSamples;
constexpr int MaxKnot = 700;          // |v| in hundredths of m/s
constexpr int PlanAcceleration = 650; // |a| in hundredths of m/s^2
constexpr double Reach = 7.5;         // |s| from the start at 0, m
constexpr int SectionDraws = 8;
constexpr int MaxDraws = 8;

// splitmix64 (Steele, Lea, Flood 2014): tiny, fast, well mixed and fixed bit
// for bit, which is all a shared task number needs.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // lo..hi, both included; the bias of the remainder is below 1e-17.
    int Range(int lo, int hi) { return lo + int(Next() % std::uint64_t(hi - lo + 1)); }
    bool OneIn(int n) { return Range(0, n - 1) == 0; }

private:
    std::uint64_t state;
};

struct Section {
    int start = 0; // in samples
    int end = 0;
    SectionShape shape = SectionShape::Constant;
    double vIn = 0.0; // m/s at start and end
    double vOut = 0.0;
    double bulge = 0.0; // height of the bend at mid-section over the straight line, m/s
    double sIn = 0.0;   // position at start, from 0 at t = 0
    double Seconds() const { return (end - start) / 75.0; }
};

struct Plan {
    int count = 0;
    std::array<Section, TargetMaxSections> sections{};
};

// Velocity and position at sample i of section c (u = 1 at its end), exact in double.
void SectionAt(const Section &c, int i, double &v, double &s)
{
    const double T = c.Seconds();
    const double u = (i - c.start) / double(c.end - c.start);
    const double dv = c.vOut - c.vIn;
    v = c.vIn + dv * u + c.bulge * u * (1.0 - u);
    s = c.sIn + T * (c.vIn * u + dv * u * u / 2.0 + c.bulge * (u * u / 2.0 - u * u * u / 3.0));
}

// Velocity and position (from 0) at sample i of the plan.
void Evaluate(const Plan &p, int i, double &v, double &s)
{
    int k = 0;
    while (k + 1 < p.count && i >= p.sections[k + 1].start)
        ++k;
    SectionAt(p.sections[k], i, v, s);
}

// A knot in hundredths of m/s, drawn from lo..hi but at least minStep away from v.
int DrawKnot(SplitMix64 &rng, int v, int lo, int hi, int minStep)
{
    for (;;) {
        const int w = rng.Range(lo, hi);
        if (std::abs(w - v) >= minStep)
            return w;
    }
}

// Shape, end speed and bend of section k of p, which starts at v: c.vIn,
// c.vOut and c.bulge in m/s; returns the end speed in hundredths of m/s.
int DrawSection(SplitMix64 &rng, const Plan &p, int k, bool position, int v, Section &c)
{
    // Largest change of speed the section allows at the planned acceleration.
    const int reach = PlanAcceleration * (c.end - c.start) / 75;
    const int lo = std::max(-MaxKnot, v - reach);
    const int hi = std::min(MaxKnot, v + reach);
    int out = v;
    int bulge = 0;
    if (position) {
        // Shapes of s: at rest (from v = 0), at a constant speed (from
        // v != 0), or at constant acceleration, to a stop or to a new
        // speed at least 2 m/s away.
        int choice = rng.Range(0, 2);
        // Two rests or two stretches at one speed in a row would look
        // like one section, and a crawl below 1 m/s like a rest; these
        // turn into an acceleration.
        if (choice == 0 && k > 0 && p.sections[k - 1].shape == (v == 0 ? SectionShape::Constant : SectionShape::Linear))
            choice = 2;
        if (choice == 0 && v != 0 && std::abs(v) < 100)
            choice = 2;
        // A rest beside one acceleration, all of a plan of two sections, is
        // told apart from others only by its length and one speed, and
        // since every target starts at 0, many task numbers would share
        // each of the few that keep within reach; it turns into an
        // acceleration, too.
        if (choice == 0 && v == 0 && p.count == 2)
            choice = 2;
        if (choice == 0 && v == 0) {
            c.shape = SectionShape::Constant;
        } else if (choice == 0) {
            c.shape = SectionShape::Linear;
        } else {
            c.shape = SectionShape::Quadratic;
            const bool canStop = std::abs(v) >= 200 && std::abs(v) <= reach;
            out = (choice == 1 && canStop) ? 0 : DrawKnot(rng, v, lo, hi, 200);
        }
    } else {
        // A bend of at least 2 m/s must fit beside the change of speed in
        // the acceleration limit, and its crest (a quarter of it) under 7 m/s.
        const bool canBend = std::abs(v) <= MaxKnot - 50;
        int choice = rng.Range(0, canBend ? 2 : 1);
        if (choice == 0 && k > 0 && p.sections[k - 1].shape == SectionShape::Constant)
            choice = 1; // not one constant speed split in two
        if (choice == 0) {
            c.shape = SectionShape::Constant;
        } else if (choice == 1) {
            c.shape = SectionShape::Linear;
            out = DrawKnot(rng, v, lo, hi, 100);
        } else {
            c.shape = SectionShape::Quadratic;
            const int room = reach - 200;
            out = rng.Range(std::max(-(MaxKnot - 50), v - room), std::min(MaxKnot - 50, v + room));
            const int crest = 4 * (MaxKnot - std::max(std::abs(v), std::abs(out)));
            const int size = rng.Range(200, std::min(reach - std::abs(out - v), crest));
            bulge = rng.OneIn(2) ? size : -size;
        }
    }
    c.vIn = v / 100.0;
    c.vOut = out / 100.0;
    c.bulge = bulge / 100.0;
    return out;
}

// Whether section c keeps the car within Reach of 0 on its samples, and
// leaves it where it can still keep there: braking as hard as the plan
// allows, it goes on at its end speed until it stands or the last sample has
// passed, and even that way has to end within Reach. No section of a plan
// that keeps within Reach fails this, so it only turns away what the whole
// plan would lose.
bool KeepsWithinReach(const Section &c)
{
    const int last = std::min(c.end, SampleCount - 1);
    double v = 0.0, s = 0.0;
    for (int i = c.start; i <= last; ++i) {
        SectionAt(c, i, v, s);
        if (std::abs(s) > Reach)
            return false;
    }
    SectionAt(c, c.end, v, s);
    const double brake = PlanAcceleration / 100.0;
    const double left = std::max(0, SampleCount - 1 - c.end) / 75.0;
    const double t = std::min(std::abs(c.vOut) / brake, left);
    const double onward = std::abs(c.vOut) * t - brake * t * t / 2.0;
    return std::abs(s + (c.vOut < 0.0 ? -onward : onward)) <= Reach;
}

Plan DrawPlan(SplitMix64 &rng, TargetKind kind, int difficulty)
{
    static constexpr int minSections[] = {2, 4, 6};
    static constexpr int maxSections[] = {3, 5, 8};
    static constexpr int minSlots[] = {30, 18, 12}; // 2 s, 1.2 s, 0.8 s
    const int d = difficulty - 1;

    Plan p;
    p.count = rng.Range(minSections[d], maxSections[d]);
    std::array<int, TargetMaxSections> slots{};
    for (int k = 0; k < p.count; ++k)
        slots[k] = minSlots[d];
    for (int extra = Slots - p.count * minSlots[d]; extra > 0; --extra)
        ++slots[rng.Range(0, p.count - 1)];

    const bool position = kind == TargetKind::Position;
    int v = (position && rng.OneIn(3)) ? 0 : rng.Range(-600, 600);
    int start = 0;
    double s = 0.0;
    for (int k = 0; k < p.count; ++k) {
        Section &c = p.sections[k];
        c.start = start;
        c.end = start + slots[k] * SlotSamples;
        c.sIn = s;
        start = c.end;
        // A section that would drive the car too far is drawn again, from
        // the same speed; if it never keeps within reach, the whole plan is.
        int out = v;
        for (int draw = 1; draw <= SectionDraws; ++draw) {
            out = DrawSection(rng, p, k, position, v, c);
            if (KeepsWithinReach(c))
                break;
        }
        s += c.Seconds() * (c.vIn + (c.vOut - c.vIn) / 2.0 + c.bulge / 6.0);
        v = out;
    }
    return p;
}

void Scale(Plan &p, double f)
{
    for (int k = 0; k < p.count; ++k) {
        Section &c = p.sections[k];
        c.vIn *= f;
        c.vOut *= f;
        c.bulge *= f;
        c.sIn *= f;
    }
}

// The farthest the car gets from 0, where it starts, over the samples: the
// exact integral where the samples of s are the target, and the running sum
// of the stored velocities from 0, as DeriveFromV and the v gauge form it,
// where v is.
double Farthest(const Plan &p, TargetKind kind, float dt)
{
    double farthest = 0.0;
    double sum = 0.0;
    for (int i = 0; i < SampleCount; ++i) {
        double v, s;
        Evaluate(p, i, v, s);
        if (kind == TargetKind::Velocity) {
            s = sum;
            sum += double(StoreSample(v)) * double(dt);
        }
        farthest = std::max(farthest, std::abs(s));
    }
    return farthest;
}

} // namespace

ChallengeTarget GenerateTarget(std::uint32_t seed, TargetKind kind, int difficulty)
{
    difficulty = std::clamp(difficulty, 1, 3);
    // Kind and difficulty enter the seed, so that task 4711 is a different
    // curve in each of its six variants.
    SplitMix64 rng(std::uint64_t(seed) | std::uint64_t(kind == TargetKind::Velocity) << 32
                   | std::uint64_t(difficulty) << 40);

    const float dt = static_cast<float>(double(MotionRecord{}.totalTime) / 750.0);
    // Most plans keep within reach at the first draw; when MaxDraws in a row
    // do not, the one that drives least far, slowed down evenly, keeps its
    // shape and its sections and fits.
    Plan plan, closest;
    double closestFarthest = 0.0;
    for (int draw = 1;; ++draw) {
        plan = DrawPlan(rng, kind, difficulty);
        const double farthest = Farthest(plan, kind, dt);
        if (farthest <= Reach)
            break;
        if (draw == 1 || farthest < closestFarthest) {
            closest = plan;
            closestFarthest = farthest;
        }
        if (draw == MaxDraws) {
            plan = closest;
            Scale(plan, Reach / closestFarthest);
            break;
        }
    }

    ChallengeTarget t;
    t.kind = kind;
    t.difficulty = difficulty;
    t.sectionCount = plan.count;
    for (int k = 0; k < plan.count; ++k) {
        t.sectionStart[k] = plan.sections[k].start;
        t.sectionShape[k] = plan.sections[k].shape;
    }
    t.sectionStart[plan.count] = SampleCount;

    MotionRecord &m = t.motion;
    m.timeStep = dt;
    for (int i = 0; i < SampleCount; ++i) {
        double v, s;
        Evaluate(plan, i, v, s);
        if (kind == TargetKind::Position)
            m.sCurve[i] = StoreSample(s);
        else
            m.vCurve[i] = StoreSample(v);
    }
    if (kind == TargetKind::Position) {
        DeriveFromS(m);
    } else {
        m.sCurve[0] = 0.0f; // where the challenge sets the car
        DeriveFromV(m);
    }
    return t;
}

const Curve &TargetCurve(const ChallengeTarget &t)
{
    return t.kind == TargetKind::Position ? t.motion.sCurve : t.motion.vCurve;
}
