// The scene and the dials: drawn where they changed, and drawn anew for a check.
#include "sceneview.h"

#include "controls.h"
#include "diagramscaled.h"
#include "dialfaces.h"
#include "dialimage.h"
#include "dials.h"
#include "overlays.h"
#include "ruler.h"
#include "scenebox.h"
#include "valuesoverlay.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>


namespace {

QString SpeedNote(double speed)
{
    if (speed > 1.0) // a long motion played faster
        return QCoreApplication::translate("TForm1", "Zeitraffer %1×").arg(speed);
    return speed == 0.5 ? QCoreApplication::translate("TForm1", "Zeitlupe ½×")
                        : QCoreApplication::translate("TForm1", "Zeitlupe ¼×");
}

// The note of a recording in the red of a recording light, of a pause in the speed note's blue.
const QColor RecordingNoteColour(0xB0, 0x10, 0x10);
const QColor PauseNoteColour(0x1A, 0x3F, 0x8F);

// Draws a dial's layer: its parts for the value, or covered.
void DrawDialLayer(QImage &layer, float value, bool covered, qreal ratio, void (*draw)(QImage &, float),
                   void (*drawScaled)(QImage &, float, qreal))
{
    if (ratio == 1.0) {
        if (covered)
            DrawCoveredDial(layer);
        else
            draw(layer, value);
    } else {
        if (covered)
            DrawCoveredDialScaled(layer, ratio);
        else
            drawScaled(layer, value, ratio);
    }
}

// A dial's layer, drawn again only when the value it shows changed: beyond the
// end of its scale a dial shows the end, the same picture; covered, it shows
// no value at all.
void RedrawDial(float value, bool covered, float &shown, bool &shownCovered, QImage &layer, DialImage *dial,
                qreal ratio, void (*draw)(QImage &, float), void (*drawScaled)(QImage &, float, qreal))
{
    value = ClampDialValue(value);
    if (covered ? shownCovered : (!shownCovered && shown == value))
        return;
    shown = covered ? NAN : value;
    shownCovered = covered;
    DrawDialLayer(layer, value, covered, ratio, draw, drawScaled);
    dial->setLayer(layer);
}

QImage FreshDial(float value, bool covered, qreal ratio, void (*draw)(QImage &, float),
                 void (*drawScaled)(QImage &, float, qreal))
{
    QImage layer;
    if (ratio == 1.0)
        layer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
    DrawDialLayer(layer, ClampDialValue(value), covered, ratio, draw, drawScaled);
    return layer;
}

// The dials' faces for a world: v up to its scale in its unit, a up to its scale.
QImage SpeedometerFaceOf(const MotionWorld &world, qreal ratio)
{
    const bool kmh = world.speedUnit == SpeedUnit::KilometresPerHour;
    return SpeedometerFaceFor(double(world.scales[DiagramV]) * SpeedUnitFactor(world.speedUnit),
                              kmh ? QStringLiteral("km/h") : QStringLiteral("m/s"), ratio);
}

QImage AccelerometerFaceOf(const MotionWorld &world, qreal ratio)
{
    return AccelerometerFaceFor(double(world.scales[DiagramA]), ratio);
}

} // namespace

SceneView::SceneView(SceneBox *box, DialImage *speedometer, DialImage *accelerometer, PictureControl *car,
                     PictureControl *wheel, PictureControl *tree)
    : m_box(box), m_speedometer(speedometer), m_accelerometer(accelerometer), m_car(car)
{
    // Premultiplied once here, so no frame converts them again.
    m_pictures = ScenePictures{car->picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                               wheel->picture.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                               tree->picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)};
    m_speedometer->setFace(SpeedometerFace());
    m_accelerometer->setFace(AccelerometerFace());
    // The ruler's labels lie on the window beside the scene box, left to right.
    if (QWidget *window = m_box->parentWidget())
        for (const char *name : {"Label12", "Label17", "Label23", "Label24", "Label22"})
            if (auto *label = window->findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
                m_rulerLabels.push_back(RulerLabel{label, label->geometry(), label->text()});
}

void SceneView::createLayers()
{
    // Drawn premultiplied, as the screen takes them.
    m_speedLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
    m_speedLayer.fill(0u);
    m_speedometer->setLayer(m_speedLayer);
    m_accelerationLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
    m_accelerationLayer.fill(0u);
    m_accelerometer->setLayer(m_accelerationLayer);
}

void SceneView::setRatio(qreal ratio)
{
    m_ratio = ratio;
    m_frame.forget();
    m_scaledFrame.forget();
    m_last = Shown{};
    if (ratio == 1.0) {
        m_scaledPictures = ScaledScenePictures{};
        m_box->picture() = QImage(m_box->size(), QImage::Format_ARGB32);
        m_speedLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
        m_accelerationLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
    } else {
        m_scaledPictures = ScenePicturesAt(ratio);
    }
    setFaces();
}

