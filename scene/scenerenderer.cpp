// Scene rendering: the road, the car through its affine placements and the
// position marker. Pictures are resampled by an inverse-mapping loop, row by
// row over the scene pixels that the placed picture covers, with bilinear
// weights in steps of 1/256; a pixel-aligned placement is copied unchanged.
#include "scenerenderer.h"

#include "motionrecord.h"
#include "motionworld.h"
#include "bytemul.h"
#include "pixelrows.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <cmath>
#include <unordered_map>

namespace {

constexpr QRgb RoadColour = 0xFF000000;
// The road line is rows RoadTop .. RoadEnd - 1, between the sky and the ground.
constexpr int RoadTop = 84;
constexpr int RoadEnd = 86;
constexpr QRgb MarkerFill = 0xFFFF0000;
constexpr QRgb MarkerOutline = 0xFF000000;

// Fills the pixels [x0, x1) x [y0, y1), cut to the image, with one colour.
void FillPixels(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width());
    y1 = std::min(y1, image.height());
    if (x0 >= x1 || y0 >= y1)
        return;
    uchar *const bits = image.bits(); // one detach, not one per row
    const qsizetype stride = image.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(line + x0, line + x1, colour);
    }
}

// Two premultiplied pixels mixed as (x * a + y * b) / 256 with a + b = 256,
// two channels per multiplication.
inline QRgb Mix(QRgb x, uint a, QRgb y, uint b)
{
    uint t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = (t >> 8) & 0xff00ffu;
    uint u = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    u &= 0xff00ff00u;
    return u | t;
}

inline int ToChannel(float x)
{
    const int c = int(x + 0.5f);
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

// Source over destination; the source is premultiplied, the destination and
// the result straight alpha. Over an opaque destination, which is all of the
// scene, straight and premultiplied agree and two byte multiplications do.
inline QRgb BlendOver(QRgb s, QRgb d)
{
    const uint sa = qAlpha(s);
    const uint da = qAlpha(d);
    if (da == 255)
        return s + ByteMul(d, 255 - sa);
    const float dKeep = float(da) / 255.0f * (1.0f - float(sa) / 255.0f);
    const float outA = float(sa) + 255.0f * dKeep;
    if (outA <= 0.0f)
        return d;
    const float scale = 255.0f / outA;
    return qRgba(ToChannel((float(qRed(s)) + float(qRed(d)) * dKeep) * scale),
                 ToChannel((float(qGreen(s)) + float(qGreen(d)) * dKeep) * scale),
                 ToChannel((float(qBlue(s)) + float(qBlue(d)) * dKeep) * scale), ToChannel(outA));
}

#ifdef __SSE2__
// Two pixels' channels (16-bit lanes, a pixel per half) mixed as
// (x * wx + y * wy) >> 8 with wx + wy = 256: Mix, lane by lane.
inline __m128i MixLanes(__m128i x, __m128i wx, __m128i y, __m128i wy)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wx), _mm_mullo_epi16(y, wy)), 8);
}

// Each lane of two pixels' 16-bit channels times a / 255, rounded: ByteMul.
inline __m128i ByteMulLanes(__m128i c, __m128i a)
{
    __m128i t = _mm_mullo_epi16(c, a);
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
}

