// Pixel probes of the car scene and the two dial layers. The scene is drawn
// with synthetic pictures (flat rectangles and a marked wheel) so that every
// probe knows exactly which colour belongs where. The widget tests live in
// tst_scenewidgets.cpp and run from the same executable.
#include "dials.h"
#include "scenerenderer.h"
#include "tst_scenewidgets.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Face = 0xFFF0F0F0;
constexpr QRgb CarColour = 0xFF2060A0;
constexpr QRgb TyreColour = 0xFF303030;
constexpr QRgb MarkColour = 0xFFFFFFFF;
constexpr QRgb TreeColour = 0xFF00A000;
constexpr QRgb StringColour = 0xFF202020;
constexpr QRgb LayerClear = 0x00C0C0C0;

// The car body: opaque over x 5..186, y 12..80, like the real picture.
QImage SyntheticCar()
{
    QImage car(200, 100, QImage::Format_ARGB32);
    car.fill(0x00000000u);
    for (int y = 12; y <= 80; ++y)
        for (int x = 5; x <= 186; ++x)
            car.setPixel(x, y, CarColour);
    return car;
}

// A dark disc with a white bar from the centre to the right, so the turn shows.
QImage SyntheticWheel()
{
    QImage wheel(50, 50, QImage::Format_ARGB32);
    wheel.fill(0x00000000u);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const double dx = x + 0.5 - 25.0;
            const double dy = y + 0.5 - 25.0;
            if (dx * dx + dy * dy <= 24.5 * 24.5)
                wheel.setPixel(x, y, (y >= 22 && y <= 27 && x >= 27 && x <= 46) ? MarkColour : TyreColour);
        }
    return wheel;
}

// A string on x = 8 from row 1 to row 6 and a flat body over rows 7..18.
QImage SyntheticTree()
{
    QImage tree(16, 20, QImage::Format_ARGB32);
    tree.fill(0x00000000u);
    for (int y = 1; y <= 6; ++y)
        for (int x = 7; x <= 8; ++x)
            tree.setPixel(x, y, StringColour);
    for (int y = 7; y <= 18; ++y)
        for (int x = 2; x <= 13; ++x)
            tree.setPixel(x, y, TreeColour);
    return tree;
}

ScenePictures SyntheticPictures() { return {SyntheticCar(), SyntheticWheel(), SyntheticTree()}; }

QImage Scene(float liveS, float liveA, int w = 990, int h = 102)
{
    QImage image(w, h, QImage::Format_ARGB32);
    RenderScene(image, liveS, liveA, QColor::fromRgba(Face), SyntheticPictures());
    return image;
}

QImage Layer() { return QImage(130, 130, QImage::Format_ARGB32); }

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qAlpha(a) - qAlpha(b)), qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                     qAbs(qBlue(a) - qBlue(b))});
}

QString Hex(QRgb c) { return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')); }

// Compares a pixel with a colour, channel by channel within tol.
#define COMPARE_PIXEL(image, x, y, want, tol)                                                                         \
    do {                                                                                                               \
        const QRgb got_ = (image).pixel((x), (y));                                                                     \
        if (ChannelDistance(got_, (want)) > (tol))                                                                     \
            QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg(Hex(got_), Hex(want)))); \
    } while (0)

