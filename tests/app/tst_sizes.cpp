// Every presentation size fits the screen: a size whose window would stick out
// of the screen's available area is not offered, a size that no longer fits
// (the acceleration view on, another screen) falls back to the largest that
// does, and full screen fits the content anew when it grows or shrinks.
#include <QAction>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>
#include <QStatusBar>

#include "mainwindow.h"
#include "presentation.h"
#include "windowfixture.h"

namespace {

// The content with the diagrams of s and v, and with a as well; the menu and status bars.
const QSize TwoDiagrams(1000, 506);
const QSize ThreeDiagrams(1000, 679);
// The menu and status bars: 38 px at 100 %, growing with the factor above it.
QSize Bars(qreal factor) { return QSize(0, qRound(38 * std::max<qreal>(1.0, factor))); }

const char *const SizeActions[] = {"actionSize100", "actionSize125", "actionSize150", "actionSize200"};

QString SizesText(const std::vector<qreal> &sizes)
{
    QStringList names;
    for (qreal size : sizes)
        names << QString::number(qRound(size * 100));
    return names.join(QLatin1Char(' '));
}

void AddScreens()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("acceleration");
    QTest::addColumn<QString>("offered");
    QTest::newRow("1024 x 600, s v") << QSize(1024, 600) << false << "100";
    QTest::newRow("1024 x 600, s v a") << QSize(1024, 600) << true << "100";
    QTest::newRow("1366 x 768, s v") << QSize(1366, 768) << false << "100 125";
    QTest::newRow("1366 x 768, s v a") << QSize(1366, 768) << true << "100";
    QTest::newRow("1920 x 1080, s v") << QSize(1920, 1080) << false << "100 125 150";
    QTest::newRow("1920 x 1080, s v a") << QSize(1920, 1080) << true << "100 125 150";
    QTest::newRow("2560 x 1440, s v") << QSize(2560, 1440) << false << "100 125 150 200";
    QTest::newRow("2560 x 1440, s v a") << QSize(2560, 1440) << true << "100 125 150 200";
}

} // namespace

class TestSizes : public QObject {
    Q_OBJECT

    ManualRunClock clock;

    std::unique_ptr<MainWindow> window(QSize screen, bool acceleration)
    {
        clock.set(100);
        auto w = std::make_unique<MainWindow>(TForm1::Options{screen, &clock, false});
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("window not exposed");
        if (acceleration)
            w->action(QStringLiteral("actionAcceleration"))->trigger();
        return w;
    }

