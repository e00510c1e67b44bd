// Diagrams at a device pixel ratio. The grid is filled into device pixels
// directly: each 1-px line of the picture at ratio 1 becomes a solid band, so
// the lines stay as sharp and as evenly spaced as the screen allows. The curve
// and the marker go through QPainter, antialiased, in logical coordinates; the
// image's ratio scales them.
#include "diagramscaled.h"

#include "bytemul.h"
#include "overlays.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int ZeroRow = 75;
// Logical pixels of the 10 x 10 marker box.
constexpr int MarkerSize = 10;

// Scaling by ratio lands a hair beside a whole pixel now and then (10 * 1.1 is
// 11.000000000000002); that hair must not widen a box by a whole device pixel.
constexpr double EdgeTolerance = 1e-9;

// How far the marker's 1-px antialiased outline covers each device pixel of
// the marker's whole device box (0 to 255), for one ratio and one place of the
// box within the device pixels. A run moves the marker by whole logical pixels
// every tick, so the outline is drawn once per place, onto black with white;
// laid over the picture as the raster engine lays a solid colour over an
// opaque pixel with that coverage, it gives the pixels the pen would.
struct MarkerCoverage {
    qreal ratio;
    QPointF phase; // where the logical box starts inside its first device pixel
    QSize size;
    std::vector<uchar> coverage;
};

const MarkerCoverage &CoverageOf(const QRect &box, const QRect &whole, qreal ratio)
{
    thread_local std::vector<MarkerCoverage> kept;
    const QPointF phase(box.left() * ratio - whole.left(), box.top() * ratio - whole.top());
    for (const MarkerCoverage &c : kept)
        if (c.ratio == ratio && c.phase == phase && c.size == whole.size())
            return c;
    QImage drawn(whole.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    drawn.setDevicePixelRatio(ratio);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-whole.left() / ratio, -whole.top() / ratio);
        painter.setPen(QPen(Qt::white, 1.0));
        painter.setBrush(Qt::NoBrush);
        // The outline's middle runs half a pixel inside the box, so its outer
        // edge is the box's.
        painter.drawEllipse(QRectF(box.left() + 0.5, box.top() + 0.5, MarkerSize - 1, MarkerSize - 1));
    }
    MarkerCoverage made{ratio, phase, whole.size(), {}};
    made.coverage.reserve(size_t(whole.width()) * size_t(whole.height()));
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            made.coverage.push_back(uchar(qRed(line[x])));
    }
    if (kept.size() >= 16) // a ratio of few places keeps them all; others take turns
        kept.erase(kept.begin());
    kept.push_back(std::move(made));
    return kept.back();
}

QSize ScaledSize(qreal ratio) { return QSize(qCeil(DiagramWidth * ratio), qCeil(DiagramHeight * ratio)); }

// Whether image has the size, format and ratio of a picture painted at ratio
// (one that DiagramRatio gives).
bool PaintedAt(const QImage &image, qreal ratio)
{
    return image.format() == QImage::Format_RGB32 && image.devicePixelRatio() == ratio
           && image.size() == ScaledSize(ratio);
}

void Fill(QImage &image, const QRect &rect, QRgb colour)
{
    const QRect r = rect & image.rect();
    const QRgb c = colour | 0xFF000000u;
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + r.left(), r.width(), c);
}

// The grid of PaintDiagram, line by line in its order, so that crossings come
// out as they do there: the light columns cross the dark zero row, the dark
// columns lie over everything. Only the device pixels inside clip are painted.
void PaintGrid(QImage &image, qreal ratio, const QRect &clip, float duration)
{
    Fill(image, clip, DiagramBackground);
    const int band = std::max(1, qRound(ratio));
    // At ratio 1 the rows leave column 749 free and the columns row 149.
    const int rowLength = DeviceEdge(DiagramWidth - 1, ratio);
    const int columnLength = DeviceEdge(DiagramHeight - 1, ratio);
    const auto row = [&](int k, QRgb colour) {
        Fill(image, QRect(0, DeviceEdge(k, ratio), rowLength, band) & clip, colour);
    };
    const auto column = [&](int k, QRgb colour) {
        Fill(image, QRect(DeviceEdge(k, ratio), 0, band, columnLength) & clip, colour);
    };

    row(ZeroRow, DiagramGridDark);
    for (int i = 1; i <= 4; ++i) {
        row(RoundEven(75.0 + i / 5.0 * 75.0), DiagramGridLight);
        row(RoundEven(75.0 - i / 5.0 * 75.0), DiagramGridLight);
    }
    const DiagramGridColumns grid = GridColumnsOf(duration);
    for (int i = 0; i < grid.lightCount; ++i)
        column(grid.light[i], DiagramGridLight);
    for (int i = 0; i < grid.darkCount; ++i)
        column(grid.dark[i], DiagramGridDark);
}

