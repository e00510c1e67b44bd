// A selected stretch over a diagram at device pixel ratios 1 and 2: the band
// over exactly its columns, the slope triangle's legs on the rows and columns
// of the secant's ends, the fitted curve on its values, and nothing outside
// them; the figures and a fit in words, in m/s and in km/h.
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "overlays.h"
#include "stretchoverlay.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr float Scale = 10.0f;

// s rising as a parabola: s = 0.1 · t² - 4 m over 10 s.
MotionRecord Parabola()
{
    MotionRecord m;
    m.timeStep = TimeStepOf(m.totalTime);
    for (int i = 0; i < SampleCount; ++i) {
        const double t = SampleTime(i, m.totalTime);
        m.sCurve[i] = float(0.1 * t * t - 4.0);
        m.vCurve[i] = float(0.2 * t);
        m.aCurve[i] = 0.2f;
    }
    return m;
}

QImage Picture(const Curve &curve, qreal ratio)
{
    QImage image;
    PaintDiagramScaled(image, curve, Scale, ratio, false);
    return image;
}

// The device pixel in the middle of logical pixel (x, y).
QRgb At(const QImage &image, int x, int y)
{
    const qreal r = image.devicePixelRatio();
    return image.pixel(int(std::floor((x + 0.5) * r)), int(std::floor((y + 0.5) * r))) | 0xFF000000u;
}

// Every device pixel of logical columns from … to alike in both pictures.
bool SameColumns(const QImage &a, const QImage &b, int from, int to)
{
    const qreal r = a.devicePixelRatio();
    for (int y = 0; y < a.height(); ++y)
        for (int x = DeviceEdge(from, r); x < DeviceEdge(to + 1, r); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// colour over white as the band blends it.
QRgb TintedWhite()
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::white);
    QPainter p(&one);
    QColor tint = QColor::fromRgb(StretchBandTint);
    tint.setAlpha(StretchBandAlpha);
    p.fillRect(QRect(0, 0, 1, 1), tint);
    p.end();
    return one.pixel(0, 0) | 0xFF000000u;
}

int Distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace

class TestStretchOverlay : public QObject {
    Q_OBJECT
private slots:
    void ratios_data();
    void bandCoversItsColumnsOnly_data() { ratios_data(); }
    void bandCoversItsColumnsOnly();
    void slopeTriangleLiesOnTheSecantsEnds_data() { ratios_data(); }
    void slopeTriangleLiesOnTheSecantsEnds();
    void fittedCurveLiesOnItsValues_data() { ratios_data(); }
    void fittedCurveLiesOnItsValues();
    void figuresInWords_data();
    void figuresInWords();
    void aFitThatCannotBeSaysWhy();
};

void TestStretchOverlay::ratios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

void TestStretchOverlay::bandCoversItsColumnsOnly()
{
    QFETCH(qreal, ratio);
    const Curve flat{}; // on the zero row
    const QImage plain = Picture(flat, ratio);
    QImage banded = plain;
    const Stretch stretch{200, 374};
    PaintStretchBand(banded, stretch);
    QVERIFY(SameColumns(plain, banded, 0, stretch.first - 1));
    QVERIFY(SameColumns(plain, banded, stretch.last + 1, SampleCount - 1));
    // Inside, white turns into the tint; the end columns carry the edge, top to bottom.
    QCOMPARE(At(plain, 260, 20), QRgb(0xFFFFFFFF));
    QCOMPARE(At(banded, 260, 20), TintedWhite());
    QCOMPARE(At(banded, stretch.last - 1, 130), TintedWhite());
    for (int y : {0, 40, 75, 149}) {
        QCOMPARE(At(banded, stretch.first, y), StretchEdgeColour | 0xFF000000u);
        QCOMPARE(At(banded, stretch.last, y), StretchEdgeColour | 0xFF000000u);
    }
}

