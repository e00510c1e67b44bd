// What guides a first-time user, on a real window: the wheel over a
// start-value bar keeps bar and curve in agreement, a focus frame shows on the
// bar the user focused and on no other, tooltips and pointer shapes, and the
// status bar's hint until the first edit.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolTip>
#include <QWheelEvent>

#include <QCheckBox>
#include <QPushButton>

#include "controls.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "scenebox.h"
#include "mainwindow.h"
#include "windowfixture.h"

namespace {

void Wheel(QWidget *w, int notches)
{
    const QPoint pos(w->width() / 2, w->height() / 2);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Pixels of the focus frame's blue along the bar's left edge.
int FrameBlue(QWidget *bar)
{
    const QImage img = bar->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        n += QColor(img.pixel(1, y)) == QColor(0x1565C0) ? 1 : 0;
    return n;
}

} // namespace

class TestGuidance : public QObject {
    Q_OBJECT
    WindowFixture fx;

private slots:
    void cleanup() { fx.close(); }

    void theWheelMovesBarAndCurveTogether_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("notches");
        QTest::newRow("v bar, two notches up") << "ScrollBarv0" << 2;
        QTest::newRow("s bar, one notch down") << "ScrollBars0" << -1;
    }
    void theWheelMovesBarAndCurveTogether()
    {
        QFETCH(QString, bar);
        QFETCH(int, notches);
        TForm1 &f = fx.make();
        auto *b = f.findChild<StartBar *>(bar);
        QVERIFY(!b->hasFocus() || bar == QLatin1String("ScrollBars0"));
        Wheel(b, notches);
        QCOMPARE(b->value(), -notches);
        const Curve &curve = bar == QLatin1String("ScrollBars0") ? f.lesson().motion().sCurve : f.lesson().motion().vCurve;
        // The first sample is the bar's value, as the bar's own arrow keys would leave it.
        QCOMPARE_LE(qAbs(double(curve[0]) - BarPosToValue(b->value(), 10)), 1e-6);
        f.TimerTimer(); // a repaint keeps the bar where it is
        QCOMPARE(b->value(), -notches);
    }

    void theFocusFrameShowsOnTheBarTheUserFocusedOnly()
    {
        TForm1 &f = fx.make();
        // At start the program gives the s bar the focus: no frame, the plain picture.
        QVERIFY(Control<StartBar>(f, "ScrollBars0")->hasFocus());
        QCOMPARE(FrameBlue(Control<StartBar>(f, "ScrollBars0")), 0);
        Control<StartBar>(f, "ScrollBarv0")->setFocus(Qt::TabFocusReason);
        QVERIFY(FrameBlue(Control<StartBar>(f, "ScrollBarv0")) > 100);
        QCOMPARE(FrameBlue(Control<StartBar>(f, "ScrollBars0")), 0);
        Control<StartBar>(f, "ScrollBars0")->setFocus(Qt::MouseFocusReason);
        QVERIFY(FrameBlue(Control<StartBar>(f, "ScrollBars0")) > 100);
        QCOMPARE(FrameBlue(Control<StartBar>(f, "ScrollBarv0")), 0);
    }

