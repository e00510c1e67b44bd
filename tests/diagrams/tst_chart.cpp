// The chart of the diagrams (diagrams/chart.h): the steps and labels of both
// axes follow the duration and the scale, the blocks share the area, and a
// rendered chart holds the frame, the labels of both axes, the curve where the
// window's mapping puts it, the overlays when asked, and nothing of a curve
// when blank. LORVENTO_SAVE_PICTURES=folder keeps the rendered pictures there.
#include "chart.h"

#include "diagrampainter.h"
#include "overlays.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>

#include <cmath>

namespace {

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; }
bool IsDark(QRgb p) { return qGray(p) < 100; }
bool IsViolet(QRgb p) { return std::abs(qRed(p) - 0x5E) < 30 && std::abs(qGreen(p) - 0x1A) < 30 && std::abs(qBlue(p) - 0x96) < 30; }
bool IsGreenTint(QRgb p) { return qGreen(p) > qRed(p) + 20 && qGreen(p) > qBlue(p) + 20; }
bool IsBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 100 && qGreen(p) < 100; }

int Count(const QImage &image, const QRectF &area, bool (*test)(QRgb))
{
    const QRect r = area.toAlignedRect().intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

QImage Render(const MotionRecord &m, const ChartOptions &options, int width = 1240)
{
    const QSizeF size = ChartSize(options, width);
    QImage image(QSize(width, int(std::floor(size.height()))), QImage::Format_RGB32);
    image.fill(Qt::magenta); // the chart must paint every pixel itself
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size), m, options);
    painter.end();
    return image;
}

void Keep(const QImage &image, const char *name)
{
    const QByteArray folder = qgetenv("LORVENTO_SAVE_PICTURES");
    if (!folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

MotionRecord Motion()
{
    MotionRecord m;
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i) {
        const double t = i * double(m.timeStep);
        m.sCurve[size_t(i)] = float(-6.0 + 1.2 * t);  // 1,2 m/s from -6 m
        m.vCurve[size_t(i)] = float(4.0 * std::sin(t)); // up and down
        m.aCurve[size_t(i)] = float(4.0 * std::cos(t));
    }
    return m;
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void timeSteps_data();
    void timeSteps();
    void valueSteps_data();
    void valueSteps();
    void labels();
    void captions();
    void speedsInKilometresPerHour();
    void layout_data();
    void layout();
    void picture();
    void otherScaleAndDuration();
    void blank();
    void overlays();
};

void TestChart::timeSteps_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::newRow("10 s") << 10.0 << 1.0 << 0.2;
    QTest::newRow("1 s") << 1.0 << 0.1 << 0.02;
    QTest::newRow("12 s") << 12.0 << 1.0 << 0.2;
    QTest::newRow("20 s") << 20.0 << 2.0 << 0.5;
    QTest::newRow("30 s") << 30.0 << 5.0 << 1.0;
    QTest::newRow("60 s") << 60.0 << 5.0 << 1.0;
    QTest::newRow("120 s") << 120.0 << 10.0 << 2.0;
    QTest::newRow("0 counts as 10 s") << 0.0 << 1.0 << 0.2;
}

void TestChart::timeSteps()
{
    QFETCH(double, total);
    QFETCH(double, major);
    QFETCH(double, minor);
    const AxisSteps steps = TimeSteps(total);
    QVERIFY(std::abs(steps.major - major) < 1e-9);
    QVERIFY(std::abs(steps.minor - minor) < 1e-9);
}

void TestChart::valueSteps_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("major");
    QTest::newRow("1") << 1.0 << 0.5;
    QTest::newRow("2") << 2.0 << 1.0;
    QTest::newRow("5") << 5.0 << 2.5;
    QTest::newRow("10") << 10.0 << 5.0;
    QTest::newRow("20") << 20.0 << 10.0;
    QTest::newRow("25") << 25.0 << 5.0;
    QTest::newRow("50") << 50.0 << 25.0;
    QTest::newRow("100") << 100.0 << 50.0;
    QTest::newRow("200") << 200.0 << 100.0;
    QTest::newRow("500") << 500.0 << 250.0;
    QTest::newRow("1000") << 1000.0 << 500.0;
}

void TestChart::valueSteps()
{
    QFETCH(double, scale);
    QFETCH(double, major);
    const AxisSteps steps = ValueSteps(scale);
    QVERIFY2(std::abs(steps.major - major) < 1e-9, qPrintable(QString::number(steps.major)));
    QVERIFY(steps.minor < steps.major);
    // Every label lies on a major grid line and the edges are labelled.
    std::vector<double> values;
    const QStringList labels = ValueLabels(scale, &values);
    QCOMPARE(size_t(labels.size()), values.size());
    QCOMPARE(values.front(), scale);
    QCOMPARE(values.back(), -scale);
    QVERIFY(labels.size() >= 5 && labels.size() <= 11);
}

