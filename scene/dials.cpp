// Drawing the dial layers with an anti-aliased QPainter; the layers hold
// straight-alpha ARGB32. Angles are held as 32-bit floats before their sines are taken;
// at a = 10 that float lies just above 60 degrees, which is why the
// accelerometer's needle ends at (113, 38) and not (113, 37).
#include "dials.h"

#include "motionrecord.h"
#include "pixelrows.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <unordered_map>

namespace {

constexpr double Cx = 65.0;
constexpr double Cy = 65.0;
constexpr QRgb LayerClear = 0x00C0C0C0;
constexpr QRgb TreeGreen = 0xFF00FF00;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb CoverGrey = 0xFF505050; // the "?" of a covered dial, the grey of a prediction
constexpr int CoverPixelSize = 64;

void FillPolygon(QPainter &painter, const QPolygonF &polygon, QColor colour)
{
    QPainterPath path; // even-odd by default
    path.addPolygon(polygon);
    path.closeSubpath();
    painter.fillPath(path, colour);
}

void FillHub(QPainter &painter, QRgb hubGrey, QColor colour)
{
    FillPolygon(painter, DialCircle(Cx, Cy, 12.5), QColor::fromRgba(hubGrey));
    FillPolygon(painter, DialCircle(Cx, Cy, 9.0), colour);
}

// The grey hub ring, the coloured hub and the needle, common to both dials;
// the hub left out where it lies on the layer already.
void DrawHubAndNeedle(QPainter &painter, QRgb hubGrey, QColor colour, double E, double N, bool hubPlaced = false)
{
    if (!hubPlaced)
        FillHub(painter, hubGrey, colour);
    FillPolygon(painter, NeedlePolygon(E, N), colour);
}

// The hub's two discs come first on a clear layer, so for one pair of colours
// and one device pixel ratio they are the same pixels every time: they are kept,
// cut to the pixels they touch, and copied in instead of filled again.
struct HubDiscs {
    QImage pixels; // premultiplied
    QPoint at;     // where they lie on the layer
};

const HubDiscs &KeptHubDiscs(QRgb hubGrey, QColor colour, QSize layer, qreal ratio)
{
    struct Key {
        quint64 colours;
        qreal ratio;
        QSize layer;
        bool operator==(const Key &o) const { return colours == o.colours && ratio == o.ratio && layer == o.layer; }
    };
    struct Hash {
        std::size_t operator()(const Key &k) const
        {
            return std::hash<quint64>()(k.colours) ^ std::hash<qreal>()(k.ratio) ^ std::size_t(k.layer.width());
        }
    };
    static std::unordered_map<Key, HubDiscs, Hash> kept;
    const Key key{(quint64(hubGrey) << 32) | colour.rgba(), ratio, layer};
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= 64) // a slow sweep through the shades of red and blue
            kept.clear();
        // The discs (radius 12.5 about the centre) touch no pixel beyond HubReach
        // logical pixels from the layer's corner: painted on a layer cut there
        // they are the same pixels as on the whole layer.
        constexpr double HubReach = Cx + 14.0;
        const int end = qCeil(HubReach * ratio) + 1;
        QImage discs(std::min(layer.width(), end), std::min(layer.height(), end), QImage::Format_ARGB32_Premultiplied);
        discs.setDevicePixelRatio(ratio);
        discs.fill(0u);
        {
            QPainter painter(&discs);
            painter.setRenderHint(QPainter::Antialiasing);
            FillHub(painter, hubGrey, colour);
        }
        // Every pixel the discs touch; the rest of a clear layer stays 0.
        const QRect touched = NonZeroBox(discs);
        it = kept.emplace(key, HubDiscs{discs.copy(touched), touched.topLeft()}).first;
    }
    return it->second;
}

// Paints the parts on a layer that holds nothing yet (premultiplied, all 0):
// the hub's discs copied in, then the rest painted with anti-aliasing.
template <typename Parts>
void PaintOnClearLayer(QImage &layer, Parts parts, QRgb hubGrey, QColor hubColour)
{
    const HubDiscs &discs = KeptHubDiscs(hubGrey, hubColour, layer.size(), layer.devicePixelRatio());
    CopyPixels(layer, discs.at, discs.pixels);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    parts(painter, true);
}

