// Tests of a stretch of time: its samples from times, the figures and secants
// against hand-worked values at every length of motion, least-squares lines
// and parabolas against exact and noisy curves, the stretches too short for a
// fit, and the rows of the value table.
#include "analysis.h"
#include "motionworld.h"
#include "stretchanalysis.h"

#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

// Builds motions whose values can be worked out by hand and holds the stretch functions to them.
// Most inputs come from rows: a slot ending in _data lists the cases, and the slot of the same
// name fetches one row at a time and compares. The motions come from AtDuration, from Braked on
// top of it, or from curves a test fills itself, and the bounds come from Near and SumBound or are
// written at the check. No test keeps state for another, so they can run in any order. The
// metatype declarations let rows carry the program's own types.
Q_DECLARE_METATYPE(Stretch)
Q_DECLARE_METATYPE(DiagramId)
Q_DECLARE_METATYPE(FitKind)
Q_DECLARE_METATYPE(StretchNote)
Q_DECLARE_METATYPE(TableStep)

namespace {

// Sets the total time and the step together, because the tests divide by either one and expect
// them to agree. The curves are left to the caller.
MotionRecord AtDuration(float duration)
{
    MotionRecord m;
    m.totalTime = duration;
    m.timeStep = TimeStepOf(duration);
    return m;
}

// Uniform acceleration A = 12 / T from v0 = -3 m/s at s0 = 2 m, summed by the
// program's own rule: it turns between samples 187 and 188 at every duration.
constexpr double S0 = 2.0;
constexpr double V0 = -3.0;
// With A = 12 / T the duration cancels out of the velocity: v[i] = -3 + 12·i / 750. That is -3 at
// sample 0, zero at i = 187.5 and about 8.98 at 749, so one set of sample numbers serves every
// duration.
double AccelerationAt(float duration) { return 12.0 / double(duration); }

// The first velocity and position go in before DeriveFromA, since the running sums start from
// them. Set afterwards, they would leave every later sample shifted.
MotionRecord Braked(float duration)
{
    MotionRecord m = AtDuration(duration);
    m.aCurve.fill(static_cast<float>(AccelerationAt(duration)));
    m.vCurve[0] = static_cast<float>(V0);
    m.sCurve[0] = static_cast<float>(S0);
    DeriveFromA(m);
    return m;
}

// Hand values of Braked on the exact step T / 750: v[i] = v0 + A·i·dt and,
// from the running sum, s[i] = s0 + v0·i·dt + A·dt²·C(i, 2).
double Choose2(double n) { return n * (n - 1.0) / 2.0; }
// Adding C(i, 2) for i = f … l - 1 gives C(l, 3) - C(f, 3), which turns the mean of s into a
// closed formula. For f = 2 and l = 4: 1 + 3 = 4, and 4 - 0 = 4.
double Choose3(double n) { return n * (n - 1.0) * (n - 2.0) / 6.0; }

// Float samples summed 749 times stay well inside this, relative to the
// largest value around; the left-sum and the inclusive mean of v differ by
// A·dt / 2 = 0.008 m/s, a hundred times more at the largest v.
bool Near(double got, double want, double size) { return std::abs(got - want) <= 1e-4 * std::max(1.0, size); }

// The worst the float rounding of n stored running sums can do near `size`:
// half a unit in the last place of the largest value, n times, and a little
// for the double sums.
double SumBound(int n, double size)
{
    // nextafter towards FLT_MAX gives the gap to the next float above. Near 10 the gap is about
    // 9.5e-7, so 300 sums may drift by about 1.4e-4. The last term keeps the bound above zero for
    // n = 0 when size is positive.
    return n * 0.5 * (std::nextafter(float(size), FLT_MAX) - float(size)) + 1e-12 * size;
}

// Normal deviates from a fixed seed, the same on every library: Box-Muller
// over the exactly specified mt19937.
class Noise {
public:
    explicit Noise(unsigned seed) : m_gen(seed) {}
    // Uses two generator draws for each value and drops the sine partner. The draws stand in
    // separate statements so their order is fixed; inside one expression the compiler could swap
    // them and change the sequence.
    double next()
    {
        // Adding 1 moves the range from [0, 1) to (0, 1], so the logarithm never sees zero. At the
        // other end u1 = 1 gives log 0 and a deviate of 0.
        const double u1 = (double(m_gen()) + 1.0) / 4294967296.0;
        const double u2 = double(m_gen()) / 4294967296.0;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
    }

private:
    std::mt19937 m_gen;
};

// Looks at every coefficient and parameter without regard to ok or parameterCount, so a refused
// fit must hold finite numbers as well.
bool AllFinite(const FitResult &f)
{
    bool finite = std::isfinite(f.rms) && std::isfinite(f.r2);
    for (double c : f.coefficients)
        finite = finite && std::isfinite(c);
    for (const FitParameter &p : f.parameters)
        finite = finite && std::isfinite(p.value);
    return finite;
}

// Covers the figures of a single sample too, where a mean taken as area over duration would be 0 /
// 0.
bool AllFinite(const StretchFigures &f)
{
    for (double x : {f.atStart, f.atEnd, f.difference, f.area, f.mean, f.minimum, f.maximum})
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

// QtTest calls the private slots by name, so a test and its _data slot must be renamed together.
// QFETCH finds a column by its name and type, and both must match the addColumn call.
class TestStretchAnalysis : public QObject {
    Q_OBJECT

private slots:
    // The sample is t · 750 / duration, rounded. At 10 s, 1 s is sample 75; at 2 s, 0.5 s is 187.5
    // and goes to 188, while 1.5 s is 562.5 and goes to 562. Times outside the motion are held to
    // samples 0 and 749.
    void stretchesFromTimes_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<double>("t0");
        QTest::addColumn<double>("t1");
        QTest::addColumn<Stretch>("want");
        QTest::newRow("in order") << 10.0f << 1.0 << 3.0 << Stretch{75, 225};
        QTest::newRow("dragged backwards") << 60.0f << 30.0 << 12.0 << Stretch{150, 375};
        QTest::newRow("halfway between samples goes to the even one") << 2.0f << 0.5 << 1.5 << Stretch{188, 562};
        QTest::newRow("beyond both ends") << 10.0f << -1.0 << 20.0 << Stretch{0, 749};
        QTest::newRow("one moment") << 120.0f << 16.0 << 16.0 << Stretch{100, 100};
    }
    void stretchesFromTimes()
    {
        QFETCH(float, duration);
        QFETCH(double, t0);
        QFETCH(double, t1);
        QFETCH(Stretch, want);
        const Stretch got = StretchOfTimes(t0, t1, duration);
        QCOMPARE(got, want);
        // The ends are passed the wrong way round on purpose: normalising must put them back in
        // order.
        QCOMPARE(NormalisedStretch(want.last, want.first), want);
        QCOMPARE(StretchStart(got, duration), want.first * double(duration) / 750.0);
        QCOMPARE(StretchLength(got, duration), StretchEnd(got, duration) - StretchStart(got, duration));
        // Works the length out from the sample numbers rather than from the two end times, so an
        // error shared by StretchStart and StretchEnd would still show.
        QVERIFY(std::abs(StretchLength(got, duration) - (want.last - want.first) * double(duration) / 750.0) < 1e-12);
    }

    // The lowest position is at sample 188, not 187: v[187] is still -0.008 m/s and carries s down
    // one more step, and v[188] is the first positive one. Between 150 and 151 the motion still
    // runs backwards, so the maximum is at the start.
    void figuresAgainstHandValues_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<int>("sMinAt"); // where s is smallest and largest in the stretch
        QTest::addColumn<int>("sMaxAt");
        for (float duration : {1.0f, 10.0f, 60.0f, 120.0f}) {
            const QByteArray t = QByteArray::number(duration) + " s, ";
            QTest::newRow(t + "across the turn") << duration << Stretch{100, 400} << 188 << 400;
            QTest::newRow(t + "whole motion, selected backwards") << duration << Stretch{749, 0} << 188 << 749;
            QTest::newRow(t + "two samples before the turn") << duration << Stretch{150, 151} << 151 << 150;
        }
    }
    void figuresAgainstHandValues()
    {
        QFETCH(float, duration);
        QFETCH(Stretch, stretch);
        QFETCH(int, sMinAt);
        QFETCH(int, sMaxAt);
        const MotionRecord m = Braked(duration);
        const double A = AccelerationAt(duration);
        const double dt = double(duration) / 750.0;
        const auto v = [&](double i) { return V0 + A * i * dt; };
        const auto s = [&](double i) { return S0 + V0 * i * dt + A * dt * dt * Choose2(i); };
        // The hand formulas need the ends in order, while the functions under test get the stretch
        // as selected, backwards in one of the cases.
        const Stretch n = NormalisedStretch(stretch.first, stretch.last);
        const double f = n.first, l = n.last, steps = l - f;
        // The turn is included because s may be larger in magnitude there than at either end of
        // the stretch.
        const double size = std::max({std::abs(s(f)), std::abs(s(l)), std::abs(s(sMinAt))});

        const StretchFigures fs = FiguresOf(m, DiagramS, stretch);
        QVERIFY(Near(fs.atStart, s(f), size));
        QVERIFY(Near(fs.atEnd, s(l), size));
        QVERIFY(Near(fs.difference, s(l) - s(f), size));
        // The mean runs over samples f … l - 1 and leaves out the last one, as the left sum does.
        // The middle index is therefore (f + l - 1) / 2, which is 249.5 for 100 to 400.
        const double meanS = S0 + V0 * dt * (f + l - 1.0) / 2.0 + A * dt * dt * (Choose3(l) - Choose3(f)) / steps;
        QVERIFY2(Near(fs.mean, meanS, size), qPrintable(QString("mean s %1, by hand %2").arg(fs.mean).arg(meanS)));
        QVERIFY(Near(fs.minimum, s(sMinAt), size));
        QVERIFY(Near(fs.maximum, s(sMaxAt), size));

        // A size of 10 covers the whole range of v, -3 to about 9, and allows 0.001 m/s. That is
        // tight enough to tell the left sum from an inclusive mean, which is 0.008 m/s away.
        const StretchFigures fv = FiguresOf(m, DiagramV, stretch);
        QVERIFY(Near(fv.atStart, v(f), 10.0));
        QVERIFY(Near(fv.difference, A * steps * dt, 10.0));
        // The left sum: v[first … last - 1].
        QVERIFY2(Near(fv.mean, V0 + A * dt * (f + l - 1.0) / 2.0, 10.0),
                 qPrintable(QString("mean v %1, by hand %2").arg(fv.mean).arg(V0 + A * dt * (f + l - 1.0) / 2.0)));
        QVERIFY(Near(fv.minimum, v(f), 10.0));
        QVERIFY(Near(fv.maximum, v(l), 10.0));

        const StretchFigures fa = FiguresOf(m, DiagramA, stretch);
        QVERIFY(Near(fa.mean, A, A));
        // Exact comparisons are possible here because every sample of a holds the same float.
        QCOMPARE(fa.difference, 0.0);
        QCOMPARE(fa.minimum, fa.maximum);

        // The derivation's own sums: the area under v is Δs, the same strips
        // as the areas from the start, and the mean of v is the secant's slope.
        const double ds = double(m.sCurve[n.last]) - double(m.sCurve[n.first]);
        // The area is summed in double while the stored positions were rounded to float at each
        // step, so the two may part by one rounding per step of the stretch.
        const double floatSlack = SumBound(int(steps), size);
        QVERIFY(std::abs(fv.area - ds) <= floatSlack);
        // Both sides add the same stored velocities, so no float rounding comes between them and
        // the bound can be far tighter than the one above.
        QVERIFY(std::abs(fv.area - (AreaUnderVelocity(m, n.last).net - AreaUnderVelocity(m, n.first).net)) <= 1e-9 * size);
        const Secant secS = SecantOf(m, DiagramS, stretch);
        QVERIFY(secS.ok);
        QCOMPARE(secS.run, steps * double(m.timeStep));
        // The slope is the rise divided by the run, so the slack allowed for the rise is divided
        // by the run as well.
        QVERIFY(std::abs(secS.slope - fv.mean) <= floatSlack / secS.run);
        QCOMPARE(secS.fromSample, n.first);
        QCOMPARE(secS.toValue - secS.fromValue, secS.rise);
        const Secant secV = SecantOf(m, DiagramV, stretch);
        // The same relation one curve up: v is the running sum of a, so the secant of v has the
        // mean acceleration as its slope.
        QVERIFY(std::abs(secV.slope - fa.mean) <= SumBound(int(steps), 10.0) / secV.run);
        QVERIFY(Near(fv.area, steps * dt * fv.mean, size));
    }