// The pixel that contains the point f of the way from the dial centre to the tip.
QPoint AlongNeedle(QPointF tip, double f)
{
    const QPointF p = QPointF(65, 65) + f * (tip - QPointF(65, 65));
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The pixel that contains the point d pixels from the centre, across the needle.
QPoint AcrossNeedle(QPointF tip, double d)
{
    const QPointF dir = tip - QPointF(65, 65);
    const double len = std::hypot(dir.x(), dir.y());
    const QPointF p = QPointF(65, 65) + QPointF(-dir.y(), dir.x()) * (d / len);
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

class TestScene : public QObject {
    Q_OBJECT
private slots:
    void rotationTurnsCounterClockwiseOnScreen();

    void carFollowsPosition_data();
    void carFollowsPosition();
    void bodyTilts_data();
    void bodyTilts();
    void tiltThresholdComparesFloatWithDouble_data();
    void tiltThresholdComparesFloatWithDouble();
    void roadCoversTwoRowsAcrossTheWidth_data();
    void roadCoversTwoRowsAcrossTheWidth();
    void wheelsTurnWithDistance_data();
    void wheelsTurnWithDistance();
    void treeHangsAndSwings_data();
    void treeHangsAndSwings();
    void alignedCarIsCopiedExactly();
    void farPositionsAndOddSizes();
    void drawPictureFollowsItsRule_data();
    void drawPictureFollowsItsRule();
    void premultipliedLayerIsTheSameDrawing_data();
    void premultipliedLayerIsTheSameDrawing();
    void aKeptHubIsTheHubPainted();
    void frameEqualsSceneDrawnWhole_data();
    void frameEqualsSceneDrawnWhole();

    void valueColour_data();
    void valueColour();
    void speedometerNeedle_data();
    void speedometerNeedle();
    void accelerometerNeedle_data();
    void accelerometerNeedle();
    void accelerometerTree_data();
    void accelerometerTree();
    void treeOutlineCoversWhatItsBandCovers_data();
    void treeOutlineCoversWhatItsBandCovers();
    void dialsClampBeyondTen();
    void layerIsRedrawnWhole();
};

void TestScene::rotationTurnsCounterClockwiseOnScreen()
{
    // A point right of the pivot turned by +90 degrees ends above it (y down).
    const QPointF p = RotationAbout(10, 20, 90).map(QPointF(15, 20));
    QCOMPARE_LE(qAbs(p.x() - 10.0), 1e-9);
    QCOMPARE_LE(qAbs(p.y() - 15.0), 1e-9);
    // Steps apply in the order they are built: turn first, then move.
    const QPointF q = (RotationAbout(0, 0, 180) * QTransform::fromTranslate(100, 0)).map(QPointF(1, 0));
    QCOMPARE_LE(qAbs(q.x() - 99.0), 1e-9);
}

void TestScene::carFollowsPosition_data()
{
    QTest::addColumn<float>("liveS");
    QTest::addColumn<int>("left"); // column of the picture's left edge
    QTest::newRow("at zero") << 0.0f << 350;
    QTest::newRow("at -10 m") << -10.0f << 50;
    QTest::newRow("at +10 m") << 10.0f << 650;
}

void TestScene::carFollowsPosition()
{
    QFETCH(float, liveS);
    QFETCH(int, left);
    const QImage img = Scene(liveS, 0.0f);

    // Body opaque from picture column 5, rows 12..80 (scene rows 13..81).
    COMPARE_PIXEL(img, left + 4, 40, White, 0);
    COMPARE_PIXEL(img, left + 5, 40, CarColour, 0);
    COMPARE_PIXEL(img, left + 186, 40, CarColour, 0);
    COMPARE_PIXEL(img, left + 187, 40, White, 0);
    COMPARE_PIXEL(img, left + 100, 12, White, 0);
    COMPARE_PIXEL(img, left + 100, 13, CarColour, 0);

    // The marker: apex at (left + 100, 100) in the dark outline, red inside,
    // the face colour beside it.
    const int apex = left + 100;
    for (int x : {apex - 1, apex}) {
        const QRgb c = img.pixel(x, 99);
        QVERIFY2(qRed(c) < 120 && qGreen(c) < 80 && qBlue(c) < 80, qPrintable(Hex(c)));
    }
    COMPARE_PIXEL(img, apex, 88, Red, 0);
    COMPARE_PIXEL(img, apex - 10, 99, Face, 0);
    COMPARE_PIXEL(img, apex + 10, 99, Face, 0);
    COMPARE_PIXEL(img, apex, 70, CarColour, 0); // the body above the road is untouched
}

void TestScene::bodyTilts_data()
{
    QTest::addColumn<float>("liveA");
    QTest::addColumn<QPoint>("bodyOnlyUpright");
    QTest::addColumn<QPoint>("bodyOnlyTilted");
    // Forward acceleration lifts the nose about the rear wheel: the front of the
    // body rises over the roof line, the front bottom corner leaves.
    QTest::newRow("A = 10, nose up") << 10.0f << QPoint(530, 76) << QPoint(500, 5);
    // Braking tips the body on the front wheel: the tail rises.
    QTest::newRow("A = -10, nose down") << -10.0f << QPoint(358, 60) << QPoint(370, 3);
}

void TestScene::bodyTilts()
{
    QFETCH(float, liveA);
    QFETCH(QPoint, bodyOnlyUpright);
    QFETCH(QPoint, bodyOnlyTilted);
    const QImage upright = Scene(0.0f, 0.0f);
    const QImage tilted = Scene(0.0f, liveA);
    COMPARE_PIXEL(upright, bodyOnlyUpright.x(), bodyOnlyUpright.y(), CarColour, 0);
    COMPARE_PIXEL(tilted, bodyOnlyUpright.x(), bodyOnlyUpright.y(), White, 1);
    COMPARE_PIXEL(upright, bodyOnlyTilted.x(), bodyOnlyTilted.y(), White, 0);
    COMPARE_PIXEL(tilted, bodyOnlyTilted.x(), bodyOnlyTilted.y(), CarColour, 1);
}

void TestScene::tiltThresholdComparesFloatWithDouble_data()
{
    QTest::addColumn<float>("liveA");
    QTest::addColumn<bool>("rearPivot");
    // The float nearest 0.1 lies above the double 0.1 and already tilts on the rear wheel.
    QTest::newRow("0.1f, rear wheel") << 0.1f << true;
    QTest::newRow("0.09, front wheel") << 0.09f << false;
    QTest::newRow("0, front wheel") << 0.0f << false;
}

void TestScene::tiltThresholdComparesFloatWithDouble()
{
    QFETCH(float, liveA);
    QFETCH(bool, rearPivot);
    // Above the front wheel a tenth of a degree about the rear wheel lifts the
    // roof by 0.17 px into the row above it; about the front wheel it stays put.
    const QImage img = Scene(0.0f, liveA);
    const QRgb above = img.pixel(500, 12);
    if (rearPivot)
        QVERIFY2(ChannelDistance(above, White) >= 20, qPrintable(Hex(above)));
    else
        COMPARE_PIXEL(img, 500, 12, White, 1);
}

void TestScene::roadCoversTwoRowsAcrossTheWidth_data()
{
    QTest::addColumn<float>("liveS");
    QTest::addColumn<float>("liveA");
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("bodyBelowRoad"); // (-1, -1): the body stays above the road
    QTest::newRow("upright at -10 m") << -10.0f << 0.0f << 990 << QPoint(-1, -1);
    QTest::newRow("upright at +10 m, wide window") << 10.0f << 0.0f << 1200 << QPoint(-1, -1);
    QTest::newRow("nose up, tail below the road") << -10.0f << 10.0f << 990 << QPoint(61, 86);
    QTest::newRow("nose down, front below the road") << -10.0f << -10.0f << 990 << QPoint(231, 86);
}

void TestScene::roadCoversTwoRowsAcrossTheWidth()
{
    QFETCH(float, liveS);
    QFETCH(float, liveA);
    QFETCH(int, width);
    QFETCH(QPoint, bodyBelowRoad);
    const QImage img = Scene(liveS, liveA, width);
    for (int x : {0, width / 2, width - 1}) {
        COMPARE_PIXEL(img, x, 83, White, 0);
        COMPARE_PIXEL(img, x, 84, Black, 0);
        COMPARE_PIXEL(img, x, 85, Black, 0);
        COMPARE_PIXEL(img, x, 86, Face, 0);
        COMPARE_PIXEL(img, x, 101, Face, 0);
    }
    if (bodyBelowRoad.x() >= 0) {
        // The body shows below the road, and the road is painted over it.
        COMPARE_PIXEL(img, bodyBelowRoad.x(), bodyBelowRoad.y(), CarColour, 1);
        COMPARE_PIXEL(img, bodyBelowRoad.x(), 84, Black, 0);
        COMPARE_PIXEL(img, bodyBelowRoad.x(), 85, Black, 0);
    }
}

void TestScene::wheelsTurnWithDistance_data()
{
    QTest::addColumn<float>("liveS");
    QTest::addColumn<QPoint>("mark");  // on the white bar, 15 px from the rear wheel's centre
    QTest::addColumn<QPoint>("tyre");  // where the bar lies when the wheel is not turned
    // At rest the bar points to the right of the centre (400, 65).
    QTest::newRow("not turned") << 0.0f << QPoint(415, 65) << QPoint(400, 80);
    // One metre turns the wheel 85.8 degrees clockwise: the bar points down.
    QTest::newRow("1 m, turned clockwise") << 1.0f << QPoint(431, 79) << QPoint(445, 65);
    // Backwards it turns counter-clockwise: the bar points up.
    QTest::newRow("-1 m, turned counter-clockwise") << -1.0f << QPoint(371, 50) << QPoint(385, 65);
}

void TestScene::wheelsTurnWithDistance()
{
    QFETCH(float, liveS);
    QFETCH(QPoint, mark);
    QFETCH(QPoint, tyre);
    const QImage img = Scene(liveS, 0.0f);
    COMPARE_PIXEL(img, mark.x(), mark.y(), MarkColour, 2);
    COMPARE_PIXEL(img, tyre.x(), tyre.y(), TyreColour, 2);
    // The front wheel, 100 px further right, turns alike.
    COMPARE_PIXEL(img, mark.x() + 100, mark.y(), MarkColour, 2);
    // The wheels lie over the road line.
    const QRgb onRoad = img.pixel(int(30 * liveS) + 400, 85);
    QVERIFY2(ChannelDistance(onRoad, Black) > 40, qPrintable(Hex(onRoad)));
}

void TestScene::treeHangsAndSwings_data()
{
    QTest::addColumn<float>("liveA");
    QTest::addColumn<QPoint>("treeBody");
    // Straight down from (427, 18.5): body centre 11 px below the pivot.
    QTest::newRow("hanging straight") << 0.0f << QPoint(426, 28);
    // Turned 40 degrees clockwise and shifted by (-10, -4.76): swings back.
    QTest::newRow("A = 10, swings back") << 10.0f << QPoint(409, 21);
    // Turned 40 degrees counter-clockwise and shifted by (5, -13.5): swings forward.
    QTest::newRow("A = -10, swings forward") << -10.0f << QPoint(439, 13);
}

void TestScene::treeHangsAndSwings()
{
    QFETCH(float, liveA);
    QFETCH(QPoint, treeBody);
    const QImage img = Scene(0.0f, liveA);
    COMPARE_PIXEL(img, treeBody.x(), treeBody.y(), TreeColour, 2);
    if (liveA != 0.0f) {
        const QRgb straight = img.pixel(426, 28);
        QVERIFY2(ChannelDistance(straight, TreeColour) > 40, qPrintable(Hex(straight)));
    } else {
        // The string hangs from the pivot on column 427.
        COMPARE_PIXEL(img, 426, 21, StringColour, 2);
        COMPARE_PIXEL(img, 427, 21, StringColour, 2);
        COMPARE_PIXEL(img, 429, 21, CarColour, 2);
    }
}

void TestScene::alignedCarIsCopiedExactly()
{
    // With X whole and no tilt the car is a plain copy, half-transparent pixels
    // included, and blends over white by its alpha.
    QImage car(200, 100, QImage::Format_ARGB32);
    car.fill(0x00000000u);
    car.setPixel(60, 30, 0x80FF0000u); // half-transparent red
    car.setPixel(61, 30, 0xFF00FF00u);
    QImage img(990, 102, QImage::Format_ARGB32);
    RenderScene(img, 0.0f, 0.0f, QColor::fromRgba(Face), ScenePictures{car, QImage(), QImage()});
    COMPARE_PIXEL(img, 410, 31, 0xFFFF7F7Fu, 1);
    COMPARE_PIXEL(img, 411, 31, 0xFF00FF00u, 0);
    COMPARE_PIXEL(img, 409, 31, White, 0);
    COMPARE_PIXEL(img, 410, 30, White, 0);
}

void TestScene::farPositionsAndOddSizes()
{
    // Far off the strip: only sky, road and ground remain.
    for (float s : {-100.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        const QImage img = Scene(s, 0.0f);
        for (int x : {0, 495, 989}) {
            COMPARE_PIXEL(img, x, 40, White, 0);
            COMPARE_PIXEL(img, x, 84, Black, 0);
            COMPARE_PIXEL(img, x, 95, Face, 0);
        }
    }
    // A null image stays null; a tiny one gets sky and road.
    QImage none;
    RenderScene(none, 0.0f, 0.0f, QColor::fromRgba(Face), SyntheticPictures());
    QVERIFY(none.isNull());
    const QImage tiny = Scene(0.0f, 0.0f, 40, 86);
    COMPARE_PIXEL(tiny, 39, 0, White, 0);
    COMPARE_PIXEL(tiny, 39, 85, Black, 0);
    // Another format is converted to straight-alpha ARGB first.
    QImage rgb(990, 102, QImage::Format_RGB32);
    RenderScene(rgb, 0.0f, 0.0f, QColor::fromRgba(Face), SyntheticPictures());
    QCOMPARE(rgb.format(), QImage::Format_ARGB32);
    COMPARE_PIXEL(rgb, 400, 40, CarColour, 0);
}

void TestScene::valueColour_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<uint>("argb");
    QTest::newRow("zero is black") << 0.0f << 0xFF000000u;
    QTest::newRow("0.5 rounds 127.5 to even 128") << 0.5f << 0xFF800000u;
    QTest::newRow("-0.5 rounds to even 128") << -0.5f << 0xFF000080u;
    QTest::newRow("0.1 gives 26") << 0.1f << 0xFF1A0000u;
    QTest::newRow("1 is full red") << 1.0f << 0xFFFF0000u;
    QTest::newRow("-1 is full blue") << -1.0f << 0xFF0000FFu;
    QTest::newRow("beyond 1 red") << 7.5f << 0xFFFF0000u;
    QTest::newRow("beyond -1 blue") << -3.0f << 0xFF0000FFu;
}

void TestScene::valueColour()
{
    QFETCH(float, x);
    QFETCH(uint, argb);
    QCOMPARE(Hex(ValueColour(x).rgba()), Hex(argb));
}

void TestScene::speedometerNeedle_data()
{
    QTest::addColumn<float>("v");
    QTest::addColumn<QPointF>("tip");
    QTest::addColumn<uint>("colour");
    QTest::newRow("0: lower left, black") << 0.0f << QPointF(17.37, 92.5) << 0xFF000000u;
    QTest::newRow("8: straight up") << 8.0f << QPointF(65, 10) << 0xFFFF0000u;
    QTest::newRow("2: to the left") << 2.0f << QPointF(10, 65) << 0xFFFF0000u;
    QTest::newRow("-4: straight down") << -4.0f << QPointF(65, 120) << 0xFF0000FFu;
    QTest::newRow("-10: 3 o'clock, blue") << -10.0f << QPointF(120, 65) << 0xFF0000FFu;
    QTest::newRow("10: at 60 degrees, red") << 10.0f << QPointF(92.5, 17.37) << 0xFFFF0000u;
    QTest::newRow("0.5: red 128") << 0.5f
                                  << QPointF(65 + 55 * std::cos(202.5 / 180 * M_PI), 65 - 55 * std::sin(202.5 / 180 * M_PI))
                                  << 0xFF800000u;
    QTest::newRow("-0.5: blue 128") << -0.5f
                                    << QPointF(65 + 55 * std::cos(217.5 / 180 * M_PI), 65 - 55 * std::sin(217.5 / 180 * M_PI))
                                    << 0xFF000080u;
    QTest::newRow("25 clamps to 10") << 25.0f << QPointF(92.5, 17.37) << 0xFFFF0000u;
    QTest::newRow("-30 clamps to -10") << -30.0f << QPointF(120, 65) << 0xFF0000FFu;
}

void TestScene::speedometerNeedle()
{
    QFETCH(float, v);
    QFETCH(QPointF, tip);
    QFETCH(uint, colour);
    QCOMPARE_LE(qAbs(SpeedometerTip(v).x() - tip.x()), 0.01);
    QCOMPARE_LE(qAbs(SpeedometerTip(v).y() - tip.y()), 0.01);

    QImage layer = Layer();
    DrawSpeedometer(layer, v);
    // The needle is solid well inside, thin near its tip and absent beyond it.
    for (double f : {0.3, 0.6}) {
        const QPoint p = AlongNeedle(tip, f);
        COMPARE_PIXEL(layer, p.x(), p.y(), colour, 0);
    }
    const QPoint nearTip = AlongNeedle(tip, 0.97);
    QVERIFY(qAlpha(layer.pixel(nearTip)) > 0);
    const QPoint beyond = AlongNeedle(tip, 1.06);
    COMPARE_PIXEL(layer, beyond.x(), beyond.y(), LayerClear, 0);
    // The hub is the value's colour inside a grey ring.
    const QPoint hub = AcrossNeedle(tip, 6);
    COMPARE_PIXEL(layer, hub.x(), hub.y(), colour, 0);
    const QPoint ring = AcrossNeedle(tip, 10.75);
    COMPARE_PIXEL(layer, ring.x(), ring.y(), 0xFF7F7F7Fu, 0);
    COMPARE_PIXEL(layer, 2, 2, LayerClear, 0);
}

void TestScene::accelerometerNeedle_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<QPoint>("tip");
    QTest::addColumn<uint>("colour");
    QTest::newRow("0: straight up, black") << 0.0f << QPoint(65, 10) << 0xFF000000u;
    QTest::newRow("5: U 28, V 48") << 5.0f << QPoint(93, 17) << 0xFFFF0000u;
    // The float angle lies just above 60 degrees, so V rounds down to 27.
    QTest::newRow("10: float angle gives V 27") << 10.0f << QPoint(113, 38) << 0xFFFF0000u;
    QTest::newRow("-10: mirrored, blue") << -10.0f << QPoint(17, 38) << 0xFF0000FFu;
    QTest::newRow("-0.5: blue 128") << -0.5f << QPoint(62, 10) << 0xFF000080u;
    QTest::newRow("40 clamps to 10") << 40.0f << QPoint(113, 38) << 0xFFFF0000u;
    QTest::newRow("NaN counts as -10") << std::nanf("") << QPoint(17, 38) << 0xFF0000FFu;
}

void TestScene::accelerometerNeedle()
{
    QFETCH(float, a);
    QFETCH(QPoint, tip);
    QFETCH(uint, colour);
    QCOMPARE(AccelerometerTip(a), tip);

    QImage layer = Layer();
    DrawAccelerometer(layer, a);
    for (double f : {0.4, 0.6}) {
        const QPoint p = AlongNeedle(tip, f);
        COMPARE_PIXEL(layer, p.x(), p.y(), colour, 0);
    }
    const QPoint beyond = AlongNeedle(tip, 1.06);
    COMPARE_PIXEL(layer, beyond.x(), beyond.y(), LayerClear, 0);
    const QPoint hub = AcrossNeedle(tip, 6);
    COMPARE_PIXEL(layer, hub.x(), hub.y(), colour, 0);
    // The ring on the far side from the tree's string.
    const QPoint ring = AcrossNeedle(tip, tip.x() >= 65 ? -10.75 : 10.75);
    COMPARE_PIXEL(layer, ring.x(), ring.y(), 0xFF808080u, 0);
    COMPARE_PIXEL(layer, 65, 65, Black, 0); // the pin
}

void TestScene::accelerometerTree_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<double>("degrees"); // the tree's swing, counter-clockwise from straight down
    QTest::newRow("a = 0 hangs straight") << 0.0f << 0.0;
    QTest::newRow("a = 10 swings 60 degrees left") << 10.0f << 60.0;
    QTest::newRow("a = -10 swings 60 degrees right") << -10.0f << -60.0;
    QTest::newRow("a = 2.5 swings 15 degrees left") << 2.5f << 15.0;
}

