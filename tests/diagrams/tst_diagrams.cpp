// Tests of the diagrams: pixel probes of painted diagrams (grid, curve, marker,
// clipping of far-off values), the raster line rule against a step-by-step
// walk, the freehand stroke and start-value shift rules, and the paint box.
#include "diagrampainter.h"
#include "diagramstroke.h"
#include "paintbox.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// QRgb is laid out as alpha, red, green, blue. Reading a pixel of an RGB32 image gives alpha 0xFF,
// so these constants carry it too and can be compared with a plain ==.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb DarkGrey = 0xFFA0A0A0;
constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;

Curve Constant(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

// Starts from a null image, so every caller also relies on PaintDiagram to create the picture. The
// default marker must paint nothing: zeroCurve counts 749 red pixels, and a marker would cover
// some of them.
QImage Painted(const Curve &curve, float scale, const DiagramMarker &marker = {})
{
    QImage image;
    PaintDiagram(image, curve, scale, marker);
    return image;
}

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(White);
    return image;
}

// Exact match on the whole 32-bit value. Each comparison adds 0 or 1, and an empty image gives 0.
int CountColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The textbook incremental Bresenham line, every step walked, ties kept on the
// start side, end point left out; only pixels inside the image are set.
void WalkLine(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
    int x = x0, y = y0;
    // Clipping is done per pixel and the walk goes on outside the image, so the cost grows with
    // the length of the line. That is fine for coordinates up to 3000, but not for the lines in
    // lineFarOutside.
    const auto plot = [&] {
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
            image.setPixel(x, y, colour);
    };
    // An exact diagonal counts as x-major. With equal end points dx is 0, the loop does not run
    // and no pixel is set.
    if (dx >= dy) {
        // d is twice the distance past the halfway point, scaled by dx, for the step about to be
        // made. The strict test d > 0 keeps a tie on the start side. From (0,0) to (4,2), d runs
        // 0, 4, 0, 4 and the pixels are (0,0), (1,0), (2,1), (3,1).
        int d = 2 * dy - dx;
        for (int k = 0; k < dx; ++k) {
            plot();
            if (d > 0) {
                y += sy;
                d -= 2 * dx;
            }
            d += 2 * dy;
            x += sx;
        }
    } else {
        // The same walk with the roles of x and y exchanged: y advances on every step and x when
        // the error asks for it.
        int d = 2 * dx - dy;
        for (int k = 0; k < dy; ++k) {
            plot();
            if (d > 0) {
                x += sx;
                d -= 2 * dy;
            }
            d += 2 * dx;
            y += sy;
        }
    }
}

// The same rule in closed form, asked once per image column or row, so lines
// billions of pixels long can serve as a reference.
void ClosedFormLine(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    // 2 * k * minor can reach about 2^65 when both lengths are near 2^32, which overflows 64 bits.
    // __extension__ keeps pedantic builds from complaining about the type.
    __extension__ typedef __int128 Wide;
    // The operands are widened before subtracting, because the distance from the smallest to the
    // largest int is 2^32 - 1 and does not fit an int.
    const std::int64_t dx = std::int64_t(x1) - x0, dy = std::int64_t(y1) - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const Wide major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const Wide minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const int majorLen = xMajor ? image.width() : image.height();
    for (int m = 0; m < majorLen; ++m) {
        // k is the number of steps from the start to this column or row, counted in the direction
        // of travel. Negative means before the start; k == major is the end point, which is left
        // out. A zero-length line has major 0, so every k is skipped here and the division below
        // never sees a zero.
        const Wide k = Wide(m - major0) * sMajor;
        if (k < 0 || k >= major)
            continue;
        // Rounds k * minor / major to the nearest integer with halves going down, which matches
        // the strict d > 0 in WalkLine. For (0,0) to (4,2), k = 1 is the tie 0.5 and gives 7 / 8 =
        // 0, while k = 2 gives 11 / 8 = 1.
        const Wide q = (2 * k * minor + major - 1) / (2 * major);
        // q never exceeds minor, so n stays between the two end coordinates and the casts to int
        // below lose nothing.
        const Wide n = minor0 + sMinor * q;
        const int x = xMajor ? m : int(n);
        const int y = xMajor ? int(n) : m;
        if (xMajor ? (n >= 0 && n < image.height()) : (n >= 0 && n < image.width()))
            image.setPixel(x, y, colour);
    }
}

