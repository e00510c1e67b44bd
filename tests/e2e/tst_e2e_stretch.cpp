// End-to-end test of a stretch of time in the built program, with real X
// events: a motion is drawn with the right button (4 m/s in v from 1,33 s to
// 8 s), Shift + left drag over the s diagram from 2 s to 5 s selects a stretch,
// and the screenshot shows its band exactly over those columns in both
// diagrams, the curves as they were; the value table opens with its key,
// exports its rows through its own file dialog and they are the curves'; Esc
// takes the band away again.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "xsession.h"

namespace {

// The content in its own pixels, as the window lays it out.
constexpr int DiagramLeft = 59;
constexpr int DiagramTops[] = {158, 331}; // s, v (a is hidden at start)
constexpr int STop = 158;
constexpr int VTop = 331;
constexpr int ContentHeight = 506;
constexpr int DiagramHeight = 150;
// 2 s and 5 s of a 10 s motion: columns 150 and 375.
constexpr int From = 150, To = 375;
// The drawn line: 4 m/s (row 45) from column 100 to 600.
constexpr int LineFrom = 100, LineTo = 600, LineRow = 45;
constexpr double LineSpeed = 4.0;
constexpr double TimeStep = 10.0 / 750;

// The band's tint over white or the light grid, and its edge line.
bool isTint(QRgb c) { return qBlue(c) - qRed(c) >= 12 && qBlue(c) > 200 && qRed(c) > 170; }
bool isEdge(QRgb c) { return std::abs(qRed(c) - 0x39) + std::abs(qGreen(c) - 0x49) + std::abs(qBlue(c) - 0xAB) < 40; }
bool isRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) < 120 && qBlue(c) < 120; }

QRgb diagramPixel(const QImage &img, int top, int col, int row) { return img.pixel(DiagramLeft + col, top + row); }

// The tinted columns of a diagram's row, first and last; -1 when none.
std::pair<int, int> tintedColumns(const QImage &img, int top, int row)
{
    int first = -1, last = -1;
    for (int col = 0; col < 750; ++col)
        if (isTint(diagramPixel(img, top, col, row))) {
            if (first < 0)
                first = col;
            last = col;
        }
    return {first, last};
}

// The position a 4 m/s line drawn from column LineFrom gives at sample i, as the left sums of v.
double drawnS(int i) { return LineSpeed * TimeStep * std::clamp(i - LineFrom, 0, LineTo - LineFrom); }

// A number of the German table: decimal comma.
double number(const QString &cell)
{
    bool ok = false;
    const double x = QString(cell).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? x : std::nan("");
}

} // namespace

class TestEndToEndStretch : public QObject {
    Q_OBJECT

    XSession session;
    QTemporaryDir files;