    // A 2-px line shape and a frame stay solid at whole ratios of device pixels.
    // (QWidget::render paints a fractional ratio through an image of ratio 1, so
    // 1.5 shows only on a real screen.)
    void shapesStaySolidAtAnyPixelRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("3") << 3.0;
    }
    void shapesStaySolidAtAnyPixelRatio()
    {
        QFETCH(double, ratio);
        ShapeControl line(Qt::black, Pen::Black, nullptr);
        line.resize(40, 2);
        ShapeControl frame(QColor(), Pen::Black, nullptr);
        frame.resize(40, 20);
        for (ShapeControl *shape : {&line, &frame}) {
            QImage img(qRound(shape->width() * ratio), qRound(shape->height() * ratio), QImage::Format_RGB32);
            img.setDevicePixelRatio(ratio);
            img.fill(Qt::white);
            shape->render(&img, QPoint(), QRegion(), QWidget::DrawChildren); // the shape alone, on white
            const int edge = std::max(1, qRound(ratio));
            for (int x = 0; x < img.width(); ++x)
                for (int k = 0; k < edge; ++k) {
                    QCOMPARE(img.pixel(x, k), qRgb(0, 0, 0));                  // top edge
                    QCOMPARE(img.pixel(x, img.height() - 1 - k), qRgb(0, 0, 0)); // bottom edge
                }
            for (int y = 0; y < img.height(); ++y)
                QCOMPARE(img.pixel(img.width() - 1, y), qRgb(0, 0, 0)); // the right edge is there
            if (shape == &frame) // inside the frame nothing but the white below
                QCOMPARE(img.pixel(img.width() / 2, img.height() / 2), qRgb(255, 255, 255));
        }
    }

    // A clear shape without an outline draws nothing and is left out of the
    // repaints around it, yet it still takes the mouse; a fill given later shows,
    // and taking it away shows what lies below again.
    void aClearShapeIsLeftOutUntilItHasAFill()
    {
        QWidget window;
        window.resize(60, 40);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        auto *shape = new ShapeControl(QColor(), Pen::None, &window);
        shape->setGeometry(10, 10, 30, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto centre = [&] {
            QCoreApplication::processEvents();
            const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
            return shot.pixel((QPointF(25, 20) * shot.width() / window.width()).toPoint());
        };
        QTRY_COMPARE(centre(), qRgb(255, 255, 255));
        QTest::mouseMove(shape, QPoint(15, 10));
        QTRY_COMPARE(QApplication::widgetAt(shape->mapToGlobal(QPoint(15, 10))), shape);
        shape->setFill(Qt::red);
        QTRY_COMPARE(centre(), qRgb(255, 0, 0));
        shape->setFill(QColor());
        QTRY_COMPARE(centre(), qRgb(255, 255, 255));
    }

    void controlsExplainThemselves()
    {
        ManualRunClock clock;
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1024, 768), &clock, false});
        w.show();
        TForm1 &f = w.form();
        for (QWidget *c : std::initializer_list<QWidget *>{static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")), Control<GaugeBar>(f, "ScrollbarV"), Control<QPushButton>(f, "ButtonPlay"),
                                                          Control<QPushButton>(f, "ButtonRecord"), Control<QPushButton>(f, "ButtonReset"), Control<QPushButton>(f, "ButtonSmooth"), Control<QCheckBox>(f, "CheckBoxa"),
                                                          Control<QCheckBox>(f, "CheckBoxSkala")})
            QVERIFY2(!c->toolTip().isEmpty() && !c->statusTip().isEmpty(), qPrintable(c->objectName()));
        // The diagrams explain themselves in the status bar (drawingSurfacesShowNoTooltip).
        for (QWidget *c : {Control<PaintBox>(f, "sbox"), Control<PaintBox>(f, "vbox")})
            QVERIFY2(!c->statusTip().isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(Control<PaintBox>(f, "sbox")->cursor().shape(), Qt::CrossCursor);
        // The car: an open hand over it, a closed one while it is dragged, none beside it.
        const int carLeft = int(PosToPixel(0));
        f.sceneHover(carLeft + 100, 50);
        QCOMPARE(Control<SceneBox>(f, "autoBox")->cursor().shape(), Qt::OpenHandCursor);
        f.sceneHover(carLeft - 100, 50);
        QCOMPARE(Control<SceneBox>(f, "autoBox")->cursor().shape(), Qt::ArrowCursor);

        // The status bar names the bar the arrow keys move, outside the content.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Control<QPushButton>(f, "ButtonPlay")->setFocus(Qt::OtherFocusReason);
        Control<StartBar>(f, "ScrollBars0")->setFocus(Qt::OtherFocusReason);
        auto *keys = w.statusBar()->findChild<QLabel *>(QStringLiteral("keyTarget"));
        QVERIFY(keys);
        QTRY_COMPARE(keys->text(), QStringLiteral("Pfeiltasten: Startwert s"));
        Control<QPushButton>(f, "ButtonPlay")->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(keys->text().isEmpty());

        // The drawing hint stays until the first edit.
        auto *hint = w.statusBar()->findChild<QLabel *>(QStringLiteral("firstHint"));
        QVERIFY(hint && hint->text().contains(QStringLiteral("freihand zeichnen")));
        QTest::mousePress(Control<PaintBox>(f, "vbox"), Qt::RightButton, {}, QPoint(100, 40));
        QTest::mouseRelease(Control<PaintBox>(f, "vbox"), Qt::RightButton, {}, QPoint(300, 40));
        QTRY_VERIFY(!w.statusBar()->findChild<QLabel *>(QStringLiteral("firstHint")));

        // A closed hand while the car is dragged, wherever the pointer is.
        const int carNow = int(PosToPixel(f.lesson().motion().liveS));
        f.AutoBoxMouseDown(carNow + 10);
        QVERIFY(f.lesson().input().carGrabbed);
        f.sceneHover(carNow - 200, 50);
        QCOMPARE(Control<SceneBox>(f, "autoBox")->cursor().shape(), Qt::ClosedHandCursor);
        f.AutoBoxMouseUp();
        f.StopRun();
    }

    // No tooltip lies over what is drawn on or watched: the diagrams and their
    // frames, the scene with the car, the dials, the time cursor. Their hints
    // are in the status bar; the buttons and bars keep their tooltips.
    void drawingSurfacesShowNoTooltip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tip");
        for (const char *name : {"sbox", "vbox", "abox", "ShapeRs", "ShapeRv", "ShapeRa", "autoBox", "Image32Tacho",
                                 "Image32Beschl", "Zeitlinie"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char *name : {"ButtonPlay", "CheckBoxa", "ScrollbarV"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }
    void drawingSurfacesShowNoTooltip()
    {
        QFETCH(QString, name);
        QFETCH(bool, tip);
        ManualRunClock clock;
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1024, 768), &clock, false});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TForm1 &f = w.form();
        Control<QCheckBox>(f, "CheckBoxa")->click(); // the acceleration diagram and its dial
        f.TimeStripMouse(200); // a held sample: the time cursor stands
        QWidget *c = f.findChild<QWidget *>(name);
        QVERIFY(c && c->isVisible());
        QVERIFY(!c->statusTip().isEmpty());
        QCOMPARE(c->toolTip().isEmpty(), !tip);

        QTRY_VERIFY(!QToolTip::isVisible());
        // Over the car itself on the scene, elsewhere in the middle.
        const QPoint at = c == Control<SceneBox>(f, "autoBox") ? QPoint(int(PosToPixel(f.lesson().motion().liveS)) + 100, 50) : c->rect().center();
        QVERIFY(Control<SceneBox>(f, "autoBox") != c || f.carAt(at.x(), at.y()));
        QHelpEvent help(QEvent::ToolTip, at, c->mapToGlobal(at));
        QApplication::sendEvent(c, &help);
        QCOMPARE(QToolTip::isVisible(), tip);
        if (tip)
            QCOMPARE(QToolTip::text(), c->toolTip());
        QToolTip::hideText();
    }

    // The program's window shows its first frame before it makes the menu
    // entries and the help texts: the frame looks the same without them, and
    // right after it they are all there, the keys working and the view entries
    // ticked as their boxes are.
    void menusAndHelpComeRightAfterTheFirstFrame()
    {
        ManualRunClock clock;
        clock.set(100);
        const TForm1::Options options{QSize(1280, 1024), &clock, false};
        MainWindow complete(options);
        MainWindow w(options, MainWindow::Start::FirstFrameFirst);
        QVERIFY(!w.action(QStringLiteral("actionUndo")));
        QVERIFY(Control<QPushButton>(w.form(), "ButtonPlay")->toolTip().isEmpty());
        QCOMPARE(w.menuBar()->actions().size(), complete.menuBar()->actions().size());
        QCOMPARE(w.grab().toImage(), complete.grab().toImage());

        Control<QCheckBox>(w.form(), "CheckBoxa")->click(); // before the entries exist
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(w.action(QStringLiteral("actionUndo")));
        QCOMPARE(w.shortcutHelp(), complete.shortcutHelp());
        QVERIFY(!Control<QPushButton>(w.form(), "ButtonPlay")->toolTip().isEmpty());
        QCOMPARE(Control<QPushButton>(w.form(), "ButtonPlay")->toolTip(), Control<QPushButton>(complete.form(), "ButtonPlay")->toolTip());
        QCOMPARE(Control<ShapeControl>(w.form(), "Zeitlinie")->cursor().shape(), Qt::SizeHorCursor);
        QVERIFY(w.action(QStringLiteral("actionAcceleration"))->isChecked());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_D);
        QVERIFY(w.action(QStringLiteral("actionThick"))->isChecked());
        w.completeStart(); // once only: nothing is made twice
        QCOMPARE(w.findChildren<QAction *>(QStringLiteral("actionUndo")).size(), 1);
    }

    // Space is the playback's key also after a click on a box or button, so a
    // teacher who has just ticked "Beschleunigung " pauses with it; a control
    // reached with Tab or its mnemonic keeps Space, as keyboard users expect.
    void spacePlaysUnlessTheFocusCameFromTheKeyboard_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("boxKeepsSpace");
        QTest::newRow("box clicked with the mouse") << int(Qt::MouseFocusReason) << false;
        QTest::newRow("box reached with Tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("box reached with Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::newRow("box reached with its mnemonic") << int(Qt::ShortcutFocusReason) << true;
    }
    void spacePlaysUnlessTheFocusCameFromTheKeyboard()
    {
        QFETCH(int, reason);
        QFETCH(bool, boxKeepsSpace);
        ManualRunClock clock;
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1280, 1024), &clock, false});
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        TForm1 &f = w.form();
        QCheckBox *box = Control<QCheckBox>(f, "CheckBoxa");
        if (reason == Qt::MouseFocusReason)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        else
            box->setFocus(Qt::FocusReason(reason));
        QVERIFY(box->hasFocus());
        const bool checked = box->isChecked();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->isChecked(), boxKeepsSpace ? !checked : checked);
        QCOMPARE(f.IsPlaying(), !boxKeepsSpace);
        if (!boxKeepsSpace) {
            // Paused by the same key, the focus still on the box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QVERIFY(f.lesson().run().isPaused());
            QCOMPARE(box->isChecked(), checked);
        }
        // A window opened and closed again gives the focus back with its Space as it was.
        QVERIFY(WindowFixture::visitAnotherWindow(w));
        QVERIFY(box->hasFocus());
        const bool before = box->isChecked();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->isChecked(), boxKeepsSpace ? !before : before);
    }
};

QTEST_MAIN(TestGuidance)
#include "tst_guidance.moc"