using Runs = QVector<QPair<int, float>>; // (first column, value) of each run of equal samples

// Value of a row, stored as a curve sample.
float RowValue(double row, float scale) { return float(RowToValue(row, scale)); }

} // namespace

// Qt Test runs the private slots in declaration order. A slot named like a test plus _data fills a
// table, and the test then runs once per row, with QFETCH reading the columns by name and type.
// Names and types in both places must therefore agree.
class TestDiagrams : public QObject
{
    Q_OBJECT

private slots:
    void aThickCurveIsThreePixelsOfTheSameRed()
    {
        Curve c{};
        for (int i = 0; i < SampleCount; ++i)
            c[i] = i < 300 ? 0.0f : 5.0f; // a step from row 75 to row 38 at column 300
        c[700] = 1e30f;                   // far above the diagram: nothing there, no crash
        QImage img;
        PaintDiagram(img, c, 10.0f, DiagramMarker{});
        // The copy shares its pixels with img until PaintThickCurve writes to img, which then
        // detaches. thin thus keeps the diagram as it was before thickening.
        const QImage thin = img;
        PaintThickCurve(img, c, 10.0f);
        for (int row : {74, 75, 76})
            QCOMPARE(img.pixel(100, row), qRgb(255, 0, 0));
        // The band is one row above and one below the curve, no more: rows 73 and 77 must be as
        // they were.
        QCOMPARE(img.pixel(100, 73), thin.pixel(100, 73));
        QCOMPARE(img.pixel(100, 77), thin.pixel(100, 77));
        // The step runs from (299, 75) to (300, 38) and changes column halfway, near row 56. At
        // row 50 the thin line is therefore in column 300, and column 301 is red through the
        // thickening alone.
        QCOMPARE(img.pixel(301, 50), qRgb(255, 0, 0)); // the steep segment one column wider
        // Thickening may turn pixels red but must not alter the grid or the background in any
        // other way.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                QVERIFY(p == thin.pixel(x, y) || p == qRgb(255, 0, 0));
            }
    }

    void zeroCurve();
    void grid_data();
    void grid();
    void gridLinesOnlyWhereExpected();
    void curveRow_data();
    void curveRow();
    void hugeValues_data();
    void hugeValues();
    void spikeLeavingTheTop();
    void marker_data();
    void marker();
    void markerOff();
    void lineEndPoint_data();
    void lineEndPoint();
    void lineMatchesWalk_data();
    void lineMatchesWalk();
    void lineFarOutside_data();
    void lineFarOutside();
    void wrongImageReplaced();
    void writeStroke_data();
    void writeStroke();
    void shiftCurve_data();
    void shiftCurve();
    void paintBoxShowsImage();
    void paintBoxRubberBand();
    void paintBoxFollowsSize();
};

void TestDiagrams::zeroCurve()
{
    const QImage image = Painted(Constant(0), 10);
    QCOMPARE(image.size(), QSize(750, 150));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    for (int x = 0; x <= 748; ++x)
        QVERIFY2(image.pixel(x, 75) == Red, qPrintable(QString("column %1").arg(x)));
    // Each segment leaves out its end point and no segment starts at the last sample, so the curve
    // stops at column 748. The grid's zero line stops there too, which leaves this pixel white.
    QCOMPARE(image.pixel(749, 75), White);
    // One red pixel per column and none elsewhere, which also shows that the curve is painted over
    // the grid lines it crosses.
    QCOMPARE(CountColour(image, Red), 749);
}

