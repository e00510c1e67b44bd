// The window's handlers: each reads its controls, calls the lesson, and brings
// the controls in line with it. Run modes, diagrams, smoothing and import, the
// run clock and commands, live input, the scene and the dials, undo and redo.
#include "tform1.h"

#include "diagramscaled.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <algorithm>
#include <cstring>

#include "controls.h"
#include "analysis.h"
#include "comparison.h"
#include "diagrampainter.h"
#include "overlays.h"
#include "valuesoverlay.h"
#include "dialimage.h"
#include "dials.h"
#include "gaugebar.h"
#include "paintbox.h"
#include "sampleimport.h"
#include "scenebox.h"

// ---------------------------------------------------------------------------
// Run modes: the run buttons show the lesson's run

bool TForm1::IsPlaying() const { return m_lesson->run().isPlaying(); }
bool TForm1::IsRecording() const { return m_lesson->run().isRecording(); }
bool TForm1::IsRunning() const { return m_lesson->run().isRunning(); }

void TForm1::StopRun() { m_lesson->stopRun(); }

// Qt hands the focus of a widget it disables on to the next one in the tab
// order, where a key press would click "Kurven glätten" or "Reset" during the
// run. The window takes it instead, so keys do nothing until the run ends.
void TForm1::disableRunButton(QPushButton *button)
{
    if (button->hasFocus())
        setFocus(Qt::OtherFocusReason);
    button->setEnabled(false);
}

void TForm1::syncRunButtons()
{
    const RunController &run = m_lesson->run();
    for (auto [button, going] : {std::pair{ButtonRecord, run.isRecording()}, std::pair{ButtonPlay, run.isPlaying()}}) {
        if (!going)
            button->setEnabled(true);
        else if (button->isEnabled())
            disableRunButton(button);
    }
}

// ---------------------------------------------------------------------------
// Diagrams