void TestScene::accelerometerTree()
{
    QFETCH(float, a);
    QFETCH(double, degrees);
    QImage layer = Layer();
    DrawAccelerometer(layer, a);
    const double t = degrees / 180.0 * M_PI;
    const auto along = [t](double r) {
        return QPoint(int(std::floor(65.0 - r * std::sin(t))), int(std::floor(65.0 + r * std::cos(t))));
    };
    // The string: a 3 px black line from the pin to the tree's tip 20 px down.
    for (double r : {6.0, 10.0, 14.0, 17.0}) {
        const QPoint p = along(r);
        COMPARE_PIXEL(layer, p.x(), p.y(), Black, 0);
    }
    // The green body along its middle, outlined in black at its end.
    for (double r : {26.0, 35.0, 46.0}) {
        const QPoint p = along(r);
        COMPARE_PIXEL(layer, p.x(), p.y(), 0xFF00FF00u, 0);
    }
    const QPoint trunkEnd = along(55.0 - 0.3);
    COMPARE_PIXEL(layer, trunkEnd.x(), trunkEnd.y(), Black, 60);
    const QPoint below = along(60.0);
    COMPARE_PIXEL(layer, below.x(), below.y(), LayerClear, 0);
    if (degrees == 0.0) {
        // Both columns under the string's 3 px band are solid black.
        for (int y : {70, 78, 83})
            for (int x : {64, 65})
                COMPARE_PIXEL(layer, x, y, Black, 0);
    }
}

