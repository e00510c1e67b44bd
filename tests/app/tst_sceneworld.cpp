// The scene and the dials of the window in a motion's world: the car stands
// where the track of the s scale puts it and is grabbed there, the labels over
// the track name its metres, the dial faces mark the v scale (in its unit) and
// the a scale with the needle over the usual angles, the values and the
// recording's note follow the unit and the duration; every kept picture equals
// one drawn anew, and back in the default world the scene is the usual one.
#include <QCheckBox>
#include <QLabel>

#include "dialfaces.h"
#include "dialimage.h"
#include "sceneview.h"
#include "windowfixture.h"

namespace {

MotionWorld World(float duration, float s, float v, float a, SpeedUnit unit = SpeedUnit::MetresPerSecond)
{
    MotionWorld w;
    w.duration = duration;
    w.scales = {s, v, a};
    w.speedUnit = unit;
    return w;
}

// A steady motion at speed v from s0, shown at sample 300 (so the car, the
// dials and the values hold its values there), in the world given.
void SteadyMotion(TForm1 &f, float s0, float v, const MotionWorld &world)
{
    f.lesson().edit(DiagramSet::all(), [s0, v](MotionRecord &m, SmoothScratch &) {
        m.vCurve.fill(v);
        m.sCurve[0] = s0;
        DeriveFromV(m);
    });
    f.lesson().setWorld(world);
    f.TimeStripMouse(300);
}

DialImage *Dial(TForm1 &f, const char *name) { return Control<DialImage>(f, name); }

} // namespace

Q_DECLARE_METATYPE(MotionWorld)

class TestSceneWorld : public QObject {
    Q_OBJECT

    WindowFixture fixture, other;

private slots:
    void cleanup()
    {
        fixture.close();
        other.close();
    }

    // The car at s on the track of L stands on the columns of s · 10 / L on the
    // track of 10: the same scene; and it is grabbed where it is seen. (Starts
    // on whole steps of the s bar, which the usual window would round to.)
    void theCarStandsWhereTheTrackPutsIt_data()
    {
        QTest::addColumn<float>("track");
        QTest::addColumn<float>("s"); // at sample 300
        QTest::newRow("40 m of 100") << 100.0f << 40.0f;
        QTest::newRow("-0.8 m of 1") << 1.0f << -0.8f;
        QTest::newRow("200 m of 1000") << 1000.0f << 200.0f;
    }
    void theCarStandsWhereTheTrackPutsIt()
    {
        QFETCH(float, track);
        QFETCH(float, s);
        TForm1 &f = fixture.make();
        SteadyMotion(f, s, 0.0f, World(10, track, 10, 10));
        QCOMPARE(f.lesson().motion().liveS, s);
        TForm1 &usual = other.make();
        SteadyMotion(usual, s * 10.0f / track, 0.0f, MotionWorld{});
        QCOMPARE(f.sceneImage(), usual.sceneImage());
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        const int left = qRound(PosToPixel(s, track));
        QVERIFY(f.carAt(left + 100, 50));
        QVERIFY(!f.carAt(left - 5, 50));
        QVERIFY(!f.carAt(left + 205, 50));
    }

