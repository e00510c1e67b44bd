// The figures, secants, fits and value table of a stretch; the conventions
// behind each number are in stretchanalysis.h.
#include "stretchanalysis.h"

#include "motionworld.h"

#include <algorithm>
#include <cmath>

namespace {

int ClampIndex(int i) { return std::clamp(i, 0, SampleCount - 1); }

// A Stretch may arrive reversed or out of range, so the functions below pass it through here
// before they index a curve with it.
Stretch Normalised(Stretch s) { return NormalisedStretch(s.first, s.last); }

// Not clamped; StretchOfTimes leaves that to NormalisedStretch. At 10 s, t = 0.1 gives 7.5, which
// goes to the even sample 8.
int NearestSample(double t, float duration) { return RoundEven(t * SampleCount / double(duration)); }

// How a coefficient of the fit reads on a diagram: value = factor · c[power].
struct ParameterRule {
    const char *symbol;
    const char *unit;
    int power;
    // Turns a power's coefficient into the physical quantity: in s = s₀ + v₀ · t + a/2 · t² the t²
    // coefficient is a/2, hence the factor 2 for a.
    double factor;
};

// One row per diagram: the secant's name and the readings of a line and a parabola.
struct StretchRule {
    const char *secantSymbol;
    const char *secantUnit;
    std::array<ParameterRule, 2> line;
    std::array<ParameterRule, 3> parabola;
};

const std::array<StretchRule, DiagramCount> &StretchRules()
{
    // Indexed by DiagramId, so the rows must keep its order. The third row has no secant name, and
    // its null pointers reach the callers of SecantSymbol and SecantUnit.
    static const std::array<StretchRule, DiagramCount> rules{{
        {"v̄", "m/s", {{{"v", "m/s", 1, 1.0}, {"s₀", "m", 0, 1.0}}},
         {{{"a", "m/s²", 2, 2.0}, {"v₀", "m/s", 1, 1.0}, {"s₀", "m", 0, 1.0}}}},
        {"ā", "m/s²", {{{"a", "m/s²", 1, 1.0}, {"v₀", "m/s", 0, 1.0}}},
         {{{"c₂", "m/s³", 2, 1.0}, {"c₁", "m/s²", 1, 1.0}, {"c₀", "m/s", 0, 1.0}}}},
        {nullptr, nullptr, {{{"c₁", "m/s³", 1, 1.0}, {"c₀", "m/s²", 0, 1.0}}},
         {{{"c₂", "m/s⁴", 2, 1.0}, {"c₁", "m/s³", 1, 1.0}, {"c₀", "m/s²", 0, 1.0}}}},
    }};
    return rules;
}

double Dot(const std::vector<double> &a, const std::vector<double> &b)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < a.size(); ++j)
        sum += a[j] * b[j];
    return sum;
}

} // namespace

// Clamps before ordering, so two indices beyond the same edge collapse to one sample: 800 and 900
// give 749 to 749.
Stretch NormalisedStretch(int a, int b)
{
    a = ClampIndex(a);
    b = ClampIndex(b);
    return Stretch{std::min(a, b), std::max(a, b)};
}

Stretch StretchOfTimes(double t0, double t1, float duration)
{
    return NormalisedStretch(NearestSample(t0, duration), NearestSample(t1, duration));
}

double StretchStart(Stretch s, float duration) { return SampleTime(Normalised(s).first, duration); }
double StretchEnd(Stretch s, float duration) { return SampleTime(Normalised(s).last, duration); }
double StretchLength(Stretch s, float duration) { return StretchEnd(s, duration) - StretchStart(s, duration); }

// The extremes take in both end samples, while area and mean leave out the last one, because a
// sample's value stands for the step after it. Samples 2, 4, 6 with a step of 0.5 s give maximum
// 6, area 3 and mean 3.
StretchFigures FiguresOf(const Curve &curve, Stretch stretch, float timeStep)
{
    stretch = Normalised(stretch);
    const double dt = double(timeStep);
    StretchFigures f;
    f.atStart = double(curve[stretch.first]);
    f.atEnd = double(curve[stretch.last]);
    f.difference = f.atEnd - f.atStart;
    f.minimum = f.maximum = f.atStart;
    for (int i = stretch.first; i <= stretch.last; ++i) {
        f.minimum = std::min(f.minimum, double(curve[i]));
        f.maximum = std::max(f.maximum, double(curve[i]));
    }
    // Ascending strips, as AreaUpTo and the running sum. The mean is the
    // same left sum with Δt taken out, so no time step can make it NaN.
    double sum = 0.0;
    for (int i = stretch.first; i < stretch.last; ++i) {
        f.area += double(curve[i]) * dt;
        sum += double(curve[i]);
    }
    // A single sample has no step to average over, so its own value is the mean; its area stays 0.
    f.mean = stretch.last > stretch.first ? sum / double(stretch.last - stretch.first) : f.atStart;
    return f;
}