// Vertical lines stand every 15 columns and are dark at each multiple of 75. Horizontal lines lie
// every 15 rows, with the dark zero line at row 75. The rows below also fix which colour wins at a
// crossing and where the lines stop.
void TestDiagrams::grid_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("fine line") << 15 << 10 << LightGrey;
    QTest::newRow("last fine line") << 735 << 10 << LightGrey;
    QTest::newRow("second line") << 75 << 10 << DarkGrey;
    QTest::newRow("last second line") << 675 << 100 << DarkGrey;
    QTest::newRow("zero line between columns") << 10 << 75 << DarkGrey;
    QTest::newRow("zero line at column 0") << 0 << 75 << DarkGrey;
    // The crossings fix the painting order: a vertical line covers a horizontal one. At (15, 75)
    // the light fine line lies over the dark zero line, and at (75, 90) the dark line lies over a
    // light grid row.
    QTest::newRow("fine line crosses the zero line") << 15 << 75 << LightGrey;
    QTest::newRow("second line crosses the zero line") << 150 << 75 << DarkGrey;
    QTest::newRow("second line crosses a grid row") << 75 << 90 << DarkGrey;
    QTest::newRow("grid row +1/5") << 10 << 60 << LightGrey;
    QTest::newRow("grid row -1/5") << 10 << 90 << LightGrey;
    QTest::newRow("grid row +4/5") << 10 << 15 << LightGrey;
    QTest::newRow("grid row -4/5") << 10 << 135 << LightGrey;
    // The last column and the last row belong to no grid line: horizontals end at column 748 and
    // verticals at row 148.
    QTest::newRow("grid row ends at column 748") << 748 << 30 << LightGrey;
    QTest::newRow("grid row leaves column 749") << 749 << 30 << White;
    QTest::newRow("zero line leaves column 749") << 749 << 75 << White;
    QTest::newRow("second line starts at row 0") << 75 << 0 << DarkGrey;
    QTest::newRow("second line ends at row 148") << 75 << 148 << DarkGrey;
    QTest::newRow("second line leaves row 149") << 75 << 149 << White;
    QTest::newRow("fine line leaves row 149") << 15 << 149 << White;
    QTest::newRow("no line at column 0") << 0 << 10 << White;
    QTest::newRow("no line at column 740") << 740 << 10 << White;
    QTest::newRow("background") << 10 << 10 << White;
}

void TestDiagrams::grid()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    // -10 at scale 10 lies on row 150, outside: only the grid shows.
    const QImage image = Painted(Constant(-10), 10);
    QCOMPARE(image.pixel(x, y), colour);
}

void TestDiagrams::gridLinesOnlyWhereExpected()
{
    const QImage image = Painted(Constant(-10), 10);
    QSet<int> rows;
    // Column 10 and, further down, row 10 are not multiples of 15. A probe along them meets just
    // the lines that cross it.
    for (int y = 0; y < 150; ++y)
        if (image.pixel(10, y) != White)
            rows.insert(y);
    QCOMPARE(rows, (QSet<int>{15, 30, 45, 60, 75, 90, 105, 120, 135}));

    QSet<int> columns, expected;
    for (int x = 0; x < 750; ++x)
        if (image.pixel(x, 10) != White)
            columns.insert(x);
    // 15 * 49 = 735 is the last line inside the image. The dark lines at multiples of 75 are part
    // of this set, since the scan looks for anything that is not white.
    for (int i = 1; i <= 49; ++i)
        expected.insert(15 * i);
    QCOMPARE(columns, expected);

    for (int x = 0; x < 750; ++x)
        QVERIFY2(image.pixel(x, 149) == White, qPrintable(QString("row 149, column %1").arg(x)));
    for (int y = 0; y < 150; ++y)
        QVERIFY2(image.pixel(749, y) == White, qPrintable(QString("column 749, row %1").arg(y)));
}

// The expected row is 75 - 75 * value / scale, with halves rounded to the even number. For 5 at
// scale 25 that is 75 - 15 = 60; for -9.9 at scale 10 it is 149.25, so 149.
void TestDiagrams::curveRow_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("row");

    QTest::newRow("5 m/s at scale 10, 37.5 to the even row") << 5.0f << 10.0f << 38;
    QTest::newRow("5 m/s at scale 25") << 5.0f << 25.0f << 60;
    QTest::newRow("-5 at scale 10, 112.5 to the even row") << -5.0f << 10.0f << 112;
    QTest::newRow("+scale on the top row") << 10.0f << 10.0f << 0;
    QTest::newRow("bottom row") << -9.9f << 10.0f << 149;
    QTest::newRow("-scale just below the image") << -10.0f << 10.0f << 150;
    QTest::newRow("above the image") << 10.2f << 10.0f << -2;
}

