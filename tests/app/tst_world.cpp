// The window in a motion's world: the time labels under the diagrams and the
// grid's columns follow the duration, the labels beside each diagram its scale
// (v in km/h when speeds are told so), the metres over the track the s scale;
// every kept picture equals one drawn anew, and back in the default world
// every label is its row of the layout table again.
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>

#include "controls.h"
#include "diagramscaled.h"
#include "layout.h"
#include "paintbox.h"
#include "windowfixture.h"

#include <algorithm>

namespace {

constexpr int ClearRow = 10; // of a diagram: no grid row, only the columns show
constexpr int DiagramLeft = 59; // the content's column of the diagrams' column 0

MotionWorld World(float duration, float s, float v, float a, SpeedUnit unit = SpeedUnit::MetresPerSecond)
{
    MotionWorld w;
    w.duration = duration;
    w.scales = {s, v, a};
    w.speedUnit = unit;
    return w;
}

// The time labels that show, from left to right.
std::vector<QLabel *> TimeLabelsShown(const TForm1 &f)
{
    static const QRegularExpression name(QStringLiteral("^Label(\\d+s|Time\\d+)$"));
    std::vector<QLabel *> shown;
    for (QLabel *label : f.findChildren<QLabel *>(name, Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&f))
            shown.push_back(label);
    std::sort(shown.begin(), shown.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    return shown;
}

// The kept pictures unlike fresh ones, by name; empty when all are alike.
QString Unlike(TForm1 &f) { return f.picturesUnlikeFresh().join(QStringLiteral(", ")); }

QString Text(const TForm1 &f, const char *name) { return f.findChild<QLabel *>(QString::fromLatin1(name))->text(); }

} // namespace

Q_DECLARE_METATYPE(MotionWorld)

class TestWorld : public QObject {
    Q_OBJECT

    WindowFixture fixture;

private slots:
    void cleanup() { fixture.close(); }

