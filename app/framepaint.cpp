// Painting a frame: the diagrams with their marker and overlays, kept between
// ticks so that a run repaints only what moved, the scene around the car, and
// the dials.
#include "tform1.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis.h"
#include "controls.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "dialimage.h"
#include "dials.h"
#include "earlywork.h"
#include "overlays.h"
#include "paintbox.h"
#include "scenebox.h"
#include "valuesoverlay.h"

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

} // namespace

// ---------------------------------------------------------------------------
// Diagrams

void TForm1::PaintDiagramOf(DiagramId id)
{
    // A diagram that is not shown (a without "Beschleunigung ") is painted when
    // it shows: drawing it 75 times a second would show nothing.
    if (!box(id)->isVisibleTo(this)) {
        m_pending |= DiagramSet::of(id);
        return;
    }
    m_pending.remove(id);
    const DiagramRule &rule = RuleOf(id);
    const MotionRecord &m = m_lesson->motion();
    const Curve &curve = m.*rule.curve;
    const float scale = m.*rule.scale;
    DiagramMarker marker;
    if (IsRunning() || m_lesson->run().heldIndex() >= 0) {
        const int t = m_lesson->run().index();
        marker.show = true;
        marker.t = t;
        // The v marker lags one sample; at the first sample it shows sample 0.
        marker.value = curve[std::clamp(std::max(t - rule.markerLag, 0), 0, SampleCount - 1)];
    }
    // A run moves only the marker: the grid and the curve are drawn again only when they changed.
    DiagramCache &cache = m_diagramCache[id];
    if (cache.picture.isNull() || !cache.inputs.matches(curve, scale, m_ratio, m_thickLines)) {
        const DiagramInputs inputs{curve, scale, m_ratio, m_thickLines};
        // A recording changes a few samples a tick: only the columns they reach are painted again.
        int first = 0, last = 0;
        cache.repainted = QRect();
        if (!cache.picture.isNull() && cache.inputs.matchesBesideCurve(scale, m_ratio, m_thickLines)
            && ChangedSamples(cache.inputs.curve, curve, first, last) && last - first < SampleCount / 4)
            cache.repainted = RepaintDiagramSamples(cache.picture, inputs, first, last);
        // The first picture of each diagram may have been painted ahead at start-up.
        else if (!(cache.picture.isNull() && TakeEarlyDiagram(id, inputs, cache.picture)))
            PaintDiagramScaled(cache.picture, inputs);
        cache.inputs = inputs;
        ++cache.generation;
    }
    PaintBox *const shownBox = box(id);
    const Comparison layers = comparisonOf(id);
    const bool comparison = layers.any();
    const bool calculus = m_showCalculus && marker.show;
    if (!marker.show && !comparison) {
        shownBox->showImage(cache.picture); // shared: showing the curve costs no copy
        cache.shown = {cache.generation, QRect(), DiagramMarker{}, false};
    } else if (!comparison && cache.shown.generation == cache.generation && cache.shown.marker.t == marker.t
               && cache.shown.marker.value == marker.value && cache.shown.calculus == calculus) {
        // A tick that did not reach the next sample: the box shows this very picture
        // already; only a rubber band drawn over it goes.
        if (shownBox->hasBand())
            shownBox->shown();
    } else {
        QImage &picture = shownBox->picture();
        const QRect whole(0, 0, DiagramWidth, DiagramHeight);
        const bool sameShape = picture.size() == cache.picture.size() && picture.format() == cache.picture.format()
                               && picture.devicePixelRatio() == cache.picture.devicePixelRatio();
        const bool samePicture = sameShape && cache.shown.generation == cache.generation;
        // Or the box shows the picture before a repaint of a few columns: they go back as well.
        const bool pictureBefore = sameShape && !cache.repainted.isEmpty()
                                   && cache.shown.generation == cache.generation - 1;
        if (!sameShape) {
            picture = QImage(cache.picture.size(), cache.picture.format());
            picture.setDevicePixelRatio(cache.picture.devicePixelRatio());
        }
        const int t = std::clamp(m_lesson->run().index(), 0, SampleCount - 1);
        // The area's strips 0 .. t - 1 shaded. A run over an unchanged curve takes
        // them from a shaded copy of the picture, so a step swaps only the columns
        // it passes; a curve that changes every tick (a recording) is shaded directly.
        const bool area = calculus && rule.areaSymbol && !comparison;
        const bool fromShaded = area && samePicture;
        const int shadedUpTo = area ? t : 0;
        if (fromShaded && cache.tintedGeneration != cache.generation) {
            cache.tinted = cache.picture.copy();
            TintAreaStrips(cache.tinted, curve, scale, 0, SampleCount - 1, cache.tinted.rect());
            cache.tintedGeneration = cache.generation;
        }
        // The box holds the cached picture with something drawn over it in `before`
        // and the strips up to shown.shadedUpTo shaded: those boxes, and the columns
        // whose shading changes, go back to the cache (the shaded copy left of the
        // new edge), into the box's own storage, which stays allocated.
        QRegion before = samePicture || pictureBefore ? cache.shown.drawn : QRegion(whole);
        if (pictureBefore) {
            before += cache.repainted;
            // Area strips shaded before go back as well: this picture is shaded directly, from its first strip.
            before += QRect(0, 0, cache.shown.shadedUpTo, DiagramHeight);
        }
        if ((samePicture || pictureBefore) && cache.shown.shadedUpTo != shadedUpTo) {
            const int from = std::min(cache.shown.shadedUpTo, shadedUpTo);
            before += QRect(from, 0, std::max(cache.shown.shadedUpTo, shadedUpTo) - from, DiagramHeight);
        }
        const int edge = fromShaded ? DeviceEdge(shadedUpTo, m_ratio) : 0;
        const QImage &plain = cache.picture;
        const QImage &shaded = cache.tinted;
        const auto restore = [&](const QRect &logical, bool fromShadedCopy) {
            RestoreBox(picture, DeviceBounds(logical, m_ratio), plain, shaded, fromShadedCopy ? edge : 0);
        };
        for (const QRect &r : before)
            restore(r, fromShaded);
        const QRect markerBox = MarkerBounds(marker, scale);
        if (fromShaded) {
            // The shading goes over the marker, which keeps its own pixels: its
            // box is shaded anew over the picture without shading.
            restore(markerBox, false);
            PaintMarkerScaled(picture, marker, scale);
            TintAreaStrips(picture, curve, scale, 0, shadedUpTo, DeviceBounds(markerBox, m_ratio));
        } else {
            PaintMarkerScaled(picture, marker, scale);
        }
        QRegion drawn = markerBox;
        if (comparison) {
            paintComparison(id, layers, picture);
            drawn = whole;
        }
        if (calculus) {
            if (!rule.areaSymbol) {
                // The tangent spans its samples either way, 2 px wide, with the dot at the marker.
                drawn += PaintTangent(picture, m, t);
                drawn += QRect(t - TangentHalfWidth - 4, 0, 2 * TangentHalfWidth + 9, DiagramHeight) & whole;
            } else {
                const AreaSplit split = AreaUpTo(curve, m.timeStep, t);
                const QString label = FormatQuantity(QString::fromUtf8(rule.areaSymbol), split.net, 2,
                                                     QString::fromUtf8(rule.areaUnit));
                drawn += fromShaded ? PaintAreaLabel(picture, curve, scale, t, split, label)
                                    : PaintAreaUnder(picture, curve, scale, t, split, label);
            }
        }
        cache.shown.generation = cache.generation;
        cache.shown.drawn = drawn;
        cache.shown.marker = marker;
        cache.shown.calculus = calculus;
        cache.shown.shadedUpTo = area ? shadedUpTo : 0;
        shownBox->shown(before + drawn);
    }
    // A focused bar runs its change handler, which shifts the curve with it:
    // the lesson reports that shift after this change, to show with the next frame.
    m_barsFollowCurves = true;
    startBar(id)->setValue(ValueToBarPos(curve[0], scale));
    m_barsFollowCurves = false;
}

