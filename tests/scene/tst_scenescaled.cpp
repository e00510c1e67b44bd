// The scene, the dial layers, the pictures and the gauge bar at device pixel
// ratios other than 1: sizes and ratios of the images, sharp pictures rather
// than scaled-up ones, the scene's layout matching the ratio-1 drawing, the
// flat bands on whole device rows, and solid outlines on the bar.
#include "bandedblit.h"
#include "dialfaces.h"
#include "dialimage.h"
#include "dials.h"
#include "gaugebar.h"
#include "motionrecord.h"
#include "pictures.h"
#include "scenerenderer.h"
#include "scenescaled.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Face = 0xFFF0F0F0;
constexpr QRgb CarColour = 0xFF2060A0;
constexpr QRgb TyreColour = 0xFF303030;
constexpr QRgb TreeColour = 0xFF00A000;
constexpr QRgb StringColour = 0xFF202020;
constexpr QRgb TreeGreen = 0xFF00FF00;

QString Hex(QRgb c) { return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')); }

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qAlpha(a) - qAlpha(b)), qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                     qAbs(qBlue(a) - qBlue(b))});
}

// A flat picture of a logical size at a ratio: each device pixel takes the
// colour that colourAt gives its centre in logical pixels.
QImage Synthetic(QSize logical, qreal ratio, const std::function<QRgb(double, double)> &colourAt)
{
    QImage image(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colourAt((x + 0.5) / ratio, (y + 0.5) / ratio));
    image.setDevicePixelRatio(ratio);
    return image;
}

// The body as an opaque block over the real body's area, a plain disc for the
// wheel, a block on a string for the tree: each part has its own colour.
ScenePictures SyntheticPictures(qreal ratio)
{
    const QImage car = Synthetic(QSize(200, 100), ratio, [](double x, double y) {
        return x >= 5 && x < 187 && y >= 12 && y < 81 ? CarColour : 0u;
    });
    const QImage wheel = Synthetic(QSize(50, 50), ratio, [](double x, double y) {
        return std::hypot(x - 25.0, y - 25.0) <= 24.5 ? TyreColour : 0u;
    });
    const QImage tree = Synthetic(QSize(16, 20), ratio, [](double x, double y) {
        if (x >= 2 && x < 14 && y >= 7 && y < 19)
            return TreeColour;
        return x >= 7 && x < 9 && y >= 1 && y < 7 ? StringColour : 0u;
    });
    return {car, wheel, tree};
}

ScaledScenePictures SyntheticScaled(qreal ratio)
{
    const ScenePictures p = SyntheticPictures(ratio);
    const auto pre = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    return {pre(p.car), pre(p.wheel), pre(p.tree), ratio};
}

// The box, in logical pixels, of the pixels within tol of colour; null if there are none.
QRectF LogicalBox(const QImage &image, QRgb colour, int tol = 48)
{
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ChannelDistance(image.pixel(x, y), colour) <= tol) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return QRectF();
    const qreal r = image.devicePixelRatio();
    return QRectF(QPointF(x0 / r, y0 / r), QPointF((x1 + 1) / r, (y1 + 1) / r));
}

// How many pixels are neither wholly transparent nor wholly opaque: the
// width of the soft rim round a drawing.
int SoftPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            n += a > 0 && a < 255;
        }
    return n;
}

// The drawing's ink in logical pixels (alpha summed over the area) and its centre.
struct Ink {
    double area = 0;
    QPointF centre;
};
Ink InkOf(const QImage &image)
{
    const qreal r = image.devicePixelRatio();
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double a = qAlpha(image.pixel(x, y)) / 255.0;
            sum += a;
            sx += a * (x + 0.5) / r;
            sy += a * (y + 0.5) / r;
        }
    return {sum / (r * r), sum > 0 ? QPointF(sx / sum, sy / sum) : QPointF()};
}

using PictureAt = QImage (*)(qreal);

// The scene at ratio with the car far off the strip.
QImage EmptyScene(qreal ratio, float s)
{
    QImage scene;
    RenderSceneScaled(scene, QSize(1000, 102), s, 0.0f, QColor::fromRgba(Face), SyntheticScaled(ratio));
    return scene;
}

} // namespace

