// Tests of the diagrams at a device pixel ratio: at ratio 1 the very pixels of
// the painter; at other ratios the grid as solid bands of whole device pixels,
// the curve as an antialiased line on its place, far-off and NaN values, the
// marker kept inside the box the window restores, and the overlays and
// comparison pictures drawn on such a picture.
#include "analysis.h"
#include "comparison.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "overlays.h"

#include <QtTest>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb DarkGrey = 0xFFA0A0A0;
constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr QRgb Red = 0xFFFF0000;

constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

enum class Shape { Wave, OffScale, WithNaN, Enormous, Steps };

Curve Make(Shape shape)
{
    Curve c;
    for (int i = 0; i < SampleCount; ++i) {
        const double wave = 6.0 * std::sin(i / 60.0);
        switch (shape) {
        case Shape::Wave: c[i] = float(wave); break;
        // Leaves at the top and the bottom, with jumps straight across.
        case Shape::OffScale: c[i] = float(i < 250 ? 2.5 * wave : i < 500 ? 40.0 : -25.0); break;
        case Shape::WithNaN: c[i] = i % 97 < 20 ? Nan : float(wave); break;
        case Shape::Enormous:
            c[i] = i < 200 ? 0.0f : i < 400 ? 1e30f : i < 500 ? Nan : i < 600 ? -Inf : 3.0f;
            break;
        case Shape::Steps: c[i] = float(-9.0 + 2.0 * (i / 100)); break;
        }
    }
    return c;
}

Curve Ramp(double from, double to)
{
    Curve c;
    for (int i = 0; i < SampleCount; ++i)
        c[i] = float(from + (to - from) * i / (SampleCount - 1));
    return c;
}

Curve Constant(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

QImage Scaled(const Curve &curve, float scale, double ratio, bool thick = false)
{
    QImage image;
    PaintDiagramScaled(image, curve, scale, ratio, thick);
    return image;
}

// Half or more of the pixel covered by the red curve, over any grid colour.
bool RedDominant(QRgb p) { return qRed(p) - std::max(qGreen(p), qBlue(p)) >= 128; }
bool BlueDominant(QRgb p) { return qBlue(p) - std::max(qRed(p), qGreen(p)) >= 128; }
bool Neutral(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }
bool LooksGreen(QRgb p) { return qGreen(p) > qRed(p) && qGreen(p) > qBlue(p); }
bool LooksOrange(QRgb p) { return qRed(p) > qGreen(p) && qGreen(p) > qBlue(p); }

// A logical box as the device pixels it touches.
QRect DeviceBox(const QRect &logical, double ratio)
{
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.right() + 1) * ratio));
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString Where(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

MotionRecord Motion(double (*s)(double seconds))
{
    MotionRecord m;
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = StoreSample(s(i * double(m.timeStep)));
    DeriveFromS(m);
    return m;
}

double Wave(double x) { return -2.0 + 6.0 * std::sin(0.55 * x); }
double Steady(double x) { return -4.0 + 1.25 * x; }
double FarAbove(double x) { return 1e6 + x; }
double Enormous(double x) { return 1e30 * (x - 5.0); }

bool InCorner(const QRect &box)
{
    const bool side = box.left() <= 6 || box.right() >= DiagramWidth - 7;
    const bool end = box.top() <= 6 || box.bottom() >= DiagramHeight - 7;
    return side && end && QRect(0, 0, DiagramWidth, DiagramHeight).contains(box);
}

} // namespace

Q_DECLARE_METATYPE(Shape)

class TestDiagramScaled : public QObject {
    Q_OBJECT
private slots:
    void ratioOneIsThePainter_data();
    void ratioOneIsThePainter();
    void markerAtRatioOneIsPaintMarker_data();
    void markerAtRatioOneIsPaintMarker();
    void sizeAndStorage_data();
    void sizeAndStorage();
    void deviceBoxes_data();
    void deviceBoxes();
    void gridBands_data();
    void gridBands();
    void curveIsAThinLineOnItsPlace_data();
    void curveIsAThinLineOnItsPlace();
    void farOffAndNaNValues_data();
    void farOffAndNaNValues();
    void markerStaysInItsBox_data();
    void markerStaysInItsBox();
    void markerLeavesOtherPicturesAlone();
    void markerIsThePenOutline_data();
    void markerIsThePenOutline();
    void areaUnder_data();
    void areaUnder();
    void tangent_data();
    void tangent();
    void predictionAtRatioTwo();
    void gridOnlyAtARatio_data();
    void gridOnlyAtARatio();
    void repaintingSamplesIsPaintingWhole_data();
    void repaintingSamplesIsPaintingWhole();
};

void TestDiagramScaled::ratioOneIsThePainter_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<float>("scale");
    QTest::addColumn<bool>("thick");
    // What the image held before: nothing, a picture at ratio 2, or a picture
    // of the right size that merely claims another ratio.
    QTest::addColumn<double>("before");
    QTest::newRow("wave") << Shape::Wave << 10.0f << false << 0.0;
    QTest::newRow("wave, thick") << Shape::Wave << 10.0f << true << 0.0;
    QTest::newRow("off the scale") << Shape::OffScale << 10.0f << false << 2.0;
    QTest::newRow("off the scale, thick") << Shape::OffScale << 10.0f << true << 1.5;
    QTest::newRow("NaN samples") << Shape::WithNaN << 10.0f << false << 2.0;
    QTest::newRow("NaN samples, thick") << Shape::WithNaN << 10.0f << true << 0.0;
    QTest::newRow("enormous and infinite") << Shape::Enormous << 10.0f << true << 1.5;
    QTest::newRow("zero scale") << Shape::Wave << 0.0f << false << 0.0;
}

