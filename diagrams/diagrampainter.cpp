// Diagram painting on raw pixels. The line rule is Bresenham's with ties kept
// on the start side: pixel k (k = 0 .. steps-1) of a line lies k steps along
// the major axis and q(k) = floor((2*k*minor + major - 1) / (2*major)) steps
// along the minor axis. Because q is monotonic, a line of any length can be
// clipped to the image in closed form before a single pixel is walked.
#include "diagrampainter.h"

#include "chart.h"

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Line lengths reach 2^32 (rows from saturated values), so 2*k*minor needs
// more than 64 bits.
__extension__ typedef __int128 Wide;

constexpr QRgb White = DiagramBackground;
constexpr QRgb DarkGrey = DiagramGridDark;
constexpr QRgb LightGrey = DiagramGridLight;
constexpr QRgb Red = DiagramCurve;
constexpr QRgb Blue = DiagramMarkerBlue;

// The canvas draws a clear-filled ellipse inscribed in a 10 x 10 box like this.
constexpr int MarkerSize = 10;
constexpr const char *MarkerShape[MarkerSize] = {
    "...####...",
    ".##....##.",
    ".#......#.",
    "#........#",
    "#........#",
    "#........#",
    "#........#",
    ".#......#.",
    ".##....##.",
    "...####...",
};

// The pixels of a 32-bit image, fetched once for many lines; or of its columns
// left .. right, for lines drawn shifted left by `left`.
struct Raster {
    explicit Raster(QImage &image)
        : bits(reinterpret_cast<QRgb *>(image.bits()))
        , stride(image.bytesPerLine() / 4)
        , width(image.width())
        , height(image.height())
    {
    }
    Raster(QImage &image, int left, int right)
        : Raster(image)
    {
        bits += left;
        width = right - left + 1;
    }
    QRgb *bits;
    std::ptrdiff_t stride; // in pixels
    int width;
    int height;
};

void DrawLine(const Raster &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    const std::int64_t dx = std::int64_t(x1) - x0;
    const std::int64_t dy = std::int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return; // the only point is the end point

    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy); // = pixels painted
    const std::int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t majorLen = xMajor ? image.width : image.height;
    const std::int64_t minorLen = xMajor ? image.height : image.width;

    // Steps k whose major coordinate lies inside the image.
    std::int64_t kLo = majorSign > 0 ? -major0 : major0 - (majorLen - 1);
    std::int64_t kHi = majorSign > 0 ? majorLen - 1 - major0 : major0;
    kLo = std::max<std::int64_t>(kLo, 0);
    kHi = std::min<std::int64_t>(kHi, major - 1);
    if (kLo > kHi)
        return;

    // Minor offsets q whose minor coordinate lies inside the image.
    const std::int64_t qLo = minorSign > 0 ? -minor0 : minor0 - (minorLen - 1);
    const std::int64_t qHi = minorSign > 0 ? minorLen - 1 - minor0 : minor0;
    if (qHi < 0 || qLo > minor)
        return;

    std::int64_t q = 0;
    std::int64_t rest = major - 1; // numerator of q(k) modulo 2*major
    const bool inside = x0 >= 0 && x0 < image.width && y0 >= 0 && y0 < image.height
                        && x1 >= 0 && x1 < image.width && y1 >= 0 && y1 < image.height;
    if (!inside) {
        const Wide m = major;
        const Wide n = minor;
        Wide lo = kLo;
        Wide hi = kHi;
        if (qLo > 0) // first k with q(k) >= qLo
            lo = std::max(lo, (2 * Wide(qLo) * m - m + 1 + 2 * n - 1) / (2 * n));
        if (qHi < minor) // last k with q(k) <= qHi
            hi = std::min(hi, ((2 * Wide(qHi) + 1) * m) / (2 * n));
        if (lo > hi)
            return;
        kLo = std::int64_t(lo);
        kHi = std::int64_t(hi);
        const Wide num = 2 * lo * n + m - 1;
        q = std::int64_t(num / (2 * m));
        rest = std::int64_t(num % (2 * m));
    }

    QRgb *const bits = image.bits;
    const std::ptrdiff_t stride = image.stride;
    const std::ptrdiff_t majorStep = xMajor ? majorSign : majorSign * stride;
    const std::ptrdiff_t minorStep = xMajor ? minorSign * stride : minorSign;
    const std::int64_t x = xMajor ? major0 + majorSign * kLo : minor0 + minorSign * q;
    const std::int64_t y = xMajor ? minor0 + minorSign * q : major0 + majorSign * kLo;
    std::ptrdiff_t at = std::ptrdiff_t(y) * stride + std::ptrdiff_t(x);
    const QRgb c = colour | 0xFF000000u;
    const std::int64_t twoMajor = 2 * major;
    const std::int64_t twoMinor = 2 * minor;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        bits[at] = c;
        at += majorStep;
        rest += twoMinor;
        if (rest >= twoMajor) { // minor <= major, so one step at most
            rest -= twoMajor;
            at += minorStep;
        }
    }
}

