// Timings of the whole-curve rules that run on every pointer move while the
// user draws, and of the three smoothings.
#include "motionrecord.h"
#include "smoothing.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

MotionRecord WavyRecord()
{
    MotionRecord m;
    m.timeStep = static_cast<float>(double(m.totalTime) / 750.0);
    for (int i = 0; i < SampleCount; ++i) {
        m.sCurve[i] = static_cast<float>(5.0 * std::sin(i / 60.0));
        m.vCurve[i] = static_cast<float>(2.0 * std::cos(i / 40.0) + (i % 2 == 0 ? 0.05 : -0.05));
        m.aCurve[i] = static_cast<float>(std::sin(i / 25.0));
    }
    return m;
}

// One whole-curve derivation rule, as a drawing gesture runs it on every move.
void BM_Derive(benchmark::State &state, void (*rule)(MotionRecord &))
{
    MotionRecord m = WavyRecord();
    for (auto _ : state) {
        rule(m);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK_CAPTURE(BM_Derive, FromS, DeriveFromS);
BENCHMARK_CAPTURE(BM_Derive, FromV, DeriveFromV);
BENCHMARK_CAPTURE(BM_Derive, FromA, DeriveFromA);

// A stroke of 100 samples; the drawn curve is restored each time (a 3 KB copy)
// so every iteration smooths the same input.
void BM_SmoothVelocityRange100(benchmark::State &state)
{
    const MotionRecord drawn = WavyRecord();
    MotionRecord m = drawn;
    SmoothScratch w;
    for (auto _ : state) {
        m.vCurve = drawn.vCurve;
        SmoothVelocityRange(m, w, 300, 399);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_SmoothVelocityRange100);

// A whole-curve smoothing; the curve it smooths is restored before each run.
void BM_SmoothCurve(benchmark::State &state, Curve MotionRecord::*curve,
                    void (*smooth)(MotionRecord &, SmoothScratch &))
{
    const MotionRecord drawn = WavyRecord();
    MotionRecord m = drawn;
    SmoothScratch w;
    for (auto _ : state) {
        m.*curve = drawn.*curve;
        smooth(m, w);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK_CAPTURE(BM_SmoothCurve, Velocity, &MotionRecord::vCurve, SmoothVelocityCurve);
BENCHMARK_CAPTURE(BM_SmoothCurve, Position, &MotionRecord::sCurve, SmoothPositionCurve);

} // namespace

BENCHMARK_MAIN();
