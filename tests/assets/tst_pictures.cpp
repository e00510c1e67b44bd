// Pixel probes of the pictures: sizes, the transparent surroundings the scene relies on,
// the reference points (wheel centres, tree pivot, dial centre) and the colours of the
// parts that make each picture recognisable.
#include "dialfaces.h"
#include "pictures.h"

#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Colour classes a probed pixel must fall into; all but Transparent are fully opaque.
enum class Look { Transparent, White, Grey, Dark, Red, Yellow, Blue, BlueGrey, Glass, Green };

// Alpha decides first: Transparent needs exactly 0 and the others exactly 255, so a half-covered
// edge pixel matches no look at all. The looks are not exclusive: (60,60,60) is both Grey and
// Dark, so a match says only that the pixel meets that one condition.
bool Matches(QRgb px, Look look)
{
    const int r = qRed(px), g = qGreen(px), b = qBlue(px), a = qAlpha(px);
    if (look == Look::Transparent)
        return a == 0;
    if (a != 255)
        return false;
    // The largest and smallest channel serve as brightness limits, and their difference tells how
    // colourful the pixel is: neutral tones keep it small.
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    switch (look) {
    case Look::White: return lo >= 235;
    case Look::Grey: return hi - lo <= 12 && lo >= 40 && hi <= 200;
    case Look::Dark: return hi <= 70;
    // The leading channel must stand out from both others: (200,60,50) is red with a lead of 140,
    // (200,120,50) is not with 80.
    case Look::Red: return r - std::max(g, b) >= 100;
    case Look::Yellow: return r >= 200 && g >= 170 && b <= 100;
    case Look::Blue: return b - std::max(r, g) >= 100;
    case Look::BlueGrey: return b - r >= 20 && hi <= 220;
    // Wider than BlueGrey, with no lower limit and no required lead of blue: black passes too.
    // This lets it accept the side window from its blue-grey top to its dark bottom.
    case Look::Glass: return b >= r && b >= g && hi <= 210;
    case Look::Green: return g - std::max(r, b) >= 60;
    // Already answered above. It is listed so that the switch names every look and a compiler can
    // warn when a new one is left out.
    case Look::Transparent: break;
    }
    return false;
}

// Alpha comes first in the text, ahead of red, green and blue. Used for failure messages, so that
// a missed look shows the colour that was found.
QString Describe(QRgb px)
{
    return QStringLiteral("argb(%1,%2,%3,%4)")
        .arg(qAlpha(px)).arg(qRed(px)).arg(qGreen(px)).arg(qBlue(px));
}

// Whether some pixel within `reach` pixels of `where` has the look; partly covered
// edges of thin shapes need the neighbourhood.
bool LookNear(const QImage &image, QPoint where, Look look, int reach)
{
    // Looks at a square, not a disc: reach 1 means 9 pixels, corners included. Positions outside
    // the image are skipped, so a probe at the edge is allowed.
    for (int y = where.y() - reach; y <= where.y() + reach; ++y)
        for (int x = where.x() - reach; x <= where.x() + reach; ++x)
            if (image.valid(x, y) && Matches(image.pixel(x, y), look))
                return true;
    return false;
}

// Parts of the area outside the image count as nothing.
int CountLook(const QImage &image, const QRect &area, Look look)
{
    int count = 0;
    // A QRect's bottom() and right() are the last row and column inside it, hence <= in the loops.
    // Likewise a rectangle made from two points includes both.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.valid(x, y) && Matches(image.pixel(x, y), look))
                ++count;
    return count;
}

// Dial angles: degrees counter-clockwise from 3 o'clock about (65,65).
QPoint OnDial(double radius, double degrees)
{
    // The sine is subtracted because image rows grow downwards. The floor picks the pixel that
    // contains the point: radius 55.5 at 90 degrees is (65, 9.5), so pixel (65,9).
    const double t = qDegreesToRadians(degrees);
    return QPoint(int(std::floor(65 + radius * std::cos(t))), int(std::floor(65 - radius * std::sin(t))));
}

// 15 degrees clockwise per unit: 10 lies at 60 degrees, 0 at 210 and -10 at 360, which is 3
// o'clock.
double SpeedAngle(double v) { return 210.0 - 15.0 * v; }
// 6 degrees clockwise per unit: 10 lies at 30 degrees, 0 at the top and -10 at 150.
double AccelAngle(double a) { return 90.0 - 6.0 * a; }

using Picture = std::function<QImage()>;

} // namespace