void TestChart::labels()
{
    QCOMPARE(ValueLabels(10), (QStringList{"+10", "+5", "0", "\u22125", "\u221210"}));
    QCOMPARE(ValueLabels(50), (QStringList{"+50", "+25", "0", "\u221225", "\u221250"}));
    QCOMPARE(ValueLabels(5), (QStringList{"+5", "+2,5", "0", "\u22122,5", "\u22125"}));
    QStringList seconds{"0"};
    for (int s = 1; s <= 10; ++s)
        seconds << QStringLiteral("%1 s").arg(s);
    QCOMPARE(TimeLabels(10), seconds);
    std::vector<double> times;
    const QStringList minutes = TimeLabels(120, &times);
    QCOMPARE(minutes.size(), 13);
    QCOMPARE(minutes.constLast(), QStringLiteral("120 s"));
    QCOMPARE(times.back(), 120.0);
    QCOMPARE(TimeLabels(1).at(1), QStringLiteral("0,1 s"));
}

void TestChart::captions()
{
    QCOMPARE(ChartCaption(DiagramS), QStringLiteral("Ort s in m"));
    QCOMPARE(ChartCaption(DiagramV), QStringLiteral("Geschwindigkeit v in m/s"));
    QCOMPARE(ChartCaption(DiagramA), QStringLiteral("Beschleunigung a in m/s²"));
    // Speeds told in km/h: only the velocity's unit changes.
    QCOMPARE(ChartCaption(DiagramV, SpeedUnit::KilometresPerHour), QStringLiteral("Geschwindigkeit v in km/h"));
    QCOMPARE(ChartCaption(DiagramA, SpeedUnit::KilometresPerHour), QStringLiteral("Beschleunigung a in m/s²"));
}

// In km/h the v diagram keeps its curve where it was (scale and values grow alike) and is
// labelled in km/h: at scale 10 m/s its top edge is 36 km/h, labelled there and every 10 km/h;
// the s and a diagrams stay as they are.
void TestChart::speedsInKilometresPerHour()
{
    const MotionRecord m = Motion();
    ChartOptions options;
    options.diagrams = DiagramSet::all();
    const QImage plain = Render(m, options);
    options.speedUnit = SpeedUnit::KilometresPerHour;
    const QImage told = Render(m, options);
    Keep(told, "chart-kmh.png");
    const std::vector<ChartBlock> blocks = LayOutChart(QRectF(QPointF(0, 0), ChartSize(options, 1240)), options);
    QCOMPARE(blocks.size(), std::size_t(3));
    const auto same = [&](const QRectF &area) { return plain.copy(area.toAlignedRect()) == told.copy(area.toAlignedRect()); };
    QVERIFY(same(blocks[0].plot.adjusted(-80, -30, 30, 30))); // s: all of it
    QVERIFY(same(blocks[2].plot.adjusted(-80, -30, 30, 30))); // a: all of it
    const ChartBlock &v = blocks[1];
    // The red curve at the same height in every pixel column of the plot (the grid's finer
    // lines may lie elsewhere under it).
    const QRect inside = v.plot.adjusted(2, 2, -2, -2).toAlignedRect();
    const auto redRow = [&inside](const QImage &image, int x) {
        double sum = 0;
        int n = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (IsRed(image.pixel(x, y))) {
                sum += y;
                ++n;
            }
        return n ? sum / n : -1.0;
    };
    int columns = 0;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        const double was = redRow(plain, x), is = redRow(told, x);
        QVERIFY2((was < 0) == (is < 0) && qAbs(was - is) <= 1.0, qPrintable(QStringLiteral("column %1: %2 against %3").arg(x).arg(is).arg(was)));
        columns += was >= 0 ? 1 : 0;
    }
    QCOMPARE_GT(columns, inside.width() * 9 / 10);
    // Labels at the edges and every 10 km/h, and the caption in km/h.
    std::vector<double> values;
    QCOMPARE(ValueLabels(36.0, &values).constFirst(), QStringLiteral("+36"));
    QVERIFY(std::find(values.begin(), values.end(), 10.0) != values.end());
    QVERIFY(!same(QRectF(v.plot.left() - 75, v.plot.top() - 8, 70, v.plot.height() + 16)));
    QVERIFY(!same(v.title));
}

