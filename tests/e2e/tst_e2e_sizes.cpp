// End-to-end test of the presentation sizes: the built program on the screen of a projector
// (1920 × 1080) and of a small laptop (1366 × 768), each in an X server of its own, stepped
// to its largest size with Ctrl++, into and out of full screen with F11, the acceleration
// view switched with a real click on its box. Every state is checked on a picture of the
// whole screen: the window lies inside it, and all of the content shows on it (each
// diagram's red zero line, the last diagram's bottom frame line and its "10 s" label, the
// dials, the status bar's text) at the size chosen, or in full screen as large as the
// screen holds it. The probes find the content by its white sky and measure its scale from
// the sky's width, so they hold whatever the heights of the menu and status bars.
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cmath>

#include "xsession.h"

namespace {

// The content in its own (logical) pixels.
constexpr int ContentWidth = 1000;
constexpr int PlainHeight = 506;
constexpr int AccelerationHeight = 679;
constexpr int DiagramLeft = 59;
constexpr int DiagramWidth = 750;
constexpr int DiagramTops[] = {158, 331, 504};
constexpr int DiagramHeight = 150;
constexpr int ZeroRow = 75;
// "10 s" under the last diagram's right end, clear of its frame line and the scroll bar.
constexpr int LabelLeft = 790, LabelRight = 827, LabelBelow = 3, LabelRows = 17;
// The v and a dials, with their red and blue ticks.
const QRect VDial(860, 350, 120, 110);
const QRect ADial(865, 520, 125, 116);
const QPoint AccelerationBox(872 + 8, 284 + 8);

bool isWhite(QRgb c) { return c == qRgb(255, 255, 255); }
bool isDark(QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; }
bool isReddish(QRgb c) { return qRed(c) >= 150 && qRed(c) - qMax(qGreen(c), qBlue(c)) >= 90; }
bool isBluish(QRgb c) { return qBlue(c) >= 150 && qBlue(c) - qMax(qRed(c), qGreen(c)) >= 90; }

int countIn(const QImage &img, const QRect &area, bool (*match)(QRgb))
{
    const QRect inside = area & img.rect();
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            n += match(img.pixel(x, y)) ? 1 : 0;
    return n;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where the content lies on the screen, found by its sky: the first row with a long run of
// pure white (the menu bar and the window's background are grey) gives its top, its left
// edge and its width, and so its scale.
struct Placement {
    int left = -1;
    int top = -1;
    int width = 0;
    qreal factor() const { return qreal(width) / ContentWidth; }
    // A point or an area of the content on the screen.
    QPoint at(qreal x, qreal y) const
    {
        return QPoint(int(std::lround(left + x * factor())), int(std::lround(top + y * factor())));
    }
    QRect area(const QRect &logical) const
    {
        const QPoint from = at(logical.left(), logical.top());
        return QRect(from, at(logical.right() + 1, logical.bottom() + 1) - QPoint(1, 1));
    }
};

Placement findContent(const QImage &screen, const QRect &window)
{
    const QRect seen = window & screen.rect();
    for (int y = seen.top(); y <= seen.bottom(); ++y) {
        int best = 0, bestLeft = -1;
        for (int x = seen.left(); x <= seen.right();) {
            if (!isWhite(screen.pixel(x, y))) {
                ++x;
                continue;
            }
            const int from = x;
            while (x <= seen.right() && isWhite(screen.pixel(x, y)))
                ++x;
            if (x - from > best) {
                best = x - from;
                bestLeft = from;
            }
        }
        if (best >= 500 && best >= seen.width() / 2)
            return Placement{bestLeft, y, best};
    }
    return {};
}

// The rows of the screen that hold a red line across most of a diagram's width, each line
// (one or two device rows) as its middle row.
QList<qreal> zeroLines(const QImage &screen, const Placement &content)
{
    const QRect columns = content.area(QRect(DiagramLeft, 0, DiagramWidth - 1, 1));
    QList<qreal> lines;
    int first = -1;
    for (int y = 0; y <= screen.height(); ++y) {
        const bool line = y < screen.height() &&
                          countIn(screen, QRect(columns.left(), y, columns.width(), 1), isReddish) >=
                              columns.width() * 9 / 10;
        if (line && first < 0)
            first = y;
        if (!line && first >= 0) {
            lines << (first + y - 1) / 2.0;
            first = -1;
        }
    }
    return lines;
}

} // namespace

class TestPresentationSizes : public QObject {
    Q_OBJECT