// Pixels out[0..3] of a scene row, whose sample points are (fx + k dfx, fy + k dfy)
// in 1/65536 of a picture pixel. Returns false, writing nothing, unless all taps
// lie inside the picture and the four scene pixels are opaque.
inline bool FourPixels(QRgb *out, qint64 fx, qint64 fy, qint64 dfx, qint64 dfy, const uchar *bits,
                       qsizetype stride, int pw, int ph)
{
    const __m128i scene = _mm_loadu_si128(reinterpret_cast<const __m128i *>(out));
    const __m128i alphaBits = _mm_set1_epi32(int(0xFF000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(scene, alphaBits), alphaBits)) != 0xFFFF)
        return false;
    const uchar *at[4];
    short tx[4], ty[4];
    for (int k = 0; k < 4; ++k) {
        const qint64 x = fx + k * dfx, y = fy + k * dfy;
        const qint64 kx = x >> 16, ky = y >> 16;
        if (kx < 0 || ky < 0 || kx + 1 >= pw || ky + 1 >= ph)
            return false;
        at[k] = bits + ky * stride + kx * 4;
        tx[k] = short((x >> 8) & 0xff);
        ty[k] = short((y >> 8) & 0xff);
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    // Two pixels, a and b: their four taps mixed across, then down, then laid over the scene.
    const auto pair = [&](int a, int b, __m128i under) {
        const auto taps = [](const uchar *p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p)); };
        // t00 t10 of a, then of b; the shuffle puts the left taps first, the right ones after.
        const __m128i upper = _mm_shuffle_epi32(_mm_unpacklo_epi64(taps(at[a]), taps(at[b])), _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i lower = _mm_shuffle_epi32(_mm_unpacklo_epi64(taps(at[a] + stride), taps(at[b] + stride)),
                                                _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(tx[a]), _mm_set1_epi16(tx[b]));
        const __m128i wy = _mm_unpacklo_epi64(_mm_set1_epi16(ty[a]), _mm_set1_epi16(ty[b]));
        const __m128i restX = _mm_sub_epi16(full, wx);
        const __m128i top = MixLanes(_mm_unpacklo_epi8(upper, zero), restX, _mm_unpackhi_epi8(upper, zero), wx);
        const __m128i bottom = MixLanes(_mm_unpacklo_epi8(lower, zero), restX, _mm_unpackhi_epi8(lower, zero), wx);
        const __m128i sample = MixLanes(top, _mm_sub_epi16(full, wy), bottom, wy);
        // Over the opaque scene: sample + scene * (255 - alpha) / 255.
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sample, _MM_SHUFFLE(3, 3, 3, 3)),
                                                  _MM_SHUFFLE(3, 3, 3, 3));
        return _mm_add_epi16(sample, ByteMulLanes(under, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
    };
    const __m128i first = pair(0, 1, _mm_unpacklo_epi8(scene, zero));
    const __m128i second = pair(2, 3, _mm_unpackhi_epi8(scene, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(first, second));
    return true;
}
#endif

QTransform Translation(double dx, double dy) { return QTransform::fromTranslate(dx, dy); }

void DrawMarker(QImage &scene, double X)
{
    // Far outside the strip the path would only feed huge numbers to the rasteriser.
    if (!std::isfinite(X) || X + 106.0 < -4.0 || X + 95.0 > scene.width() + 4.0)
        return;
    // The scene is wholly opaque by now, so its pixels read the same as
    // premultiplied ones; Qt paints anti-aliased shapes far faster on those.
    scene.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPositionMarker(painter, X);
    painter.end();
    scene.reinterpretAsFormat(QImage::Format_ARGB32);
}

} // namespace

void PaintPositionMarker(QPainter &painter, double X)
{
    QPainterPath triangle;
    triangle.moveTo(X + 100.0, 100.0);
    triangle.lineTo(X + 106.0, 85.0);
    triangle.lineTo(X + 95.0, 85.0);
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor::fromRgba(MarkerFill));
    QPen outline(QColor::fromRgba(MarkerOutline), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt counts the miter limit in half pen widths from the corner: a miter
    // longer than 4 half-widths is bevelled.
    outline.setMiterLimit(4.0);
    painter.strokePath(triangle, outline);
}

QTransform RotationAbout(double cx, double cy, double degrees)
{
    const double rad = degrees / 180.0 * M_PI;
    const double c = std::cos(rad);
    const double s = std::sin(rad);
    // x' = cx + (x - cx) c + (y - cy) s,  y' = cy - (x - cx) s + (y - cy) c
    return QTransform(c, -s, s, c, cx - cx * c - cy * s, cy + cx * s - cy * c);
}

namespace {

// The box of a premultiplied picture's pixels that are not wholly transparent.
// The scene draws the same few pictures every frame, so their boxes are kept,
// by the image's key, which changes with every change to its pixels.
QRect CoveredPart(const QImage &picture)
{
    static std::unordered_map<qint64, QRect> kept;
    const auto it = kept.find(picture.cacheKey());
    if (it != kept.end())
        return it->second;
    if (kept.size() >= 32)
        kept.clear();
    const QRect covered = NonZeroBox(picture);
    kept.emplace(picture.cacheKey(), covered);
    return covered;
}

} // namespace

// The resampler carries most of a frame's work at ratio 1. On x86-64 it is built
// twice, and the loader takes the AVX2 build where the processor has one: the
// same integer steps, in three-operand instructions, about a sixth faster. The
// integer results are the same in both builds, and neither fuses a multiply
// with an add, so the float ones are too.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define LORVENTO_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef LORVENTO_ALSO_FOR_AVX2
#define LORVENTO_ALSO_FOR_AVX2
#endif