void TestDiagramScaled::ratioOneIsThePainter()
{
    QFETCH(Shape, shape);
    QFETCH(float, scale);
    QFETCH(bool, thick);
    QFETCH(double, before);
    const Curve curve = Make(shape);
    QImage expected;
    PaintDiagram(expected, curve, scale, DiagramMarker{});
    if (thick)
        PaintThickCurve(expected, curve, scale);

    QImage image;
    if (before == 2.0)
        image = Scaled(Make(Shape::Steps), 10.0f, 2.0);
    else if (before != 0.0) {
        image = QImage(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        image.setDevicePixelRatio(before);
    }
    PaintDiagramScaled(image, curve, scale, 1.0, thick);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(DiagramWidth, DiagramHeight));
    QCOMPARE(image.devicePixelRatio(), 1.0);
    QVERIFY(image == expected);
}

void TestDiagramScaled::markerAtRatioOneIsPaintMarker_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("show");
    QTest::newRow("middle") << 300 << 2.5 << true;
    QTest::newRow("first column, cut") << 0 << -1.0 << true;
    QTest::newRow("last column, cut") << 749 << 4.0 << true;
    QTest::newRow("top edge, cut") << 500 << 10.0 << true;
    QTest::newRow("bottom edge, cut") << 120 << -9.8 << true;
    QTest::newRow("far above") << 200 << 1e9 << true;
    QTest::newRow("NaN") << 200 << double(Nan) << true;
    QTest::newRow("hidden") << 300 << 2.5 << false;
}

void TestDiagramScaled::markerAtRatioOneIsPaintMarker()
{
    QFETCH(int, t);
    QFETCH(double, value);
    QFETCH(bool, show);
    const DiagramMarker marker{show, t, value};
    const QImage plain = Scaled(Make(Shape::Wave), 10.0f, 1.0);
    QImage expected = plain;
    PaintMarker(expected, marker, 10.0f);
    QImage image = plain;
    PaintMarkerScaled(image, marker, 10.0f);
    QVERIFY(image == expected);
    // The marker is really there when it is shown near the picture.
    QCOMPARE(image != plain, show && std::isfinite(value) && std::fabs(value) < 20.0);
}

void TestDiagramScaled::sizeAndStorage_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("painted"); // the ratio the picture ends up with
    QTest::newRow("1") << 1.0 << QSize(750, 150) << 1.0;
    QTest::newRow("1.25") << 1.25 << QSize(938, 188) << 1.25;
    QTest::newRow("1.5") << 1.5 << QSize(1125, 225) << 1.5;
    QTest::newRow("2") << 2.0 << QSize(1500, 300) << 2.0;
    QTest::newRow("3") << 3.0 << QSize(2250, 450) << 3.0;
    QTest::newRow("below 1 counts as 1") << 0.5 << QSize(750, 150) << 1.0;
    QTest::newRow("NaN counts as 1") << std::nan("") << QSize(750, 150) << 1.0;
    QTest::newRow("beyond any screen") << 50.0 << QSize(6000, 1200) << MaxDiagramRatio;
}

void TestDiagramScaled::sizeAndStorage()
{
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    QFETCH(double, painted);
    QImage image;
    PaintDiagramScaled(image, Make(Shape::Wave), 10.0f, ratio, false);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image.devicePixelRatio(), painted);
    QCOMPARE(DiagramRatio(ratio), painted);
    // A repaint at the same ratio writes into the same pixels.
    const uchar *const storage = image.constBits();
    PaintDiagramScaled(image, Make(Shape::OffScale), 10.0f, ratio, true);
    QCOMPARE(image.constBits(), storage);
    QCOMPARE(image.devicePixelRatio(), painted);
    // The last picture, not the first, is what it holds.
    QVERIFY(image == Scaled(Make(Shape::OffScale), 10.0f, ratio, true));
}

void TestDiagramScaled::deviceBoxes_data()
{
    QTest::addColumn<QRect>("logical");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("device");
    QTest::newRow("ratio 1") << QRect(295, 40, 10, 10) << 1.0 << QRect(295, 40, 10, 10);
    QTest::newRow("ratio 2") << QRect(295, 40, 10, 10) << 2.0 << QRect(590, 80, 20, 20);
    QTest::newRow("ratio 1.5, odd corner widened") << QRect(3, 5, 10, 10) << 1.5 << QRect(4, 7, 16, 16);
    QTest::newRow("ratio 1.1, no hair's breadth widening") << QRect(10, 10, 10, 10) << 1.1 << QRect(11, 11, 11, 11);
    QTest::newRow("ratio 1.25, cut box") << QRect(0, 143, 7, 7) << 1.25 << QRect(0, 178, 9, 10);
    QTest::newRow("empty") << QRect() << 2.0 << QRect();
}

void TestDiagramScaled::deviceBoxes()
{
    QFETCH(QRect, logical);
    QFETCH(double, ratio);
    QFETCH(QRect, device);
    QCOMPARE(DeviceBounds(logical, ratio), device);
}