    QString exe;
    QString shots;

    static bool key(XSession &session, const QString &keys)
    {
        return session.xdo({QStringLiteral("key"), keys});
    }

    // The window's place once it has stopped changing and the picture of the screen once
    // that has stopped changing too (the server applies a new size a moment after the
    // program asks, and the program paints after that).
    static QImage settled(XSession &session, const QString &name, QRect *window)
    {
        QRect last;
        int same = 0;
        for (int attempt = 0; attempt < 40 && same < 3; ++attempt) {
            QTest::qWait(100);
            QRect now;
            if (!session.clientGeometry(&now))
                continue;
            same = now == last ? same + 1 : 0;
            last = now;
        }
        *window = last;
        QImage before = session.grabScreen(name);
        for (int attempt = 0; attempt < 10; ++attempt) {
            QTest::qWait(150);
            const QImage now = session.grabScreen(name);
            if (now == before)
                break;
            before = now;
        }
        return before;
    }

    // All of the content is on the screen and in the window: the sky and the content's
    // bottom inside both, a red zero line where each of the diagrams' lies, the last
    // diagram's bottom frame line, its "10 s", the dials' ticks and the status bar's text
    // below the content. *content says where it lies.
    static void expectWholeContent(const QImage &screen, const QRect &window, int diagrams, Placement *content)
    {
        const Placement found = findContent(screen, window);
        *content = found;
        QVERIFY2(found.width > 0, qPrintable(QStringLiteral("no content in the window at ") + describe(window)));
        const int height = diagrams == 3 ? AccelerationHeight : PlainHeight;
        const QRect whole = found.area(QRect(0, 0, ContentWidth, height));
        QVERIFY2(screen.rect().contains(whole) && window.adjusted(-1, -1, 1, 1).contains(whole),
                 qPrintable(QStringLiteral("content %1 in the window %2 on the screen %3")
                                .arg(describe(whole), describe(window), describe(screen.rect()))));

        const QList<qreal> lines = zeroLines(screen, found);
        QCOMPARE(lines.size(), diagrams);
        for (int k = 0; k < diagrams; ++k) {
            const qreal expected = found.top + (DiagramTops[k] + ZeroRow + 0.5) * found.factor();
            QVERIFY2(std::abs(lines[k] - expected) <= 1 + found.factor(),
                     qPrintable(QStringLiteral("zero line %1 at %2, not %3").arg(k).arg(lines[k]).arg(expected)));
        }

        // The bottom frame line of the last diagram: a dark row along its whole width.
        const int bottom = DiagramTops[diagrams - 1] + DiagramHeight;
        const QRect frame = found.area(QRect(DiagramLeft, bottom, DiagramWidth, 1));
        int frameRows = 0;
        for (int y = frame.top() - 2; y <= frame.top() + 2; ++y)
            frameRows += countIn(screen, QRect(frame.left(), y, frame.width(), 1), isDark) >= frame.width() * 95 / 100;
        QVERIFY2(frameRows > 0, qPrintable(QStringLiteral("no frame line near row %1").arg(frame.top())));

        const qreal area = found.factor() * found.factor();
        const int label =
            countIn(screen, found.area(QRect(LabelLeft, bottom + LabelBelow, LabelRight - LabelLeft, LabelRows)), isDark);
        QVERIFY2(label >= 50 * area, qPrintable(QStringLiteral("\"10 s\": %1 dark pixels").arg(label)));

        QList<QRect> dials{VDial};
        if (diagrams == 3)
            dials << ADial;
        for (const QRect &dial : dials) {
            const int red = countIn(screen, found.area(dial), isReddish);
            const int blue = countIn(screen, found.area(dial), isBluish);
            QVERIFY2(red >= 70 * area && blue >= 70 * area,
                     qPrintable(QStringLiteral("dial at %1: %2 red, %3 blue").arg(describe(dial)).arg(red).arg(blue)));
        }

        // The status bar: the rows between the content and the window's bottom, their text on the left.
        const QRect status = QRect(QPoint(window.left(), whole.bottom() + 2), window.bottomRight()) & screen.rect();
        QVERIFY2(status.height() >= 8, qPrintable(QStringLiteral("status bar rows: ") + describe(status)));
        const int text = countIn(screen, status.adjusted(0, 0, -status.width() / 2, 0), isDark);
        QVERIFY2(text >= 300, qPrintable(QStringLiteral("status bar text: %1 dark pixels").arg(text)));
    }

