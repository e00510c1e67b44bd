// The scene and the dials: drawn where they changed, and drawn anew for a check.
#include "sceneview.h"

#include "controls.h"
#include "diagramscaled.h"
#include "dialfaces.h"
#include "dialimage.h"
#include "dials.h"
#include "scenebox.h"
#include "valuesoverlay.h"

#include <QCoreApplication>

namespace {

QString SpeedNote(double speed)
{
    return speed == 0.5 ? QCoreApplication::translate("TForm1", "Zeitlupe ½×")
                        : QCoreApplication::translate("TForm1", "Zeitlupe ¼×");
}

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

QImage FreshDial(float value, qreal ratio, void (*draw)(QImage &, float), void (*drawScaled)(QImage &, float, qreal))
{
    QImage layer;
    if (ratio == 1.0) {
        layer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
        draw(layer, ClampDialValue(value));
    } else {
        drawScaled(layer, ClampDialValue(value), ratio);
    }
    return layer;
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
        m_speedometer->setFace(SpeedometerFace());
        m_accelerometer->setFace(AccelerometerFace());
        m_speedLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
        m_accelerationLayer = QImage(130, 130, QImage::Format_ARGB32_Premultiplied);
    } else {
        m_scaledPictures = ScenePicturesAt(ratio);
        m_speedometer->setFace(SpeedometerFaceAt(ratio));
        m_accelerometer->setFace(AccelerometerFaceAt(ratio));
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
    if (sample >= 0 && !lesson.run().isRecording())
        return {true, m.sCurve[sample], m.vCurve[sample], m.aCurve[sample], lesson.document().accelerationShown()};
    return {true, m.liveS, m.liveV, m.liveA, lesson.document().accelerationShown()};
}

QRect SceneView::paintOver(const Lesson &lesson, const ViewOptions &options, QImage &scene, int sample) const
{
    if (!options.values)
        return QRect();
    const Values values = valuesShown(lesson, options, sample);
    return PaintValues(scene, sample >= 0 ? sample * double(lesson.motion().timeStep) : std::nan(""), values.s,
                       values.v, values.a, values.showA);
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
    // The picture depends only on these; an idle tick would draw the same pixels again.
    if (m_last.s == m.liveS && m_last.a == m.liveA && m_last.size == scene.size() && m_last.sample == sample
        && m_last.values == values && m_last.speed == speed)
        return;
    m_last.values = values;
    m_last.s = m.liveS;
    m_last.a = m.liveA;
    m_last.size = scene.size();
    m_last.sample = sample;
    m_last.speed = speed;
    QRegion changed = m_ratio == 1.0 ? m_frame.render(scene, m.liveS, m.liveA, face, m_pictures)
                                     : m_scaledFrame.render(scene, m_box->size(), m.liveS, m.liveA, face,
                                                            m_scaledPictures, m_pictures);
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
    if (speed != 1.0)
        drew(PaintSpeedNote(scene, SpeedNote(speed)));
    m_box->shown(changed);
}

void SceneView::paintSpeedometer(float v)
{
    RedrawDial(v, m_last.v, m_speedLayer, m_speedometer, m_ratio, ::DrawSpeedometer, DrawSpeedometerScaled);
}

void SceneView::paintAccelerometer(float a)
{
    RedrawDial(a, m_last.dialA, m_accelerationLayer, m_accelerometer, m_ratio, ::DrawAccelerometer,
               DrawAccelerometerScaled);
}

QStringList SceneView::unlikeFresh(const Lesson &lesson, const ViewOptions &options, QColor face) const
{
    QStringList unlike;
    const MotionRecord &m = lesson.motion();
    // The scene: the car where the live values put it, then what lies over it.
    QImage scene;
    if (m_ratio == 1.0) {
        scene = QImage(m_box->size(), QImage::Format_ARGB32);
        RenderScene(scene, m.liveS, m.liveA, face, m_pictures);
    } else {
        RenderSceneScaled(scene, m_box->size(), m.liveS, m.liveA, face, m_scaledPictures);
    }
    paintOver(lesson, options, scene, valuesSample(lesson, options));
    const double speed = lesson.run().speed();
    if (speed != 1.0)
        PaintSpeedNote(scene, SpeedNote(speed));
    if (m_box->buffer() != scene)
        unlike << m_box->objectName();

    // The dials' moving parts for the live values, on a layer of their own.
    if (!m_speedometer->isHidden()
        && m_speedometer->layer() != FreshDial(m.liveV, m_ratio, ::DrawSpeedometer, DrawSpeedometerScaled))
        unlike << m_speedometer->objectName();
    if (!m_accelerometer->isHidden()
        && m_accelerometer->layer() != FreshDial(m.liveA, m_ratio, ::DrawAccelerometer, DrawAccelerometerScaled))
        unlike << m_accelerometer->objectName();
    return unlike;
}

bool SceneView::carAt(float liveS, int x, int y) const
{
    const double left = PosToPixel(liveS);
    return x >= left && x < left + m_car->width() && y >= 0 && y < 86;
}