StretchFigures FiguresOf(const MotionRecord &m, DiagramId id, Stretch stretch)
{
    return FiguresOf(m.*RuleOf(id).curve, stretch, m.timeStep);
}

Secant SecantOf(const Curve &curve, Stretch stretch, float timeStep)
{
    stretch = Normalised(stretch);
    Secant s;
    s.fromSample = stretch.first;
    s.toSample = stretch.last;
    s.fromValue = double(curve[stretch.first]);
    s.toValue = double(curve[stretch.last]);
    s.rise = s.toValue - s.fromValue;
    s.run = double(stretch.last - stretch.first) * double(timeStep);
    // False for a single sample and for a time step that is 0 or NaN; the slope is then 0 instead
    // of a division by zero. From v = 1 at sample 10 to v = 3 at sample 60, at 75 samples per
    // second, it is 2 / (50 / 75) = 3 m/s².
    s.ok = s.run > 0.0;
    s.note = s.ok ? StretchNote::None : StretchNote::NoDuration;
    s.slope = s.ok ? s.rise / s.run : 0.0;
    return s;
}

Secant SecantOf(const MotionRecord &m, DiagramId id, Stretch stretch)
{
    return SecantOf(m.*RuleOf(id).curve, stretch, m.timeStep);
}

const char *SecantSymbol(DiagramId id) { return StretchRules()[id].secantSymbol; }
const char *SecantUnit(DiagramId id) { return StretchRules()[id].secantUnit; }

int SamplesNeeded(FitKind kind) { return kind == FitKind::Line ? 2 : 3; }

// Least squares in three stages: the early returns set a note and leave the coefficients unfilled,
// the fit is solved in the scaled variable u, and the result is turned back into powers of the
// time since the stretch's first sample.
FitResult FitStretch(const Curve &curve, DiagramId id, Stretch stretch, FitKind kind, float timeStep)
{
    stretch = Normalised(stretch);
    FitResult fit;
    fit.kind = kind;
    fit.diagram = id;
    fit.stretch = stretch;
    fit.timeStep = double(timeStep);
    const int n = SampleCountOf(stretch);
    // Negated so that a NaN step is caught too; the step ends up as a divisor in h.
    if (!(fit.timeStep > 0.0)) {
        fit.note = StretchNote::NoDuration;
        return fit;
    }
    // With fewer samples than coefficients a basis vector would vanish and its norm would divide
    // by zero; a single sample would already make half 0.
    if (n < SamplesNeeded(kind)) {
        fit.note = kind == FitKind::Line ? StretchNote::TooFewForLine : StretchNote::TooFewForParabola;
        return fit;
    }
    std::vector<double> y(n);
    double lo = double(curve[stretch.first]);
    double hi = lo;
    for (int j = 0; j < n; ++j) {
        y[j] = double(curve[stretch.first + j]);
        if (!std::isfinite(y[j])) {
            fit.note = StretchNote::MissingValues;
            return fit;
        }
        lo = std::min(lo, y[j]);
        hi = std::max(hi, y[j]);
    }

    // The times centred and scaled to u = -1 … 1, then the columns 1, u, u²
    // made orthogonal by modified Gram-Schmidt, which the data follow along:
    // what is left of y at the end is the residual. monomial[k] holds the
    // basis vector q_k as a polynomial in u.
    const int columns = kind == FitKind::Line ? 2 : 3;
    // The middle position of the stretch, whole or not: five samples give half = 2 and u = -1,
    // -0.5, 0, 0.5, 1.
    const double half = double(n - 1) / 2.0;
    std::vector<std::vector<double>> q(columns, std::vector<double>(n));
    std::array<std::array<double, 3>, 3> monomial{};
    for (int j = 0; j < n; ++j) {
        const double u = (double(j) - half) / half;
        double power = 1.0;
        for (int k = 0; k < columns; ++k) {
            q[k][j] = power;
            power *= u;
        }
    }
    std::vector<double> norms(columns);
    for (int k = 0; k < columns; ++k) {
        monomial[k][k] = 1.0;
        for (int p = 0; p < k; ++p) {
            // Taken from the already reduced q[k], not from the raw power, which keeps rounding
            // errors small. The same subtraction on monomial keeps both forms in step: for five
            // samples u² becomes u² - 0.5.
            const double r = Dot(q[k], q[p]) / norms[p];
            for (int j = 0; j < n; ++j)
                q[k][j] -= r * q[p][j];
            for (int c = 0; c < 3; ++c)
                monomial[k][c] -= r * monomial[p][c];
        }
        norms[k] = Dot(q[k], q[k]);
    }
    std::array<double, 3> beta{}; // the fit in powers of u
    std::vector<double> residual = y;
    double total = 0.0; // Σ (y - mean)², what is left after the constant
    for (int k = 0; k < columns; ++k) {
        const double g = Dot(residual, q[k]) / norms[k];
        for (int j = 0; j < n; ++j)
            residual[j] -= g * q[k][j];
        for (int c = 0; c < 3; ++c)
            beta[c] += g * monomial[k][c];
        // After the constant is removed the residual is y minus its mean, so total must be taken
        // in this pass, before the next column reduces it further.
        if (k == 0)
            total = Dot(residual, residual);
    }
    const double left = Dot(residual, residual);

    // u = t' / h - 1 with h the half length of the stretch in s.
    const double h = half * fit.timeStep;
    // Multiplies out beta[0] + beta[1] · (t'/h - 1) + beta[2] · (t'/h - 1)². For s = t'² over five
    // samples 0.5 s apart, h is 1 and beta is 1, 2, 1, which gives coefficients 0, 0, 1 and so a =
    // 2. For a line beta[2] is still 0, and so is the last coefficient.
    fit.coefficients[0] = beta[0] - beta[1] + beta[2];
    fit.coefficients[1] = (beta[1] - 2.0 * beta[2]) / h;
    fit.coefficients[2] = beta[2] / (h * h);

    fit.ok = true;
    fit.rms = std::sqrt(left / double(n));
    // Compares the samples themselves, since rounding in the mean could leave total slightly above
    // 0 on a constant curve. Such a curve still counts as a successful fit, only without r2.
    fit.r2Defined = lo != hi;
    if (fit.r2Defined)
        fit.r2 = 1.0 - left / total;
    else
        fit.note = StretchNote::ConstantCurve;

    const StretchRule &rule = StretchRules()[id];
    fit.parameterCount = columns;
    for (int k = 0; k < columns; ++k) {
        // The rules list the highest power first, so the coefficient is picked by p.power and not
        // by k.
        const ParameterRule &p = kind == FitKind::Line ? rule.line[k] : rule.parabola[k];
        fit.parameters[k] = FitParameter{p.symbol, p.unit, p.factor * fit.coefficients[p.power]};
    }
    return fit;
}

