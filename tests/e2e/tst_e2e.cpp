// End-to-end tests: the built program in its own X server, used the way a student uses it
// with real X pointer events, and checked on screenshots at the pixels its behaviour fixes:
// the rows of the red curves, the column of the car's red marker, the blue time cursor and
// the window's client size. The scenarios run in order on one program, each on the state
// the one before left behind.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <functional>

#include "xsession.h"

namespace {

// Client coordinates of the window as it is laid out.
constexpr int DiagramLeft = 59;
constexpr int STop = 158;
constexpr int VTop = 331;
constexpr int ATop = 504;
constexpr int DiagramHeight = 150;
constexpr int ZeroRow = 75;
constexpr int LastPaintedColumn = 748; // the polyline leaves its last point, column 749, unpainted
const QPoint PlayButton(873 + 52, 148 + 20);
const QRect PlayText(873 + 10, 148 + 10, 85, 20);
const QRect RecordText(873 + 10, 197 + 5, 85, 15);
const QPoint RecordButton(873 + 52, 197 + 12);
const QRect SGauge(827, 147, 20, 171);
const QPoint ResetButton(872 + 52, 225 + 12);
const QPoint AccelerationBox(872 + 8, 284 + 8);
const QPoint ScaleBox(872 + 8, 304 + 8);
// The time cursor shows only above the s panel, between the top of the cursor and the panel.
constexpr int CursorFirstRow = 139;
constexpr int CursorLastRow = 156;
// The marker triangle under the car, below the road line; nothing else in these rows is red.
constexpr int MarkerFirstRow = 86;
constexpr int MarkerLastRow = 99;

bool isRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) <= 80 && qBlue(c) <= 80; }
bool isBlue(QRgb c) { return qBlue(c) >= 200 && qRed(c) <= 80 && qGreen(c) <= 80; }
bool isDark(QRgb c) { return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70; }

QRgb diagramPixel(const QImage &img, int top, int col, int row)
{
    return img.pixel(DiagramLeft + col, top + row);
}

bool matchNear(const QImage &img, int top, int col, int row, int tol, bool (*match)(QRgb))
{
    for (int r = qMax(0, row - tol); r <= qMin(DiagramHeight - 1, row + tol); ++r)
        if (match(diagramPixel(img, top, col, r)))
            return true;
    return false;
}

// The first column in from..to whose expected row has no red within tol rows; -1 if none.
int firstRedMiss(const QImage &img, int top, int from, int to, const std::function<double(int)> &rowOf,
                 int tol = 1)
{
    for (int col = from; col <= to; ++col)
        if (!matchNear(img, top, col, int(std::lround(rowOf(col))), tol, isRed))
            return col;
    return -1;
}

std::function<double(int)> flat(double row)
{
    return [row](int) { return row; };
}

int countIn(const QImage &img, const QRect &clientRect, bool (*match)(QRgb))
{
    int n = 0;
    for (int y = clientRect.top(); y <= clientRect.bottom(); ++y)
        for (int x = clientRect.left(); x <= clientRect.right(); ++x)
            n += match(img.pixel(x, y)) ? 1 : 0;
    return n;
}

QRect diagramColumns(int top, int from, int to)
{
    return QRect(DiagramLeft + from, top, to - from + 1, DiagramHeight);
}

int topmostRed(const QImage &img, int top, int col)
{
    for (int row = 0; row < DiagramHeight; ++row)
        if (isRed(diagramPixel(img, top, col, row)))
            return row;
    return -1;
}

// The largest step of the curve between neighbouring samples in from..to, in rows, or
// more: a segment runs from the pixel of its first sample to the one before its last, and
// the next begins on that, so two neighbouring columns hold the rows of both their samples.
int largestStep(const QImage &img, int top, int from, int to)
{
    int largest = 0;
    for (int col = from; col < to; ++col) {
        int upper = DiagramHeight, lower = -1;
        for (int c : {col, col + 1})
            for (int row = 0; row < DiagramHeight; ++row)
                if (isRed(diagramPixel(img, top, c, row))) {
                    upper = qMin(upper, row);
                    lower = qMax(lower, row);
                }
        if (lower < 0)
            return DiagramHeight; // no curve there at all
        largest = qMax(largest, lower - upper);
    }
    return largest;
}

double sOfRow(int row)
{
    return (ZeroRow - row) / 7.5;
}

// Mean column of the red marker pixels: the apex column of the symmetric triangle, NaN without one.
double markerApex(const QImage &img)
{
    double sum = 0;
    int n = 0;
    for (int y = MarkerFirstRow; y <= MarkerLastRow; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isRed(img.pixel(x, y))) {
                sum += x;
                ++n;
            }
    return n > 0 ? sum / n : std::nan("");
}

// The client column of the time cursor: the column holding a blue line across the rows
// above the s panel; -1 when no such line is shown.
int cursorColumn(const QImage &img)
{
    int best = -1, bestCount = 0;
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = CursorFirstRow; y <= CursorLastRow; ++y)
            n += isBlue(img.pixel(x, y)) ? 1 : 0;
        if (n > bestCount) {
            best = x;
            bestCount = n;
        }
    }
    return bestCount >= (CursorLastRow - CursorFirstRow + 1) * 2 / 3 ? best : -1;
}

// Position in m of the curve drawn by the v line of 4 m/s over columns 100..250.
double drawnS(int sample)
{
    return 4.0 * qBound(0, sample - 100, 151) / 75.0;
}

