// Paints the two dial faces. Angles here are degrees counter-clockwise from 3 o'clock on
// the screen, so a point at radius r and angle t lies at (65 + r cos t, 65 - r sin t).
#include "dialfaces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int FaceSize = 130;
const QPointF Centre(65.0, 65.0);

constexpr double OuterRadius = 65.0;  // outer edge of the black rim
constexpr double DiscRadius = 63.0;   // inner edge of the rim, end of the grey gradient
constexpr double MajorInner = 52.0;
constexpr double MajorOuter = 59.0;
constexpr double MajorWidth = 2.5;
constexpr double MinorInner = 55.5;
constexpr double MinorOuter = 58.5;
constexpr double MinorWidth = 1.2;
constexpr double LabelOuter = 48.5;   // labels keep just clear of the major marks
constexpr double ZeroLabelGap = 2.0;  // between the resting needle and the zero label's ink
constexpr int CaptionSize = 10;
const QColor CaptionColour(40, 40, 40);

QColor ScaleColour(double value)
{
    if (value > 0)
        return QColor(255, 0, 0);
    if (value < 0)
        return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

QPointF AtAngle(double radius, double degrees)
{
    const double t = qDegreesToRadians(degrees);
    return Centre + QPointF(radius * std::cos(t), -radius * std::sin(t));
}

// Starts painting a new face: black disc for the rim, grey gradient inside it. The painter
// works in the face's logical pixels whatever the image's device pixel ratio.
void BeginFace(QPainter &painter, QImage &image, qreal ratio)
{
    image = QImage(qCeil(FaceSize * ratio), qCeil(FaceSize * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(Centre, OuterRadius, OuterRadius);
    QRadialGradient shade(Centre, DiscRadius);
    shade.setColorAt(0.0, QColor(235, 235, 235));
    shade.setColorAt(1.0, QColor(249, 249, 249));
    painter.setBrush(shade);
    painter.drawEllipse(Centre, DiscRadius, DiscRadius);
}

void DrawMark(QPainter &painter, double degrees, bool major, const QColor &colour)
{
    QPen pen(colour, major ? MajorWidth : MinorWidth, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    if (major)
        painter.drawLine(AtAngle(MajorInner, degrees), AtAngle(MajorOuter, degrees));
    else
        painter.drawLine(AtAngle(MinorInner, degrees), AtAngle(MinorOuter, degrees));
}

QFont LabelFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(10);
    return font;
}

// Half the width of the needle that the dials draw over the face, at a distance from the
// centre: 2.2 px wide at its tip 55 px out, widening evenly to 8.8 px at its tail 22 px behind.
double NeedleHalfWidth(double radius)
{
    return 1.1 + (55.0 - radius) * 3.3 / 77.0;
}

// Centres the digits' ink box on the ray so that its edge nearest the rim stays at
// LabelOuter, whatever the label's width and the ray's direction. A label that must stay
// readable under the needle resting on its ray moves aside, counter-clockwise, just far
// enough that the needle passes ZeroLabelGap clear of its ink.
void DrawLabel(QPainter &painter, double degrees, const QString &text, const QColor &colour, bool besideNeedle)
{
    QPainterPath glyphs;
    glyphs.addText(0, 0, LabelFont(), text);
    const QRectF ink = glyphs.boundingRect();
    const double t = qDegreesToRadians(degrees);
    const double c = std::abs(std::cos(t));
    const double s = std::abs(std::sin(t));
    const double alongRay = c * ink.width() / 2 + s * ink.height() / 2;
    const double acrossRay = s * ink.width() / 2 + c * ink.height() / 2;
    const double radius = LabelOuter - alongRay;
    QPointF where = AtAngle(radius, degrees);
    if (besideNeedle) {
        const double aside = NeedleHalfWidth(radius - alongRay) + ZeroLabelGap + acrossRay;
        where += aside * QPointF(-std::sin(t), -std::cos(t));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(glyphs.translated(where - ink.center()));
}

// What a face says about its quantity, and where: centred on `centre`, in a part of the
// face that the needle, its tail and the tree never reach and that holds at most `room`.
struct Caption {
    QString symbol;
    QString rest;
    QPointF centre;
    QSizeF room;
};

// Writes the caption, such as "v in m/s", with the quantity's symbol in italics and the
// rest upright, shrunk if another font's glyphs would not fit its room.
void DrawCaption(QPainter &painter, const Caption &caption)
{
    const QString &symbol = caption.symbol;
    QFont upright(QStringLiteral("Arial"));
    upright.setPixelSize(CaptionSize);
    QFont italic = upright;
    italic.setItalic(true);
    QPainterPath text;
    text.addText(0, 0, italic, symbol);
    text.addText(QFontMetricsF(italic).horizontalAdvance(symbol), 0, upright, caption.rest);
    const QRectF ink = text.boundingRect();
    const double scale =
        std::min({1.0, caption.room.width() / ink.width(), caption.room.height() / ink.height()});
    QTransform place;
    place.translate(caption.centre.x(), caption.centre.y());
    place.scale(scale, scale);
    place.translate(-ink.center().x(), -ink.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(CaptionColour);
    painter.drawPath(place.map(text));
}

// A label's text: whole numbers as they are, others with the decimal mark of the
// interface (a comma, an English interface's point), as the diagrams write them.
QString LabelText(double value)
{
    if (value == std::round(value))
        return QString::number(qRound64(value));
    QString digits = QString::number(value, 'g', 6);
    const QLocale locale;
    digits.replace(QLatin1Char('.'),
                   locale.language() == QLocale::English ? locale.decimalPoint() : QStringLiteral(","));
    return digits;
}

// Marks from -top to top in steps of `step`, major where the value is a multiple of
// `majorEvery`; `angleOf` places a value on the dial. The needle rests on zero, so the
// zero label stands beside its ray.
template <typename AngleOf>
QImage PaintFace(double top, double step, double majorEvery, AngleOf angleOf, const Caption &caption, qreal ratio)
{
    QImage image;
    QPainter painter;
    BeginFace(painter, image, ratio);
    const int marks = int(std::floor(top / step + 1e-9));
    for (int i = -marks; i <= marks; ++i) {
        const double value = i * step;
        const double ratio = value / majorEvery;
        const bool major = std::abs(ratio - std::round(ratio)) < 1e-9;
        const QColor colour = ScaleColour(value);
        DrawMark(painter, angleOf(value), major, colour);
        if (major)
            DrawLabel(painter, angleOf(value), i == 0 ? QStringLiteral("0") : LabelText(value), colour, i == 0);
    }
    DrawCaption(painter, caption);
    painter.end();
    QImage face = image.convertToFormat(QImage::Format_ARGB32);
    face.setDevicePixelRatio(ratio);
    return face;
}

bool IsPlainRatio(qreal ratio) { return ratio == 1.0 || !(ratio > 0.0) || !std::isfinite(ratio); }

// The faces of one dial at the ratios asked for so far.
class RatioCache {
public:
    template <typename Paint>
    QImage at(qreal ratio, Paint paint)
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_images.constFind(ratio);
        if (it == m_images.constEnd())
            it = m_images.insert(ratio, paint(ratio));
        return *it;
    }

private:
    QMutex m_mutex;
    QHash<qreal, QImage> m_images;
};

QImage PaintSpeedometerFor(double top, const QString &unit, qreal ratio)
{
    // The caption fills the outer part of the gap between the ends; the needle's tail
    // sweeps the inner part.
    const DialSteps steps = SpeedometerSteps(top);
    return PaintFace(top, steps.minor, steps.major, [top](double v) { return 210.0 - 15.0 * (v * 10.0 / top); },
                     Caption{QStringLiteral("v"), QStringLiteral(" in ") + unit, QPointF(104.5, 47.0),
                             QSizeF(34.0, 9.0)},
                     ratio);
}

QImage PaintAccelerometerFor(double top, qreal ratio)
{
    // 6 a degrees clockwise from 12 o'clock is 90 - 6 a counter-clockwise from 3 o'clock.
    // The caption sits just above 9 o'clock, under the needle's reach at -top; the lower
    // half, where the tree swings, stays empty.
    const DialSteps steps = AccelerometerSteps(top);
    return PaintFace(top, steps.minor, steps.major, [top](double a) { return 90.0 - 6.0 * (a * 10.0 / top); },
                     Caption{QStringLiteral("a"), QStringLiteral(" in m/s²"), QPointF(24.5, 61.0), QSizeF(38.0, 9.0)},
                     ratio);
}

QImage PaintSpeedometer(qreal ratio) { return PaintSpeedometerFor(10.0, QStringLiteral("m/s"), ratio); }

QImage PaintAccelerometer(qreal ratio) { return PaintAccelerometerFor(10.0, ratio); }

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that divides top into
// at most `parts` on each side of zero.
double NiceStep(double top, int parts)
{
    const double least = top / parts;
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;; power *= 10.0)
        for (const double m : {1.0, 2.0, 2.5, 5.0})
            if (m * power >= least * (1.0 - 1e-9))
                return m * power;
}

DialSteps StepsFor(double top, int parts)
{
    if (!(top > 0.0) || !std::isfinite(top))
        top = 10.0;
    const double major = NiceStep(top, parts);
    return DialSteps{major, major / 4.0};
}

} // namespace

QImage SpeedometerFace()
{
    static const QImage face = PaintSpeedometer(1.0);
    return face;
}

QImage AccelerometerFace()
{
    static const QImage face = PaintAccelerometer(1.0);
    return face;
}

QImage SpeedometerFaceAt(qreal ratio)
{
    static RatioCache cache;
    return IsPlainRatio(ratio) ? SpeedometerFace() : cache.at(ratio, PaintSpeedometer);
}

QImage AccelerometerFaceAt(qreal ratio)
{
    static RatioCache cache;
    return IsPlainRatio(ratio) ? AccelerometerFace() : cache.at(ratio, PaintAccelerometer);
}

DialSteps SpeedometerSteps(double top) { return StepsFor(top, 5); }

DialSteps AccelerometerSteps(double top) { return StepsFor(top, 2); }

namespace {

// The faces of other ranges asked for so far, by range, unit and ratio: painted
// once each, as the usual faces are.
QImage KeptFace(const QString &key, const std::function<QImage()> &paint)
{
    static QMutex mutex;
    static QHash<QString, QImage> faces;
    QMutexLocker lock(&mutex);
    auto it = faces.constFind(key);
    if (it == faces.constEnd())
        it = faces.insert(key, paint());
    return *it;
}

QString FaceKey(const char *dial, double top, const QString &unit, qreal ratio)
{
    return QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(dial)).arg(top, 0, 'g', 17).arg(unit).arg(ratio, 0, 'g', 17);
}

} // namespace

QImage SpeedometerFaceFor(double top, const QString &unit, qreal ratio)
{
    if (top == 10.0 && unit == QStringLiteral("m/s"))
        return SpeedometerFaceAt(ratio);
    ratio = IsPlainRatio(ratio) ? 1.0 : ratio;
    return KeptFace(FaceKey("v", top, unit, ratio), [=] { return PaintSpeedometerFor(top, unit, ratio); });
}

QImage AccelerometerFaceFor(double top, qreal ratio)
{
    if (top == 10.0)
        return AccelerometerFaceAt(ratio);
    ratio = IsPlainRatio(ratio) ? 1.0 : ratio;
    return KeptFace(FaceKey("a", top, QString(), ratio), [=] { return PaintAccelerometerFor(top, ratio); });
}