LORVENTO_ALSO_FOR_AVX2 void DrawPicture(QImage &scene, const QImage &picture, const QTransform &transform)
{
    if (scene.isNull() || picture.isNull() || !transform.isInvertible())
        return;
    const QImage src = picture.format() == QImage::Format_ARGB32_Premultiplied
            ? picture
            : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int pw = src.width();
    const int ph = src.height();
    const uchar *bits = src.constBits();
    const qsizetype stride = src.bytesPerLine();

    // Only the part of the picture that is not wholly transparent, widened by
    // the reach of the bilinear filter, can change a scene pixel; leaving out
    // the rest gives the same image for less work.
    const QRect covered = CoveredPart(src);
    if (covered.isEmpty())
        return;
    const int cx0 = covered.left(), cx1 = covered.right(), cy0 = covered.top(), cy1 = covered.bottom();
    // Picture pixel (k, l) sits at (k + 0.5, l + 0.5): samples further than
    // one pixel from the covered ones are transparent.
    const double uLo = std::max(0.0, cx0 - 0.5);
    const double uHi = std::min(double(pw), cx1 + 1.5);
    const double vLo = std::max(0.0, cy0 - 0.5);
    const double vHi = std::min(double(ph), cy1 + 1.5);

    const QRectF bounds = transform.mapRect(QRectF(uLo, vLo, uHi - uLo, vHi - vLo));
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.right()) || !std::isfinite(bounds.top())
        || !std::isfinite(bounds.bottom()))
        return;
    // Pixels whose centres (i + 0.5, j + 0.5) lie within the bounds, cut to the scene.
    const double left = std::max(std::ceil(bounds.left() - 0.5), 0.0);
    const double right = std::min(std::floor(bounds.right() - 0.5), double(scene.width() - 1));
    const double top = std::max(std::ceil(bounds.top() - 0.5), 0.0);
    const double bottom = std::min(std::floor(bounds.bottom() - 0.5), double(scene.height() - 1));
    if (left > right || top > bottom)
        return;

    const QTransform inv = transform.inverted();
    const double m11 = inv.m11();
    const double m12 = inv.m12();
    const auto texel = [bits, stride, pw, ph](qint64 x, qint64 y) -> QRgb {
        if (x < 0 || y < 0 || x >= pw || y >= ph)
            return 0;
        return reinterpret_cast<const QRgb *>(bits + y * stride)[x];
    };
    // Narrows [lo, hi] to the columns i where start + step * i lies in [from, to].
    const auto clip = [](double start, double step, double from, double to, double &lo, double &hi) {
        if (step == 0.0) {
            if (start < from || start > to)
                hi = lo - 1.0;
            return;
        }
        double a = (from - start) / step;
        double b = (to - start) / step;
        if (step < 0.0)
            std::swap(a, b);
        lo = std::max(lo, std::ceil(a));
        hi = std::min(hi, std::floor(b));
    };
    // Sample positions step along a row in 1/65536 pixel.
    constexpr double Fixed = 65536.0;
    const qint64 dfx = std::llround(m11 * Fixed);
    const qint64 dfy = std::llround(m12 * Fixed);
    uchar *const sceneBits = scene.bits(); // one detach, not one per row
    const qsizetype sceneStride = scene.bytesPerLine();

    for (int j = int(top); j <= int(bottom); ++j) {
        const double cy = j + 0.5;
        // The picture point of column i's centre is (uAt0 + m11 i, vAt0 + m12 i).
        const double uAt0 = m11 * 0.5 + inv.m21() * cy + inv.dx();
        const double vAt0 = m12 * 0.5 + inv.m22() * cy + inv.dy();
        double lo = left;
        double hi = right;
        clip(uAt0, m11, uLo, uHi, lo, hi);
        clip(vAt0, m12, vLo, vHi, lo, hi);
        if (lo > hi)
            continue;

        auto *line = reinterpret_cast<QRgb *>(sceneBits + j * sceneStride);
        // Offsets from the first pixel centre, less half a pixel: the integer
        // part is the top-left tap, the next 8 bits its weight.
        qint64 fx = std::llround((uAt0 + m11 * lo - 0.5) * Fixed);
        qint64 fy = std::llround((vAt0 + m12 * lo - 0.5) * Fixed);
        // One scene pixel from its four taps: the bilinear sample blended over it.
        const auto onePixel = [&](int i, qint64 fx, qint64 fy) {
            const qint64 kx = fx >> 16;
            const qint64 ky = fy >> 16;
            const uint tx = uint((fx >> 8) & 0xff);
            const uint ty = uint((fy >> 8) & 0xff);
            QRgb t00, t10, t01, t11;
            if (kx >= 0 && ky >= 0 && kx + 1 < pw && ky + 1 < ph) {
                const auto *row = reinterpret_cast<const QRgb *>(bits + ky * stride) + kx;
                const auto *next = reinterpret_cast<const QRgb *>(reinterpret_cast<const uchar *>(row) + stride);
                t00 = row[0];
                t10 = row[1];
                t01 = next[0];
                t11 = next[1];
            } else {
                t00 = texel(kx, ky);
                t10 = texel(kx + 1, ky);
                t01 = texel(kx, ky + 1);
                t11 = texel(kx + 1, ky + 1);
            }
            if ((t00 | t10 | t01 | t11) == 0)
                return; // wholly transparent around here
            // Inside a patch of one colour the weights do not matter: any mix of a colour with itself is that colour.
            const QRgb sample = t00 == t10 && t00 == t01 && t00 == t11
                                    ? t00
                                    : Mix(Mix(t00, 256 - tx, t10, tx), 256 - ty, Mix(t01, 256 - tx, t11, tx), ty);
            const uint alpha = qAlpha(sample);
            if (alpha == 255)
                line[i] = sample;
            else if (alpha != 0)
                line[i] = BlendOver(sample, line[i]);
        };
        int i = int(lo);
#ifdef __SSE2__
        // Four pixels at a time where all their taps lie inside the picture and the
        // scene under them is opaque, as it is wherever the car goes: the same
        // integer steps as Mix and BlendOver, one channel per 16-bit lane.
        for (; i + 3 <= int(hi); i += 4, fx += 4 * dfx, fy += 4 * dfy) {
            if (!FourPixels(line + i, fx, fy, dfx, dfy, bits, stride, pw, ph))
                for (int k = 0; k < 4; ++k)
                    onePixel(i + k, fx + k * dfx, fy + k * dfy);
        }
#endif
        for (; i <= int(hi); ++i, fx += dfx, fy += dfy)
            onePixel(i, fx, fy);
    }
}