void TestChart::layout_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QRectF>("area");
    QTest::newRow("s alone") << 1 << QRectF(0, 0, 1240, 500);
    QTest::newRow("v alone") << 2 << QRectF(0, 0, 1240, 500);
    QTest::newRow("s and v") << 3 << QRectF(10, 20, 1240, 1500);
    QTest::newRow("all three, flat") << 7 << QRectF(0, 0, 1754, 1000);
    QTest::newRow("all three, tall") << 7 << QRectF(0, 0, 1240, 3000);
}

void TestChart::layout()
{
    QFETCH(int, bits);
    QFETCH(QRectF, area);
    ChartOptions options;
    options.diagrams = DiagramSet();
    for (int k = 0; k < DiagramCount; ++k)
        if (bits & (1 << k))
            options.diagrams |= DiagramSet::of(DiagramId(k));
    const std::vector<ChartBlock> blocks = LayOutChart(area, options);
    QCOMPARE(int(blocks.size()), __builtin_popcount(unsigned(bits)));
    double bottom = area.top();
    int last = -1;
    for (const ChartBlock &b : blocks) {
        QVERIFY(int(b.id) > last);
        last = b.id;
        QVERIFY(area.contains(b.title));
        QVERIFY(area.contains(b.plot));
        QVERIFY(b.title.top() >= bottom);
        QVERIFY(b.title.bottom() <= b.plot.top());
        QVERIFY(b.plot.width() > area.width() * 0.85);
        QVERIFY(b.plot.height() <= b.plot.width() / 1.4 + 1e-9);
        bottom = b.plot.bottom();
    }
    // The height is used: the last plot ends near the bottom unless the plots reached their tallest.
    const ChartBlock &end = blocks.back();
    if (end.plot.height() < end.plot.width() / 1.4 - 1)
        QVERIFY(end.plot.bottom() > area.bottom() - area.width() * 0.06);
}

// The chart of s, v and a at A4 width: white ground, the frame, the labels of
// both axes where the grid's major lines are, the curves at their heights.
void TestChart::picture()
{
    const MotionRecord m = Motion();
    ChartOptions options;
    options.diagrams = DiagramSet::all();
    const QImage image = Render(m, options);
    Keep(image, "chart.png");
    const QSizeF size = ChartSize(options, 1240);
    const std::vector<ChartBlock> blocks = LayOutChart(QRectF(QPointF(0, 0), size), options);
    QCOMPARE(Count(image, image.rect(), [](QRgb p) { return p == qRgb(255, 0, 255); }), 0);
    QCOMPARE(int(blocks.size()), 3);
    for (const ChartBlock &b : blocks) {
        const QRectF &plot = b.plot;
        QVERIFY2(Count(image, b.title, IsDark) > 100, "caption");
        // The frame on all four sides.
        QVERIFY(Count(image, QRectF(plot.left() - 1, plot.center().y() - 20, 3, 40), IsDark) >= 30);
        QVERIFY(Count(image, QRectF(plot.right() - 1, plot.top() + 10, 3, 20), IsDark) >= 15);
        QVERIFY(Count(image, QRectF(plot.left() + 10, plot.top() - 1, 40, 3), IsDark) >= 30);
        QVERIFY(Count(image, QRectF(plot.left() + 10, plot.bottom() - 1, 40, 3), IsDark) >= 30);
        // A value label at each of +10, +5, 0, -5, -10, and none between them.
        for (int k = 0; k <= 4; ++k) {
            const double y = plot.top() + k * plot.height() / 4;
            QVERIFY2(Count(image, QRectF(plot.left() - 75, y - 8, 68, 16), IsDark) > 10,
                     qPrintable(QStringLiteral("value label %1").arg(k)));
        }
        QCOMPARE(Count(image, QRectF(plot.left() - 75, plot.top() + plot.height() / 8 - 3, 68, 6), IsDark), 0);
        // A time label below every second, and the "t" right of the time axis.
        for (int s = 0; s <= 10; ++s) {
            const double x = plot.left() + s * plot.width() / 10;
            QVERIFY2(Count(image, QRectF(x - 20, plot.bottom() + 6, 40, 20), IsDark) > 10,
                     qPrintable(QStringLiteral("time label %1").arg(s)));
        }
        QVERIFY(Count(image, QRectF(plot.right() + 4, plot.center().y() - 14, 30, 28), IsDark) > 10);
        // Nothing red outside the plot.
        QCOMPARE(Count(image, QRectF(plot.left() - 80, plot.top(), 75, plot.height()), IsRed), 0);
    }
    // s is a straight line from -6 m to +6 m: red where the mapping puts it.
    const QRectF &s = blocks[0].plot;
    for (const int i : {30, 375, 700}) {
        const double value = m.sCurve[size_t(i)];
        const int x = int(s.left() + (i + 0.5) * s.width() / SampleCount);
        const double y = s.center().y() - value / 10.0 * s.height() / 2;
        QVERIFY2(Count(image, QRectF(x - 1, y - 3, 3, 6), IsRed) > 0, qPrintable(QString::number(i)));
    }
}

