// Tests of the lesson's overlays on a diagram: the German number format, the
// shaded areas (which columns, which tint, the curve and marker left exact),
// their labels, and the tangent (on the line the numbers give, cut at the
// edges, harmless for curves far off the scale).
#include "analysis.h"
#include "diagrampainter.h"
#include "overlays.h"

#include <QFontMetricsF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The alpha byte is FF in each, so these compare equal to what QImage::pixel returns for an opaque
// pixel.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb LightGrey = 0xFFE0E0E0;

// Gives the diagram without any overlay. The tests keep one such image as the reference and let
// the overlay draw on a copy, so that each difference between the two comes from the overlay.
QImage Painted(const Curve &curve, float scale, const DiagramMarker &marker = {})
{
    QImage image;
    PaintDiagram(image, curve, scale, marker);
    return image;
}

// The shading's sign told by hue alone: greenish above, orange below.
bool LooksGreen(QRgb p) { return qGreen(p) > qRed(p) && qGreen(p) > qBlue(p); }
// Both tests need strict inequalities, so white, grey grid lines and black match neither, and pure
// red fails here because its green is not above its blue.
bool LooksOrange(QRgb p) { return qRed(p) > qGreen(p) && qGreen(p) > qBlue(p); }

// The largest difference in a single channel, not a sum: a blended edge pixel stays close to a
// colour only while all three channels do.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// The rectangle is clipped to the image first, so pixel() is never asked for a point outside. An
// empty or null rectangle gives 0.
int CountIn(const QImage &image, const QRect &rect, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

// At most six pixels may lie between the box and the two edges of its corner. QRect::right() is
// the last column inside the box, hence the 7 against the 6 on the left. A null box, as returned
// when nothing was drawn, fails because contains() rejects it.
bool InCorner(const QRect &box)
{
    const bool side = box.left() <= 6 || box.right() >= DiagramWidth - 7;
    const bool end = box.top() <= 6 || box.bottom() >= DiagramHeight - 7;
    return side && end && QRect(0, 0, DiagramWidth, DiagramHeight).contains(box);
}

MotionRecord Motion(double (*s)(double seconds))
{
    MotionRecord m;
    // Must come before the loop and DeriveFromS: sample i is taken at i * timeStep seconds.
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i)
        m.sCurve[i] = StoreSample(s(i * double(m.timeStep)));
    // The tangent's slope is read from vCurve, so the record is usable only once the other curves
    // follow from s.
    DeriveFromS(m);
    return m;
}

// Swings between -8 and 4, so it stays on a scale of 10 throughout.
double Wave(double x) { return -2.0 + 6.0 * std::sin(0.55 * x); }
double Steady(double x) { return -4.0 + 1.25 * x; }
// Passes through zero at x = 5 with a slope of 40, so its tangent crosses a scale of 10 from edge
// to edge within half a second.
double Steep(double x) { return 40.0 * (x - 5.0); }
double FarAbove(double x) { return 1e6 + x; }
// Finite even in single precision, but far beyond what an int row can hold unless it is limited
// first.
double Enormous(double x) { return 1e30 * (x - 5.0); }

} // namespace

// Qt Test runs the private slots in order. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestOverlays : public QObject {
    Q_OBJECT
private slots:
    void formatValue_data();
    void formatValue();
    void formatQuantity_data();
    void formatQuantity();
    void areaShading_data();
    void areaShading();
    void areaLabelShowsBothParts();
    void labelHidesLeastOfTheCurve();
    void areaKeepsGridVisible();
    void otherImagesAreLeftAlone();
    void tangent_data();
    void tangent();
    void overlayTextMatchesShapedText_data();
    void overlayTextMatchesShapedText();
};