class TestSceneScaled : public QObject {
    Q_OBJECT
private slots:
    void picturesAtRatio_data();
    void picturesAtRatio();
    void plainRatioGivesThePlainPicture_data();
    void plainRatioGivesThePlainPicture();
    void scenePicturesArePremultipliedAtTheirRatio();

    void sceneBandsOnWholeDeviceRows_data();
    void sceneBandsOnWholeDeviceRows();
    void sceneLaysOutAsAtRatioOne_data();
    void sceneLaysOutAsAtRatioOne();
    void sceneReusesItsStorage();
    void picturesInBandsAreDrawnAsInOnePiece_data();
    void picturesInBandsAreDrawnAsInOnePiece();
    void sceneWithRealPicturesIsOpaque_data();
    void sceneWithRealPicturesIsOpaque();

    void speedometerAtRatio_data();
    void speedometerAtRatio();
    void accelerometerAtRatio_data();
    void accelerometerAtRatio();

    void gaugeBarOutlineIsSolid_data();
    void gaugeBarOutlineIsSolid();
    void aMovingHandleRepaintsToTheWholeBar();
    void aTurningNeedleRepaintsToTheWholeDial();
    void aKeptHubAtARatioIsTheHubPainted_data();
    void aKeptHubAtARatioIsTheHubPainted();
};

void TestSceneScaled::picturesAtRatio_data()
{
    QTest::addColumn<void *>("at");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    const struct {
        const char *name;
        PictureAt at;
        QSize logical;
    } pictures[] = {
        {"car", CarPictureAt, QSize(200, 100)},
        {"wheel", WheelPictureAt, QSize(50, 50)},
        {"tree", TreePictureAt, QSize(16, 20)},
        {"speedometer face", SpeedometerFaceAt, QSize(130, 130)},
        {"accelerometer face", AccelerometerFaceAt, QSize(130, 130)},
    };
    for (const auto &p : pictures)
        for (qreal ratio : {1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", p.name, ratio) << reinterpret_cast<void *>(p.at) << p.logical << ratio;
}

// At a ratio the drawing fills the same logical box with the same ink in the
// same place as at ratio 1, but its soft rim stays about one device pixel
// wide, where scaling up the ratio-1 picture widens it to the ratio.
void TestSceneScaled::picturesAtRatio()
{
    QFETCH(void *, at);
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    const PictureAt pictureAt = reinterpret_cast<PictureAt>(at);

    const QImage plain = pictureAt(1.0);
    const QImage sharp = pictureAt(ratio);
    QCOMPARE(plain.size(), logical);
    QCOMPARE(sharp.size(), QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)));
    QCOMPARE(sharp.devicePixelRatio(), ratio);
    QCOMPARE(sharp.format(), QImage::Format_ARGB32);
    // Asked again, the same render comes back.
    QCOMPARE(pictureAt(ratio).cacheKey(), sharp.cacheKey());

    const Ink plainInk = InkOf(plain);
    const Ink sharpInk = InkOf(sharp);
    QVERIFY(plainInk.area > 20.0);
    // Thin parts such as the tree's string gain a little ink where the ratio-1
    // rim is cut by the picture's clip, hence the allowance of a few pixels.
    QVERIFY2(std::abs(sharpInk.area - plainInk.area) <= std::max(0.03 * plainInk.area, 4.0),
             qPrintable(QStringLiteral("ink %1 at ratio 1, %2 at the ratio").arg(plainInk.area).arg(sharpInk.area)));
    QVERIFY2(QLineF(sharpInk.centre, plainInk.centre).length() <= 0.25,
             qPrintable(QStringLiteral("ink centred at (%1, %2), at ratio 1 at (%3, %4)")
                                .arg(sharpInk.centre.x()).arg(sharpInk.centre.y())
                                .arg(plainInk.centre.x()).arg(plainInk.centre.y())));

    const QImage blurred = plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int soft = SoftPixels(sharp);
    const int blurredSoft = SoftPixels(blurred);
    QVERIFY2(soft > 0 && soft < 0.8 * blurredSoft,
             qPrintable(QStringLiteral("%1 soft pixels, %2 when scaled up").arg(soft).arg(blurredSoft)));
}