void DrawMarker(const Raster &image, const DiagramMarker &marker, float scale)
{
    const double u = marker.value * 75.0 / double(scale);
    const std::int64_t left = std::int64_t(marker.t) - 5;
    const std::int64_t top = 75 - std::int64_t(RoundEven(u + 5.0));
    const std::int64_t bottom = 75 - std::int64_t(RoundEven(u - 5.0)); // exclusive
    // Only NaN or a value beyond the int range breaks the 10-row box, and such
    // a circle lies nowhere near the image.
    if (bottom - top != MarkerSize)
        return;
    const QRgb c = Blue | 0xFF000000u;
    for (int j = 0; j < MarkerSize; ++j) {
        const std::int64_t y = top + j;
        if (y < 0 || y >= image.height)
            continue;
        QRgb *const row = image.bits + std::ptrdiff_t(y) * image.stride;
        for (int i = 0; i < MarkerSize; ++i) {
            const std::int64_t x = left + i;
            if (MarkerShape[j][i] == '#' && x >= 0 && x < image.width)
                row[x] = c;
        }
    }
}

// The curve's segments ending at samples first .. last (1 .. 749), moved by dx
// columns and dy rows, into view, which shows the diagram's columns from
// origin on. Segment i runs from sample i - 1 to sample i, so it covers columns
// i - 1 + dx and i + dx only.
void DrawCurve(const Raster &view, int origin, const Curve &curve, float scale, int dx, int dy, int first, int last)
{
    // Rows of values far off the scale lie at the ends of the int range: shifted, they saturate.
    const auto row = [&](int i) {
        return int(std::clamp<long long>(static_cast<long long>(ValueToRow(curve[i], scale)) + dy,
                                         std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    first = std::max(first, 1);
    last = std::min(last, SampleCount - 1);
    if (first > last)
        return;
    int lastRow = row(first - 1);
    for (int i = first; i <= last; ++i) {
        const int next = row(i);
        DrawLine(view, i - 1 + dx - origin, lastRow, i + dx - origin, next, Red);
        lastRow = next;
    }
}

// Two more copies of the 1-px polyline, one row above and one below, and one
// column to the right: every segment 3 px thick, as the rule draws it.
void DrawThickCopies(const Raster &view, int origin, const Curve &curve, float scale, int first, int last)
{
    for (const auto &[dx, dy] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}})
        DrawCurve(view, origin, curve, scale, dx, dy, first, last);
}

// Background, grid and curve into view, which shows the diagram's columns from
// origin on: every line is drawn moved left by origin and cut to the view, so
// its pixels there are the very pixels of the whole diagram.
void PaintColumns(const Raster &view, int origin, const Curve &curve, float scale, bool thick,
                  const DiagramGridColumns &grid)
{
    for (int y = 0; y < view.height; ++y)
        std::fill_n(view.bits + y * view.stride, view.width, White | 0xFF000000u);

    const int right = DiagramWidth - 1 - origin; // lines end here, so column 749 stays free of them
    const int bottom = DiagramHeight - 1;
    DrawLine(view, -origin, 75, right, 75, DarkGrey);

    for (int i = 1; i <= 4; ++i) {
        const int below = RoundEven(75.0 + i / 5.0 * 75.0);
        const int above = RoundEven(75.0 - i / 5.0 * 75.0);
        DrawLine(view, -origin, below, right, below, LightGrey);
        DrawLine(view, -origin, above, right, above, LightGrey);
    }

    // One every minor step (0.2 s of 10 s); they cross the zero line and turn it light there.
    for (int i = 0; i < grid.lightCount; ++i)
        DrawLine(view, grid.light[i] - origin, 0, grid.light[i] - origin, bottom, LightGrey);

    for (int i = 0; i < grid.darkCount; ++i)
        DrawLine(view, grid.dark[i] - origin, 0, grid.dark[i] - origin, bottom, DarkGrey);

    // Only the segments that reach the view's columns (the thick copy one column further).
    const int first = origin - 1;
    const int last = origin + view.width;
    DrawCurve(view, origin, curve, scale, 0, 0, first, last);
    if (thick)
        DrawThickCopies(view, origin, curve, scale, first, last);
}

// The columns of the times k · step inside the motion (0 and the end left out), at most N of them.
template <std::size_t N> int StepColumns(std::array<int, N> &columns, double step, double duration)
{
    int n = 0;
    for (int k = 1; n < int(N) && k * step < duration * (1 - 1e-9); ++k)
        columns[std::size_t(n++)] = RoundEven(k * step * DiagramWidth / duration);
    return n;
}

} // namespace

