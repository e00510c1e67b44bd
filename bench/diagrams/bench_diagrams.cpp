// Cost of one diagram repaint (it runs up to 75 times a second per diagram
// during a run) and of one freehand stroke (it runs on every mouse move).
#include "diagrampainter.h"
#include "diagramstroke.h"

#include <benchmark/benchmark.h>

#include <cmath>

static void BM_PaintDiagram(benchmark::State &state)
{
    Curve curve;
    for (int i = 0; i < SampleCount; ++i)
        curve[i] = float(8.0 * std::sin(i * 2.0 * M_PI / 250.0));
    const DiagramMarker marker{true, 300, curve[300]};
    QImage image(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintDiagram(image, curve, 10.0f, marker);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintDiagram);

static void BM_WriteStroke(benchmark::State &state)
{
    Curve curve{};
    for (auto _ : state) {
        WriteStroke(curve, 10.0f, 100, 20, 150, 130);
        benchmark::DoNotOptimize(curve.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WriteStroke);

BENCHMARK_MAIN();