void TestDiagrams::curveRow()
{
    QFETCH(float, value);
    QFETCH(float, scale);
    QFETCH(int, row);
    const QImage image = Painted(Constant(value), scale);
    // A row outside the image selects the branch that expects no red at all; its exact number is
    // not compared.
    if (row < 0 || row >= 150) {
        QCOMPARE(CountColour(image, Red), 0);
        return;
    }
    // Columns 15 and 300 carry a fine and a dark grid line, so the curve has to cover both.
    // Columns 0 and 748 are its two ends.
    for (int x : {0, 15, 300, 748})
        QCOMPARE(image.pixel(x, row), Red);
    QCOMPARE(CountColour(image, Red), 749);
}

void TestDiagrams::hugeValues_data()
{
    QTest::addColumn<Runs>("samples"); // (from column, value) runs
    const float inf = std::numeric_limits<float>::infinity();
    const float big = std::numeric_limits<float>::max();

    QTest::newRow("1e9 everywhere") << Runs{{0, 1e9f}};
    QTest::newRow("-1e30 everywhere") << Runs{{0, -1e30f}};
    QTest::newRow("spike of 1e9 at column 300")
        << Runs{{0, 0.0f}, {300, 1e9f}, {301, 0.0f}};
    QTest::newRow("drop to -1e30 from column 400")
        << Runs{{0, 3.0f}, {400, -1e30f}};
    QTest::newRow("largest floats and infinities")
        << Runs{{0, big}, {100, -big}, {200, inf}, {300, -inf}, {400, 1e6f}};
    // At scale 10 these values lie at about rows -15 and 172. No sample is visible, yet the
    // segments between them cross the whole height and must be drawn.
    QTest::newRow("just beyond the image") << Runs{{0, 12.0f}, {20, -13.0f}, {40, 12.0f}};
    // Every column is a segment from far above to far below or back.
    Runs alternating;
    for (int i = 0; i < SampleCount; ++i)
        alternating.append({i, i % 2 ? -1e30f : 1e9f});
    QTest::newRow("alternating 1e9 and -1e30") << alternating;
}

void TestDiagrams::hugeValues()
{
    QFETCH(Runs, samples);
    Curve curve{};
    for (int r = 0; r < samples.size(); ++r) {
        // A run lasts until the next one starts, and the last run fills the rest of the curve. In
        // the spike case the value 1e9 covers column 300 alone.
        const int end = r + 1 < samples.size() ? samples[r + 1].first : SampleCount;
        for (int i = samples[r].first; i < end; ++i)
            curve[i] = samples[r].second;
    }

    // Started after the curve is filled, so the limit applies to the painting and not to the
    // set-up.
    QElapsedTimer clock;
    clock.start();
    const QImage image = Painted(curve, 10);
    // Walking such lines pixel by pixel would take seconds.
    QCOMPARE_LE(clock.elapsed(), 500);

    // The reference starts as a bare grid, because a constant -10 at scale 10 falls on row 150.
    // The red segments are then laid over it in the order of the samples.
    QImage expected = Painted(Constant(-10), 10);
    // The reference takes its rows from ValueToRow as well. This test therefore checks how the
    // segments between those rows are drawn and clipped; the mapping itself is checked by
    // curveRow.
    for (int i = 1; i < SampleCount; ++i)
        ClosedFormLine(expected, i - 1, ValueToRow(curve[i - 1], 10), i, ValueToRow(curve[i], 10), Red);
    QCOMPARE(image, expected);
}

void TestDiagrams::spikeLeavingTheTop()
{
    // A steep segment changes column halfway along, so the rise from row 75
    // stays in column 299 and the fall back arrives in column 301.
    Curve curve{};
    curve[300] = 1e9f;
    const QImage image = Painted(curve, 10);
    // Halfway along either segment is far above row 0, so no column change is visible. Column 300
    // stays free of red even at row 75, although its sample is the spike.
    for (int y = 0; y <= 75; ++y) {
        QCOMPARE(image.pixel(299, y), Red);
        QVERIFY(image.pixel(300, y) != Red);
        QCOMPARE(image.pixel(301, y), Red);
    }
}