void TestDiagramScaled::gridBands_data()
{
    // Where the bands of four grid lines start, in device pixels, how wide
    // they are, and the white margin the lines leave at the right and bottom
    // (column 749 and row 149 of the picture at ratio 1).
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("zeroRow");      // logical row 75
    QTest::addColumn<int>("lightRow");     // logical row 30
    QTest::addColumn<int>("darkColumn");   // logical column 150
    QTest::addColumn<int>("lightColumn");  // logical column 45
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("rightMargin");
    QTest::addColumn<int>("bottomMargin");
    QTest::newRow("1") << 1.0 << 75 << 30 << 150 << 45 << 1 << 1 << 1;
    QTest::newRow("1.25") << 1.25 << 94 << 38 << 188 << 56 << 1 << 2 << 2;
    QTest::newRow("1.5") << 1.5 << 113 << 45 << 225 << 68 << 2 << 1 << 1;
    QTest::newRow("2") << 2.0 << 150 << 60 << 300 << 90 << 2 << 2 << 2;
    QTest::newRow("3") << 3.0 << 225 << 90 << 450 << 135 << 3 << 3 << 3;
}

void TestDiagramScaled::gridBands()
{
    QFETCH(double, ratio);
    QFETCH(int, zeroRow);
    QFETCH(int, lightRow);
    QFETCH(int, darkColumn);
    QFETCH(int, lightColumn);
    QFETCH(int, band);
    QFETCH(int, rightMargin);
    QFETCH(int, bottomMargin);
    // A curve far above the picture leaves the grid alone.
    const QImage image = Scaled(Constant(1e6f), 10.0f, ratio);
    const int width = image.width();
    const int height = image.height();
    const int rowEnd = width - rightMargin;
    const int columnEnd = height - bottomMargin;
    // Device pixels whose logical pixel lies well between two grid lines.
    const auto quiet = [ratio](int device) {
        const int k = int(std::floor((device + 0.5) / ratio)) % 15;
        return k >= 2 && k <= 13;
    };

    struct Line {
        int start;
        bool horizontal;
        QRgb colour;
        const char *name;
    };
    const Line lines[] = {{zeroRow, true, DarkGrey, "zero row"},
                          {lightRow, true, LightGrey, "light row"},
                          {darkColumn, false, DarkGrey, "dark column"},
                          {lightColumn, false, LightGrey, "light column"}};
    for (const Line &line : lines) {
        const int length = line.horizontal ? width : height;
        const int end = line.horizontal ? rowEnd : columnEnd;
        const auto at = [&](int along, int across) {
            return line.horizontal ? image.pixel(along, across) : image.pixel(across, along);
        };
        for (int along = 0; along < length; ++along) {
            for (int j = 0; j < band; ++j) {
                const QRgb p = at(along, line.start + j);
                // The margin the lines leave free; along the line no gap at
                // all; a row takes the colour of the columns that cross it.
                const bool right = along >= end ? p == White
                                                : (p == DarkGrey || p == LightGrey)
                                                      && (p == line.colour || (line.horizontal && !quiet(along)));
                if (!right)
                    QFAIL(qPrintable(QStringLiteral("%1, %2 device pixels along, %3 across: %4")
                                         .arg(line.name).arg(along).arg(line.start + j).arg(p, 0, 16)));
            }
            // Exactly band pixels wide: plain ground on either side.
            if (along < end && quiet(along)) {
                QVERIFY2(at(along, line.start - 1) == White, qPrintable(QString(line.name) + " before"));
                QVERIFY2(at(along, line.start + band) == White, qPrintable(QString(line.name) + " after"));
            }
        }
    }
    // Crossings as at ratio 1: a light column is light across the dark zero
    // row, a dark column dark across a light row.
    for (int i = 0; i < band; ++i)
        for (int j = 0; j < band; ++j) {
            QCOMPARE(image.pixel(lightColumn + j, zeroRow + i), LightGrey);
            QCOMPARE(image.pixel(darkColumn + j, lightRow + i), DarkGrey);
        }
}

void TestDiagramScaled::curveIsAThinLineOnItsPlace_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("thick");
    // Device pixels of a column's run where the rows stay level, and at most
    // where they step by one: there the line runs at 45 degrees for a sample
    // and is wider by the square root of 2 up and down.
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("longestAtStep");
    QTest::newRow("1.5") << 1.5 << false << 1 << 2 << 3;
    QTest::newRow("2") << 2.0 << false << 2 << 2 << 3;
    QTest::newRow("3") << 3.0 << false << 3 << 3 << 5;
    QTest::newRow("2, thick") << 2.0 << true << 6 << 6 << 9;
}