    // A window at a size: inside the screen, frameless, as wide as the content at that size.
    static void expectWindowAtSize(const QImage &screen, const QRect &window, const Placement &content, qreal size)
    {
        QVERIFY2(screen.rect().contains(window),
                 qPrintable(QStringLiteral("window %1 on the screen %2").arg(describe(window), describe(screen.rect()))));
        QCOMPARE(window.width(), qRound(ContentWidth * size));
        QVERIFY2(std::abs(content.width - ContentWidth * size) <= 2,
                 qPrintable(QStringLiteral("content %1 px wide at %2").arg(content.width).arg(size)));
    }

    // Full screen: the window covers the screen and the content fills it as far as it can,
    // across its whole width, or from right under the menu bar (the row above the content is
    // the menu bar's darker bottom line, not the view's background) to the status bar.
    static void expectFullScreen(const QImage &screen, const QRect &window, const Placement &content)
    {
        QCOMPARE(window, screen.rect());
        if (std::abs(content.width - screen.width()) <= 2)
            return;
        QVERIFY2(content.width < screen.width(), qPrintable(QString::number(content.width)));
        const QRgb background = screen.pixel(1, screen.height() / 2);
        const int above = content.top - 1;
        QVERIFY(above >= 0);
        int menuLine = 0;
        for (int x = content.left; x < content.left + content.width; ++x)
            menuLine += qGray(screen.pixel(x, above)) + 8 <= qGray(background) ? 1 : 0;
        QVERIFY2(menuLine >= content.width * 9 / 10,
                 qPrintable(QStringLiteral("content %1 px wide from row %2, not right under the menu bar")
                                .arg(content.width).arg(content.top)));
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = XSession::missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
        exe = XSession::programPath();
        QVERIFY2(QFileInfo(exe).isExecutable(), qPrintable(exe + QStringLiteral(" is not built")));
        shots = XSession::shotFolder();
        qInfo("screenshots go to %s", qPrintable(shots));
    }

    void everySizeShowsTheWholeContent_data()
    {
        QTest::addColumn<QSize>("screenSize");
        // The largest size of the plain content: the next one is wider than the screen.
        QTest::addColumn<qreal>("largest");
        // The sizes the acceleration view may fall back to; the largest of them that fits
        // depends on the height of the menu and status bars, the smallest always fits.
        QTest::addColumn<QList<qreal>>("withAcceleration");
        QTest::newRow("projector 1920 x 1080") << QSize(1920, 1080) << 1.5 << QList<qreal>{1.25, 1.5};
        QTest::newRow("laptop 1366 x 768") << QSize(1366, 768) << 1.25 << QList<qreal>{1.0};
    }