// Coverage by 16 x 16 samples per pixel, each in or out of the shape by the
// non-zero rule: what an anti-aliased fill of the shape should come to.
static QImage SampledCoverage(const QPainterPath &shape)
{
    constexpr int S = 16;
    QImage samples(130 * S, 130 * S, QImage::Format_Alpha8);
    samples.fill(0);
    {
        QPainter painter(&samples);
        painter.scale(S, S);
        QPainterPath winding = shape;
        winding.setFillRule(Qt::WindingFill);
        painter.fillPath(winding, Qt::black);
    }
    QImage coverage(130, 130, QImage::Format_Alpha8);
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x) {
            int in = 0;
            for (int j = 0; j < S; ++j) {
                const uchar *row = samples.constScanLine(y * S + j) + x * S;
                for (int i = 0; i < S; ++i)
                    in += row[i] != 0;
            }
            coverage.scanLine(y)[x] = uchar((in * 255 + S * S / 2) / (S * S));
        }
    return coverage;
}

void TestScene::treeOutlineCoversWhatItsBandCovers_data()
{
    QTest::addColumn<float>("a");
    QTest::newRow("a = 10") << 10.0f;
    QTest::newRow("a = -10") << -10.0f;
    QTest::newRow("a = 4.2") << 4.2f;
}