void TestDiagramScaled::curveIsAThinLineOnItsPlace()
{
    QFETCH(double, ratio);
    QFETCH(bool, thick);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(int, longestAtStep);
    // 90 rows over the 750 samples: a step every eighth sample or so.
    const Curve curve = Ramp(-6.0, 6.0);
    const QImage image = Scaled(curve, 10.0f, ratio, thick);
    const auto centreRow = [&](int i) { return ValueToRow(curve[i], 10.0f) + 0.5; };
    int level = 0, steps = 0, smooth = 0;
    for (int x = int(20 * ratio); x < int(730 * ratio); ++x) {
        // The line through the pixel centres of the rows at ratio 1.
        const double logical = (x + 0.5) / ratio - 0.5;
        const int i = int(std::floor(logical));
        const double along = logical - i;
        const double ideal = (centreRow(i) * (1.0 - along) + centreRow(i + 1) * along) * ratio;

        int first = -1, last = -1, runs = 0;
        bool blended = false; // red mixed into the ground or the grid
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            blended = blended || (p != Red && !Neutral(p));
            if (!RedDominant(p))
                continue;
            if (last != y - 1)
                ++runs;
            if (first < 0)
                first = y;
            last = y;
        }
        QVERIFY2(runs == 1, qPrintable(QStringLiteral("column %1: %2 runs").arg(x).arg(runs)));
        const int length = last - first + 1;
        const bool isLevel = centreRow(i - 1) == centreRow(i) && centreRow(i) == centreRow(i + 1)
                             && centreRow(i + 1) == centreRow(i + 2);
        QVERIFY2(length >= (isLevel ? shortest : 1) && length <= (isLevel ? longest : longestAtStep),
                 qPrintable(QStringLiteral("column %1: run of %2").arg(x).arg(length)));
        ++(isLevel ? level : steps);
        smooth += !isLevel && blended;
        const double centre = (first + last + 1) / 2.0;
        QVERIFY2(std::fabs(centre - ideal) <= 1.0,
                 qPrintable(QStringLiteral("column %1: centre %2, line at %3").arg(x).arg(centre).arg(ideal)));
    }
    QVERIFY(level > 300 * ratio && steps > 100 * ratio);
    // Where the rows step, the edges are blends, not a staircase of whole pixels.
    QVERIFY2(smooth > steps / 2, qPrintable(QStringLiteral("%1 of %2").arg(smooth).arg(steps)));
}

void TestDiagramScaled::farOffAndNaNValues_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("thick");
    QTest::newRow("1") << 1.0 << false;
    QTest::newRow("1.5") << 1.5 << false;
    QTest::newRow("2") << 2.0 << false;
    QTest::newRow("2, thick") << 2.0 << true;
    QTest::newRow("3") << 3.0 << true;
}

void TestDiagramScaled::farOffAndNaNValues()
{
    QFETCH(double, ratio);
    QFETCH(bool, thick);
    // 0 up to sample 199, 1e30 to 399, NaN to 499, -inf to 599, then 3.
    QElapsedTimer clock;
    clock.start();
    const QImage image = Scaled(Make(Shape::Enormous), 10.0f, ratio, thick);
    QVERIFY(clock.elapsed() < 2000); // no walk along lines billions of pixels long
    // The red of the logical columns from .. to: how many pixels, and from
    // which logical row to which (the lower edge exclusive).
    struct Red {
        int pixels = 0;
        double top = 0.0, bottom = 0.0;
    };
    const auto redIn = [&](int from, int to) {
        Red red;
        int top = image.height(), bottom = -1;
        for (int x = DeviceEdge(from, ratio); x < DeviceEdge(to + 1, ratio); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (RedDominant(image.pixel(x, y))) {
                    ++red.pixels;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        red.top = top / ratio;
        red.bottom = (bottom + 1) / ratio;
        return red;
    };
    const double width = thick ? 3.0 : 1.0;
    // On the zero row, and nothing where the curve is far off the picture.
    const Red zero = redIn(20, 180);
    QVERIFY(zero.pixels > 0 && zero.top >= 75.0 - width && zero.bottom <= 76.0 + width);
    QCOMPARE(redIn(250, 350).pixels, 0);
    QCOMPARE(redIn(530, 570).pixels, 0);
    // NaN sits in row 0, as ValueToRow puts it.
    const Red nan = redIn(420, 480);
    QVERIFY(nan.pixels > 0 && nan.top == 0.0 && nan.bottom <= 1.0 + width);
    // The jump up at sample 200 crosses the whole upper half.
    const Red jump = redIn(199, 200);
    QVERIFY(jump.top == 0.0 && jump.bottom >= 75.0);
    // And 3 m at the end.
    const int row = ValueToRow(3.0f, 10.0f);
    const Red last = redIn(620, 740);
    QVERIFY(last.pixels > 0 && last.top >= row - width && last.bottom <= row + 1 + width);
}

void TestDiagramScaled::markerStaysInItsBox_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("t");
    QTest::addColumn<double>("value");
    const double ratios[] = {1.5, 2.0, 3.0};
    for (const double ratio : ratios) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::newRow(r + ", middle") << ratio << 300 << 2.5;
        QTest::newRow(r + ", off the grid") << ratio << 333 << -3.3;
        QTest::newRow(r + ", first column") << ratio << 1 << 0.0;
        QTest::newRow(r + ", last column") << ratio << 749 << -6.0;
        QTest::newRow(r + ", cut at the top") << ratio << 451 << 10.0;
        QTest::newRow(r + ", cut at the bottom") << ratio << 86 << -10.3;
        QTest::newRow(r + ", far off") << ratio << 200 << 1e9;
        QTest::newRow(r + ", NaN") << ratio << 200 << std::nan("");
    }
}