void TestOverlays::formatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("velocity") << 1.25 << 2 << "m/s" << "1,25 m/s";
    QTest::newRow("negative with true minus") << -1.25 << 2 << "m/s" << "\u22121,25 m/s";
    // Rounding gives -0.00, and the sign has to go after rounding, not before: the value itself is
    // still negative here.
    QTest::newRow("small negative rounds to plain zero") << -0.004 << 2 << "m" << "0,00 m";
    QTest::newRow("negative zero") << -0.0 << 2 << "" << "0,00";
    QTest::newRow("positive rounds up") << 0.006 << 2 << "" << "0,01";
    QTest::newRow("no unit") << 0.4 << 2 << "" << "0,40";
    QTest::newRow("no decimals") << -3.6 << 0 << "s" << "\u22124 s";
    QTest::newRow("negative decimals count as none") << 1.4 << -3 << "" << "1";
    QTest::newRow("large") << 123456.789 << 2 << "m" << "123456,79 m";
    QTest::newRow("just below the exponent") << 999999999.0 << 1 << "" << "999999999,0";
    // The exponent keeps its ASCII plus sign, while the mantissa takes the decimal comma and, in
    // the next row, the true minus.
    QTest::newRow("huge gets an exponent") << 3.4e38 << 2 << "m" << "3,40e+38 m";
    QTest::newRow("huge negative") << -1e12 << 2 << "m/s" << "\u22121,00e+12 m/s";
    // A value that is not finite becomes an en dash. The unit still follows it, and with an empty
    // unit there is no trailing space.
    QTest::newRow("NaN") << std::nan("") << 2 << "m/s" << "\u2013 m/s";
    QTest::newRow("infinity") << inf << 2 << "" << "\u2013";
    QTest::newRow("minus infinity") << -inf << 2 << "m" << "\u2013 m";
}

void TestOverlays::formatValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(FormatValue(value, decimals, unit), expected);
}

void TestOverlays::formatQuantity_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("velocity") << "v" << 1.25 << "m/s" << "v = 1,25 m/s";
    QTest::newRow("acceleration") << "a" << -0.4 << "m/s²" << "a = \u22120,40 m/s²";
    QTest::newRow("distance") << "Δs" << 3.2 << "m" << "Δs = 3,20 m";
    QTest::newRow("zero from below") << "t" << -0.001 << "s" << "t = 0,00 s";
}

void TestOverlays::formatQuantity()
{
    QFETCH(QString, symbol);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    QCOMPARE(FormatQuantity(symbol, value, 2, unit), expected);
}

void TestOverlays::areaShading_data()
{
    // rate[k] = before for k < change, after from there on.
    QTest::addColumn<float>("before");
    QTest::addColumn<float>("after");
    QTest::addColumn<int>("change");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("t");
    QTest::newRow("forwards then back") << 5.0f << -5.0f << 300 << 10.0f << 450;
    QTest::newRow("backwards only") << -3.0f << -7.0f << 100 << 10.0f << 600;
    // -1e30 has to be limited to the diagram before it becomes a row; its strips then reach down
    // to the edge.
    QTest::newRow("far beyond the scale") << 50.0f << -1e30f << 200 << 10.0f << 400;
    QTest::newRow("t = 0 shades nothing") << 4.0f << 4.0f << 0 << 10.0f << 0;
    QTest::newRow("t = 749, last strip 748") << 2.0f << -2.0f << 700 << 2.5f << 749;
    QTest::newRow("t beyond the curve is clamped") << 1.0f << 6.0f << 10 << 10.0f << 5000;
    // The marker's column runs through the top right corner, so the label has to give way to it.
    QTest::newRow("t under the top right corner") << -3.0f << -3.0f << 0 << 10.0f << 700;
    // 0.01 * 75 / 10 is under a tenth of a row, so the curve stays on row 75 and no strip exists
    // on either side.
    QTest::newRow("too thin to leave the zero row") << 0.01f << -0.01f << 300 << 10.0f << 500;
}

