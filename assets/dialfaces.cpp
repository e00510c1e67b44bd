// Paints the two dial faces. Angles here are degrees counter-clockwise from 3 o'clock on
// the screen, so a point at radius r and angle t lies at (65 + r cos t, 65 - r sin t).
#include "dialfaces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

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

// Starts painting a new face: black disc for the rim, grey gradient inside it.
void BeginFace(QPainter &painter, QImage &image)
{
    image = QImage(FaceSize, FaceSize, QImage::Format_ARGB32_Premultiplied);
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

// Centres the digits' ink box on the ray so that its edge nearest the rim stays at
// LabelOuter, whatever the label's width and the ray's direction.
void DrawLabel(QPainter &painter, double degrees, const QString &text, const QColor &colour)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(10);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    const double t = qDegreesToRadians(degrees);
    const double halfReach =
        std::abs(std::cos(t)) * ink.width() / 2 + std::abs(std::sin(t)) * ink.height() / 2;
    const QPointF where = AtAngle(LabelOuter - halfReach, degrees);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(glyphs.translated(where - ink.center()));
}

// Marks from -10 to 10 in steps of `step`, major where the value is a multiple of
// `majorEvery`; `angleOf` places a value on the dial.
template <typename AngleOf>
QImage PaintFace(double step, double majorEvery, AngleOf angleOf)
{
    QImage image;
    QPainter painter;
    BeginFace(painter, image);
    const int marks = qRound(20.0 / step);
    for (int i = 0; i <= marks; ++i) {
        const double value = -10.0 + i * step;
        const double ratio = value / majorEvery;
        const bool major = std::abs(ratio - std::round(ratio)) < 1e-9;
        const QColor colour = ScaleColour(value);
        DrawMark(painter, angleOf(value), major, colour);
        if (major)
            DrawLabel(painter, angleOf(value), QString::number(qRound(value)), colour);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

QImage SpeedometerFace()
{
    static const QImage face = PaintFace(0.5, 2.0, [](double v) { return 210.0 - 15.0 * v; });
    return face;
}

QImage AccelerometerFace()
{
    // 6 a degrees clockwise from 12 o'clock is 90 - 6 a counter-clockwise from 3 o'clock.
    static const QImage face = PaintFace(1.25, 5.0, [](double a) { return 90.0 - 6.0 * a; });
    return face;
}
