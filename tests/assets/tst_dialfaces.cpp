// The dial faces under the layers the dials draw on every tick: the zero labels and the
// captions that name each dial's quantity and unit must stay readable while the needle,
// its tail and the accelerometer's hanging tree move over the face.
#include "dialfaces.h"
#include "dials.h"

#include <QPainter>
#include <QtMath>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Face = std::function<QImage()>;
using Layer = std::function<void(QImage &, float)>;

// The window colour the display blends the face over.
constexpr QRgb Window = 0xFFF0F0F0;

constexpr double SpeedZero = 210.0;  // degrees counter-clockwise from 3 o'clock
constexpr double AccelZero = 90.0;

// The zero label's ink is looked for this far either side of its ray; the neighbouring
// labels stand 30 degrees away and are coloured, not black.
constexpr double ZeroSector = 20.0;

// Text ink: opaque, dark and neutral, down to the half-covered pixels at the glyphs' edges.
// Positive and negative labels are red or blue even where they blend into the grey, so
// only the zero label, the zero mark, the rim and the captions qualify.
bool IsInk(QRgb px)
{
    const int hi = std::max({qRed(px), qGreen(px), qBlue(px)});
    const int lo = std::min({qRed(px), qGreen(px), qBlue(px)});
    return qAlpha(px) == 255 && hi <= 140 && hi - lo <= 24;
}

double RadiusOf(QPoint p) { return std::hypot(p.x() + 0.5 - 65, p.y() + 0.5 - 65); }

double DegreesOff(QPoint p, double degrees)
{
    const double at = qRadiansToDegrees(std::atan2(65 - (p.y() + 0.5), p.x() + 0.5 - 65));
    return std::abs(std::remainder(at - degrees, 360.0));
}

// The zero label: black ink near its ray, inside the marks.
std::vector<QPoint> ZeroLabelInk(const QImage &face, double zeroDegrees)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QPoint p(x, y);
            if (IsInk(face.pixel(p)) && RadiusOf(p) >= 28 && RadiusOf(p) <= 50.5
                && DegreesOff(p, zeroDegrees) <= ZeroSector)
                ink.push_back(p);
        }
    return ink;
}

// The caption: all other dark ink inside the rim, away from the zero label and its mark.
std::vector<QPoint> CaptionInk(const QImage &face, double zeroDegrees)
{
    std::vector<QPoint> ink;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QPoint p(x, y);
            if (IsInk(face.pixel(p)) && RadiusOf(p) < 61.5 && DegreesOff(p, zeroDegrees) > ZeroSector)
                ink.push_back(p);
        }
    return ink;
}

QRect BoundsOf(const std::vector<QPoint> &points)
{
    QRect box;
    for (const QPoint p : points)
        box |= QRect(p, QSize(1, 1));
    return box;
}

// The ink and the ring of pixels around it: a glyph that the needle touches no longer
// reads cleanly even where its own pixels survive.
std::vector<QPoint> WithSurroundings(const std::vector<QPoint> &ink)
{
    std::vector<QPoint> area;
    for (const QPoint p : ink)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                area.push_back(p + QPoint(dx, dy));
    std::sort(area.begin(), area.end(), [](QPoint a, QPoint b) { return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x()); });
    area.erase(std::unique(area.begin(), area.end()), area.end());
    return area;
}

// What the display shows: the window colour, the face and the layer, each blended over
// the one before by its alpha.
QImage Composite(const QImage &face, const QImage &layer)
{
    QImage shown(face.size(), QImage::Format_ARGB32);
    shown.fill(Window);
    QPainter painter(&shown);
    painter.drawImage(0, 0, face);
    if (!layer.isNull())
        painter.drawImage(0, 0, layer);
    painter.end();
    return shown;
}

QImage LayerFor(const Layer &draw, float value)
{
    QImage layer(130, 130, QImage::Format_ARGB32);
    draw(layer, value);
    return layer;
}

// The first pixel of area that the layer changes on the display, if any.
std::optional<QPoint> FirstChanged(const QImage &face, const QImage &layer, const std::vector<QPoint> &area)
{
    const QImage bare = Composite(face, QImage());
    const QImage shown = Composite(face, layer);
    for (const QPoint p : area)
        if (bare.valid(p) && bare.pixel(p) != shown.pixel(p))
            return p;
    return std::nullopt;
}

enum class Label { Zero, Caption };

} // namespace

Q_DECLARE_METATYPE(Face)
Q_DECLARE_METATYPE(Layer)
Q_DECLARE_METATYPE(Label)

class TestDialFaces : public QObject {
    Q_OBJECT

private slots:
    void captionWritten_data();
    void captionWritten();
    void labelReadableOverTheLayer_data();
    void labelReadableOverTheLayer();
    void captionClearOfEveryValue_data();
    void captionClearOfEveryValue();
    void zeroLabelBesideItsMark_data();
    void zeroLabelBesideItsMark();
};

void TestDialFaces::captionWritten_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<double>("zeroDegrees");
    QTest::addColumn<double>("fromDegrees");
    QTest::addColumn<double>("toDegrees");
    // the gap between the ends of the scale, 10 at 60 and -10 at 0 degrees
    QTest::newRow("speedometer") << Face(SpeedometerFace) << SpeedZero << 0.0 << 60.0;
    // between -10 at 10 o'clock and 9 o'clock: the lower half is the tree's
    QTest::newRow("accelerometer") << Face(AccelerometerFace) << AccelZero << 150.0 << 180.0;
}