void TestOverlays::areaShading()
{
    QFETCH(float, before);
    QFETCH(float, after);
    QFETCH(int, change);
    QFETCH(float, scale);
    QFETCH(int, t);
    Curve rate;
    for (int k = 0; k < SampleCount; ++k)
        rate[k] = k < change ? before : after;
    // Only the marker and the expectations use the clamped sample. The raw t goes to AreaUpTo and
    // PaintAreaUnder, which must cope with 5000 themselves.
    const int shown = std::clamp(t, 0, SampleCount - 1);
    const DiagramMarker marker{true, shown, double(rate[shown])};
    const QImage plain = Painted(rate, scale, marker);
    QImage image = plain;
    const AreaSplit area = AreaUpTo(rate, 0.01f, t);
    const QRect label = PaintAreaUnder(image, rate, scale, t, area, FormatQuantity("Δs", area.net, 2, "m"));

    QVERIFY(InCorner(label));
    // The marker's column stays readable: the label keeps clear of it.
    QVERIFY(label.right() < shown - 5 || label.left() > shown + 4);
    // More than 40 dark pixels show that text was really drawn in the box.
    QVERIFY(CountIn(image, label, [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; })
            > 40);

    int tinted = 0;
    for (int x = 0; x < DiagramWidth; ++x) {
        const int row = ValueToRow(rate[x], scale);
        for (int y = 0; y < DiagramHeight; ++y) {
            if (label.contains(x, y))
                continue;
            const QRgb was = plain.pixel(x, y);
            const QRgb now = image.pixel(x, y);
            // Column t itself is not shaded, and neither is the zero row. On a scale of 2.5 the
            // value 2 lies on row 75 - 60 = 15 and fills rows 15 to 74, while -2 lies on row 135
            // and fills rows 76 to 135.
            const bool inStrip = x < shown
                                 && (rate[x] >= 0.0f ? (y >= row && y < 75) : (y > 75 && y <= row));
            // Curve and marker pixels must stay exactly as they were even inside a strip, and so
            // must everything outside the strips.
            if (was == Red || was == Blue || !inStrip) {
                if (now != was)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed from %3 to %4")
                                             .arg(x).arg(y).arg(was, 0, 16).arg(now, 0, 16)));
                continue;
            }
            const bool rightTint = rate[x] >= 0.0f ? LooksGreen(now) : LooksOrange(now);
            if (now == was || !rightTint)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) not tinted: %3").arg(x).arg(y).arg(now, 0, 16)));
            ++tinted;
        }
    }
    // The table's strips are wider than a row where they exist at all.
    const bool anyStrip = shown > 0 && ValueToRow(rate[0], scale) != 75;
    // Keeps the loop from passing without having seen a tinted pixel, and demands none where t is
    // 0 or the curve sits on the zero row.
    QCOMPARE(tinted > 0, anyStrip);
}

void TestOverlays::areaLabelShowsBothParts()
{
    // With a step of 0.01, t = 150 gives 150 * 5 * 0.01 = 7.5, all above. At t = 400 it is 200 * 5
    // * 0.01 = 10 above and 200 * 2 * 0.01 = 4 below, net 6. The part below is held as a positive
    // size.
    Curve rate;
    for (int k = 0; k < SampleCount; ++k)
        rate[k] = k < 200 ? 5.0f : -2.0f;
    const QImage plain = Painted(rate, 10.0f);
    QImage oneSided = plain;
    QImage twoSided = plain;
    const QRect one = PaintAreaUnder(oneSided, rate, 10.0f, 150, AreaUpTo(rate, 0.01f, 150), "Δs = 7,50 m");
    const AreaSplit both = AreaUpTo(rate, 0.01f, 400);
    QVERIFY(both.above > 0.0 && both.below > 0.0);
    const QRect two = PaintAreaUnder(twoSided, rate, 10.0f, 400, both, "Δs = 6,00 m");
    // A second line, with the two parts in dark shades of their tints.
    QVERIFY(two.height() >= one.height() + 14);
    // The upper limit on green separates the dark text from the light shading of the same hue.
    const auto darkGreen = [](QRgb p) { return LooksGreen(p) && qGreen(p) < 160 && qGreen(p) - qRed(p) > 40; };
    const auto darkOrange = [](QRgb p) { return LooksOrange(p) && qRed(p) - qBlue(p) > 100 && qGreen(p) < 140; };
    QVERIFY(CountIn(twoSided, two, darkGreen) > 20);
    QVERIFY(CountIn(twoSided, two, darkOrange) > 20);
    QCOMPARE(CountIn(oneSided, one, darkOrange), 0);
    // The box is white where it has no text: its padding row is clean.
    for (int x = two.left() + 2; x < two.right() - 1; ++x)
        QCOMPARE(twoSided.pixel(x, two.top() + 2), White);
}

