// The scene and the dials in a motion's world: the car and its marker stand on
// the track of the s scale, the wheels roll with the car's columns on the
// screen, the dial faces mark the v scale (in m/s or km/h) and the a scale with
// the needle over the angles of ±10, and the values tell v in the chosen unit.
// The default world gives the usual pictures (the other scene tests hold those).
#include "dialfaces.h"
#include "dials.h"
#include "motionworld.h"
#include "scenerenderer.h"
#include "scenescaled.h"
#include "valuesoverlay.h"

#include <QGuiApplication>
#include <QtMath>
#include <QtTest>

#include <cmath>

namespace {

constexpr QRgb CarColour = 0xFF2060A0;
constexpr QRgb Face = 0xFFF0F0F0;

// A car picture opaque all over, so its left edge is the first car column; a
// wheel with a white spoke, so its turn shows; a small tree.
ScenePictures Pictures()
{
    QImage car(200, 100, QImage::Format_ARGB32);
    car.fill(CarColour);
    QImage wheel(50, 50, QImage::Format_ARGB32);
    wheel.fill(0x00000000u);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (std::hypot(x + 0.5 - 25.0, y + 0.5 - 25.0) <= 24.5)
                wheel.setPixel(x, y, y >= 22 && y <= 27 && x >= 27 ? 0xFFFFFFFFu : 0xFF303030u);
    QImage tree(16, 20, QImage::Format_ARGB32);
    tree.fill(0xFF00A000u);
    return {car, wheel, tree};
}

QImage Scene(float s, float a, float track)
{
    QImage image(990, 102, QImage::Format_ARGB32);
    RenderScene(image, s, a, QColor::fromRgba(Face), Pictures(), track);
    return image;
}

// The first column of row y in the car's colour, -1 for none.
int FirstCarColumn(const QImage &scene, int y)
{
    for (int x = 0; x < scene.width(); ++x)
        if (scene.pixel(x, y) == CarColour)
            return x;
    return -1;
}

// The lowest row where the marker's red shows, and the reddest column there.
QPoint MarkerApex(const QImage &scene)
{
    for (int y = scene.height() - 1; y >= 86; --y) {
        int best = -1, bestRed = 0;
        for (int x = 0; x < scene.width(); ++x) {
            const QRgb c = scene.pixel(x, y);
            const int red = qRed(c) - qBlue(c);
            if (red > bestRed + 8) { // clearly redder than the ground
                bestRed = red;
                best = x;
            }
        }
        if (best >= 0)
            return QPoint(best, y);
    }
    return QPoint(-1, -1);
}

// The face's pixels on the ring of the scale's marks (radius 51 to 60).
QImage MarkRing(const QImage &face)
{
    QImage ring = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ring.height(); ++y)
        for (int x = 0; x < ring.width(); ++x) {
            const double r = std::hypot(x + 0.5 - 65.0, y + 0.5 - 65.0);
            if (r < 51.0 || r > 60.0)
                ring.setPixel(x, y, 0u);
        }
    return ring;
}

// The face's pixel at radius r and angle (degrees counter-clockwise from 3 o'clock).
QRgb FaceAt(const QImage &face, double r, double degrees)
{
    const double t = qDegreesToRadians(degrees);
    return face.pixel(int(std::floor(65.0 + r * std::cos(t))), int(std::floor(65.0 - r * std::sin(t))));
}

bool Reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120; }

} // namespace

class TestWorldScene : public QObject {
    Q_OBJECT
private slots:
    // The car picture's left edge at 350 + 300 s / L, the marker's apex 100 px right of it.
    void theCarStandsOnTheTrackOfItsScale_data()
    {
        QTest::addColumn<float>("track");
        QTest::addColumn<float>("s");
        QTest::addColumn<int>("left");
        QTest::newRow("L = 100, at 50 m") << 100.0f << 50.0f << 500;
        QTest::newRow("L = 100, at -100 m") << 100.0f << -100.0f << 50;
        QTest::newRow("L = 1, at -0.5 m") << 1.0f << -0.5f << 200;
        QTest::newRow("L = 1000, at 250 m") << 1000.0f << 250.0f << 425;
        QTest::newRow("L = 10, at 5 m") << 10.0f << 5.0f << 500;
    }
    void theCarStandsOnTheTrackOfItsScale()
    {
        QFETCH(float, track);
        QFETCH(float, s);
        QFETCH(int, left);
        const QImage scene = Scene(s, 0.0f, track);
        QCOMPARE(FirstCarColumn(scene, 40), left);
        const QPoint apex = MarkerApex(scene);
        QVERIFY2(std::abs(apex.x() - (left + 100)) <= 1, qPrintable(QString::number(apex.x())));
        QVERIFY(apex.y() >= 97);
        QCOMPARE(MarkerColumn(s, track), double(left + 100));
    }