// With u = 75 * value / scale, top is 75 minus u + 5 rounded to even: 5 at scale 25 gives u = 15
// and 75 - 20 = 55. The whole outline has 28 pixels. At t = 0 the right half remains, 14 pixels;
// at t = 749 six columns remain, the left half plus the two pixels of column 5, so 16.
void TestDiagrams::marker_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("top");   // first row of the 10 x 10 box
    QTest::addColumn<int>("count"); // blue pixels inside the image

    QTest::newRow("zero at t = 300") << 300 << 0.0 << 10.0f << 70 << 28;
    QTest::newRow("5 at scale 10, u + 5 = 42.5 to the even 42") << 300 << 5.0 << 10.0f << 33 << 28;
    QTest::newRow("5 at scale 25") << 300 << 5.0 << 25.0f << 55 << 28;
    QTest::newRow("-5 at scale 10, u - 5 = -42.5 to the even -42") << 300 << -5.0 << 10.0f << 107 << 28;
    QTest::newRow("cut by the left edge") << 0 << 0.0 << 10.0f << 70 << 14;
    QTest::newRow("cut by the right edge") << 749 << 0.0 << 10.0f << 70 << 16;
    QTest::newRow("at +scale, cut by the top") << 300 << 10.0 << 10.0f << -5 << 14;
}

void TestDiagrams::marker()
{
    QFETCH(int, t);
    QFETCH(double, value);
    QFETCH(float, scale);
    QFETCH(int, top);
    QFETCH(int, count);
    const QImage image = Painted(Constant(float(value)), scale, DiagramMarker{true, t, value});
    const int left = t - 5;
    // Reads a pixel by its place in the marker's box. Outside the image it yields 0, which no
    // RGB32 pixel can return because of the alpha byte, so cut-off is distinct from not blue.
    const auto at = [&](int i, int j) {
        const int x = left + i, y = top + j;
        return x >= 0 && y >= 0 && x < 750 && y < 150 ? image.pixel(x, y) : 0u;
    };
    QCOMPARE(CountColour(image, Blue), count);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 750; ++x)
            if (image.pixel(x, y) == Blue)
                QVERIFY2(x >= left && x <= left + 9 && y >= top && y <= top + 9,
                         qPrintable(QString("blue at (%1, %2)").arg(x).arg(y)));
    // Edge midpoints of the circle, over the red curve where it passes.
    for (int m : {4, 5}) {
        // The box is ten pixels wide, so its middle falls between indices 4 and 5 and both must
        // lie on the outline. A probe cut off by the image edge counts as passed; the pixel count
        // above covers that case.
        for (QRgb probe : {at(0, m), at(9, m), at(m, 0), at(m, 9)})
            QVERIFY(probe == Blue || probe == 0u);
        // The marker is an outline: its centre shows what was painted beneath.
        QVERIFY(at(m, m) != Blue);
    }
    // The corners of the box and the pixels just outside it stay free.
    for (QRgb probe : {at(0, 0), at(9, 0), at(0, 9), at(9, 9), at(-1, 4), at(10, 4), at(4, -1), at(4, 10)})
        QVERIFY(probe != Blue);
}

void TestDiagrams::markerOff()
{
    const QImage off = Painted(Constant(0), 10, DiagramMarker{false, 300, 0.0});
    QCOMPARE(CountColour(off, Blue), 0);
    // The value is so far off that its row cannot be near the image; the marker must vanish and
    // not stick to the edge.
    const QImage farAway = Painted(Constant(0), 10, DiagramMarker{true, 300, 1e30});
    QCOMPARE(CountColour(farAway, Blue), 0);
}

void TestDiagrams::lineEndPoint_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // All eight octants, the four axis directions and the four diagonals, and then lines one pixel
    // long, where the start is the one pixel set.
    const int directions[][2] = {{10, 0}, {10, 4}, {10, 10}, {4, 10}, {0, 10}, {-4, 10}, {-10, 10}, {-10, 4},
                                 {-10, 0}, {-10, -4}, {-10, -10}, {-4, -10}, {0, -10}, {4, -10}, {10, -10},
                                 {10, -4}, {1, 0}, {0, -1}, {1, 1}};
    for (const auto &d : directions)
        QTest::addRow("towards (%+d, %+d)", d[0], d[1]) << d[0] << d[1];
}