// QtTest stores column values as variants, so the test's own types have to be known to the
// meta-type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Picture)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void sizeAndFormat_data();
    void sizeAndFormat();

    void carStaysInsideItsBox();
    void carReachesEachEdgeOfItsBox_data();
    void carReachesEachEdgeOfItsBox();
    void carParts_data();
    void carParts();
    void carArchesCentredOnWheelCentres_data();
    void carArchesCentredOnWheelCentres();
    void carArchLips_data();
    void carArchLips();
    void carDoorPanelLines();
    void carDoorHandle();
    void carWindowTakesTheHangingTree();

    void wheelParts_data();
    void wheelParts();
    void wheelLetteringOnOneSideOnly();

    void treeString();
    void treeFillsItsRowsOnly();

    void iconParts_data();
    void iconParts();

    void dialDisc_data();
    void dialDisc();
    void dialRimReachesTheEdge_data();
    void dialRimReachesTheEdge();
    void dialMarks_data();
    void dialMarks();
    void dialLabels_data();
    void dialLabels();
    void dialEmptyParts_data();
    void dialEmptyParts();
};

void TestPictures::sizeAndFormat_data()
{
    // The column holds the function and not its image, so each picture is drawn only when its own
    // row runs.
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("car") << Picture(CarPicture) << QSize(200, 100);
    QTest::newRow("wheel") << Picture(WheelPicture) << QSize(50, 50);
    QTest::newRow("tree") << Picture(TreePicture) << QSize(16, 20);
    QTest::newRow("icon") << Picture(ProgramIcon) << QSize(32, 32);
    QTest::newRow("speedometer") << Picture(SpeedometerFace) << QSize(130, 130);
    QTest::newRow("accelerometer") << Picture(AccelerometerFace) << QSize(130, 130);
}

void TestPictures::sizeAndFormat()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);
    const QImage image = picture();
    QCOMPARE(image.size(), size);
    // This format keeps the colours unmultiplied by alpha, so the channel limits in the probes
    // mean the same at any coverage.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // a drawing that failed to load would leave the image blank
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    // At least a tenth must be fully opaque: 2000 pixels for the car, 32 for the tree.
    QVERIFY2(opaque >= image.width() * image.height() / 10, qPrintable(QString::number(opaque)));
}

void TestPictures::carStaysInsideItsBox()
{
    const QImage car = CarPicture();
    // Both corners belong to the box: columns 5 to 186 and rows 12 to 80.
    const QRect box(QPoint(5, 12), QPoint(186, 80));
    // Even a faint trace of alpha outside the box fails. Together with the test of the four edges
    // below, this pins the box from both sides: the car may not be larger and may not be
    // noticeably smaller.
    for (int y = 0; y < car.height(); ++y)
        for (int x = 0; x < car.width(); ++x)
            if (!box.contains(x, y))
                QVERIFY2(qAlpha(car.pixel(x, y)) == 0,
                         qPrintable(QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(Describe(car.pixel(x, y)))));
}

void TestPictures::carReachesEachEdgeOfItsBox_data()
{
    // Each band is the outermost three pixels of the box along one side, so an edge may lie up to
    // two pixels inside.
    QTest::addColumn<QRect>("band");
    QTest::newRow("rear end") << QRect(QPoint(5, 12), QPoint(7, 80));
    QTest::newRow("nose") << QRect(QPoint(184, 12), QPoint(186, 80));
    QTest::newRow("roof") << QRect(QPoint(5, 12), QPoint(186, 14));
    QTest::newRow("sill") << QRect(QPoint(5, 78), QPoint(186, 80));
}

void TestPictures::carReachesEachEdgeOfItsBox()
{
    QFETCH(QRect, band);
    const QImage car = CarPicture();
    int opaque = 0;
    // Half coverage is enough here, since a curved or slanted edge may leave few full pixels in
    // the band.
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            opaque += qAlpha(car.pixel(x, y)) >= 128;
    QVERIFY(opaque >= 3);
}

void TestPictures::carParts_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<Look>("look");
    // The picture holds no wheels. At both wheel centres, 100 pixels apart, it shows the grey
    // inside of the arch.
    QTest::newRow("rear arch at the wheel centre") << QPoint(50, 64) << Look::Grey;
    QTest::newRow("front arch at the wheel centre") << QPoint(150, 64) << Look::Grey;
    QTest::newRow("body above the door") << QPoint(100, 38) << Look::White;
    QTest::newRow("body behind the rear arch") << QPoint(16, 58) << Look::White;
    // The two window rows go together: the glass turns from blue-grey at row 19 to dark at row 33.
    QTest::newRow("side window, top") << QPoint(90, 19) << Look::BlueGrey;
    QTest::newRow("side window, bottom") << QPoint(90, 33) << Look::Dark;
    QTest::newRow("door, lower rear") << QPoint(84, 70) << Look::Red;
    QTest::newRow("door, upper front corner") << QPoint(118, 42) << Look::Yellow;
    QTest::newRow("tail lamp") << QPoint(8, 51) << Look::Red;
    QTest::newRow("headlamp") << QPoint(181, 48) << Look::Yellow;
    // Row 95 lies below the box, which ends at row 80.
    QTest::newRow("under the car") << QPoint(100, 95) << Look::Transparent;
}