    // The picture depends on the car's place on the screen only: the same
    // columns give the same car, wheels turned alike, tree and marker, at ratio 1
    // and at a device pixel ratio; another place gives another picture.
    void oneScreenPlaceOnePicture_data()
    {
        QTest::addColumn<float>("track");
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("sameS"); // on the track of 10
        QTest::newRow("50 m of 100") << 100.0f << 50.0f << 5.0f;
        QTest::newRow("-0.3 m of 1, tilted") << 1.0f << -0.3f << -3.0f;
        QTest::newRow("125 m of 500") << 500.0f << 125.0f << 2.5f;
    }
    void oneScreenPlaceOnePicture()
    {
        QFETCH(float, track);
        QFETCH(float, s);
        QFETCH(float, sameS);
        QCOMPARE(PosToPixel(s, track), PosToPixel(sameS));
        const float a = 1.5f;
        const QImage scene = Scene(s, a, track);
        QCOMPARE(scene, Scene(sameS, a, DefaultScale));
        QVERIFY(scene != Scene(s, a, DefaultScale));

        const ScaledScenePictures sharp = ScenePicturesAt(2.0);
        QImage scaled, usual;
        RenderSceneScaled(scaled, QSize(990, 102), s, a, QColor::fromRgba(Face), sharp, QRect(), track);
        RenderSceneScaled(usual, QSize(990, 102), sameS, a, QColor::fromRgba(Face), sharp);
        QCOMPARE(scaled, usual);
    }

    // Frame after frame on another track, the kept scene is the one drawn whole.
    void framesOnATrackEqualTheSceneDrawnWhole_data()
    {
        QTest::addColumn<float>("track");
        QTest::newRow("L = 1") << 1.0f;
        QTest::newRow("L = 100") << 100.0f;
    }
    void framesOnATrackEqualTheSceneDrawnWhole()
    {
        QFETCH(float, track);
        const ScenePictures pictures = Pictures();
        SceneFrame frame;
        QImage kept(990, 102, QImage::Format_ARGB32);
        ScaledSceneFrame scaledFrame;
        QImage keptSharp;
        const ScaledScenePictures sharp = ScenePicturesAt(1.5);
        for (int k = 0; k <= 40; ++k) {
            const float s = track * float(k - 20) / 20.0f;
            const float a = float(k % 7) - 3.0f;
            frame.render(kept, s, a, QColor::fromRgba(Face), pictures, track);
            QCOMPARE(kept, Scene(s, a, track));
            scaledFrame.render(keptSharp, QSize(990, 102), s, a, QColor::fromRgba(Face), sharp, pictures, track);
            QImage whole;
            RenderSceneScaled(whole, QSize(990, 102), s, a, QColor::fromRgba(Face), sharp, QRect(), track);
            QCOMPARE(keptSharp, whole);
        }
    }

