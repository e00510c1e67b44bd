// The values table and the speed note over the scene. The numbers are written
// by the diagrams' formatter, so the scene and the diagram labels always agree
// on commas, signs and rounding.
#include "valuesoverlay.h"

#include "overlays.h"
#include "pixelrows.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int EdgeMargin = 4;     // from the scene's edge
constexpr int BoxPadding = 5;     // inside the box
constexpr int ColumnGap = 4;      // between a value and its unit
constexpr int ValuesPixelSize = 16;
constexpr int NotePixelSize = 13;
constexpr int NoteGap = 2;        // between two notes, one below the other
const QColor TextColour(0x20, 0x20, 0x20);
const QColor NoteColour(0x1A, 0x3F, 0x8F);
const QColor BoxFill(255, 255, 255, 190);
const QColor BoxEdge(0x90, 0x90, 0x90, 200);

struct Row {
    QString symbol;
    QString value;
    QString unit;
};

// Pixel-aligned fills, frame first and the inside over it, each pixel covered
// once: an antialiased outline would cost more than all the text.
void DrawBox(QPainter &painter, const QRect &box)
{
    const QRect inside = box.adjusted(1, 1, -1, -1);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), BoxEdge);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), BoxEdge);
    painter.fillRect(QRect(box.left(), inside.top(), 1, inside.height()), BoxEdge);
    painter.fillRect(QRect(box.right(), inside.top(), 1, inside.height()), BoxEdge);
    painter.fillRect(inside, BoxFill);
}

bool Paintable(const QImage &image) { return !image.isNull() && image.width() > 0 && image.height() > 0; }

// The image's pixels under the logical box.
QRect DeviceBox(const QImage &image, const QRect &box)
{
    const double ratio = image.devicePixelRatio();
    return QRectF(box.x() * ratio, box.y() * ratio, box.width() * ratio, box.height() * ratio)
            .toAlignedRect()
            .intersected(image.rect());
}

// Whether every pixel under the logical box is opaque.
bool OpaqueUnder(const QImage &image, const QRect &box)
{
    const QRect device = DeviceBox(image, box);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = device.left(); x <= device.right(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

// Qt paints text and translucent fills several times faster on premultiplied
// pixels. Opaque pixels read the same in both formats, and painting over them
// leaves them opaque, so an opaque box of the straight-alpha scene is painted
// in place as premultiplied; any other image is painted as it is.
// With frame, the box is drawn first.
template <typename Paint>
void PaintBox(QImage &scene, const QRect &box, Paint paint, bool frame = true)
{
    const bool borrow = scene.format() == QImage::Format_ARGB32 && OpaqueUnder(scene, box);
    if (borrow)
        scene.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&scene);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setClipRect(box);
        if (frame)
            DrawBox(painter, box);
        paint(painter);
    }
    if (borrow)
        scene.reinterpretAsFormat(QImage::Format_ARGB32);
}

// The table's box with its symbols and units, as drawn over the pixels under
// it. During a run only the numbers change while the box, its frame and two
// thirds of its words would be drawn again over the same sky; they are copied
// in instead. Other pixels under the box (the car passing below it, another
// scene) or another layout draw it afresh.
struct KeptTable {
    QRect device; // the image's pixels under the box
    QImage::Format format = QImage::Format_Invalid;
    double ratio = 0.0;
    std::size_t rows = 0;
    double valueWidth = 0.0;
    QImage under, drawn;

    bool fits(const QImage &scene, const QRect &d, std::size_t r, double w) const
    {
        return d == device && scene.format() == format && scene.devicePixelRatio() == ratio && r == rows
               && w == valueWidth && SamePixels(scene, d.topLeft(), under);
    }
};

// The symbols' or the units' or the values' column, a row at a time.
template <typename Place>
void DrawColumn(QPainter &painter, const std::vector<Row> &rows, double firstBaseline, int lineHeight, Place place)
{
    painter.setPen(TextColour);
    double baseline = firstBaseline;
    for (const Row &r : rows) {
        place(r, baseline);
        baseline += lineHeight;
    }
}

} // namespace

namespace {

std::vector<Row> ValuesRows(double t, double s, double v, double a, bool showA, SpeedUnit speedUnit)
{
    const bool kmh = speedUnit == SpeedUnit::KilometresPerHour;
    std::vector<Row> rows{{QStringLiteral("t ="), FormatValue(t, 2, QString()), QStringLiteral("s")},
                          {QStringLiteral("s ="), FormatValue(s, 2, QString()), QStringLiteral("m")},
                          {QStringLiteral("v ="), FormatValue(kmh ? v * SpeedUnitFactor(speedUnit) : v, 2, QString()),
                           kmh ? QStringLiteral("km/h") : QStringLiteral("m/s")}};
    if (showA)
        rows.push_back({QStringLiteral("a ="), FormatValue(a, 2, QString()), QStringLiteral("m/s²")});
    return rows;
}

} // namespace