void SceneView::setWorld(const MotionWorld &world, const MotionRecord &shown)
{
    const bool facesChange = world.scales[DiagramV] != m_world.scales[DiagramV]
                             || world.scales[DiagramA] != m_world.scales[DiagramA] || world.speedUnit != m_world.speedUnit;
    m_world = world;
    if (facesChange)
        setFaces();
    if (shown.sScale != m_track)
        placeRuler(shown.sScale);
    m_track = shown.sScale;
    m_frame.forget();
    m_scaledFrame.forget();
    m_last = Shown{};
}

void SceneView::setFaces()
{
    m_speedometer->setFace(SpeedometerFaceOf(m_world, m_ratio));
    m_accelerometer->setFace(AccelerometerFaceOf(m_world, m_ratio));
}

void SceneView::placeRuler(float trackScale)
{
    const std::vector<RulerMark> marks = RulerMarks(trackScale);
    const std::vector<RulerMark> usual = RulerMarks(DefaultScale);
    if (marks.size() != m_rulerLabels.size() || usual.size() != m_rulerLabels.size())
        return;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const RulerLabel &r = m_rulerLabels[k];
        // As the layout's label, grown or shrunk by the difference of the texts
        // and centred where the layout centres its own; the layout's own text at
        // the layout's place.
        QRect geometry = r.geometry;
        const int shift = RoundEven(marks[k].column - usual[k].column);
        if (marks[k].text != r.text || shift != 0) {
            const QFontMetrics metrics(r.label->font());
            const int grow = metrics.horizontalAdvance(marks[k].text) - metrics.horizontalAdvance(r.text);
            geometry.setWidth(r.geometry.width() + grow);
            geometry.moveLeft(r.geometry.left() + shift - grow / 2);
        }
        r.label->setText(marks[k].text);
        r.label->setGeometry(geometry);
    }
}

int SceneView::valuesSample(const Lesson &lesson, const ViewOptions &options)
{
    return options.values ? lesson.moment().value_or(-1) : -1;
}

SceneView::Values SceneView::valuesShown(const Lesson &lesson, const ViewOptions &options, int sample)
{
    if (!options.values)
        return Values{};
    const MotionRecord &m = lesson.motion();
    // At a sample the curves' values; otherwise what the car and the dials show.
    const SpeedUnit unit = lesson.document().world().speedUnit;
    if (sample >= 0 && !lesson.run().isRecording())
        return {true, m.sCurve[sample], m.vCurve[sample], m.aCurve[sample], lesson.document().accelerationShown(),
                unit};
    return {true, m.liveS, m.liveV, m.liveA, lesson.document().accelerationShown(), unit};
}

bool SceneView::covered(const Lesson &lesson, DiagramId id)
{
    const Prediction &prediction = lesson.prediction();
    return prediction.active() && prediction.hidden().has(id) && !prediction.revealed();
}

QString SceneView::runNote(const Lesson &lesson)
{
    const RunController &run = lesson.run();
    if (run.isRecording() && run.isWaiting())
        return QCoreApplication::translate("TForm1", "● Aufnahme: bereit");
    if (run.isRecording()) {
        const double left = double(LastSampleIndex - run.index()) / run.samplesPerSecond();
        return QCoreApplication::translate("TForm1", "● Aufnahme %1").arg(FormatValue(left, 1, QStringLiteral("s")));
    }
    if (run.isPaused())
        return QCoreApplication::translate("TForm1", "Pause");
    return QString();
}

QRect SceneView::paintRunNote(QImage &scene, const Lesson &lesson, const QRect &speedNote)
{
    return PaintRunNote(scene, runNote(lesson), lesson.run().isRecording() ? RecordingNoteColour : PauseNoteColour,
                        speedNote);
}

template <typename Drew> void SceneView::paintNotes(QImage &scene, const Lesson &lesson, Drew drew)
{
    const double speed = lesson.run().speed();
    const QRect speedNote = speed != 1.0 ? PaintSpeedNote(scene, SpeedNote(speed)) : QRect();
    drew(speedNote);
    drew(paintRunNote(scene, lesson, speedNote));
}

QRect SceneView::paintOver(const Lesson &lesson, const ViewOptions &options, QImage &scene, int sample) const
{
    if (!options.values)
        return QRect();
    const Values values = valuesShown(lesson, options, sample);
    return PaintValues(scene, sample >= 0 ? sample * double(lesson.motion().timeStep) : std::nan(""), values.s,
                       values.v, values.a, values.showA, values.speedUnit);
}