void TestOverlays::labelHidesLeastOfTheCurve()
{
    // Low on the left, high on the right: the top right corner would cover the
    // curve, the top left one column t, so the label goes to the bottom right.
    Curve rate;
    // -9 lies at 75 + 67.5 = 142.5, near the bottom, and 9 at 7.5, near the top, so the bottom
    // left corner would hide the curve as well.
    for (int k = 0; k < SampleCount; ++k)
        rate[k] = k < 375 ? -9.0f : 9.0f;
    const QImage plain = Painted(rate, 10.0f);
    QImage image = plain;
    const QRect label = PaintAreaUnder(image, rate, 10.0f, 100, AreaUpTo(rate, 0.01f, 100), "Δs = −9,00 m");
    QVERIFY(label.right() >= DiagramWidth - 7 && label.bottom() >= DiagramHeight - 7);
    // Counted on the plain image, since the label has already painted over whatever it hides in
    // the other one.
    QCOMPARE(CountIn(plain, label, [](QRgb p) { return p == Red; }), 0);
}

void TestOverlays::areaKeepsGridVisible()
{
    Curve rate;
    rate.fill(8.0f); // row 15, strips over rows 15..74
    QImage image = Painted(rate, 10.0f);
    PaintAreaUnder(image, rate, 10.0f, 400, AreaUpTo(rate, 0.01f, 400), "Δs = 2,56 m");
    // Row 60 is a light grid line, column 31 plain background, column 75 a
    // second line: all shaded, the lines still darker than the ground beside them.
    const QRgb ground = image.pixel(31, 50);
    const QRgb gridRow = image.pixel(31, 60);
    const QRgb secondLine = image.pixel(75, 50);
    QVERIFY(LooksGreen(ground) && LooksGreen(gridRow) && LooksGreen(secondLine));
    // The shading has to let the grid through: an opaque fill would make line and ground equally
    // bright.
    QVERIFY(qGray(gridRow) + 15 < qGray(ground));
    QVERIFY(qGray(secondLine) + 40 < qGray(ground));
    // Confirms that the probed pixel is a grid line before shading; otherwise the comparisons
    // above would prove nothing.
    QCOMPARE(Painted(rate, 10.0f).pixel(31, 60), LightGrey);
}

void TestOverlays::otherImagesAreLeftAlone()
{
    Curve rate;
    rate.fill(5.0f);
    QImage wrongSize(300, 150, QImage::Format_RGB32);
    wrongSize.fill(White);
    // The copy shares its pixels with wrongSize until one of them is written to, and then keeps
    // the old ones.
    const QImage before = wrongSize;
    QVERIFY(PaintAreaUnder(wrongSize, rate, 10.0f, 100, AreaUpTo(rate, 0.01f, 100), "x").isNull());
    QCOMPARE(wrongSize, before);
    QImage none;
    QVERIFY(PaintTangent(none, Motion(Steady), 100).isNull());
    QVERIFY(none.isNull());
}

void TestOverlays::tangent_data()
{
    // An index into the motions array in tangent(), so the two must stay in the same order.
    QTest::addColumn<int>("motion");
    QTest::addColumn<int>("t");
    QTest::addColumn<float>("scale");
    QTest::newRow("wave, falling") << 0 << 420 << 10.0f;
    QTest::newRow("wave, near the top") << 0 << 210 << 10.0f;
    QTest::newRow("steady, first sample") << 1 << 0 << 10.0f;
    QTest::newRow("steady, last sample") << 1 << 749 << 10.0f;
    QTest::newRow("steady, small scale") << 1 << 300 << 5.0f;
    QTest::newRow("steep, crosses the diagram") << 2 << 375 << 10.0f;
    QTest::newRow("far above the scale") << 3 << 300 << 10.0f;
    QTest::newRow("enormous values") << 4 << 376 << 10.0f;
    QTest::newRow("zero scale draws no line") << 1 << 300 << 0.0f;
}

