// The diagrams of a motion's world: the grid's columns follow the duration
// with the printed charts' steps, the rows stay the fifths of any scale, a
// curve lands on the rows of its scale, and every kept or partly repainted
// picture equals one painted whole with the same duration.
#include <QtTest>

#include "comparison.h"
#include "diagramframe.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "overlays.h"

#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb DarkGrey = 0xFF000000u | DiagramGridDark;
constexpr QRgb LightGrey = 0xFF000000u | DiagramGridLight;
constexpr QRgb Red = 0xFF000000u | DiagramCurve;
constexpr int ClearRow = 10; // no grid row: the columns show alone here

std::vector<int> Columns(const QImage &image, QRgb colour)
{
    std::vector<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, ClearRow) == colour)
            found.push_back(x);
    return found;
}

Curve Ramp(double from, double to)
{
    Curve c;
    for (int i = 0; i < SampleCount; ++i)
        c[i] = float(from + (to - from) * i / (SampleCount - 1));
    return c;
}

} // namespace

class TestWorldGrid : public QObject {
    Q_OBJECT

private slots:
    void darkColumnsFollowTheDuration_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<std::vector<int>>("dark");
        QTest::addColumn<int>("lightCount"); // light lines that are not under a dark one
        QTest::addColumn<int>("firstLight");
        QTest::newRow("10 s: every second, fifths between")
            << 10.0f << std::vector<int>{75, 150, 225, 300, 375, 450, 525, 600, 675} << 40 << 15;
        QTest::newRow("1 s: every 0.1 s") << 1.0f << std::vector<int>{75, 150, 225, 300, 375, 450, 525, 600, 675}
                                          << 40 << 15;
        QTest::newRow("20 s: every 2 s, quarters between")
            << 20.0f << std::vector<int>{75, 150, 225, 300, 375, 450, 525, 600, 675} << 30 << 19;
        QTest::newRow("30 s: every 5 s") << 30.0f << std::vector<int>{125, 250, 375, 500, 625} << 24 << 25;
        // 62.5 columns a step: the halves go to the even column.
        QTest::newRow("60 s: every 5 s, ties to even")
            << 60.0f << std::vector<int>{62, 125, 188, 250, 312, 375, 438, 500, 562, 625, 688} << 48 << 12;
        QTest::newRow("120 s: every 10 s")
            << 120.0f << std::vector<int>{62, 125, 188, 250, 312, 375, 438, 500, 562, 625, 688} << 48 << 12;
        QTest::newRow("not a duration: as 10 s")
            << std::numeric_limits<float>::quiet_NaN() << std::vector<int>{75, 150, 225, 300, 375, 450, 525, 600, 675}
            << 40 << 15;
    }
    void darkColumnsFollowTheDuration()
    {
        QFETCH(float, duration);
        QFETCH(std::vector<int>, dark);
        QFETCH(int, lightCount);
        QFETCH(int, firstLight);
        QImage image;
        PaintDiagram(image, Curve{}, 10.0f, DiagramMarker{}, duration);
        QCOMPARE(Columns(image, DarkGrey), dark);
        const std::vector<int> light = Columns(image, LightGrey);
        QCOMPARE(int(light.size()), lightCount);
        QCOMPARE(light.front(), firstLight);
        // The same columns in the painter's own list, the dark ones over light ones.
        const DiagramGridColumns grid = GridColumnsOf(duration);
        QCOMPARE(std::vector<int>(grid.dark.begin(), grid.dark.begin() + grid.darkCount), dark);
        QCOMPARE(grid.lightCount, lightCount + int(dark.size()));
    }

    // The rows are the fifths of the scale and the zero row, at every scale and duration.
    void rowsStayTheFifths_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("duration");
        QTest::newRow("scale 1, 2 s") << 1.0f << 2.0f;
        QTest::newRow("scale 100, 60 s") << 100.0f << 60.0f;
        QTest::newRow("scale 1000, 120 s") << 1000.0f << 120.0f;
    }
    void rowsStayTheFifths()
    {
        QFETCH(float, scale);
        QFETCH(float, duration);
        QImage world, plain;
        PaintDiagram(world, Constant(-4 * scale), scale, DiagramMarker{}, duration);
        PaintDiagram(plain, Constant(-4 * scale), scale, DiagramMarker{});
        // Column 5 lies left of every grid column at every duration.
        for (int y = 0; y < DiagramHeight; ++y)
            QCOMPARE(world.pixel(5, y), plain.pixel(5, y));
        for (int y : {15, 30, 45, 60, 90, 105, 120, 135})
            QCOMPARE(world.pixel(5, y), LightGrey);
        QCOMPARE(world.pixel(5, 75), DarkGrey);
    }

    // Row 75 - 75 · value / scale, rounded ties to even.
    void theCurveLandsOnTheRowsOfItsScale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("50 m at L = 100: 37.5 to 38") << 100.0f << 50.0f << 38;
        QTest::newRow("-50 m at L = 100: 112.5 to 112") << 100.0f << -50.0f << 112;
        QTest::newRow("0.5 m at L = 1: 37.5 to 38") << 1.0f << 0.5f << 38;
        QTest::newRow("1000 at 1000: the top row") << 1000.0f << 1000.0f << 0;
        QTest::newRow("20 at 20: the top row") << 20.0f << 20.0f << 0;
    }
    void theCurveLandsOnTheRowsOfItsScale()
    {
        QFETCH(float, scale);
        QFETCH(float, value);
        QFETCH(int, row);
        QImage image;
        PaintDiagram(image, Constant(value), scale, DiagramMarker{}, 60.0f);
        for (int x : {0, 301, 748}) {
            QCOMPARE(image.pixel(x, row), Red);
            if (row > 0)
                QVERIFY(image.pixel(x, row - 1) != Red);
            QVERIFY(image.pixel(x, row + 1) != Red);
        }
    }

    // A few changed samples repaint only their columns, with the grid of the duration.
    void aPartRepaintEqualsTheWhole_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("thick");
        for (float duration : {1.0f, 20.0f, 60.0f})
            for (qreal ratio : {1.0, 1.5, 2.0})
                for (bool thick : {false, true})
                    QTest::addRow("%g s at %g%s", double(duration), ratio, thick ? ", thick" : "")
                        << duration << ratio << thick;
    }
    void aPartRepaintEqualsTheWhole()
    {
        QFETCH(float, duration);
        QFETCH(qreal, ratio);
        QFETCH(bool, thick);
        DiagramInputs before{Ramp(-8, 8), 10.0f, ratio, thick, duration};
        QImage picture;
        PaintDiagramScaled(picture, before);
        DiagramInputs after = before;
        for (int i = 180; i <= 200; ++i)
            after.curve[i] = 5.0f;
        RepaintDiagramSamples(picture, after, 180, 200);
        QImage whole;
        PaintDiagramScaled(whole, after);
        QCOMPARE(picture, whole);
    }

    // The grid alone for a prediction: as PaintGridOnly at 10 s, the duration's columns at others.
    void theGridAloneFollowsTheDuration_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 2") << 2.0;
    }
    void theGridAloneFollowsTheDuration()
    {
        QFETCH(qreal, ratio);
        QImage plain, ours;
        PaintDiagramScaled(plain, Ramp(-5, 5), 10.0f, ratio, false);
        ours = plain.copy();
        PaintGridOnly(plain);
        PaintGridOnlyFor(ours, DefaultDuration);
        QCOMPARE(ours, plain);
        PaintGridOnlyFor(ours, 60.0f);
        QImage grid;
        PaintDiagramScaled(grid, Constant(1e6f), 1.0f, ratio, false, 60.0f);
        QCOMPARE(ours, grid);
        QVERIFY(ours != plain);
    }

    // A frame whose motion got another duration paints its grid anew though the curve stayed.
    void theFrameRepaintsForANewDuration()
    {
        MotionRecord m;
        m.timeStep = TimeStepOf(m.totalTime);
        m.sCurve = Ramp(-5, 5);
        DiagramFrame frame(DiagramS);
        DiagramView view;
        view.motion = &m;
        QImage box;
        QRegion changed;
        QCOMPARE(frame.render(view, box, changed), DiagramFrame::Shown::Picture);
        QCOMPARE(frame.picture().pixel(75, ClearRow), DarkGrey);
        m.totalTime = 60.0f;
        m.timeStep = TimeStepOf(60.0f);
        QCOMPARE(frame.render(view, box, changed), DiagramFrame::Shown::Picture);
        QCOMPARE(frame.picture().pixel(62, ClearRow), DarkGrey);
        QCOMPARE(frame.picture().pixel(75, ClearRow), LightGrey);
        QCOMPARE(frame.picture(), frame.drawnAnew(view));
    }

    // Speeds in km/h are the m/s × 3.6; distances and accelerations stay as they are.
    void speedsAreToldInTheirUnit_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("speedUnit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("told");
        QTest::newRow("m/s in km/h") << QByteArray("m/s") << 1 << 3.6 << "km/h";
        QTest::newRow("m/s in m/s") << QByteArray("m/s") << 0 << 1.0 << "m/s";
        QTest::newRow("m in km/h") << QByteArray("m") << 1 << 1.0 << "m";
        QTest::newRow("m/s² in km/h") << QByteArray("m/s\u00b2") << 1 << 1.0 << QString::fromUtf8("m/s\u00b2");
    }
    void speedsAreToldInTheirUnit()
    {
        QFETCH(QByteArray, unit);
        QFETCH(int, speedUnit);
        QFETCH(double, factor);
        QFETCH(QString, told);
        QCOMPARE(SpeedFactorOf(unit.constData(), SpeedUnit(speedUnit)), factor);
        QCOMPARE(SpeedUnitText(unit.constData(), SpeedUnit(speedUnit)), told);
    }

    // The tangent's label in km/h is another text than in m/s; the line itself is the same.
    void theTangentTellsItsSlopeInTheUnit()
    {
        MotionRecord m;
        m.timeStep = TimeStepOf(m.totalTime);
        m.sCurve = Ramp(-5, 5);
        DeriveFromS(m);
        QImage metres, kilometres;
        PaintDiagram(metres, m.sCurve, m.sScale, DiagramMarker{});
        kilometres = metres.copy();
        const QRect a = PaintTangent(metres, m, 300);
        const QRect b = PaintTangent(kilometres, m, 300, SpeedUnit::KilometresPerHour);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QVERIFY(metres != kilometres);
        // Outside both labels the pictures agree: only the text differs.
        for (int x = 0; x < DiagramWidth; x += 7)
            for (int y = 0; y < DiagramHeight; y += 3)
                if (!a.contains(x, y) && !b.contains(x, y))
                    QCOMPARE(metres.pixel(x, y), kilometres.pixel(x, y));
    }

private:
    static Curve Constant(float value)
    {
        Curve c;
        c.fill(value);
        return c;
    }
};


QTEST_MAIN(TestWorldGrid)
#include "tst_worldgrid.moc"
