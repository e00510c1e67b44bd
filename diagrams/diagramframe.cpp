// A diagram's frame: the kept picture, the shaded copy, and what is drawn over them.
#include "diagramframe.h"

#include "analysis.h"
#include "overlays.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the device pixels `box` of the kept pictures back into picture (all
// three of one size and format): columns left of shadedEdge from the shaded
// copy, the rest from the plain one.
void RestoreBox(QImage &picture, const QRect &box, const QImage &plain, const QImage &shaded, int shadedEdge)
{
    const QRect pixels = box & picture.rect();
    if (pixels.isEmpty())
        return;
    const int split = std::clamp(shadedEdge, pixels.left(), pixels.right() + 1);
    const size_t leftBytes = size_t(split - pixels.left()) * 4;
    const size_t rightBytes = size_t(pixels.right() + 1 - split) * 4;
    const qsizetype stride = picture.bytesPerLine();
    const qsizetype offset = pixels.top() * stride + pixels.left() * 4;
    uchar *to = picture.bits() + offset; // detached once, not per row
    const uchar *shadedFrom = leftBytes ? shaded.constBits() + offset : nullptr;
    const uchar *plainFrom = plain.constBits() + offset + leftBytes;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y, to += stride, plainFrom += stride) {
        if (leftBytes) {
            std::memcpy(to, shadedFrom, leftBytes);
            shadedFrom += stride;
        }
        if (rightBytes)
            std::memcpy(to + leftBytes, plainFrom, rightBytes);
    }
}

// A change of speed (the area under a) told in the chosen unit; a distance stays in metres.
AreaSplit AreaTold(const DiagramRule &rule, AreaSplit area, SpeedUnit unit)
{
    const double factor = SpeedFactorOf(rule.areaUnit, unit);
    area.above *= factor;
    area.below *= factor;
    area.net *= factor;
    return area;
}

QString AreaLabel(const DiagramRule &rule, double net, SpeedUnit unit)
{
    return FormatQuantity(QString::fromUtf8(rule.areaSymbol), net, 2, SpeedUnitText(rule.areaUnit, unit));
}

} // namespace

QRegion DiagramFrame::paintOverlays(const DiagramView &view, QImage &picture, bool fromShaded, int t) const
{
    const DiagramRule &rule = *m_rule;
    const MotionRecord &m = *view.motion;
    const Curve &curve = m.*rule.curve;
    const float scale = m.*rule.scale;
    const QRect whole(0, 0, DiagramWidth, DiagramHeight);
    QRegion drawn;
    if (!rule.areaSymbol) {
        // The tangent spans its samples either way, 2 px wide, with the dot at the marker.
        drawn += PaintTangent(picture, m, t, view.speedUnit);
        drawn += QRect(t - TangentHalfWidth - 4, 0, 2 * TangentHalfWidth + 9, DiagramHeight) & whole;
    } else {
        const AreaSplit split = AreaTold(rule, AreaUpTo(curve, m.timeStep, t), view.speedUnit);
        const QString label = AreaLabel(rule, split.net, view.speedUnit);
        drawn += fromShaded ? PaintAreaLabel(picture, curve, scale, t, split, label)
                            : PaintAreaUnder(picture, curve, scale, t, split, label);
    }
    return drawn;
}