    // The major steps of the faces, the minor ones a quarter of them.
    void theDialsStepInNiceNumbers_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("speedStep");
        QTest::addColumn<double>("accelerationStep");
        QTest::newRow("10") << 10.0 << 2.0 << 5.0;
        QTest::newRow("50") << 50.0 << 10.0 << 25.0;
        QTest::newRow("1") << 1.0 << 0.2 << 0.5;
        QTest::newRow("2") << 2.0 << 0.5 << 1.0;
        QTest::newRow("1000") << 1000.0 << 200.0 << 500.0;
        QTest::newRow("36 (10 m/s in km/h)") << 36.0 << 10.0 << 20.0;
        QTest::newRow("3600 (1000 m/s in km/h)") << 3600.0 << 1000.0 << 2000.0;
        QTest::newRow("no number") << double(NAN) << 2.0 << 5.0;
    }
    void theDialsStepInNiceNumbers()
    {
        QFETCH(double, top);
        QFETCH(double, speedStep);
        QFETCH(double, accelerationStep);
        QCOMPARE(SpeedometerSteps(top).major, speedStep);
        QCOMPARE(SpeedometerSteps(top).minor, speedStep / 4.0);
        QCOMPARE(AccelerometerSteps(top).major, accelerationStep);
        QCOMPARE(AccelerometerSteps(top).minor, accelerationStep / 4.0);
    }

    // At 10 m/s and 10 m/s² the faces are the usual ones, at every ratio.
    void theDefaultFacesAreTheUsualOnes_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1.0);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("2") << qreal(2.0);
    }
    void theDefaultFacesAreTheUsualOnes()
    {
        QFETCH(qreal, ratio);
        QCOMPARE(SpeedometerFaceFor(10.0, QStringLiteral("m/s"), ratio), SpeedometerFaceAt(ratio));
        QCOMPARE(AccelerometerFaceFor(10.0, ratio), AccelerometerFaceAt(ratio));
        QCOMPARE(SpeedometerFaceFor(10.0, QStringLiteral("m/s"), ratio).devicePixelRatio(), ratio);
    }

    // A face of another scale with as many steps has its marks where the usual
    // face has them and other labels; in km/h the marks stand at the angles of
    // their km/h values, and the caption names the unit.
    void aFaceMarksItsScale()
    {
        const QImage usual = SpeedometerFace();
        const QImage fifty = SpeedometerFaceFor(50.0, QStringLiteral("m/s"), 1.0);
        QCOMPARE(MarkRing(fifty), MarkRing(usual));
        QVERIFY(fifty != usual);
        QCOMPARE(MarkRing(AccelerometerFaceFor(50.0, 1.0)), MarkRing(AccelerometerFace()));
        QVERIFY(AccelerometerFaceFor(50.0, 1.0) != AccelerometerFace());

        // 36 km/h: major marks every 10 km/h at 210 - 15 · (d · 10 / 36) degrees.
        const QImage kmh = SpeedometerFaceFor(36.0, QStringLiteral("km/h"), 1.0);
        for (const double d : {10.0, 20.0, 30.0}) {
            const double degrees = 210.0 - 15.0 * (d * 10.0 / 36.0);
            QVERIFY2(Reddish(FaceAt(kmh, 55.5, degrees)), qPrintable(QString::number(d)));
            QVERIFY2(!Reddish(FaceAt(usual, 55.5, degrees)), qPrintable(QString::number(d)));
        }
        QVERIFY(kmh != SpeedometerFaceFor(36.0, QStringLiteral("m/s"), 1.0));
    }

    // The needle shows value · 10 / scale over the angles of ±10.
    void theNeedleFollowsTheScale_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("reading");
        QTest::newRow("50 of 50") << 50.0f << 50.0f << 10.0f;
        QTest::newRow("-25 of 50") << -25.0f << 50.0f << -5.0f;
        QTest::newRow("beyond 1") << 3.0f << 1.0f << 10.0f;
        QTest::newRow("0.25 of 1") << 0.25f << 1.0f << 2.5f;
        QTest::newRow("not a number") << float(NAN) << 50.0f << -10.0f;
        QTest::newRow("7.3 of 10") << 7.3f << 10.0f << 7.3f;
        QTest::newRow("beyond 10") << 12.0f << 10.0f << 10.0f;
    }
    void theNeedleFollowsTheScale()
    {
        QFETCH(float, value);
        QFETCH(float, scale);
        QFETCH(float, reading);
        QCOMPARE(DialReading(value, scale), reading);
        QCOMPARE(SpeedometerTip(DialReading(value, scale)), SpeedometerTip(reading));
        if (scale == 10.0f)
            QCOMPARE(DialReading(value, scale), ClampDialValue(value));
    }

    // The values tell v in the unit chosen; everything else stays.
    void theValuesTellTheSpeedInItsUnit_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("line");
        QTest::newRow("m/s") << 2.5 << int(SpeedUnit::MetresPerSecond) << QStringLiteral("v = 2,50 m/s");
        QTest::newRow("km/h") << 2.5 << int(SpeedUnit::KilometresPerHour) << QStringLiteral("v = 9,00 km/h");
        QTest::newRow("km/h, backwards") << -12.5 << int(SpeedUnit::KilometresPerHour)
                                         << QStringLiteral("v = \u221245,00 km/h");
    }
    void theValuesTellTheSpeedInItsUnit()
    {
        QFETCH(double, v);
        QFETCH(int, unit);
        QFETCH(QString, line);
        const QStringList lines = ValuesLines(3.2, 1.5, v, 0.4, true, SpeedUnit(unit));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("t = 3,20 s"));
        QCOMPARE(lines[1], QStringLiteral("s = 1,50 m"));
        QCOMPARE(lines[2], line);
        QCOMPARE(lines[3], QStringLiteral("a = 0,40 m/s²"));

        QImage metres(990, 102, QImage::Format_ARGB32), told(990, 102, QImage::Format_ARGB32);
        metres.fill(0xFFFFFFFFu);
        told.fill(0xFFFFFFFFu);
        PaintValues(metres, 3.2, 1.5, v, 0.4, true);
        PaintValues(told, 3.2, 1.5, v, 0.4, true, SpeedUnit(unit));
        QCOMPARE(told == metres, SpeedUnit(unit) == SpeedUnit::MetresPerSecond);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestWorldScene test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_worldscene.moc"