void TestDiagramScaled::markerStaysInItsBox()
{
    QFETCH(double, ratio);
    QFETCH(int, t);
    QFETCH(double, value);
    const DiagramMarker marker{true, t, value};
    const QImage plain = Scaled(Make(Shape::Wave), 10.0f, ratio);
    QImage image = plain;
    PaintMarkerScaled(image, marker, 10.0f);
    const QRect logical = MarkerBounds(marker, 10.0f);
    const QRect allowed = DeviceBox(logical, ratio);
    QCOMPARE(DeviceBounds(logical, ratio), allowed);

    int changed = 0, blue = 0;
    double sumX = 0.0, sumY = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == plain.pixel(x, y))
                continue;
            QVERIFY2(allowed.contains(x, y), qPrintable(QStringLiteral("changed outside the box: ") + Where(x, y)));
            ++changed;
            if (BlueDominant(p)) {
                ++blue;
                sumX += x + 0.5;
                sumY += y + 0.5;
            }
        }
    if (logical.isEmpty()) {
        QCOMPARE(changed, 0);
        return;
    }
    QVERIFY(blue > 0);
    if (logical.size() != QSize(10, 10))
        return;
    // A whole ring: 1 logical pixel wide along a circle of 9 logical pixels
    // across, round about the box's middle and clear inside.
    const double ring = 3.14159 * 9.0 * ratio * ratio;
    QVERIFY2(blue >= 0.5 * ring && blue <= 1.6 * ring, qPrintable(QStringLiteral("%1 blue pixels").arg(blue)));
    // It reaches every side of the box.
    const auto touched = [&](int x0, int y0, int dx, int dy, int n) {
        for (int k = 0; k < n; ++k)
            if (image.pixel(x0 + k * dx, y0 + k * dy) != plain.pixel(x0 + k * dx, y0 + k * dy))
                return true;
        return false;
    };
    QVERIFY(touched(allowed.left(), allowed.top(), 0, 1, allowed.height()));
    QVERIFY(touched(allowed.right(), allowed.top(), 0, 1, allowed.height()));
    QVERIFY(touched(allowed.left(), allowed.top(), 1, 0, allowed.width()));
    QVERIFY(touched(allowed.left(), allowed.bottom(), 1, 0, allowed.width()));
    const QPointF middle = (QPointF(logical.topLeft()) + QPointF(5.0, 5.0)) * ratio;
    QVERIFY(std::fabs(sumX / blue - middle.x()) <= 0.5);
    QVERIFY(std::fabs(sumY / blue - middle.y()) <= 0.5);
    QCOMPARE(image.pixel(int(middle.x()), int(middle.y())), plain.pixel(int(middle.x()), int(middle.y())));
}

// The marker is laid from an outline drawn once per ratio and place; it must
// give the pixels QPainter's 1-px antialiased pen gives, drawn right there, over
// the grid, the curve and a picture of noise, along a whole run and at the edges.
void TestDiagramScaled::markerIsThePenOutline_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("noise");
    for (const double ratio : {2.0, 3.0, 1.5, 1.25, 1.75, 1.1}) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::newRow(r + ", diagram") << ratio << false;
        QTest::newRow(r + ", noise") << ratio << true;
    }
}

void TestDiagramScaled::markerIsThePenOutline()
{
    QFETCH(double, ratio);
    QFETCH(bool, noise);
    QImage plain = Scaled(Make(Shape::Wave), 10.0f, ratio);
    if (noise) {
        quint32 seed = 12345;
        for (int y = 0; y < plain.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(plain.scanLine(y));
            for (int x = 0; x < plain.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = 0xFF000000u | (seed >> 8);
            }
        }
    }
    const auto penDrawn = [&](const DiagramMarker &marker) {
        QImage expected = plain;
        const QRect device = DeviceBounds(MarkerBounds(marker, 10.0f), ratio) & expected.rect();
        if (device.isEmpty())
            return expected;
        const int top = 75 - int(std::nearbyint(marker.value * 7.5 + 5.0));
        QImage patch = expected.copy(device);
        patch.setDevicePixelRatio(ratio);
        {
            QPainter painter(&patch);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(-device.left() / ratio, -device.top() / ratio);
            painter.setPen(QPen(QColor(0, 0, 255), 1.0));
            painter.drawEllipse(QRectF(marker.t - 5 + 0.5, top + 0.5, 9, 9));
        }
        for (int y = 0; y < device.height(); ++y)
            std::memcpy(expected.scanLine(device.top() + y) + device.left() * 4, patch.constScanLine(y),
                        size_t(device.width()) * 4);
        return expected;
    };
    int compared = 0;
    for (int t = 0; t < 750; t += 7) {
        for (const double value : {0.0, 3.7, -6.2, 9.6, -10.4, 10.9}) {
            const DiagramMarker marker{true, t, value};
            QImage image = plain;
            PaintMarkerScaled(image, marker, 10.0f);
            const QImage expected = penDrawn(marker);
            if (image != expected)
                QFAIL(qPrintable(QStringLiteral("t %1, value %2 differs").arg(t).arg(value)));
            compared += expected != plain;
        }
    }
    QVERIFY(compared >= 500); // all but the markers wholly above the picture
}