void TestSceneScaled::plainRatioGivesThePlainPicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("0") << 0.0;
    QTest::newRow("negative") << -2.0;
    QTest::newRow("NaN") << std::numeric_limits<qreal>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity();
}

void TestSceneScaled::plainRatioGivesThePlainPicture()
{
    QFETCH(qreal, ratio);
    QCOMPARE(CarPictureAt(ratio), CarPicture());
    QCOMPARE(WheelPictureAt(ratio), WheelPicture());
    QCOMPARE(TreePictureAt(ratio), TreePicture());
    QCOMPARE(SpeedometerFaceAt(ratio), SpeedometerFace());
    QCOMPARE(AccelerometerFaceAt(ratio), AccelerometerFace());
    QCOMPARE(CarPictureAt(ratio).devicePixelRatio(), 1.0);
}

void TestSceneScaled::scenePicturesArePremultipliedAtTheirRatio()
{
    const ScaledScenePictures p = ScenePicturesAt(2.0);
    QCOMPARE(p.ratio, 2.0);
    for (const QImage *image : {&p.car, &p.wheel, &p.tree}) {
        QCOMPARE(image->format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image->devicePixelRatio(), 2.0);
    }
    // The drawing inside a transparent border of one device pixel.
    QCOMPARE(p.car.size(), QSize(402, 202));
    QCOMPARE(p.car.offset(), QPoint(-1, -1));
    QCOMPARE(p.car.copy(1, 1, 400, 200).convertToFormat(QImage::Format_ARGB32), CarPictureAt(2.0).copy());
    for (int x = 0; x < p.car.width(); ++x)
        QCOMPARE(qAlpha(p.car.pixel(x, 0)) + qAlpha(p.car.pixel(x, p.car.height() - 1)), 0);
    for (int y = 0; y < p.car.height(); ++y)
        QCOMPARE(qAlpha(p.car.pixel(0, y)) + qAlpha(p.car.pixel(p.car.width() - 1, y)), 0);
    QCOMPARE(ScenePicturesAt(std::numeric_limits<qreal>::quiet_NaN()).ratio, 1.0);
}

void TestSceneScaled::sceneBandsOnWholeDeviceRows_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<float>("s");
    for (qreal ratio : {1.5, 2.0, 3.0}) {
        QTest::addRow("%g, car far right", ratio) << ratio << 30.0f;
        QTest::addRow("%g, car far left", ratio) << ratio << -30.0f;
    }
    QTest::newRow("1.5, car nowhere") << 1.5 << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("1.75, car far right") << 1.75 << 30.0f;
}

// With the car off the strip every device pixel is sky, road or ground, and
// the band edges fall on the rounded device rows.
void TestSceneScaled::sceneBandsOnWholeDeviceRows()
{
    QFETCH(qreal, ratio);
    QFETCH(float, s);
    const QImage scene = EmptyScene(ratio, s);
    QCOMPARE(scene.size(), QSize(qCeil(1000 * ratio), qCeil(102 * ratio)));
    QCOMPARE(scene.devicePixelRatio(), ratio);
    QCOMPARE(scene.format(), QImage::Format_ARGB32_Premultiplied);

    const int roadTop = qRound(84 * ratio);
    const int groundTop = qRound(86 * ratio);
    for (int y = 0; y < scene.height(); ++y) {
        const QRgb want = y < roadTop ? White : (y < groundTop ? Black : Face);
        const auto *line = reinterpret_cast<const QRgb *>(scene.constScanLine(y));
        for (int x = 0; x < scene.width(); ++x)
            if (line[x] != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4").arg(x).arg(y).arg(Hex(line[x]), Hex(want))));
    }
}

void TestSceneScaled::sceneLaysOutAsAtRatioOne_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("a");
    const struct {
        const char *name;
        float s, a;
    } cases[] = {
        {"at rest", 0.0f, 0.0f},
        {"moved, fractional", 3.37f, 0.0f},
        {"tilting back", 2.5f, 4.0f},
        {"tilting forward", -4.0f, -5.0f},
        {"at the tilt threshold", 1.3f, 0.1f},
        {"half off the right end", 18.0f, 1.0f},
    };
    for (qreal ratio : {1.5, 2.0})
        for (const auto &c : cases)
            QTest::addRow("%g, %s", ratio, c.name) << ratio << c.s << c.a;
}