double sRow(double s)
{
    return ZeroRow - s * 7.5;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

    XSession session;
    QElapsedTimer clock;

    bool pointer(std::initializer_list<QString> commandsAfterMove, QPoint client)
    {
        QStringList args{QStringLiteral("mousemove"), session.rootX(client.x()), session.rootY(client.y())};
        for (const QString &c : commandsAfterMove)
            args << c;
        return session.xdo(args);
    }
    bool click(QPoint client) { return pointer({QStringLiteral("click"), QStringLiteral("1")}, client); }
    static QPoint inV(int col, int row) { return QPoint(DiagramLeft + col, VTop + row); }

    // xdotool commands that move the pointer along client row y from column `from` to `to`,
    // `step` px at a time (negative to the left), pausing `pause` seconds after each move.
    QStringList pointerPath(int from, int to, int y, int step, const QString &pause) const
    {
        QStringList moves;
        for (int x = from; step > 0 ? x <= to : x >= to; x += step)
            moves << QStringLiteral("mousemove") << session.rootX(x) << session.rootY(y) << QStringLiteral("sleep")
                  << pause;
        return moves;
    }

    // A session of its own for one test: its own Xvfb (screen, the default size if empty), the
    // program with arguments and the window named windowName, and, unless the test looks for
    // something else first, the place of the content under the menu bar. Empty when all went
    // well, else what did not.
    QString startSecond(XSession &second, const QString &windowName, const QStringList &arguments = {},
                        QSize screen = {}, bool findContent = true)
    {
        second.setShotDir(
            XSession::shotFolder());
        if (!screen.isEmpty())
            second.setScreenSize(screen);
        QString error;
        if (!second.startServer(&error))
            return error;
        const QString exe = XSession::programPath();
        if (!second.startProgram(exe, windowName, &error, arguments))
            return error;
        if (!findContent)
            return QString();
        QTest::qWait(500);
        const int top = second.findContentTop();
        QRect whole;
        if (top < 0 || !second.clientGeometry(&whole))
            return QStringLiteral("no content found under the menu bar");
        second.setContentTop(top);
        second.setContentBottom(whole.height() - top - 506);
        return QString();
    }

    // The client size after a change of layout; the server applies it a moment later.
    QSize settledClientSize(QSize expected)
    {
        QRect g;
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (session.clientGeometry(&g) && g.size() == expected)
                break;
            QTest::qWait(100);
        }
        return g.size();
    }

    // A screenshot during a run, with *before and *after bracketing it and *column the time
    // cursor's client column (-1 if the shot shows none).
    QImage grabWithCursor(const QString &name, int *column, qint64 *before, qint64 *after)
    {
        *before = clock.elapsed();
        const QImage img = session.grab(name);
        *after = clock.elapsed();
        *column = img.isNull() ? -1 : cursorColumn(img);
        return img;
    }

    void waitUntil(qint64 since, qint64 ms)
    {
        const qint64 left = since + ms - clock.elapsed();
        if (left > 0)
            QTest::qWait(int(left));
    }

    // s and v on their zero line (its last point unpainted, nothing else red),
    // the car at 0 m and no time cursor.
    void expectZeroCurvesAndCarAtZero(const QImage &img)
    {
        for (int top : {STop, VTop}) {
            QCOMPARE(firstRedMiss(img, top, 0, LastPaintedColumn, flat(ZeroRow), 0), -1);
            QCOMPARE(countIn(img, diagramColumns(top, 0, 749), isRed), LastPaintedColumn + 1);
        }
        QCOMPARE_LE(qAbs(markerApex(img) - 450.0), 1.5);
        QCOMPARE(cursorColumn(img), -1);
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = XSession::missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
        const QString exe = XSession::programPath();
        QVERIFY2(QFileInfo(exe).isExecutable(), qPrintable(exe + QStringLiteral(" is not built")));
        const QString shots =
            XSession::shotFolder();
        session.setShotDir(shots);
        qInfo("screenshots go to %s", qPrintable(shots));
        QString error;
        QVERIFY2(session.startServer(&error), qPrintable(error));
        QVERIFY2(session.startProgram(exe, QStringLiteral("Lorvento"), &error), qPrintable(error));
        clock.start();
        QTest::qWait(500);
        // Everything below addresses the window's content, which starts under the menu bar.
        const int menuBar = session.findContentTop();
        QCOMPARE_GT(menuBar, 10);
        QCOMPARE_LT(menuBar, 60);
        QRect whole;
        QVERIFY(session.clientGeometry(&whole));
        const int statusBar = whole.height() - menuBar - 506;
        QCOMPARE_GT(statusBar, 10);
        QCOMPARE_LT(statusBar, 60);
        session.setContentTop(menuBar);
        session.setContentBottom(statusBar);
    }

    void cleanup()
    {
        QVERIFY2(session.programRunning(), qPrintable(QStringLiteral("the program ended:\n") + session.programOutput()));
    }

    void cleanupTestCase() { session.stop(); }

    void startUpShowsZeroCurvesAndTheCarAtZero()
    {
        QRect g;
        QVERIFY(session.clientGeometry(&g));
        QCOMPARE(g.size(), QSize(1000, 506));
        const QImage img = session.grab(QStringLiteral("1-startup"));
        QVERIFY(!img.isNull());
        expectZeroCurvesAndCarAtZero(img);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(countIn(img, PlayText, isDark) > 20);
        QVERIFY(countIn(img, RecordText, isDark) > 20);
    }

    void rightButtonLineInV()
    {
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("3")}, inV(100, 45)));
        QStringList moves;
        for (int col = 110; col <= 250; col += 10)
            moves << QStringLiteral("mousemove") << session.rootX(DiagramLeft + col) << session.rootY(VTop + 45)
                  << QStringLiteral("sleep") << QStringLiteral("0.02");
        QVERIFY(session.xdo(moves));
        QTest::qWait(300);
        const QImage band = session.grab(QStringLiteral("2-rubber-band"));
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("3")}, inV(250, 45)));
        QTest::qWait(400);
        const QImage line = session.grab(QStringLiteral("2-v-line"));
        QVERIFY(!band.isNull() && !line.isNull());

        // While the button is held only the black rubber band shows; no curve has changed.
        for (int col = 105; col <= 245; ++col)
            QVERIFY2(matchNear(band, VTop, col, 45, 1, isDark), qPrintable(QString::number(col)));
        QCOMPARE(firstRedMiss(band, VTop, 0, LastPaintedColumn, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(band, STop, 0, LastPaintedColumn, flat(ZeroRow), 0), -1);

        // On release the line is written: 4 m/s from column 100 to 250, zero on either side.
        QCOMPARE(firstRedMiss(line, VTop, 101, 249, flat(45)), -1);
        QCOMPARE(firstRedMiss(line, VTop, 0, 98, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(line, VTop, 252, LastPaintedColumn, flat(ZeroRow), 0), -1);
        QCOMPARE(countIn(line, QRect(DiagramLeft + 105, VTop + ZeroRow, 140, 1), isRed), 0);
        // The position is the straight ramp of a constant speed, flat again after it.
        QCOMPARE(firstRedMiss(line, STop, 0, 99, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(line, STop, 100, 251, [](int j) { return sRow(drawnS(j)); }), -1);
        QCOMPARE(firstRedMiss(line, STop, 253, LastPaintedColumn, flat(sRow(drawnS(251)))), -1);
        // The car stands at the position integrated up to the release column: 8 m.
        QCOMPARE_LE(qAbs(markerApex(line) - (450.0 + 30.0 * drawnS(250))), 1.5);

        // The coarse scale draws the same 4 m/s at row 75 - 4 * 75 / 25 = 63, and back.
        QVERIFY(click(ScaleBox));
        QTest::qWait(400);
        const QImage coarse = session.grab(QStringLiteral("2-coarse-scale"));
        QCOMPARE(firstRedMiss(coarse, VTop, 101, 249, flat(63), 0), -1);
        QCOMPARE(countIn(coarse, QRect(DiagramLeft + 105, VTop + 45, 140, 1), isRed), 0);
        QCOMPARE(firstRedMiss(coarse, STop, 253, LastPaintedColumn, flat(sRow(drawnS(251)))), -1);
        QVERIFY(click(ScaleBox));
        QTest::qWait(400);
        const QImage fine = session.grab(QStringLiteral("2-fine-scale"));
        QCOMPARE(firstRedMiss(fine, VTop, 101, 249, flat(45), 0), -1);
    }

    void undoTakesTheLineBackAndRedoBringsItAgain()
    {
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTest::qWait(400);
        const QImage undone = session.grab(QStringLiteral("2-undone"));
        QVERIFY(!undone.isNull());
        expectZeroCurvesAndCarAtZero(undone);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("ctrl+y")}));
        QTest::qWait(400);
        const QImage redone = session.grab(QStringLiteral("2-redone"));
        QCOMPARE(firstRedMiss(redone, VTop, 101, 249, flat(45)), -1);
        QCOMPARE(firstRedMiss(redone, STop, 100, 251, [](int j) { return sRow(drawnS(j)); }), -1);
    }

    void spacePausesThePlaybackAndTheKeysStepIt()
    {
        QVERIFY(click(PlayButton));
        QTest::qWait(2000);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("space")}));
        QTest::qWait(300);
        const QImage first = session.grab(QStringLiteral("2-paused"));
        QTest::qWait(1000);
        const QImage second = session.grab(QStringLiteral("2-still-paused"));
        const int column = cursorColumn(first);
        QVERIFY2(column > DiagramLeft + 100, qPrintable(QString::number(column)));
        QCOMPARE(cursorColumn(second), column);
        QCOMPARE(markerApex(second), markerApex(first));
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("period"), QStringLiteral("period"),
                             QStringLiteral("period"), QStringLiteral("period"), QStringLiteral("period")}));
        QTest::qWait(300);
        QCOMPARE(cursorColumn(session.grab(QStringLiteral("2-stepped"))), column + 5);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTest::qWait(300);
        QCOMPARE(cursorColumn(session.grab(QStringLiteral("2-stopped"))), -1);
    }

    void accelerationViewShowsZeroWithSpikesAtTheLineEnds()
    {
        QVERIFY(click(AccelerationBox));
        QCOMPARE(settledClientSize(QSize(1000, 679)), QSize(1000, 679));
        QTest::qWait(300);
        const QImage img = session.grab(QStringLiteral("3-acceleration-view"));
        QVERIFY(!img.isNull());
        // A constant speed has no acceleration; the jumps of v at 100 and 250 leave the scale.
        QCOMPARE(firstRedMiss(img, ATop, 0, 97, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(img, ATop, 102, 247, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(img, ATop, 252, LastPaintedColumn, flat(ZeroRow), 0), -1);
        QVERIFY(countIn(img, QRect(DiagramLeft + 98, ATop, 4, 5), isRed) > 0);
        QVERIFY(countIn(img, QRect(DiagramLeft + 248, ATop + 145, 4, 5), isRed) > 0);
        QCOMPARE(firstRedMiss(img, VTop, 101, 249, flat(45)), -1);

        QVERIFY(click(AccelerationBox));
        QCOMPARE(settledClientSize(QSize(1000, 506)), QSize(1000, 506));
        QTest::qWait(300);
        QVERIFY(!session.grab(QStringLiteral("3-acceleration-hidden")).isNull());
    }

    void playbackMovesCursorAndCarThenStops()
    {
        const qint64 start = clock.elapsed();
        QVERIFY(click(PlayButton));
        const qint64 clicked = clock.elapsed();
        // The cursor stands through the ticks between two samples: every shot shows it,
        // never further left than the one before.
        waitUntil(clicked, 300);
        int last = -1;
        for (int shot = 0; shot < 12; ++shot) {
            const QImage img = session.grab(QStringLiteral("4-cursor"));
            QVERIFY(!img.isNull());
            const int column = cursorColumn(img);
            QVERIFY2(column >= 0, qPrintable(QStringLiteral("no time cursor in shot %1").arg(shot)));
            QCOMPARE_GE(column, last);
            last = column;
        }
        waitUntil(start, 2000);
        int col = -1;
        qint64 before = 0, after = 0;
        const QImage mid = grabWithCursor(QStringLiteral("4-playing"), &col, &before, &after);
        QVERIFY2(col >= 0, "no time cursor during the playback");
        const int t = col - DiagramLeft;
        // 75 samples a second from the click, less what the screen may lag behind.
        QCOMPARE_GE(t, int(75 * (before - clicked) / 1000) - 15);
        QCOMPARE_LE(t, int(75 * (after - start) / 1000) + 2);
        // The blue markers in the diagrams stand at the cursor's sample.
        QVERIFY(countIn(mid, diagramColumns(STop, qMax(0, t - 8), t + 8), isBlue) > 0);
        QVERIFY(countIn(mid, diagramColumns(VTop, qMax(0, t - 8), t + 8), isBlue) > 0);
        QCOMPARE(countIn(mid, diagramColumns(STop, t + 12, 749), isBlue), 0);
        // The car's marker stands at the position the s curve holds there (a sample or two
        // may pass between the repaint of the cursor and that of the scene).
        const double apex = markerApex(mid);
        double miss = 1e9;
        for (int k = t - 3; k <= t + 3; ++k)
            miss = qMin(miss, qAbs(apex - (450.0 + 30.0 * drawnS(k))));
        QVERIFY2(miss <= 2.0, qPrintable(QStringLiteral("marker at %1, t = %2").arg(apex).arg(t)));
        QCOMPARE(countIn(mid, PlayText, isDark), 0);

        waitUntil(clicked, 10800);
        const QImage end = session.grab(QStringLiteral("4-played"));
        QVERIFY(!end.isNull());
        QCOMPARE(cursorColumn(end), -1);
        QCOMPARE(countIn(end, diagramColumns(STop, 0, 749), isBlue), 0);
        QCOMPARE(countIn(end, diagramColumns(VTop, 0, 749), isBlue), 0);
        QVERIFY(countIn(end, PlayText, isDark) > 20);
        // The car stays where the last shown sample put it, at the end of the ramp.
        QCOMPARE_LE(qAbs(markerApex(end) - (450.0 + 30.0 * drawnS(251))), 1.5);
        QCOMPARE(firstRedMiss(end, VTop, 101, 249, flat(45)), -1);
    }

    void resetClearsTheCurvesAndReturnsTheCar()
    {
        QVERIFY(click(ResetButton));
        QTest::qWait(400);
        const QImage img = session.grab(QStringLiteral("5-reset"));
        QVERIFY(!img.isNull());
        expectZeroCurvesAndCarAtZero(img);
    }

    void draggingTheCarRecordsItsPosition()
    {
        // Press on the car at 0 m: the grab starts a recording whose input is the car.
        const qint64 start = clock.elapsed();
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}, QPoint(450, 50)));
        const qint64 pressed = clock.elapsed();
        QStringList moves;
        for (int x = 452; x <= 600; x += 2)
            moves << QStringLiteral("mousemove") << session.rootX(x) << session.rootY(50) << QStringLiteral("sleep")
                  << QStringLiteral("0.012");
        QVERIFY(session.xdo(moves));
        const qint64 moved = clock.elapsed();
        waitUntil(start, 2000);
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}, QPoint(600, 50)));
        QTest::qWait(300);
        int col = -1;
        qint64 before = 0, after = 0;
        const QImage mid = grabWithCursor(QStringLiteral("6-recording"), &col, &before, &after);
        QVERIFY2(col >= 0, "no time cursor during the recording");

        // The car was let go 150 px to the right: 5 m, where the recording keeps it.
        QCOMPARE_LE(qAbs(markerApex(mid) - 600.0), 1.5);
        QCOMPARE(countIn(mid, RecordText, isDark), 0);
        const int t = col - DiagramLeft;
        QCOMPARE_GE(t, int(75 * (before - pressed) / 1000) - 15);
        QCOMPARE_LE(t, int(75 * (after - start) / 1000) + 2);
        // Behind the cursor (and its marker circle, which covers the curve within 5 columns)
        // the position is recorded at 5 m; ahead of it the old zeros remain.
        const int heldFrom = int(std::ceil(75.0 * (moved - start) / 1000)) + 8;
        QCOMPARE(firstRedMiss(mid, STop, heldFrom, t - 8, flat(sRow(5.0))), -1);
        QCOMPARE(firstRedMiss(mid, STop, t + 8, LastPaintedColumn, flat(ZeroRow), 0), -1);

        waitUntil(pressed, 10800);
        const QImage end = session.grab(QStringLiteral("6-recorded"));
        QVERIFY(!end.isNull());
        QCOMPARE(cursorColumn(end), -1);
        QVERIFY(countIn(end, RecordText, isDark) > 20);
        QCOMPARE_LE(qAbs(markerApex(end) - 600.0), 1.5);
        // s starts at the gauge's 0 m, never falls, and holds 5 m from the end of the drag on.
        QVERIFY(matchNear(end, STop, 0, ZeroRow, 0, isRed));
        for (int j = 0; j < LastPaintedColumn; ++j)
            QVERIFY2(topmostRed(end, STop, j + 1) <= topmostRed(end, STop, j) + 1, qPrintable(QString::number(j)));
        QCOMPARE(firstRedMiss(end, STop, heldFrom, LastPaintedColumn, flat(sRow(5.0))), -1);
        // A drag to the right gives no negative velocity, and none once the car is held still.
        QCOMPARE(countIn(end, QRect(DiagramLeft, VTop + ZeroRow + 2, 750, DiagramHeight - ZeroRow - 2), isRed), 0);
        QVERIFY(countIn(end, QRect(DiagramLeft + 1, VTop, heldFrom - 8, ZeroRow - 5), isRed) > 0);
        QCOMPARE(firstRedMiss(end, VTop, heldFrom, LastPaintedColumn, flat(ZeroRow), 0), -1);
    }

    // "aufnehmen" records the s gauge; a grab of the car while that recording runs makes the
    // car its input from the next sample on. After Reset the car and the gauge stand at 0 m,
    // while the drag before left off at 5 m: the car's first samples must be its 0 m.
    void grabbingTheCarDuringARecordingMakesItTheInput()
    {
        QVERIFY(click(ResetButton));
        QTest::qWait(400);
        const QImage reset = session.grab(QStringLiteral("6a-reset"));
        QVERIFY(!reset.isNull());
        expectZeroCurvesAndCarAtZero(reset);
        if (QTest::currentTestFailed())
            return;

        const qint64 start = clock.elapsed();
        QVERIFY(click(RecordButton));
        const qint64 clicked = clock.elapsed();
        // The recording runs before the car is grabbed: the time cursor shows; the car stands at 0 m.
        const QImage running = session.grab(QStringLiteral("6a-recording-the-gauge"));
        QVERIFY2(cursorColumn(running) >= 0, "no time cursor after a click on aufnehmen");
        const double carBefore = (markerApex(running) - 450.0) / 30.0;
        QCOMPARE_LE(qAbs(carBefore), 0.05);
        waitUntil(clicked, 600);
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}, QPoint(450, 50)));
        const qint64 pressed = clock.elapsed();
        waitUntil(pressed, 500); // held still, then 150 px (5 m) to the right in 2 s, 1 px a sample
        const qint64 moving = clock.elapsed();
        QVERIFY(session.xdo(pointerPath(451, 600, 50, 1, QStringLiteral("0.013"))));
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}, QPoint(600, 50)));
        const qint64 released = clock.elapsed();
        waitUntil(clicked, 10800);
        const QImage end = session.grab(QStringLiteral("6a-recorded-by-the-car"));
        QVERIFY(!end.isNull());
        QCOMPARE(cursorColumn(end), -1);
        QCOMPARE_LE(qAbs(markerApex(end) - 600.0), 1.5);

        // From the start, past the press, until the first move, s lies on the car's row: the
        // gauge's 0 m before the grab, the car's own 0 m after it, nothing left from 5 m. The
        // first move comes no earlier than half the hold after the press.
        const int carRow = int(std::lround(sRow(carBefore)));
        const int firstMove = firstRedMiss(end, STop, 0, LastPaintedColumn, flat(carRow), 0);
        QCOMPARE_GE(firstMove, int(75 * ((pressed + moving) / 2 - start) / 1000));
        // No jump where the drag begins, nor in its first 0.2 s: a row is 0.133 m, so 3 rows
        // hold a step of 0.3 m with both samples rounded; 1 px a sample is 0.033 m.
        const int step = largestStep(end, STop, firstMove - 1, firstMove + 15);
        QCOMPARE_LE(step, 3);
        // s rises by the 5 m of the drag (a row is 0.133 m; 0.3 m leaves each end its row)
        // and holds there to the end, where the car was let go.
        const int heldFrom = int(std::ceil(75.0 * (released - start) / 1000)) + 8;
        const int heldRow = topmostRed(end, STop, heldFrom);
        const double rise = sOfRow(heldRow) - sOfRow(carRow);
        qInfo("car before the grab %.2f m, s %.2f m up to sample %d (the grab at about %d), largest step at the "
              "start %d rows, s held at %.2f m from sample %d: a rise of %.2f m",
              carBefore, sOfRow(carRow), firstMove - 1, int(75 * (pressed - clicked) / 1000), step,
              sOfRow(heldRow), heldFrom, rise);
        QCOMPARE_LE(qAbs(rise - 5.0), 0.3);
        QCOMPARE(firstRedMiss(end, STop, heldFrom, LastPaintedColumn, flat(heldRow), 0), -1);
    }

    // A grab starts where the car stands, also when it got there otherwise than by a drag:
    // dragged to -3 m, then Reset puts car and s gauge at 0 m, and a line in s sets the car
    // at 4 m. A recording begun by pressing the car there starts at 4 m: neither at the
    // -3 m where the last drag ended nor at the gauge's 0 m.
    void aGrabStartsWhereTheCarStands()
    {
        // A first recording by the car, from 5 m to -3 m, stopped with Esc.
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}, QPoint(600, 50)));
        QVERIFY(session.xdo(pointerPath(596, 360, 50, -4, QStringLiteral("0.01"))));
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}, QPoint(360, 50)));
        QTest::qWait(200);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTest::qWait(300);
        const QImage dragged = session.grab(QStringLiteral("6b-dragged"));
        QVERIFY(!dragged.isNull());
        QCOMPARE(cursorColumn(dragged), -1);
        QCOMPARE_LE(qAbs(markerApex(dragged) - 360.0), 1.5);

        QVERIFY(click(ResetButton));
        QTest::qWait(400);
        const QImage reset = session.grab(QStringLiteral("6b-reset"));
        QVERIFY(!reset.isNull());
        expectZeroCurvesAndCarAtZero(reset);
        if (QTest::currentTestFailed())
            return;

        // A right-button line in s at row 45 (4 m) over columns 400..700: the car goes to
        // 4 m; the s gauge stays at 0 m.
        const auto inS = [this](int col, int row) {
            return QStringList{session.rootX(DiagramLeft + col), session.rootY(STop + row)};
        };
        QVERIFY(session.xdo(QStringList{QStringLiteral("mousemove")} + inS(400, 45)
                            + QStringList{QStringLiteral("mousedown"), QStringLiteral("3"), QStringLiteral("mousemove")}
                            + inS(550, 45) + QStringList{QStringLiteral("mousemove")} + inS(700, 45)
                            + QStringList{QStringLiteral("mouseup"), QStringLiteral("3")}));
        QTest::qWait(400);
        const QImage line = session.grab(QStringLiteral("6b-s-line"));
        QVERIFY(!line.isNull());
        QCOMPARE(firstRedMiss(line, STop, 0, 398, flat(ZeroRow), 0), -1);
        QCOMPARE(firstRedMiss(line, STop, 401, 699, flat(45), 0), -1);
        const double carBefore = (markerApex(line) - 450.0) / 30.0;
        QCOMPARE_LE(qAbs(carBefore - 4.0), 0.05);
        QVERIFY2(line.copy(SGauge) == reset.copy(SGauge), "the s gauge moved with the line");

        // Press the car where it stands, hold it still, then drag it 90 px (3 m) to the right.
        const qint64 start = clock.elapsed();
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}, QPoint(570, 50)));
        const qint64 pressed = clock.elapsed();
        waitUntil(pressed, 500);
        const qint64 moving = clock.elapsed();
        QVERIFY(session.xdo(pointerPath(571, 660, 50, 1, QStringLiteral("0.013"))));
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}, QPoint(660, 50)));
        const qint64 released = clock.elapsed();
        waitUntil(released, 600);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTest::qWait(300);
        const QImage rec = session.grab(QStringLiteral("6b-recorded-from-where-the-car-stood"));
        QVERIFY(!rec.isNull());
        QCOMPARE(cursorColumn(rec), -1);
        QCOMPARE_LE(qAbs(markerApex(rec) - 660.0), 1.5);

        // From sample 0 until the first move, half the hold or more later, s is the car's 4 m
        // (row 45): not the drag's -3 m (row 97 or 98), nor the gauge's 0 m (row 75), which
        // the first samples took before.
        const int firstMove = firstRedMiss(rec, STop, 0, LastPaintedColumn, flat(45), 0);
        QCOMPARE_GE(firstMove, int(75 * (moving - pressed) / 2000));
        const int step = largestStep(rec, STop, firstMove - 1, firstMove + 15);
        QCOMPARE_LE(step, 3);
        // Then s follows the car to 7 m and holds there until Esc, where the old zeros begin.
        const int heldFrom = int(std::ceil(75.0 * (released - start) / 1000)) + 8;
        const int heldRow = topmostRed(rec, STop, heldFrom);
        const int heldTo = firstRedMiss(rec, STop, heldFrom, LastPaintedColumn, flat(heldRow), 0);
        qInfo("car at the press %.2f m, s %.2f m for samples 0..%d, largest step at the start %d rows, "
              "s held at %.2f m for samples %d..%d: a rise of %.2f m",
              carBefore, sOfRow(45), firstMove - 1, step, sOfRow(heldRow), heldFrom, heldTo - 1,
              sOfRow(heldRow) - sOfRow(45));
        QCOMPARE_LE(qAbs(sOfRow(heldRow) - 7.0), 0.15);
        QCOMPARE_GE(heldTo - heldFrom, 15);
    }

    // A driving challenge from a task number, driven by holding the v gauge bar for the
    // whole run: the score appears, in the target's diagram and in the program's log, and
    // a gauge held still cannot match a target that changes.
    void aChallengeIsScoredWhenTheRecordingEnds()
    {
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("F8")}));
        QTest::qWait(600);
        QVERIFY(session.xdo({QStringLiteral("type"), QStringLiteral("4711")}));
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("Return")}));
        QTest::qWait(600);
        const QImage target = session.grab(QStringLiteral("8-challenge"));
        // The motion is cleared: s flat at zero; the v target is a grey band.
        QCOMPARE(firstRedMiss(target, STop, 0, LastPaintedColumn, flat(ZeroRow), 0), -1);
        int grey = 0;
        for (int col = 0; col < 750; ++col)
            for (int row = 0; row < DiagramHeight; ++row) {
                const QRgb c = diagramPixel(target, VTop, col, row);
                grey += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 90 && qRed(c) < 200 ? 1 : 0;
            }
        QVERIFY2(grey > 1500, qPrintable(QString::number(grey)));
        // Hold the v gauge a little above its middle for the whole ten seconds.
        QVERIFY(pointer({QStringLiteral("mousedown"), QStringLiteral("1")}, QPoint(827 + 10, 320 + 70)));
        QTest::qWait(10800);
        QVERIFY(pointer({QStringLiteral("mouseup"), QStringLiteral("1")}, QPoint(827 + 10, 320 + 70)));
        QTest::qWait(500);
        session.grab(QStringLiteral("8-scored"));
        const QString log = session.programOutput();
        const qsizetype at = log.indexOf(QStringLiteral("Aufgabe 4711: "));
        QVERIFY2(at >= 0, qPrintable(log));
        const QString line = log.mid(at).section(QLatin1Char('\n'), 0, 0);
        const QRegularExpressionMatch percent = QRegularExpression(QStringLiteral("Übereinstimmung (\\d+) %")).match(line);
        QVERIFY2(percent.hasMatch(), qPrintable(line));
        QCOMPARE_LT(percent.captured(1).toInt(), 100);
        QVERIFY(session.xdo({QStringLiteral("key"), QStringLiteral("shift+F8")}));
    }

    // A saved motion given on the command line opens with the window: a second program in
    // a display of its own, its title naming the file.
    void aFileOnTheCommandLineOpens()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("rampe.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // s rises from 0 m to 6 m over 10 s; v is the constant 0.6 m/s, a zero.
        file.write("t (s),s (m),v (m/s),a (m/s²)\n");
        for (int i = 0; i < 750; ++i)
            file.write(QByteArray::number(i / 75.0) + ',' + QByteArray::number(0.008 * i) + ",0.6,0\n");
        file.close();
        XSession second;
        const QString started = startSecond(second, QStringLiteral("rampe.csv – Lorvento"), {file.fileName()});
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QImage img = second.grab(QStringLiteral("7-opened"));
        QVERIFY(!img.isNull());
        // s on its line from row 75 down to 75 - 6 * 7.5 = 30; v flat at 75 - 0.6 * 7.5 = 70.5.
        QCOMPARE(firstRedMiss(img, STop, 5, LastPaintedColumn - 5, [](int j) { return ZeroRow - 0.008 * j * 7.5; }), -1);
        QCOMPARE(firstRedMiss(img, VTop, 5, LastPaintedColumn - 5, flat(70.5)), -1);
        second.stop();
    }

    // A table of 60 s opens at its duration, with the scale that holds its 30 m; a playback
    // lasts the 60 s, so the cursor moves 12.5 columns a second and the car 6 px a metre.
    void aLongMotionOpensAtItsDurationAndPlaysAtItsPace()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("lang.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // s from 0 m to 30 m over 60 s; v the constant 0.5 m/s, a zero.
        file.write("t (s),s (m),v (m/s),a (m/s²)\n");
        for (int i = 0; i < 750; ++i)
            file.write(QByteArray::number(i * 60.0 / 750, 'g', 9) + ',' + QByteArray::number(0.04 * i, 'g', 9)
                       + ",0.5,0\n");
        file.close();
        XSession second;
        const QString started = startSecond(second, QStringLiteral("lang.csv – Lorvento"), {file.fileName()});
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QImage opened = second.grab(QStringLiteral("8-long-opened"));
        QVERIFY(!opened.isNull());
        // At the s scale 50: 1.5 rows a metre, so 0.06 rows a sample; v at 10 on row 71.25.
        QCOMPARE(firstRedMiss(opened, STop, 5, LastPaintedColumn - 5, [](int j) { return ZeroRow - 0.06 * j; }), -1);
        QCOMPARE(firstRedMiss(opened, VTop, 5, LastPaintedColumn - 5, flat(71.25)), -1);

        QElapsedTimer played;
        QVERIFY(second.xdo({QStringLiteral("mousemove"), second.rootX(PlayButton.x()), second.rootY(PlayButton.y()),
                            QStringLiteral("click"), QStringLiteral("1")}));
        played.start();
        QTest::qWait(4000);
        const qint64 before = played.elapsed();
        const QImage playing = second.grab(QStringLiteral("8-long-playing"));
        const qint64 after = played.elapsed();
        QVERIFY(!playing.isNull());
        const int column = cursorColumn(playing);
        QVERIFY2(column >= 0, "no time cursor during the playback");
        const int t = column - DiagramLeft;
        QCOMPARE_GE(t, int(12.5 * before / 1000) - 6);
        QCOMPARE_LE(t, int(12.5 * after / 1000) + 2);
        // The car's marker at the track of L = 50: 6 px a metre from column 450.
        QCOMPARE_LE(qAbs(markerApex(playing) - (450.0 + 6.0 * 0.04 * t)), 2.5);
        second.stop();
    }

    // On a machine that never ran it, the program opens its page of first steps beside the
    // window, not over it, and the window keeps the keyboard: Space plays the motion.
    void aFirstStartShowsTheFirstStepsBesideTheWindow()
    {
        XSession second;
        second.setFirstStart(true);
        const QString started = startSecond(second, QStringLiteral("Lorvento"), {}, QSize(1920, 1080), false);
        QVERIFY2(started.isEmpty(), qPrintable(started));
        QByteArray ids;
        for (int attempt = 0; attempt < 30 && ids.trimmed().isEmpty(); ++attempt) {
            QTest::qWait(200);
            second.xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                        QStringLiteral("^Erste Schritte$")},
                       &ids);
        }
        QVERIFY2(!ids.trimmed().isEmpty(), "no page of first steps");
        QByteArray shape;
        QVERIFY(second.xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                            QString::fromLatin1(ids.trimmed().split('\n').constFirst())},
                           &shape));
        QMap<QString, int> g;
        for (const QString &line : QString::fromLatin1(shape).split(QLatin1Char('\n')))
            if (line.contains(QLatin1Char('=')))
                g[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1).toInt();
        const QRect page(g.value(QStringLiteral("X")), g.value(QStringLiteral("Y")), g.value(QStringLiteral("WIDTH")),
                         g.value(QStringLiteral("HEIGHT")));
        const int top = second.findContentTop();
        QRect whole;
        QVERIFY(second.clientGeometry(&whole));
        second.setContentTop(top);
        second.setContentBottom(whole.height() - top - 506);
        QRect content;
        QVERIFY(second.clientGeometry(&content));
        QVERIFY2(!page.intersects(content), qPrintable(QStringLiteral("page %1,%2 %3x%4")
                                                           .arg(page.x()).arg(page.y()).arg(page.width()).arg(page.height())));
        QVERIFY(QRect(0, 0, 1920, 1080).contains(page));
        QVERIFY(!second.grabScreen(QStringLiteral("9-first-steps")).isNull());
        QVERIFY(second.xdo({QStringLiteral("key"), QStringLiteral("space")}));
        QTest::qWait(600);
        const QImage playing = second.grab(QStringLiteral("9-first-steps-playing"));
        QVERIFY(!playing.isNull());
        QVERIFY2(cursorColumn(playing) >= 0, "Space did not reach the window");
        second.stop();
    }

    // Bearbeiten → Bewegung aus Abschnitten typed with real keys, as a teacher types the
    // textbook task: the rows it opens with removed (Alt+E), then row by row Alt+H, the kind by
    // its first letters, Tab, the duration, Tab, the value: "stehen 2 s; gleichmäßig
    // beschleunigt 3 s mit 1,5 m/s²; gleichförmig 4 s mit 4,5 m/s; bis zum Stand bremsen 1 s",
    // s₀ = 2,5 m, and Return. On screen v stands at 0 for 2 s, rises to 4,5 m/s by 5 s and holds
    // it to 9 s; s starts at 2,5 m.
    void aPhaseTableTypedWithKeysGivesTheExactCurve()
    {
        XSession second;
        const QString started = startSecond(second, QStringLiteral("Lorvento"), {}, QSize(1920, 1080));
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const auto keys = [&second](std::initializer_list<const char *> names) {
            for (const char *name : names)
                if (!second.xdo({QStringLiteral("key"), QString::fromLatin1(name)}))
                    return false;
            return true;
        };
        const auto type = [&second](const QString &text) {
            return second.xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        };
        QVERIFY(keys({"ctrl+b"}));
        QTest::qWait(800);
        // s₀ first: from the tabs to its field, which Tab selects whole.
        QVERIFY(keys({"Tab", "ctrl+a"}) && type(QStringLiteral("2,5")));
        for (int k = 0; k < 6; ++k) { // more than there are: removing past the last does nothing
            QVERIFY(keys({"alt+e"}));
            QTest::qWait(100);
        }
        const struct {
            const char *kind;
            const char *duration;
            const char *value; // none for a kind without one
        } rows[] = {{"s", "2", nullptr}, {"gleichm", "3", "1,5"}, {"gleichf", "4", "4,5"}, {"b", "1", nullptr}};
        for (const auto &row : rows) {
            QVERIFY(keys({"alt+h"}));
            QTest::qWait(200);
            QVERIFY(type(QString::fromUtf8(row.kind)));
            QTest::qWait(200);
            QVERIFY(keys({"Tab", "ctrl+a"}) && type(QString::fromLatin1(row.duration)));
            if (row.value)
                QVERIFY(keys({"Tab", "ctrl+a"}) && type(QString::fromLatin1(row.value)));
            QVERIFY(keys({"Tab"}));
        }
        QTest::qWait(300);
        QVERIFY(!second.grabScreen(QStringLiteral("10-phases-typed")).isNull());
        QVERIFY(keys({"Return"}));
        QTest::qWait(600);
        const QImage img = second.grab(QStringLiteral("10-phases-applied"));
        QVERIFY(!img.isNull());
        // v: 0 until 2 s (column 150), 1,5 m/s² to 5 s (375), 4,5 m/s to 9 s (675): rows 75 − 7,5 v.
        const auto v = [](int j) { return j < 150 ? 0.0 : j < 375 ? 1.5 * (j - 150) / 75.0 : 4.5; };
        QCOMPARE(firstRedMiss(img, VTop, 5, 145, [&v](int j) { return ZeroRow - 7.5 * v(j); }), -1);
        QCOMPARE(firstRedMiss(img, VTop, 155, 370, [&v](int j) { return ZeroRow - 7.5 * v(j); }), -1);
        QCOMPARE(firstRedMiss(img, VTop, 380, 670, [&v](int j) { return ZeroRow - 7.5 * v(j); }), -1);
        // s: 2,5 m standing for 2 s.
        QCOMPARE(firstRedMiss(img, STop, 5, 145, flat(ZeroRow - 7.5 * 2.5)), -1);
        second.stop();
    }

    // The command line's answers end the program at once, each with its exit code, and the
    // threads the start began end before the application object goes: run several times,
    // as an early end meets them at any point of their work.
    void theCommandLineAnswersAndEnds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << QStringLiteral("Lorvento");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QStringLiteral("--lang");
        QTest::newRow("unknown language") << QStringList{QStringLiteral("--lang"), QStringLiteral("xx")} << 2
                                          << QStringLiteral("xx");
        QTest::newRow("two files") << QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")} << 2
                                   << QStringLiteral("Datei");
    }
    void theCommandLineAnswersAndEnds()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const QString exe = XSession::programPath();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        for (int run = 0; run < 12; ++run) {
            QProcess program;
            program.setProcessEnvironment(env);
            program.start(exe, arguments);
            QVERIFY(program.waitForFinished(20000));
            const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
            QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(output));
            QCOMPARE(program.exitCode(), exitCode);
            QVERIFY2(output.contains(says), qPrintable(output));
        }
    }

    // With Qt scaling at 2 on a large screen the window fits, and the pictures are drawn in
    // device pixels: a right-button line lands on the two device rows of its logical row, as a
    // line, with nothing red on the rows beside it.
    void atScaleTwoALineLandsOnItsDeviceRows()
    {
        XSession big;
        big.setShotDir(XSession::shotFolder());
        big.setScreenSize(QSize(2560, 1600));
        big.setScaleFactor(QStringLiteral("2"));
        QString error;
        QVERIFY2(big.startServer(&error), qPrintable(error));
        const QString exe = XSession::programPath();
        QVERIFY2(big.startProgram(exe, QStringLiteral("Lorvento"), &error), qPrintable(error));
        QTest::qWait(800);
        const int top = big.findContentTop(2);
        QCOMPARE_GT(top, 20);
        QRect whole;
        QVERIFY(big.clientGeometry(&whole));
        QVERIFY2(QRect(0, 0, 2560, 1600).contains(whole), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                     .arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height())));
        QCOMPARE(whole.width(), 2000);
        big.setContentTop(top);
        big.setContentBottom(whole.height() - top - 2 * 506);
        QRect content;
        QVERIFY(big.clientGeometry(&content)); // the pointer's origin: under the menu bar
        QCOMPARE(content.size(), QSize(2000, 1012));
        const auto at = [&big](int col, int row) {
            return QStringList{big.rootX(2 * (DiagramLeft + col)), big.rootY(2 * (VTop + row))};
        };
        QVERIFY(big.xdo(QStringList{QStringLiteral("mousemove")} + at(100, 45)
                        + QStringList{QStringLiteral("mousedown"), QStringLiteral("3"), QStringLiteral("mousemove")}
                        + at(180, 45) + QStringList{QStringLiteral("mousemove")} + at(250, 45)
                        + QStringList{QStringLiteral("mouseup"), QStringLiteral("3")}));
        QTest::qWait(500);
        const QImage img = big.grab(QStringLiteral("8-scale-2-v-line"));
        QCOMPARE(img.size(), QSize(2000, 1012));
        // Logical row 45 of v is device rows 90 and 91 of the diagram.
        int missing = 0, besides = 0;
        for (int col = 2 * (DiagramLeft + 105); col < 2 * (DiagramLeft + 245); ++col) {
            const int row = 2 * (VTop + 45);
            missing += !(isRed(img.pixel(col, row)) && isRed(img.pixel(col, row + 1)));
            besides += isRed(img.pixel(col, row - 2)) + isRed(img.pixel(col, row + 3));
        }
        QCOMPARE(missing, 0);
        QCOMPARE(besides, 0);
        // The zero line of v after the line is red on its two device rows too.
        for (int col = 2 * (DiagramLeft + 300); col < 2 * (DiagramLeft + 700); ++col)
            QVERIFY2(isRed(img.pixel(col, 2 * (VTop + ZeroRow))) && isRed(img.pixel(col, 2 * (VTop + ZeroRow) + 1)),
                     qPrintable(QString::number(col)));
        big.stop();
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