    // The labels over the track name -L, -L/2, 0, L/2 and L, each centred on its mark.
    void theTrackIsLabelledForItsScale_data()
    {
        QTest::addColumn<float>("track");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("1 m") << 1.0f << QStringList{"-1 m", "-0,5 m", "0", "+0,5 m", "+1 m"};
        QTest::newRow("10 m") << 10.0f << QStringList{"-10 m", "-5 m", "0", "+5 m", "+10 m"};
        QTest::newRow("100 m") << 100.0f << QStringList{"-100 m", "-50 m", "0", "+50 m", "+100 m"};
    }
    void theTrackIsLabelledForItsScale()
    {
        QFETCH(float, track);
        QFETCH(QStringList, texts);
        TForm1 &f = fixture.make();
        const char *names[] = {"Label12", "Label17", "Label23", "Label24", "Label22"};
        const auto centre = [&f](const char *name) {
            const QLabel *label = Control<QLabel>(f, name);
            return label->x() + label->width() / 2.0;
        };
        double usual[5];
        for (int k = 0; k < 5; ++k)
            usual[k] = centre(names[k]);
        f.lesson().setWorld(World(10, track, 5, 5));
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(Control<QLabel>(f, names[k])->text(), texts[k]);
            // Over the mark of its metres, as the usual label is over its mark.
            const double metres = track * (k - 2) / 2.0;
            QCOMPARE(MarkerColumn(metres, track), MarkerColumn(10.0 * (k - 2) / 2.0, DefaultScale));
            QVERIFY2(std::abs(centre(names[k]) - usual[k]) <= 1.0, names[k]);
        }
        // Back in the usual world, the layout's labels where they were.
        fixture.history().undo();
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(Control<QLabel>(f, names[k])->text(), QStringList({"-10 m", "-5 m", "0", "+5 m", "+10 m"})[k]);
            QCOMPARE(centre(names[k]), usual[k]);
        }
    }

    // The dials in a world: the faces of its v scale in its unit and of its a
    // scale, the needle where the usual dial puts value · 10 / scale; and back.
    void theDialsShowTheScalesOfTheWorld_data()
    {
        QTest::addColumn<MotionWorld>("world");
        QTest::addColumn<double>("speedTop");
        QTest::addColumn<QString>("unit");
        QTest::newRow("v scale 50") << World(10, 1000, 50, 10) << 50.0 << QStringLiteral("m/s");
        QTest::newRow("km/h") << World(10, 1000, 10, 10, SpeedUnit::KilometresPerHour) << 36.0
                              << QStringLiteral("km/h");
        QTest::newRow("v 1 in km/h, a 50") << World(10, 1000, 1, 50, SpeedUnit::KilometresPerHour) << 3.6
                                           << QStringLiteral("km/h");
    }
    void theDialsShowTheScalesOfTheWorld()
    {
        QFETCH(MotionWorld, world);
        QFETCH(double, speedTop);
        QFETCH(QString, unit);
        const float vScale = world.scales[DiagramV];
        TForm1 &f = fixture.make();
        const qreal ratio = f.renderRatio();
        SteadyMotion(f, 0.0f, 0.5f * vScale, world);
        QCOMPARE(f.lesson().motion().liveV, 0.5f * vScale);
        QCOMPARE(Dial(f, "Image32Tacho")->face(), SpeedometerFaceFor(speedTop, unit, ratio));
        QVERIFY(Dial(f, "Image32Tacho")->face() != SpeedometerFaceAt(ratio));
        QCOMPARE(Dial(f, "Image32Beschl")->face(), AccelerometerFaceFor(world.scales[DiagramA], ratio));

        // Half the scale turns the needle as 5 m/s does on the usual dial.
        TForm1 &usual = other.make();
        SteadyMotion(usual, 0.0f, 5.0f, MotionWorld{});
        QCOMPARE(Dial(f, "Image32Tacho")->layer(), Dial(usual, "Image32Tacho")->layer());
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        // Undone, the world goes and the usual faces come back.
        fixture.history().undo();
        QCOMPARE(f.lesson().document().world(), MotionWorld{});
        QCOMPARE(Dial(f, "Image32Tacho")->face(), SpeedometerFaceAt(ratio));
        QCOMPARE(Dial(f, "Image32Beschl")->face(), AccelerometerFaceAt(ratio));
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }

    // Beyond the v and a scales the live values stop at the ends of the dials.
    void theLiveValuesStopAtTheScalesEnds()
    {
        TForm1 &f = fixture.make();
        Control<QCheckBox>(f, "CheckBoxa")->click();
        SteadyMotion(f, 0.0f, 30.0f, World(10, 1000, 50, 2));
        QCOMPARE(f.lesson().motion().liveV, 30.0f); // within 50
        f.lesson().setWorld(World(10, 1000, 20, 2));
        f.TimeStripMouse(310);
        QCOMPARE(f.lesson().motion().liveV, 20.0f);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }

    // The values over the scene tell v in km/h when speeds are told so.
    void theValuesTellTheUnit()
    {
        TForm1 &f = fixture.make();
        f.SetShowValues(true);
        SteadyMotion(f, 0.0f, 2.5f, World(10, 1000, 10, 10));
        const QImage metres = f.sceneImage();
        f.lesson().setWorld(World(10, 1000, 10, 10, SpeedUnit::KilometresPerHour));
        f.TimeStripMouse(300);
        QVERIFY(f.sceneImage() != metres);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        fixture.history().undo();
        f.TimeStripMouse(300);
        QCOMPARE(f.sceneImage(), metres);
    }

    // A recording tells the time left of the motion's own duration.
    void theRecordingCountsTheDurationDown_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("note");
        QTest::newRow("20 s, at the start") << 20.0f << 0.0 << QStringLiteral("● Aufnahme 20,0 s");
        QTest::newRow("20 s, 3.8 s in") << 20.0f << 3.8 << QStringLiteral("● Aufnahme 16,2 s");
        QTest::newRow("2 s, 1.5 s in") << 2.0f << 1.5 << QStringLiteral("● Aufnahme 0,5 s");
        QTest::newRow("10 s, 3.8 s in") << 10.0f << 3.8 << QStringLiteral("● Aufnahme 6,2 s");
    }
    void theRecordingCountsTheDurationDown()
    {
        QFETCH(float, duration);
        QFETCH(double, seconds);
        QFETCH(QString, note);
        TForm1 &f = fixture.make();
        f.lesson().setWorld(World(duration, 10, 10, 10));
        f.ButtonRecordClick();
        fixture.clock.set(f.lesson().run().startTime() + seconds);
        f.TimerTimer();
        QCOMPARE(SceneView::runNote(f.lesson()), note);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
    }
};

QTEST_MAIN(TestSceneWorld)
#include "tst_sceneworld.moc"