// Clears the layer and has draw paint on it with anti-aliasing. Qt paints such
// shapes many times faster on premultiplied pixels, so the layer is painted as
// premultiplied and turned back to straight alpha afterwards; pixels nothing
// covered end up as the clear colour 0x00C0C0C0.
// A layer that is already premultiplied stays so: it goes to the screen as it
// is, without a turn to straight alpha and back.
// The hub's discs are copied in first (see PaintOnClearLayer).
template <typename Draw>
void PaintLayer(QImage &layer, Draw draw, QRgb hubGrey, QColor hubColour)
{
    const bool premultiplied = layer.format() == QImage::Format_ARGB32_Premultiplied;
    if (!premultiplied && layer.format() != QImage::Format_ARGB32)
        layer = layer.convertToFormat(QImage::Format_ARGB32);
    layer.fill(0u);
    layer.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    PaintOnClearLayer(layer, draw, hubGrey, hubColour);
    if (premultiplied)
        return;
    layer.reinterpretAsFormat(QImage::Format_ARGB32);
    const int w = layer.width();
    const int h = layer.height();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                line[x] = LayerClear;
            else if (alpha < 255)
                line[x] = qUnpremultiply(line[x]);
        }
    }
}

// Radius and angular offset (radians) of the tree's points Q1..Q15 around the hub.
struct TreePoint {
    double r, o;
};
constexpr TreePoint TreeOutline[15] = {
    {20, 0},     {30, 0.27},   {29, 0.1},   {40, 0.3},   {39, 0.15},
    {53, 0.35},  {50, 0.1},    {55, 0.1},   {55, -0.1},  {50, -0.1},
    {53, -0.35}, {39, -0.15},  {40, -0.3},  {29, -0.1},  {30, -0.27},
};

// Q0 is the hub, Q1 the tip of the tree and Q16 = Q1; Q0-Q1 is the string,
// which has no area and shows only through the outline.
QPainterPath TreePath(double phi)
{
    QPainterPath path;
    path.moveTo(Cx, Cy);
    for (const TreePoint &q : TreeOutline)
        path.lineTo(Cx - q.r * std::sin(phi + q.o), Cy + q.r * std::cos(phi + q.o));
    path.lineTo(Cx - TreeOutline[0].r * std::sin(phi), Cy + TreeOutline[0].r * std::cos(phi));
    path.closeSubpath();
    return path;
}

// The band of the tree's 3 px outline with round joins, hanging straight: every
// point that the non-zero rule puts inside the stroke, as one shape without
// overlaps. Filling Qt's stroke directly counts the coverage of each piece of
// it where pieces overlap (at every joint, and along the string, which the
// outline runs down and back up), so the edges of the string came out
// solid where a 3 px line half covers a pixel. Made once, at four times the
// size so that the round joints keep their shape when they are cut into
// straight pieces, and turned about the hub with the tree.
const QPainterPath &TreeOutlineBand()
{
    static const QPainterPath band = [] {
        constexpr double Fine = 4.0;
        QPainterPathStroker stroker;
        stroker.setWidth(3.0 * Fine);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return stroker.createStroke(TreePath(0.0) * QTransform::fromScale(Fine, Fine)).simplified()
               * QTransform::fromScale(1.0 / Fine, 1.0 / Fine);
    }();
    return band;
}

// The speedometer's tip vector (E, -N): v sits at 210 - 15 v degrees
// counter-clockwise from 3 o'clock.
void SpeedometerVector(float v, float &E, float &N)
{
    const float theta = float((210.0 - 15.0 * double(ClampDialValue(v))) / 180.0 * M_PI);
    E = float(55.0 * std::cos(double(theta)));
    N = float(55.0 * std::sin(double(theta)));
}

// The accelerometer's angle: a sits at 6 a degrees clockwise from 12 o'clock.
float AccelerometerAngle(float a) { return float(6.0 * double(ClampDialValue(a)) / 180.0 * M_PI); }

// The accelerometer's tip vector (U, -V), snapped to whole pixels.
void AccelerometerVector(float phi, int &U, int &V)
{
    U = RoundEven(55.0 * std::sin(double(phi)));
    V = RoundEven(55.0 * std::cos(double(phi)));
}

} // namespace

QPointF SpeedometerTip(float v)
{
    float E, N;
    SpeedometerVector(v, E, N);
    return QPointF(Cx + E, Cy - N);
}

QPoint AccelerometerTip(float a)
{
    int U, V;
    AccelerometerVector(AccelerometerAngle(a), U, V);
    return QPoint(int(Cx) + U, int(Cy) - V);
}

float ClampDialValue(float x)
{
    if (x > 10.0f)
        x = 10.0f;
    if (!(x >= -10.0f))
        x = -10.0f;
    return x;
}

float DialReading(float x, float scale)
{
    return ClampDialValue(scale == 10.0f ? x : static_cast<float>(double(x) * 10.0 / double(scale)));
}

