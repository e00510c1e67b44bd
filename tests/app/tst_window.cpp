// The window as built: every component of the layout table with its name,
// kind, place, caption and visibility, the stacking that routes the mouse, and
// the state right after start-up.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "controls.h"
#include "deferrediconstyle.h"
#include "diagramscaled.h"
#include "earlywork.h"
#include "dialimage.h"
#include "gaugebar.h"
#include "layout.h"
#include "runclock.h"
#include "tform1.h"
#include "windowfixture.h"

// Builds the real main window for a test, then compares its widgets, pictures and lesson state
// with the layout table, with freshly painted diagrams or with fixed numbers. Functions ending in
// _data supply rows that the test of the same name fetches one at a time. Most tests get their
// window from makeForm, which runs it on a hand-driven clock; the start-up picture test takes one
// from WindowFixture, which lets it choose the pixel ratio. Ticks, button handlers and clicks are
// called directly, so a test decides when a repaint may happen. The first tests need no window and
// check the work done ahead of it.
class TestWindow : public QObject {
    Q_OBJECT

    ManualRunClock clock;
    // Declared after the clock on purpose: members are destroyed in reverse order, so the window,
    // which was handed the clock's address, goes before the clock does.
    std::unique_ptr<TForm1> form;

    // The window stays owned by the fixture and the caller gets only a reference, valid until
    // cleanup or the next call. The screen size is passed in, so the start-up layout does not
    // depend on the machine that runs the test.
    TForm1 &makeForm(QSize screen = QSize(1024, 768))
    {
        form = std::make_unique<TForm1>(TForm1::Options{screen, &clock, false});
        return *form;
    }

private slots:
    // Qt Test calls this after each test function and after each data row, also when a check has
    // failed, so no window carries its state into the next row.
    void cleanup() { form.reset(); }