QStringList ValuesLines(double t, double s, double v, double a, bool showA, SpeedUnit speedUnit)
{
    QStringList lines;
    for (const Row &row : ValuesRows(t, s, v, a, showA, speedUnit))
        lines << row.symbol + QLatin1Char(' ') + row.value + QLatin1Char(' ') + row.unit;
    return lines;
}

QRect PaintValues(QImage &scene, double t, double s, double v, double a, bool showA, SpeedUnit speedUnit)
{
    if (!Paintable(scene))
        return QRect();
    const std::vector<Row> rows = ValuesRows(t, s, v, a, showA, speedUnit);

    const OverlayText &font = OverlayText::ofSize(ValuesPixelSize);
    // The widest value a lesson normally shows fixes the column, so the box
    // keeps its size while the numbers run.
    double symbolWidth = 0.0, valueWidth = font.width(QStringLiteral("\u221288,88")), unitWidth = 0.0;
    for (const Row &r : rows) {
        symbolWidth = std::max(symbolWidth, font.width(r.symbol));
        valueWidth = std::max(valueWidth, font.width(r.value));
        unitWidth = std::max(unitWidth, font.width(r.unit));
    }
    const int lineHeight = font.lineHeight();
    const int width = 2 * BoxPadding + 2 * ColumnGap + int(std::ceil(symbolWidth + valueWidth + unitWidth));
    const int height = 2 * BoxPadding + int(rows.size()) * lineHeight;
    const QSizeF logical = scene.deviceIndependentSize();
    const QRect box(int(logical.width()) - EdgeMargin - width, EdgeMargin - 1, width, height);

    const double firstBaseline = box.top() + BoxPadding + font.ascent();
    const double valueRight = box.left() + BoxPadding + symbolWidth + ColumnGap + valueWidth;
    // Symbols, values and units stand in columns ColumnGap apart, so no pixel
    // takes ink from two of them and the numbers can come last.
    static KeptTable kept;
    const QRect device = DeviceBox(scene, box);
    const bool wholePixels = scene.depth() == 32;
    if (wholePixels && kept.fits(scene, device, rows.size(), valueWidth)) {
        CopyPixels(scene, device.topLeft(), kept.drawn);
    } else {
        const QImage under = wholePixels ? scene.copy(device) : QImage();
        PaintBox(scene, box, [&](QPainter &painter) {
            DrawColumn(painter, rows, firstBaseline, lineHeight, [&](const Row &r, double baseline) {
                font.draw(painter, QPointF(box.left() + BoxPadding, baseline), r.symbol);
                font.draw(painter, QPointF(valueRight + ColumnGap, baseline), r.unit);
            });
        });
        if (wholePixels)
            kept = KeptTable{device, scene.format(), scene.devicePixelRatio(), rows.size(), valueWidth, under,
                             scene.copy(device)};
    }
    PaintBox(
        scene, box,
        [&](QPainter &painter) {
            DrawColumn(painter, rows, firstBaseline, lineHeight, [&](const Row &r, double baseline) {
                font.draw(painter, QPointF(valueRight - font.width(r.value), baseline), r.value);
            });
        },
        false);
    return box;
}

namespace {

// A one-line note on a light box whose top left corner is at `corner`.
QRect PaintNote(QImage &scene, const QString &text, QColor colour, QPoint corner)
{
    if (!Paintable(scene) || text.isEmpty())
        return QRect();
    const OverlayText &font = OverlayText::ofSize(NotePixelSize);
    const QRect box(corner.x(), corner.y(), int(std::ceil(font.width(text))) + 2 * BoxPadding,
                    font.lineHeight() + 4);

    PaintBox(scene, box, [&](QPainter &painter) {
        painter.setPen(colour);
        font.draw(painter, QPointF(box.left() + BoxPadding, box.top() + 2 + font.ascent()), text);
    });
    return box;
}

} // namespace

QRect PaintSpeedNote(QImage &scene, const QString &text)
{
    return PaintNote(scene, text, NoteColour, QPoint(EdgeMargin, EdgeMargin - 1));
}

QRect PaintRunNote(QImage &scene, const QString &text, QColor colour, const QRect &above)
{
    const int top = above.isEmpty() ? EdgeMargin - 1 : above.bottom() + 1 + NoteGap;
    return PaintNote(scene, text, colour, QPoint(EdgeMargin, top));
}