void TestPictures::carParts()
{
    QFETCH(QPoint, where);
    QFETCH(Look, look);
    // One exact pixel is tested with no neighbourhood, so the points in the table must keep clear
    // of soft edges.
    const QRgb px = CarPicture().pixel(where);
    QVERIFY2(Matches(px, look), qPrintable(Describe(px)));
}

void TestPictures::carArchesCentredOnWheelCentres_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("degrees");
    // Five angles on each of two arches give ten rows, spread evenly about the top at 90 degrees.
    for (const QPointF centre : {QPointF(50, 64), QPointF(150, 64)})
        for (const double degrees : {20.0, 55.0, 90.0, 125.0, 160.0})
            QTest::addRow("%s arch at %g deg", centre.x() < 100 ? "rear" : "front", degrees)
                << centre << degrees;
}

// The well shows grey just outside the 25 px wheel and ends in an outline before 28 px,
// all the way round its upper half.
void TestPictures::carArchesCentredOnWheelCentres()
{
    QFETCH(QPointF, centre);
    QFETCH(double, degrees);
    const QImage car = CarPicture();
    const double t = qDegreesToRadians(degrees);
    // Turns a radius on the current ray into a pixel. At 90 degrees on the rear arch, 24.5 gives
    // (50,39) and 28.5 gives (50,35).
    auto at = [&](double r) {
        return QPoint(int(std::floor(centre.x() + r * std::cos(t))), int(std::floor(centre.y() - r * std::sin(t))));
    };
    const QRgb inside = car.pixel(at(24.5));
    QVERIFY2(Matches(inside, Look::Grey), qPrintable(Describe(inside)));
    const QRgb outside = car.pixel(at(28.5));
    // White body is not Grey in the sense of Matches, which stops at 200, so this passes only
    // where both the grey well and its dark outline have ended.
    QVERIFY2(!Matches(outside, Look::Grey) && !Matches(outside, Look::Dark), qPrintable(Describe(outside)));
}

void TestPictures::carArchLips_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("degrees");
    // Nine rows, not ten, since the top of the front arch is left out.
    for (const QPointF centre : {QPointF(50, 64), QPointF(150, 64)})
        for (const double degrees : {20.0, 55.0, 90.0, 125.0, 160.0}) {
            // at its top the front arch meets the bonnet's outline, which leaves no room
            if (centre.x() > 100 && degrees == 90.0)
                continue;
            QTest::addRow("%s arch at %g deg", centre.x() < 100 ? "rear" : "front", degrees) << centre << degrees;
        }
}

// Each opening is cut round its wheel: a dark edge 1.5 px clear of the tyre all the way
// round its upper half, and beyond it a light lip, neutral like the white body, whose
// rim lies in a light shadow that sets it off from the body.
void TestPictures::carArchLips()
{
    QFETCH(QPointF, centre);
    QFETCH(double, degrees);
    const QImage car = CarPicture();
    const double t = qDegreesToRadians(degrees);
    auto at = [&](double r) {
        return QPoint(int(std::floor(centre.x() + r * std::cos(t))), int(std::floor(centre.y() - r * std::sin(t))));
    };
    // Both limits apply to the smallest channel. With a spread of at most 8, the largest is then
    // close to it, so one value stands for the brightness.
    auto lightNeutral = [](QRgb px, int darkest, int lightest) {
        const int hi = std::max({qRed(px), qGreen(px), qBlue(px)});
        const int lo = std::min({qRed(px), qGreen(px), qBlue(px)});
        return qAlpha(px) == 255 && hi - lo <= 8 && lo >= darkest && lo <= lightest;
    };
    // The edge is thin and may cover no pixel fully at the exact radius, so the neighbours count
    // too. 26.5 is the wheel's 25 plus the gap of 1.5.
    QVERIFY(LookNear(car, at(26.5), Look::Dark, 1));
    // The lip itself may be anything from light grey to pure white.
    QVERIFY2(lightNeutral(car.pixel(at(28.0)), 200, 255), qPrintable(Describe(car.pixel(at(28.0)))));
    // Five probes from 28.25 to 29.25, of which one is enough. The upper limit of 238 is what
    // tells the shadow from pure white. The step of 0.25 is exact in binary, so the last radius is
    // reached.
    bool shaded = false;
    for (double r = 28.25; r <= 29.25; r += 0.25)
        shaded = shaded || lightNeutral(car.pixel(at(r)), 200, 238);
    QVERIFY(shaded);
}