namespace {

// Where the moving parts go for a position and an acceleration.
struct Placements {
    QTransform car, rearWheel, frontWheel, tree;
    double X;
};

Placements PlacementsFor(float liveS, float liveA, float trackScale)
{
    // X is the column of the car picture's left edge, kept fractional so the
    // car moves smoothly.
    const float X = PosToPixel(liveS, trackScale);
    const float A = liveA;
    // The float nearest 0.1 lies above the double 0.1, so A = 0.1f tilts on the rear wheel.
    const bool tiltsBack = double(A) > 0.1;
    Placements p;
    p.X = double(X);
    // The body tilts on the rear wheel when accelerating, on the front one otherwise.
    p.car = (tiltsBack ? RotationAbout(50, 64, A) : RotationAbout(150, 64, A)) * Translation(X, 1);
    // The wheels turn clockwise as the car moves right and ignore the tilt; they
    // roll along the columns the car covers on the screen, whatever the track's scale.
    const double beta = (350.0 - double(X)) * 2.86;
    p.rearWheel = RotationAbout(25, 25, beta) * Translation(double(X) + 25.0, 40);
    p.frontWheel = p.rearWheel * Translation(100, 0);
    // The tree swings against the acceleration, hung just under the roof.
    const QTransform treeSwing = RotationAbout(8, 2, -4.0 * double(A))
            * (tiltsBack ? Translation(-double(A), -double(A) / 2.1) : Translation(-double(A) / 2.0, 1.35 * double(A)));
    p.tree = treeSwing * Translation(double(X) + 69.0, 16.5);
    return p;
}

void FillBackground(QImage &sceneImage, QColor faceColour)
{
    const int W = sceneImage.width();
    const int H = sceneImage.height();
    // White sky, opaque face-coloured ground.
    sceneImage.fill(0xFFFFFFFFu);
    FillPixels(sceneImage, 0, 85, W + 1, H + 1, faceColour.rgb() | 0xFF000000u);
}

// The road line, over any part of the body that tilts below it.
void FillRoad(QImage &sceneImage, int x0, int x1) { FillPixels(sceneImage, x0, RoadTop, x1, RoadEnd, RoadColour); }

// The pixels a picture drawn through transform can touch, cut to the scene.
QRect Reach(const QImage &picture, const QTransform &transform, const QRect &scene)
{
    const QRectF r = transform.mapRect(QRectF(0, 0, picture.width(), picture.height()));
    if (!std::isfinite(r.left()) || !std::isfinite(r.right()) || !std::isfinite(r.top()) || !std::isfinite(r.bottom()))
        return {};
    const QRectF cut = r.adjusted(-1, -1, 1, 1) & QRectF(scene);
    return cut.isEmpty() ? QRect() : cut.toAlignedRect() & scene;
}

// What the marker triangle and its outline can touch.
QRect MarkerReach(double X, const QRect &scene)
{
    if (!std::isfinite(X))
        return {};
    const QRectF cut = QRectF(X + 95.0 - 2.0, 85.0 - 2.0, 11.0 + 4.0, 15.0 + 4.0) & QRectF(scene);
    return cut.isEmpty() ? QRect() : cut.toAlignedRect() & scene;
}

} // namespace