// Another scale and a longer motion: the labels follow without anything else changing.
void TestChart::otherScaleAndDuration()
{
    MotionRecord m = Motion();
    m.totalTime = 60.0f;
    m.timeStep = m.totalTime / SampleCount;
    m.vScale = 25.0f;
    ChartOptions options;
    options.diagrams = DiagramSet::of(DiagramV);
    const QImage image = Render(m, options);
    Keep(image, "chart-60s-25.png");
    const ChartBlock b = LayOutChart(QRectF(QPointF(0, 0), ChartSize(options, 1240)), options).front();
    // Labels every 5 m/s (11 of them) and every 5 s (13 of them).
    for (int k = 0; k <= 10; ++k) {
        const double y = b.plot.top() + k * b.plot.height() / 10;
        QVERIFY2(Count(image, QRectF(b.plot.left() - 75, y - 5, 68, 10), IsDark) > 5,
                 qPrintable(QStringLiteral("value label %1").arg(k)));
    }
    for (int k = 0; k <= 12; ++k) {
        const double x = b.plot.left() + k * b.plot.width() / 12;
        QVERIFY2(Count(image, QRectF(x - 10, b.plot.bottom() + 6, 20, 20), IsDark) > 5,
                 qPrintable(QStringLiteral("time label %1").arg(k)));
    }
}

// Blank diagrams keep the frame, grid and labels, and show no curve, even with overlays asked for.
void TestChart::blank()
{
    const MotionRecord m = Motion();
    ChartOptions options;
    options.diagrams = DiagramSet::all();
    options.blank = true;
    options.moment = 300;
    options.calculus = options.values = true;
    const QImage image = Render(m, options);
    Keep(image, "chart-blank.png");
    QCOMPARE(Count(image, image.rect(), IsRed), 0);
    QCOMPARE(Count(image, image.rect(), IsViolet), 0);
    QCOMPARE(Count(image, image.rect(), IsBlue), 0);
    const std::vector<ChartBlock> blocks = LayOutChart(QRectF(QPointF(0, 0), ChartSize(options, 1240)), options);
    for (const ChartBlock &b : blocks) {
        QVERIFY(Count(image, b.title, IsDark) > 100);
        QVERIFY(Count(image, QRectF(b.plot.left() - 75, b.plot.top() - 8, 68, 16), IsDark) > 10);
        // The grid: a light line in the plot at every minor step (a fifth of a second).
        const double x = b.plot.left() + 0.2 * b.plot.width() / 10;
        QVERIFY(Count(image, QRectF(x - 1, b.plot.top() + 5, 2, 20), [](QRgb p) {
                    return qGray(p) < 245 && qGray(p) > 150;
                }) > 10);
    }
}

// The tangent on s, the area under v up to the moment, the values and the time cursor.
void TestChart::overlays()
{
    const MotionRecord m = Motion();
    ChartOptions options;
    options.diagrams = DiagramSet::all();
    options.moment = 200;
    options.calculus = true;
    options.values = true;
    const QImage image = Render(m, options);
    Keep(image, "chart-overlays.png");
    const std::vector<ChartBlock> blocks = LayOutChart(QRectF(QPointF(0, 0), ChartSize(options, 1240)), options);
    const QRectF &s = blocks[0].plot, &v = blocks[1].plot;
    QVERIFY(Count(image, s, IsViolet) > 100);
    // Green under the rising v before the moment, none after it.
    const double xMoment = v.left() + 200.0 * v.width() / SampleCount;
    QCOMPARE(Count(image, QRectF(v.left(), v.top(), xMoment - v.left() - 10, v.height()), IsViolet), 0);
    QVERIFY(Count(image, QRectF(v.left() + 20, v.top(), xMoment - v.left() - 40, v.height()), IsGreenTint) > 500);
    QCOMPARE(Count(image, QRectF(xMoment + 4, v.top(), v.right() - xMoment - 300, v.height()), IsGreenTint), 0);
    // The time cursor in each diagram.
    for (const ChartBlock &b : blocks)
        QVERIFY(Count(image, QRectF(xMoment - 2, b.plot.top(), 4, b.plot.height()), IsBlue) > 10);
    // Without the overlays and the moment the same chart has none of them.
    options.calculus = options.values = false;
    options.moment = -1;
    const QImage plain = Render(m, options);
    QCOMPARE(Count(plain, s, IsViolet), 0);
    QCOMPARE(Count(plain, v, IsGreenTint), 0);
    QVERIFY(plain != image);
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