// One line of small dark text of about eight characters, inside the disc and within the
// sector of the face that the scale leaves free.
void TestDialFaces::captionWritten()
{
    QFETCH(Face, face);
    QFETCH(double, zeroDegrees);
    QFETCH(double, fromDegrees);
    QFETCH(double, toDegrees);
    const std::vector<QPoint> ink = CaptionInk(face(), zeroDegrees);
    const QRect box = BoundsOf(ink);
    QVERIFY2(ink.size() >= 40, qPrintable(QString::number(ink.size())));
    QVERIFY2(box.width() >= 24 && box.width() <= 50, qPrintable(QString::number(box.width())));
    QVERIFY2(box.height() >= 5 && box.height() <= 12, qPrintable(QString::number(box.height())));
    const double middle = (fromDegrees + toDegrees) / 2;
    for (const QPoint p : ink)
        QVERIFY2(DegreesOff(p, middle) <= (toDegrees - fromDegrees) / 2,
                 qPrintable(QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y())));
}

void TestDialFaces::labelReadableOverTheLayer_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<Layer>("layer");
    QTest::addColumn<double>("zeroDegrees");
    QTest::addColumn<Label>("label");
    QTest::addColumn<float>("value");
    const struct {
        const char *name;
        Face face;
        Layer layer;
        double zero;
    } dials[] = {{"speedometer", SpeedometerFace, DrawSpeedometer, SpeedZero},
                 {"accelerometer", AccelerometerFace, DrawAccelerometer, AccelZero}};
    for (const auto &dial : dials)
        for (const auto &[labelName, label] : {std::pair<const char *, Label>("zero label", Label::Zero),
                                               std::pair<const char *, Label>("caption", Label::Caption)})
            for (const float value : {0.0f, -10.0f, 10.0f, -25.0f, 25.0f})
                QTest::addRow("%s, %s, value %g", dial.name, labelName, double(value))
                    << dial.face << dial.layer << dial.zero << label << value;
}

// At rest and at both ends of the scale (and beyond, where the value is clamped) the
// label's ink and the pixels around it look the same with the layer as without.
void TestDialFaces::labelReadableOverTheLayer()
{
    QFETCH(Face, face);
    QFETCH(Layer, layer);
    QFETCH(double, zeroDegrees);
    QFETCH(Label, label);
    QFETCH(float, value);
    const QImage image = face();
    const std::vector<QPoint> ink =
        label == Label::Zero ? ZeroLabelInk(image, zeroDegrees) : CaptionInk(image, zeroDegrees);
    QVERIFY2(ink.size() >= (label == Label::Zero ? 8u : 40u), qPrintable(QString::number(ink.size())));
    const std::optional<QPoint> changed = FirstChanged(image, LayerFor(layer, value), WithSurroundings(ink));
    QVERIFY2(!changed, qPrintable(changed ? QStringLiteral("(%1,%2)").arg(changed->x()).arg(changed->y()) : QString()));
}

void TestDialFaces::captionClearOfEveryValue_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<Layer>("layer");
    QTest::addColumn<double>("zeroDegrees");
    QTest::newRow("speedometer") << Face(SpeedometerFace) << Layer(DrawSpeedometer) << SpeedZero;
    QTest::newRow("accelerometer") << Face(AccelerometerFace) << Layer(DrawAccelerometer) << AccelZero;
}

// The caption stands where nothing on the layer ever goes: needle, tail, hub and tree
// leave it and its surroundings untouched for every value on the scale, in steps of
// 1/8 that resolve the needle's sweep to well under a pixel at the caption's radius.
void TestDialFaces::captionClearOfEveryValue()
{
    QFETCH(Face, face);
    QFETCH(Layer, layer);
    QFETCH(double, zeroDegrees);
    const std::vector<QPoint> area = WithSurroundings(CaptionInk(face(), zeroDegrees));
    QVERIFY(area.size() >= 100u);
    for (int step = -80; step <= 80; ++step) {
        const float value = float(step) / 8.0f;
        const QImage drawn = LayerFor(layer, value);
        for (const QPoint p : area)
            QVERIFY2(qAlpha(drawn.pixel(p)) == 0,
                     qPrintable(QStringLiteral("value %1 at (%2,%3)").arg(double(value)).arg(p.x()).arg(p.y())));
    }
}

void TestDialFaces::zeroLabelBesideItsMark_data()
{
    QTest::addColumn<Face>("face");
    QTest::addColumn<Layer>("layer");
    QTest::addColumn<double>("zeroDegrees");
    QTest::newRow("speedometer") << Face(SpeedometerFace) << Layer(DrawSpeedometer) << SpeedZero;
    QTest::newRow("accelerometer") << Face(AccelerometerFace) << Layer(DrawAccelerometer) << AccelZero;
}

// The zero label moves aside only as far as it must: its ink comes within 4 px of the
// resting needle, so it still reads as the label of the mark the needle points at.
void TestDialFaces::zeroLabelBesideItsMark()
{
    QFETCH(Face, face);
    QFETCH(Layer, layer);
    QFETCH(double, zeroDegrees);
    const std::vector<QPoint> ink = ZeroLabelInk(face(), zeroDegrees);
    QVERIFY(!ink.empty());
    const QImage resting = LayerFor(layer, 0.0f);
    double nearest = 1e9;
    for (int y = 0; y < resting.height(); ++y)
        for (int x = 0; x < resting.width(); ++x)
            if (qAlpha(resting.pixel(x, y)) > 0)
                for (const QPoint p : ink)
                    nearest = std::min(nearest, std::hypot(double(p.x() - x), double(p.y() - y)));
    QVERIFY2(nearest <= 4.0, qPrintable(QString::number(nearest)));
}

QTEST_MAIN(TestDialFaces)
#include "tst_dialfaces.moc"
