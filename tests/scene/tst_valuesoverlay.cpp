// Tests of the text over the car scene: the values table stays right of the
// car's usual way and above the road, changes nothing outside its box, keeps
// its size while the numbers run, shows the car through, and lays its lines
// out in the order t, s, v, a; the speed note keeps to the top left corner,
// the note on the run stands there or below it.
// The scene is drawn with flat synthetic pictures, so the car's pixels are
// known exactly.
#include "scenerenderer.h"
#include "valuesoverlay.h"

#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

constexpr QRgb Face = 0xFFF0F0F0;
constexpr QRgb CarColour = 0xFF2060A0;
constexpr QRgb TyreColour = 0xFF303030;

ScenePictures FlatPictures()
{
    QImage car(200, 100, QImage::Format_ARGB32);
    car.fill(0x00000000u);
    for (int y = 12; y <= 80; ++y) // opaque where the real body may be
        for (int x = 5; x <= 186; ++x)
            car.setPixel(x, y, CarColour);
    QImage wheel(50, 50, QImage::Format_ARGB32);
    wheel.fill(0x00000000u);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if ((x - 24.5) * (x - 24.5) + (y - 24.5) * (y - 24.5) <= 24.0 * 24.0)
                wheel.setPixel(x, y, TyreColour);
    return {car, wheel, QImage()};
}

QImage Scene(float s, int width = 990, int height = 102)
{
    QImage image(width, height, QImage::Format_ARGB32);
    RenderScene(image, s, 0.0f, QColor::fromRgba(Face), FlatPictures());
    return image;
}