void TestDiagrams::lineEndPoint()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QImage image = Blank(40, 40);
    DrawRasterLine(image, 20, 20, 20 + dx, 20 + dy, Red);
    QCOMPARE(image.pixel(20, 20), Red);
    QCOMPARE(image.pixel(20 + dx, 20 + dy), White);
    // The start is at (20, 20) and no end is more than 10 away, so nothing is clipped and the
    // count is exact. Towards (4, -10) it is 10: one pixel per step on the longer axis, end point
    // excluded.
    QCOMPARE(CountColour(image, Red), std::max(std::abs(dx), std::abs(dy)));

    QImage point = Blank(40, 40);
    // Start and end coincide, and since the end point is left out nothing is drawn.
    DrawRasterLine(point, 20, 20, 20, 20, Red);
    QCOMPARE(CountColour(point, Red), 0);
}

void TestDiagrams::lineMatchesWalk_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::newRow("inside the image") << 0 << 39;
    QTest::newRow("around the image") << -60 << 100;
    QTest::newRow("far around the image") << -3000 << 3000;
}

void TestDiagrams::lineMatchesWalk()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    // The fixed seed gives the same 2000 lines on each run, so a failing line can be reproduced.
    QRandomGenerator random(4711);
    for (int n = 0; n < 2000; ++n) {
        int c[4];
        // The upper limit of bounded() is exclusive, hence hi + 1. The four numbers are x0, y0,
        // x1, y1.
        for (int &v : c)
            v = random.bounded(lo, hi + 1);
        if (n % 4 == 1)
            c[3] = c[1]; // horizontal
        if (n % 4 == 2)
            c[2] = c[0]; // vertical
        QImage got = Blank(40, 30), want = Blank(40, 30);
        DrawRasterLine(got, c[0], c[1], c[2], c[3], Red);
        WalkLine(want, c[0], c[1], c[2], c[3], Red);
        QVERIFY2(got == want, qPrintable(QString("(%1,%2)-(%3,%4)").arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3])));
    }
}

void TestDiagrams::lineFarOutside_data()
{
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();

    // The line is 2^32 - 1 rows long and moves one column sideways. The change comes at k = 2^31,
    // which is exactly row 0, so all visible pixels are in column 6. Being off by a single step
    // would show in the picture.
    QTest::newRow("full int range down one column") << 5 << lo << 6 << hi;
    QTest::newRow("full int range up one column") << 6 << hi << 5 << lo;
    QTest::newRow("from a row to far above") << 299 << 75 << 300 << lo;
    QTest::newRow("corner to corner of the int plane") << lo << lo << hi << hi;
    QTest::newRow("steep through the image") << -1000000000 << -2000000000 << 1000000000 << 2000000000;
    QTest::newRow("flat through the image") << -2000000000 << 100 << 2000000000 << -50;
    // Columns 1000 and 1001 are right of the 750 columns, so the picture must stay white.
    QTest::newRow("passing beside the image") << 1000 << lo << 1001 << hi;
    // The line ends at (20, 0), and that is the one point of it inside the image. As end points
    // are left out, nothing may be painted.
    QTest::newRow("ending just before the image") << 20 << -1000000 << 20 << 0;
}

void TestDiagrams::lineFarOutside()
{
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QImage got = Blank(750, 150), want = Blank(750, 150);
    QElapsedTimer clock;
    clock.start();
    // The clock covers this call alone; the reference line is drawn after the check so that its
    // cost does not count.
    DrawRasterLine(got, x0, y0, x1, y1, Red);
    QCOMPARE_LE(clock.elapsed(), 100);
    ClosedFormLine(want, x0, y0, x1, y1, Red);
    QCOMPARE(got, want);
}

