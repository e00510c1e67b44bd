// The tick, the run commands and live input, on a real window whose clock the
// test steps by hand.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "controls.h"
#include "gaugebar.h"
#include "scenebox.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "overlays.h"
#include "pictures.h"
#include "scenerenderer.h"
#include "scenescaled.h"
#include "sceneview.h"
#include "paintbox.h"
#include "windowfixture.h"

class TestRunClock : public QObject {
    Q_OBJECT
    WindowFixture fx;

    // Steps the clock to the given sample index of the run and ticks.
    void tickAt(TForm1 &f, int index)
    {
        fx.clock.set(f.lesson().run().startTime() + index / 75.0);
        f.TimerTimer();
        QCOMPARE(f.lesson().run().index(), index);
    }

    static void fillRamp(TForm1 &f)
    {
        WindowFixture::edit(f, [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.sCurve[i] = 0.01f * i;
            DeriveFromS(m);
        });
    }

    // Each diagram and its box, and the scene, as drawn from scratch for sample t
    // of a run.
    // A diagram with its marker at sample t, painted whole.
    static QImage scratchDiagram(const MotionRecord &m, const DiagramRule &r, qreal ratio, int t, bool thick)
    {
        QImage scratch;
        PaintDiagramScaled(scratch, m.*r.curve, m.*r.scale, ratio, thick);
        PaintMarkerScaled(scratch, DiagramMarker{true, t, double((m.*r.curve)[std::max(t - r.markerLag, 0)])},
                          m.*r.scale);
        return scratch;
    }

    void expectScratch(TForm1 &f, qreal ratio, int t, bool thick = false)
    {
        const MotionRecord &m = f.lesson().motion();
        for (const DiagramRule &r : DiagramRules()) {
            const QImage scratch = scratchDiagram(m, r, ratio, t, thick);
            QVERIFY2(f.diagramImage(r.id) == scratch, r.letter);
            QCOMPARE(f.diagramImage(r.id).devicePixelRatio(), ratio);
            QVERIFY2(f.findChild<PaintBox *>(QString::fromLatin1(r.letter) + "box")->surface() == scratch, r.letter);
        }
        if (ratio == 1) {
            QImage scene(f.sceneImage().size(), QImage::Format_ARGB32);
            ScenePictures pictures{Control<PictureControl>(f, "imageAuto")->picture, Control<PictureControl>(f, "ImageRad")->picture, Control<PictureControl>(f, "ImageBaum")->picture};
            RenderScene(scene, m.liveS, m.liveA, f.palette().color(QPalette::Button), pictures);
            SceneView::paintRunNote(scene, f.lesson(), QRect()); // "Pause", "● Aufnahme …" over it
            QVERIFY(f.sceneImage() == scene);
            QVERIFY(Control<SceneBox>(f, "autoBox")->buffer() == scene);
        } else {
            QImage scene;
            RenderSceneScaled(scene, Control<SceneBox>(f, "autoBox")->size(), m.liveS, m.liveA, f.palette().color(QPalette::Button),
                              ScenePicturesAt(ratio));
            SceneView::paintRunNote(scene, f.lesson(), QRect());
            QCOMPARE(f.sceneImage().size(), (QSizeF(Control<SceneBox>(f, "autoBox")->size()) * ratio).toSize());
            QVERIFY(f.sceneImage() == scene);
        }
    }

    // The same with the tangent and the areas.
    void expectCalculus(TForm1 &f, qreal ratio, int t, bool thick = false)
    {
        const MotionRecord &m = f.lesson().motion();
        for (const DiagramRule &r : DiagramRules()) {
            QImage scratch = scratchDiagram(m, r, ratio, t, thick);
            if (!r.areaSymbol) {
                PaintTangent(scratch, m, t);
            } else {
                const AreaSplit area = AreaUpTo(m.*r.curve, m.timeStep, t);
                PaintAreaUnder(scratch, m.*r.curve, m.*r.scale, t, area,
                               FormatQuantity(QString::fromUtf8(r.areaSymbol), area.net, 2, QString::fromUtf8(r.areaUnit)));
            }
            QVERIFY2(f.diagramImage(r.id) == scratch, qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(r.letter)).arg(t)));
            QVERIFY2(f.findChild<PaintBox *>(QString::fromLatin1(r.letter) + "box")->surface() == scratch, r.letter);
        }
    }