QColor ValueColour(float x)
{
    if (x > 1.0f)
        return QColor::fromRgba(0xFFFF0000);
    if (x < -1.0f)
        return QColor::fromRgba(0xFF0000FF);
    if (x > 0.0f)
        return QColor(RoundEven(255.0 * double(x)), 0, 0);
    return QColor(0, 0, RoundEven(-255.0 * double(x)));
}

QPolygonF DialCircle(double cx, double cy, double r)
{
    QPolygonF circle;
    circle.reserve(100);
    for (int k = 0; k < 100; ++k) {
        const double t = 2.0 * M_PI * k / 100.0;
        circle << QPointF(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    return circle;
}

QPolygonF NeedlePolygon(double E, double N)
{
    return QPolygonF{
        QPointF(Cx + E - N / 50.0, Cy - N - E / 50.0),
        QPointF(Cx - E / 2.5 - N / 12.5, Cy + N / 2.5 - E / 12.5),
        QPointF(Cx - E / 2.5 + N / 12.5, Cy + N / 2.5 + E / 12.5),
        QPointF(Cx + E + N / 50.0, Cy - N + E / 50.0),
    };
}

namespace {

constexpr QRgb SpeedometerHubGrey = 0xFF7F7F7F;
constexpr QRgb AccelerometerHubGrey = 0xFF808080;

void SpeedometerParts(QPainter &painter, float v, bool hubPlaced)
{
    v = ClampDialValue(v);
    float E, N;
    SpeedometerVector(v, E, N);
    DrawHubAndNeedle(painter, SpeedometerHubGrey, ValueColour(v), E, N, hubPlaced);
}

void AccelerometerParts(QPainter &painter, float a, bool hubPlaced)
{
    a = ClampDialValue(a);
    const float phi = AccelerometerAngle(a);
    int U, V;
    AccelerometerVector(phi, U, V);
    DrawHubAndNeedle(painter, AccelerometerHubGrey, ValueColour(a), U, V, hubPlaced);

    // The tree swings against the needle by the same angle: filled, then outlined.
    painter.fillPath(TreePath(double(phi)), QColor::fromRgba(TreeGreen));
    painter.fillPath(TreeOutlineBand() * QTransform().translate(Cx, Cy).rotateRadians(double(phi)).translate(-Cx, -Cy),
                     QColor::fromRgba(Black));

    // The pin on which needle and string hang.
    FillPolygon(painter, DialCircle(Cx, Cy, 3.0), QColor::fromRgba(Black));
}

} // namespace

void PrepareDialShapes() { TreeOutlineBand(); }

void PaintSpeedometerParts(QPainter &painter, float v) { SpeedometerParts(painter, v, false); }

void PaintAccelerometerParts(QPainter &painter, float a) { AccelerometerParts(painter, a, false); }

void PaintSpeedometerLayer(QImage &clearLayer, float v)
{
    PaintOnClearLayer(
        clearLayer, [v](QPainter &painter, bool hubPlaced) { SpeedometerParts(painter, v, hubPlaced); },
        SpeedometerHubGrey, ValueColour(ClampDialValue(v)));
}

void PaintAccelerometerLayer(QImage &clearLayer, float a)
{
    PaintOnClearLayer(
        clearLayer, [a](QPainter &painter, bool hubPlaced) { AccelerometerParts(painter, a, hubPlaced); },
        AccelerometerHubGrey, ValueColour(ClampDialValue(a)));
}

void DrawSpeedometer(QImage &tachoLayer, float v)
{
    if (tachoLayer.isNull())
        return;
    PaintLayer(
        tachoLayer, [v](QPainter &painter, bool hubPlaced) { SpeedometerParts(painter, v, hubPlaced); },
        SpeedometerHubGrey, ValueColour(ClampDialValue(v)));
}

void DrawAccelerometer(QImage &beschlLayer, float a)
{
    if (beschlLayer.isNull())
        return;
    PaintLayer(
        beschlLayer, [a](QPainter &painter, bool hubPlaced) { AccelerometerParts(painter, a, hubPlaced); },
        AccelerometerHubGrey, ValueColour(ClampDialValue(a)));
}

void PaintCoveredDialParts(QPainter &painter)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(CoverPixelSize);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(CoverGrey));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(QRectF(0, 0, 2 * Cx, 2 * Cy), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawCoveredDial(QImage &layer)
{
    if (layer.isNull())
        return;
    layer.fill(layer.format() == QImage::Format_ARGB32_Premultiplied ? 0u : LayerClear);
    QPainter painter(&layer);
    PaintCoveredDialParts(painter);
}