void TestDiagrams::wrongImageReplaced()
{
    // Size and format are both wrong here. PaintDiagram has to replace the caller's image and not
    // paint into the small one.
    QImage image(10, 10, QImage::Format_ARGB32);
    PaintDiagram(image, Constant(0), 10, {});
    QCOMPARE(image.size(), QSize(750, 150));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.pixel(300, 75), Red);
}

// The expected height at column j is penY + (y - penY) * (j - penX) / (x - penX), using the
// unclipped end points. Leaving to the right gives 50 + 60 * 9 / 60 = 59 at column 749; entering
// from the left gives 150 * 10 / 15 = 100 at column 0.
void TestDiagrams::writeStroke_data()
{
    QTest::addColumn<int>("penX");
    QTest::addColumn<int>("penY");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("from"); // written columns; from > to: none
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("probeColumn");
    QTest::addColumn<double>("probeRow"); // the height the probe column must hold

    QTest::newRow("jump from column 10 to 20") << 10 << 50 << 20 << 70 << 10 << 20 << 15 << 60.0;
    QTest::newRow("integer product, then a fractional height") << 0 << 0 << 3 << 149 << 0 << 3 << 1 << 149.0 / 3;
    QTest::newRow("second fractional height") << 0 << 0 << 3 << 149 << 0 << 3 << 2 << 298.0 / 3;
    QTest::newRow("pen column keeps the pen row") << 0 << 0 << 3 << 149 << 0 << 3 << 0 << 0.0;
    QTest::newRow("pointer column takes the pointer row") << 0 << 0 << 3 << 149 << 0 << 3 << 3 << 149.0;
    QTest::newRow("leaving the diagram to the right") << 740 << 50 << 800 << 110 << 740 << 749 << 749 << 59.0;
    QTest::newRow("entering from the left") << -10 << 0 << 5 << 150 << 0 << 5 << 0 << 100.0;
    QTest::newRow("right to left") << 200 << 100 << 190 << 40 << 190 << 200 << 195 << 70.0;
    // Both ends share a column, so there is no slope to divide by; the pointer's row is the one
    // that stays.
    QTest::newRow("straight down in one column") << 100 << 30 << 100 << 90 << 100 << 100 << 100 << 90.0;
    // Rows outside the picture are kept as they are: the sample takes the height of row -75 and is
    // not held at the top row.
    QTest::newRow("above the diagram") << 5 << -75 << 5 << -75 << 5 << 5 << 5 << -75.0;
    // With from = 1 and to = 0 the range is empty: each column must keep its old value and the
    // probe is skipped.
    QTest::newRow("both left of the diagram") << -30 << 20 << -5 << 80 << 1 << 0 << 0 << 0.0;
    QTest::newRow("both right of the diagram") << 760 << 20 << 800 << 80 << 1 << 0 << 0 << 0.0;
    QTest::newRow("one column outside") << -3 << 20 << -3 << 80 << 1 << 0 << 0 << 0.0;
    // 3,000,000 x 749 does not fit 32 bits; the height must not wrap.
    QTest::newRow("far-off pointer") << 0 << 0 << 1000 << 3000000 << 0 << 749 << 749 << 2247000.0;
}

void TestDiagrams::writeStroke()
{
    QFETCH(int, penX);
    QFETCH(int, penY);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, probeColumn);
    QFETCH(double, probeRow);
    const float scale = 10;
    const float untouched = 123.0f;
    Curve curve = Constant(untouched);
    WriteStroke(curve, scale, penX, penY, x, y);

    for (int j = 0; j < SampleCount; ++j) {
        if (j < from || j > to) {
            // Exact equality is right here, since an unwritten sample still holds the very float
            // it was filled with.
            QVERIFY2(curve[j] == untouched, qPrintable(QString("column %1 written").arg(j)));
            continue;
        }
        // The height on the straight line, with no rounding to a pixel row.
        const long double row = x == penX ? y
                                          : penY + (long double)(y - penY) * (j - penX) / (long double)(x - penX);
        const double want = double(RowValue(double(row), scale));
        // The tolerance is 1e-6 absolute for heights up to 1 and relative above that, because the
        // spacing of floats grows with their size. The far-off pointer gives values near -300000,
        // where a fixed limit would be too tight.
        QCOMPARE_LE(qAbs(double(curve[j]) - want), 1e-6 * std::max(1.0, qAbs(want)));
    }
    if (from <= to)
        QCOMPARE(curve[probeColumn], RowValue(probeRow, scale));
}