// The curve as polylines through the centres of the pixels PaintDiagram's
// rule starts each segment in (a NaN sample sits in row 0 there, and so it does
// here), cut to the picture: a stretch beyond an edge ends one polyline, the
// next starts where the curve comes back.
std::vector<QPolygonF> CurvePolylines(const Curve &curve, float scale, int first, int last)
{
    return ::CurvePolylines([&](int i) { return QPointF(i + 0.5, double(ValueToRow(curve[i], scale)) + 0.5); },
                            first, last);
}

// The curve, only inside clip (device pixels) when it is not empty; then only
// its samples first .. last, which must hold every segment whose stroke reaches
// the clip. The clip is set in device pixels and the curve drawn with the very
// transform of a whole picture, so that each pixel inside gets the coverage it
// gets there: the stroke's outline near the clip is the same, and the rest of it
// adds up to nothing there.
void PaintCurve(QImage &image, const Curve &curve, float scale, double width, const QRect &clip = QRect(),
                int first = 0, int last = SampleCount - 1)
{
    QPainter painter(&image);
    if (!clip.isEmpty()) {
        const qreal r = image.devicePixelRatio();
        painter.setWorldTransform(QTransform::fromScale(1 / r, 1 / r));
        painter.setClipRect(clip);
        painter.resetTransform();
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgb(DiagramCurve), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &line : CurvePolylines(curve, scale, first, last))
        painter.drawPolyline(line);
}

} // namespace

qreal DiagramRatio(qreal ratio)
{
    if (!(ratio > 1.0)) // NaN included
        return 1.0;
    return std::min(ratio, MaxDiagramRatio);
}

int DeviceEdge(int k, qreal ratio) { return qRound(k * ratio); }

QRect DeviceBounds(const QRect &logical, qreal ratio)
{
    if (logical.isEmpty())
        return QRect();
    const int left = int(std::floor(logical.left() * ratio + EdgeTolerance));
    const int top = int(std::floor(logical.top() * ratio + EdgeTolerance));
    const int right = int(std::ceil((logical.right() + 1) * ratio - EdgeTolerance)); // exclusive
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio - EdgeTolerance));
    return QRect(left, top, right - left, bottom - top);
}

void PaintDiagramScaled(QImage &image, const Curve &curve, float scale, qreal ratio, bool thick, float duration)
{
    const qreal r = DiagramRatio(ratio);
    if (r == 1.0) {
        PaintDiagram(image, curve, scale, DiagramMarker{}, duration);
        if (thick)
            PaintThickCurve(image, curve, scale);
        image.setDevicePixelRatio(1.0);
        return;
    }
    const QSize size = ScaledSize(r);
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    if (image.isNull()) // out of memory: nothing to paint into
        return;
    image.setDevicePixelRatio(r);
    PaintGrid(image, r, image.rect(), duration);
    PaintCurve(image, curve, scale, thick ? 3.0 : 1.0);
}

void PaintGridOnlyFor(QImage &diagram, float duration)
{
    // A curve far above the top edge: the painter cuts all of it away and
    // leaves the grid exactly as it paints it under a curve.
    Curve far;
    far.fill(1e6f);
    constexpr float FarScale = 1.0f;
    const bool devicePixels = IsDiagramPicture(diagram)
                              && (diagram.width() != DiagramWidth || diagram.height() != DiagramHeight);
    if (!devicePixels) {
        PaintDiagram(diagram, far, FarScale, DiagramMarker{}, duration);
        return;
    }
    QImage grid;
    PaintDiagramScaled(grid, far, FarScale, diagram.devicePixelRatio(), false, duration);
    if (grid.size() == diagram.size() && grid.format() == diagram.format()) {
        for (int y = 0; y < grid.height(); ++y)
            std::memcpy(diagram.scanLine(y), grid.constScanLine(y), size_t(grid.width()) * 4);
        return;
    }
    QPainter painter(&diagram);
    painter.drawImage(QRectF(0, 0, DiagramWidth, DiagramHeight), grid);
}