    static ChromeAt chromeOf(MainWindow &w)
    {
        return [&w](qreal factor) { return w.chromeAt(factor); };
    }

private slots:
    void theRuleOffersTheSizesThatFit_data() { AddScreens(); }
    void theRuleOffersTheSizesThatFit()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, acceleration);
        QFETCH(QString, offered);
        const QSize content = acceleration ? ThreeDiagrams : TwoDiagrams;
        const std::vector<qreal> sizes = OfferedSizes(screen, content, Bars);
        QCOMPARE(SizesText(sizes), offered);
        // Each size offered fits; each size shown for any choice fits too, shrunk below 100 % where even that does not.
        for (const qreal chosen : PresentationSizes) {
            const qreal shown = FittedSize(chosen, screen, content, Bars);
            QCOMPARE_LE(shown, chosen);
            const QSize window = WindowAtSize(shown, content, Bars);
            QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 at %2").arg(chosen).arg(shown)));
            const QSize plain = WindowAtSize(1.0, content, Bars);
            if (chosen == 1.0 && (plain.width() > screen.width() || plain.height() > screen.height()))
                QCOMPARE_LT(shown, 1.0); // shrunk to fit
            else if (std::find(sizes.begin(), sizes.end(), chosen) != sizes.end())
                QCOMPARE(shown, chosen);
            else // the largest offered, which is the largest below it
                QCOMPARE(shown, FittedSize(sizes.back(), screen, content, Bars));
        }
        // The fitting factor is as large as fits: a pixel more would stick out.
        const qreal fitting = FittingFactor(screen, content, Bars);
        const QSize room = screen - Bars(fitting);
        QVERIFY(content.width() * fitting <= room.width() && content.height() * fitting <= room.height());
        QVERIFY(qAbs(content.width() * fitting - room.width()) < 3 || qAbs(content.height() * fitting - room.height()) < 3);
    }

    // The window on such a screen: the entries the screen does not hold are disabled, and
    // each size it offers, chosen, makes a window inside the screen's available area.
    void theWindowKeepsInsideTheScreen_data() { AddScreens(); }
    void theWindowKeepsInsideTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, acceleration);
        QFETCH(QString, offered);
        auto w = window(screen, acceleration);
        QTRY_COMPARE(w->form().size(), acceleration ? ThreeDiagrams : TwoDiagrams);
        const std::vector<qreal> sizes = OfferedSizes(screen, w->form().size(), chromeOf(*w));
        QCOMPARE(SizesText(sizes), offered);
        const auto enabled = [&w] {
            QStringList sizes;
            for (size_t k = 0; k < std::size(SizeActions); ++k)
                if (w->action(QString::fromLatin1(SizeActions[k]))->isEnabled())
                    sizes << QString::number(qRound(PresentationSizes[k] * 100));
            return sizes.join(QLatin1Char(' '));
        };
        QTRY_COMPARE(enabled(), offered);
        for (size_t k = std::size(SizeActions); k-- > 0;) {
            w->action(QString::fromLatin1(SizeActions[k]))->trigger(); // a disabled entry does nothing
            QTRY_VERIFY2(w->frameGeometry().width() <= screen.width() && w->frameGeometry().height() <= screen.height(),
                         qPrintable(QStringLiteral("%1 x %2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
        }
    }

    // Chosen on the two diagrams, a size that does not hold the third one falls back to the
    // largest that does, and comes back when the third goes; 100 % stays the plain content.
    void aGrownContentFallsBackToTheLargestSizeThatFits_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<qreal>("withA");
        QTest::newRow("200 % on 2560 x 1200") << QSize(2560, 1200) << "actionSize200" << 1.5;
        QTest::newRow("150 % on 1920 x 1080") << QSize(1920, 1080) << "actionSize150" << 1.5;
        QTest::newRow("125 % on 1366 x 768") << QSize(1366, 768) << "actionSize125" << 1.0;
        QTest::newRow("100 % on 1366 x 768") << QSize(1366, 768) << "actionSize100" << 1.0;
    }
    void aGrownContentFallsBackToTheLargestSizeThatFits()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, chosen);
        QFETCH(qreal, withA);
        auto w = window(screen, false);
        w->action(chosen)->trigger();
        const qreal factor = w->presentationFactor();
        QCoreApplication::processEvents(); // the bars grown with it
        const QSize before = w->size();
        w->action(QStringLiteral("actionAcceleration"))->trigger();
        QTRY_COMPARE(w->presentationFactor(), withA);
        QTRY_COMPARE(w->centralWidget()->size(), (QSizeF(ThreeDiagrams) * withA).toSize());
        QVERIFY(w->frameGeometry().height() <= screen.height());
        w->action(QStringLiteral("actionAcceleration"))->trigger();
        QTRY_COMPARE(w->presentationFactor(), factor);
        QTRY_COMPARE(w->size(), before);
        if (factor == 1.0)
            QCOMPARE(w->centralWidget(), static_cast<QWidget *>(&w->form()));
    }

    // Full screen holds the whole content as large as fits, entered from any size and with
    // the third diagram ticked on or off while in it; out and in again, it fits the same.
    void fullScreenFitsTheContentAsItChanges_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("from 100 %") << "actionSize100";
        QTest::newRow("from 200 %") << "actionSize200";
    }
    void fullScreenFitsTheContentAsItChanges()
    {
        QFETCH(QString, from);
        auto w = window(QSize(2560, 1440), false);
        w->action(from)->trigger();
        const auto fitsAsLargeAsItCan = [&w] {
            const QSize room = w->centralWidget()->size();
            const QSizeF content = w->form().size();
            const qreal factor = w->presentationFactor();
            // The view holds the whole content, not the part it had before it grew.
            const auto *view = w->findChild<QGraphicsView *>(QStringLiteral("presentation"));
            const auto *proxy = view ? qgraphicsitem_cast<const QGraphicsProxyWidget *>(view->scene()->items().value(0)) : nullptr;
            if (!proxy || proxy->size() != content)
                return false;
            return content.width() * factor <= room.width() + 0.5 && content.height() * factor <= room.height() + 0.5
                   && (qAbs(content.width() * factor - room.width()) < 3 || qAbs(content.height() * factor - room.height()) < 3);
        };
        QAction *full = w->action(QStringLiteral("actionFullScreen"));
        full->trigger();
        QTRY_VERIFY(w->isFullScreen());
        QTRY_VERIFY(fitsAsLargeAsItCan());
        w->action(QStringLiteral("actionAcceleration"))->trigger();
        QTRY_COMPARE(w->form().size(), ThreeDiagrams);
        QTRY_VERIFY(fitsAsLargeAsItCan());
        full->trigger();
        QTRY_VERIFY(!w->isFullScreen());
        full->trigger();
        QTRY_VERIFY(w->isFullScreen());
        QTRY_VERIFY2(fitsAsLargeAsItCan(), qPrintable(QStringLiteral("%1 in %2 x %3")
                                                          .arg(w->presentationFactor())
                                                          .arg(w->centralWidget()->width())
                                                          .arg(w->centralWidget()->height())));
        w->action(QStringLiteral("actionAcceleration"))->trigger();
        QTRY_COMPARE(w->form().size(), TwoDiagrams);
        QTRY_VERIFY(fitsAsLargeAsItCan());
    }

    // At a presentation size the menus, the bars, the tooltips and the dialogs grow with the
    // content, so that the back row reads them too, and their texts keep the room they need;
    // back at 100 % they are as they were.
    void theMenusBarsAndDialogsGrowWithTheContent_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("150 %") << "actionSize150";
        QTest::newRow("200 %") << "actionSize200";
    }
    void theMenusBarsAndDialogsGrowWithTheContent()
    {
        QFETCH(QString, size);
        auto w = window(QSize(2560, 1440), false);
        const qreal base = w->menuBar()->font().pointSizeF();
        QVERIFY(base > 0);
        const int barHeight = w->menuBar()->sizeHint().height();
        QMenu *menu = w->findChild<QMenu *>();
        QVERIFY(menu);
        struct Dialog {
            qreal points = 0;
            bool textFits = false;
        };
        const auto openHelp = [&w] {
            Dialog seen;
            QTimer::singleShot(0, [&seen] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                dialog->adjustSize();
                const auto *text = dialog->findChild<QLabel *>(QStringLiteral("shortcutText"));
                seen.points = text ? text->font().pointSizeF() : 0;
                // Its lines are whole, and the dialog keeps to the screen (the list scrolls).
                seen.textFits = text && text->width() >= text->sizeHint().width()
                                && dialog->height() <= dialog->screen()->availableGeometry().height();
                dialog->reject();
            });
            w->action(QStringLiteral("actionShortcuts"))->trigger();
            return seen;
        };
        const Dialog plain = openHelp();
        QCOMPARE(plain.points, base);

        w->action(size)->trigger();
        QTRY_VERIFY(w->presentationFactor() > 1.0);
        QCoreApplication::processEvents();
        const qreal factor = w->presentationFactor();
        const auto grown = [&](qreal points) { return qAbs(points / base - factor) < 0.03 * factor; };
        QVERIFY2(grown(w->menuBar()->font().pointSizeF()),
                 qPrintable(QStringLiteral("%1 pt at %2").arg(w->menuBar()->font().pointSizeF()).arg(factor)));
        QVERIFY(grown(w->statusBar()->font().pointSizeF()));
        QVERIFY(grown(menu->font().pointSizeF()));
        QVERIFY(grown(QToolTip::font().pointSizeF()));
        QVERIFY(w->menuBar()->sizeHint().height() > barHeight);
        const Dialog large = openHelp();
        QVERIFY2(grown(large.points), qPrintable(QString::number(large.points)));
        QVERIFY(large.textFits);
        // The window with its grown bars still fits the screen.
        QTRY_VERIFY(w->frameGeometry().width() <= 2560 && w->frameGeometry().height() <= 1440);

        w->action(QStringLiteral("actionSize100"))->trigger();
        QTRY_COMPARE(w->presentationFactor(), 1.0);
        QCOMPARE(w->menuBar()->font().pointSizeF(), base);
        QCOMPARE(menu->font().pointSizeF(), base);
        QCOMPARE(QToolTip::font().pointSizeF(), base);
        QCOMPARE(openHelp().points, base);
    }
};

QTEST_MAIN(TestSizes)
#include "tst_sizes.moc"