// Body, wheels, tree and marker lie where the ratio-1 drawing puts them, to
// within a pixel and a half.
void TestSceneScaled::sceneLaysOutAsAtRatioOne()
{
    QFETCH(qreal, ratio);
    QFETCH(float, s);
    QFETCH(float, a);
    QImage plain(1000, 102, QImage::Format_ARGB32);
    RenderScene(plain, s, a, QColor::fromRgba(Face), SyntheticPictures(1.0));
    QImage scaled;
    RenderSceneScaled(scaled, QSize(1000, 102), s, a, QColor::fromRgba(Face), SyntheticScaled(ratio));

    const struct {
        const char *part;
        QRgb colour;
    } parts[] = {{"body", CarColour}, {"wheels", TyreColour}, {"tree", TreeColour}, {"marker", Red}};
    for (const auto &p : parts) {
        const QRectF want = LogicalBox(plain, p.colour);
        const QRectF got = LogicalBox(scaled, p.colour);
        QVERIFY2(!want.isNull(), p.part);
        const double off = std::max({std::abs(got.left() - want.left()), std::abs(got.right() - want.right()),
                                     std::abs(got.top() - want.top()), std::abs(got.bottom() - want.bottom())});
        QVERIFY2(!got.isNull() && off <= 1.5,
                 qPrintable(QStringLiteral("%1 at (%2, %3)-(%4, %5), at ratio 1 at (%6, %7)-(%8, %9)")
                                    .arg(QLatin1String(p.part))
                                    .arg(got.left()).arg(got.top()).arg(got.right()).arg(got.bottom())
                                    .arg(want.left()).arg(want.top()).arg(want.right()).arg(want.bottom())));
    }
    // Every pixel is opaque, and the road stays solid beside the car.
    const int roadRow = qRound(84 * ratio);
    const int carLeft = qFloor((PosToPixel(s) - 10.0) * ratio);
    for (int x = 0; x < std::min(carLeft, scaled.width()); ++x)
        QCOMPARE(Hex(scaled.pixel(x, roadRow)), Hex(Black));
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (qAlpha(scaled.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is not opaque").arg(x).arg(y)));
}

// The car and a wheel drawn turned and shifted by fractions of a pixel, smoothly,
// cut to part of the scene: in bands of 64 device rows, as the frames draw them,
// and in one piece. Every pixel is the same; a band edge drawn twice or left out
// would show as a row that differs.
void TestSceneScaled::picturesInBandsAreDrawnAsInOnePiece_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("wheel");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QRectF>("clip");
    const QRectF scene(0, 0, 990, 102);
    const QRectF around(180.5, 3, 260, 90); // a frame's box, device-aligned at ratio 2
    for (const qreal ratio : {2.0, 3.0, 1.5, 1.25, 1.75}) {
        const QByteArray r = QByteArray::number(ratio);
        QTest::newRow("car level, " + r) << ratio << false << 0.0 << QPointF(203.37, 1) << scene;
        QTest::newRow("car tilted back, " + r) << ratio << false << 7.3 << QPointF(417.81, 1) << scene;
        QTest::newRow("car tilted forward, cut, " + r) << ratio << false << -9.6 << QPointF(250.5, 1) << around;
        QTest::newRow("wheel turned, " + r) << ratio << true << 123.4 << QPointF(331.77, 40) << scene;
        QTest::newRow("wheel turned, cut, " + r) << ratio << true << -48.0 << QPointF(190.25, 40) << around;
    }
}

void TestSceneScaled::picturesInBandsAreDrawnAsInOnePiece()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, wheel);
    QFETCH(double, degrees);
    QFETCH(QPointF, shift);
    QFETCH(QRectF, clip);
    const ScaledScenePictures pictures = ScenePicturesAt(ratio);
    const QImage &picture = wheel ? pictures.wheel : pictures.car;
    const QPointF pivot = wheel ? QPointF(25, 25) : QPointF(50, 64);
    const QTransform placement = RotationAbout(pivot.x(), pivot.y(), degrees) * QTransform::fromTranslate(shift.x(), shift.y());
    const auto drawn = [&](int bandRows) {
        QImage scene(qCeil(990 * ratio), qCeil(102 * ratio), QImage::Format_ARGB32_Premultiplied);
        scene.setDevicePixelRatio(ratio);
        scene.fill(0xFF80C0E0u);
        if (bandRows > 0) {
            QPainter painter(&scene);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            DrawPlacedInBands(painter, picture, placement, clip, ratio, bandRows);
        }
        return scene;
    };
    const QImage whole = drawn(1 << 20);
    const QImage banded = drawn(64);
    QVERIFY(whole != drawn(0)); // the picture lies in the box
    for (int y = 0; y < whole.height(); ++y)
        if (std::memcmp(whole.constScanLine(y), banded.constScanLine(y), size_t(whole.width()) * 4) != 0)
            QFAIL(qPrintable(QStringLiteral("device row %1 differs").arg(y)));
}