void TestStretchOverlay::slopeTriangleLiesOnTheSecantsEnds()
{
    QFETCH(qreal, ratio);
    const MotionRecord m = Parabola();
    const Stretch stretch = StretchOfTimes(2.0, 8.0, m.totalTime);
    const Secant secant = SecantOf(m, DiagramS, stretch);
    QVERIFY(secant.ok);
    const QImage plain = Picture(m.sCurve, ratio);
    QImage drawn = plain;
    const QRect label = PaintSecant(drawn, secant, Scale, QStringLiteral("v̄"));
    const QRgb teal = SecantColour | 0xFF000000u;
    const QPointF from = PixelCentre(secant.fromSample, secant.fromValue, Scale);
    const QPointF to = PixelCentre(secant.toSample, secant.toValue, Scale);
    const int legRow = int(std::floor(from.y()));
    const int legColumn = secant.toSample;
    // The horizontal leg on the row of s at the start, the vertical one on the last column.
    for (int x : {stretch.first + 20, (stretch.first + stretch.last) / 2, stretch.last - 2})
        QCOMPARE(At(drawn, x, legRow), teal);
    for (int y = int(std::floor(to.y())) + 2; y < legRow - 2; y += 7)
        QCOMPARE(At(drawn, legColumn, y), teal);
    // The secant through the middle of the two ends, antialiased 2 px: its centre is dark teal.
    const QPointF mid = (from + to) / 2.0;
    QVERIFY2(Distance(At(drawn, int(std::floor(mid.x())), int(std::floor(mid.y()))), teal) < 200,
             qPrintable(QString::number(At(drawn, int(mid.x()), int(mid.y())), 16)));
    // Beside the leg, under it (s rises): the label, clear of the triangle.
    QVERIFY(label.top() > legRow);
    QVERIFY(label.left() > stretch.first && label.right() < stretch.last);
    // Nothing left of the stretch changes, nor inside the triangle away from its sides.
    QVERIFY(SameColumns(plain, drawn, 0, stretch.first - 2));
    QVERIFY(SameColumns(plain, drawn, legColumn + 2, SampleCount - 1));
    QCOMPARE(At(drawn, legColumn - 10, legRow - 3), At(plain, legColumn - 10, legRow - 3));
}

void TestStretchOverlay::fittedCurveLiesOnItsValues()
{
    QFETCH(qreal, ratio);
    // A curve the parabola fits only roughly: the fit lies apart from the red curve.
    MotionRecord m = Parabola();
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] += float(i % 150 < 75 ? 1.5 : -1.5);
    const Stretch stretch{150, 600};
    const FitResult fit = FitStretch(m, DiagramS, stretch, FitKind::Line);
    QVERIFY(fit.ok);
    const QImage plain = Picture(m.sCurve, ratio);
    QImage drawn = plain;
    PaintFittedCurve(drawn, fit, Scale);
    const QRgb navy = FitColour | 0xFF000000u;
    for (int i : {stretch.first + 10, 300, 450, stretch.last - 10}) {
        const QPointF c = PixelCentre(i, FitValueAt(fit, i), Scale);
        const QRgb seen = At(drawn, i, int(std::floor(c.y())));
        QVERIFY2(Distance(seen, navy) < 150, qPrintable(QStringLiteral("%1: %2").arg(i).arg(seen, 0, 16)));
        // Eight pixels above and below it the picture is as it was.
        QCOMPARE(At(drawn, i, int(std::floor(c.y())) - 8), At(plain, i, int(std::floor(c.y())) - 8));
        QCOMPARE(At(drawn, i, int(std::floor(c.y())) + 8), At(plain, i, int(std::floor(c.y())) + 8));
    }
    QVERIFY(SameColumns(plain, drawn, 0, stretch.first - 3));
    QVERIFY(SameColumns(plain, drawn, stretch.last + 3, SampleCount - 1));
}