    void everySizeShowsTheWholeContent()
    {
        QFETCH(QSize, screenSize);
        QFETCH(qreal, largest);
        QFETCH(QList<qreal>, withAcceleration);
        XSession session;
        const QString prefix = QStringLiteral("sizes-%1x%2-").arg(screenSize.width()).arg(screenSize.height());
        session.setShotDir(shots);
        session.setScreenSize(screenSize);
        QString error;
        QVERIFY2(session.startServer(&error), qPrintable(error));
        QVERIFY2(session.startProgram(exe, QStringLiteral("Lorvento"), &error), qPrintable(error));

        // What a step does: "Ctrl++" four times, one more than there are sizes above 100 %, so
        // the last stays at the largest; "F11"; "a", a click on the acceleration view's box.
        // Then the diagrams shown and the window expected: at a size (one of those listed)
        // or full screen.
        enum class Window { Plain, Largest, LargestWithAcceleration, FullScreen };
        struct Step {
            const char *name;
            const char *does;
            int diagrams;
            Window window;
        };
        const Step steps[] = {
            {"1-start", "", 2, Window::Plain},
            {"2-largest", "Ctrl++", 2, Window::Largest},
            {"3-full-screen", "F11", 2, Window::FullScreen},
            {"4-full-screen-a", "a", 3, Window::FullScreen},
            {"5-full-screen-a-off", "a", 2, Window::FullScreen},
            {"6-largest-again", "F11", 2, Window::Largest},
            {"7-full-screen-again", "F11", 2, Window::FullScreen},
            {"8-full-screen-again-a", "a", 3, Window::FullScreen},
            {"9-out-of-full-screen-a", "F11", 3, Window::LargestWithAcceleration},
            {"10-largest-a-off", "a", 2, Window::Largest},
            {"11-largest-a", "a", 3, Window::LargestWithAcceleration},
            {"12-largest-a-off-again", "a", 2, Window::Largest},
        };
        Placement content;
        for (const Step &step : steps) {
            const QLatin1String does(step.does);
            if (does == QLatin1String("Ctrl++")) {
                for (int k = 0; k < 4; ++k)
                    QVERIFY(key(session, QStringLiteral("ctrl+plus")));
            } else if (does == QLatin1String("F11")) {
                QVERIFY(key(session, QStringLiteral("F11")));
            } else if (does == QLatin1String("a")) {
                const QPoint box = content.at(AccelerationBox.x(), AccelerationBox.y());
                QVERIFY(session.xdo({QStringLiteral("mousemove"), QString::number(box.x()), QString::number(box.y()),
                                     QStringLiteral("click"), QStringLiteral("1")}));
            }
            QRect window;
            const QImage screen = settled(session, prefix + QLatin1String(step.name), &window);
            if (step.window != Window::FullScreen) {
                const bool inside = screen.rect().contains(window);
                QVERIFY2(inside, qPrintable(QStringLiteral("after %1 the window %2 is not inside the screen %3")
                                                .arg(QLatin1String(step.name), describe(window),
                                                     describe(screen.rect()))));
            }
            expectWholeContent(screen, window, step.diagrams, &content);
            if (!QTest::currentTestFailed()) {
                if (step.window == Window::FullScreen) {
                    expectFullScreen(screen, window, content);
                } else {
                    const QList<qreal> sizes = step.window == Window::Plain     ? QList<qreal>{1.0}
                                               : step.window == Window::Largest ? QList<qreal>{largest}
                                                                                : withAcceleration;
                    qreal shown = sizes.constFirst();
                    for (const qreal size : sizes)
                        if (std::abs(content.width - ContentWidth * size) <= 2)
                            shown = size;
                    expectWindowAtSize(screen, window, content, shown);
                }
            }
            if (QTest::currentTestFailed()) {
                qInfo("after %s", step.name);
                return;
            }
        }
        QVERIFY2(session.programRunning(), qPrintable(QStringLiteral("the program ended:\n") + session.programOutput()));
    }
};

QTEST_GUILESS_MAIN(TestPresentationSizes)
#include "tst_e2e_sizes.moc"
