// Every view that is off at start, switched on in a new window before any
// curve changes: its first frame, and the one after the next tick, are the
// pictures drawn anew for the same state, and they hold the grid, the curve
// and what the view adds where they belong.
#include <QCheckBox>

#include "comparison.h"
#include "diagramscaled.h"
#include "mainwindow.h"
#include "motionworld.h"
#include "overlays.h"
#include "presentation.h"
#include "scenebox.h"
#include "targetgen.h"
#include "windowfixture.h"

namespace {

enum class View {
    Acceleration,
    Values,
    CalculusIdle,
    CalculusPaused,
    CalculusHeld,
    ThickLines,
    Previous,
    Prediction,
    Challenge,
    ChallengeFromMotion,
    Size125,
    Size150,
    Size200,
    FullScreen,
    Stretch,
    LongKilometresPerHour,
};

constexpr int RunSample = 300; // where the paused playback and the held sample stand

bool IsRed(QRgb c) { return qRed(c) >= 200 && qGreen(c) <= 140 && qBlue(c) <= 140; }
bool IsDark(QRgb c) { return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80; }

// The device pixel a grid line of logical column x, row y starts on; and the
// centre of a logical pixel, where an antialiased line through it is solid.
QRgb GridPixel(const QImage &picture, int x, int y)
{
    const qreal r = picture.devicePixelRatio();
    return picture.pixel(DeviceEdge(x, r), DeviceEdge(y, r)) & 0xFFFFFF;
}
QRgb CentrePixel(const QImage &picture, int x, int y)
{
    const qreal r = picture.devicePixelRatio();
    return picture.pixel(int((x + 0.5) * r), int((y + 0.5) * r));
}

// Dark pixels of the scene in the corner the values table stands in, right of the car's reach, above the road.
int DarkInValuesCorner(const QImage &scene)
{
    const qreal r = scene.devicePixelRatio();
    int dark = 0;
    for (int y = 0; y < int(80 * r); ++y)
        for (int x = int(860 * r); x < scene.width(); ++x)
            dark += IsDark(scene.pixel(x, y));
    return dark;
}

} // namespace

Q_DECLARE_METATYPE(View)

class TestFirstFrames : public QObject {
    Q_OBJECT

    ManualRunClock clock;