bool ChangedSamples(const Curve &before, const Curve &after, int &first, int &last)
{
    // Compared as bits, as DiagramInputs compares them: a NaN that stays is no change.
    const auto differs = [&](int i) { return std::memcmp(&before[i], &after[i], sizeof(float)) != 0; };
    first = 0;
    while (first < SampleCount && !differs(first))
        ++first;
    if (first == SampleCount)
        return false;
    last = SampleCount - 1;
    while (!differs(last))
        --last;
    return true;
}

QRect RepaintDiagramSamples(QImage &image, const DiagramInputs &inputs, int first, int last)
{
    first = std::clamp(first, 0, SampleCount - 1);
    last = std::clamp(last, first, SampleCount - 1);
    const qreal r = DiagramRatio(inputs.ratio);
    if (!PaintedAt(image, r)) {
        PaintDiagramScaled(image, inputs);
        return QRect(0, 0, DiagramWidth, DiagramHeight);
    }
    if (r == 1.0) {
        // A sample moves the segments to its two neighbours, which cover columns
        // first - 1 .. last + 1; the thick curve's copy to the right one more.
        const int left = std::max(first - 1, 0);
        const int right = std::min(last + 2, DiagramWidth - 1);
        PaintDiagramColumns(image, inputs.curve, inputs.scale, inputs.thick, left, right, inputs.duration);
        return QRect(left, 0, right - left + 1, DiagramHeight);
    }
    // The segments to the neighbours run through the pixel centres, with round
    // caps and joins half the pen wide: they reach one logical column beyond the
    // neighbours for a 1-px pen and two for a 3-px one. One spare column each
    // side keeps every soft edge of the antialiasing inside.
    const int reach = inputs.thick ? 3 : 2;
    const int left = std::max(first - reach, 0);
    const int right = std::min(last + reach, DiagramWidth - 1);
    const QRect logical(left, 0, right - left + 1, DiagramHeight);
    // A ratio whose picture does not end on a whole device pixel leaves a sliver
    // of one beyond the last row and column: the box takes it in, as the curve reaches it.
    QRect device = DeviceBounds(logical, r);
    device.setTop(0);
    device.setBottom(image.height() - 1);
    if (right == DiagramWidth - 1)
        device.setRight(image.width() - 1);
    device &= image.rect();
    PaintGrid(image, r, device, inputs.duration);
    // Segments within two columns of the box reach into it; the polylines end two further out.
    PaintCurve(image, inputs.curve, inputs.scale, inputs.thick ? 3.0 : 1.0, device, left - 4, right + 4);
    return logical;
}

void PaintMarkerScaled(QImage &image, const DiagramMarker &marker, float scale)
{
    const qreal r = image.devicePixelRatio();
    if (r == 1.0) {
        PaintMarker(image, marker, scale);
        return;
    }
    if (r != DiagramRatio(r) || !PaintedAt(image, r))
        return;
    const QRect logical = MarkerBounds(marker, scale);
    if (logical.isEmpty())
        return;
    const QRect device = DeviceBounds(logical, r) & image.rect();
    if (device.isEmpty())
        return;

    // The box before MarkerBounds cut it to the diagram; a box that reaches
    // into the diagram lies near it, so these are small numbers.
    const double u = marker.value * 75.0 / double(scale);
    const int top = ZeroRow - RoundEven(u + 5.0);
    const int left = marker.t - 5;

    // Only the device box is touched, so not even the faint edge of the
    // antialiasing can reach a pixel outside it.
    const QRect box(left, top, MarkerSize, MarkerSize);
    const QRect whole = DeviceBounds(box, r);
    const MarkerCoverage &kept = CoverageOf(box, whole, r);
    const QRect cut = device & whole;
    const QRgb colour = 0xFF000000u | DiagramMarkerBlue;
    uchar *const bits = image.bits(); // one detach, not one per row
    const qsizetype stride = image.bytesPerLine();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        const uchar *cover = kept.coverage.data() + size_t(y - whole.top()) * size_t(whole.width());
        for (int x = cut.left(); x <= cut.right(); ++x) {
            const uint c = cover[x - whole.left()];
            if (c == 255)
                line[x] = colour;
            else if (c != 0)
                line[x] = ByteMul(colour, c) + ByteMul(line[x], 255 - c);
        }
    }
}