// Inside its shut line the door is no flat plate: dark lines run across nearly its whole
// width, at least two of them with paint between, and most of the door stays red.
void TestPictures::carDoorPanelLines()
{
    const QImage car = CarPicture();
    // 34 columns by 30 rows, inside the door's shut line so that this line is not counted.
    const QRect inside(QPoint(83, 42), QPoint(116, 71));
    int lines = 0;
    bool previousRowDark = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const int dark = CountLook(car, QRect(inside.left(), y, inside.width(), 1), Look::Dark);
        // Eight tenths of the width, in whole numbers: at least 28 of the 34 pixels in the row
        // must be dark.
        const bool rowDark = dark * 10 >= inside.width() * 8;
        // Counts only the step from a lighter row to a dark one, so a line two or three rows thick
        // counts once and two lines need a lighter row between them.
        lines += rowDark && !previousRowDark;
        previousRowDark = rowDark;
    }
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    const int red = CountLook(car, inside, Look::Red);
    // At least 510 of the 1020 pixels.
    QVERIFY2(red * 2 >= inside.width() * inside.height(), qPrintable(QString::number(red)));
}

// The handle sits high near the door's rear edge: a dark recess around a light grip.
void TestPictures::carDoorHandle()
{
    const QImage car = CarPicture();
    // 19 by 9 pixels in the upper rear corner of the door.
    const QRect rearTop(QPoint(82, 42), QPoint(100, 50));
    QVERIFY2(CountLook(car, rearTop, Look::Dark) >= 16,
             qPrintable(QString::number(CountLook(car, rearTop, Look::Dark))));
    int grip = 0;
    for (int y = rearTop.top(); y <= rearTop.bottom(); ++y)
        for (int x = rearTop.left(); x <= rearTop.right(); ++x) {
            const QRgb px = car.pixel(x, y);
            const int hi = std::max({qRed(px), qGreen(px), qBlue(px)});
            const int lo = std::min({qRed(px), qGreen(px), qBlue(px)});
            // Light and neutral: red and yellow paint fail by their spread and the dark recess by
            // its brightness, so only the grip is counted.
            grip += qAlpha(px) == 255 && lo >= 150 && hi - lo <= 16;
        }
    QVERIFY2(grip >= 10, qPrintable(QString::number(grip)));
}

// The tree hangs from (77,17.5): the roof outline runs just above that point, and the
// glass lies behind every pixel of the hanging tree, whose picture the scene places at
// (69,15.5) relative to the car's.
void TestPictures::carWindowTakesTheHangingTree()
{
    const QImage car = CarPicture();
    const QImage tree = TreePicture();
    // The outline may lie in any of the rows 14 to 16.
    QVERIFY(LookNear(car, QPoint(77, 15), Look::Dark, 1));
    int covered = 0;
    // Starts at row 2, which falls on car rows 17 and 18, where the hanging point at 17.5 lies.
    // The rows above would fall on the roof's outline and not on glass.
    for (int j = 2; j < tree.height(); ++j)
        for (int i = 0; i < tree.width(); ++i) {
            if (qAlpha(tree.pixel(i, j)) == 0)
                continue;
            // the tree's pixel centre falls on the border between two rows of the car
            for (const QPoint behind : {QPoint(69 + i, 15 + j), QPoint(69 + i, 16 + j)}) {
                // Glass is required in both car rows, since the tree's pixel overlaps half of
                // each. The string in the tree's column 8 falls on car column 77, as the hanging
                // point demands.
                QVERIFY2(Matches(car.pixel(behind), Look::Glass),
                         qPrintable(QStringLiteral("(%1,%2) %3").arg(behind.x()).arg(behind.y())
                                        .arg(Describe(car.pixel(behind)))));
                ++covered;
            }
        }
    // Each tree pixel counts twice, so this asks for at least 50 of them. Without it an empty tree
    // picture would pass.
    QVERIFY(covered >= 100);
}