    QStringList at(int col, int top, int row) const
    {
        return {QStringLiteral("mousemove"), session.rootX(DiagramLeft + col), session.rootY(top + row)};
    }
    QStringList path(int from, int to, int top, int row, int step) const
    {
        QStringList moves;
        for (int col = from; step > 0 ? col <= to : col >= to; col += step)
            moves << at(col, top, row) << QStringLiteral("sleep") << QStringLiteral("0.02");
        return moves << at(to, top, row);
    }
    bool key(const QString &keys) { return session.xdo({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}); }
    // With no window manager a new window gets the keyboard only when it is given it.
    // pattern: a regular expression of its title.
    bool focusWindow(const QString &pattern)
    {
        for (int attempt = 0; attempt < 30; ++attempt) {
            if (session.xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             pattern, QStringLiteral("windowfocus"),
                             QStringLiteral("--sync")}))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        const QStringList missing = XSession::missingTools();
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("not installed: ") + missing.join(QStringLiteral(", "))));
        const QString exe = XSession::programPath();
        QVERIFY2(QFileInfo(exe).isExecutable(), qPrintable(exe + QStringLiteral(" is not built")));
        session.setShotDir(
            XSession::shotFolder());
        QString error;
        QVERIFY2(session.startServer(&error), qPrintable(error));
        QVERIFY2(session.startProgram(exe, QStringLiteral("Lorvento"), &error), qPrintable(error));
        QTest::qWait(500);
        const int menuBar = session.findContentTop();
        QCOMPARE_GT(menuBar, 10);
        QCOMPARE_LT(menuBar, 60);
        QRect whole;
        QVERIFY(session.clientGeometry(&whole));
        session.setContentTop(menuBar);
        session.setContentBottom(whole.height() - menuBar - ContentHeight);
        QVERIFY(session.clientGeometry(&whole)); // the origin of the content, for the pointer
        QCOMPARE(whole.height(), ContentHeight);
        QVERIFY(files.isValid());
    }

    void cleanup()
    {
        QVERIFY2(session.programRunning(), qPrintable(QStringLiteral("the program ended:\n") + session.programOutput()));
    }

    void cleanupTestCase() { session.stop(); }

    void shiftDragShowsTheBandOverItsColumns()
    {
        // The motion: a straight line in v with the right button.
        QVERIFY(session.xdo(at(LineFrom, VTop, LineRow) + QStringList{QStringLiteral("mousedown"), QStringLiteral("3")}
                            + path(LineFrom + 10, LineTo, VTop, LineRow, 25)
                            + QStringList{QStringLiteral("mouseup"), QStringLiteral("3")}));
        QTest::qWait(400);
        const QImage drawn = session.grab(QStringLiteral("stretch-1-drawn"));
        QVERIFY(!drawn.isNull());
        QVERIFY(isRed(diagramPixel(drawn, VTop, 300, LineRow)));
        QCOMPARE(tintedColumns(drawn, STop, 140).first, -1);

        // Shift + left drag over the s diagram from 2 s to 5 s, a little up and down on the way.
        QVERIFY(session.xdo(QStringList{QStringLiteral("keydown"), QStringLiteral("shift")} + at(From, STop, 120)
                            + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")}
                            + path(From + 5, To, STop, 110, 20)
                            + QStringList{QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("keyup"),
                                          QStringLiteral("shift")}));
        QTest::qWait(400);
        const QImage band = session.grab(QStringLiteral("stretch-2-band"));
        QVERIFY(!band.isNull());
        for (int top : DiagramTops) {
            // Clear of the curves, the secant and the figures: the tint between the edges only.
            for (int row : {130, 140, 147}) {
                const auto [first, last] = tintedColumns(band, top, row);
                QCOMPARE(first, From + 1);
                QCOMPARE(last, To - 1);
            }
            int edges = 0;
            for (int row = 0; row < DiagramHeight; ++row)
                edges += isEdge(diagramPixel(band, top, From, row)) && isEdge(diagramPixel(band, top, To, row));
            QCOMPARE_GT(edges, DiagramHeight / 2); // the curve, the secant and the labels cross them
        }
        // The drawn curve is still there: a drag with Shift draws nothing.
        QVERIFY(isRed(diagramPixel(band, VTop, 500, LineRow)));
        QVERIFY(isRed(diagramPixel(band, VTop, 650, 75)));
    }

    void theValueTableExportsTheCurvesRows()
    {
        QVERIFY(key(QStringLiteral("ctrl+t")));
        QVERIFY(focusWindow(QStringLiteral("^Wertetabelle$")));
        QTest::qWait(300);
        session.grabScreen(QStringLiteral("stretch-3-table"));
        // "Exportieren …" by its mnemonic, then the file dialog's name.
        const QString target = files.filePath(QStringLiteral("werte.csv"));
        QVERIFY(key(QStringLiteral("alt+e")));
        QVERIFY(focusWindow(QStringLiteral("^Wertetabelle exportieren$")));
        QTest::qWait(300);
        session.grabScreen(QStringLiteral("stretch-4-export"));
        QVERIFY(key(QStringLiteral("ctrl+a")));
        QVERIFY(session.xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), target}));
        QVERIFY(key(QStringLiteral("Return")));
        QFile file(target);
        for (int attempt = 0; attempt < 30 && !file.exists(); ++attempt)
            QTest::qWait(100);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(target));
        const QStringList lines =
            QString::fromUtf8(file.readAll().mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // 2 s to 5 s every 0,5 s, over the stretch.
        QCOMPARE(lines.size(), 1 + 7);
        QCOMPARE(lines[0], QStringLiteral("t in s;s in m;v in m/s;a in m/s²"));
        for (int r = 1; r < lines.size(); ++r) {
            const QStringList cells = lines[r].split(QLatin1Char(';'));
            QCOMPARE(cells.size(), 4);
            const double t = 2.0 + 0.5 * (r - 1);
            const int sample = int(std::nearbyint(t * 75)); // halfway to the even sample, as the table does
            QCOMPARE(number(cells[0]), t);
            QCOMPARE_LE(std::fabs(number(cells[1]) - drawnS(sample)), 0.01 + 1e-9);
            QCOMPARE(number(cells[2]), LineSpeed);
            QCOMPARE(number(cells[3]), 0.0);
        }
        QVERIFY(focusWindow(QStringLiteral("^Wertetabelle$")));
        QVERIFY(key(QStringLiteral("Escape"))); // the table closes
        QVERIFY(focusWindow(QStringLiteral("^Lorvento"))); // "Lorvento*" once changed
        QTest::qWait(400);
    }

    void escapeTakesTheBandAway()
    {
        QVERIFY(focusWindow(QStringLiteral("^Lorvento"))); // "Lorvento*" once changed
        QVERIFY(key(QStringLiteral("Escape")));
        QTest::qWait(400);
        const QImage plain = session.grab(QStringLiteral("stretch-5-cleared"));
        QVERIFY(!plain.isNull());
        for (int top : DiagramTops)
            QCOMPARE(tintedColumns(plain, top, 140).first, -1);
        QVERIFY(isRed(diagramPixel(plain, VTop, 300, LineRow)));
    }
};

QTEST_GUILESS_MAIN(TestEndToEndStretch)
#include "tst_e2e_stretch.moc"