void TestDiagramScaled::markerLeavesOtherPicturesAlone()
{
    const DiagramMarker marker{true, 300, 2.0};
    // Sizes that do not fit the ratios they claim.
    QImage logicalSize(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
    logicalSize.fill(White);
    logicalSize.setDevicePixelRatio(2.0);
    QImage otherFormat = Scaled(Make(Shape::Wave), 10.0f, 2.0).convertToFormat(QImage::Format_ARGB32);
    QImage tooSmall = Scaled(Make(Shape::Wave), 10.0f, 2.0).copy(0, 0, 1400, 300);
    tooSmall.setDevicePixelRatio(2.0);
    for (QImage *image : {&logicalSize, &otherFormat, &tooSmall}) {
        const QImage before = *image;
        PaintMarkerScaled(*image, marker, 10.0f);
        QVERIFY(*image == before);
    }
    // The same marker on a fitting picture does paint.
    QImage fitting = Scaled(Make(Shape::Wave), 10.0f, 2.0);
    const QImage before = fitting;
    PaintMarkerScaled(fitting, marker, 10.0f);
    QVERIFY(fitting != before);
}

void TestDiagramScaled::areaUnder_data()
{
    // rate[k] = before for k < change, after from there on.
    QTest::addColumn<double>("ratio");
    QTest::addColumn<float>("before");
    QTest::addColumn<float>("after");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("t");
    QTest::newRow("2, forwards then back") << 2.0 << 5.0f << -5.0f << 300 << 450;
    QTest::newRow("1.5, forwards then back") << 1.5 << 5.0f << -5.0f << 300 << 450;
    QTest::newRow("3, backwards only") << 3.0 << -3.0f << -7.0f << 100 << 600;
    QTest::newRow("2, under the top right corner") << 2.0 << -3.0f << -3.0f << 0 << 700;
    QTest::newRow("2, far beyond the scale") << 2.0 << 50.0f << -1e30f << 200 << 400;
    QTest::newRow("2, infinite") << 2.0 << Inf << -Inf << 200 << 400;
    QTest::newRow("2, NaN") << 2.0 << Nan << 4.0f << 200 << 400;
}

void TestDiagramScaled::areaUnder()
{
    QFETCH(double, ratio);
    QFETCH(float, before);
    QFETCH(float, after);
    QFETCH(int, change);
    QFETCH(int, t);
    Curve rate;
    for (int k = 0; k < SampleCount; ++k)
        rate[k] = k < change ? before : after;
    const DiagramMarker marker{true, t, double(rate[t])};
    QImage plain = Scaled(rate, 10.0f, ratio);
    PaintMarkerScaled(plain, marker, 10.0f);
    QImage image = plain;
    const AreaSplit area = AreaUpTo(rate, 0.01f, t);
    const QRect label = PaintAreaUnder(image, rate, 10.0f, t, area, FormatQuantity("Δs", area.net, 2, "m"));

    // The label: in a corner of the logical picture, clear of the marker,
    // with its text drawn inside it.
    QVERIFY(InCorner(label));
    QVERIFY(label.right() < t - 5 || label.left() > t + 4);
    const QRect labelDevice = DeviceBox(label, ratio);
    QVERIFY(image.rect().contains(labelDevice));
    int dark = 0;
    for (int y = labelDevice.top(); y <= labelDevice.bottom(); ++y)
        for (int x = labelDevice.left(); x <= labelDevice.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    QVERIFY2(dark > 40 * ratio * ratio, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));

    // Strip k: the whole device pixels of logical column k, from the curve's
    // row to the zero row.
    int tinted = 0;
    for (int k = 0; k < DiagramWidth; ++k) {
        const int row = ValueToRow(rate[k], 10.0f);
        const bool above = rate[k] >= 0.0f;
        const int from = above ? std::max(row, 0) : 76;
        const int to = above ? 74 : std::min(row, DiagramHeight - 1);
        for (int x = DeviceEdge(k, ratio); x < DeviceEdge(k + 1, ratio); ++x)
            for (int y = 0; y < image.height(); ++y) {
                if (labelDevice.contains(x, y))
                    continue;
                const QRgb was = plain.pixel(x, y);
                const QRgb now = image.pixel(x, y);
                const bool inStrip = k < t && y >= DeviceEdge(from, ratio) && y < DeviceEdge(to + 1, ratio);
                if (!inStrip || RedDominant(was) || BlueDominant(was)) {
                    // Outside the strips and on the curve and marker, nothing changes.
                    if (now != was)
                        QFAIL(qPrintable(QStringLiteral("changed at ") + Where(x, y)));
                    continue;
                }
                if (!Neutral(was))
                    continue; // a faint edge of the curve: either way is right
                if (!(above ? LooksGreen(now) : LooksOrange(now)))
                    QFAIL(qPrintable(QStringLiteral("not tinted at ") + Where(x, y)));
                ++tinted;
            }
    }
    // Some strip is at least a row high: then it shows.
    bool anyStrip = false;
    for (int k = 0; k < t; ++k) {
        const int row = ValueToRow(rate[k], 10.0f);
        anyStrip = anyStrip || (rate[k] >= 0.0f ? row < 75 : row > 75);
    }
    QCOMPARE(tinted > 0, anyStrip);
}

void TestDiagramScaled::tangent_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("t");
    QTest::newRow("2, wave, falling") << 2.0 << 0 << 420;
    QTest::newRow("1.5, wave, falling") << 1.5 << 0 << 420;
    QTest::newRow("2, steady, last sample") << 2.0 << 1 << 749;
    QTest::newRow("3, steady") << 3.0 << 1 << 300;
    QTest::newRow("2, far above the scale") << 2.0 << 2 << 300;
    QTest::newRow("2, enormous values") << 2.0 << 3 << 376;
}

