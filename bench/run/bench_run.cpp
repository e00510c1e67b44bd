// Cost of one recording step, for a tick that advances one sample and for a
// late tick that fills two skipped samples, for each input kind.
#include "recordsample.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RecordSample(benchmark::State &state)
{
    const auto kind = static_cast<InputKind>(state.range(0));
    const int step = static_cast<int>(state.range(1));
    MotionRecord m;
    m.timeStep = 10.0f / 750.0f;
    RecordInputs in{};
    in.vGaugeHeld = kind == InputKind::VGauge;
    in.aGaugeHeld = kind == InputKind::AGauge;
    in.carRecording = kind == InputKind::Car;
    in.dragPos = 1.5f;
    in.sGaugePos = in.vGaugePos = in.aGaugePos = -20;
    const int L = 400;
    int pos = -20;
    for (auto _ : state) {
        in.sGaugePos = in.vGaugePos = in.aGaugePos = pos;
        pos = pos == 20 ? -20 : pos + 1;
        RecordSample(m, in, L + step, L);
        benchmark::DoNotOptimize(m);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_RecordSample)
    ->ArgNames({"kind", "samples"})
    ->Args({int(InputKind::SGauge), 1})
    ->Args({int(InputKind::SGauge), 3})
    ->Args({int(InputKind::VGauge), 1})
    ->Args({int(InputKind::VGauge), 3})
    ->Args({int(InputKind::AGauge), 1})
    ->Args({int(InputKind::AGauge), 3});

BENCHMARK_MAIN();