void TestSceneScaled::sceneReusesItsStorage()
{
    const ScaledScenePictures pictures = SyntheticScaled(2.0);
    QImage scene;
    RenderSceneScaled(scene, QSize(1000, 102), 0.0f, 0.0f, QColor::fromRgba(Face), pictures);
    const uchar *bits = scene.constBits();
    RenderSceneScaled(scene, QSize(1000, 102), 1.0f, 2.0f, QColor::fromRgba(Face), pictures);
    QCOMPARE(scene.constBits(), bits);
    // Another size or another format is replaced; an empty size leaves the image alone.
    QImage other(10, 10, QImage::Format_ARGB32);
    RenderSceneScaled(other, QSize(1000, 102), 0.0f, 0.0f, QColor::fromRgba(Face), pictures);
    QCOMPARE(other.size(), QSize(2000, 204));
    QCOMPARE(other.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage before = scene;
    RenderSceneScaled(scene, QSize(0, 102), 0.0f, 0.0f, QColor::fromRgba(Face), pictures);
    QCOMPARE(scene, before);
}

void TestSceneScaled::sceneWithRealPicturesIsOpaque_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("a");
    QTest::newRow("1.5 tilting back") << 1.5 << 0.0f << 3.0f;
    QTest::newRow("2 tilting forward") << 2.0 << 5.0f << -8.0f;
    QTest::newRow("3 off the right") << 3.0 << 30.0f << 0.0f;
}

// With the drawings themselves the car shows and the sky round it stays white.
void TestSceneScaled::sceneWithRealPicturesIsOpaque()
{
    QFETCH(qreal, ratio);
    QFETCH(float, s);
    QFETCH(float, a);
    QImage scene;
    RenderSceneScaled(scene, QSize(1000, 102), s, a, QColor::fromRgba(Face), ScenePicturesAt(ratio));
    QCOMPARE(scene.devicePixelRatio(), ratio);
    int notSky = 0;
    const int roadTop = qRound(84 * ratio);
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x) {
            const QRgb p = scene.pixel(x, y);
            QCOMPARE(qAlpha(p), 255);
            notSky += y < roadTop && p != White;
        }
    const bool carShows = PosToPixel(s) < 1000.0f;
    QCOMPARE(notSky > 0, carShows);
    QCOMPARE(Hex(scene.pixel(0, 0)), Hex(White));
}

void TestSceneScaled::speedometerAtRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<float>("v");
    for (qreal ratio : {1.5, 2.0, 3.0})
        for (float v : {0.0f, 0.6f, 5.0f, -7.5f, 12.0f})
            QTest::addRow("%g, v %g", ratio, double(v)) << ratio << v;
}