void TestDiagramScaled::tangent()
{
    QFETCH(double, ratio);
    QFETCH(int, motion);
    QFETCH(int, t);
    double (*const motions[])(double) = {Wave, Steady, FarAbove, Enormous};
    const MotionRecord m = Motion(motions[motion]);
    QImage plain = Scaled(m.sCurve, m.sScale, ratio);
    PaintMarkerScaled(plain, DiagramMarker{true, t, double(m.sCurve[t])}, m.sScale);
    QImage image = plain;
    const QRect label = PaintTangent(image, m, t);
    QVERIFY(InCorner(label));
    const QRect labelDevice = DeviceBox(label, ratio);
    QVERIFY(image.rect().contains(labelDevice));

    const auto ink = [](QRgb p) {
        const QColor c = QColor::fromRgb(p);
        const QColor tangent = QColor::fromRgb(TangentColour);
        return std::abs(c.red() - tangent.red()) <= 60 && std::abs(c.green() - tangent.green()) <= 60
               && std::abs(c.blue() - tangent.blue()) <= 60;
    };
    const double perSample = double(m.vCurve[t]) * double(m.timeStep);
    int probed = 0;
    for (int x = 0; x < image.width(); ++x) {
        const double c = (x + 0.5) / ratio; // logical, continuous
        if (c >= label.left() - 2 && c <= label.right() + 3)
            continue;
        int n = 0;
        double rows = 0.0;
        for (int y = 0; y < image.height(); ++y)
            if (!labelDevice.contains(x, y) && ink(image.pixel(x, y)) && !ink(plain.pixel(x, y))) {
                ++n;
                rows += y + 0.5;
            }
        const double away = std::fabs(c - (t + 0.5));
        if (away > TangentHalfWidth + 1.5) {
            QVERIFY2(n == 0, qPrintable(QStringLiteral("tangent beyond its span in column %1").arg(x)));
            continue;
        }
        // In logical rows, counted with their centres, as at ratio 1.
        const double expected = 75.0 - (double(m.sCurve[t]) + perSample * (c - 0.5 - t)) * 75.0 / 10.0 + 0.5;
        if (away < 15 || away > TangentHalfWidth - 2 || expected < 6.0 || expected > DiagramHeight - 6.0)
            continue;
        QVERIFY2(n > 0, qPrintable(QStringLiteral("no tangent in column %1").arg(x)));
        QVERIFY2(std::fabs(rows / n / ratio - expected) <= 1.0,
                 qPrintable(QStringLiteral("column %1: tangent at %2, expected %3").arg(x).arg(rows / n / ratio)
                                .arg(expected)));
        ++probed;
    }
    QVERIFY(motion > 1 || probed >= 40 * ratio);
    if (motion == 2) { // nowhere on the picture: only the label changes it
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!labelDevice.contains(x, y) && image.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed at ") + Where(x, y)));
    }
}

void TestDiagramScaled::predictionAtRatioTwo()
{
    const double ratio = 2.0;
    const Curve real = Make(Shape::Wave);
    const Curve predicted = Constant(-4.0f); // row 105, on a light grid line
    const QImage plain = Scaled(real, 10.0f, ratio);
    QImage image = plain;
    PaintPredictionCurve(image, predicted, 10.0f, false);
    const QRect label = PaintResultLabel(image, QStringLiteral("Abweichung 1,20 m · 87 %"));
    const QRect labelDevice = DeviceBox(label, ratio);
    QVERIFY(InCorner(label));
    QVERIFY(image.rect().contains(labelDevice));

    int exactRed = 0, columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        // The real curve's fully covered pixels stay exactly red.
        for (int y = 0; y < image.height(); ++y)
            if (plain.pixel(x, y) == Red) {
                if (image.pixel(x, y) != Red)
                    QFAIL(qPrintable(QStringLiteral("red lost at ") + Where(x, y)));
                ++exactRed;
            }
        // The prediction: dark grey about device row 105.5 * 2, 2 pixels wide.
        const double logical = (x + 0.5) / ratio;
        if (logical < 10 || logical > 740 || (labelDevice.left() - 4 <= x && x <= labelDevice.right() + 4))
            continue;
        // Where the real curve crosses, its pixels win.
        const int realRow = ValueToRow(real[int(logical)], 10.0f);
        if (std::abs(realRow - 105) < 4)
            continue;
        int first = -1, last = -1;
        for (int y = 180; y < 240; ++y) {
            const QRgb p = image.pixel(x, y);
            if (p == Red || plain.pixel(x, y) == p || qGray(p) > 120)
                continue;
            if (first < 0)
                first = y;
            last = y;
        }
        QVERIFY2(first >= 0, qPrintable(QStringLiteral("no prediction in column %1").arg(x)));
        QVERIFY2(std::fabs((first + last + 1) / 2.0 - 105.5 * ratio) <= 1.0,
                 qPrintable(QStringLiteral("column %1: prediction at %2..%3").arg(x).arg(first).arg(last)));
        ++columns;
    }
    QVERIFY(exactRed > 1000);
    QVERIFY(columns > 800);
}

