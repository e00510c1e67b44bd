// Start-up and frame costs against their floors, measured in one process and
// interleaved, so that both see the same machine:
//  - start to first painted frame: the main window built and shown until its
//    content has painted once, against a bare QWidget of the same size;
//  - peak heap of the built window against the bare one;
//  - a shown playback tick (tick plus the paint it causes) against the floor of
//    filling and copying the same images the frame is made of.
// Prints medians. Run with QT_QPA_PLATFORM=offscreen (or under Xvfb).
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <cstdio>
#include <malloc.h>
#include <vector>

#include "mainwindow.h"

namespace {

size_t Heap()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Waits until `w` has been painted once.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename Make> double TimeToFirstPaint(Make make, size_t *heap)
{
    QElapsedTimer timer;
    const size_t before = Heap();
    timer.start();
    auto window = make();
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    while (!probe.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = timer.nsecsElapsed() / 1e6;
    *heap = Heap() - before;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = 15;
    std::vector<double> bare, lorvento, bareHeap, lorventoHeap;
    for (int r = 0; r < rounds; ++r) {
        size_t heap = 0;
        bare.push_back(TimeToFirstPaint(
            [] {
                auto w = std::make_unique<QWidget>();
                w->resize(1000, 550);
                return w;
            },
            &heap));
        bareHeap.push_back(double(heap));
        // A screen the window fits on, as under Xvfb (the offscreen platform's own is 800 x 600).
        lorvento.push_back(TimeToFirstPaint(
                [] {
                    TForm1::Options options;
                    options.screen = QSize(1280, 1024);
                    return std::make_unique<MainWindow>(options, MainWindow::Start::FirstFrameFirst); // as the program does
                },
                &heap));
        lorventoHeap.push_back(double(heap));
    }
    std::printf("start to first paint: lorvento %.1f ms, bare window %.1f ms (ratio %.2f)\n", Median(lorvento),
                Median(bare), Median(lorvento) / Median(bare));
    std::printf("heap of the shown window: lorvento %.1f MB, bare window %.1f MB\n", Median(lorventoHeap) / 1e6,
                Median(bareHeap) / 1e6);

    // A shown playback tick against filling and copying its images.
    ManualRunClock clock;
    clock.set(100);
    MainWindow window(TForm1::Options{QSize(1920, 1080), &clock, false});
    window.show();
    TForm1 &f = window.form();
    f.lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
        for (int i = 0; i < SampleCount; ++i)
            m.sCurve[i] = float(5.0 * std::sin(i / 90.0));
        DeriveFromS(m);
    });
    std::vector<double> ticks, floors;
    QImage diagrams[3], scene(f.sceneImage().size(), QImage::Format_ARGB32), target(1000, 700, QImage::Format_RGB32);
    for (QImage &d : diagrams)
        d = QImage(750, 150, QImage::Format_RGB32);
    for (int round = 0; round < 5; ++round) {
        f.ButtonPlayClick();
        for (int t = 1; t < 740; t += 3) {
            clock.set(f.lesson().run().startTime() + t / 75.0);
            QElapsedTimer timer;
            timer.start();
            f.TimerTimer();
            f.repaint();
            ticks.push_back(timer.nsecsElapsed() / 1e3);
            timer.restart();
            // The least pixel work a frame can be: fill each image, copy it into the frame.
            for (QImage &d : diagrams)
                d.fill(t);
            scene.fill(t);
            for (int k = 0; k < 3; ++k)
                for (int y = 0; y < 150; ++y)
                    std::memcpy(target.scanLine(158 + 173 * k + y) + 59 * 4, diagrams[k].constScanLine(y), 750 * 4);
            for (int y = 0; y < scene.height() && y < target.height(); ++y)
                std::memcpy(target.scanLine(y), scene.constScanLine(y), size_t(std::min(scene.width(), target.width())) * 4);
            floors.push_back(timer.nsecsElapsed() / 1e3);
        }
        f.StopRun();
    }
    std::printf("shown playback tick: %.0f us, floor (fill and copy of its images) %.0f us (ratio %.1f)\n",
                Median(ticks), Median(floors), Median(ticks) / Median(floors));
    return 0;
}