DiagramFrame::Shown DiagramFrame::render(const DiagramView &view, QImage &picture, QRegion &changed,
                                         const std::function<bool(const DiagramInputs &, QImage &)> &takeEarly)
{
    const DiagramRule &rule = *m_rule;
    const MotionRecord &m = *view.motion;
    const Curve &curve = m.*rule.curve;
    const float scale = m.*rule.scale;
    const qreal ratio = view.ratio;
    const DiagramMarker &marker = view.marker;
    // A run moves only the marker: the grid and the curve are drawn again only when they changed.
    const float duration = m.totalTime;
    if (m_picture.isNull() || !m_inputs.matches(curve, scale, ratio, view.thick, duration)) {
        const DiagramInputs inputs{curve, scale, ratio, view.thick, duration};
        // A recording changes a few samples a tick: only the columns they reach are painted again.
        int first = 0, last = 0;
        m_repainted = QRect();
        if (!m_picture.isNull() && m_inputs.matchesBesideCurve(scale, ratio, view.thick, duration)
            && ChangedSamples(m_inputs.curve, curve, first, last) && last - first < SampleCount / 4)
            m_repainted = RepaintDiagramSamples(m_picture, inputs, first, last);
        // The first picture of each diagram may have been painted ahead at start-up.
        else if (!(m_picture.isNull() && takeEarly && takeEarly(inputs, m_picture)))
            PaintDiagramScaled(m_picture, inputs);
        m_inputs = inputs;
        ++m_generation;
    }
    // The comparison layers and a stretch lie over all of the picture.
    const bool comparison = bool(view.comparison) || bool(view.stretch);
    const bool calculus = view.calculus && marker.show;
    if (!marker.show && !comparison) {
        m_shown = {m_generation, QRect(), DiagramMarker{}, false, 0};
        return Shown::Picture;
    }
    if (!comparison && !m_shown.comparison && m_shown.generation == m_generation
        && m_shown.marker.show == marker.show && m_shown.marker.t == marker.t
        && m_shown.marker.value == marker.value && m_shown.calculus == calculus)
        return Shown::Unchanged; // a tick that did not reach the next sample

    const QRect whole(0, 0, DiagramWidth, DiagramHeight);
    const bool sameShape = picture.size() == m_picture.size() && picture.format() == m_picture.format()
                           && picture.devicePixelRatio() == m_picture.devicePixelRatio();
    const bool samePicture = sameShape && m_shown.generation == m_generation;
    // Or the box shows the picture before a repaint of a few columns: they go back as well.
    const bool pictureBefore = sameShape && !m_repainted.isEmpty() && m_shown.generation == m_generation - 1;
    if (!sameShape) {
        picture = QImage(m_picture.size(), m_picture.format());
        picture.setDevicePixelRatio(m_picture.devicePixelRatio());
    }
    const int t = std::clamp(marker.t, 0, SampleCount - 1);
    // The area's strips 0 .. t - 1 shaded. A run over an unchanged curve takes
    // them from a shaded copy of the picture, so a step swaps only the columns
    // it passes; a curve that changes every tick (a recording) is shaded directly.
    const bool area = calculus && rule.areaSymbol && !comparison;
    const bool fromShaded = area && samePicture;
    const int shadedUpTo = area ? t : 0;
    if (fromShaded && m_tintedGeneration != m_generation) {
        m_tinted = m_picture.copy();
        TintAreaStrips(m_tinted, curve, scale, 0, SampleCount - 1, m_tinted.rect());
        m_tintedGeneration = m_generation;
    }
    // The box holds the kept picture with something drawn over it in `before`
    // and the strips up to shown.shadedUpTo shaded: those boxes, and the columns
    // whose shading changes, go back to the kept picture (the shaded copy left
    // of the new edge), into the box's own storage, which stays allocated.
    QRegion before = samePicture || pictureBefore ? m_shown.drawn : QRegion(whole);
    if (pictureBefore) {
        before += m_repainted;
        // Area strips shaded before go back as well: this picture is shaded directly, from its first strip.
        before += QRect(0, 0, m_shown.shadedUpTo, DiagramHeight);
    }
    if ((samePicture || pictureBefore) && m_shown.shadedUpTo != shadedUpTo) {
        const int from = std::min(m_shown.shadedUpTo, shadedUpTo);
        before += QRect(from, 0, std::max(m_shown.shadedUpTo, shadedUpTo) - from, DiagramHeight);
    }
    const int edge = fromShaded ? DeviceEdge(shadedUpTo, ratio) : 0;
    const auto restore = [&](const QRect &logical, bool fromShadedCopy) {
        RestoreBox(picture, DeviceBounds(logical, ratio), m_picture, m_tinted, fromShadedCopy ? edge : 0);
    };
    for (const QRect &r : before)
        restore(r, fromShaded);
    const QRect markerBox = MarkerBounds(marker, scale);
    if (fromShaded) {
        // The shading goes over the marker, which keeps its own pixels: its
        // box is shaded anew over the picture without shading.
        restore(markerBox, false);
        PaintMarkerScaled(picture, marker, scale);
        TintAreaStrips(picture, curve, scale, 0, shadedUpTo, DeviceBounds(markerBox, ratio));
    } else {
        PaintMarkerScaled(picture, marker, scale);
    }
    QRegion drawn = markerBox;
    if (comparison)
        drawn = whole;
    if (view.comparison)
        view.comparison(picture);
    if (calculus)
        drawn += paintOverlays(view, picture, fromShaded, t);
    if (view.stretch)
        view.stretch(picture);
    m_shown.generation = m_generation;
    m_shown.drawn = drawn;
    m_shown.marker = marker;
    m_shown.calculus = calculus;
    m_shown.shadedUpTo = area ? shadedUpTo : 0;
    m_shown.comparison = comparison;
    changed = before + drawn;
    return Shown::Drawn;
}

QImage DiagramFrame::drawnAnew(const DiagramView &view) const
{
    const DiagramRule &rule = *m_rule;
    const MotionRecord &m = *view.motion;
    QImage fresh;
    PaintDiagramScaled(fresh, m.*rule.curve, m.*rule.scale, view.ratio, view.thick, m.totalTime);
    if (view.marker.show)
        PaintMarkerScaled(fresh, view.marker, m.*rule.scale);
    if (view.comparison)
        view.comparison(fresh);
    if (view.calculus && view.marker.show)
        paintOverlays(view, fresh, false, std::clamp(view.marker.t, 0, SampleCount - 1));
    if (view.stretch)
        view.stretch(fresh);
    return fresh;
}