int Count(const QImage &image, const QRect &rect, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

bool Dark(QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; }

// The pixels where two images differ, as the rectangle around them.
QRect ChangedArea(const QImage &a, const QImage &b)
{
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

class TestValuesOverlay : public QObject {
    Q_OBJECT
private slots:
    void valuesStayClearOfCarAndRoad_data();
    void valuesStayClearOfCarAndRoad();
    void accelerationAddsOneLine();
    void boxKeepsItsSize_data();
    void boxKeepsItsSize();
    void linesInOrder_data();
    void linesInOrder();
    void carShowsThroughTheBox();
    void keptTableEqualsTableDrawnWhole_data();
    void keptTableEqualsTableDrawnWhole();
    void followsDevicePixelRatio();
    void speedNote();
    void runNote_data();
    void runNote();
    void nothingToPaintOn();
};

void TestValuesOverlay::valuesStayClearOfCarAndRoad_data()
{
    QTest::addColumn<float>("s");
    QTest::addColumn<bool>("showA");
    QTest::addColumn<int>("width");
    QTest::newRow("start, with a") << 0.0f << true << 990;
    QTest::newRow("left end, with a") << -10.0f << true << 990;
    QTest::newRow("right end, with a") << 10.0f << true << 990;
    QTest::newRow("right end, without a") << 10.0f << false << 990;
    QTest::newRow("wider window") << 10.0f << true << 1000;
}

void TestValuesOverlay::valuesStayClearOfCarAndRoad()
{
    QFETCH(float, s);
    QFETCH(bool, showA);
    QFETCH(int, width);
    const QImage plain = Scene(s, width);
    QImage image = plain;
    const QRect box = PaintValues(image, 3.2, s, -1.25, 0.4, showA);

    QVERIFY(box.left() > SceneCarReachRight);
    QVERIFY(box.right() <= width - 1 && box.right() >= width - 8);
    QVERIFY(box.top() >= 0 && box.bottom() < SceneRoadRow);
    QCOMPARE(Count(plain, box, [](QRgb p) { return p == CarColour || p == TyreColour; }), 0);
    QVERIFY(ChangedArea(plain, image).intersected(box) == ChangedArea(plain, image));
    // Bold dark text, three or four lines of it.
    QVERIFY(Count(image, box, Dark) > (showA ? 200 : 150));
}

void TestValuesOverlay::accelerationAddsOneLine()
{
    QImage with = Scene(0.0f);
    QImage without = with;
    const QRect a = PaintValues(with, 1.0, 2.0, 3.0, 4.0, true);
    const QRect noA = PaintValues(without, 1.0, 2.0, 3.0, 4.0, false);
    QCOMPARE(a.top(), noA.top());
    QCOMPARE(a.right(), noA.right());
    QVERIFY(a.height() - noA.height() >= 15 && a.height() - noA.height() <= 20);
}

void TestValuesOverlay::boxKeepsItsSize_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("wider");
    QTest::newRow("zeros") << 0.0 << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("end of a run") << 10.0 << -9.99 << -10.0 << 10.0 << false;
    QTest::newRow("largest usual values") << 9.99 << -99.99 << 99.99 << -88.88 << false;
    QTest::newRow("a car far away") << 4.0 << 12345.67 << 1.0 << 0.0 << true;
}

void TestValuesOverlay::boxKeepsItsSize()
{
    QFETCH(double, t);
    QFETCH(double, s);
    QFETCH(double, v);
    QFETCH(double, a);
    QFETCH(bool, wider);
    QImage reference = Scene(0.0f);
    QImage image = reference;
    const QRect usual = PaintValues(reference, 1.0, 1.0, 1.0, 1.0, true);
    const QRect box = PaintValues(image, t, s, v, a, true);
    QCOMPARE(box.right(), usual.right());
    QCOMPARE(box.height(), usual.height());
    if (wider)
        QVERIFY(box.width() > usual.width()); // grows to the left
    else
        QCOMPARE(box.width(), usual.width());
}

void TestValuesOverlay::linesInOrder_data()
{
    QTest::addColumn<int>("line"); // 0 t, 1 s, 2 v, 3 a
    QTest::newRow("t") << 0;
    QTest::newRow("s") << 1;
    QTest::newRow("v") << 2;
    QTest::newRow("a") << 3;
}

void TestValuesOverlay::linesInOrder()
{
    QFETCH(int, line);
    double values[4] = {1.5, 2.5, 3.5, 4.5};
    QImage before = Scene(0.0f);
    QImage after = before;
    const QRect box = PaintValues(before, values[0], values[1], values[2], values[3], true);
    values[line] = -7.25;
    PaintValues(after, values[0], values[1], values[2], values[3], true);
    // Only the changed line's band, a quarter of the box with some slack for
    // the padding, may differ.
    const QRect changed = ChangedArea(before, after);
    QVERIFY(!changed.isEmpty());
    const double quarter = box.height() / 4.0;
    QVERIFY2(changed.top() >= box.top() + line * quarter - 2 && changed.bottom() <= box.top() + (line + 1) * quarter + 6,
             qPrintable(QStringLiteral("changed rows %1..%2 in box %3..%4")
                                .arg(changed.top()).arg(changed.bottom()).arg(box.top()).arg(box.bottom())));
}

void TestValuesOverlay::carShowsThroughTheBox()
{
    // At 16 m the car has left its usual way and runs under the box.
    const QImage plain = Scene(16.0f);
    QImage image = plain;
    const QRect box = PaintValues(image, 1.0, 16.0, 2.0, 0.0, true);
    const int x = box.left() + 2; // in the padding, left of the text
    int seen = 0;
    for (int y = box.top() + 3; y < box.bottom() - 2; ++y) {
        if (plain.pixel(x, y) != CarColour)
            continue;
        const QRgb p = image.pixel(x, y);
        QVERIFY(p != CarColour && p != 0xFFFFFFFFu);
        QVERIFY(qBlue(p) > qRed(p) + 20);              // still the car's blue
        QVERIFY(qGray(p) > qGray(CarColour) + 60);      // under a light veil
        ++seen;
    }
    QVERIFY(seen > 20); // the body above the rear wheel
}

void TestValuesOverlay::keptTableEqualsTableDrawnWhole_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Drawn twice over the same pixels, the table's box and words come the second
// time from the first drawing and only the numbers are drawn anew: the table
// must be the one drawn whole. Other pixels under the box (the car below it)
// make it draw afresh. A table drawn right after one of three lines (another
// layout) is drawn whole.
void TestValuesOverlay::keptTableEqualsTableDrawnWhole()
{
    QFETCH(qreal, ratio);
    const auto scene = [ratio](float s) {
        QImage image = Scene(s, int(990 * ratio), int(102 * ratio));
        image.setDevicePixelRatio(ratio);
        return image;
    };
    const auto table = [](QImage image, double v, bool showA = true) {
        PaintValues(image, 1.25, -6.5, v, 0.75, showA);
        return image;
    };
    const QImage sky = scene(0.0f), car = scene(16.0f);
    table(sky, 1.0, false);
    const QImage skyWhole = table(sky, 2.0);
    table(sky, 1.0, false);
    const QImage carWhole = table(car, 2.0);

    table(sky, 3.0);
    const QImage skyKept = table(sky, 2.0);
    QCOMPARE(skyKept, skyWhole);
    QVERIFY(table(sky, 3.0) != skyKept);
    QCOMPARE(table(car, 2.0), carWhole); // after the sky's table
    QCOMPARE(table(car, 2.0), carWhole); // after its own
}

void TestValuesOverlay::followsDevicePixelRatio()
{
    QImage normal = Scene(0.0f);
    const QRect logical = PaintValues(normal, 1.0, 2.0, 3.0, 4.0, true);
    QImage sharp = Scene(0.0f, 1980, 204);
    sharp.setDevicePixelRatio(2.0);
    const QImage plain = sharp;
    QCOMPARE(PaintValues(sharp, 1.0, 2.0, 3.0, 4.0, true), logical);
    const QRect device(logical.topLeft() * 2, logical.size() * 2);
    const QRect changed = ChangedArea(plain, sharp);
    QVERIFY(device.contains(changed));
    // It fills the doubled box, not just its top left quarter.
    QVERIFY(changed.width() > device.width() * 3 / 4 && changed.height() > device.height() * 3 / 4);
}

void TestValuesOverlay::speedNote()
{
    const QImage plain = Scene(-10.0f);
    QImage image = plain;
    const QRect box = PaintSpeedNote(image, QStringLiteral("Zeitlupe ¼×"));
    QVERIFY(box.left() >= 0 && box.left() <= 6 && box.top() >= 0 && box.top() <= 6);
    // Above the car's roof line and left of its roof even at -10 m.
    QVERIFY(box.right() < 100 && box.bottom() < 25);
    QVERIFY(box.contains(ChangedArea(plain, image)));
    const auto blueText = [](QRgb p) { return qBlue(p) > qRed(p) + 40 && qGray(p) < 130; };
    QVERIFY(Count(image, box, blueText) > 40);

    QImage untouched = plain;
    QVERIFY(PaintSpeedNote(untouched, QString()).isNull());
    QCOMPARE(untouched, plain);
}

// The note on a recording or a pause: in the corner, or below the speed note,
// clear of it and of the values table, above the road.
void TestValuesOverlay::runNote_data()
{
    QTest::addColumn<bool>("slowMotion");
    QTest::newRow("alone") << false;
    QTest::newRow("below the speed note") << true;
}

void TestValuesOverlay::runNote()
{
    QFETCH(bool, slowMotion);
    const QImage plain = Scene(0.0f);
    QImage image = plain;
    const QRect speed = slowMotion ? PaintSpeedNote(image, QStringLiteral("Zeitlupe ¼×")) : QRect();
    const QImage beforeNote = image;
    const QRect box = PaintRunNote(image, QStringLiteral("● Aufnahme 10,0 s"), QColor(0xB0, 0x10, 0x10), speed);
    QVERIFY(box.left() >= 0 && box.left() <= 6);
    QVERIFY(box.bottom() < SceneRoadRow);
    if (slowMotion)
        QVERIFY(box.top() > speed.bottom());
    else
        QVERIFY(box.top() >= 0 && box.top() <= 6);
    QVERIFY(box.contains(ChangedArea(beforeNote, image)));
    const auto redText = [](QRgb p) { return qRed(p) > qBlue(p) + 40 && qGray(p) < 130; };
    QVERIFY(Count(image, box, redText) > 40);
    QVERIFY(!box.intersects(PaintValues(image, 1.0, 2.0, 3.0, 4.0, true)));

    QImage untouched = plain;
    QVERIFY(PaintRunNote(untouched, QString(), Qt::black, speed).isNull());
    QCOMPARE(untouched, plain);
}

void TestValuesOverlay::nothingToPaintOn()
{
    QImage none;
    QVERIFY(PaintValues(none, 1.0, 2.0, 3.0, 4.0, true).isNull());
    QVERIFY(PaintSpeedNote(none, QStringLiteral("Pause")).isNull());
    QVERIFY(none.isNull());
}

QTEST_MAIN(TestValuesOverlay)
#include "tst_valuesoverlay.moc"