// The needle's far end, in logical pixels: the centre of the pixel of the
// needle's colour farthest from the hub, on the side of the hub towards tip.
QPointF FarthestOfColour(const QImage &layer, QRgb colour, QPointF tip)
{
    const QPointF towards = tip - QPointF(65, 65);
    const qreal r = layer.devicePixelRatio();
    QPointF far(65, 65);
    double best = -1;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = layer.pixel(x, y);
            if (qAlpha(p) < 128 || ChannelDistance(p | 0xFF000000u, colour) > 40)
                continue;
            const QPointF at((x + 0.5) / r, (y + 0.5) / r);
            if (QPointF::dotProduct(at - QPointF(65, 65), towards) <= 0)
                continue;
            const double d = QLineF(QPointF(65, 65), at).length();
            if (d > best) {
                best = d;
                far = at;
            }
        }
    return far;
}

// The pixel at the logical point p.
QRgb At(const QImage &image, QPointF p)
{
    const qreal r = image.devicePixelRatio();
    return image.pixel(qFloor(p.x() * r), qFloor(p.y() * r));
}

void TestSceneScaled::speedometerAtRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(float, v);
    QImage layer;
    DrawSpeedometerScaled(layer, v, ratio);
    QCOMPARE(layer.size(), QSize(qCeil(130 * ratio), qCeil(130 * ratio)));
    QCOMPARE(layer.devicePixelRatio(), ratio);
    QCOMPARE(layer.format(), QImage::Format_ARGB32_Premultiplied);

    const QRgb colour = ValueColour(ClampDialValue(v)).rgba();
    const QPointF tip = SpeedometerTip(v);
    const QPointF far = FarthestOfColour(layer, colour, tip);
    QVERIFY2(QLineF(far, tip).length() <= 1.5,
             qPrintable(QStringLiteral("needle ends at (%1, %2), tip at (%3, %4)").arg(far.x()).arg(far.y()).arg(tip.x()).arg(tip.y())));
    QCOMPARE(Hex(At(layer, QPointF(65, 65))), Hex(colour));
    // The grey ring beside the hub, across the needle.
    const QPointF along = (tip - QPointF(65, 65)) / 55.0;
    QCOMPARE(Hex(At(layer, QPointF(65, 65) + 10.75 * QPointF(-along.y(), along.x()))), Hex(0xFF7F7F7F));
    QCOMPARE(qAlpha(layer.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(At(layer, QPointF(65, 65) - 30.0 * along)), 0); // well behind the tail
}

void TestSceneScaled::accelerometerAtRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<float>("a");
    for (qreal ratio : {1.5, 2.0, 3.0})
        for (float a : {0.0f, 0.4f, 4.0f, -6.5f, -15.0f})
            QTest::addRow("%g, a %g", ratio, double(a)) << ratio << a;
}

void TestSceneScaled::accelerometerAtRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(float, a);
    QImage layer(5, 5, QImage::Format_ARGB32);
    DrawAccelerometerScaled(layer, a, ratio);
    QCOMPARE(layer.size(), QSize(qCeil(130 * ratio), qCeil(130 * ratio)));
    QCOMPARE(layer.devicePixelRatio(), ratio);
    QCOMPARE(layer.format(), QImage::Format_ARGB32_Premultiplied);

    const QRgb colour = ValueColour(ClampDialValue(a)).rgba();
    const QPointF tip = AccelerometerTip(a);
    const QPointF far = FarthestOfColour(layer, colour, tip);
    QVERIFY2(QLineF(far, tip).length() <= 1.5,
             qPrintable(QStringLiteral("needle ends at (%1, %2), tip at (%3, %4)").arg(far.x()).arg(far.y()).arg(tip.x()).arg(tip.y())));
    const QPointF along = (tip - QPointF(65, 65)) / QLineF(QPointF(65, 65), tip).length();
    // The hub between the pin and the ring, on the needle's side; the black pin at the centre.
    QCOMPARE(Hex(At(layer, QPointF(65, 65) + 6.0 * along)), Hex(colour));
    QCOMPARE(Hex(At(layer, QPointF(65, 65))), Hex(Black));
    QCOMPARE(Hex(At(layer, QPointF(65, 65) + 10.75 * QPointF(-along.y(), along.x()))), Hex(0xFF808080));
    // The tree hangs opposite the needle.
    QCOMPARE(Hex(At(layer, QPointF(65, 65) - 45.0 * along)), Hex(TreeGreen));
    QCOMPARE(qAlpha(layer.pixel(0, 0)), 0);
}