// The tree's outline is the band of a 3 px line with round joints along the
// tree and its string, filled by the non-zero rule: its soft edge pixels are as
// dark as the part of them the band covers. The outline runs down the string
// and back up, and its pieces overlap at every joint; counting such a pixel
// once per piece made the string's edges black (127 levels too dark).
void TestScene::treeOutlineCoversWhatItsBandCovers()
{
    QFETCH(float, a);
    QImage layer = Layer();
    DrawAccelerometer(layer, a);

    const double phi = double(float(6.0 * double(a) / 180.0 * M_PI));
    QPainterPath tree;
    tree.moveTo(65, 65);
    const double r[15] = {20, 30, 29, 40, 39, 53, 50, 55, 55, 50, 53, 39, 40, 29, 30};
    const double o[15] = {0, 0.27, 0.1, 0.3, 0.15, 0.35, 0.1, 0.1, -0.1, -0.1, -0.35, -0.15, -0.3, -0.1, -0.27};
    for (int k = 0; k < 15; ++k)
        tree.lineTo(65 - r[k] * std::sin(phi + o[k]), 65 + r[k] * std::cos(phi + o[k]));
    tree.lineTo(65 - 20 * std::sin(phi), 65 + 20 * std::cos(phi));
    tree.closeSubpath();
    QPainterPathStroker stroker;
    stroker.setWidth(3.0);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QImage band = SampledCoverage(stroker.createStroke(tree));
    const QImage body = SampledCoverage(tree);
    const QPoint tip = AccelerometerTip(a);
    QPainterPath needle;
    needle.addPolygon(NeedlePolygon(tip.x() - 65, 65 - tip.y()));
    needle.closeSubpath();
    const QImage needleCover = SampledCoverage(needle);

    // The band's soft edge where nothing else is drawn: off the green body, the
    // needle, the hub and the pin.
    int checked = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x) {
            const int want = band.constScanLine(y)[x];
            if (want == 0 || want == 255 || body.constScanLine(y)[x] != 0 || needleCover.constScanLine(y)[x] != 0
                || std::hypot(x + 0.5 - 65, y + 0.5 - 65) < 14.5)
                continue;
            ++checked;
            const int got = qAlpha(layer.pixel(x, y));
            if (std::abs(got - want) > 12)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) has alpha %3, the band covers %4 of 255")
                                         .arg(x).arg(y).arg(got).arg(want)));
        }
    QVERIFY2(checked >= 100, qPrintable(QString::number(checked)));
}

