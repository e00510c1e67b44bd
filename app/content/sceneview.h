// The scene on screen: the car on its track in the scene box, with what lies
// over it (the values, the slow-motion note, the note on a recording or a
// pause), and the two dials, covered while a prediction of their quantity is
// drawn. Each picture is drawn again only when what it shows changed, and then
// around the car only; at a device pixel ratio from pictures made for that ratio.
#pragma once

#include "lesson.h"
#include "motionworld.h"
#include "scenerenderer.h"
#include "scenescaled.h"
#include "viewoptions.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <vector>

class DialImage;
class PictureControl;
class QLabel;
class SceneBox;

class SceneView {
public:
    SceneView(SceneBox *box, DialImage *speedometer, DialImage *accelerometer, PictureControl *car,
              PictureControl *wheel, PictureControl *tree);

    SceneBox *box() const { return m_box; }
    DialImage *speedometer() const { return m_speedometer; }
    DialImage *accelerometer() const { return m_accelerometer; }

    // At start-up: the dials' layers, empty until the first frame.
    void createLayers();
    bool started() const { return !m_speedLayer.isNull(); }
    // The pictures at a new device pixel ratio; everything is drawn anew next time.
    void setRatio(qreal ratio);
    // The motion's world changed (duration, scales, speed unit): the car's
    // track and the ruler's labels over it (shown.sScale), the dial faces (the
    // world's v and a scales, v in its unit) and every kept picture follow it;
    // shown is the motion as the lesson holds it now. The default world gives
    // the window's own ruler and faces.
    void setWorld(const MotionWorld &world, const MotionRecord &shown);
    const MotionWorld &world() const { return m_world; }
    // The scene is drawn anew next time, though nothing it shows changed.
    void forgetScene() { m_last.size = QSize(); }

    // The scene and the dials as the lesson stands now.
    void paintScene(const Lesson &lesson, const ViewOptions &options, QColor face);
    // The dials for the live values, or covered while their quantity is predicted.
    void paintSpeedometer(const Lesson &lesson);
    void paintAccelerometer(const Lesson &lesson);
    // A dial of the diagram's quantity shows no value: the diagram is hidden for a prediction, not yet revealed.
    static bool covered(const Lesson &lesson, DiagramId id);
    // The note on the run over the scene: "● Aufnahme 6,2 s" with the time left,
    // "● Aufnahme: bereit" while a recording waits for its first move, "Pause";
    // empty while no recording or pause goes on.
    static QString runNote(const Lesson &lesson);
    // Paints that note over a scene as the scene view does, below the speed note's box
    // (an empty one without it); returns the note's box, an empty one without a note.
    static QRect paintRunNote(QImage &scene, const Lesson &lesson, const QRect &speedNote);

    // The object names of the pictures unlike ones drawn from nothing for the lesson's state.
    QStringList unlikeFresh(const Lesson &lesson, const ViewOptions &options, QColor face) const;
    // The sample the values in the scene show, -1 for none.
    int shownValues() const { return m_last.sample; }
    // The car's picture covers this point of the scene.
    bool carAt(float liveS, int x, int y) const;

private:
    // The sample the values show: during a run or while one is held.
    static int valuesSample(const Lesson &lesson, const ViewOptions &options);
    // What the values show at that sample.
    struct Values {
        bool on = false;
        float s = 0, v = 0, a = 0;
        bool showA = false; // they name a only while the acceleration view shows
        SpeedUnit speedUnit = SpeedUnit::MetresPerSecond;
        bool operator==(const Values &o) const
        {
            return on == o.on && s == o.s && v == o.v && a == o.a && showA == o.showA && speedUnit == o.speedUnit;
        }
    };
    static Values valuesShown(const Lesson &lesson, const ViewOptions &options, int sample);
    QRect paintOver(const Lesson &lesson, const ViewOptions &options, QImage &scene, int sample) const;
    // The slow-motion note and the run's note below it; calls drew with each box painted.
    template <typename Drew> static void paintNotes(QImage &scene, const Lesson &lesson, Drew drew);

    // The faces of the dials for the world and the ratio.
    void setFaces();
    // The ruler's labels for the track of trackScale.
    void placeRuler(float trackScale);

    MotionWorld m_world;
    float m_track = DefaultScale; // the s scale the car's track spans
    // The ruler's labels from the left, as the layout placed them.
    struct RulerLabel {
        QLabel *label;
        QRect geometry;
        QString text;
    };
    std::vector<RulerLabel> m_rulerLabels;
    SceneBox *m_box;
    DialImage *m_speedometer, *m_accelerometer;
    PictureControl *m_car;
    qreal m_ratio = 1;
    ScenePictures m_pictures;
    ScaledScenePictures m_scaledPictures; // the scene's pictures at m_ratio, when it is not 1
    SceneFrame m_frame;                   // redraws only around the car
    ScaledSceneFrame m_scaledFrame;       // the same at ratios other than 1
    QImage m_speedLayer, m_accelerationLayer;
    // What the scene and the dials last showed, so an idle tick does not redraw the same picture.
    struct Shown {
        float s = NAN, a = NAN, v = NAN, dialA = NAN;
        float track = NAN; // the s scale of the track the car stood on
        bool vCovered = false, aCovered = false; // the dials show "?" instead (their values then do not count)
        QSize size;
        int sample = -1; // the sample the values show, -1 without values
        Values values;
        double speed = 1;
        QString runNote;
    } m_last;
};