void TestSceneScaled::gaugeBarOutlineIsSolid_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("position");
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0})
        for (int offset : {0, 1})
            QTest::addRow("%g, %s", ratio, offset ? "odd place" : "at the corner") << ratio << offset << 10;
    QTest::newRow("1.5, handle at the top") << 1.5 << 1 << GaugeBar::Minimum;
    QTest::newRow("1.5, handle at the bottom") << 1.5 << 1 << GaugeBar::Maximum;
}

// Rendered at a ratio, also at an odd logical place as in the window, the bar
// covers its rounded device box and every edge of its outline is solid and as
// thick as the ratio rounds to; the handle shows its grip lines.
void TestSceneScaled::gaugeBarOutlineIsSolid()
{
    QFETCH(qreal, ratio);
    QFETCH(int, offset);
    QFETCH(int, position);
    GaugeBar bar;
    bar.resize(20, 171);
    bar.setPosition(position);
    QImage img(QSize(20 + 2 * offset, 171 + 2 * offset) * ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(White);
    bar.render(&img, QPoint(offset, offset));

    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != White) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    QVERIFY(x1 >= 0);
    QVERIFY2(std::abs(x1 + 1 - x0 - 20 * ratio) <= 1.0 && std::abs(y1 + 1 - y0 - 171 * ratio) <= 1.0,
             qPrintable(QStringLiteral("bar covers (%1, %2)-(%3, %4)").arg(x0).arg(y0).arg(x1).arg(y1)));

    const QRgb shadow = bar.palette().color(QPalette::Shadow).rgba();
    const int edge = std::max(1, qRound(ratio));
    for (int k = 0; k < edge; ++k) {
        for (int x = x0; x <= x1; ++x) {
            QCOMPARE(Hex(img.pixel(x, y0 + k)), Hex(shadow));
            QCOMPARE(Hex(img.pixel(x, y1 - k)), Hex(shadow));
        }
        for (int y = y0; y <= y1; ++y) {
            QCOMPARE(Hex(img.pixel(x0 + k, y)), Hex(shadow));
            QCOMPARE(Hex(img.pixel(x1 - k, y)), Hex(shadow));
        }
    }

    // Down the middle of the handle: three light grip lines, each followed by a dark one.
    const QRect handle = bar.handleRect();
    const int mid = x0 + (x1 - x0) / 2;
    const QRgb light = bar.palette().color(QPalette::Light).rgba();
    const QRgb dark = bar.palette().color(QPalette::Dark).rgba();
    int pairs = 0;
    for (int y = y0 + qRound((handle.top() + 2) * ratio); y < y0 + qRound((handle.bottom() - 2) * ratio); ++y)
        pairs += img.pixel(mid, y) == light && img.pixel(mid, y + 1) == dark;
    QCOMPARE(pairs, 3);
}

// A new W at geometry in window, resized to size and shown.
template <typename W> W *ShownIn(QWidget &window, QSize size, QRect geometry)
{
    window.resize(size);
    auto *w = new W(&window);
    w->setGeometry(geometry);
    window.show();
    return w;
}

// What the screen shows of w, a child of a shown window, in device pixels, once
// the events that repaint it are through.
QImage OnScreen(QWidget &w)
{
    QCoreApplication::processEvents();
    QWidget *window = w.window();
    const qreal ratio = window->devicePixelRatio();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32).copy(
            QRect(w.pos() * ratio, w.size() * ratio));
}