void RenderScene(QImage &sceneImage, float liveS, float liveA, QColor faceColour, const ScenePictures &pictures,
                 float trackScale)
{
    if (sceneImage.isNull() || sceneImage.width() <= 0 || sceneImage.height() <= 0)
        return;
    if (sceneImage.format() != QImage::Format_ARGB32)
        sceneImage = sceneImage.convertToFormat(QImage::Format_ARGB32);
    const Placements p = PlacementsFor(liveS, liveA, trackScale);
    FillBackground(sceneImage, faceColour);
    DrawPicture(sceneImage, pictures.car, p.car);
    FillRoad(sceneImage, 0, sceneImage.width() + 1);
    DrawPicture(sceneImage, pictures.wheel, p.rearWheel);
    DrawPicture(sceneImage, pictures.wheel, p.frontWheel);
    DrawPicture(sceneImage, pictures.tree, p.tree);
    // The marker's apex is the car's centre on the ruler below.
    DrawMarker(sceneImage, p.X);
}

QRect SceneReach(float liveS, float liveA, QSize scene, const ScenePictures &pictures, float trackScale)
{
    const QRect whole(QPoint(0, 0), scene);
    const Placements p = PlacementsFor(liveS, liveA, trackScale);
    return Reach(pictures.car, p.car, whole) | Reach(pictures.wheel, p.rearWheel, whole)
           | Reach(pictures.wheel, p.frontWheel, whole) | Reach(pictures.tree, p.tree, whole) | MarkerReach(p.X, whole);
}

QRegion SceneFrame::render(QImage &sceneImage, float liveS, float liveA, QColor faceColour,
                           const ScenePictures &pictures, float trackScale)
{
    if (sceneImage.isNull() || sceneImage.width() <= 0 || sceneImage.height() <= 0)
        return {};
    if (sceneImage.format() != QImage::Format_ARGB32)
        sceneImage = sceneImage.convertToFormat(QImage::Format_ARGB32);
    const QRect whole = sceneImage.rect();
    const QRgb face = faceColour.rgb() | 0xFF000000u;
    if (m_size != sceneImage.size() || m_face != face) {
        m_size = sceneImage.size();
        m_face = face;
        m_restore = whole;
    }
    const Placements p = PlacementsFor(liveS, liveA, trackScale);
    QRegion now;
    for (const QRect &r : {Reach(pictures.car, p.car, whole), Reach(pictures.wheel, p.rearWheel, whole),
                           Reach(pictures.wheel, p.frontWheel, whole), Reach(pictures.tree, p.tree, whole),
                           MarkerReach(p.X, whole)})
        now += r;
    const QRegion changed = m_restore | now;
    // Back to the background where the last frame drew and where this one will:
    // white sky down to the road line, the ground below it, as FillBackground
    // and FillRoad lay them.
    for (const QRect &r : changed) {
        const int x0 = r.left(), x1 = r.right() + 1, y0 = r.top(), y1 = r.bottom() + 1;
        FillPixels(sceneImage, x0, y0, x1, std::min(y1, RoadTop), 0xFFFFFFFFu);
        FillPixels(sceneImage, x0, std::max(y0, RoadTop), x1, std::min(y1, RoadEnd), RoadColour);
        FillPixels(sceneImage, x0, std::max(y0, RoadEnd), x1, y1, face);
    }
    DrawPicture(sceneImage, pictures.car, p.car);
    for (const QRect &r : now)
        FillRoad(sceneImage, r.left(), r.right() + 1);
    DrawPicture(sceneImage, pictures.wheel, p.rearWheel);
    DrawPicture(sceneImage, pictures.wheel, p.frontWheel);
    DrawPicture(sceneImage, pictures.tree, p.tree);
    DrawMarker(sceneImage, p.X);
    m_restore = now;
    return changed;
}