void TestDiagrams::shiftCurve_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<double>("target");

    QTest::newRow("one bar step up at scale 10") << 0.0f << BarPosToValue(-1, 10);
    QTest::newRow("one bar step down at scale 25") << 2.0f << 2.0 + BarPosToValue(1, 25);
    QTest::newRow("from 12 m to the bar's end") << 12.0f << BarPosToValue(-75, 10);
    QTest::newRow("already there") << 1.5f << 1.5;
}

void TestDiagrams::shiftCurve()
{
    QFETCH(float, first);
    QFETCH(double, target);
    Curve curve;
    // A ramp and not a constant, so that a shift can be told from overwriting all samples with the
    // target.
    for (int i = 0; i < SampleCount; ++i)
        curve[i] = first + 0.01f * i;
    const Curve before = curve;
    ShiftCurve(curve, target);

    QCOMPARE_LE(qAbs(double(curve[0]) - target), 1e-6 * std::max(1.0, qAbs(target)));
    const double delta = target - double(first);
    // Every sample has to move by the same amount as the first, which keeps the shape of the
    // curve. The limit leaves room for float rounding.
    for (int i = 0; i < SampleCount; ++i)
        QCOMPARE_LE(qAbs(double(curve[i]) - double(before[i]) - delta), 1e-5);
    // 1.5 is exact in both float and double, so delta is exactly 0 in that case and the curve must
    // come back bit for bit.
    if (delta == 0)
        QVERIFY(curve == before);
}

void TestDiagrams::paintBoxShowsImage()
{
    PaintBox box;
    box.resize(750, 150);
    // Without tracking, Qt delivers mouse moves only while a button is held down.
    QVERIFY(box.hasMouseTracking());
    const QImage picture = Painted(Constant(5), 10, DiagramMarker{true, 300, 5.0});
    box.showImage(picture);
    QCOMPARE(box.surface(), picture);

    // What the widget paints is its surface.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.pixel(15, 10), LightGrey);
    QCOMPARE(shown.pixel(100, 38), Red);
    // The marker's box starts at column 295 and row 33, so this is the middle of its left edge.
    // The three probes cover grid, curve and marker before the whole picture is compared.
    QCOMPARE(shown.pixel(295, 37), Blue);
    QCOMPARE(shown, picture.convertToFormat(QImage::Format_RGB32)); // every row of it, painted in bands
}

void TestDiagrams::paintBoxRubberBand()
{
    PaintBox box;
    box.resize(750, 150);
    const QImage picture = Painted(Constant(0), 10);
    box.showImage(picture);
    // The colour is given without alpha, yet the surface reads back 0xFF000000 because its pixels
    // are opaque.
    box.drawLine(10, 10, 100, 50, 0x000000);
    QCOMPARE(box.surface().pixel(10, 10), 0xFF000000u);
    // The band leaves out its end point like DrawRasterLine does. (100, 50) is on no grid line, so
    // it is still white.
    QCOMPARE(box.surface().pixel(100, 50), White);
    // The caller's picture must not change: the band belongs on the box's own surface, even if the
    // two shared pixel data before.
    QCOMPARE(picture.pixel(10, 10), White);

    // The next copy wipes the band out.
    box.showImage(picture);
    QCOMPARE(box.surface(), picture);
}

void TestDiagrams::paintBoxFollowsSize()
{
    PaintBox box;
    box.resize(750, 150);
    QCOMPARE(box.surface().size(), QSize(750, 150));
    box.showImage(Painted(Constant(0), 10));
    box.resize(300, 100);
    QCOMPARE(box.surface().size(), QSize(300, 100));
    // The picture shown before the resize survives it: row 75 of the curve is still there in the
    // part that fits the smaller surface.
    QCOMPARE(box.surface().pixel(200, 75), Red);
}

// QTEST_MAIN creates the application object that the PaintBox widgets need. The moc file is
// included because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestDiagrams)
#include "tst_diagrams.moc"
