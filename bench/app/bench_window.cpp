// What the user feels on a real window: one freehand move event in each
// diagram (write, derive, live values, with the a diagram's immediate
// repaint), one rubber-band move (repaint plus line), and whole ticks of a
// playback and of a recording (diagrams, scene, dials).
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

#include "gaugebar.h"
#include "motionworld.h"
#include "paintbox.h"
#include "runclock.h"
#include "history.h"
#include "tform1.h"

namespace {

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct Window {
    ManualRunClock clock;
    TForm1 form{TForm1::Options{QSize(1024, 768), &clock, false}};
    History history{form.lesson(), 200};
    explicit Window(bool accelerationView = true)
    {
        clock.set(1000);
        if (accelerationView)
            Control<QCheckBox>(form, "CheckBoxa")->click(); // the a diagram and the accelerometer shown
    }
};

void SendMove(QWidget *w, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, held, {});
    QApplication::sendEvent(w, &e);
}

void SendButton(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                  {});
    QApplication::sendEvent(w, &e);
}

void BM_FreehandMove(benchmark::State &state)
{
    Window w;
    PaintBox *boxes[3] = {Control<PaintBox>(w.form, "sbox"), Control<PaintBox>(w.form, "vbox"), Control<PaintBox>(w.form, "abox")};
    PaintBox *box = boxes[state.range(0)];
    SendButton(box, QEvent::MouseButtonPress, QPoint(100, 75), Qt::LeftButton);
    int i = 0;
    for (auto _ : state) {
        // a stroke back and forth over 20 columns, as a quick hand draws
        const int zigzag = i % 40 < 20 ? i % 20 : 20 - i % 20;
        SendMove(box, QPoint(120 + zigzag, 40 + i % 60), Qt::LeftButton);
        ++i;
    }
    SendButton(box, QEvent::MouseButtonRelease, QPoint(120, 40), Qt::LeftButton);
}
BENCHMARK(BM_FreehandMove)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"diagram(0=s,1=v,2=a)"});

void BM_RubberBandMove(benchmark::State &state)
{
    Window w;
    SendButton(Control<PaintBox>(w.form, "vbox"), QEvent::MouseButtonPress, QPoint(100, 75), Qt::RightButton);
    int i = 0;
    for (auto _ : state) {
        SendMove(Control<PaintBox>(w.form, "vbox"), QPoint(300 + i % 200, 20 + i % 100), Qt::RightButton);
        ++i;
    }
    SendButton(Control<PaintBox>(w.form, "vbox"), QEvent::MouseButtonRelease, QPoint(300, 20), Qt::RightButton);
}
BENCHMARK(BM_RubberBandMove);

void FillMotion(TForm1 &f)
{
    f.lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
        for (int i = 0; i < SampleCount; ++i)
            m.sCurve[i] = static_cast<float>(5.0 * std::sin(i / 90.0));
        DeriveFromS(m);
    });
}

// A playback tick whose index moved on: the diagram repaints, the scene and the
// dials; with overlays:1 also the values in the scene, the tangent to s and the
// areas under v (and a); with view:1 the acceleration view shown (three
// diagrams and both dials), with view:0 the window as it starts (s, v and the
// speedometer).
void BM_PlaybackTick(benchmark::State &state)
{
    Window w(state.range(1) != 0);
    FillMotion(w.form);
    w.form.SetShowValues(state.range(0) != 0);
    w.form.SetShowCalculus(state.range(0) != 0);
    int t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!w.form.IsPlaying()) {
            w.form.ButtonPlayClick();
            t = 0;
        }
        t = t % 740 + 1;
        w.clock.set(w.form.lesson().run().startTime() + t / 75.0);
        state.ResumeTiming();
        w.form.TimerTimer();
    }
}
BENCHMARK(BM_PlaybackTick)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"overlays", "view"});