FitResult FitStretch(const MotionRecord &m, DiagramId id, Stretch stretch, FitKind kind)
{
    return FitStretch(m.*RuleOf(id).curve, id, stretch, kind, m.timeStep);
}

// Time counts from the stretch's first sample, so coefficient 0 is the fitted value there and not
// at the start of the motion. Samples outside the stretch continue the same line or parabola.
double FitValueAt(const FitResult &fit, int sample)
{
    const double t = double(sample - fit.stretch.first) * fit.timeStep;
    return fit.coefficients[0] + t * (fit.coefficients[1] + t * fit.coefficients[2]);
}

// Element j belongs to sample stretch.first + j; a fit that is not ok gives an empty list.
std::vector<double> FittedValues(const FitResult &fit)
{
    std::vector<double> values;
    if (!fit.ok)
        return values;
    values.reserve(SampleCountOf(fit.stretch));
    for (int i = fit.stretch.first; i <= fit.stretch.last; ++i)
        values.push_back(FitValueAt(fit, i));
    return values;
}

// A step shorter than the sample spacing would list samples twice: at 120 s the spacing is 0.16 s,
// so 0.1 s is refused.
bool TableStepOffered(TableStep step, float duration) { return StepSeconds(step) >= double(duration) / SampleCount; }

// Rows stand at multiples of the step from the start of the motion, not of the stretch. At 10 s
// with a step of 0.1 s the samples are 0, 8, 15, 22 and so on, so a stretch from 10 to 20 gets the
// one row for 0.2 s.
std::vector<TableRow> ValueTable(const MotionRecord &m, TableStep step, Stretch stretch)
{
    stretch = Normalised(stretch);
    // The enum's value is the step in tenths of a second.
    const int tenths = int(step);
    const double duration = double(m.totalTime);
    std::vector<TableRow> rows;
    for (int k = 0;; ++k) {
        // k · tenths · 75 is an exact integer, so a time halfway between two
        // samples is seen as such and goes to the even one.
        const int sample = RoundEven(double(k) * tenths * (SampleCount / 10) / duration);
        // Samples never decrease as k grows, so the first one past the stretch ends the table;
        // this is the loop's only way out.
        if (sample > stretch.last)
            break;
        if (sample < stretch.first)
            continue;
        TableRow row;
        // The round time asked for; sampleTime is where the values were really read, for example
        // 0.3 s against 22 · 10 / 750 = 0.2933 s.
        row.time = double(k) * tenths / 10.0;
        row.sample = sample;
        row.sampleTime = SampleTime(sample, m.totalTime);
        row.s = double(m.sCurve[sample]);
        row.v = double(m.vCurve[sample]);
        row.a = double(m.aCurve[sample]);
        rows.push_back(row);
    }
    return rows;
}

// Larger scales get fewer decimals, and each limit belongs to the finer side: 10 still gets 2, 20
// gets 1.
int DecimalsForScale(float scale)
{
    if (scale <= 1.0f)
        return 3;
    if (scale <= 10.0f)
        return 2;
    if (scale <= 100.0f)
        return 1;
    return 0;
}

// Steps below 1 s need the tenths digit to keep neighbouring rows apart.
int TimeDecimals(TableStep step) { return int(step) < 10 ? 1 : 0; }