// ---------------------------------------------------------------------------
// Scene and dials

int TForm1::currentSample() const
{
    return IsRunning() || m_lesson->run().heldIndex() >= 0 ? m_lesson->run().index() : -1;
}

void TForm1::autoBoxPaint()
{
    QImage &scene = autoBox->picture(); // drawn in place, repainted where it changed
    if (scene.isNull())
        return;
    const MotionRecord &m = m_lesson->motion();
    const int sample = m_showValues ? currentSample() : -1;
    // The picture depends only on these; an idle tick would draw the same pixels again.
    if (m_last.s == m.liveS && m_last.a == m.liveA && m_last.size == scene.size() && m_last.sample == sample)
        return;
    m_last.s = m.liveS;
    m_last.a = m.liveA;
    m_last.size = scene.size();
    m_last.sample = sample;
    const QColor face = palette().color(QPalette::Button);
    QRegion changed = m_ratio == 1.0 ? m_sceneFrame.render(scene, m.liveS, m.liveA, face, m_pictures)
                                     : m_scaledFrame.render(scene, autoBox->size(), m.liveS, m.liveA, face,
                                                            m_scaledPictures, m_pictures);
    // What is drawn over the scene goes again with the next frame.
    const auto drew = [&](const QRect &box) {
        if (m_ratio == 1.0) {
            m_sceneFrame.drew(box);
            changed += box;
        } else {
            m_scaledFrame.drew(box);
            changed += DeviceBounds(box, m_ratio) & scene.rect();
        }
    };
    if (m_showValues) {
        // At a sample the curves' values; otherwise what the car and the dials show.
        const bool atSample = sample >= 0 && !IsRecording();
        drew(PaintValues(scene, sample >= 0 ? sample * double(m.timeStep) : std::nan(""),
                         atSample ? m.sCurve[sample] : m.liveS, atSample ? m.vCurve[sample] : m.liveV,
                         atSample ? m.aCurve[sample] : m.liveA, m_lesson->document().accelerationShown()));
    }
    const double speed = m_lesson->run().speed();
    if (speed != 1.0)
        drew(PaintSpeedNote(scene, speed == 0.5 ? tr("Zeitlupe ½×") : tr("Zeitlupe ¼×")));
    autoBox->shown(changed);
}

namespace {

// A dial's layer, drawn again only when the value it shows changed: beyond the
// end of its scale a dial shows the end, the same picture.
void RedrawDial(float value, float &shown, QImage &layer, DialImage *dial, qreal ratio,
                void (*draw)(QImage &, float), void (*drawScaled)(QImage &, float, qreal))
{
    value = ClampDialValue(value);
    if (shown == value)
        return;
    shown = value;
    if (ratio == 1.0)
        draw(layer, value);
    else
        drawScaled(layer, value, ratio);
    dial->setLayer(layer);
}

} // namespace

void TForm1::DrawSpeedometer()
{
    RedrawDial(m_lesson->motion().liveV, m_last.v, m_tachoLayer, Image32Tacho, m_ratio, ::DrawSpeedometer,
               DrawSpeedometerScaled);
}

void TForm1::DrawAccelerometer()
{
    RedrawDial(m_lesson->motion().liveA, m_last.dialA, m_beschlLayer, Image32Beschl, m_ratio, ::DrawAccelerometer,
               DrawAccelerometerScaled);
}
