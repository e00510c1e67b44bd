// The content at another size (Ansicht → Größe, Vollbild) and on a screen too
// small for it: scaled as a whole, drawn sharp, and still drawn on with the mouse.
#include <QAction>
#include <QGraphicsView>
#include <QPushButton>

#include "controls.h"
#include "mainwindow.h"
#include "paintbox.h"
#include "presentation.h"
#include "windowfixture.h"

namespace {

bool IsRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) <= 90 && qBlue(c) <= 90; }

} // namespace

class TestPresentation : public QObject {
    Q_OBJECT

    ManualRunClock clock;

    std::unique_ptr<MainWindow> window(QSize screen = QSize(2560, 1600))
    {
        clock.set(100);
        auto w = std::make_unique<MainWindow>(TForm1::Options{screen, &clock, false});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        return w;
    }

    // A right-button line in v from column 100 to 250 at row 45 (4 m/s), sent to
    // what is on screen at those content points.
    static void lineInV(MainWindow &w, qreal factor)
    {
        TForm1 &f = w.form();
        QWidget *target = Control<PaintBox>(f, "vbox");
        QPoint from(100, 45), to(250, 45);
        if (auto *view = w.findChild<PresentationView *>()) {
            target = view->viewport();
            const auto onScreen = [&](QPoint p) {
                return view->mapFromScene(QPointF(Control<PaintBox>(f, "vbox")->mapTo(&f, p)) + QPointF(0.5, 0.5));
            };
            from = onScreen(from);
            to = onScreen(to);
            QCOMPARE_LT(qAbs(QLineF(from, to).length() - 150 * factor), 1.0); // the view scales what the mouse does, too
        }
        QTest::mousePress(target, Qt::RightButton, {}, from);
        QTest::mouseMove(target, to);
        QTest::mouseRelease(target, Qt::RightButton, {}, to);
    }

private slots:
    void sizesScaleTheWholeContent_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("125 %") << "actionSize125" << 1.25;
        QTest::newRow("150 %") << "actionSize150" << 1.5;
        QTest::newRow("200 %") << "actionSize200" << 2.0;
    }
    void sizesScaleTheWholeContent()
    {
        QFETCH(QString, action);
        QFETCH(qreal, factor);
        auto w = window();
        TForm1 &f = w->form();
        const QSize plainWindow = w->size();
        f.TimerTimer(); // the first tick draws the needles
        const QImage plain = f.grab().toImage();
        QVERIFY(w->action(QStringLiteral("actionSize100"))->isChecked());

        w->action(action)->trigger();
        QTRY_COMPARE(w->presentationFactor(), factor);
        QCOMPARE(f.renderRatio(), factor);
        QCOMPARE(f.size(), QSize(1000, 506)); // its own layout is untouched
        QTRY_COMPARE(w->centralWidget()->size(), (QSizeF(1000, 506) * factor).toSize());
        QCOMPARE(f.diagramImage(DiagramV).devicePixelRatio(), factor);
        QCOMPARE(f.diagramImage(DiagramV).size(), QSize(qCeil(750 * factor), qCeil(150 * factor)));

        // The mouse works in the scaled content: the line lands on its samples.
        lineInV(*w, factor);
        const MotionRecord &m = f.lesson().motion();
        QCOMPARE_LT(qAbs(m.vCurve[175] - 4.0f), 0.01f);
        QCOMPARE(m.vCurve[50], 0.0f);

        // On screen the red line is a sharp band on the rows of logical row 45.
        f.TimerTimer(); // the tick repaints what changed
        const QImage shown = w->grab().toImage();
        const QPoint origin = w->centralWidget()->mapTo(w.get(), QPoint(0, 0));
        const QPointF topLeft = QPointF(origin) + QPointF(Control<PaintBox>(f, "vbox")->mapTo(&f, QPoint(0, 0))) * factor;
        const int col = qRound(topLeft.x() + 175.5 * factor);
        const int row = qRound(topLeft.y() + 45.5 * factor);
        // Antialiased at a fractional factor: the row holds the line's core, red with at most a pale edge.
        QVERIFY2(qRed(shown.pixel(col, row)) >= 200 && qGreen(shown.pixel(col, row)) <= 140,
                 qPrintable(QString::number(shown.pixel(col, row), 16)));
        QVERIFY(!IsRed(shown.pixel(col, row - qCeil(2 * factor))));
        QVERIFY(!IsRed(shown.pixel(col, row + qCeil(2 * factor))));

        // Back at 100 % the content is the plain one again, pixel for pixel (less the line).
        w->undo();
        w->action(QStringLiteral("actionSize100"))->trigger();
        QCOMPARE(w->presentationFactor(), 1.0);
        QCOMPARE(w->centralWidget(), static_cast<QWidget *>(&f));
        QCOMPARE(f.renderRatio(), 1.0);
        QTRY_COMPARE(w->size(), plainWindow);
        QCOMPARE(f.grab().toImage(), plain);
    }

    // The time cursor lies under the diagrams, scaled as at its own size: it shows only above them.
    // Moving in a run or standing in a pause, it is drawn alike.
    void theTimeCursorStaysUnderTheDiagrams()
    {
        auto w = window();
        TForm1 &f = w->form();
        w->action(QStringLiteral("actionSize125"))->trigger();
        QTRY_COMPARE(w->centralWidget()->size(), QSize(1250, 633));
        f.ButtonPlayClick();
        clock.set(f.lesson().run().startTime() + 2.0);
        f.TimerTimer();
        QVERIFY(f.IsRunning() && !Control<ShapeControl>(f, "Zeitlinie")->isVisible());
        const QImage moving = w->grab().toImage();
        f.PauseOrResume();
        QVERIFY(Control<ShapeControl>(f, "Zeitlinie")->isVisible());
        const QImage shown = w->grab().toImage();
        const QPoint origin = w->centralWidget()->mapTo(w.get(), QPoint(0, 0));
        const auto at = [&](QPoint content) { return QPointF(origin) + QPointF(content) * 1.25 + QPointF(0.6, 0.6); };
        const int column = Control<ShapeControl>(f, "Zeitlinie")->x();
        const QRect strip = QRectF(at(QPoint(column - 4, Control<ShapeControl>(f, "Zeitlinie")->y())), at(QPoint(column + 5, Control<QWidget>(f, "Panels")->y())))
                                    .toAlignedRect();
        QCOMPARE(moving.copy(strip), shown.copy(strip));
        const QPointF above = at(QPoint(column, Control<ShapeControl>(f, "Zeitlinie")->y() + 5));
        const QPointF inS = at(QPoint(column, Control<QWidget>(f, "Panels")->y() + Control<PaintBox>(f, "sbox")->y() + 100));
        QVERIFY2(qBlue(shown.pixel(above.toPoint())) > 200 && qRed(shown.pixel(above.toPoint())) < 100, "shown above s");
        QVERIFY2(qBlue(shown.pixel(inS.toPoint())) < 200 || qRed(shown.pixel(inS.toPoint())) > 100, "hidden in s");
    }

    // Ctrl++ and Ctrl+- step through the sizes of the menu, and stop at its ends.
    void keysStepThroughTheSizes()
    {
        auto w = window();
        const auto press = [&w](QKeySequence keys) {
            QTest::keySequence(w.get(), keys);
            return w->presentationFactor();
        };
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Minus)), 1.0);
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Plus)), 1.25);
        QVERIFY(w->action(QStringLiteral("actionSize125"))->isChecked());
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Plus)), 1.5);
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Plus)), 2.0);
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Plus)), 2.0);
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_Minus)), 1.5);
        // The keys of the lesson still reach it: Space plays, Esc stops.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(w->form().IsPlaying());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->form().IsRunning());
        QCOMPARE(press(QKeySequence(Qt::CTRL | Qt::Key_0)), 1.0);
        QCOMPARE(w->centralWidget(), static_cast<QWidget *>(&w->form()));
    }

    void fullScreenFitsTheContentToTheScreen()
    {
        auto w = window();
        w->action(QStringLiteral("actionFullScreen"))->trigger();
        QTRY_VERIFY(w->isFullScreen());
        QVERIFY(w->findChild<PresentationView *>());
        const QSize room = w->centralWidget()->size();
        const qreal factor = w->presentationFactor();
        QCOMPARE_LE(1000 * factor, room.width() + 0.5);
        QCOMPARE_LE(506 * factor, room.height() + 0.5);
        QVERIFY2(qAbs(1000 * factor - room.width()) < 3 || qAbs(506 * factor - room.height()) < 3,
                 qPrintable(QStringLiteral("%1 in %2 x %3").arg(factor).arg(room.width()).arg(room.height()))); // as large as fits
        lineInV(*w, factor);
        QCOMPARE_LT(qAbs(w->form().lesson().motion().vCurve[175] - 4.0f), 0.01f);
        w->action(QStringLiteral("actionFullScreen"))->trigger();
        QTRY_VERIFY(!w->isFullScreen());
        QCOMPARE(w->presentationFactor(), 1.0);
        QCOMPARE(w->centralWidget(), static_cast<QWidget *>(&w->form()));
    }

    // On a screen smaller than the window the content shrinks until it fits.
    void aSmallScreenShrinksTheContent()
    {
        auto w = window(QSize(800, 600));
        QVERIFY(w->findChild<PresentationView *>());
        QTRY_VERIFY(w->presentationFactor() < 1.0);
        // Maximized, the window is as large as the platform's screen; the content fits into it.
        QCOMPARE_LE(1000 * w->presentationFactor(), w->centralWidget()->width() + 0.5);
        QCOMPARE_LE(506 * w->presentationFactor(), w->centralWidget()->height() + 0.5);
        QCOMPARE(w->form().renderRatio(), 1.0); // drawn at its own size, made smaller on the way
        // The buttons are there to press.
        auto *view = w->findChild<PresentationView *>();
        TForm1 &f = w->form();
        const QPoint play = view->mapFromScene(QPointF(Control<QPushButton>(f, "ButtonPlay")->geometry().center()));
        QVERIFY(view->viewport()->rect().contains(play));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, play);
        QVERIFY(f.IsPlaying());
    }
};

QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