    // The program reads the font configuration on a second thread while the
    // application starts, through the fontconfig that Qt loaded; were it not
    // found, the start would be a tenth slower without a word. Told that the
    // application is there, the thread fills Qt's font database too; told
    // nothing, or told twice, it still ends with its owner.
    void earlyStartFindsTheFontConfiguration_data()
    {
        QTest::addColumn<int>("told");
        QTest::newRow("application not told") << 0;
        QTest::newRow("application ready") << 1;
        QTest::newRow("told twice") << 2;
    }
    void earlyStartFindsTheFontConfiguration()
    {
        QFETCH(int, told);
        {
            // The inner block sets the lifetime: its closing brace destroys the object before the
            // font families are read below. With told = 0 the loop body is skipped, and
            // destruction must still come to an end.
            EarlyFontConfiguration fonts;
            QVERIFY(fonts.found());
            for (int k = 0; k < told; ++k)
                fonts.applicationReady();
        }
        // Asked after the early reader is gone, so the font database must be whole without it. The
        // machine that runs the test needs this font family installed.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    }

    // The menu bar's overflow arrow is asked of the base style only when it is
    // first drawn or measured, once for all copies, and then is the base style's own.
    void theOverflowArrowIsReadWhenFirstDrawn()
    {
        struct CountingStyle : QProxyStyle {
            // Mutable because standardIcon is const in QStyle and the override must still count.
            mutable int reads = 0;
            QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
            {
                ++reads;
                return QProxyStyle::standardIcon(which, option, widget);
            }
        };
        auto *counting = new CountingStyle; // the deferring style owns its base
        DeferredIconStyle style(counting);
        for (QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            // Each of the two arrows is read on its own account, so the count starts again at 0
            // for each.
            counting->reads = 0;
            const QIcon deferred = style.standardIcon(which);
            // Copied before anything has been read, so that the single read is shown to serve
            // both: the copy causes it below, and the original then draws without another.
            const QIcon copy = deferred;
            QVERIFY(!deferred.isNull());
            QCOMPARE(counting->reads, 0);
            // Asking the style beneath the counter leaves the count alone; the reference icon must
            // not be mistaken for a read by the deferring style.
            const QIcon own = counting->baseStyle()->standardIcon(which);
            // Listing the sizes is the first question that needs the real icon, so the count goes
            // from 0 to 1 here, through the copy.
            QCOMPARE(copy.availableSizes(), own.availableSizes());
            QCOMPARE(counting->reads, 1);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                for (const int extent : {8, 16, 24}) {
                    const QSize size(extent, extent);
                    QCOMPARE(deferred.actualSize(size, mode), own.actualSize(size, mode));
                    QCOMPARE(deferred.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage());
                    const QPixmap sharp = deferred.pixmap(size, 2.0, mode);
                    QCOMPARE(sharp.toImage(), own.pixmap(size, 2.0, mode).toImage());
                    QCOMPARE(sharp.devicePixelRatio(), own.pixmap(size, 2.0, mode).devicePixelRatio());
                }
            }
            // Twelve combinations of mode, size and ratio have been drawn since the first read (2
            // modes × 3 sizes × 2 ratios), and none may have gone back to the base style.
            QCOMPARE(counting->reads, 1);
        }
        // Every other icon comes from the base style as it is.
        counting->reads = 0;
        // The count is checked before any pixmap is asked for: this icon is fetched at the call
        // itself, unlike the two extension arrows.
        const QIcon arrow = style.standardIcon(QStyle::SP_ArrowUp);
        QCOMPARE(counting->reads, 1);
        QCOMPARE(arrow.pixmap(16).toImage(), counting->baseStyle()->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
    }

    // The diagrams painted ahead at start-up are the pictures their inputs give,
    // each offered once: taken with the same inputs, refused with any other.
    void diagramsPaintedAheadAreOfferedOnce_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2);
    }
    void diagramsPaintedAheadAreOfferedOnce()
    {
        QFETCH(qreal, ratio);
        const EarlyPictures early(ratio);
        const MotionRecord empty;
        const DiagramInputs s{empty.sCurve, empty.sScale, ratio, false};
        // Not const like the s inputs, because one sample is changed below to provoke a refusal.
        DiagramInputs v{empty.vCurve, empty.vScale, ratio, false};
        QImage taken;
        QVERIFY(TakeEarlyDiagram(DiagramS, s, taken));
        QImage expected;
        PaintDiagramScaled(expected, s);
        QCOMPARE(taken, expected);
        QCOMPARE(taken.devicePixelRatio(), expected.devicePixelRatio());
        QVERIFY(!TakeEarlyDiagram(DiagramS, s, taken)); // once
        // Nothing is on offer for the a diagram, even with the inputs of an empty record.
        QVERIFY(!TakeEarlyDiagram(DiagramA, DiagramInputs{empty.aCurve, empty.aScale, ratio, false}, taken));
        // Any other input is refused, and then the picture is gone.
        v.curve[400] = 1.0f;
        // A QImage's cache key changes when the image is replaced or written to, so an equal key
        // afterwards shows that the refused call did not touch its output argument.
        const qint64 before = taken.cacheKey();
        QVERIFY(!TakeEarlyDiagram(DiagramV, v, taken));
        QCOMPARE(taken.cacheKey(), before); // left alone
        // With sample 400 put back, the inputs are no longer the reason for a refusal; what
        // remains is that the failed attempt has used up the offer.
        v.curve[400] = 0.0f;
        QVERIFY(!TakeEarlyDiagram(DiagramV, v, taken));
    }

    // A window that starts beside the early pictures shows the diagrams its own
    // painting gives: at the ratio they were painted for and at another.
    void aWindowStartsWithTheDiagramsItWouldPaint_data()
    {
        QTest::addColumn<qreal>("aheadRatio");
        QTest::addColumn<qreal>("windowRatio");
        QTest::newRow("taken at 1") << qreal(1) << qreal(1);
        QTest::newRow("taken at 2") << qreal(2) << qreal(2);
        // The pictures ahead are for ratio 2 and the window runs at 1, so it must turn them down
        // and paint its own. The other two rows have equal ratios and cover the case where the
        // pictures fit.
        QTest::newRow("painted at 1 for 2") << qreal(2) << qreal(1);
    }
    void aWindowStartsWithTheDiagramsItWouldPaint()
    {
        QFETCH(qreal, aheadRatio);
        QFETCH(qreal, windowRatio);
        const EarlyPictures early(aheadRatio);
        WindowFixture w;
        TForm1 &f = w.make(true, windowRatio);
        for (const DiagramId id : {DiagramS, DiagramV}) {
            QImage expected;
            // RuleOf gives pointers to members, which pick the curve and scale of this diagram out
            // of the window's own motion record. The expected picture thus follows whatever motion
            // the window started with.
            PaintDiagramScaled(expected, DiagramInputs{f.lesson().motion().*RuleOf(id).curve,
                                                       f.lesson().motion().*RuleOf(id).scale, windowRatio, false});
            QCOMPARE(f.diagramImage(id), expected);
            QImage left;
            QVERIFY(!TakeEarlyDiagram(id, DiagramInputs{}, left)); // asked for, and so gone
        }
    }

    void everyComponentStandsInPlace_data()
    {
        QTest::addColumn<int>("row");
        const auto &rows = WindowLayout();
        for (int i = 0; i < int(rows.size()); ++i)
            QTest::newRow(rows[i].name) << i;
    }
    void everyComponentStandsInPlace()
    {
        QFETCH(int, row);
        const ControlSpec &entry = WindowLayout()[row];
        TForm1 &f = makeForm();
        QObject *object = f.findChild<QObject *>(QString::fromLatin1(entry.name));
        QVERIFY2(object, entry.name);
        // Kinds without a window of their own have no place to compare, so the row ends here. The
        // two file dialogs are the exception to the widget check, since Qt makes them widgets.
        if (HasNoWindow(entry.kind)) {
            QVERIFY(!object->isWidgetType() || entry.kind == ControlKind::OpenDialog
                    || entry.kind == ControlKind::SaveDialog);
            return;
        }
        auto *w = qobject_cast<QWidget *>(object);
        QVERIFY(w);
        // A null parent in the table means that the control sits directly on the form.
        const QString parentName = entry.parent ? QString::fromLatin1(entry.parent) : QStringLiteral("Form1");
        QCOMPARE(w->parentWidget()->objectName(), parentName);

        // Start-up moves the time labels under the v diagram and widens the scene to the client area.
        QRect want(entry.left, entry.top, entry.width, entry.height);
        const QString name = QString::fromLatin1(entry.name);
        // The table keeps the position for the open acceleration view, top 657; the window starts
        // with that view closed. The test on the top keeps out other labels whose names also end
        // in s.
        if (name.startsWith(QLatin1String("Label")) && name.endsWith(QLatin1Char('s')) && entry.top == 657)
            want.moveTop(483);
        if (name == QLatin1String("autoBox"))
            want.setWidth(1000);
        if (name == QLatin1String("Zeitlinie"))
            want.setHeight(363);
        if (entry.kind == ControlKind::Label) {
            // Labels grow with their caption where the font is wider than the designer's.
            QCOMPARE(w->pos(), want.topLeft());
            // The place must be exact but the size has play: a row 40 wide accepts 40 to 48
            // pixels. The height has a lower limit only.
            QVERIFY(w->width() >= want.width() && w->height() >= want.height());
            QVERIFY(w->width() <= want.width() + 8);
        } else {
            QCOMPARE(w->geometry(), want);
        }

        if (auto *label = qobject_cast<QLabel *>(w))
            QCOMPARE(label->text(), entry.caption);
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(button->text(), entry.caption);
        if (entry.font == FontKind::Bold15 || entry.font == FontKind::Bold16) {
            QVERIFY(w->font().bold());
            QCOMPARE(w->font().pixelSize(), entry.font == FontKind::Bold15 ? 15 : 16);
        }
        // QFont::family gives the family that was asked for, not the one the system put in its
        // place, so this holds on machines without Arial too.
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));

        // These belong to the acceleration view, which is closed at start-up, so they are expected
        // hidden whatever their row says. A control added to that view must be entered here as
        // well.
        static const QStringList accelerationView = {"Panela", "Image32Beschl", "Shapea", "Labelamax",
                                                     "Labelamin", "Shape22", "Shape23", "Label11",
                                                     "Label31", "Label29", "ScrollbarA", "ScrollBara0"};
        const bool visible = entry.visible && !accelerationView.contains(name);
        // The form is not shown in this test, so isVisible would be false for every child;
        // isHidden tells the control's own state.
        QCOMPARE(!w->isHidden(), visible);
    }

    void windowsLieAboveDrawnControls()
    {
        TForm1 &f = makeForm();
        // Among siblings, a later entry in children() lies above an earlier one.
        for (QWidget *parent : {static_cast<QWidget *>(&f), Control<QWidget>(f, "Panels"), Control<QWidget>(f, "Panelv"), Control<QWidget>(f, "Panela")}) {
            // The start values let a parent pass that has only one of the two sorts: without drawn
            // controls -1 lies below any index, and without windowed ones INT_MAX lies above any.
            int lastDrawn = -1, firstWindow = INT_MAX, previousDrawn = -1;
            const QObjectList kids = parent->children();
            for (const ControlSpec &entry : WindowLayout()) {
                if (HasNoWindow(entry.kind))
                    continue;
                // A control with another parent is not found among the direct children; the null
                // pointer then gives index -1 and the entry is skipped for this parent.
                const int index = kids.indexOf(parent->findChild<QWidget *>(QString::fromLatin1(entry.name),
                                                                            Qt::FindDirectChildrenOnly));
                if (index < 0)
                    continue;
                if (IsWindowed(entry.kind)) {
                    firstWindow = std::min(firstWindow, index);
                } else {
                    QVERIFY2(index > previousDrawn, entry.name); // drawn controls stack in creation order
                    previousDrawn = index;
                    lastDrawn = std::max(lastDrawn, index);
                }
            }
            // The topmost drawn control must lie below the lowest windowed one. Drawn controls at
            // 0, 1 and 4 with a windowed one at 3 would fail, as 4 is not less than 3.
            QVERIFY(lastDrawn < firstWindow);
        }
    }

    void theMouseFindsTheRightControl_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("control");
        // Points are in the form's coordinates. The s diagram's content begins at (59, 158), so
        // this is column 300, row 75; the next row's x of 58 lies just one pixel outside it.
        QTest::newRow("inside the s diagram") << QPoint(59 + 300, 158 + 75) << "sbox";
        QTest::newRow("on the s frame's outline") << QPoint(58, 200) << "ShapeRs";
        QTest::newRow("on the s title, over the catch area") << QPoint(70, 150) << "Shapes";
        QTest::newRow("10 px left of the v diagram") << QPoint(49, 400) << "Shapev";
        QTest::newRow("on the scale mark +10 of s") << QPoint(45, 152) << "Shapes";
        QTest::newRow("the s start-value bar") << QPoint(15, 200) << "ScrollBars0";
        QTest::newRow("the s gauge bar") << QPoint(835, 200) << "ScrollBarS";
        QTest::newRow("the scene") << QPoint(400, 50) << "autoBox";
    }
    void theMouseFindsTheRightControl()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, control);
        TForm1 &f = makeForm();
        // childAt goes down to the innermost child and passes over widgets that are transparent
        // for the mouse, so it names the control that a real press would reach.
        QWidget *hit = f.childAt(point);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), control);
    }

    void startUpState()
    {
        TForm1 &f = makeForm();
        f.show();
        // Being exposed would not be enough here: QApplication::focusWidget, checked below, needs
        // an active window.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Lorvento"));
        QCOMPARE(f.size(), QSize(1000, 506));
        QCOMPARE(f.lesson().motion().timeStep, 0.013333334f);
        QVERIFY(Control<QWidget>(f, "Panels")->isVisible() && Control<QWidget>(f, "Panelv")->isVisible() && !Control<QWidget>(f, "Panela")->isVisible());
        QVERIFY(!Control<DialImage>(f, "Image32Beschl")->isVisible() && Control<DialImage>(f, "Image32Tacho")->isVisible());
        QVERIFY(!f.timeCursorShown());
        for (const char *bar : {"ScrollBars0", "ScrollBarv0", "ScrollBara0"})
            QCOMPARE(f.findChild<QScrollBar *>(bar)->value(), 0);
        // The cast gives both sides the same type, which QCOMPARE requires.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Control<StartBar>(f, "ScrollBars0")));
        QVERIFY(Control<QPushButton>(f, "ButtonPlay")->isEnabled() && Control<QPushButton>(f, "ButtonRecord")->isEnabled());
        QVERIFY(!Control<QCheckBox>(f, "CheckBoxa")->isChecked() && !Control<QCheckBox>(f, "CheckBoxSkala")->isChecked());
        QCOMPARE(Control<QTimer>(f, "Timer")->interval(), 10);
        QCOMPARE(f.sceneImage().size(), QSize(1000, 102));
        QCOMPARE(f.diagramImage(DiagramS).size(), QSize(750, 150));
        for (ShapeControl *catchArea : {Control<ShapeControl>(f, "Shapes"), Control<ShapeControl>(f, "Shapev"), Control<ShapeControl>(f, "Shapea")})
            QVERIFY(!catchArea->fill().isValid());
    }

    void aSmallScreenMaximises()
    {
        // The window is 1000 pixels wide at start-up and cannot fit into 800, though its height of
        // 506 would fit into 600.
        TForm1 &f = makeForm(QSize(800, 600));
        QVERIFY(f.windowState() & Qt::WindowMaximized);
    }

    void accelerationViewBothWays()
    {
        TForm1 &f = makeForm();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // A check box reacts only to a press on its indicator or text, so the click aims near the
        // left edge instead of the widget's middle, which may be empty.
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(Control<QCheckBox>(f, "CheckBoxa")->isChecked());
        // Opening the view moves everything by the same 173 pixels: the form from 506 to 679, the
        // time labels from 483 to 656, the time line's height from 363 to 536. A change to one of
        // these numbers needs the others changed too.
        QCOMPARE(f.size(), QSize(1000, 679));
        QVERIFY(Control<QWidget>(f, "Panela")->isVisible() && Control<DialImage>(f, "Image32Beschl")->isVisible() && Control<GaugeBar>(f, "ScrollbarA")->isVisible()
                && Control<StartBar>(f, "ScrollBara0")->isVisible() && Control<ShapeControl>(f, "Shapea")->isVisible());
        QCOMPARE(f.findChild<QLabel *>("Label10s")->y(), 656);
        QCOMPARE(Control<ShapeControl>(f, "Zeitlinie")->height(), 536);

        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(!Control<QCheckBox>(f, "CheckBoxa")->isChecked());
        QCOMPARE(f.size(), QSize(1000, 506));
        QVERIFY(!Control<QWidget>(f, "Panela")->isVisible() && !Control<DialImage>(f, "Image32Beschl")->isVisible() && !Control<GaugeBar>(f, "ScrollbarA")->isVisible());
        QCOMPARE(f.findChild<QLabel *>("Label0s")->y(), 483);
        QCOMPARE(Control<ShapeControl>(f, "Zeitlinie")->height(), 363);
    }

    void theButtonsShowTheRunModes()
    {
        TForm1 &f = makeForm();
        QVERIFY(!f.IsRunning());
        QVERIFY(Control<QPushButton>(f, "ButtonPlay")->isEnabled() && Control<QPushButton>(f, "ButtonRecord")->isEnabled());
        f.ButtonPlayClick();
        QCOMPARE(f.lesson().run().mode(), RunController::Mode::Playing);
        // Only the button of the running mode is disabled. The other stays enabled, so the user
        // can go from playing to recording without a stop, as the next call does.
        QVERIFY(!Control<QPushButton>(f, "ButtonPlay")->isEnabled() && Control<QPushButton>(f, "ButtonRecord")->isEnabled());
        f.ButtonRecordClick();
        QCOMPARE(f.lesson().run().mode(), RunController::Mode::Recording);
        QVERIFY(Control<QPushButton>(f, "ButtonPlay")->isEnabled() && !Control<QPushButton>(f, "ButtonRecord")->isEnabled());
        // Held as a reference, so each later check reads the flags as the latest call left them.
        const LiveInput &in = f.lesson().input();
        f.lesson().setAccelerationShown(true);
        f.lesson().setLiveValues(3, 4, 5);
        f.StopRun();
        QVERIFY(!f.IsRunning() && Control<QPushButton>(f, "ButtonPlay")->isEnabled() && Control<QPushButton>(f, "ButtonRecord")->isEnabled());
        QCOMPARE(f.lesson().run().mode(), RunController::Mode::Idle);
        // Stopping keeps the car where it is, at 3, but takes its speed and acceleration to 0.
        QCOMPARE(f.lesson().motion().liveS, 3.0f);
        QCOMPARE(f.lesson().motion().liveV, 0.0f);
        QCOMPARE(f.lesson().motion().liveA, 0.0f);
        // Every input flag goes: the grabbed car that records, and each held gauge bar.
        f.lesson().pressCar(int(PosToPixel(f.lesson().motion().liveS)) + 10, Control<PictureControl>(f, "imageAuto")->width(), {0, 0, 0});
        QVERIFY(in.carGrabbed && in.carRecording);
        f.StopRun();
        QVERIFY(!in.carGrabbed && !in.carRecording && !in.anyGaugeHeld());
        for (DiagramId id : {DiagramS, DiagramV, DiagramA}) {
            // One gauge at a time, so that a stop that released only some of them would be caught
            // at the one it forgot.
            f.lesson().holdGauge(id, {0, 0, 0});
            QVERIFY(in.gaugeHeld[id]);
            f.StopRun();
            QVERIFY(!in.carGrabbed && !in.carRecording && !in.anyGaugeHeld());
        }
    }

    void theTickRepaintsDirtyDiagrams()
    {
        TForm1 &f = makeForm();
        WindowFixture::edit(f, [](MotionRecord &m) { m.vCurve.fill(5.0f); }, DiagramSet::of(DiagramV));
        f.TimerTimer();
        QVERIFY(!f.waitingForPaint().has(DiagramV));
        QCOMPARE(f.lesson().run().index(), 749); // no run yet
        // With scale 10 the zero line is at row 75 and a value of 5 lies 37.5 rows above it, at
        // 37.5, rounded to the even row 38. QColor ignores the alpha of the pixel value, so the
        // plain red compares equal.
        QCOMPARE(QColor(f.diagramImage(DiagramV).pixel(100, 38)), QColor(0xFF0000));
        // The repaint sets the start-value bar; unfocused, the curve stays.
        QCOMPARE(Control<StartBar>(f, "ScrollBarv0")->value(), -38);
        // The bar has whole steps of a 75th of the scale and counts upwards as negative. Its -38
        // stands for 38 × 10 / 75 = 5.07, so writing the bar's position back would have moved the
        // start value away from 5.
        QCOMPARE(f.lesson().motion().vCurve[0], 5.0f);
    }

    // The a diagram is not painted while it is hidden; shown, it has the curve
    // and the start value that changed meanwhile, before the next tick.
    void aHiddenDiagramIsPaintedWhenShown()
    {
        TForm1 &f = makeForm();
        f.TimerTimer();
        WindowFixture::edit(f, [](MotionRecord &m) { m.aCurve.fill(5.0f); }, DiagramSet::of(DiagramA));
        f.TimerTimer();
        QVERIFY(f.waitingForPaint().has(DiagramA)); // waits, unseen
        QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
        // No tick lies between the click and this check, so the painting must have been done by
        // the click itself.
        QVERIFY(!f.waitingForPaint().has(DiagramA));
        QImage expected;
        PaintDiagramScaled(expected, f.lesson().motion().aCurve, f.lesson().motion().aScale, 1.0, false);
        QCOMPARE(f.diagramImage(DiagramA), expected);
        QCOMPARE(Control<StartBar>(f, "ScrollBara0")->value(), ValueToBarPos(5.0f, f.lesson().motion().aScale));
    }
};

// Supplies main with a QApplication and runs the private slots in the order they are declared. The
// moc include below is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