void TestPictures::wheelParts_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<Look>("look");
    QTest::newRow("top left corner") << QPoint(0, 0) << Look::Transparent;
    QTest::newRow("top right corner") << QPoint(49, 0) << Look::Transparent;
    QTest::newRow("bottom left corner") << QPoint(0, 49) << Look::Transparent;
    QTest::newRow("bottom right corner") << QPoint(49, 49) << Look::Transparent;
    // This pixel's centre is about 30 pixels from the middle, well outside the radius of 25.
    QTest::newRow("inside the corner") << QPoint(3, 3) << Look::Transparent;
    QTest::newRow("hub") << QPoint(24, 24) << Look::Grey;
    QTest::newRow("hub, lower right") << QPoint(26, 26) << Look::Grey;
    // Eight bolts, 45 degrees apart, and for each one a probe of the rim and one of the tyre.
    for (int k = 0; k < 8; ++k) {
        // The sine is added here, so the angles run clockwise in the picture. With eight equal
        // steps the same set of places is reached either way.
        const double t = qDegreesToRadians(45.0 * k);
        const QPoint bolt(int(std::floor(25 + 10 * std::cos(t))), int(std::floor(25 + 10 * std::sin(t))));
        QTest::addRow("bolt at %d deg", 45 * k) << bolt << Look::Grey;
        // Half a step further on, so that the probe falls midway between two bolts.
        const double m = t + qDegreesToRadians(22.5);
        QTest::addRow("rim between bolts at %g deg", 45 * k + 22.5)
            << QPoint(int(std::floor(25 + 14.3 * std::cos(m))), int(std::floor(25 + 14.3 * std::sin(m))))
            << Look::White;
        // Radius 23 lies just outside the ring from 17 to 22.5 in which the lettering test looks,
        // so light letters do not disturb this probe.
        QTest::addRow("tyre at %d deg", 45 * k)
            << QPoint(int(std::floor(25 + 23 * std::cos(t))), int(std::floor(25 + 23 * std::sin(t))))
            << Look::Dark;
    }
}

void TestPictures::wheelParts()
{
    QFETCH(QPoint, where);
    QFETCH(Look, look);
    const QRgb px = WheelPicture().pixel(where);
    QVERIFY2(Matches(px, look), qPrintable(Describe(px)));
}

// Light lettering on the upper half of the tyre wall and none on the lower half, so a
// turning wheel looks different at every angle.
void TestPictures::wheelLetteringOnOneSideOnly()
{
    const QImage wheel = WheelPicture();
    int upper = 0, lower = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            // Half a pixel is added to measure from the pixel's centre. The wheel's middle is the
            // corner shared by pixels 24 and 25.
            const double r = std::hypot(x + 0.5 - 25, y + 0.5 - 25);
            const QRgb px = wheel.pixel(x, y);
            // Keeps to the tyre wall, leaving out the white rim inside it and the outer edge. The
            // smallest channel must reach 120, so a light pixel of any tint counts.
            if (r < 17.0 || r > 22.5 || std::min({qRed(px), qGreen(px), qBlue(px)}) < 120)
                continue;
            (y < 25 ? upper : lower) += 1;
        }
    // Exactly none below, as a single light mark there would weaken the difference between the two
    // halves.
    QCOMPARE(lower, 0);
    QVERIFY2(upper >= 20, qPrintable(QString::number(upper)));
}

