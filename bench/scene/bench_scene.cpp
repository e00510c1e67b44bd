// Cost of what the tick redraws every 10 ms whether a run is active or not:
// the whole scene at its design size, and each of the two dial layers.
#include "dials.h"
#include "scenerenderer.h"

#ifdef LORVENTO_REAL_PICTURES
#include "pictures.h"
#endif

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

#ifndef LORVENTO_REAL_PICTURES
// Stand-ins of the real pictures' sizes: opaque where the real ones are.
ScenePictures StandInPictures()
{
    ScenePictures p{QImage(200, 100, QImage::Format_ARGB32), QImage(50, 50, QImage::Format_ARGB32),
                    QImage(16, 20, QImage::Format_ARGB32)};
    p.car.fill(0x00000000u);
    for (int y = 12; y <= 80; ++y)
        for (int x = 5; x <= 186; ++x)
            p.car.setPixel(x, y, 0xFFE0E0E0u);
    p.wheel.fill(0x00000000u);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if ((x - 24.5) * (x - 24.5) + (y - 24.5) * (y - 24.5) <= 625.0)
                p.wheel.setPixel(x, y, 0xFF303030u);
    p.tree.fill(0x00000000u);
    for (int y = 7; y <= 18; ++y)
        for (int x = 2; x <= 13; ++x)
            p.tree.setPixel(x, y, 0xFF00A000u);
    return p;
}
#endif

// Premultiplied, as the window keeps them.
ScenePictures Pictures()
{
#ifdef LORVENTO_REAL_PICTURES
    const ScenePictures straight{CarPicture(), WheelPicture(), TreePicture()};
#else
    const ScenePictures straight = StandInPictures();
#endif
    const auto premultiplied = [](const QImage &picture) {
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    return {premultiplied(straight.car), premultiplied(straight.wheel), premultiplied(straight.tree)};
}

void BM_RenderScene(benchmark::State &state)
{
    const ScenePictures pictures = Pictures();
    QImage scene(990, 102, QImage::Format_ARGB32);
    // A moving, tilted car: fractional position, turned wheels, swung tree.
    const float liveS = 2.37f;
    const float liveA = float(state.range(0));
    for (auto _ : state) {
        RenderScene(scene, liveS, liveA, QColor(240, 240, 240), pictures);
        benchmark::DoNotOptimize(scene.constBits());
    }
}
BENCHMARK(BM_RenderScene)->Arg(0)->Arg(6);

// What a playback tick draws of the scene: the car moved on by a fraction of a
// pixel, tilted, its wheels turned, only the boxes it left and reached redrawn.
void BM_SceneFrame(benchmark::State &state)
{
    const ScenePictures pictures = Pictures();
    QImage scene(990, 102, QImage::Format_ARGB32);
    SceneFrame frame;
    int k = 0;
    for (auto _ : state) {
        const float s = -8.0f + float(k % 1500) * 0.0107f;
        const float a = float(state.range(0)) * float(k % 7 + 1) / 7.0f;
        benchmark::DoNotOptimize(frame.render(scene, s, a, QColor(240, 240, 240), pictures));
        ++k;
    }
}
BENCHMARK(BM_SceneFrame)->Arg(0)->Arg(6);

void BM_DrawSpeedometer(benchmark::State &state)
{
    QImage layer(130, 130, QImage::Format_ARGB32);
    for (auto _ : state) {
        DrawSpeedometer(layer, 3.3f);
        benchmark::DoNotOptimize(layer.constBits());
    }
}
BENCHMARK(BM_DrawSpeedometer);

void BM_DrawAccelerometer(benchmark::State &state)
{
    QImage layer(130, 130, QImage::Format_ARGB32);
    for (auto _ : state) {
        DrawAccelerometer(layer, -4.2f);
        benchmark::DoNotOptimize(layer.constBits());
    }
}
BENCHMARK(BM_DrawAccelerometer);

// The three together, as one tick draws them.
void BM_SceneAndDials(benchmark::State &state)
{
    const ScenePictures pictures = Pictures();
    QImage scene(990, 102, QImage::Format_ARGB32);
    QImage tacho(130, 130, QImage::Format_ARGB32);
    QImage beschl(130, 130, QImage::Format_ARGB32);
    for (auto _ : state) {
        RenderScene(scene, 2.37f, 6.0f, QColor(240, 240, 240), pictures);
        DrawSpeedometer(tacho, 3.3f);
        DrawAccelerometer(beschl, 6.0f);
        benchmark::DoNotOptimize(scene.constBits());
        benchmark::DoNotOptimize(tacho.constBits());
        benchmark::DoNotOptimize(beschl.constBits());
    }
}
BENCHMARK(BM_SceneAndDials);

} // namespace

int main(int argc, char **argv)
{
    // The pictures are rendered through the GUI module; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