void TForm1::PaintDiagramOf(DiagramId id)
{
    // A diagram that is not shown (a without "Beschleunigung ") stays marked
    // for painting until it is: drawing it 75 times a second would show nothing.
    if (!box(id)->isVisibleTo(this))
        return;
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
    if (cache.picture.isNull() || cache.scale != scale || cache.thick != m_thickLines || cache.ratio != m_ratio
        || std::memcmp(cache.curve.data(), curve.data(), sizeof(Curve)) != 0) {
        PaintDiagramScaled(cache.picture, curve, scale, m_ratio, m_thickLines);
        cache.curve = curve;
        cache.scale = scale;
        cache.thick = m_thickLines;
        cache.ratio = m_ratio;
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
        const bool samePicture = cache.shown.generation == cache.generation
                                 && picture.size() == cache.picture.size()
                                 && picture.format() == cache.picture.format()
                                 && picture.devicePixelRatio() == cache.picture.devicePixelRatio();
        if (!samePicture && (picture.size() != cache.picture.size() || picture.format() != cache.picture.format()
                             || picture.devicePixelRatio() != cache.picture.devicePixelRatio())) {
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
        QRegion before = samePicture ? cache.shown.drawn : QRegion(whole);
        if (samePicture && cache.shown.shadedUpTo != shadedUpTo) {
            const int from = std::min(cache.shown.shadedUpTo, shadedUpTo);
            before += QRect(from, 0, std::max(cache.shown.shadedUpTo, shadedUpTo) - from, DiagramHeight);
        }
        const int edge = fromShaded ? DeviceEdge(shadedUpTo, m_ratio) : 0;
        uchar *const target = picture.bits(); // detached once, not per row
        const qsizetype stride = picture.bytesPerLine();
        const auto restore = [&](const QRect &logical, bool shaded) {
            const QRect pixels = DeviceBounds(logical, m_ratio) & picture.rect();
            if (pixels.isEmpty())
                return;
            const int split = shaded ? std::clamp(edge, pixels.left(), pixels.right() + 1) : pixels.left();
            const size_t leftBytes = size_t(split - pixels.left()) * 4;
            const size_t rightBytes = size_t(pixels.right() + 1 - split) * 4;
            const qsizetype offset = pixels.top() * stride + pixels.left() * 4;
            uchar *to = target + offset;
            const uchar *shadedFrom = leftBytes ? cache.tinted.constBits() + offset : nullptr;
            const uchar *plainFrom = cache.picture.constBits() + offset + leftBytes;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y, to += stride, plainFrom += stride) {
                if (leftBytes) {
                    std::memcpy(to, shadedFrom, leftBytes);
                    shadedFrom += stride;
                }
                if (rightBytes)
                    std::memcpy(to + leftBytes, plainFrom, rightBytes);
            }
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
    // May run the bar's change handler, which may shift the curve; the mark is
    // cleared after it, so such a shift shows with the next repaint.
    m_barsFollowCurves = true;
    startBar(id)->setValue(ValueToBarPos(curve[0], scale));
    m_barsFollowCurves = false;
    m_lesson->document().painted(id);
}

void TForm1::DiagramMouseDown(DiagramId id, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    m_lesson->pressDiagram(id, x, y, (button == Qt::RightButton) != ModeButton->isDown());
}

void TForm1::DiagramMouseMove(DiagramId id, Qt::KeyboardModifiers shift, int x, int y)
{
    DrawingGesture &g = m_lesson->gesture(id);
    const DrawingGesture::Move m = g.move(shift & Qt::ControlModifier, x, y);
    if (m.feedback == DrawingGesture::Feedback::RubberBand) {
        PaintDiagramOf(id);
        box(id)->drawLine(m.fromX, m.fromY, m.x, m.y, qRgb(0, 0, 0));
    } else if (m.feedback == DrawingGesture::Feedback::RepaintNow) {
        PaintDiagramOf(id);
    }
    if (m.follows)
        g.follow(m);
}

void TForm1::DiagramMouseUp(DiagramId id, Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    DrawingGesture &g = m_lesson->gesture(id);
    // No test of the drawing flag: a release that reaches a diagram without a
    // gesture of its own still smooths (v) and marks the diagrams.
    if (g.endLine())
        DiagramMouseMove(id, shift, x, y); // writes the line from the press point
    else
        g.smoothStroke(x, m_lesson->gestureStart());
    g.finish();
}

void TForm1::StartValueChange(DiagramId id)
{
    StartBar *bar = startBar(id);
    if (!bar->hasFocus())
        return; // the program moved the bar: leave the curve alone
    m_lesson->shiftStartValue(id, bar->value(), m_barsFollowCurves);
    if (RuleOf(id).shiftMovesCar)
        ScrollBarS->setPosition(ScrollBars0->value());
}

void TForm1::ScrollBarsEnter() { StopRun(); }

void TForm1::CheckBoxSkalaClick()
{
    const bool coarse = CheckBoxSkala->isChecked();
    m_lesson->setCoarseScale(coarse);
    Labelvmax->setText(coarse ? QStringLiteral("+25") : QStringLiteral("+10"));
    Labelvmin->setText(coarse ? QStringLiteral("-25") : QStringLiteral("-10"));
    Labelamax->setText(coarse ? QStringLiteral("+50") : QStringLiteral("+10"));
    Labelamin->setText(coarse ? QStringLiteral("-50") : QStringLiteral("-10"));
    vboxPaint();
    aboxPaint();
}

void TForm1::CheckBoxaClick()
{
    const bool shown = CheckBoxa->isChecked();
    for (QWidget *w : m_accelerationView)
        w->setVisible(shown);
    const int top = (shown ? Shapea->y() : Shapev->y()) + 162;
    for (QLabel *label : m_timeLabels)
        label->move(label->x(), top);
    Zeitlinie->resize(Zeitlinie->width(), top - 120);
    // Under the diagrams' boxes the cursor never shows: masked out there, its
    // moves do not make the boxes paint their columns again 75 times a second.
    QRegion visible(Zeitlinie->rect());
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (box(id)->isVisibleTo(this))
            visible -= QRect(0, box(id)->mapTo(this, QPoint(0, 0)).y() - Zeitlinie->y(), Zeitlinie->width(),
                             box(id)->height());
    Zeitlinie->setMask(visible);
    if (!(window()->windowState() & Qt::WindowMaximized))
        setFixedSize(1000, top + 23);
    if (shown && m_lesson->document().stale().has(DiagramA))
        PaintDiagramOf(DiagramA); // what changed while it was hidden
    autoBoxPaint();
}

// ---------------------------------------------------------------------------
// Smoothing and the hidden buttons

void TForm1::ButtonvglaettenClick() { m_lesson->smoothVelocity(); }

void TForm1::ButtonsglaettenClick() { m_lesson->smoothPosition(); }

void TForm1::BitBtn1Click()
{
    StopRun();
    if (openDialog1()->exec() != QDialog::Accepted || openDialog1()->selectedFiles().isEmpty()) {
        m_lesson->document().markStale(DiagramS | DiagramV);
        return;
    }
    ImportSampleFile(openDialog1()->selectedFiles().constFirst());
}

bool TForm1::ImportSampleFile(const QString &path, bool showMessage)
{
    Curve s = m_lesson->motion().sCurve;
    Curve v = m_lesson->motion().vCurve;
    const ImportResult result = ImportSamples(path, s, v);
    if (!result.ok) {
        if (showMessage)
            QMessageBox::critical(this, QStringLiteral("Lorvento"), result.message);
        return false;
    }
    m_lesson->importSamples(s, v);
    return true;
}

void TForm1::BitBtn2Click() { StopRun(); }

// ---------------------------------------------------------------------------
// Run clock and commands

std::array<int, DiagramCount> TForm1::gaugePositions() const
{
    return {ScrollBarS->position(), ScrollbarV->position(), ScrollbarA->position()};
}

void TForm1::setGauges(const std::array<std::optional<int>, DiagramCount> &positions)
{
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (positions[id])
            gauge(id)->setPosition(*positions[id]);
}

void TForm1::TimerTimer()
{
    const TickReport r = m_lesson->tick(gaugePositions());
    if (m_lesson->prediction().active())
        m_lesson->prediction().collectStale(); // drawings in the hidden diagrams
    const Challenge &challenge = m_lesson->challenge();
    if (challenge.active() && challenge.lastScore()
        && (!m_shownScore || m_shownScore->rms != challenge.lastScore()->rms)) {
        // A finished attempt: its score shows in the target's diagram, and in the log.
        m_shownScore = challenge.lastScore();
        m_lesson->document().markStale(DiagramSet::of(challenge.diagram()));
        qInfo("%s: %s", qPrintable(challenge.title()),
              qPrintable(ScoreText(*m_shownScore, challenge.bestScore(), challenge.unit())));
    }
    setGauges(r.gaugePositions);
    if (r.tick.ends) {
        Zeitlinie->hide();
        ScrollBars0->setFocus(Qt::OtherFocusReason);
    } else if (r.cursorShown) {
        Zeitlinie->move(Panels->x() + sbox->x() + r.tick.index, Zeitlinie->y());
        Zeitlinie->show();
    } else {
        Zeitlinie->hide();
    }
    const bool heldShown = m_lesson->run().heldIndex() >= 0;
    for (DiagramId id : {DiagramS, DiagramV, DiagramA})
        if (m_lesson->document().stale().has(id))
            PaintDiagramOf(id);
    // A repaint that moved a focused start-value bar let go of the held sample: its cursor goes too.
    if (heldShown && m_lesson->run().heldIndex() < 0 && !IsRunning())
        Zeitlinie->hide();
    autoBoxPaint();
    DrawSpeedometer();
    DrawAccelerometer();
}

void TForm1::ButtonPlayClick() { m_lesson->play(); }

void TForm1::ButtonRecordClick()
{
    m_lesson->record();
    TimerTimer();
    m_lesson->settleRecording(); // only now: a recording started during a playback ticks once in both modes
}

void TForm1::ButtonResetClick()
{
    m_lesson->reset();
    TimerTimer();
    const MotionRecord &m = m_lesson->motion();
    const int t = m_lesson->run().index();
    for (const DiagramRule &rule : DiagramRules())
        gauge(rule.id)->setPosition(ValueToBarPos((m.*rule.curve)[t], m.*rule.scale));
    ScrollBars0->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Live input

void TForm1::AutoBoxMouseDown(int x)
{
    if (m_lesson->pressCar(x, imageAuto->width())) {
        ButtonRecord->click(); // runs the recording's first tick, from the s gauge
        m_lesson->input().carRecording = true;
    }
    m_lesson->markGestureStart(m_lesson->run().index());
}

void TForm1::AutoBoxMouseMove(int x)
{
    if (!m_lesson->input().carGrabbed)
        return;
    ScrollBarS->setPosition(m_lesson->dragCar(x));
}

void TForm1::AutoBoxMouseUp() { m_lesson->releaseCar(); }

void TForm1::ScrollbarRightMouseDown(GaugeBar *bar)
{
    const DiagramId id = bar == ScrollBarS ? DiagramS : bar == ScrollbarV ? DiagramV : DiagramA;
    if (m_lesson->holdGauge(id))
        ButtonRecord->click();
    m_lesson->markGestureStart(m_lesson->run().index());
}

void TForm1::ScrollbarRightMouseUp(GaugeBar *bar)
{
    m_lesson->releaseGauge(bar == ScrollBarS ? DiagramS : bar == ScrollbarV ? DiagramV : DiagramA);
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


void TForm1::DrawSpeedometer()
{
    // Beyond the end of the scale the dial shows the end: the same picture.
    const float v = ClampDialValue(m_lesson->motion().liveV);
    if (m_last.v == v)
        return;
    m_last.v = v;
    if (m_ratio == 1.0)
        ::DrawSpeedometer(m_tachoLayer, v);
    else
        DrawSpeedometerScaled(m_tachoLayer, v, m_ratio);
    Image32Tacho->setLayer(m_tachoLayer);
}

void TForm1::DrawAccelerometer()
{
    const float a = ClampDialValue(m_lesson->motion().liveA);
    if (m_last.dialA == a)
        return;
    m_last.dialA = a;
    if (m_ratio == 1.0)
        ::DrawAccelerometer(m_beschlLayer, a);
    else
        DrawAccelerometerScaled(m_beschlLayer, a, m_ratio);
    Image32Beschl->setLayer(m_beschlLayer);
}


// ---------------------------------------------------------------------------
// Undo and redo

void TForm1::undo()
{
    if (m_lesson->document().locked())
        return; // a prediction holds the motion as it is
    // A recording or a gesture in progress becomes a step of its own first, so
    // undo takes back what was just done.
    StopRun();
    m_lesson->document().endStep();
    history()->undo();
}

void TForm1::redo()
{
    if (m_lesson->document().locked())
        return; // a prediction holds the motion as it is
    StopRun();
    m_lesson->document().endStep();
    history()->redo();
}

void TForm1::showRestored(const Curves &curves)
{
    m_lesson->restore(curves);
    showNewCurves();
}

void TForm1::showNewCurves()
{
    const MotionRecord &m = m_lesson->motion();
    for (const DiagramRule &rule : DiagramRules()) {
        const int pos = ValueToBarPos((m.*rule.curve)[0], m.*rule.scale);
        gauge(rule.id)->setPosition(pos);
        const QSignalBlocker quiet(startBar(rule.id)); // the bar follows the curve, not the other way round
        startBar(rule.id)->setValue(pos);
    }
    TimerTimer();
}
