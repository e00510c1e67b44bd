// Drawing curves with the mouse, the start-value bars and the scale switch,
// driven by real mouse and key events on a real window.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "controls.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "windowfixture.h"

class TestDrawing : public QObject {
    Q_OBJECT
    WindowFixture fx;

private slots:
    void cleanup() { fx.form.reset(); }

    void aFastStrokeLeavesNoGaps()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.sbox, Qt::LeftButton, {}, QPoint(10, 75));
        QTest::mouseMove(f.sbox, QPoint(20, 45));
        QTest::mouseRelease(f.sbox, Qt::LeftButton, {}, QPoint(20, 45));
        for (int j = 10; j <= 20; ++j) {
            const double y = 75 + (-30 * (j - 10)) / 10.0;
            QCOMPARE(f.motion.sCurve[j], float(RowValue(y, 10)));
        }
        QCOMPARE(f.motion.sCurve[21], 0.0f);
        // v and a follow the edit at once.
        QCOMPARE_LE(qAbs(f.motion.vCurve[12] - (f.motion.sCurve[13] - f.motion.sCurve[12]) / f.motion.timeStep), 1e-3);
        QVERIFY(f.sDirty && f.vDirty && f.aDirty);
        QVERIFY(!f.sDrawing);
    }

    void aStrokeLeavingToTheRightKeepsTheLinesHeights()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.sbox, Qt::LeftButton, {}, QPoint(740, 75));
        QTest::mouseMove(f.sbox, QPoint(800, 0)); // the left button holds sbox: x goes beyond its width
        for (int j = 740; j <= 749; ++j) {
            const double y = 75 + (-75 * (j - 740)) / 60.0;
            QCOMPARE(f.motion.sCurve[j], float(RowValue(y, 10)));
        }
        QVERIFY(f.motion.sCurve[749] < 2.0f); // not the pointer's 10 m
        QCOMPARE(f.motion.liveS, 10.0f);       // the car follows the pointer's row
        QTest::mouseRelease(f.sbox, Qt::LeftButton, {}, QPoint(800, 0));
    }

    void aPressInTheCatchAreaIsClampedOntoTheDiagram()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.Shapes, Qt::LeftButton, {}, QPoint(0, 1)); // 20 px left of and 9 px above sbox
        QCOMPARE(f.sPenX, 0);
        QCOMPARE(f.sPenY, 0);
        QCOMPARE(f.gestureStart, 0);
        QVERIFY(f.sDrawing);
        // Moves are not clamped: while pen and pointer stay left of column 0 nothing is written.
        QTest::mouseMove(f.Shapes, QPoint(5, 40));
        QCOMPARE(f.motion.sCurve[0], 10.0f); // the pen's column keeps the pen's row
        f.motion.sCurve[0] = 0;
        QTest::mouseMove(f.Shapes, QPoint(2, 60));
        QCOMPARE(f.sPenX, -18);
        QCOMPARE(f.motion.sCurve[0], 0.0f);
        QTest::mouseRelease(f.Shapes, Qt::LeftButton, {}, QPoint(2, 60));
    }

    void theFrameForwardsShiftedByItsOutline()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.ShapeRv, Qt::LeftButton, {}, QPoint(0, 151));
        QCOMPARE(f.vPenX, 0);
        QCOMPARE(f.vPenY, 149);
        QVERIFY(f.vDrawing && !f.sDrawing);
        QTest::mouseRelease(f.ShapeRv, Qt::LeftButton, {}, QPoint(0, 151));
    }

    void ctrlHoldsTheHeight()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.sbox, Qt::LeftButton, {}, QPoint(100, 50));
        QTest::mouseMove(f.sbox, QPoint(110, 50));
        QTest::mouseEvent(QTest::MouseMove, f.sbox, Qt::NoButton, Qt::ControlModifier, QPoint(130, 20));
        for (int j = 110; j <= 130; ++j)
            QCOMPARE(f.motion.sCurve[j], float(RowValue(50, 10)));
        QCOMPARE(f.sPenY, 50);
        // Without Ctrl the stroke continues from the held height.
        QTest::mouseMove(f.sbox, QPoint(140, 60));
        QCOMPARE(f.motion.sCurve[140], float(RowValue(60, 10)));
        QCOMPARE(f.motion.sCurve[135], float(RowValue(55, 10)));
        QTest::mouseRelease(f.sbox, Qt::LeftButton, {}, QPoint(140, 60));
    }

    void aRightButtonLineIsWrittenOnRelease()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.vbox, Qt::RightButton, {}, QPoint(100, 75));
        QVERIFY(f.vLineMode);
        QTest::mouseMove(f.vbox, QPoint(200, 15));
        // The rubber band shows on the box, not in the curve.
        QCOMPARE(QColor(f.vbox->surface().pixel(110, 69)), QColor(Qt::black));
        QCOMPARE(f.motion.vCurve[150], 0.0f);
        f.vboxPaint(); // any repaint erases the rubber band
        QCOMPARE(QColor(f.vbox->surface().pixel(110, 69)), QColor(Qt::white));
        QTest::mouseRelease(f.vbox, Qt::RightButton, {}, QPoint(200, 15));
        QVERIFY(!f.vLineMode && !f.vDrawing);
        for (int j : {100, 150, 200})
            QCOMPARE(f.motion.vCurve[j], float(RowValue(75 + (-60 * (j - 100)) / 100.0, 10)));
        QCOMPARE(f.motion.vCurve[99], 0.0f);
        QCOMPARE(f.motion.vCurve[201], 0.0f);
        // a is constant along the line; s starts where it was and rises along it.
        QCOMPARE_LE(qAbs(f.motion.aCurve[150] - 0.08f / f.motion.timeStep), 1e-2);
        QCOMPARE_LE(qAbs(f.motion.sCurve[100]), 1e-6);
        QVERIFY(f.motion.sCurve[200] > f.motion.sCurve[150] && f.motion.sCurve[150] > f.motion.sCurve[101]);
        QCOMPARE(f.motion.sCurve[300], f.motion.sCurve[250]); // no velocity after the line
    }

    void aReleaseOutsideLeavesARightButtonGestureOpen()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.sbox, Qt::RightButton, {}, QPoint(100, 75));
        // Released over the "abfahren!" button: the s diagram never hears of it.
        WindowFixture::release(f.sbox, f.sbox->mapFrom(&f, QPoint(900, 160)), Qt::RightButton);
        QVERIFY(f.sDrawing && f.sLineMode);
        QCOMPARE(f.motion.sCurve[100], 0.0f);
        // A move with no button over the diagram still draws the rubber band from the press point.
        WindowFixture::move(f.sbox, QPoint(300, 20), Qt::NoButton);
        QCOMPARE(QColor(f.sbox->surface().pixel(180, 53)), QColor(Qt::black));
        QCOMPARE(f.motion.sCurve[180], 0.0f);
    }

    void aVStrokeIsSmoothedOnRelease()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.vbox, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(f.vbox, QPoint(110, 60));
        QTest::mouseMove(f.vbox, QPoint(111, 0));
        QTest::mouseMove(f.vbox, QPoint(112, 60));
        QTest::mouseMove(f.vbox, QPoint(120, 60));
        QCOMPARE(f.motion.vCurve[111], 10.0f);
        QTest::mouseRelease(f.vbox, Qt::LeftButton, {}, QPoint(120, 60));
        // Every pass rejects the spike's averages, so one three-point mean remains.
        const float base = float(RowValue(60, 10));
        for (int j : {110, 111, 112})
            QCOMPARE_LE(qAbs(f.motion.vCurve[j] - (base + (10.0f - base) / 3)), 1e-4);
        QCOMPARE_LE(qAbs(f.motion.vCurve[105] - base), 1e-5);
    }

    void aLostLeftReleaseDoesNotHoldTheDiagram()
    {
        TForm1 &f = fx.make();
        QTest::mousePress(f.sbox, Qt::LeftButton, {}, QPoint(100, 75));
        // The release went elsewhere; the next move, with no button held, is over v.
        WindowFixture::move(f.sbox, f.sbox->mapFrom(&f, QPoint(59 + 300, 331 + 20)), Qt::NoButton);
        for (int j = 100; j <= 300; ++j)
            QCOMPARE(f.motion.sCurve[j], 0.0f);
        QVERIFY(!f.vDrawing);
    }

    void aPressDuringARunEndsIt()
    {
        TForm1 &f = fx.make();
        QTest::mouseClick(f.ButtonPlay, Qt::LeftButton);
        QVERIFY(f.IsPlaying());
        QTest::mousePress(f.abox, Qt::LeftButton, {}, QPoint(10, 10));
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
        QTest::mouseClick(f.CheckBoxa, Qt::LeftButton, {}, QPoint(5, 8)); // shows the a block and its bar
        if (coarse)
            QTest::mouseClick(f.CheckBoxSkala, Qt::LeftButton, {}, QPoint(5, 8));
        auto *scrollBar = f.findChild<QScrollBar *>(bar);
        scrollBar->setFocus();
        QVERIFY(scrollBar->hasFocus());
        QTest::keyClick(scrollBar, Qt::Key_Up);
        QCOMPARE(scrollBar->value(), -1);
        const Curve &curve = bar == "ScrollBars0" ? f.motion.sCurve
            : bar == "ScrollBarv0"                ? f.motion.vCurve
                                                  : f.motion.aCurve;
        for (int i : {0, 400, 749})
            QCOMPARE_LE(qAbs(curve[i] - step), 1e-6);
        if (bar == "ScrollBarv0") // position gains a ramp: sample i rises by i * dt * step
            QCOMPARE_LE(qAbs(f.motion.sCurve[749] - 749 * f.motion.timeStep * step), 1e-4);
        if (bar == "ScrollBars0")
            QCOMPARE(f.ScrollBarS->position(), -1);
    }

    void aFocusedBarSnapsTheFirstSample()
    {
        TForm1 &f = fx.make();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.ScrollBars0));
        // A pen left of the diagram puts sample 0 on row 67.125, i.e. 1.05 m.
        QTest::mousePress(f.sbox, Qt::LeftButton, {}, QPoint(5, 68));
        QTest::mouseMove(f.sbox, QPoint(-8, 68));
        QTest::mouseMove(f.sbox, QPoint(56, 61));
        QTest::mouseRelease(f.sbox, Qt::LeftButton, {}, QPoint(56, 61));
        QCOMPARE(f.motion.sCurve[0], 1.05f);
        f.TimerTimer(); // the repaint sets the bar to -8, and the focused bar shifts the curve
        QCOMPARE(f.ScrollBars0->value(), -8);
        QCOMPARE_LE(qAbs(f.motion.sCurve[0] - 1.0666667f), 1e-6);
        QCOMPARE(f.motion.liveS, f.motion.sCurve[0]);
        QCOMPARE(f.ScrollBarS->position(), -8);
        QVERIFY(f.sDirty == false); // the shift shows with the next repaint only
    }

    void repeatedEditsKeepEverySampleFinite()
    {
        // Each round dips one s sample and zeroes a from there on, which triples
        // the final velocity; the curves must saturate, not turn to inf and NaN.
        TForm1 &f = fx.make();
        QTest::mouseClick(f.CheckBoxa, Qt::LeftButton, {}, QPoint(5, 8));
        auto stroke = [](PaintBox *box, QPoint from, QPoint to) {
            QTest::mousePress(box, Qt::LeftButton, {}, from);
            QTest::mouseMove(box, to);
            QTest::mouseRelease(box, Qt::LeftButton, {}, to);
        };
        stroke(f.sbox, QPoint(1, 75), QPoint(749, 1));
        for (int q = 2; q <= 170; q += 2) {
            stroke(f.sbox, QPoint(q, 75), QPoint(q, 75));
            stroke(f.abox, QPoint(q, 75), QPoint(749, 75));
        }
        float largest = 0;
        for (const Curve *c : {&f.motion.sCurve, &f.motion.vCurve, &f.motion.aCurve})
            for (float x : *c) {
                QVERIFY(std::isfinite(x));
                largest = std::max(largest, std::abs(x));
            }
        QCOMPARE_EQ(largest, std::numeric_limits<float>::max()); // the edits did reach the limit
        QTest::mouseClick(f.ButtonPlay, Qt::LeftButton);
        fx.clock.advance(5.0);
        f.TimerTimer();
        QVERIFY(std::isfinite(f.motion.liveS) && std::isfinite(f.motion.liveV));
    }

    void theScaleSwitchRedrawsAtOnce()
    {
        TForm1 &f = fx.make();
        f.motion.vCurve.fill(5.0f);
        f.vDirty = true;
        f.TimerTimer();
        QCOMPARE(QColor(f.vbox->surface().pixel(310, 38)), QColor(0xFF0000));
        QTest::mouseClick(f.CheckBoxSkala, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(QColor(f.vbox->surface().pixel(310, 60)), QColor(0xFF0000));
        QCOMPARE(QColor(f.vbox->surface().pixel(310, 38)), QColor(Qt::white));
        QCOMPARE(f.motion.vScale, 25.0f);
        QCOMPARE(f.motion.aScale, 50.0f);
        QCOMPARE(f.Labelvmax->text(), QStringLiteral("+25"));
        QCOMPARE(f.Labelamin->text(), QStringLiteral("-50"));
        QCOMPARE(f.motion.vCurve[0], 5.0f); // no data changes
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