void TestOverlays::tangent()
{
    QFETCH(int, motion);
    QFETCH(int, t);
    QFETCH(float, scale);
    double (*const motions[])(double) = {Wave, Steady, Steep, FarAbove, Enormous};
    MotionRecord m = Motion(motions[motion]);
    // PaintTangent takes its scale from the record, and it must equal the one the plain diagram
    // was painted with.
    m.sScale = scale;
    const DiagramMarker marker{true, t, double(m.sCurve[t])};
    const QImage plain = Painted(m.sCurve, scale, marker);
    QImage image = plain;
    const QRect label = PaintTangent(image, m, t);
    QVERIFY(InCorner(label));
    // The tolerance of 60 also admits the line's smoothed edge pixels, which are blended with the
    // background.
    const auto tangentInk = [](QRgb p) { return ChannelDistance(p, TangentColour) <= 60; };
    QVERIFY(CountIn(image, label, tangentInk) > 40);

    // Column c holds the line at its centre, c + 0.5, where the tangent has
    // the value s[t] + v[t] (c - t) timeStep; rows count with their centres.
    const double perSample = double(m.vCurve[t]) * double(m.timeStep);
    int probed = 0;
    for (int c = 0; c < DiagramWidth; ++c) {
        const int away = std::abs(c - t);
        // Columns under the label, with two to spare, are skipped because the box may hide the
        // line there.
        if (label.left() - 2 <= c && c <= label.right() + 2)
            continue;
        int n = 0;
        double rows = 0.0;
        // Only ink that is new against the plain image counts, and its mean row gives the centre
        // of the line.
        for (int y = 0; y < DiagramHeight; ++y)
            if (!label.contains(c, y) && tangentInk(image.pixel(c, y)) && !tangentInk(plain.pixel(c, y))) {
                ++n;
                rows += y + 0.5;
            }
        if (away > TangentHalfWidth + 1) {
            QCOMPARE(n, 0); // nothing beyond the tangent's span
            continue;
        }
        // Zero belongs to the centre of row 75, which is 75.5. With s = 5 at the marker, a scale
        // of 10 and no slope, the line is expected at 75 - 37.5 + 0.5 = 38. A scale of 0 sends a
        // nonzero value to infinity, which the range check below skips.
        const double expected = 75.0 - (double(m.sCurve[t]) + perSample * (c - t)) * 75.0 / double(scale) + 0.5;
        if (away < 15 || away > TangentHalfWidth - 2 || expected < 6.0 || expected > DiagramHeight - 6.0)
            continue; // the dot, the line's ends and the image's edges bend the mean
        QVERIFY2(n > 0, qPrintable(QStringLiteral("no tangent in column %1").arg(c)));
        const double mean = rows / n;
        QVERIFY2(std::fabs(mean - expected) <= 1.0,
                 qPrintable(QStringLiteral("column %1: tangent at %2, expected %3").arg(c).arg(mean).arg(expected)));
        ++probed;
    }
    // The well-behaved rows must have been probed for real.
    const bool onScale = motion <= 1 && scale > 0.0f;
    // Only Wave and Steady must yield 40 probed columns; a steep line leaves the image too soon
    // for that.
    QVERIFY(!onScale || probed >= 40);
    if (motion == 3 || scale == 0.0f) { // nowhere on the image: no line, no dot, only the label
        for (int y = 0; y < DiagramHeight; ++y)
            for (int x = 0; x < DiagramWidth; ++x)
                if (!label.contains(x, y) && image.pixel(x, y) != plain.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed").arg(x).arg(y)));
    }
}

void TestOverlays::overlayTextMatchesShapedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("area label") << "Δs = −3,20 m" << 1.0;
    QTest::newRow("slope label") << "Steigung: 1,25 m/s" << 1.0;
    QTest::newRow("speed note") << "Zeitlupe ¼×" << 1.0;
    QTest::newRow("unit with square") << "m/s²" << 1.0;
    QTest::newRow("umlauts") << "Geschwindigkeit ändern" << 1.5;
    // The tolerance of 0 demands exactly the shaped width, so text the font lacks has to be
    // measured by the same shaping as the reference.
    QTest::newRow("not in the font: shaped") << "速度 = 1" << 0.0;
}

void TestOverlays::overlayTextMatchesShapedText()
{
    QFETCH(QString, text);
    QFETCH(double, tolerance);
    // The reference must be the same face, weight and pixel size that OverlayText(17) measures
    // with, or the widths cannot agree.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    font.setBold(true);
    const double shaped = QFontMetricsF(font).horizontalAdvance(text);
    const double unshaped = OverlayText(17).width(text);
    QVERIFY2(std::fabs(unshaped - shaped) <= tolerance,
             qPrintable(QStringLiteral("%1 against %2").arg(unshaped).arg(shaped)));
    // Guards against two widths that agree only because both are close to zero: the 12 characters
    // of the area label must take more than 60 pixels.
    QVERIFY(shaped > 5.0 * text.size());
}

// QTEST_MAIN sets up the application object that the font metrics depend on.
QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