void TestScene::dialsClampBeyondTen()
{
    QImage at10 = Layer(), at25 = Layer(), atMinus10 = Layer(), atMinus99 = Layer();
    DrawSpeedometer(at10, 10.0f);
    DrawSpeedometer(at25, 25.0f);
    DrawSpeedometer(atMinus10, -10.0f);
    DrawSpeedometer(atMinus99, -99.0f);
    QCOMPARE(at25, at10);
    QCOMPARE(atMinus99, atMinus10);
    DrawAccelerometer(at10, 10.0f);
    DrawAccelerometer(at25, 25.0f);
    DrawAccelerometer(atMinus10, -10.0f);
    DrawAccelerometer(atMinus99, -99.0f);
    QCOMPARE(at25, at10);
    QCOMPARE(atMinus99, atMinus10);
    QVERIFY(at10 != atMinus10);
}

void TestScene::layerIsRedrawnWhole()
{
    // Nothing of an earlier call survives: a layer reused across values
    // equals one drawn fresh.
    QImage reused = Layer();
    reused.fill(0xFF123456u);
    DrawAccelerometer(reused, 7.0f);
    DrawAccelerometer(reused, -3.0f);
    QImage fresh = Layer();
    DrawAccelerometer(fresh, -3.0f);
    QCOMPARE(reused, fresh);
    DrawSpeedometer(reused, 4.0f);
    DrawSpeedometer(reused, -6.0f);
    DrawSpeedometer(fresh, -6.0f);
    QCOMPARE(reused, fresh);
    // A null layer is left alone.
    QImage none;
    DrawSpeedometer(none, 1.0f);
    DrawAccelerometer(none, 1.0f);
    QVERIFY(none.isNull());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestScene scene;
    TestSceneWidgets widgets;
    const int failedScene = QTest::qExec(&scene, argc, argv);
    const int failedWidgets = QTest::qExec(&widgets, argc, argv);
    return failedScene + failedWidgets;
}