private slots:
    void cleanup() { fx.close(); }

    // The diagrams keep their grid and curve between ticks and a run repaints only
    // the marker boxes and the scene around the car; every frame must still be the
    // one drawn from scratch, at any device pixel ratio.
    void aCachedFrameEqualsOneDrawnFromScratch_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << qreal(1);
        QTest::newRow("ratio 1.5") << qreal(1.5);
        QTest::newRow("ratio 2") << qreal(2);
    }

    void aCachedFrameEqualsOneDrawnFromScratch()
    {
        QFETCH(qreal, ratio);
        TForm1 &f = fx.make(true, ratio);
        QCOMPARE(f.renderRatio(), ratio);
        fillRamp(f);
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        for (int t : {1, 2, 40, 41, 300}) {
            tickAt(f, t);
            expectScratch(f, ratio, t);
        }
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxSkala"), Qt::LeftButton, {}, QPoint(5, 8)); // a new scale
        tickAt(f, 301);
        expectScratch(f, ratio, 301);
        // Paused and stepped back, with the tangent and areas shown for a while and then not.
        f.PauseOrResume();
        f.StepBy(-10);
        expectScratch(f, ratio, 291);
        // With the tangent and the areas each step puts back only what the last one drew over the picture.
        f.SetShowCalculus(true);
        int t = 291;
        for (int step : {1, 1, 10, -10, -1, 200, -300}) {
            f.StepBy(step);
            t += step;
            QCOMPARE(f.lesson().run().index(), t);
            expectCalculus(f, ratio, t);
        }
        // A motion that turns: areas on both sides of zero, the marker inside shaded
        // strips; played on, then stepped back over the edge of the shading.
        const MotionRecord kept = f.lesson().motion();
        f.lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            for (int i = 0; i < SampleCount; ++i)
                m.sCurve[i] = float(4.0 * std::sin(i / 60.0));
            DeriveFromS(m);
        });
        f.TimerTimer();
        expectCalculus(f, ratio, t);
        f.PauseOrResume();
        const double start = f.lesson().run().startTime();
        for (int next : {t + 1, t + 2, t + 2, t + 40, t + 41}) {
            fx.clock.set(start + (next - t) / 75.0 + 0.001); // a resumed run counts from its sample
            f.TimerTimer();
            QCOMPARE(f.lesson().run().index(), next);
            expectCalculus(f, ratio, next);
        }
        f.PauseOrResume();
        t = f.lesson().run().index();
        for (int step : {-1, -10, -100, 50}) {
            f.StepBy(step);
            t += step;
            expectCalculus(f, ratio, t);
        }
        f.lesson().edit(DiagramSet::all(), [&kept](MotionRecord &m, SmoothScratch &) {
            m.sCurve = kept.sCurve;
            m.vCurve = kept.vCurve;
            m.aCurve = kept.aCurve;
        });
        f.StepBy(292 - t);
        f.SetShowCalculus(false); // the overlays go at once
        expectScratch(f, ratio, 292);
        f.StepBy(-1);
        expectScratch(f, ratio, 291);
        // A new window colour is the ground's: the next frame has it everywhere.
        QPalette pal = f.palette();
        pal.setColor(QPalette::Button, QColor(0x30, 0x90, 0x60));
        f.setPalette(pal);
        f.StepBy(1);
        expectScratch(f, ratio, 292);
    }

    // A recording changes a few samples a tick and repaints only the columns they
    // reach; every frame must still be the one drawn from scratch, with thick
    // curves and with the tangent and the areas too.
    void aRecordingsFrameEqualsOneDrawnFromScratch_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("thick");
        QTest::addColumn<bool>("calculus");
        QTest::newRow("ratio 1") << qreal(1) << false << false;
        QTest::newRow("ratio 1, thick") << qreal(1) << true << false;
        QTest::newRow("ratio 1, tangent and areas") << qreal(1) << false << true;
        QTest::newRow("ratio 1.5") << qreal(1.5) << false << false;
        QTest::newRow("ratio 2, thick") << qreal(2) << true << false;
        QTest::newRow("ratio 2, tangent and areas") << qreal(2) << false << true;
    }

    void aRecordingsFrameEqualsOneDrawnFromScratch()
    {
        QFETCH(qreal, ratio);
        QFETCH(bool, thick);
        QFETCH(bool, calculus);
        TForm1 &f = fx.make(true, ratio);
        fillRamp(f);
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        f.SetThickLines(thick);
        f.SetShowCalculus(calculus);
        QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85)); // starts a v-gauge recording
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        QVERIFY(f.IsRecording());
        // Ticks one sample apart and late ones, the gauge still, moved a little
        // and thrown from end to end.
        const std::pair<int, int> ticks[] = {{1, 0},    {2, -10},   {3, -10}, {7, -40},  {8, 75},   {30, 74},
                                             {31, -75}, {32, -75},  {33, 20}, {100, 20}, {101, 5},  {102, -60},
                                             {400, 30}, {401, 31},  {402, 0}, {700, -5}, {701, -5}, {702, 60}};
        for (const auto &[t, position] : ticks) {
            Control<GaugeBar>(f, "ScrollbarV")->setPosition(position);
            tickAt(f, t);
            QVERIFY(f.IsRecording());
            if (calculus)
                expectCalculus(f, ratio, t, thick);
            else
                expectScratch(f, ratio, t, thick);
        }
    }

    // A line started during a playback ends it; its rubber band over the picture
    // the run left shows only its latest line.
    void aRubberBandStartedDuringAPlaybackShowsOneLine()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        tickAt(f, 100);
        QVERIFY(f.IsPlaying());
        const QImage before = Control<PaintBox>(f, "vbox")->surface();
        // The box's pixel under a logical point, at whatever ratio the box draws.
        const auto at = [](const QImage &surface, int x, int y) {
            const qreal ratio = surface.devicePixelRatio();
            return surface.pixel(int(x * ratio), int(y * ratio));
        };
        WindowFixture::press(Control<PaintBox>(f, "vbox"), QPoint(100, 40), Qt::RightButton);
        QVERIFY(!f.IsPlaying());
        WindowFixture::move(Control<PaintBox>(f, "vbox"), QPoint(200, 40), Qt::RightButton);
        QCOMPARE(QColor(at(Control<PaintBox>(f, "vbox")->surface(), 150, 40)), QColor(Qt::black));
        WindowFixture::move(Control<PaintBox>(f, "vbox"), QPoint(200, 100), Qt::RightButton);
        QCOMPARE(QColor(at(Control<PaintBox>(f, "vbox")->surface(), 150, 70)), QColor(Qt::black));
        QCOMPARE(at(Control<PaintBox>(f, "vbox")->surface(), 150, 40), at(before, 150, 40)); // the first line went
    }

    void anIdleTickWritesNothing()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        const MotionRecord before = f.lesson().motion();
        f.TimerTimer();
        QCOMPARE(f.lesson().run().index(), 749);
        QVERIFY(!f.timeCursorShown());
        QVERIFY(before.sCurve == f.lesson().motion().sCurve && before.vCurve == f.lesson().motion().vCurve
                && before.aCurve == f.lesson().motion().aCurve);
    }

    // While a run moves it, the cursor is a line drawn over the diagrams'
    // columns. On screen it is the cursor shape at that column, pixel for
    // pixel, it leaves no trace where it was, and it takes a press as the shape
    // does: during a run the press does nothing. (Also at other ratios, with QT_SCALE_FACTOR.)
    void theMovingCursorIsTheCursorShape()
    {
        TForm1 &f = fx.make();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        fillRamp(f);
        const qreal ratio = f.devicePixelRatio();
        const QRect area(Control<QWidget>(f, "Panels")->x() - 8, Control<ShapeControl>(f, "Zeitlinie")->y(), Control<QWidget>(f, "Panels")->width() + 16, Control<ShapeControl>(f, "Zeitlinie")->height());
        const auto device = [ratio](const QRect &r) {
            return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect();
        };
        // The strips around the diagrams in a grab of the screen; the diagrams
        // themselves (their markers move with the run) and the given columns left blank.
        const auto grab = [&f] {
            QCoreApplication::processEvents();
            QImage shot = f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            shot.setDevicePixelRatio(1.0); // blanked in device pixels
            return shot;
        };
        const auto strips = [&](QImage shot, std::initializer_list<int> blankColumns) {
            QPainter p(&shot);
            for (QWidget *panel : {Control<QWidget>(f, "Panels"), Control<QWidget>(f, "Panelv"), Control<QWidget>(f, "Panela")})
                p.fillRect(device(panel->geometry()).adjusted(-1, -1, 1, 1), Qt::black);
            for (int x : blankColumns)
                p.fillRect(device(QRect(x, area.y(), 1, area.height())).adjusted(-1, 0, 1, 0), Qt::black);
            p.end();
            return shot.copy(device(area));
        };
        const int left = Control<QWidget>(f, "Panels")->x() + Control<PaintBox>(f, "sbox")->x();
        const QImage still = grab();

        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        for (int k : {5, 6, 7, 40, 41})
            tickAt(f, k);
        QVERIFY(f.IsRunning() && f.timeCursorShown() && !Control<ShapeControl>(f, "Zeitlinie")->isVisible());
        QCOMPARE(f.timeCursorX(), left + 41);
        QVERIFY(strips(grab(), {}) != strips(still, {})); // the line shows, only at its column:
        QCOMPARE(strips(grab(), {left + 41}), strips(still, {left + 41})); // the earlier ones left no trace
        tickAt(f, 300);
        QCOMPARE(strips(grab(), {left + 300}), strips(still, {left + 300}));
        const QImage moving = strips(grab(), {});

        // A press on the line, where it crosses the s diagram's catch area, does nothing;
        // beside it the press reaches the diagram and ends the run.
        const auto pressAt = [&f](QPoint p) {
            QWidget *under = f.childAt(p);
            QVERIFY(under == Control<ShapeControl>(f, "Shapes"));
            WindowFixture::press(under, under->mapFrom(&f, p));
            WindowFixture::release(under, under->mapFrom(&f, p));
        };
        pressAt(QPoint(left + 300, Control<ShapeControl>(f, "Shapes")->y() + 3));
        QVERIFY(f.IsRunning());
        pressAt(QPoint(left + 303, Control<ShapeControl>(f, "Shapes")->y() + 3));
        QVERIFY(!f.IsRunning());

        // The same sample held for looking at shows the cursor shape itself.
        f.TimeStripMouse(300);
        QVERIFY(Control<ShapeControl>(f, "Zeitlinie")->isVisible());
        QCOMPARE(f.timeCursorX(), left + 300);
        QCOMPARE(strips(grab(), {}), moving);
    }

    void aPlaybackShowsTheIndexOfTheClock()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        QVERIFY(f.IsPlaying() && !f.IsRecording());
        tickAt(f, 8);
        QVERIFY(f.timeCursorShown());
        QCOMPARE(f.timeCursorX(), 59 + 8);
        tickAt(f, 30); // skips 9..29
        QCOMPARE(f.timeCursorX(), 59 + 30);
        QCOMPARE(f.lesson().motion().liveS, f.lesson().motion().sCurve[30]);
        QCOMPARE(f.lesson().motion().liveV, f.lesson().motion().vCurve[30]);
        QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), ValueToBarPos(f.lesson().motion().sCurve[30], 10));
        QVERIFY(!f.waitingForPaint().has(DiagramS));
        // The same index again: the cursor stays at its column, the flags stay, the live values are set anew.
        f.lesson().setLiveValues(99, 0, 0);
        tickAt(f, 30);
        QVERIFY(f.timeCursorShown());
        QCOMPARE(f.timeCursorX(), 59 + 30);
        QVERIFY(!f.waitingForPaint().has(DiagramS) && !f.waitingForPaint().has(DiagramV));
        QCOMPARE(f.lesson().motion().liveS, f.lesson().motion().sCurve[30]);
    }

    void thePlaybacksLastTickEndsBeforeTheDisplay()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        tickAt(f, 700);
        tickAt(f, 749);
        QVERIFY(!f.IsRunning());
        QCOMPARE(f.lesson().motion().liveS, f.lesson().motion().sCurve[700]); // sample 749 is never shown
        QCOMPARE(f.lesson().motion().liveV, 0.0f);
        QVERIFY(!f.timeCursorShown());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")));
        // A clock far beyond the run stays at the last index.
        fx.clock.advance(1e9);
        f.TimerTimer();
        QCOMPARE(f.lesson().run().index(), 749);
    }

    // A playback whose first tick comes only after the motion's end (the machine slept)
    // ends at that tick, also right after another playback ended on the last sample.
    void aPlaybackFirstTickedAfterItsEndEnds()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
            QVERIFY(f.IsPlaying());
            fx.clock.set(f.lesson().run().startTime() + 60.0);
            f.TimerTimer();
            QVERIFY2(!f.IsRunning(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    void theFirstTickOfARecordingWritesOnlySampleZero()
    {
        TForm1 &f = fx.make();
        WindowFixture::edit(f, [](MotionRecord &m) {
            m.sCurve.fill(7);
            m.vCurve.fill(7);
            m.aCurve.fill(7);
        });
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-15); // 2 m
        QTest::mouseClick(Control<QPushButton>(f, "ButtonRecord"), Qt::LeftButton);
        QVERIFY(f.IsRecording() && !f.IsPlaying());
        QCOMPARE(f.lesson().run().index(), 0);
        QCOMPARE(f.lesson().motion().sCurve[0], 2.0f);
        for (int i = 1; i < SampleCount; ++i)
            QCOMPARE(f.lesson().motion().sCurve[i], 7.0f);
        for (int i = 0; i < SampleCount; ++i)
            QVERIFY(f.lesson().motion().vCurve[i] == 7.0f && f.lesson().motion().aCurve[i] == 7.0f);
    }

    void aRecordingWithNoPressHoldsThePosition()
    {
        TForm1 &f = fx.make();
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-15);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonRecord"), Qt::LeftButton);
        for (int t : {3, 4, 80, 400, 749})
            tickAt(f, t);
        QVERIFY(!f.IsRunning());
        for (int i = 0; i < SampleCount; ++i) {
            QCOMPARE(f.lesson().motion().sCurve[i], 2.0f);
            QCOMPARE(f.lesson().motion().vCurve[i], 0.0f);
            QCOMPARE(f.lesson().motion().aCurve[i], 0.0f);
        }
    }

    void aRecordingsLastTick()
    {
        TForm1 &f = fx.make();
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-30); // 4 m
        QTest::mouseClick(Control<QPushButton>(f, "ButtonRecord"), Qt::LeftButton);
        tickAt(f, 101);
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-60); // 8 m
        tickAt(f, 749);
        QCOMPARE(f.lesson().motion().sCurve[749], 8.0f);
        QCOMPARE(f.lesson().motion().sCurve[425], 6.0f); // interpolated between 101 and 749
        QCOMPARE(f.lesson().motion().vCurve[749], f.lesson().motion().vCurve[748]);
        QCOMPARE(f.lesson().motion().aCurve[749], f.lesson().motion().aCurve[748]);
        // The gauges took the lagging values before the run stopped.
        QCOMPARE(Control<GaugeBar>(f, "ScrollbarV")->position(), ValueToBarPos(f.lesson().motion().vCurve[748], 10));
        QCOMPARE(f.lesson().motion().liveS, 8.0f);
        QCOMPARE(f.lesson().motion().liveV, 0.0f);
        QVERIFY(!f.IsRunning() && !f.timeCursorShown());
    }

    void skippedVelocitySamplesAreInterpolated()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85)); // starts a v-gauge recording
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        QVERIFY(f.IsRecording() && f.lesson().input().gaugeHeld[DiagramV]);
        Control<GaugeBar>(f, "ScrollbarV")->setPosition(-15); // 2 m/s
        tickAt(f, 10);
        Control<GaugeBar>(f, "ScrollbarV")->setPosition(-60); // 8 m/s
        tickAt(f, 13);
        QCOMPARE_LE(qAbs(f.lesson().motion().vCurve[11] - 4.0f), 1e-5);
        QCOMPARE_LE(qAbs(f.lesson().motion().vCurve[12] - 6.0f), 1e-5);
        QCOMPARE(f.lesson().motion().vCurve[13], 8.0f);
        QCOMPARE_LE(qAbs(f.lesson().motion().aCurve[11] - 2.0f / f.lesson().motion().timeStep), 1e-2);
        QCOMPARE(f.lesson().motion().liveV, f.lesson().motion().vCurve[12]); // v lags one sample
    }

    // A grab starts its recording where the car stands: an s gauge left
    // elsewhere (here at 2 m) moves to the car, and sample 0 is the car's.
    void grabbingTheCarStartsARecordingWhereTheCarStands()
    {
        TForm1 &f = fx.make();
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-15);
        QTest::mousePress(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(450, 50));
        QVERIFY(f.lesson().input().carGrabbed && f.lesson().input().carRecording && f.IsRecording());
        QCOMPARE(f.lesson().input().grabOffset, 100);
        QCOMPARE(f.lesson().motion().sCurve[0], 0.0f); // sample 0 where the car stands, not the gauge's 2 m
        QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), 0);
        QCOMPARE(f.lesson().gestureStart(), 0);
        QTest::mouseMove(Control<SceneBox>(f, "autoBox"), QPoint(480, 50));
        QCOMPARE(f.lesson().input().dragPos, 1.0f);
        tickAt(f, 5);
        QCOMPARE(f.lesson().motion().sCurve[5], 1.0f);
        QCOMPARE_LE(qAbs(f.lesson().motion().sCurve[3] - 0.6f), 1e-6); // on the line from 0 m to 1 m
        QTest::mouseRelease(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(480, 50));
        QVERIFY(!f.lesson().input().carGrabbed && f.lesson().input().carRecording);
    }

    void thePressInTheSceneAndTheCar_data()
    {
        QTest::addColumn<float>("liveS");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("grabbed");
        QTest::addColumn<int>("offset");
        // At 0 m the car's column is 350 and the band runs strictly between 250 and 650.
        QTest::newRow("on the car") << 0.0f << 450 << true << 100;
        QTest::newRow("at the band's left end") << 0.0f << 250 << false << 0;
        QTest::newRow("just inside the band") << 0.0f << 251 << true << -99;
        QTest::newRow("at the band's right end") << 0.0f << 650 << false << 0;
        QTest::newRow("beside the car") << 0.0f << 200 << false << 0;
        QTest::newRow("odd car column") << float(0.7 / 30) << 400 << true << 48; // cx 351, offset X - 352
        QTest::newRow("car beyond +10 m, grabbed anywhere") << 15.0f << 100 << true << 100;
        QTest::newRow("car beyond -10 m, grabbed anywhere") << -12.0f << 900 << true << 100;
        QTest::newRow("car beyond the range of a column") << 1e30f << 500 << true << 100;
    }
    void thePressInTheSceneAndTheCar()
    {
        QFETCH(float, liveS);
        QFETCH(int, x);
        QFETCH(bool, grabbed);
        QFETCH(int, offset);
        TForm1 &f = fx.make();
        f.lesson().setLiveValues(liveS, 0, 0);
        QTest::mousePress(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(x, 50));
        QCOMPARE(f.lesson().input().carGrabbed, grabbed);
        QCOMPARE(f.IsRecording(), grabbed);
        if (grabbed)
            QCOMPARE(f.lesson().input().grabOffset, offset);
        QTest::mouseRelease(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(x, 50));
        // During a recording by a gauge bar, every press lets go of the bar, grabbing or not.
        f.StopRun();
        f.lesson().holdGauge(DiagramS, {0, 0, 0});
        QVERIFY(f.lesson().input().gaugeHeld[DiagramS]);
        f.lesson().setLiveValues(liveS, 0, 0);
        QTest::mousePress(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(x, 50));
        QVERIFY(!f.lesson().input().gaugeHeld[DiagramS]);
        QCOMPARE(f.lesson().input().carGrabbed, grabbed);
        QTest::mouseRelease(Control<SceneBox>(f, "autoBox"), Qt::LeftButton, {}, QPoint(x, 50));
    }

    void aFocusedVStartBarEndsAVGaugeRecordingAfterSampleZero()
    {
        TForm1 &f = fx.make();
        Control<StartBar>(f, "ScrollBarv0")->setFocus();
        QVERIFY(Control<StartBar>(f, "ScrollBarv0")->hasFocus());
        Control<GaugeBar>(f, "ScrollbarV")->setPosition(-30);
        QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 160));
        QCOMPARE(f.lesson().motion().vCurve[0], 4.0f);
        QVERIFY(!f.IsRunning()); // the repaint moved the focused bar, whose handler stopped the run
        QVERIFY(Control<StartBar>(f, "ScrollBarv0")->hasFocus()); // the gauge takes no focus
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 160));
    }

    void aRecordingStartedDuringPlaybackTicksOnceInBothModes()
    {
        TForm1 &f = fx.make();
        WindowFixture::edit(f, [](MotionRecord &m) { m.vCurve.fill(3); });
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        tickAt(f, 50);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonRecord"), Qt::LeftButton);
        // The playback display of that tick showed index 0, where v does not lag.
        QCOMPARE(f.lesson().motion().liveV, 3.0f);
        QVERIFY(f.IsRecording() && !f.IsPlaying());
    }

    void switchingWindowsKeepsARunGoing()
    {
        TForm1 &f = fx.make();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")));
        Control<GaugeBar>(f, "ScrollBarS")->setPosition(-15);
        QTest::mousePress(Control<GaugeBar>(f, "ScrollBarS"), Qt::LeftButton, {}, QPoint(10, 85)); // a gauge recording
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollBarS"), Qt::LeftButton, {}, QPoint(10, 85));
        QVERIFY(f.IsRecording());
        QVERIFY(WindowFixture::visitAnotherWindow(f));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0"))); // back where it was
        QVERIFY(f.IsRecording());
        // A focus that really moves to the bar still stops the run.
        Control<QPushButton>(f, "ButtonReset")->setFocus();
        Control<StartBar>(f, "ScrollBars0")->setFocus();
        QVERIFY(!f.IsRunning());
    }

    void keysDoNothingWhileTheRunButtonIsDisabled()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        const Curve before = f.lesson().motion().vCurve;
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        QVERIFY(f.IsPlaying());
        QVERIFY(QApplication::focusWidget() != Control<QPushButton>(f, "ButtonSmooth") && QApplication::focusWidget() != Control<QPushButton>(f, "ButtonReset"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Space);
        QVERIFY(f.IsPlaying());
        QVERIFY(f.lesson().motion().vCurve == before);
    }

    void resetDuringARun()
    {
        TForm1 &f = fx.make();
        fillRamp(f);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        tickAt(f, 300);
        QVERIFY(Control<GaugeBar>(f, "ScrollBarS")->position() != 0);
        QTest::mouseClick(Control<QPushButton>(f, "ButtonReset"), Qt::LeftButton);
        QVERIFY(!f.IsRunning());
        for (int i = 0; i < SampleCount; ++i)
            QVERIFY(f.lesson().motion().sCurve[i] == 0 && f.lesson().motion().vCurve[i] == 0 && f.lesson().motion().aCurve[i] == 0);
        QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), 0);
        QCOMPARE(Control<GaugeBar>(f, "ScrollbarV")->position(), 0);
        QVERIFY(!f.timeCursorShown());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")));
        QCOMPARE(f.lesson().motion().liveS, 0.0f);
    }
};

QTEST_MAIN(TestRunClock)
#include "tst_runclock.moc"