void TestPictures::treeString()
{
    const QImage tree = TreePicture();
    // The string is one pixel wide: column 8 is opaque and dark in rows 1 to 6, and each other
    // pixel of these rows is empty, without any soft edge.
    for (int y = 1; y <= 6; ++y) {
        QVERIFY2(qAlpha(tree.pixel(8, y)) == 255 && Matches(tree.pixel(8, y), Look::Dark),
                 qPrintable(QStringLiteral("row %1 %2").arg(y).arg(Describe(tree.pixel(8, y)))));
        for (int x = 0; x < 16; ++x)
            if (x != 8)
                QVERIFY2(qAlpha(tree.pixel(x, y)) == 0, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    }
}

void TestPictures::treeFillsItsRowsOnly()
{
    const QImage tree = TreePicture();
    // The first and last rows stay empty, which leaves rows 1 to 18 for the string and the tree.
    for (int x = 0; x < 16; ++x) {
        QCOMPARE(qAlpha(tree.pixel(x, 0)), 0);
        QCOMPARE(qAlpha(tree.pixel(x, 19)), 0);
    }
    // The rows below the string must each hold at least one pixel that is half covered or more, so
    // the tree has no gap from row 7 to row 18.
    for (int y = 7; y <= 18; ++y) {
        int opaque = 0;
        for (int x = 0; x < 16; ++x)
            opaque += qAlpha(tree.pixel(x, y)) >= 128;
        QVERIFY2(opaque >= 1, qPrintable(QStringLiteral("row %1").arg(y)));
    }
    // wide tiers below the tip, green inside and dark at the rim
    QVERIFY(CountLook(tree, QRect(QPoint(0, 9), QPoint(15, 16)), Look::Green) >= 20);
    // the edge of the lowest tier is much darker than the needles inside
    int brightestEdge = 0, darkestInside = 255;
    // The brightest pixel of the edge is set against the darkest one inside, so the difference
    // holds for every pair of the two sets and not just on average.
    for (int x = 3; x <= 12; ++x)
        brightestEdge = std::max(brightestEdge, qGreen(tree.pixel(x, 16)));
    for (int x = 6; x <= 9; ++x)
        darkestInside = std::min(darkestInside, qGreen(tree.pixel(x, 13)));
    // The edge must stay below six tenths of the inside: with 150 inside it must be under 90.
    QVERIFY2(brightestEdge * 10 < darkestInside * 6,
             qPrintable(QStringLiteral("%1 %2").arg(brightestEdge).arg(darkestInside)));
    // the lowest tier spreads nearly across the whole picture
    QVERIFY(qAlpha(tree.pixel(1, 16)) > 0 && qAlpha(tree.pixel(14, 16)) > 0);
}

void TestPictures::iconParts_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Look>("look");
    // The least number of pixels in the area with the look. Soft edges match nothing, so the
    // counts cover fully opaque pixels only.
    QTest::addColumn<int>("atLeast");
    QTest::newRow("white car body") << QRect(QPoint(2, 1), QPoint(29, 11)) << Look::White << 20;
    QTest::newRow("dark wheels") << QRect(QPoint(5, 8), QPoint(27, 13)) << Look::Dark << 10;
    // The band holds 90 pixels and each colour needs 40, so red and yellow together must fill at
    // least 80 of them.
    QTest::newRow("red stripes of the track") << QRect(QPoint(1, 13), QPoint(30, 15)) << Look::Red << 40;
    QTest::newRow("yellow stripes of the track") << QRect(QPoint(1, 13), QPoint(30, 15)) << Look::Yellow << 40;
    // The row is 32 pixels wide, which leaves room for four others at the corners.
    QTest::newRow("dark edge above the track") << QRect(QPoint(0, 12), QPoint(31, 12)) << Look::Dark << 28;
    // 11 of 11 pixels: the left side of the frame may have no gap. The same holds for the 24
    // pixels of the top side in the next row.
    QTest::newRow("diagram frame, left side") << QRect(QPoint(3, 19), QPoint(3, 29)) << Look::Dark << 11;
    QTest::newRow("diagram frame, top side") << QRect(QPoint(4, 18), QPoint(27, 18)) << Look::Dark << 24;
    QTest::newRow("red curve in the diagram") << QRect(QPoint(4, 19), QPoint(27, 29)) << Look::Red << 15;
    // The area has 24 by 11, so 264 pixels, shared with the curve. Just under half of them must
    // remain plain white.
    QTest::newRow("white inside the diagram") << QRect(QPoint(4, 19), QPoint(27, 29)) << Look::White << 120;
}

void TestPictures::iconParts()
{
    QFETCH(QRect, area);
    QFETCH(Look, look);
    QFETCH(int, atLeast);
    const int count = CountLook(ProgramIcon(), area, look);
    QVERIFY2(count >= atLeast, qPrintable(QString::number(count)));
}

void TestPictures::dialDisc_data()
{
    QTest::addColumn<Picture>("face");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<Look>("look");
    for (const auto &[name, face] : {std::pair<const char *, Picture>("speedometer", SpeedometerFace),
                                     std::pair<const char *, Picture>("accelerometer", AccelerometerFace)}) {
        QTest::addRow("%s top left corner", name) << face << QPoint(0, 0) << Look::Transparent;
        QTest::addRow("%s bottom right corner", name) << face << QPoint(129, 129) << Look::Transparent;
        // Pixel (8,8) is about 80 from the centre, beyond the rim at 65.
        QTest::addRow("%s corner beside the rim", name) << face << QPoint(8, 8) << Look::Transparent;
        // pixels spanning radius 63 to 64
        QTest::addRow("%s rim at 3 o'clock", name) << face << QPoint(128, 64) << Look::Dark;
        // The four rim pixels are quarter turns of one another about (65,65), so their coordinates
        // alternate between 64 and 65 and each has the same coverage.
        QTest::addRow("%s rim at 9 o'clock", name) << face << QPoint(1, 65) << Look::Dark;
        QTest::addRow("%s rim at 12 o'clock", name) << face << QPoint(64, 1) << Look::Dark;
        QTest::addRow("%s rim at 6 o'clock", name) << face << QPoint(65, 128) << Look::Dark;
    }
}

