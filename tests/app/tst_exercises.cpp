// Predict, compare and match on a real window: a prediction hides diagrams and
// takes drawings there without touching the motion, the reveal shows both; the
// ghost of the previous motion; a driving challenge from its task number,
// scored when the recording ends.
#include <QCheckBox>
#include <QPushButton>
#include <QUndoStack>

#include "gaugebar.h"
#include "paintbox.h"
#include "windowfixture.h"

namespace {

int CountPixels(const QImage &img, const std::function<bool(QRgb)> &match)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += match(img.pixel(x, y)) ? 1 : 0;
    return n;
}

bool IsRed(QRgb c) { return c == qRgb(255, 0, 0); }
// Grey that is not the grid's (0xA0A0A0 and 0xE0E0E0): the pictures drawn over a diagram.
bool IsMidGrey(QRgb c)
{
    const QRgb rgb = c & 0xFFFFFF;
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 60 && qRed(c) < 230 && rgb != 0xA0A0A0 && rgb != 0xE0E0E0;
}

void Stroke(QWidget *box, Qt::MouseButton button, QPoint from, QPoint to)
{
    QTest::mousePress(box, button, {}, from);
    QTest::mouseMove(box, to);
    QTest::mouseRelease(box, button, {}, to);
}

} // namespace

class TestExercises : public QObject {
    Q_OBJECT
    WindowFixture fx;

private slots:
    void cleanup() { fx.close(); }

    void aPredictionLeavesTheMotionAlone()
    {
        TForm1 &f = fx.make();
        Stroke(Control<PaintBox>(f, "vbox"), Qt::RightButton, QPoint(100, 45), QPoint(400, 45)); // 4 m/s
        f.TimerTimer();
        const Curves motion = f.lesson().document().curves();
        const int steps = fx.history().stack().count();

        f.StartPrediction(DiagramSet::of(DiagramV));
        QCOMPARE(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsRed), 0); // only the grid
        QVERIFY(CountPixels(Control<PaintBox>(f, "sbox")->surface(), IsRed) > 250);
        Stroke(Control<PaintBox>(f, "vbox"), Qt::LeftButton, QPoint(50, 30), QPoint(600, 30)); // a guess of 6 m/s
        f.TimerTimer();
        QVERIFY(f.lesson().document().curves() == motion);
        QCOMPARE(fx.history().stack().count(), steps);
        QVERIFY(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey) > 400);
        QCOMPARE(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsRed), 0);
        // Neither undo nor a stroke in a shown diagram changes the motion now.
        fx.history().undo();
        Stroke(Control<PaintBox>(f, "sbox"), Qt::LeftButton, QPoint(10, 10), QPoint(300, 10));
        QVERIFY(f.lesson().document().curves() == motion);

        f.RevealPrediction();
        QVERIFY(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsRed) > 700);
        QVERIFY(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey) > 200);
        const auto result = f.lesson().prediction().result(DiagramV);
        QVERIFY(result);
        QVERIFY(result->rms > 1.0 && result->percent < 100.0);

        f.EndPrediction();
        QCOMPARE(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey), 0);
        Stroke(Control<PaintBox>(f, "sbox"), Qt::LeftButton, QPoint(10, 10), QPoint(300, 10));
        QVERIFY(f.lesson().document().curves() != motion); // unlocked again
    }

    void theGhostShowsTheCurveBeforeTheLastEdit()
    {
        TForm1 &f = fx.make();
        f.SetShowPrevious(true);
        Stroke(Control<PaintBox>(f, "vbox"), Qt::RightButton, QPoint(100, 45), QPoint(400, 45));
        f.TimerTimer();
        // The zero line from before shows grey where the new line left it.
        const QImage &v = Control<PaintBox>(f, "vbox")->surface();
        QVERIFY(IsRed(v.pixel(250, 45)));
        QVERIFY(v.pixel(250, 75) != qRgb(255, 255, 255) && !IsRed(v.pixel(250, 75)));
        f.SetShowPrevious(false);
        QCOMPARE(v.pixel(257, 74), qRgb(255, 255, 255));
    }

    void aChallengeIsScoredWhenItsRecordingEnds()
    {
        TForm1 &f = fx.make();
        Stroke(Control<PaintBox>(f, "sbox"), Qt::LeftButton, QPoint(10, 10), QPoint(300, 10));
        f.StartChallenge(4711, TargetKind::Velocity, 1);
        const Curves zero{};
        QVERIFY(f.lesson().document().curves() == zero);
        QCOMPARE(fx.history().stack().undoText(), QStringLiteral("Fahraufgabe"));
        QVERIFY(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey) > 1000);
        QVERIFY(!f.lesson().challenge().lastScore());

        // Drive the target's own v with the gauge: every tick sets the bar to the target.
        const Curve target = f.lesson().challenge().target();
        QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        for (int t = 1; f.IsRecording(); ++t) {
            Control<GaugeBar>(f, "ScrollbarV")->setPosition(ValueToBarPos(target[std::min(t, 749)], 10));
            fx.clock.set(f.lesson().run().startTime() + t / 75.0);
            f.TimerTimer();
        }
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        const auto good = f.lesson().challenge().lastScore();
        QVERIFY(good);
        QCOMPARE_GT(good->percent, 95.0);
        QCOMPARE_LT(good->percent, 100.0); // the bar's steps of 10/75 m/s leave a little off

        // A second attempt, the gauge held still at zero: worse, and the best stays.
        Control<GaugeBar>(f, "ScrollbarV")->setPosition(0);
        QTest::mousePress(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        fx.clock.set(f.lesson().run().startTime() + 11.0);
        f.TimerTimer();
        QTest::mouseRelease(Control<GaugeBar>(f, "ScrollbarV"), Qt::LeftButton, {}, QPoint(10, 85));
        QCOMPARE_LT(f.lesson().challenge().lastScore()->percent, good->percent);
        QCOMPARE(f.lesson().challenge().bestScore()->percent, good->percent);
        f.EndChallenge();
        QCOMPARE(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey), 0);
    }

    // An exercise that ends takes its pictures along at once, also from a
    // diagram that shows a held sample and so keeps its marker.
    void anEndedExerciseLeavesNoPictureBehind_data()
    {
        QTest::addColumn<bool>("prediction"); // else a challenge
        QTest::newRow("prediction") << true;
        QTest::newRow("challenge") << false;
    }
    void anEndedExerciseLeavesNoPictureBehind()
    {
        QFETCH(bool, prediction);
        TForm1 &f = fx.make();
        if (prediction)
            f.StartPrediction(DiagramSet::of(DiagramV));
        else
            f.StartChallenge(4711, TargetKind::Velocity, 1);
        f.TimeStripMouse(200);
        QCOMPARE(f.lesson().run().heldIndex(), 200);
        const int grey = CountPixels(Control<PaintBox>(f, "vbox")->surface(), prediction ? IsRed : IsMidGrey);
        if (prediction)
            QCOMPARE(grey, 0); // the real curve is hidden
        else
            QCOMPARE_GT(grey, 1000);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());

        if (prediction)
            f.EndPrediction();
        else
            f.EndChallenge();
        QCOMPARE(f.lesson().run().heldIndex(), 200);
        QCOMPARE(f.picturesUnlikeFresh().join(QLatin1String(", ")), QString());
        if (prediction)
            QCOMPARE_GT(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsRed), 500); // the red curve is back
        else
            QCOMPARE(CountPixels(Control<PaintBox>(f, "vbox")->surface(), IsMidGrey), 0);
    }
};

QTEST_MAIN(TestExercises)
#include "tst_exercises.moc"
