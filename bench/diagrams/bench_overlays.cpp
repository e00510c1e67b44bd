// Cost of the lesson's overlays in one playback tick: the shaded area with its
// label on the v diagram, the tangent with its label on the s diagram, and the
// values table over the scene. A tick lasts 10 ms; together they should stay
// well under half a millisecond. The images are painted once beforehand and
// the overlays drawn over them again and again, which costs the same each time.
#include "analysis.h"
#include "diagrampainter.h"
#include "overlays.h"
#include "valuesoverlay.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

MotionRecord Wave()
{
    MotionRecord m;
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = float(-2.0 + 6.0 * std::sin(0.55 * i * double(m.timeStep)));
    DeriveFromS(m);
    return m;
}

constexpr int Tick = 420;

QImage Diagram(const Curve &curve, float scale)
{
    QImage image;
    PaintDiagram(image, curve, scale, DiagramMarker{true, Tick, double(curve[Tick])});
    return image;
}

QImage SceneBackground()
{
    QImage scene(990, 102, QImage::Format_ARGB32);
    scene.fill(0xFFFFFFFFu);
    return scene;
}

void BM_PaintAreaUnder(benchmark::State &state)
{
    const MotionRecord m = Wave();
    QImage v = Diagram(m.vCurve, m.vScale);
    const AreaSplit area = AreaUnderVelocity(m, Tick);
    const QString label = FormatQuantity(QStringLiteral("Δs"), area.net, 2, QStringLiteral("m"));
    for (auto _ : state) {
        PaintAreaUnder(v, m.vCurve, m.vScale, Tick, area, label);
        benchmark::DoNotOptimize(v.constBits());
    }
}
BENCHMARK(BM_PaintAreaUnder);

void BM_PaintTangent(benchmark::State &state)
{
    const MotionRecord m = Wave();
    QImage s = Diagram(m.sCurve, m.sScale);
    for (auto _ : state) {
        PaintTangent(s, m, Tick);
        benchmark::DoNotOptimize(s.constBits());
    }
}
BENCHMARK(BM_PaintTangent);

void BM_PaintValues(benchmark::State &state)
{
    const MotionRecord m = Wave();
    QImage scene = SceneBackground();
    for (auto _ : state) {
        PaintValues(scene, Tick * double(m.timeStep), m.sCurve[Tick], m.vCurve[Tick], m.aCurve[Tick], true);
        benchmark::DoNotOptimize(scene.constBits());
    }
}
BENCHMARK(BM_PaintValues);

// Everything one tick adds, the area worked out anew as the lesson would.
void BM_OverlaysOneTick(benchmark::State &state)
{
    const MotionRecord m = Wave();
    QImage s = Diagram(m.sCurve, m.sScale);
    QImage v = Diagram(m.vCurve, m.vScale);
    QImage scene = SceneBackground();
    for (auto _ : state) {
        const AreaSplit area = AreaUnderVelocity(m, Tick);
        PaintAreaUnder(v, m.vCurve, m.vScale, Tick, area,
                       FormatQuantity(QStringLiteral("Δs"), area.net, 2, QStringLiteral("m")));
        PaintTangent(s, m, Tick);
        PaintValues(scene, Tick * double(m.timeStep), m.sCurve[Tick], m.vCurve[Tick], m.aCurve[Tick], true);
        PaintSpeedNote(scene, QStringLiteral("Zeitlupe ¼×"));
        benchmark::DoNotOptimize(scene.constBits());
    }
}
BENCHMARK(BM_OverlaysOneTick);

} // namespace

int main(int argc, char **argv)
{
    // Text needs the GUI module's fonts; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