// A hidden diagram shows its grid in device pixels too: the very grid the
// diagram itself has, with no curve on it.
void TestDiagramScaled::gridOnlyAtARatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("1.5") << qreal(1.5);
    QTest::newRow("2") << qreal(2);
}

void TestDiagramScaled::gridOnlyAtARatio()
{
    QFETCH(qreal, ratio);
    Curve ramp{};
    for (int i = 0; i < SampleCount; ++i)
        ramp[i] = float(i) / 100.0f;
    QImage diagram;
    PaintDiagramScaled(diagram, ramp, 10, ratio, false);
    PaintGridOnly(diagram);
    Curve far;
    far.fill(1e6f);
    QImage grid;
    PaintDiagramScaled(grid, far, 1, ratio, false);
    QCOMPARE(diagram.size(), grid.size());
    QVERIFY(diagram == grid);
    QCOMPARE(diagram.devicePixelRatio(), ratio);
}

// A recording changes a few samples each tick and repaints only the columns
// they reach: after any run of such changes the picture must be the one painted
// whole, and nothing outside the returned box may have moved.
void TestDiagramScaled::repaintingSamplesIsPaintingWhole_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("thick");
    QTest::addColumn<Shape>("start");
    QTest::newRow("1") << 1.0 << false << Shape::Wave;
    QTest::newRow("1, thick, from NaN samples") << 1.0 << true << Shape::WithNaN;
    QTest::newRow("1.25") << 1.25 << false << Shape::OffScale;
    QTest::newRow("1.5, thick") << 1.5 << true << Shape::Wave;
    QTest::newRow("2") << 2.0 << false << Shape::Enormous;
    QTest::newRow("2, thick") << 2.0 << true << Shape::Steps;
    QTest::newRow("3") << 3.0 << false << Shape::Wave;
    // The picture ends inside a device pixel: the sliver beyond is the curve's too.
    QTest::newRow("1.1, thick") << 1.1 << true << Shape::OffScale;
}

void TestDiagramScaled::repaintingSamplesIsPaintingWhole()
{
    QFETCH(double, ratio);
    QFETCH(bool, thick);
    QFETCH(Shape, start);
    const float scale = 10.0f;
    DiagramInputs inputs{Make(start), scale, ratio, thick};
    QImage picture;
    PaintDiagramScaled(picture, inputs);

    // Edits as (first sample, last sample, value): a recording that walks
    // through the diagram, sometimes several samples a tick and off the scale,
    // then the edges, a long stretch, NaN and enormous values.
    struct Edit {
        int first, last;
        float value;
    };
    std::vector<Edit> edits;
    QRandomGenerator random(2718);
    double walk = 0;
    for (int t = 0; t < SampleCount; t += 1 + int(random.bounded(6)) * int(random.bounded(3) == 0)) {
        walk = std::clamp(walk + random.bounded(2.0) - 1.0, -14.0, 14.0);
        if (t % 16 == 0 || t > 735)
            edits.push_back({t, std::min(t + int(random.bounded(3)), SampleCount - 1), float(walk)});
    }
    edits.push_back({0, 0, 9.5f});
    edits.push_back({749, 749, -9.5f});
    edits.push_back({0, 3, -30.0f});
    edits.push_back({745, 749, 30.0f});
    edits.push_back({100, 400, 2.0f});
    edits.push_back({300, 302, Nan});
    edits.push_back({301, 301, 1e30f});
    edits.push_back({74, 76, -Inf});

    for (const Edit &e : edits) {
        const QImage before = picture.copy();
        const Curve old = inputs.curve;
        std::fill(inputs.curve.begin() + e.first, inputs.curve.begin() + e.last + 1, e.value);
        int first = -1, last = -1;
        if (!ChangedSamples(old, inputs.curve, first, last))
            continue;
        QVERIFY(first >= e.first && last <= e.last);
        const QRect box = RepaintDiagramSamples(picture, inputs, first, last);
        QImage whole;
        PaintDiagramScaled(whole, inputs);
        const QString what = QStringLiteral("samples %1 .. %2").arg(first).arg(last);
        QVERIFY2(picture == whole, qPrintable(what));
        QCOMPARE(picture.devicePixelRatio(), whole.devicePixelRatio());
        // Nothing moved outside the box's device columns (and the sliver beyond the last).
        QRect device = DeviceBounds(box, picture.devicePixelRatio());
        QCOMPARE(device.top(), 0);
        if (box.right() == DiagramWidth - 1)
            device.setRight(picture.width() - 1);
        const size_t leftBytes = size_t(device.left()) * 4;
        const size_t rightFrom = size_t(device.right() + 1) * 4;
        for (int y = 0; y < picture.height(); ++y) {
            const uchar *now = picture.constScanLine(y);
            const uchar *was = before.constScanLine(y);
            QVERIFY2(std::memcmp(now, was, leftBytes) == 0
                         && std::memcmp(now + rightFrom, was + rightFrom, size_t(picture.width()) * 4 - rightFrom) == 0,
                     qPrintable(what));
        }
        // A few samples repaint a few columns (the long stretch aside).
        QVERIFY2(e.last - e.first >= 10 || box.width() < 20, qPrintable(what));
    }
    int first = -1, last = -1;
    QVERIFY(!ChangedSamples(inputs.curve, inputs.curve, first, last)); // a NaN that stays is no change
}

QTEST_MAIN(TestDiagramScaled)
#include "tst_diagramscaled.moc"