DiagramGridColumns GridColumnsOf(float duration)
{
    const double total = std::isfinite(duration) && duration > 0 ? double(duration) : double(DefaultDuration);
    const AxisSteps steps = TimeSteps(total);
    DiagramGridColumns grid;
    grid.lightCount = StepColumns(grid.light, steps.minor, total);
    grid.darkCount = StepColumns(grid.dark, steps.major, total);
    return grid;
}

void PaintThickCurve(QImage &image, const Curve &curve, float scale)
{
    if (image.width() != DiagramWidth || image.height() != DiagramHeight || image.format() != QImage::Format_RGB32)
        return;
    DrawThickCopies(Raster(image), 0, curve, scale, 1, SampleCount - 1);
}

void PaintDiagramColumns(QImage &image, const Curve &curve, float scale, bool thick, int left, int right,
                         float duration)
{
    if (image.width() != DiagramWidth || image.height() != DiagramHeight || image.format() != QImage::Format_RGB32)
        return;
    left = std::max(left, 0);
    right = std::min(right, DiagramWidth - 1);
    if (left > right)
        return;
    PaintColumns(Raster(image, left, right), left, curve, scale, thick, GridColumnsOf(duration));
}

void PaintMarker(QImage &image, const DiagramMarker &marker, float scale)
{
    if (!marker.show || image.width() != DiagramWidth || image.height() != DiagramHeight
        || image.format() != QImage::Format_RGB32)
        return;
    DrawMarker(Raster(image), marker, scale);
}

QRect MarkerBounds(const DiagramMarker &marker, float scale)
{
    if (!marker.show)
        return {};
    const double u = marker.value * 75.0 / double(scale);
    const double top = 75.0 - RoundEven(u + 5.0);
    const double bottom = 75.0 - RoundEven(u - 5.0);
    if (!(bottom - top == MarkerSize)) // NaN or beyond the int range: DrawMarker draws nothing
        return {};
    const QRect box(int(std::clamp<double>(marker.t - 5.0, -100.0, DiagramWidth + 100.0)),
                    int(std::clamp(top, -100.0, DiagramHeight + 100.0)), MarkerSize, MarkerSize);
    return box & QRect(0, 0, DiagramWidth, DiagramHeight);
}

void DrawRasterLine(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    if (image.isNull() || image.depth() != 32)
        return;
    DrawLine(Raster(image), x0, y0, x1, y1, colour);
}

void PaintDiagram(QImage &image, const Curve &curve, float scale, const DiagramMarker &marker, float duration)
{
    if (image.width() != DiagramWidth || image.height() != DiagramHeight
        || image.format() != QImage::Format_RGB32)
        image = QImage(DiagramWidth, DiagramHeight, QImage::Format_RGB32);

    const Raster raster(image);
    PaintColumns(raster, 0, curve, scale, false, GridColumnsOf(duration));
    if (marker.show)
        DrawMarker(raster, marker, scale);
}

bool IsDiagramPicture(const QImage &image)
{
    if (image.isNull() || image.depth() != 32)
        return false;
    const double ratio = image.devicePixelRatio();
    return std::fabs(image.width() / ratio - DiagramWidth) <= 0.5
           && std::fabs(image.height() / ratio - DiagramHeight) <= 0.5;
}