    void switchOn(MainWindow &w, View view)
    {
        TForm1 &f = w.form();
        switch (view) {
        case View::Acceleration:
            QTest::mouseClick(Control<QCheckBox>(f, "CheckBoxa"), Qt::LeftButton, {}, QPoint(5, 8));
            break;
        case View::Values:
            f.SetShowValues(true);
            break;
        case View::CalculusIdle:
            f.SetShowCalculus(true);
            break;
        case View::CalculusPaused:
            f.ButtonPlayClick();
            clock.set(f.lesson().run().startTime() + RunSample / 75.0);
            f.TimerTimer();
            f.PauseOrResume();
            QCOMPARE(f.lesson().run().heldIndex(), RunSample);
            f.SetShowCalculus(true);
            break;
        case View::CalculusHeld:
            f.TimeStripMouse(RunSample);
            QCOMPARE(f.lesson().run().heldIndex(), RunSample);
            f.SetShowCalculus(true);
            break;
        case View::ThickLines:
            f.SetThickLines(true);
            break;
        case View::Previous:
            f.SetShowPrevious(true);
            break;
        case View::Prediction:
            f.StartPrediction(DiagramSet::of(DiagramV));
            break;
        case View::Challenge:
            f.StartChallenge(7, TargetKind::Position, 1);
            break;
        case View::ChallengeFromMotion:
            f.StartChallengeFromMotion(DiagramV);
            break;
        case View::Size125:
        case View::Size150:
        case View::Size200: {
            const qreal factor = view == View::Size125 ? 1.25 : view == View::Size150 ? 1.5 : 2.0;
            w.showAtSize(factor);
            QTRY_COMPARE(w.presentationFactor(), factor);
            QCOMPARE(f.renderRatio(), factor);
            break;
        }
        case View::FullScreen:
            w.setFullScreen(true);
            QTRY_VERIFY(w.isFullScreen());
            QTRY_VERIFY(w.findChild<PresentationView *>());
            break;
        case View::Stretch: // a stretch with its fit, before anything else happened
            f.SetStretch(Stretch{150, 375}, DiagramV);
            f.ToggleStretchFit(FitKind::Parabola);
            break;
        case View::LongKilometresPerHour: { // a longer motion with speeds in km/h, chosen first
            MotionWorld world;
            world.duration = 60.0f;
            world.speedUnit = SpeedUnit::KilometresPerHour;
            f.lesson().setWorld(world);
            break;
        }
        }
    }

private slots:
    void firstFramesAreDrawnAnew_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("probed");    // the diagram whose grid and curve are looked at
        QTest::addColumn<bool>("predicted"); // it hides its curve behind the pupils' prediction
        QTest::newRow("acceleration") << View::Acceleration << int(DiagramA) << false;
        QTest::newRow("values") << View::Values << int(DiagramS) << false;
        QTest::newRow("tangent and areas") << View::CalculusIdle << int(DiagramV) << false;
        QTest::newRow("tangent and areas, paused") << View::CalculusPaused << int(DiagramV) << false;
        QTest::newRow("tangent and areas, held sample") << View::CalculusHeld << int(DiagramV) << false;
        QTest::newRow("thick lines") << View::ThickLines << int(DiagramS) << false;
        QTest::newRow("previous motion") << View::Previous << int(DiagramS) << false;
        QTest::newRow("prediction") << View::Prediction << int(DiagramV) << true;
        QTest::newRow("challenge") << View::Challenge << int(DiagramV) << false;
        QTest::newRow("challenge from the motion") << View::ChallengeFromMotion << int(DiagramS) << false;
        QTest::newRow("125 %") << View::Size125 << int(DiagramV) << false;
        QTest::newRow("150 %") << View::Size150 << int(DiagramV) << false;
        QTest::newRow("200 %") << View::Size200 << int(DiagramV) << false;
        QTest::newRow("full screen") << View::FullScreen << int(DiagramV) << false;
        QTest::newRow("a stretch with its fit") << View::Stretch << int(DiagramS) << false;
    }

    void firstFramesAreDrawnAnew()
    {
        QFETCH(View, view);
        QFETCH(int, probed);
        QFETCH(bool, predicted);
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TForm1 &f = w.form();
        f.TimerTimer(); // the window's timer ticks at once
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        const int darkBefore = DarkInValuesCorner(f.sceneImage());

        switchOn(w, view);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        f.TimerTimer();
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        // Beside the comparison, pixels the frame must have whatever draws them.
        const QImage &diagram = f.diagramImage(DiagramId(probed));
        QCOMPARE(diagram.devicePixelRatio(), f.renderRatio());
        QCOMPARE(GridPixel(diagram, 450, 20), DiagramGridDark);  // a whole second
        QCOMPARE(GridPixel(diagram, 425, 60), DiagramGridLight); // a fifth of the scale
        QCOMPARE(GridPixel(diagram, 425, 20), DiagramBackground);
        if (predicted) // the prediction, not yet drawn, lies on the zero line instead of the red curve
            QCOMPARE(CentrePixel(diagram, 425, 75) & 0xFFFFFF, PredictionColour);
        else
            QVERIFY2(IsRed(CentrePixel(diagram, 425, 75)), qPrintable(QString::number(CentrePixel(diagram, 425, 75), 16)));
        if (view == View::ThickLines) {
            QVERIFY(IsRed(CentrePixel(diagram, 425, 74)));
            QVERIFY(IsRed(CentrePixel(diagram, 425, 76)));
        }
        if (view == View::CalculusPaused || view == View::CalculusHeld) {
            // The tangent lies on the flat s curve, over the red, a little before the moment.
            const QRgb onTangent = CentrePixel(f.diagramImage(DiagramS), RunSample - 30, 75);
            QVERIFY2(qBlue(onTangent) > 100 && qGreen(onTangent) < 80, qPrintable(QString::number(onTangent, 16)));
        }
        if (view == View::Values) {
            QCOMPARE(darkBefore, 0);
            QCOMPARE_GT(DarkInValuesCorner(f.sceneImage()), 0);
        }
    }

    // A world other than the plain one, chosen from a fresh start: the kept pictures are
    // the ones drawn anew for it (its grid lies elsewhere, so the probes above do not apply).
    void aFirstFrameInAnotherWorldIsDrawnAnew()
    {
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TForm1 &f = w.form();
        f.TimerTimer();
        switchOn(w, View::LongKilometresPerHour);
        QCOMPARE(f.lesson().motion().timeStep, 60.0f / 750);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        f.SetShowValues(true);
        f.ButtonPlayClick();
        clock.set(f.lesson().run().startTime() + 5.0);
        f.TimerTimer();
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }

    // The values name a only while the acceleration view shows: switching it
    // on and off again redraws the box over the scene each time.
    void theValuesFollowTheAccelerationView()
    {
        clock.set(100);
        MainWindow w(TForm1::Options{QSize(1920, 1080), &clock, false});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TForm1 &f = w.form();
        f.TimerTimer(); // the window's timer ticks at once
        f.SetShowValues(true);
        for (int k = 0; k < 2; ++k) {
            const QImage before = f.sceneImage().copy();
            Control<QCheckBox>(f, "CheckBoxa")->click();
            QVERIFY(f.sceneImage() != before);
            QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
            f.TimerTimer();
            QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        }
    }
};

QTEST_MAIN(TestFirstFrames)
#include "tst_firstframes.moc"