    // Whatever the world, the kept pictures are the ones drawn anew, also with
    // a moment held and the tangent, areas and values over them.
    void thePicturesAreFreshInEveryWorld_data()
    {
        QTest::addColumn<MotionWorld>("world");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1 s, small scales") << World(1, 1, 2, 5) << 1.0;
        QTest::newRow("20 s") << World(20, 10, 10, 10) << 1.0;
        QTest::newRow("60 s, track of 100 m") << World(60, 100, 20, 5) << 1.0;
        QTest::newRow("120 s, the largest scales, km/h")
            << World(120, 1000, 1000, 1000, SpeedUnit::KilometresPerHour) << 1.0;
        QTest::newRow("10 s in km/h") << World(10, 10, 10, 10, SpeedUnit::KilometresPerHour) << 1.0;
        QTest::newRow("60 s at ratio 2") << World(60, 100, 20, 5) << 2.0;
        QTest::newRow("20 s in km/h at ratio 1.5") << World(20, 5, 50, 2, SpeedUnit::KilometresPerHour) << 1.5;
    }
    void thePicturesAreFreshInEveryWorld()
    {
        QFETCH(MotionWorld, world);
        QFETCH(qreal, ratio);
        TForm1 &f = fixture.make(true, ratio);
        QCOMPARE(f.renderRatio(), ratio);
        Control<QCheckBox>(f, "CheckBoxa")->click();
        f.lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            for (int i = 0; i < SampleCount; ++i)
                m.sCurve[i] = float(4.0 * std::sin(i / 80.0));
            DeriveFromS(m);
        });
        f.lesson().setWorld(world);
        QCOMPARE(f.lesson().document().world(), world);
        QCOMPARE(Unlike(f), QString());
        f.SetShowCalculus(true);
        f.SetShowValues(true);
        f.TimeStripMouse(300);
        QCOMPARE(f.shownMoments().cursor, 300);
        QCOMPARE(Unlike(f), QString());
        // And back, by undo: the default world's pictures once more.
        fixture.history().undo();
        QCOMPARE(f.lesson().document().world(), MotionWorld{});
        QCOMPARE(Text(f, "Label2"), LayoutRow("Label2").caption);
        QCOMPARE(Text(f, "Labelvmax"), QStringLiteral("+10"));
        QCOMPARE(TimeLabelsShown(f).size(), std::size_t(11));
        QCOMPARE(Unlike(f), QString());
    }

    // 60 s: "0", "5 s" … "60 s" under the dark columns every 62.5 columns (ties to even).
    void sixtySecondsAreLabelledEveryFive()
    {
        TForm1 &f = fixture.make();
        f.lesson().setWorld(World(60, 10, 10, 10));
        const std::vector<QLabel *> shown = TimeLabelsShown(f);
        QCOMPARE(int(shown.size()), 13);
        const int y = f.findChild<QLabel *>("Label0s")->y();
        const QImage &s = f.diagramImage(DiagramS);
        for (int k = 0; k < 13; ++k) {
            QCOMPARE(shown[k]->text(), k == 0 ? QStringLiteral("0") : QStringLiteral("%1 s").arg(5 * k));
            const int column = RoundEven(62.5 * k);
            QVERIFY2(std::abs(shown[k]->x() + shown[k]->width() / 2 - (DiagramLeft + column)) <= 1,
                     qPrintable(shown[k]->text()));
            QCOMPARE(shown[k]->y(), y);
            if (k > 0 && k < 12) {
                QCOMPARE(s.pixel(column, ClearRow) & 0xFFFFFF, DiagramGridDark);
                QCOMPARE(s.pixel(column + 1, ClearRow) & 0xFFFFFF, DiagramBackground);
            }
        }
        QCOMPARE(s.pixel(75, ClearRow) & 0xFFFFFF, DiagramGridLight); // 6 s: a minor line now
        // A press on a label added for 60 s scrubs to its time, as the others do.
        QTest::mousePress(shown[6], Qt::LeftButton, {}, QPoint(shown[6]->width() / 2, 5));
        QVERIFY(f.lesson().moment());
        QVERIFY(std::abs(*f.lesson().moment() - 375) <= 1);
        QTest::mouseRelease(shown[6], Qt::LeftButton, {}, QPoint(shown[6]->width() / 2, 5));
        // The labels follow the acceleration view down and up.
        Control<QCheckBox>(f, "CheckBoxa")->click();
        for (QLabel *label : TimeLabelsShown(f))
            QCOMPARE(label->y(), f.findChild<QLabel *>("Label0s")->y());
        QVERIFY(f.findChild<QLabel *>("Label0s")->y() != y);
    }

    // Beside each diagram its scale; in km/h the v diagram's in km/h, and its title.
    void theScaleLabelsShowTheScaleShown_data()
    {
        QTest::addColumn<MotionWorld>("world");
        QTest::addColumn<QStringList>("labels"); // top and bottom of s, v, a
        QTest::addColumn<QString>("vTitle");
        const QString metres = QStringLiteral("Geschwindigkeit v in m/s");
        QTest::newRow("scales 1") << World(10, 1, 1, 1) << QStringList{"+1", "-1", "+1", "-1", "+1", "-1"} << metres;
        QTest::newRow("scales 100, 200, 1000")
            << World(10, 100, 200, 1000) << QStringList{"+100", "-100", "+200", "-200", "+1000", "-1000"} << metres;
        QTest::newRow("km/h at 10") << World(10, 10, 10, 10, SpeedUnit::KilometresPerHour)
                                    << QStringList{"+10", "-10", "+36", "-36", "+10", "-10"}
                                    << "Geschwindigkeit v in km/h";
        QTest::newRow("km/h at 1 and 1000") << World(10, 1, 1, 1000, SpeedUnit::KilometresPerHour)
                                            << QStringList{"+1", "-1", "+3,6", "-3,6", "+1000", "-1000"}
                                            << "Geschwindigkeit v in km/h";
    }
    void theScaleLabelsShowTheScaleShown()
    {
        QFETCH(MotionWorld, world);
        QFETCH(QStringList, labels);
        QFETCH(QString, vTitle);
        TForm1 &f = fixture.make();
        Control<QCheckBox>(f, "CheckBoxa")->click();
        f.lesson().setWorld(world);
        const char *names[] = {"Labelsmax", "Labelsmin", "Labelvmax", "Labelvmin", "Labelamax", "Labelamin"};
        for (int k = 0; k < 6; ++k) {
            const QLabel *label = f.findChild<QLabel *>(QString::fromLatin1(names[k]));
            QCOMPARE(label->text(), labels[k]);
            // Right of the start-value bar, ending where the table's row ends, the whole text inside.
            const ControlSpec &row = LayoutRow(names[k]);
            QVERIFY2(label->x() >= 27, names[k]);
            QVERIFY2(label->x() + label->width() >= row.left + row.width - 1, names[k]);
            QVERIFY2(label->width() >= label->sizeHint().width(), names[k]);
        }
        QCOMPARE(Text(f, "Label2"), vTitle);
        // Back to the default world: every label is its row of the table, text and place.
        f.lesson().setWorld(MotionWorld{});
        for (const char *name : {"Labelsmax", "Labelsmin", "Labelvmax", "Labelvmin", "Labelamax", "Labelamin",
                                 "Label2", "Label0s", "Label5s", "Label10s"}) {
            const QLabel *label = f.findChild<QLabel *>(QString::fromLatin1(name));
            const ControlSpec &row = LayoutRow(name);
            QCOMPARE(label->text(), row.caption);
            QCOMPARE(label->pos(), QPoint(row.left, label->y()));
            QCOMPARE(label->font().pixelSize(), 15);
        }
    }

    // "kleiner skalieren" at the saved 10: 25 and 50 as always; at other scales what the lesson shows.
    void theCoarseScaleIsLabelledAsShown_data()
    {
        QTest::addColumn<float>("saved");
        QTest::addColumn<QString>("status"); // what the box says it does; at 10 the help texts' own, untouched
        QTest::newRow("at 10") << 10.0f << QString();
        QTest::newRow("at 100") << 100.0f
                                << QString::fromUtf8("v bis ±250 m/s, a bis ±500 m/s² statt ±100 m/s und ±100 m/s².");
        QTest::newRow("at 2") << 2.0f << QString::fromUtf8("v bis ±5 m/s, a bis ±10 m/s² statt ±2 m/s und ±2 m/s².");
    }
    void theCoarseScaleIsLabelledAsShown()
    {
        QFETCH(float, saved);
        QFETCH(QString, status);
        TForm1 &f = fixture.make();
        Control<QCheckBox>(f, "CheckBoxa")->click();
        f.lesson().setWorld(World(10, 10, saved, saved));
        QCOMPARE(Control<QCheckBox>(f, "CheckBoxSkala")->statusTip(), status);
        Control<QCheckBox>(f, "CheckBoxSkala")->click();
        const MotionRecord &m = f.lesson().motion();
        if (saved == 10.0f)
            QCOMPARE(m.vScale, 25.0f);
        QCOMPARE(Text(f, "Labelvmax"), QStringLiteral("+%1").arg(double(m.vScale)).replace('.', ','));
        QCOMPARE(Text(f, "Labelamin"), QStringLiteral("-%1").arg(double(m.aScale)).replace('.', ','));
        f.TimerTimer();
        QCOMPARE(Unlike(f), QString());
        Control<QCheckBox>(f, "CheckBoxSkala")->click();
        QCOMPARE(Text(f, "Labelvmax"), QStringLiteral("+%1").arg(double(saved)));
    }

    // A start-value bar covers its diagram's scale: an arrow step is a 75th of it.
    void aStartValueStepIsAScaleOf75th_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1") << 1.0f;
        QTest::newRow("100") << 100.0f;
        QTest::newRow("1000") << 1000.0f;
    }
    void aStartValueStepIsAScaleOf75th()
    {
        QFETCH(float, scale);
        TForm1 &f = fixture.make();
        f.lesson().setWorld(World(10, 10, scale, 10));
        auto *bar = Control<StartBar>(f, "ScrollBarv0");
        bar->setFocus(Qt::OtherFocusReason);
        for (int step = 1; step <= 3; ++step) {
            QTest::keyClick(bar, Qt::Key_Up);
            QCOMPARE(bar->value(), -step);
            QCOMPARE(f.lesson().motion().vCurve[0], float(step * double(scale) / 75.0)); // each step adds its 75th
        }
    }

    // A prediction hides v behind the grid of the duration; revealed, it tells
    // its deviation in the unit speeds are told in, and nothing else changes.
    void aPredictionKeepsTheWorld()
    {
        QImage revealed[2];
        for (const SpeedUnit unit : {SpeedUnit::MetresPerSecond, SpeedUnit::KilometresPerHour}) {
            TForm1 &f = fixture.make();
            f.setFocus(Qt::OtherFocusReason);
            f.lesson().setWorld(World(60, 10, 10, 10, unit));
            auto *v = Control<PaintBox>(f, "vbox");
            QTest::mousePress(v, Qt::RightButton, {}, QPoint(100, 45)); // a line at 4 m/s
            QTest::mouseMove(v, QPoint(400, 45));
            QTest::mouseRelease(v, Qt::RightButton, {}, QPoint(400, 45));
            f.TimerTimer();
            f.StartPrediction(DiagramSet::of(DiagramV));
            // Row 145 lies below the hint "Vorhersage hier zeichnen" and off the grid's rows.
            QCOMPARE(f.diagramImage(DiagramV).pixel(62, 145) & 0xFFFFFF, DiagramGridDark);
            QCOMPARE(f.diagramImage(DiagramV).pixel(75, 145) & 0xFFFFFF, DiagramGridLight);
            QCOMPARE(Unlike(f), QString());
            QTest::mousePress(v, Qt::RightButton, {}, QPoint(50, 30)); // a guess of 6 m/s
            QTest::mouseMove(v, QPoint(600, 30));
            QTest::mouseRelease(v, Qt::RightButton, {}, QPoint(600, 30));
            f.TimerTimer();
            f.RevealPrediction();
            QVERIFY(f.lesson().prediction().result(DiagramV));
            QCOMPARE(Unlike(f), QString());
            revealed[int(unit)] = f.diagramImage(DiagramV).copy();
        }
        // The same curves and drawings; only the result's words differ.
        QVERIFY(revealed[0] != revealed[1]);
        int unlike = 0;
        for (int y = 0; y < DiagramHeight; ++y)
            for (int x = 0; x < DiagramWidth; ++x)
                unlike += revealed[0].pixel(x, y) != revealed[1].pixel(x, y);
        QVERIFY2(unlike < DiagramWidth * DiagramHeight / 20, qPrintable(QString::number(unlike)));
    }

    // At L = 100 the s curve's 50 m lie on row 37.5, rounded to even: 38.
    void theSCurveLiesOnTheRowsOfItsScale()
    {
        TForm1 &f = fixture.make();
        f.setFocus(Qt::OtherFocusReason); // a focused start-value bar would take the curve to its own steps
        f.lesson().setWorld(World(10, 100, 10, 10));
        f.lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            m.sCurve.fill(50.0f);
            DeriveFromS(m);
        });
        f.TimerTimer();
        const QImage &s = f.diagramImage(DiagramS);
        for (int x : {0, 200, 748}) {
            QCOMPARE(s.pixel(x, 38) & 0xFFFFFF, DiagramCurve);
            QVERIFY(s.pixel(x, 37) != s.pixel(x, 38) && s.pixel(x, 39) != s.pixel(x, 38));
        }
        QCOMPARE(Unlike(f), QString());
    }
};

QTEST_MAIN(TestWorld)
#include "tst_world.moc"