void TestPictures::dialDisc()
{
    QFETCH(Picture, face);
    QFETCH(QPoint, where);
    QFETCH(Look, look);
    const QRgb px = face().pixel(where);
    QVERIFY2(Matches(px, look), qPrintable(Describe(px)));
}

void TestPictures::dialRimReachesTheEdge_data()
{
    QTest::addColumn<Picture>("face");
    QTest::newRow("speedometer") << Picture(SpeedometerFace);
    QTest::newRow("accelerometer") << Picture(AccelerometerFace);
}

// The rim runs out to radius 65, so the outermost pixels on the axes (spanning radius 64
// to 65) are black and nearly opaque.
void TestPictures::dialRimReachesTheEdge()
{
    QFETCH(Picture, face);
    const QImage image = face();
    // Full opacity cannot be asked for here, because the circle cuts a sliver off these pixels.
    // That is why the limits are written out instead of using Look::Dark, which demands alpha 255.
    for (const QPoint edge : {QPoint(129, 64), QPoint(0, 65), QPoint(64, 0), QPoint(65, 129)}) {
        const QRgb px = image.pixel(edge);
        QVERIFY2(qAlpha(px) >= 240 && std::max({qRed(px), qGreen(px), qBlue(px)}) <= 10,
                 qPrintable(Describe(px)));
    }
}

void TestPictures::dialMarks_data()
{
    QTest::addColumn<Picture>("face");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("radius");
    QTest::addColumn<Look>("look");
    const Picture speed = SpeedometerFace;
    const Picture accel = AccelerometerFace;
    // Large marks are probed at 55.5, the middle of their span from 52.5 to 58.5.
    QTest::newRow("speed 10 at 60 deg") << speed << SpeedAngle(10) << 55.5 << Look::Red;
    QTest::newRow("speed 8 at the top") << speed << SpeedAngle(8) << 55.5 << Look::Red;
    QTest::newRow("speed 2 at 9 o'clock") << speed << SpeedAngle(2) << 55.5 << Look::Red;
    QTest::newRow("speed 0 at 210 deg") << speed << SpeedAngle(0) << 55.5 << Look::Dark;
    QTest::newRow("speed -4 at the bottom") << speed << SpeedAngle(-4) << 55.5 << Look::Blue;
    QTest::newRow("speed -10 at 3 o'clock") << speed << SpeedAngle(-10) << 55.5 << Look::Blue;
    // These two rows probe a tenth of a pixel inside the inner and the outer end, to check the
    // length of the mark.
    QTest::newRow("speed major reaches in to 52.5") << speed << SpeedAngle(6) << 52.6 << Look::Red;
    QTest::newRow("speed major reaches out to 58.5") << speed << SpeedAngle(-8) << 58.4 << Look::Blue;
    // Small marks are probed further out, at 57. They stand 7.5 degrees from a large one on both
    // dials: 0.5 times 15 here, 1.25 times 6 on the accelerometer.
    QTest::newRow("speed minor 0.5") << speed << SpeedAngle(0.5) << 57.0 << Look::Red;
    QTest::newRow("speed minor -0.5") << speed << SpeedAngle(-0.5) << 57.0 << Look::Blue;
    QTest::newRow("speed minor 9.5") << speed << SpeedAngle(9.5) << 57.0 << Look::Red;
    QTest::newRow("speed minor -9.5") << speed << SpeedAngle(-9.5) << 57.0 << Look::Blue;
    QTest::newRow("accel 0 at the top") << accel << AccelAngle(0) << 55.5 << Look::Dark;
    QTest::newRow("accel 5 at 1 o'clock") << accel << AccelAngle(5) << 55.5 << Look::Red;
    QTest::newRow("accel 10 at 2 o'clock") << accel << AccelAngle(10) << 55.5 << Look::Red;
    QTest::newRow("accel -5 at 11 o'clock") << accel << AccelAngle(-5) << 55.5 << Look::Blue;
    QTest::newRow("accel -10 at 10 o'clock") << accel << AccelAngle(-10) << 55.5 << Look::Blue;
    QTest::newRow("accel minor 1.25") << accel << AccelAngle(1.25) << 57.0 << Look::Red;
    QTest::newRow("accel minor -8.75") << accel << AccelAngle(-8.75) << 57.0 << Look::Blue;
}

// Thin and slanted marks cover few whole pixels, so the probe looks one pixel around.
void TestPictures::dialMarks()
{
    QFETCH(Picture, face);
    QFETCH(double, degrees);
    QFETCH(double, radius);
    QFETCH(Look, look);
    // Because of the reach of one pixel, positions and lengths are checked only to about a pixel.
    QVERIFY(LookNear(face(), OnDial(radius, degrees), look, 1));
}