    void exactQuadraticFit_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<Stretch>("stretch");
        for (float duration : {1.0f, 10.0f, 60.0f, 120.0f}) {
            const QByteArray t = QByteArray::number(duration) + " s, ";
            QTest::newRow(t + "middle") << duration << Stretch{150, 600};
            QTest::newRow(t + "from the start") << duration << Stretch{0, 300};
            QTest::newRow(t + "to the end") << duration << Stretch{500, 749};
        }
    }
    void exactQuadraticFit()
    {
        QFETCH(float, duration);
        QFETCH(Stretch, stretch);
        // A motion of a few metres at any duration, written as a parabola of
        // the time since the stretch's start on the record's own step.
        const double T = double(duration);
        // In fractions of the duration this is s = 2 - 12·τ + 12·τ², the same curve for every T.
        // From τ = 0 it falls from 2 m to -1 m at τ = 0.5 and climbs back.
        const double a = 24.0 / (T * T), v0 = -12.0 / T, s0 = 2.0;
        MotionRecord m = AtDuration(duration);
        const double dt = double(m.timeStep);
        for (int i = 0; i < SampleCount; ++i) {
            // Time is zero at the first sample of the stretch and negative before it, because the
            // fit counts from there. That makes v0 and s0 the values at the start of the stretch,
            // not at the start of the motion.
            const double t = (i - stretch.first) * dt;
            m.sCurve[i] = static_cast<float>(s0 + v0 * t + a * t * t / 2.0);
        }
        // Has to follow the loop: the velocity line further down reads the differences made here.
        DeriveFromS(m);

        const FitResult fit = FitStretch(m, DiagramS, stretch, FitKind::Parabola);
        QVERIFY(fit.ok);
        QCOMPARE(fit.note, StretchNote::None);
        QCOMPARE(fit.parameterCount, 3);
        // Parameters are listed from the highest power down. The first is the acceleration itself,
        // twice the factor of t², because the curve is written as a·t² / 2.
        QCOMPARE(QString::fromUtf8(fit.parameters[0].symbol), QString::fromUtf8("a"));
        QCOMPARE(QString::fromUtf8(fit.parameters[0].unit), QString::fromUtf8("m/s²"));
        QCOMPARE(QString::fromUtf8(fit.parameters[1].symbol), QString::fromUtf8("v₀"));
        QCOMPARE(QString::fromUtf8(fit.parameters[2].symbol), QString::fromUtf8("s₀"));
        const double want[3] = {a, v0, s0};
        for (int k = 0; k < 3; ++k)
            QVERIFY2(std::abs(fit.parameters[k].value - want[k]) <= 1e-6 * std::max(1.0, std::abs(want[k])),
                     qPrintable(QString("%1 = %2, want %3").arg(fit.parameters[k].symbol).arg(fit.parameters[k].value, 0, 'g', 12).arg(want[k], 0, 'g', 12)));
        QVERIFY(fit.r2Defined);
        QVERIFY(fit.r2 > 1.0 - 1e-10 && fit.r2 <= 1.0);
        QVERIFY(fit.rms < 1e-6);
        const std::vector<double> drawn = FittedValues(fit);
        QCOMPARE(int(drawn.size()), SampleCountOf(stretch));
        // The drawn values count from the start of the stretch, so sample i is at i -
        // stretch.first.
        for (int i = stretch.first; i <= stretch.last; ++i)
            QVERIFY(std::abs(drawn[i - stretch.first] - double(m.sCurve[i])) < 2e-6);

        // Its forward differences are a line of the same slope a, which
        // starts half a step on: v[i] is the mean velocity from t'_i to
        // t'_i + Δt. v[749] only repeats v[748], so the line stops there.
        const Stretch differences{stretch.first, std::min(stretch.last, SampleCount - 2)};
        const FitResult vLine = FitStretch(m, DiagramV, differences, FitKind::Line);
        QVERIFY(vLine.ok);
        QCOMPARE(QString::fromUtf8(vLine.parameters[0].symbol), QString::fromUtf8("a"));
        QCOMPARE(QString::fromUtf8(vLine.parameters[1].symbol), QString::fromUtf8("v₀"));
        QVERIFY(std::abs(vLine.parameters[0].value - a) <= 1e-5 * a);
        // The half step shows: for T = 1 s, a = 24 and dt = 1 / 750, so the line starts at -12 +
        // 0.016 = -11.984 m/s. Comparing with v0 alone would miss by far more than the bound.
        QVERIFY(std::abs(vLine.parameters[1].value - (v0 + a * dt / 2.0)) <= 1e-5 * std::abs(v0));
    }

    void noisyLineSlope_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<Stretch>("stretch");
        QTest::newRow("10 s, most of it") << 10.0f << 1u << Stretch{50, 700};
        QTest::newRow("10 s, a second") << 10.0f << 2u << Stretch{300, 375};
        QTest::newRow("60 s, the middle") << 60.0f << 3u << Stretch{200, 500};
        QTest::newRow("120 s, the end") << 120.0f << 4u << Stretch{600, 749};
    }
    void noisyLineSlope()
    {
        QFETCH(float, duration);
        QFETCH(unsigned, seed);
        QFETCH(Stretch, stretch);
        // Measured speeds: v = 1.5 + (8 / T)·t, each with a normal error of 0.3 m/s.
        const double slope = 8.0 / double(duration), sigma = 0.3;
        // The seed is part of the row, so each case meets the same errors on every run and the
        // three-sigma bound below cannot fail by chance now and then.
        Noise noise(seed);
        Curve v{};
        const double dt = double(TimeStepOf(duration));
        for (int i = 0; i < SampleCount; ++i)
            v[i] = static_cast<float>(1.5 + slope * i * dt + sigma * noise.next());

        // This overload takes a bare curve, so the time step has to be passed along; no record
        // supplies it.
        const FitResult fit = FitStretch(v, DiagramV, stretch, FitKind::Line, TimeStepOf(duration));
        QVERIFY(fit.ok);
        const int n = SampleCountOf(stretch);
        // For evenly spaced times the sum is dt²·n·(n² - 1) / 12; with n = 3 and dt = 1 that is 2,
        // from -1, 0 and 1. In the row of 76 samples it gives about 6.5 s², so three standard
        // errors are about 0.35 m/s² against a slope of 0.8.
        const double spread = dt * dt * n * (double(n) * n - 1.0) / 12.0; // Σ (t - mean t)²
        const double standardError = sigma / std::sqrt(spread);
        QVERIFY2(std::abs(fit.parameters[0].value - slope) <= 3.0 * standardError,
                 qPrintable(QString("a = %1, want %2 ± %3").arg(fit.parameters[0].value).arg(slope).arg(3 * standardError)));
        // The residuals are the noise: their RMS is σ within a few per cent.
        QVERIFY2(std::abs(fit.rms - sigma) <= 0.15 * sigma, qPrintable(QString("rms %1").arg(fit.rms)));
        QVERIFY(fit.r2 > 0.0 && fit.r2 < 1.0);

        // The textbook slope Σ (t - t̄)(v - v̄) / Σ (t - t̄)² on the stretch.
        double tMean = 0.0, vMean = 0.0;
        for (int i = stretch.first; i <= stretch.last; ++i) {
            tMean += (i - stretch.first) * dt / n;
            vMean += double(v[i]) / n;
        }
        // Taking the deviations from the means first keeps the sums small, and the intercept then
        // follows from the means: v̄ - slope · t̄.
        double sxy = 0.0, sxx = 0.0, syy = 0.0;
        for (int i = stretch.first; i <= stretch.last; ++i) {
            const double t = (i - stretch.first) * dt - tMean, y = double(v[i]) - vMean;
            sxy += t * y;
            sxx += t * t;
            syy += y * y;
        }
        const double textbook = sxy / sxx;
        // Coefficients run from the constant term up, the reverse of the parameters: the slope is
        // coefficients[1] but parameters[0]. A line leaves the third coefficient at zero.
        QVERIFY(std::abs(fit.coefficients[1] - textbook) <= 1e-9 * std::abs(textbook));
        QVERIFY(std::abs(fit.coefficients[0] - (vMean - textbook * tMean)) <= 1e-9 * std::abs(vMean));
        QCOMPARE(fit.coefficients[2], 0.0);
        // For a straight line r² equals the squared correlation of time and velocity, which gives
        // a second way to reach it without the residuals.
        QVERIFY(std::abs(fit.r2 - sxy * sxy / (sxx * syy)) <= 1e-9);
    }

    void shortAndPlainStretches_data()
    {
        QTest::addColumn<DiagramId>("diagram");
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<FitKind>("kind");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<StretchNote>("note");
        const Stretch one{300, 300}, two{300, 301}, wide{100, 600};
        QTest::newRow("one sample, line") << DiagramS << one << FitKind::Line << false << StretchNote::TooFewForLine;
        QTest::newRow("one sample, parabola")
            << DiagramV << one << FitKind::Parabola << false << StretchNote::TooFewForParabola;
        QTest::newRow("two samples, parabola")
            << DiagramS << two << FitKind::Parabola << false << StretchNote::TooFewForParabola;
        QTest::newRow("two samples, line") << DiagramV << two << FitKind::Line << true << StretchNote::None;
        QTest::newRow("first and last sample, line")
            << DiagramS << Stretch{749, 748} << FitKind::Line << true << StretchNote::None;
        // A constant curve is still fitted, so ok is true although there is a note. A note alone
        // does not mean that the fit failed.
        QTest::newRow("constant acceleration, line")
            << DiagramA << wide << FitKind::Line << true << StretchNote::ConstantCurve;
        QTest::newRow("constant acceleration, two samples")
            << DiagramA << two << FitKind::Line << true << StretchNote::ConstantCurve;
    }
    void shortAndPlainStretches()
    {
        QFETCH(DiagramId, diagram);
        QFETCH(Stretch, stretch);
        QFETCH(FitKind, kind);
        QFETCH(bool, ok);
        QFETCH(StretchNote, note);
        const MotionRecord m = Braked(10.0f);
        const FitResult fit = FitStretch(m, diagram, stretch, kind);
        QCOMPARE(fit.ok, ok);
        QCOMPARE(fit.note, note);
        QVERIFY(AllFinite(fit));
        QCOMPARE(int(FittedValues(fit).size()), ok ? SampleCountOf(NormalisedStretch(stretch.first, stretch.last)) : 0);
        // A fit needs as many samples as it has parameters, two for a line and three for a
        // parabola, so one function gives both counts. A refused fit reports none.
        QCOMPARE(fit.parameterCount, ok ? SamplesNeeded(kind) : 0);
        // With no spread around the mean, r² would be 0 / 0. The flag marks it as undefined, and
        // the number itself stays at 0 rather than NaN.
        if (note == StretchNote::ConstantCurve) {
            QVERIFY(!fit.r2Defined);
            QCOMPARE(fit.r2, 0.0);
            QCOMPARE(fit.rms, 0.0);
        }
        const Secant secant = SecantOf(m, diagram, stretch);
        const StretchFigures figures = FiguresOf(m, diagram, stretch);
        QVERIFY(AllFinite(figures));
        QVERIFY(std::isfinite(secant.slope) && std::isfinite(secant.run));
        // RuleOf gives a pointer to the curve member. The dot binds tighter than .*, so the
        // pointer is fetched first and then applied to m.
        const Curve &curve = m.*RuleOf(diagram).curve;
        // One sample spans no time, so there is no slope to give. The mean falls back to the value
        // of that sample and the area is zero.
        if (stretch.first == stretch.last) {
            QVERIFY(!secant.ok);
            QCOMPARE(secant.note, StretchNote::NoDuration);
            QCOMPARE(figures.mean, double(curve[stretch.first]));
            QCOMPARE(figures.area, 0.0);
        } else {
            QVERIFY(secant.ok);
        }
        if (ok) {
            // Through two samples a line passes exactly, with the secant's slope.
            if (SampleCountOf(NormalisedStretch(stretch.first, stretch.last)) == 2) {
                QVERIFY(std::abs(fit.coefficients[1] - secant.slope) <= 1e-9 * std::max(1.0, std::abs(secant.slope)));
                QVERIFY(fit.rms <= 1e-12);
            }
        }
    }

    void aMissingValueStopsTheFit()
    {
        MotionRecord m = Braked(10.0f);
        // One NaN at sample 350 spoils the stretch around it. The stretch that begins at 351 must
        // still be fitted, so only values inside the selection count.
        m.vCurve[350] = std::numeric_limits<float>::quiet_NaN();
        const FitResult inside = FitStretch(m, DiagramV, {300, 400}, FitKind::Parabola);
        QVERIFY(!inside.ok);
        QCOMPARE(inside.note, StretchNote::MissingValues);
        QVERIFY(AllFinite(inside));
        QVERIFY(FitStretch(m, DiagramV, {351, 400}, FitKind::Parabola).ok);
    }

    void secantNames()
    {
        QCOMPARE(QString::fromUtf8(SecantSymbol(DiagramS)), QString::fromUtf8("v̄"));
        QCOMPARE(QString::fromUtf8(SecantUnit(DiagramS)), QString::fromUtf8("m/s"));
        QCOMPARE(QString::fromUtf8(SecantSymbol(DiagramV)), QString::fromUtf8("ā"));
        QCOMPARE(QString::fromUtf8(SecantUnit(DiagramV)), QString::fromUtf8("m/s²"));
        // The acceleration diagram has no name for its secant and returns a null pointer, which a
        // caller has to check before using it as text.
        QVERIFY(SecantSymbol(DiagramA) == nullptr);
    }

    void valueTableRows_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("firstTime");
        QTest::addColumn<int>("firstSample");
        QTest::addColumn<double>("lastTime");
        QTest::addColumn<int>("lastSample");
        const Stretch whole{0, SampleCount - 1};
        // At 10 s a half second is 37.5 samples: 0.5 s goes to 38, 1.5 s to 112, 9.5 s to 712; 10 s has none.
        QTest::newRow("10 s, whole motion") << 10.0f << whole << 20 << 0.0 << 0 << 9.5 << 712;
        // Whether a row belongs is decided by its sample, not its time: sample 112 lies at 1.493
        // s, yet the row for 1.5 s is included because 112.5 rounds to 112. The row for 0.5 s goes
        // to sample 38, before the stretch, and is left out.
        QTest::newRow("10 s, stretch ending on a halfway sample") << 10.0f << Stretch{40, 112} << 2 << 1.0 << 75 << 1.5 << 112;
        // At 60 s a half second is 6.25 samples: 59.5 s is sample 743.75 → 744.
        QTest::newRow("60 s, whole motion") << 60.0f << whole << 120 << 0.0 << 0 << 59.5 << 744;
        // 8 s and 16 s fall exactly on samples 100 and 200, so both ends are counted: 8 / 0.5 + 1
        // = 17 rows.
        QTest::newRow("60 s, stretch") << 60.0f << Stretch{100, 200} << 17 << 8.0 << 100 << 16.0 << 200;
    }
    void valueTableRows()
    {
        QFETCH(float, duration);
        QFETCH(Stretch, stretch);
        QFETCH(int, rows);
        QFETCH(double, firstTime);
        QFETCH(int, firstSample);
        QFETCH(double, lastTime);
        QFETCH(int, lastSample);
        // Curves that satisfy no rule, so every sample shows where it came from.
        MotionRecord m = AtDuration(duration);
        for (int i = 0; i < SampleCount; ++i) {
            m.sCurve[i] = static_cast<float>(3.0 * std::sin(i * 0.037) + 0.01 * i);
            m.vCurve[i] = static_cast<float>(5.0 * std::cos(i * 0.021) - 0.002 * i);
            m.aCurve[i] = static_cast<float>(7.0 * std::sin(i * 0.011 + 1.0));
        }
        const std::vector<TableRow> table = ValueTable(m, TableStep::Half, stretch);
        QCOMPARE(int(table.size()), rows);
        QCOMPARE(table.front().time, firstTime);
        QCOMPARE(table.front().sample, firstSample);
        QCOMPARE(table.back().time, lastTime);
        QCOMPARE(table.back().sample, lastSample);
        for (std::size_t k = 0; k < table.size(); ++k) {
            const TableRow &row = table[k];
            QCOMPARE(row.time, firstTime + 0.5 * double(k));
            // Half a sample step is duration / 1500. At 10 s the row for 1.5 s uses all of it,
            // 0.00667 s, so the tiny extra term absorbs the rounding.
            QVERIFY(std::abs(row.sampleTime - row.time) <= double(duration) / 1500.0 + 1e-12);
            QCOMPARE(row.sampleTime, SampleTime(row.sample, duration));
            QCOMPARE(row.s, double(m.sCurve[row.sample]));
            QCOMPARE(row.v, double(m.vCurve[row.sample]));
            QCOMPARE(row.a, double(m.aCurve[row.sample]));
        }
    }

    void offeredStepsNeverRepeatASample()
    {
        for (float duration : Durations) {
            // At 60 s a tenth of a second is 1.25 samples, so neighbouring rows differ. At 120 s
            // it is only 0.625, and two rows could land on the same sample.
            QCOMPARE(TableStepOffered(TableStep::Tenth, duration), duration <= 60.0f);
            for (TableStep step : TableSteps) {
                if (!TableStepOffered(step, duration))
                    continue;
                const std::vector<TableRow> table = ValueTable(AtDuration(duration), step);
                QVERIFY(!table.empty());
                for (std::size_t k = 1; k < table.size(); ++k)
                    QVERIFY2(table[k].sample > table[k - 1].sample,
                             qPrintable(QString("%1 s, step %2 s, row %3").arg(duration).arg(StepSeconds(step)).arg(k)));
            }
        }
    }

    // The rows stand on both sides of each limit: 10 still has two decimals and 20 has one, 100
    // still has one and 200 has none.
    void decimals_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("decimals");
        QTest::newRow("1") << 1.0f << 3;
        QTest::newRow("2") << 2.0f << 2;
        QTest::newRow("10") << 10.0f << 2;
        QTest::newRow("20") << 20.0f << 1;
        QTest::newRow("100") << 100.0f << 1;
        QTest::newRow("200") << 200.0f << 0;
        QTest::newRow("1000") << 1000.0f << 0;
    }
    void decimals()
    {
        QFETCH(float, scale);
        QFETCH(int, decimals);
        QCOMPARE(DecimalsForScale(scale), decimals);
    }
    // Half seconds need a decimal as much as tenths do, while steps of whole seconds need none.
    void timeDecimals()
    {
        QCOMPARE(TimeDecimals(TableStep::Tenth), 1);
        QCOMPARE(TimeDecimals(TableStep::Half), 1);
        QCOMPARE(TimeDecimals(TableStep::Second), 0);
        QCOMPARE(TimeDecimals(TableStep::TwoSeconds), 0);
    }
};

// Makes a main without an application object, which is enough because nothing here needs an event
// loop or a window. The moc include after it is needed since the Q_OBJECT class is defined in a
// source file.
QTEST_APPLESS_MAIN(TestStretchAnalysis)
#include "tst_stretchanalysis.moc"