// DrawPicture's rule, pixel by pixel and as plainly as it can be written: the
// inverse map of each covered scene pixel's centre, stepped along the row in
// 1/65536 pixel from the row's first covered pixel, bilinear weights in 1/256,
// channels mixed as floor((x a + y b) / 256), and the sample blended over the
// opaque scene as s + d (255 - alpha) / 255, rounded. The renderer takes short
// cuts (four pixels at a time, whole patches of one colour); they must not show.
static void ReferenceDrawPicture(QImage &scene, const QImage &picture, const QTransform &transform)
{
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int pw = src.width(), ph = src.height();
    const auto texel = [&](qint64 x, qint64 y) -> QRgb {
        return x < 0 || y < 0 || x >= pw || y >= ph ? 0 : src.pixel(int(x), int(y));
    };
    const auto mix = [](QRgb x, uint a, QRgb y, uint b) {
        QRgb out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= ((((x >> shift) & 0xff) * a + ((y >> shift) & 0xff) * b) >> 8) << shift;
        return out;
    };
    // Only the part of the picture that is not wholly transparent, widened by a
    // pixel for the filter's reach, is looked at.
    int cx0 = pw, cx1 = -1, cy0 = ph, cy1 = -1;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (src.pixel(x, y) != 0) {
                cx0 = std::min(cx0, x);
                cx1 = std::max(cx1, x);
                cy0 = std::min(cy0, y);
                cy1 = std::max(cy1, y);
            }
    const double uLo = std::max(0.0, cx0 - 0.5), uHi = std::min(double(pw), cx1 + 1.5);
    const double vLo = std::max(0.0, cy0 - 0.5), vHi = std::min(double(ph), cy1 + 1.5);
    const QTransform inv = transform.inverted();
    const QRectF bounds = transform.mapRect(QRectF(uLo, vLo, uHi - uLo, vHi - vLo));
    for (int j = 0; j < scene.height(); ++j) {
        auto *line = reinterpret_cast<QRgb *>(scene.scanLine(j));
        const double cy = j + 0.5;
        bool started = false;
        qint64 fx = 0, fy = 0;
        for (int i = 0; i < scene.width(); ++i) {
            const QPointF c(i + 0.5, cy);
            const QPointF u = inv.map(c);
            const bool inside = u.x() >= uLo && u.x() <= uHi && u.y() >= vLo && u.y() <= vHi
                                && i >= std::ceil(bounds.left() - 0.5) && i <= std::floor(bounds.right() - 0.5)
                                && j >= std::ceil(bounds.top() - 0.5) && j <= std::floor(bounds.bottom() - 0.5);
            if (!inside)
                continue;
            if (!started) {
                fx = std::llround((u.x() - 0.5) * 65536.0);
                fy = std::llround((u.y() - 0.5) * 65536.0);
                started = true;
            } else {
                fx += std::llround(inv.m11() * 65536.0);
                fy += std::llround(inv.m12() * 65536.0);
            }
            const qint64 kx = fx >> 16, ky = fy >> 16;
            const uint tx = uint((fx >> 8) & 0xff), ty = uint((fy >> 8) & 0xff);
            const QRgb s = mix(mix(texel(kx, ky), 256 - tx, texel(kx + 1, ky), tx), 256 - ty,
                               mix(texel(kx, ky + 1), 256 - tx, texel(kx + 1, ky + 1), tx), ty);
            const uint keep = 255 - qAlpha(s);
            QRgb out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint t = ((line[i] >> shift) & 0xff) * keep;
                out |= (((s >> shift) & 0xff) + ((t + (t >> 8) + 0x80) >> 8)) << shift;
            }
            line[i] = out;
        }
    }
}

void TestScene::drawPictureFollowsItsRule_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("shift");
    QTest::newRow("placed on whole pixels") << 0.0 << QPointF(7, 3);
    QTest::newRow("between pixels") << 0.0 << QPointF(7.3, 2.61);
    QTest::newRow("a tilt") << 4.5 << QPointF(10.2, 5.7);
    QTest::newRow("a tilt the other way") << -7.0 << QPointF(3.9, 11.25);
    QTest::newRow("a quarter turn and more") << 100.0 << QPointF(60.5, 4.4);
}

void TestScene::drawPictureFollowsItsRule()
{
    QFETCH(double, degrees);
    QFETCH(QPointF, shift);
    // A soft picture: random colours and alphas inside, patches of one colour, a transparent rim.
    QRandomGenerator random(20261217);
    QImage picture(41, 23, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0u);
    for (int y = 2; y < 21; ++y)
        for (int x = 2; x < 39; ++x) {
            const uint a = x > 20 ? 255u : random.bounded(256u);
            const QRgb c = x > 30 ? 0xFF2060A0u : qRgba(int(random.bounded(a + 1)), int(random.bounded(a + 1)), int(random.bounded(a + 1)), int(a));
            picture.setPixel(x, y, c);
        }
    QImage scene(80, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            scene.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    QImage expected = scene;
    const QTransform placement = RotationAbout(20, 11, degrees) * QTransform::fromTranslate(shift.x(), shift.y());
    DrawPicture(scene, picture, placement);
    ReferenceDrawPicture(expected, picture, placement);
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            differ += scene.pixel(x, y) != expected.pixel(x, y);
    QCOMPARE(differ, 0);
}

// The window draws its dial layers premultiplied, ready for the screen: the same
// drawing as the straight layer, pixel for pixel, before the turn to straight alpha.
void TestScene::premultipliedLayerIsTheSameDrawing_data()
{
    QTest::addColumn<bool>("acceleration");
    QTest::addColumn<float>("value");
    for (float x : {0.0f, 0.4f, -3.3f, 10.0f, float(qQNaN())}) {
        QTest::addRow("v %g", double(x)) << false << x;
        QTest::addRow("a %g", double(x)) << true << x;
    }
}

void TestScene::premultipliedLayerIsTheSameDrawing()
{
    QFETCH(bool, acceleration);
    QFETCH(float, value);
    QImage straight = Layer();
    QImage premultiplied(130, 130, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(0xFF123456u); // whatever was there goes
    (acceleration ? DrawAccelerometer : DrawSpeedometer)(straight, value);
    (acceleration ? DrawAccelerometer : DrawSpeedometer)(premultiplied, value);
    QCOMPARE(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
    int covered = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 130; ++x) {
            const QRgb s = straight.pixel(x, y);
            const QRgb raw = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y))[x];
            if (qAlpha(raw) == 0) {
                QCOMPARE(raw, 0u);
                QCOMPARE(s, LayerClear);
            } else {
                ++covered;
                QCOMPARE(Hex(qUnpremultiply(raw)), Hex(s));
            }
        }
    QVERIFY(covered > 300); // hub and needle at least
}

