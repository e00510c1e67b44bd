// Drawing curves with the mouse, the start-value bars and the scale switch,
// driven by real mouse and key events on a real window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "controls.h"
#include "diagramscaled.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "windowfixture.h"

class TestDrawing : public QObject {
    Q_OBJECT
    WindowFixture fx;

private slots:
    void cleanup() { fx.close(); }

    void aFastStrokeLeavesNoGaps()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(10, 75));
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(20, 45));
        QTest::mouseRelease(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(20, 45));
        for (int j = 10; j <= 20; ++j) {
            const double y = 75 + (-30 * (j - 10)) / 10.0;
            QCOMPARE(f.lesson().motion().sCurve[j], float(RowValue(y, 10)));
        }
        QCOMPARE(f.lesson().motion().sCurve[21], 0.0f);
        // v and a follow the edit at once.
        QCOMPARE_LE(qAbs(f.lesson().motion().vCurve[12] - (f.lesson().motion().sCurve[13] - f.lesson().motion().sCurve[12]) / f.lesson().motion().timeStep), 1e-3);
        QVERIFY(f.waitingForPaint().has(DiagramS) && f.waitingForPaint().has(DiagramV) && f.waitingForPaint().has(DiagramA));
        QVERIFY(!f.lesson().gesture(DiagramS).drawing());
    }

    void aStrokeLeavingToTheRightKeepsTheLinesHeights()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(740, 75));
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(800, 0)); // the left button holds sbox: x goes beyond its width
        for (int j = 740; j <= 749; ++j) {
            const double y = 75 + (-75 * (j - 740)) / 60.0;
            QCOMPARE(f.lesson().motion().sCurve[j], float(RowValue(y, 10)));
        }
        QVERIFY(f.lesson().motion().sCurve[749] < 2.0f); // not the pointer's 10 m
        QCOMPARE(f.lesson().motion().liveS, 10.0f);       // the car follows the pointer's row
        QTest::mouseRelease(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(800, 0));
    }

    void aPressInTheCatchAreaIsClampedOntoTheDiagram()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<ShapeControl>(f, "Shapes"), Qt::LeftButton, {}, QPoint(0, 1)); // 20 px left of and 9 px above sbox
        QCOMPARE(f.lesson().gesture(DiagramS).penX(), 0);
        QCOMPARE(f.lesson().gesture(DiagramS).penY(), 0);
        QCOMPARE(f.lesson().gestureStart(), 0);
        QVERIFY(f.lesson().gesture(DiagramS).drawing());
        // Moves are not clamped: while pen and pointer stay left of column 0 nothing is written.
        QTest::mouseMove(Control<ShapeControl>(f, "Shapes"), QPoint(5, 40));
        QCOMPARE(f.lesson().motion().sCurve[0], 10.0f); // the pen's column keeps the pen's row
        WindowFixture::edit(f, [](MotionRecord &m) { m.sCurve[0] = 0; });
        QTest::mouseMove(Control<ShapeControl>(f, "Shapes"), QPoint(2, 60));
        QCOMPARE(f.lesson().gesture(DiagramS).penX(), -18);
        QCOMPARE(f.lesson().motion().sCurve[0], 0.0f);
        QTest::mouseRelease(Control<ShapeControl>(f, "Shapes"), Qt::LeftButton, {}, QPoint(2, 60));
    }

    void theFrameForwardsShiftedByItsOutline()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<ShapeControl>(f, "ShapeRv"), Qt::LeftButton, {}, QPoint(0, 151));
        QCOMPARE(f.lesson().gesture(DiagramV).penX(), 0);
        QCOMPARE(f.lesson().gesture(DiagramV).penY(), 149);
        QVERIFY(f.lesson().gesture(DiagramV).drawing() && !f.lesson().gesture(DiagramS).drawing());
        QTest::mouseRelease(Control<ShapeControl>(f, "ShapeRv"), Qt::LeftButton, {}, QPoint(0, 151));
    }

    void ctrlHoldsTheHeight()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(110, 50));
        QTest::mouseEvent(QTest::MouseMove, Control<PaintBox>(f, "sbox"), Qt::NoButton, Qt::ControlModifier, QPoint(130, 20));
        for (int j = 110; j <= 130; ++j)
            QCOMPARE(f.lesson().motion().sCurve[j], float(RowValue(50, 10)));
        QCOMPARE(f.lesson().gesture(DiagramS).penY(), 50);
        // Without Ctrl the stroke continues from the held height.
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(140, 60));
        QCOMPARE(f.lesson().motion().sCurve[140], float(RowValue(60, 10)));
        QCOMPARE(f.lesson().motion().sCurve[135], float(RowValue(55, 10)));
        QTest::mouseRelease(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(140, 60));
    }

    void aRightButtonLineIsWrittenOnRelease()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "vbox"), Qt::RightButton, {}, QPoint(100, 75));
        QVERIFY(f.lesson().gesture(DiagramV).lineMode());
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(200, 15));
        // The rubber band shows on the box, not in the curve.
        QCOMPARE(QColor(Control<PaintBox>(f, "vbox")->surface().pixel(110, 69)), QColor(Qt::black));
        QCOMPARE(f.lesson().motion().vCurve[150], 0.0f);
        f.vboxPaint(); // any repaint erases the rubber band
        QCOMPARE(QColor(Control<PaintBox>(f, "vbox")->surface().pixel(110, 69)), QColor(Qt::white));
        QTest::mouseRelease(Control<PaintBox>(f, "vbox"), Qt::RightButton, {}, QPoint(200, 15));
        QVERIFY(!f.lesson().gesture(DiagramV).lineMode() && !f.lesson().gesture(DiagramV).drawing());
        for (int j : {100, 150, 200})
            QCOMPARE(f.lesson().motion().vCurve[j], float(RowValue(75 + (-60 * (j - 100)) / 100.0, 10)));
        QCOMPARE(f.lesson().motion().vCurve[99], 0.0f);
        QCOMPARE(f.lesson().motion().vCurve[201], 0.0f);
        // a is constant along the line; s starts where it was and rises along it.
        QCOMPARE_LE(qAbs(f.lesson().motion().aCurve[150] - 0.08f / f.lesson().motion().timeStep), 1e-2);
        QCOMPARE_LE(qAbs(f.lesson().motion().sCurve[100]), 1e-6);
        QVERIFY(f.lesson().motion().sCurve[200] > f.lesson().motion().sCurve[150] && f.lesson().motion().sCurve[150] > f.lesson().motion().sCurve[101]);
        QCOMPARE(f.lesson().motion().sCurve[300], f.lesson().motion().sCurve[250]); // no velocity after the line
    }

    void aRightButtonLineEndsWithItsReleaseOutside()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::RightButton, {}, QPoint(100, 75));
        // Released over the "abfahren!" button: the line is written as a left release there would write it.
        const QPoint end = Control<PaintBox>(f, "sbox")->mapFrom(&f, QPoint(900, 160));
        WindowFixture::release(Control<PaintBox>(f, "sbox"), end, Qt::RightButton);
        QVERIFY(!f.lesson().gesture(DiagramS).drawing() && !f.lesson().gesture(DiagramS).lineMode());
        QCOMPARE(end.x() > 749, true);
        for (int j : {100, 300, 749})
            QCOMPARE(f.lesson().motion().sCurve[j],
                     float(RowValue(75 + double((end.y() - 75) * (j - 100)) / (end.x() - 100), 10)));
        QCOMPARE(f.lesson().motion().sCurve[99], 0.0f);
        // A move with no button over the diagram draws no rubber band and writes nothing.
        const Curve before = f.lesson().motion().sCurve;
        f.TimerTimer();
        WindowFixture::move(Control<PaintBox>(f, "sbox"), QPoint(300, 20), Qt::NoButton);
        QCOMPARE(f.lesson().motion().sCurve, before);
        QCOMPARE(QColor(Control<PaintBox>(f, "sbox")->surface().pixel(200, 47)), QColor(Qt::white));
    }

    void aVStrokeIsSmoothedOnRelease()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "vbox"), Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(110, 60));
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(111, 0));
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(112, 60));
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(120, 60));
        QCOMPARE(f.lesson().motion().vCurve[111], 10.0f);
        QTest::mouseRelease(Control<PaintBox>(f, "vbox"), Qt::LeftButton, {}, QPoint(120, 60));
        // Every pass rejects the spike's averages, so one three-point mean remains.
        const float base = float(RowValue(60, 10));
        for (int j : {110, 111, 112})
            QCOMPARE_LE(qAbs(f.lesson().motion().vCurve[j] - (base + (10.0f - base) / 3)), 1e-4);
        QCOMPARE_LE(qAbs(f.lesson().motion().vCurve[105] - base), 1e-5);
    }

    // The values over the scene show what the pen sets: drawn beside the v
    // diagram it moves v alone, and the values follow with the next frame.
    void theValuesFollowThePenBesideV()
    {
        TForm1 &f = fx.make();
        f.SetShowValues(true);
        QTest::mousePress(Control<PaintBox>(f, "vbox"), Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(110, 60));
        f.TimerTimer();
        const MotionRecord &m = f.lesson().motion();
        const float s = m.liveS, v = m.liveV;
        QTest::mouseMove(Control<PaintBox>(f, "vbox"), QPoint(-30, 30));
        f.TimerTimer();
        QCOMPARE(m.liveS, s);
        QVERIFY(m.liveV != v);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        QTest::mouseRelease(Control<PaintBox>(f, "vbox"), Qt::LeftButton, {}, QPoint(-30, 30));
    }

    void aLostLeftReleaseDoesNotHoldTheDiagram()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(100, 75));
        // The release went elsewhere; the next move, with no button held, is over v.
        WindowFixture::move(Control<PaintBox>(f, "sbox"), Control<PaintBox>(f, "sbox")->mapFrom(&f, QPoint(59 + 300, 331 + 20)), Qt::NoButton);
        for (int j = 100; j <= 300; ++j)
            QCOMPARE(f.lesson().motion().sCurve[j], 0.0f);
        QVERIFY(!f.lesson().gesture(DiagramV).drawing());
    }

    void aPressDuringARunEndsIt()
    {
        TForm1 &f = fx.make();
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        QVERIFY(f.IsPlaying());
        QTest::mousePress(Control<PaintBox>(f, "abox"), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!f.IsRunning());
    }

    void oneArrowStepShiftsTheWholeCurve_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("coarse");
        QTest::addColumn<double>("step");
        QTest::newRow("s bar") << "ScrollBars0" << false << 10.0 / 75;
        QTest::newRow("v bar") << "ScrollBarv0" << false << 10.0 / 75;
        QTest::newRow("v bar, coarse scale") << "ScrollBarv0" << true << 25.0 / 75;
        QTest::newRow("a bar, coarse scale") << "ScrollBara0" << true << 50.0 / 75;
    }
    void oneArrowStepShiftsTheWholeCurve()
    {
        QFETCH(QString, bar);
        QFETCH(bool, coarse);
        QFETCH(double, step);
        TForm1 &f = fx.make();
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8)); // shows the a block and its bar
        if (coarse)
            QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxSkala"), Qt::LeftButton, {}, QPoint(5, 8));
        auto *scrollBar = f.findChild<QScrollBar *>(bar);
        scrollBar->setFocus();
        QVERIFY(scrollBar->hasFocus());
        QTest::keyClick(scrollBar, Qt::Key_Up);
        QCOMPARE(scrollBar->value(), -1);
        const Curve &curve = bar == "ScrollBars0" ? f.lesson().motion().sCurve
            : bar == "ScrollBarv0"                ? f.lesson().motion().vCurve
                                                  : f.lesson().motion().aCurve;
        for (int i : {0, 400, 749})
            QCOMPARE_LE(qAbs(curve[i] - step), 1e-6);
        if (bar == "ScrollBarv0") // position gains a ramp: sample i rises by i * dt * step
            QCOMPARE_LE(qAbs(f.lesson().motion().sCurve[749] - 749 * f.lesson().motion().timeStep * step), 1e-4);
        if (bar == "ScrollBars0")
            QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), -1);
    }

    void aFocusedBarSnapsTheFirstSample()
    {
        TForm1 &f = fx.make();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")));
        // A pen left of the diagram puts sample 0 on row 67.125, i.e. 1.05 m.
        QTest::mousePress(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(5, 68));
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(-8, 68));
        QTest::mouseMove(Control<PaintBox>(f, "sbox"), QPoint(56, 61));
        QTest::mouseRelease(Control<PaintBox>(f, "sbox"), Qt::LeftButton, {}, QPoint(56, 61));
        QCOMPARE(f.lesson().motion().sCurve[0], 1.05f);
        f.TimerTimer(); // the repaint sets the bar to -8, and the focused bar shifts the curve
        QCOMPARE(Control<StartBar>(f, "ScrollBars0")->value(), -8);
        QCOMPARE_LE(qAbs(f.lesson().motion().sCurve[0] - 1.0666667f), 1e-6);
        QCOMPARE(f.lesson().motion().liveS, f.lesson().motion().sCurve[0]);
        QCOMPARE(Control<GaugeBar>(f, "ScrollBarS")->position(), -8);
        // The shift the repaint made shows with the next frame.
        QVERIFY(f.waitingForPaint().has(DiagramS));
        f.TimerTimer();
        QVERIFY(!f.waitingForPaint().has(DiagramS));
        QImage expected;
        PaintDiagramScaled(expected, f.lesson().motion().sCurve, f.lesson().motion().sScale, 1.0, false);
        QCOMPARE(f.diagramImage(DiagramS), expected);
        QCOMPARE(Control<StartBar>(f, "ScrollBars0")->value(), -8);
    }

    void repeatedEditsKeepEverySampleFinite()
    {
        // Each round dips one s sample and zeroes a from there on, which triples
        // the final velocity; the curves must saturate, not turn to inf and NaN.
        TForm1 &f = fx.make();
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        auto stroke = [](PaintBox *box, QPoint from, QPoint to) {
            QTest::mousePress(box, Qt::LeftButton, {}, from);
            QTest::mouseMove(box, to);
            QTest::mouseRelease(box, Qt::LeftButton, {}, to);
        };
        stroke(Control<PaintBox>(f, "sbox"), QPoint(1, 75), QPoint(749, 1));
        for (int q = 2; q <= 170; q += 2) {
            stroke(Control<PaintBox>(f, "sbox"), QPoint(q, 75), QPoint(q, 75));
            stroke(Control<PaintBox>(f, "abox"), QPoint(q, 75), QPoint(749, 75));
        }
        float largest = 0;
        for (const Curve *c : {&f.lesson().motion().sCurve, &f.lesson().motion().vCurve, &f.lesson().motion().aCurve})
            for (float x : *c) {
                QVERIFY(std::isfinite(x));
                largest = std::max(largest, std::abs(x));
            }
        QCOMPARE_EQ(largest, std::numeric_limits<float>::max()); // the edits did reach the limit
        QTest::mouseClick(Control<QPushButton>(f, "ButtonPlay"), Qt::LeftButton);
        fx.clock.advance(5.0);
        f.TimerTimer();
        QVERIFY(std::isfinite(f.lesson().motion().liveS) && std::isfinite(f.lesson().motion().liveV));
    }

    void theScaleSwitchRedrawsAtOnce()
    {
        TForm1 &f = fx.make();
        WindowFixture::edit(f, [](MotionRecord &m) { m.vCurve.fill(5.0f); }, DiagramSet::of(DiagramV));
        f.TimerTimer();
        QCOMPARE(QColor(Control<PaintBox>(f, "vbox")->surface().pixel(310, 38)), QColor(0xFF0000));
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxSkala"), Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(QColor(Control<PaintBox>(f, "vbox")->surface().pixel(310, 60)), QColor(0xFF0000));
        QCOMPARE(QColor(Control<PaintBox>(f, "vbox")->surface().pixel(310, 38)), QColor(Qt::white));
        QCOMPARE(f.lesson().motion().vScale, 25.0f);
        QCOMPARE(f.lesson().motion().aScale, 50.0f);
        QCOMPARE(Control<QLabel>(f, "Labelvmax")->text(), QStringLiteral("+25"));
        QCOMPARE(Control<QLabel>(f, "Labelamin")->text(), QStringLiteral("-50"));
        QCOMPARE(f.lesson().motion().vCurve[0], 5.0f); // no data changes
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