void SceneView::paintScene(const Lesson &lesson, const ViewOptions &options, QColor face)
{
    QImage &scene = m_box->picture(); // drawn in place, repainted where it changed
    if (scene.isNull())
        return;
    const MotionRecord &m = lesson.motion();
    const int sample = valuesSample(lesson, options);
    const double speed = lesson.run().speed();
    const Values values = valuesShown(lesson, options, sample);
    const QString note = runNote(lesson);
    // The picture depends only on these; an idle tick would draw the same pixels again.
    if (m_last.s == m.liveS && m_last.a == m.liveA && m_last.track == m.sScale && m_last.size == scene.size()
        && m_last.sample == sample && m_last.values == values && m_last.speed == speed && m_last.runNote == note)
        return;
    m_last.track = m.sScale;
    m_last.runNote = note;
    m_last.values = values;
    m_last.s = m.liveS;
    m_last.a = m.liveA;
    m_last.size = scene.size();
    m_last.sample = sample;
    m_last.speed = speed;
    QRegion changed = m_ratio == 1.0 ? m_frame.render(scene, m.liveS, m.liveA, face, m_pictures, m.sScale)
                                     : m_scaledFrame.render(scene, m_box->size(), m.liveS, m.liveA, face,
                                                            m_scaledPictures, m_pictures, m.sScale);
    // What is drawn over the scene goes again with the next frame.
    const auto drew = [&](const QRect &box) {
        if (box.isEmpty())
            return;
        if (m_ratio == 1.0) {
            m_frame.drew(box);
            changed += box;
        } else {
            m_scaledFrame.drew(box);
            changed += DeviceBounds(box, m_ratio) & scene.rect();
        }
    };
    drew(paintOver(lesson, options, scene, sample));
    paintNotes(scene, lesson, drew);
    m_box->shown(changed);
}

void SceneView::paintSpeedometer(const Lesson &lesson)
{
    RedrawDial(DialReading(lesson.motion().liveV, lesson.document().world().scales[DiagramV]),
               covered(lesson, DiagramV), m_last.v, m_last.vCovered, m_speedLayer,
               m_speedometer, m_ratio, ::DrawSpeedometer, DrawSpeedometerScaled);
}

void SceneView::paintAccelerometer(const Lesson &lesson)
{
    RedrawDial(DialReading(lesson.motion().liveA, lesson.document().world().scales[DiagramA]),
               covered(lesson, DiagramA), m_last.dialA, m_last.aCovered, m_accelerationLayer,
               m_accelerometer, m_ratio, ::DrawAccelerometer, DrawAccelerometerScaled);
}

QStringList SceneView::unlikeFresh(const Lesson &lesson, const ViewOptions &options, QColor face) const
{
    QStringList unlike;
    const MotionRecord &m = lesson.motion();
    // The scene: the car where the live values put it, then what lies over it.
    QImage scene;
    if (m_ratio == 1.0) {
        scene = QImage(m_box->size(), QImage::Format_ARGB32);
        RenderScene(scene, m.liveS, m.liveA, face, m_pictures, m.sScale);
    } else {
        RenderSceneScaled(scene, m_box->size(), m.liveS, m.liveA, face, m_scaledPictures, QRect(), m.sScale);
    }
    paintOver(lesson, options, scene, valuesSample(lesson, options));
    paintNotes(scene, lesson, [](const QRect &) {});
    if (m_box->buffer() != scene)
        unlike << m_box->objectName();

    // The dials' moving parts for the live values, on a layer of their own, over
    // the faces of the lesson's world.
    const MotionWorld &world = lesson.document().world();
    if (!m_speedometer->isHidden()
        && m_speedometer->layer()
               != FreshDial(DialReading(m.liveV, world.scales[DiagramV]), covered(lesson, DiagramV), m_ratio,
                            ::DrawSpeedometer, DrawSpeedometerScaled))
        unlike << m_speedometer->objectName();
    if (!m_accelerometer->isHidden()
        && m_accelerometer->layer()
               != FreshDial(DialReading(m.liveA, world.scales[DiagramA]), covered(lesson, DiagramA), m_ratio,
                            ::DrawAccelerometer, DrawAccelerometerScaled))
        unlike << m_accelerometer->objectName();
    // Their faces, for the world's scales and speed unit.
    if (!m_speedometer->isHidden() && m_speedometer->face() != SpeedometerFaceOf(world, m_ratio))
        unlike << m_speedometer->objectName() + QStringLiteral(" face");
    if (!m_accelerometer->isHidden() && m_accelerometer->face() != AccelerometerFaceOf(world, m_ratio))
        unlike << m_accelerometer->objectName() + QStringLiteral(" face");
    return unlike;
}

bool SceneView::carAt(float liveS, int x, int y) const
{
    const double left = PosToPixel(liveS, m_track);
    return x >= left && x < left + m_car->width() && y >= 0 && y < 86;
}