void TestPictures::dialLabels_data()
{
    QTest::addColumn<Picture>("face");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<Look>("look");
    const Picture speed = SpeedometerFace;
    const Picture accel = AccelerometerFace;
    // The steps, 2 for speed and 5 for acceleration, both put the labels 30 degrees apart. The
    // sign picks the colour: red above zero, blue below and dark at zero.
    for (int v = -10; v <= 10; v += 2)
        QTest::addRow("speed label %d", v)
            << speed << SpeedAngle(v) << (v > 0 ? Look::Red : v < 0 ? Look::Blue : Look::Dark);
    for (int a = -10; a <= 10; a += 5)
        QTest::addRow("accel label %d", a)
            << accel << AccelAngle(a) << (a > 0 ? Look::Red : a < 0 ? Look::Blue : Look::Dark);
}

// Each label's digits lie on its own ray, inside the marks: within 14 degrees of the ray
// (neighbouring labels are 30 degrees away) and between radius 28 and 49.5.
void TestPictures::dialLabels()
{
    QFETCH(Picture, face);
    QFETCH(double, degrees);
    QFETCH(Look, look);
    const QImage image = face();
    int inked = 0, misplaced = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Measured from pixel centres, with dy turned round so that it points upwards as the
            // angles expect.
            const double dx = x + 0.5 - 65, dy = 65 - (y + 0.5);
            const double r = std::hypot(dx, dy);
            // The remainder brings the difference into -180 to 180. For the label at 360 degrees,
            // a pixel at 2 gives -358 and so 2, where a plain difference would miss it.
            const double off = std::remainder(qRadiansToDegrees(std::atan2(dy, dx)) - degrees, 360.0);
            // The limit lies one pixel beyond the labels' own 49.5, so digits that stick out are
            // still seen and counted as misplaced, while the marks, which begin at 52.5, stay out.
            if (r > 50.5 || std::abs(off) > 14 || !Matches(image.pixel(x, y), look))
                continue;  // beyond the sector, or a mark rather than a label
            ++inked;
            // Too far in counts as misplaced as well as too far out.
            misplaced += r < 28 || r > 49.5;
        }
    // Guards the check that follows, since a missing label would have no misplaced pixels either.
    QVERIFY2(inked >= 12, qPrintable(QString::number(inked)));
    QCOMPARE(misplaced, 0);
}

void TestPictures::dialEmptyParts_data()
{
    QTest::addColumn<Picture>("face");
    QTest::addColumn<QRect>("area");
    // The largest such square that keeps off the labels: its corner pixels lie about 27.6 from the
    // centre and the digits begin at 28.
    QTest::newRow("speedometer, centre") << Picture(SpeedometerFace) << QRect(QPoint(45, 45), QPoint(84, 84));
    QTest::newRow("speedometer, gap between -10 and 10")
        << Picture(SpeedometerFace) << QRect(QPoint(100, 22), QPoint(112, 40));
    // The corners of this wide area reach past the disc. The test skips what lies beyond 61.5, so
    // only the face is compared.
    QTest::newRow("accelerometer, lower half") << Picture(AccelerometerFace) << QRect(QPoint(12, 72), QPoint(117, 112));
    QTest::newRow("accelerometer, below 3 o'clock") << Picture(AccelerometerFace) << QRect(QPoint(95, 58), QPoint(120, 70));
    QTest::newRow("accelerometer, centre") << Picture(AccelerometerFace) << QRect(QPoint(45, 45), QPoint(84, 84));
}

// Nothing but the grey gradient: neutral, brighter outwards, 235 at the centre and
// close to 249 near the rim.
void TestPictures::dialEmptyParts()
{
    QFETCH(Picture, face);
    QFETCH(QRect, area);
    const QImage image = face();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double r = std::hypot(x + 0.5 - 65, y + 0.5 - 65);
            if (r > 61.5)
                continue;
            const QRgb px = image.pixel(x, y);
            // Rises by 14 over a radius of 63: 235 at the centre, 242 at 31.5 and about 248.7 at
            // 61.5. The channels must agree exactly, while the brightness may be off by 2 for
            // rounding.
            const double want = 235 + 14 * r / 63;
            QVERIFY2(qAlpha(px) == 255 && qRed(px) == qGreen(px) && qGreen(px) == qBlue(px)
                         && qAbs(qRed(px) - want) <= 2.0,
                     qPrintable(QStringLiteral("(%1,%2) %3 want %4").arg(x).arg(y).arg(Describe(px)).arg(want)));
        }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