// The hub's discs are kept per colour and copied in; each layer must still be
// the dial painted from scratch: shades of red and blue sweeping through more
// colours than are kept, values seen before, and both dials.
void TestScene::aKeptHubIsTheHubPainted()
{
    std::vector<float> values;
    for (int k = -100; k <= 100; k += 3)
        values.push_back(k / 100.0f); // a new shade of the hub nearly every time
    for (float x : {5.0f, -5.0f, 0.5f, 0.5f, 12.0f, -0.25f, float(qQNaN())})
        values.push_back(x);
    QImage layer(130, 130, QImage::Format_ARGB32_Premultiplied);
    for (bool acceleration : {false, true})
        for (float x : values) {
            (acceleration ? DrawAccelerometer : DrawSpeedometer)(layer, x);
            QImage scratch(130, 130, QImage::Format_ARGB32_Premultiplied);
            scratch.fill(0u);
            {
                QPainter painter(&scratch);
                painter.setRenderHint(QPainter::Antialiasing);
                (acceleration ? PaintAccelerometerParts : PaintSpeedometerParts)(painter, x);
            }
            QVERIFY2(layer == scratch, qPrintable(QStringLiteral("%1 %2").arg(acceleration ? "a" : "v").arg(x)));
        }
}

// A run redraws only around the car; every frame must still be the scene drawn
// whole. Soft edges (half-transparent pixels) show a pixel blended twice.
void TestScene::frameEqualsSceneDrawnWhole_data()
{
    QTest::addColumn<QVector<QPointF>>("frames"); // (liveS, liveA) per frame
    QTest::addColumn<bool>("softEdges");
    const QVector<QPointF> drive{{0, 0}, {0.01f, 0.3f}, {0.4f, 2}, {1, 5}, {1, -5}, {3, -10}, {9.9f, 0}, {-10, 12}};
    QTest::newRow("a drive") << drive << false;
    QTest::newRow("a drive, soft edges") << drive << true;
    QTest::newRow("standing still") << QVector<QPointF>{{2, 1}, {2, 1}, {2, 1}} << true;
    QTest::newRow("jumps across and off the track")
        << QVector<QPointF>{{-10, 0}, {10, 0}, {40, 3}, {-1e6f, 0}, {0, 0}, {qQNaN(), 0}, {1, qQNaN()}, {5, 90}, {0, 0}}
        << true;
}

void TestScene::frameEqualsSceneDrawnWhole()
{
    QFETCH(QVector<QPointF>, frames);
    QFETCH(bool, softEdges);
    ScenePictures pictures = SyntheticPictures();
    if (softEdges) {
        for (QImage *picture : {&pictures.car, &pictures.wheel}) {
            for (int y = 0; y < picture->height(); ++y)
                for (int x = 1; x < picture->width(); ++x)
                    if (qAlpha(picture->pixel(x, y)) == 255 && qAlpha(picture->pixel(x - 1, y)) == 0)
                        picture->setPixel(x, y, (picture->pixel(x, y) & 0x00FFFFFFu) | 0x80000000u);
            *picture = picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    }
    SceneFrame frame;
    QImage image(990, 102, QImage::Format_ARGB32);
    for (int k = 0; k < frames.size(); ++k) {
        const auto s = float(frames[k].x()), a = float(frames[k].y());
        const QRegion changed = frame.render(image, s, a, QColor::fromRgba(Face), pictures);
        QImage whole(990, 102, QImage::Format_ARGB32);
        RenderScene(whole, s, a, QColor::fromRgba(Face), pictures);
        QVERIFY2(image == whole, qPrintable(QStringLiteral("frame %1").arg(k)));
        QVERIFY(k > 0 || changed == QRegion(image.rect()));
        if (k > 0 && frames[k] == frames[k - 1] && std::isfinite(s))
            QVERIFY(changed.boundingRect().width() < 300); // a standing car is not the whole scene
    }
    // Something drawn over the scene goes again with the next frame; a new colour redraws it all.
    image.setPixel(5, 5, 0xFF123456u);
    frame.drew(QRect(5, 5, 1, 1));
    frame.render(image, 0, 0, QColor::fromRgba(Face), pictures);
    QCOMPARE(image.pixel(5, 5), 0xFFFFFFFFu);
    const QRegion all = frame.render(image, 0, 0, QColor(Qt::darkGreen), pictures);
    QCOMPARE(all, QRegion(image.rect()));
    QCOMPARE(image.pixel(5, 100), QColor(Qt::darkGreen).rgb());
}

#include "tst_scene.moc"