// The bar repaints only the rows its handle leaves and comes to: what is on
// screen after a run of moves, up and down, by one step and by many, is the
// bar painted whole at its last place. (Also at other ratios, with QT_SCALE_FACTOR.)
void TestSceneScaled::aMovingHandleRepaintsToTheWholeBar()
{
    QWidget window;
    auto *bar = ShownIn<GaugeBar>(window, QSize(60, 200), QRect(13, 11, 20, 171));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto shown = [bar] { return OnScreen(*bar); };
    const QImage before = shown();
    for (int p : {10, 11, 40, 39, -60, -61, GaugeBar::Minimum, GaugeBar::Maximum, 0, 3, 50}) {
        bar->setPosition(p);
        shown();
    }
    const QImage moved = shown();
    QVERIFY(moved != before); // the handle did move
    bar->update();
    QCOMPARE(moved, shown());
}

// The dial repaints only the box in which its layer changed: after each turn
// of the needle, small or large, what is on screen is the dial painted whole
// with the new layer, and a small turn repaints a small part. (Also at other
// ratios, with QT_SCALE_FACTOR.)
void TestSceneScaled::aTurningNeedleRepaintsToTheWholeDial()
{
    QWidget window;
    auto *dial = ShownIn<DialImage>(window, QSize(160, 160), QRect(11, 13, 130, 130));
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatio();
    dial->setFace(SpeedometerFaceAt(ratio));
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } painted;
    dial->installEventFilter(&painted);
    const auto shown = [dial] { return OnScreen(*dial); };
    QImage layer;
    const std::pair<float, float> turns[] = {{0.0f, 0.3f}, {0.3f, 0.35f}, {-4.0f, 9.5f}, {9.5f, 9.5f},
                                             {10.0f, -10.0f}, {3.3f, 2.9f}, {-0.2f, 0.2f}, {-0.2f, -0.5f}};
    for (const auto &[from, to] : turns) {
        DrawSpeedometerScaled(layer, from, ratio);
        dial->setLayer(layer);
        dial->update(); // all of it on screen at the first value
        shown();
        painted.region = QRegion();
        const QImage before = layer;
        DrawSpeedometerScaled(layer, to, ratio);
        dial->setLayer(layer);
        const QImage partly = shown();
        QCOMPARE(dial->layer(), layer);
        QCOMPARE(painted.region.isEmpty(), layer == before); // the same needle is not painted again
        if (layer != before && std::abs(to - from) < 0.5f) {
            const QRect box = painted.region.boundingRect();
            QVERIFY2(box.width() * box.height() < 130 * 130 / 2, "a small turn repaints less than half of the dial");
        }
        dial->update();
        QCOMPARE(partly, shown());
    }
}

// The dial layers at a ratio copy the hub's discs in from the last time: the
// layer must be the parts painted whole on a clear layer of that ratio, pixel
// for pixel, for every shade of the hub and after other ratios came between.
void TestSceneScaled::aKeptHubAtARatioIsTheHubPainted_data()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%g", ratio) << ratio;
}

void TestSceneScaled::aKeptHubAtARatioIsTheHubPainted()
{
    QFETCH(qreal, ratio);
    std::vector<float> values;
    for (int k = -100; k <= 100; k += 7)
        values.push_back(k / 100.0f); // a new shade of the hub nearly every time
    for (float x : {5.0f, -5.0f, 0.5f, 0.5f, 12.0f, -0.25f, std::numeric_limits<float>::quiet_NaN()})
        values.push_back(x);
    QImage layer, other;
    for (bool acceleration : {false, true})
        for (float x : values) {
            (acceleration ? DrawAccelerometerScaled : DrawSpeedometerScaled)(layer, x, ratio);
            (acceleration ? DrawAccelerometerScaled : DrawSpeedometerScaled)(other, x, ratio + 0.5); // kept beside
            QImage scratch(layer.size(), QImage::Format_ARGB32_Premultiplied);
            scratch.setDevicePixelRatio(ratio);
            scratch.fill(0u);
            {
                QPainter painter(&scratch);
                painter.setRenderHint(QPainter::Antialiasing);
                (acceleration ? PaintAccelerometerParts : PaintSpeedometerParts)(painter, x);
            }
            QVERIFY2(layer == scratch, qPrintable(QStringLiteral("%1 %2").arg(acceleration ? "a" : "v").arg(x)));
        }
}

QTEST_MAIN(TestSceneScaled)
#include "tst_scenescaled.moc"