// One second of a playback as the window's 10 ms timer runs it, for a motion of
// 10 s and one of 120 s: the long motion moves the cursor 6.25 columns a
// second instead of 75, so it must cost no more. Beside it the floor: the same
// hundred timer ticks with nothing playing.
void BM_PlaybackSecond(benchmark::State &state)
{
    Window w;
    FillMotion(w.form);
    const float duration = float(state.range(0));
    const bool playing = state.range(1) != 0;
    MotionWorld world = w.form.lesson().document().world();
    world.duration = duration;
    w.form.lesson().setWorld(world);
    double elapsed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (playing && !w.form.IsPlaying()) {
            w.form.ButtonPlayClick();
            elapsed = 0;
        }
        const double start = w.form.lesson().run().startTime();
        state.ResumeTiming();
        for (int tick = 0; tick < 100; ++tick) {
            elapsed += 0.01;
            w.clock.set(start + elapsed);
            w.form.TimerTimer();
        }
    }
    state.counters["index"] = w.form.lesson().run().index();
    state.counters["playing"] = w.form.IsPlaying();
}
BENCHMARK(BM_PlaybackSecond)->ArgsProduct({{10, 120}, {0, 1}})->ArgNames({"T", "playing"})->Unit(benchmark::kMillisecond);

// A recording tick from the s gauge: the recording step, the diagrams, the scene and the dials.
void BM_RecordingTick(benchmark::State &state)
{
    Window w;
    int t = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!w.form.IsRecording()) {
            w.form.ButtonRecordClick();
            t = 0;
        }
        t = t % 740 + 1;
        Control<GaugeBar>(w.form, "ScrollBarS")->setPosition(t % 150 - 75);
        w.clock.set(w.form.lesson().run().startTime() + t / 75.0);
        state.ResumeTiming();
        w.form.TimerTimer();
    }
}
BENCHMARK(BM_RecordingTick);

// A whole freehand stroke, press to release: the undo step's snapshots and its
// push onto the history, on top of the moves.
void BM_StrokeWithHistory(benchmark::State &state)
{
    Window w;
    int i = 0;
    for (auto _ : state) {
        const int row = 20 + i % 100;
        SendButton(Control<PaintBox>(w.form, "vbox"), QEvent::MouseButtonPress, QPoint(100, row), Qt::LeftButton);
        for (int x = 101; x <= 120; ++x)
            SendMove(Control<PaintBox>(w.form, "vbox"), QPoint(x, row + x % 3), Qt::LeftButton);
        SendButton(Control<PaintBox>(w.form, "vbox"), QEvent::MouseButtonRelease, QPoint(120, row), Qt::LeftButton);
        ++i;
    }
}
BENCHMARK(BM_StrokeWithHistory);

// The heap that 100 undo steps hold, beside the heap of the window itself.
void BM_HistoryMemory(benchmark::State &state)
{
    for (auto _ : state) {
        const size_t bare = HeapInUse();
        auto w = std::make_unique<Window>();
        const size_t window = HeapInUse();
        for (int k = 0; k < 100; ++k) {
            SendButton(Control<PaintBox>(w->form, "sbox"), QEvent::MouseButtonPress, QPoint(k * 7, 10 + k), Qt::LeftButton);
            SendMove(Control<PaintBox>(w->form, "sbox"), QPoint(k * 7 + 6, 10 + k), Qt::LeftButton);
            SendButton(Control<PaintBox>(w->form, "sbox"), QEvent::MouseButtonRelease, QPoint(k * 7 + 6, 10 + k), Qt::LeftButton);
        }
        const size_t steps = HeapInUse();
        state.counters["steps"] = w->history.stack().count();
        state.counters["window_MB"] = double(window - bare) / 1e6;
        state.counters["history_MB"] = double(steps - window) / 1e6;
    }
}
BENCHMARK(BM_HistoryMemory)->Iterations(1);

// An idle tick: nothing moves, so nothing is drawn again.
void BM_IdleTick(benchmark::State &state)
{
    Window w;
    for (auto _ : state)
        w.form.TimerTimer();
}
BENCHMARK(BM_IdleTick);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