void TestStretchOverlay::figuresInWords_data()
{
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("secant");
    QTest::addColumn<QString>("fit");

    const int line = int(FitKind::Line), parabola = int(FitKind::Parabola);
    const int ms = int(SpeedUnit::MetresPerSecond), kmh = int(SpeedUnit::KilometresPerHour);
    // s = 0.1 t² - 4 from 2 s to 5 s: −3,60 m to −1,50 m; v = 0.2 t; a = 0.2.
    QTest::newRow("s, parabola") << int(DiagramS) << parabola << ms
                                 << QStringLiteral("s: −3,60 m → −1,50 m, Δs = 2,10 m")
                                 << QStringLiteral("v̄ = Δs/Δt = 0,70 m/s")
                                 << QStringLiteral("Ausgleichsparabel: a = 0,20 m/s², v₀ = 0,40 m/s, s₀ = −3,60 m");
    QTest::newRow("s, parabola in km/h") << int(DiagramS) << parabola << kmh
                                         << QStringLiteral("s: −3,60 m → −1,50 m, Δs = 2,10 m")
                                         << QStringLiteral("v̄ = Δs/Δt = 2,52 km/h")
                                         << QStringLiteral(
                                                "Ausgleichsparabel: a = 0,20 m/s², v₀ = 1,44 km/h, s₀ = −3,60 m");
    QTest::newRow("v, line") << int(DiagramV) << line << ms << QStringLiteral("v: 0,40 m/s → 1,00 m/s, Δv = 0,60 m/s")
                             << QStringLiteral("ā = Δv/Δt = 0,20 m/s²")
                             << QStringLiteral("Ausgleichsgerade: a = 0,20 m/s², v₀ = 0,40 m/s");
    QTest::newRow("v, line in km/h") << int(DiagramV) << line << kmh
                                     << QStringLiteral("v: 1,4 km/h → 3,6 km/h, Δv = 2,2 km/h")
                                     << QStringLiteral("ā = Δv/Δt = 0,20 m/s²")
                                     << QStringLiteral("Ausgleichsgerade: a = 0,20 m/s², v₀ = 1,4 km/h");
    QTest::newRow("a, no secant") << int(DiagramA) << line << ms
                                  << QStringLiteral("a: 0,20 m/s² → 0,20 m/s², Δa = 0,00 m/s²") << QString()
                                  << QStringLiteral("Ausgleichsgerade: c₁ = 0,00 m/s³, c₀ = 0,20 m/s²");
}

void TestStretchOverlay::figuresInWords()
{
    QFETCH(int, diagram);
    QFETCH(int, kind);
    QFETCH(int, unit);
    QFETCH(QString, values);
    QFETCH(QString, secant);
    QFETCH(QString, fit);
    const MotionRecord m = Parabola();
    const DiagramRule &rule = RuleOf(DiagramId(diagram));
    const SpeedUnit speedUnit = SpeedUnit(unit);
    const Stretch stretch = StretchOfTimes(2.0, 5.0, m.totalTime);
    QCOMPARE(StretchTimeText(stretch, m.totalTime), QStringLiteral("2,00 s bis 5,00 s, Δt = 3,00 s"));
    const QStringList figures = FigureTexts(rule, FiguresOf(m, rule.id, stretch), Scale, speedUnit);
    QCOMPARE(figures.size(), 2);
    QCOMPARE(figures[0], values);
    QVERIFY(figures[1].startsWith(QStringLiteral("Mittelwert ")));
    QCOMPARE(SecantText(rule, SecantOf(m, rule.id, stretch), speedUnit), secant);
    const QStringList fitTexts = FitTexts(rule, FitStretch(m, rule.id, stretch, FitKind(kind)), Scale, speedUnit);
    QCOMPARE(fitTexts.size(), 2);
    QCOMPARE(fitTexts[0], fit);
    QVERIFY(fitTexts[1].startsWith(QStringLiteral("RMS = ")));
}

void TestStretchOverlay::aFitThatCannotBeSaysWhy()
{
    const MotionRecord m = Parabola();
    const FitResult two = FitStretch(m, DiagramS, Stretch{10, 11}, FitKind::Parabola);
    QVERIFY(!two.ok);
    QCOMPARE(FitTexts(RuleOf(DiagramS), two, Scale, SpeedUnit::MetresPerSecond),
             QStringList{QStringLiteral(
                 "Ausgleichsparabel: Zu wenige Werte für eine Ausgleichsparabel: mindestens 3 nötig")});
    // A constant curve is fitted, but its R² is not defined.
    const FitResult flat = FitStretch(m, DiagramA, Stretch{100, 300}, FitKind::Line);
    QVERIFY(flat.ok);
    QVERIFY(FitTexts(RuleOf(DiagramA), flat, Scale, SpeedUnit::MetresPerSecond)[1].endsWith(
        QStringLiteral("R² nicht bestimmt")));
}

QTEST_MAIN(TestStretchOverlay)
#include "tst_stretchoverlay.moc"
