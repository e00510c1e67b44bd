// Pixel probes of what predictions and challenges draw on a diagram: the bare
// grid, solid and dashed predictions, the thin ghost, the translucent target
// band, all leaving the red curve exact; the score label and the score texts.
#include "comparison.h"
#include "diagrampainter.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Full ARGB words with alpha 0xFF, because pixel() on a Format_RGB32 image reports every pixel as
// opaque. Without the leading FF no comparison would ever match.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb DarkGrey = 0xFFA0A0A0;
constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr QRgb White = 0xFFFFFFFF;

enum class Painter { Prediction, Dashed, Ghost, Band };

// One entry point for the four painters, so that a data row can name a painter and the same checks
// run on each. Only the prediction painter takes the dashed flag.
void Paint(Painter p, QImage &image, const Curve &c, float scale)
{
    switch (p) {
    case Painter::Prediction: PaintPredictionCurve(image, c, scale, false); break;
    case Painter::Dashed: PaintPredictionCurve(image, c, scale, true); break;
    case Painter::Ghost: PaintGhostCurve(image, c, scale); break;
    case Painter::Band: PaintTargetCurve(image, c, scale); break;
    }
}

Curve Flat(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

// One full swing takes about 377 samples (2π · 60). An amplitude of 5 at scale 10 is 37.5 rows
// high, so its steepest part climbs about 0.6 rows per column and stays flatter than 45 degrees.
Curve Sine(double amplitude)
{
    Curve c;
    for (int i = 0; i < SampleCount; ++i)
        c[i] = float(amplitude * std::sin(i / 60.0));
    return c;
}

// An empty diagram at a device pixel ratio: the grid, no curve.
QImage GridAt(double ratio)
{
    // Rounded to whole device pixels. The ratio is set before painting so that the painter finds
    // it on the image and the tests can go on using logical coordinates.
    QImage image(qRound(DiagramWidth * ratio), qRound(DiagramHeight * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red); // anything left of this would show
    PaintGridOnly(image);
    return image;
}

// Starts from a null image, so PaintDiagram has to supply the size and the pixels itself.
QImage Painted(const Curve &c, float scale, const DiagramMarker &marker = {})
{
    QImage image;
    PaintDiagram(image, c, scale, marker);
    return image;
}

// The device pixel under a logical point.
QRgb At(const QImage &image, double x, double y)
{
    // The product is cut, not rounded, so callers pass pixel centres: 75.5 at a ratio of 1.5 gives
    // 113.25, device column 113. White and black count as grey in IsGrey below, which asks only
    // for equal channels.
    const double r = image.devicePixelRatio();
    return image.pixel(int(x * r), int(y * r));
}

bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

// Device rows of column x (logical) that differ between two images.
int ChangedRows(const QImage &before, const QImage &after, double x)
{
    // Both images must have the same size and ratio, since the column is worked out once and used
    // for both. Each differing row adds the bool as 1.
    const int column = int(x * after.devicePixelRatio());
    int n = 0;
    for (int y = 0; y < after.height(); ++y)
        n += before.pixel(column, y) != after.pixel(column, y);
    return n;
}

} // namespace

// Needed before Painter can be a QTest column or be fetched with QFETCH. It specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Painter)

class TestComparison : public QObject {
    Q_OBJECT

private slots:
    void gridOnlyIsTheDiagramWithoutItsCurve()
    {
        // The marker sits on the curve: sample 300 is 300 / 60 = 5.0 in the sine.
        const DiagramMarker marker{true, 300, 4.0 * std::sin(5.0)};
        const QImage full = Painted(Sine(4.0), 10.0f, marker);
        // A copy shares its pixels until it is painted on, so full keeps the curve for the
        // comparison. Starting from the painted diagram also shows that PaintGridOnly wipes what
        // was there.
        QImage grid = full;
        PaintGridOnly(grid);
        QCOMPARE(grid.size(), QSize(DiagramWidth, DiagramHeight));
        int covered = 0;
        for (int y = 0; y < DiagramHeight; ++y)
            for (int x = 0; x < DiagramWidth; ++x) {
                const QRgb p = grid.pixel(x, y);
                QVERIFY(p != Red && p != Blue);
                // Under the curve or the marker the full diagram cannot tell what the grid looks
                // like, so those pixels are only counted. All others must be identical.
                if (full.pixel(x, y) == Red || full.pixel(x, y) == Blue)
                    ++covered;
                else
                    QCOMPARE(p, full.pixel(x, y));
            }
        // Guards against an empty comparison: if the full diagram had no curve, the loop above
        // would pass without proving anything.
        QVERIFY(covered > 749);
        QCOMPARE(grid.pixel(10, 75), DarkGrey); // the zero line, free of the curve now
        // The zero line ends before this column, so white is right here.
        QCOMPARE(grid.pixel(749, 75), White);
    }

    // QTest runs the slot with the _data suffix first and then the slot of the same name once per
    // row.
    void gridOnlyAtADevicePixelRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2") << 2.0;
    }

    void gridOnlyAtADevicePixelRatio()
    {
        QFETCH(double, ratio);
        const QImage grid = GridAt(ratio);
        QCOMPARE(grid.devicePixelRatio(), ratio);
        QCOMPARE(grid.width(), qRound(DiagramWidth * ratio));
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x)
                QVERIFY(grid.pixel(x, y) != Red);
        QCOMPARE(At(grid, 10.5, 75.5), DarkGrey);  // zero line
        QCOMPARE(At(grid, 15.5, 10.5), LightGrey); // 0.2 s
        QCOMPARE(At(grid, 75.5, 10.5), DarkGrey);  // 1 s
        // The zero line is row 75 and the full scale is 75 rows, so 4/5 of it lies 60 rows higher,
        // on row 15.
        QCOMPARE(At(grid, 10.5, 15.5), LightGrey); // 4/5 of the scale
        QCOMPARE(At(grid, 10.5, 10.5), White);
    }

    void dashedHasGapsSolidHasNone_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("dashed");
        for (double r : {1.0, 1.5, 2.0}) {
            QTest::addRow("solid at %g", r) << r << false;
            QTest::addRow("dashed at %g", r) << r << true;
        }
    }

    void dashedHasGapsSolidHasNone()
    {
        QFETCH(double, ratio);
        QFETCH(bool, dashed);
        QImage image = GridAt(ratio);
        // 3 m at scale 10: 2 px about row 53.0, covering rows 52 and 53.
        PaintPredictionCurve(image, Flat(3.0f), 10.0f, dashed);
        // A device row inside the line at each ratio: 52 at 1, 78 at 1.5 and 105 at 2, where the
        // line covers 52 to 53, 78 to 80 and 104 to 107.
        const int row = int(52.5 * ratio);
        int dark = 0, light = 0, gaps = 0;
        bool inDash = false;
        for (int x = int(100 * ratio); x < int(600 * ratio); ++x) {
            const QRgb p = image.pixel(x, row);
            QVERIFY(IsGrey(p));
            // Values from 0x90 to 0xC0 count as neither: half-covered dash ends, and the 0xA0 grid
            // lines that show through a gap. The light grid lines at 0xE0 count as open.
            if (qRed(p) < 0x90) {
                ++dark;
                inDash = true;
            } else if (qRed(p) > 0xC0) {
                ++light;
                // Adds 1 only on the first light pixel after a dash. Clearing inDash then keeps a
                // wide gap from being counted again.
                gaps += inDash;
                inDash = false;
            }
        }
        const int run = int(600 * ratio) - int(100 * ratio);
        // A solid line may not have a single lighter pixel, even where it crosses the grid.
        if (!dashed) {
            QCOMPARE(dark, run);
            return;
        }
        // 6 px drawn, 4 px open: 50 dashes over 500 px.
        QVERIFY2(gaps >= 45 && gaps <= 55, qPrintable(QString::number(gaps)));
        // By the pattern 40 % of the run is open and 60 % drawn. The limits of 25 % and 50 % leave
        // room for blended dash ends and for grid lines inside gaps.
        QVERIFY(light > run / 4);
        QVERIFY(dark > run / 2);
    }

    void theMotionsPixelsStayExact_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::newRow("prediction") << Painter::Prediction;
        QTest::newRow("revealed prediction") << Painter::Dashed;
        QTest::newRow("ghost") << Painter::Ghost;
        QTest::newRow("target band") << Painter::Band;
    }

    void theMotionsPixelsStayExact()
    {
        QFETCH(Painter, painter);
        // The worst case: the grey curve lies exactly on the red one.
        const Curve real = Sine(5.0);
        const DiagramMarker marker{true, 200, real[200]};
        const QImage before = Painted(real, 10.0f, marker);
        QImage after = before;
        Paint(painter, after, real, 10.0f);
        int kept = 0, changed = 0;
        for (int y = 0; y < DiagramHeight; ++y)
            for (int x = 0; x < DiagramWidth; ++x) {
                const QRgb b = before.pixel(x, y);
                if (b == Red || b == Blue) {
                    QCOMPARE(after.pixel(x, y), b);
                    ++kept;
                } else if (after.pixel(x, y) != b) {
                    // A changed pixel must be pure grey. A tint would mean that the painter had
                    // blended with the red or the blue.
                    QVERIFY(IsGrey(after.pixel(x, y)));
                    ++changed;
                }
            }
        QVERIFY(kept > 749);
        QVERIFY(changed > 300); // it did paint, around the red curve
    }

    void theBandLiesAroundTheCurve()
    {
        const Curve real = Sine(5.0);
        const QImage before = Painted(real, 10.0f);
        QImage after = before;
        PaintTargetCurve(after, real, 10.0f);
        for (int x = 40; x < 740; x += 37) {
            const int row = ValueToRow(real[x], 10.0f);
            // Two rows off the centre is still inside the band, eight rows off is outside it. The
            // curve is flat enough for vertical distances to serve here.
            for (int dy : {-2, 2}) {
                const QRgb p = after.pixel(x, row + dy);
                QVERIFY(p != before.pixel(x, row + dy));
                QVERIFY(IsGrey(p) && qRed(p) < 0xF0);
            }
            QCOMPARE(after.pixel(x, row + 8), before.pixel(x, row + 8));
        }
    }

    void theBandIsTranslucent()
    {
        const QImage before = Painted(Flat(1.2f), 10.0f); // red on row 66
        QImage after = before;
        PaintTargetCurve(after, Flat(1.2f), 10.0f);
        QCOMPARE(after.pixel(100, 66), Red);
        const QRgb onWhite = after.pixel(100, 64);
        const QRgb onGrid = after.pixel(75, 64); // a 1-s line
        // Lighter than the band's own colour but darker than white means that the two were mixed.
        // An opaque band would also give onGrid and onWhite the same value, which the next check
        // rules out.
        QVERIFY(qRed(onWhite) < 0xFF && qRed(onWhite) > qRed(TargetBandColour));
        QVERIFY(qRed(onGrid) < qRed(onWhite) && qRed(onGrid) < 0xA0);
    }

    void thickness_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
        // QTest compares the type of each cell with its column at run time, so the width constants
        // have to be doubles.
        for (double r : {1.0, 2.0}) {
            QTest::addRow("ghost at %g", r) << Painter::Ghost << r << GhostWidth;
            QTest::addRow("prediction at %g", r) << Painter::Prediction << r << PredictionWidth;
            QTest::addRow("band at %g", r) << Painter::Band << r << TargetBandWidth;
        }
    }

    void thickness()
    {
        QFETCH(Painter, painter);
        QFETCH(double, ratio);
        QFETCH(double, width);
        const QImage before = GridAt(ratio);
        QImage after = before;
        // 1.2 at scale 10 centres the line on row 66: a 1-px line is one row.
        Paint(painter, after, Flat(1.2f), 10.0f);
        const int rows = ChangedRows(before, after, 100.5);
        // A width of 1 at a ratio of 2 must change 2 device rows. One more is allowed for a line
        // that does not start on a pixel edge.
        const int device = int(width * ratio);
        QVERIFY2(rows >= device && rows <= device + 1, qPrintable(QString::number(rows)));
        // The ghost is light, but does not fade into the light grid lines.
        if (painter == Painter::Ghost) {
            // The upper limit is 0xE0 - 16 = 0xD0. The lower one is the ghost's own colour, which
            // blending with white can only lighten.
            const int ghost = qRed(At(after, 100.5, 66.5));
            QVERIFY2(ghost >= qRed(GhostColour) && ghost < qRed(LightGrey) - 16, qPrintable(QString::number(ghost)));
        }
    }

    void offTheScaleAndNaNPaintNothing_data()
    {
        // At scale 10 the value 20 would lie 150 rows above the zero line, on row -75. The largest
        // float and infinity give rows that no int can hold, so they must be sorted out before any
        // conversion.
        QTest::addColumn<float>("value");
        QTest::newRow("above the scale") << 20.0f;
        QTest::newRow("below the scale") << -20.0f;
        QTest::newRow("largest float") << std::numeric_limits<float>::max();
        QTest::newRow("infinite") << -std::numeric_limits<float>::infinity();
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    }

    void offTheScaleAndNaNPaintNothing()
    {
        QFETCH(float, value);
        const QImage before = Painted(Curve{}, 10.0f);
        for (Painter p : {Painter::Prediction, Painter::Dashed, Painter::Ghost, Painter::Band}) {
            QImage after = before;
            Paint(p, after, Flat(value), 10.0f);
            // Compares whole images, so a curve clamped to the top or bottom edge instead of left
            // out would fail.
            QVERIFY(after == before);
        }
    }

    void gapsAndJumpsAreCut()
    {
        Curve c = Flat(3.0f);
        for (int i = 300; i < 400; ++i)
            c[i] = std::numeric_limits<float>::quiet_NaN();
        for (int i = 600; i < SampleCount; ++i)
            c[i] = 1e30f;
        const QImage before = GridAt(1.0);
        QImage after = before;
        PaintPredictionCurve(after, c, 10.0f, false);
        QVERIFY(ChangedRows(before, after, 200) >= 2);
        QCOMPARE(ChangedRows(before, after, 350), 0);   // no sample: no line
        QVERIFY(ChangedRows(before, after, 450) >= 2);  // the curve comes back
        // The step from 3 to 1e30 is all but vertical, so it stays in column 599 and runs from row
        // 53 to row 0. The limit of 45 leaves some slack.
        QVERIFY(ChangedRows(before, after, 599) >= 45); // up to the top edge
        QVERIFY(after.pixel(599, 0) != before.pixel(599, 0));
        QCOMPARE(ChangedRows(before, after, 650), 0);
    }

    void theLabelGoesToAFreeCorner_data()
    {
        // The curve's left half stands at `left`; its right half at `right`,
        // or swings between +right and -right.
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("right");
        QTest::addColumn<bool>("swing");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("rightSide");
        // The expected corners imply an order: top right, top left, bottom right, bottom left.
        // With the curve high only on the right, both top left and bottom right are free, and top
        // left wins.
        QTest::newRow("curve in the middle") << 0.0f << 0.0f << false << true << true;
        QTest::newRow("curve high") << 8.0f << 8.0f << false << false << true;
        QTest::newRow("curve low") << -8.0f << -8.0f << false << true << true;
        QTest::newRow("high on the right") << 0.0f << 8.0f << false << true << false;
        // The swing reaches 67.5 rows to either side of row 75 and so blocks both right corners.
        // The left half at 8 blocks the top left, which leaves the bottom left.
        QTest::newRow("high, swinging on the right") << 8.0f << 9.0f << true << false << false;
    }

    void theLabelGoesToAFreeCorner()
    {
        QFETCH(float, left);
        QFETCH(float, right);
        QFETCH(bool, swing);
        QFETCH(bool, top);
        QFETCH(bool, rightSide);
        Curve c;
        // The swing repeats about every 31 samples, so a label more than 150 pixels wide cannot
        // fit between two crossings.
        for (int i = 0; i < SampleCount; ++i)
            c[i] = i < SampleCount / 2 ? left : swing ? float(right * std::sin(i / 5.0)) : right;
        QImage image = Painted(c, 10.0f);
        const QString text = ResultText(MatchScore{1.2, 87.4, SampleCount}, QStringLiteral("m/s"));
        const QRect box = PaintResultLabel(image, text);
        QVERIFY(QRect(0, 0, DiagramWidth, DiagramHeight).contains(box));
        QCOMPARE(box.top() < DiagramHeight / 2, top);
        QCOMPARE(box.left() > DiagramWidth / 2, rightSide);
        QVERIFY(box.width() > 150);
        // The frame must run exactly along the returned rectangle, which is in logical pixels.
        QCOMPARE(image.pixel(box.topLeft()), DarkGrey);
        int dark = 0;
        // QRect's bottom() and right() are the last row and column inside it, so these bounds
        // leave out the frame. The red curve has a red channel of 0xFF and cannot pass for text.
        for (int y = box.top() + 1; y < box.bottom(); ++y)
            for (int x = box.left() + 1; x < box.right(); ++x)
                dark += qRed(image.pixel(x, y)) < 0x60;
        QVERIFY(dark > 100); // the text
    }

    void theLabelAtADevicePixelRatio()
    {
        QImage image = GridAt(2.0);
        const QRect box = PaintResultLabel(image, QStringLiteral("Abweichung 1,20 m/s · 87 %"));
        QVERIFY(!box.isEmpty());
        QCOMPARE(image.pixel(box.left() * 2, box.top() * 2), DarkGrey);
        // The last logical pixel covers two device pixels: if right() is 700, they are 1400 and
        // 1401. The + 1 picks the outer one.
        QCOMPARE(image.pixel(box.right() * 2 + 1, box.bottom() * 2 + 1), DarkGrey);
        int dark = 0;
        for (int y = box.top() * 2 + 2; y < box.bottom() * 2; ++y)
            for (int x = box.left() * 2 + 2; x < box.right() * 2; ++x)
                dark += qRed(image.pixel(x, y)) < 0x60;
        // Four times the limit used at a ratio of 1, since each logical pixel is now four device
        // pixels.
        QVERIFY(dark > 400);
    }

    void otherImagesAreLeftAlone()
    {
        // Not the size of a diagram, so each painter must return without drawing and the label
        // must report a null rectangle.
        QImage small(100, 100, QImage::Format_RGB32);
        small.fill(Qt::white);
        const QImage before = small;
        for (Painter p : {Painter::Prediction, Painter::Dashed, Painter::Ghost, Painter::Band})
            Paint(p, small, Flat(0.0f), 10.0f);
        QVERIFY(PaintResultLabel(small, QStringLiteral("87 %")).isNull());
        QVERIFY(small == before);
    }

    void texts_data()
    {
        QTest::addColumn<double>("rms");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("best"); // negative: none yet
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("result");
        // Percentages are cut, not rounded: 91.6 shows as 91. This keeps 99.99 from reading as a
        // perfect 100 in a later row, although its deviation already shows as 0,00.
        QTest::newRow("with a best")
            << 0.84 << 91.6 << 93.2 << QStringLiteral("m/s")
            << QStringLiteral("Abweichung 0,84 m/s · Übereinstimmung 91 % · Bestwert 93 %")
            << QStringLiteral("Abweichung 0,84 m/s · 91 %");
        QTest::newRow("first attempt") << 1.2 << 87.0 << -1.0 << QStringLiteral("m")
                                       << QStringLiteral("Abweichung 1,20 m · Übereinstimmung 87 %")
                                       << QStringLiteral("Abweichung 1,20 m · 87 %");
        QTest::newRow("a perfect match") << 0.0 << 100.0 << 100.0 << QStringLiteral("m/s²")
                                         << QStringLiteral("Abweichung 0,00 m/s² · Übereinstimmung 100 % · Bestwert 100 %")
                                         << QStringLiteral("Abweichung 0,00 m/s² · 100 %");
        QTest::newRow("close is not perfect") << 0.001 << 99.99 << 99.99 << QStringLiteral("m")
                                              << QStringLiteral("Abweichung 0,00 m · Übereinstimmung 99 % · Bestwert 99 %")
                                              << QStringLiteral("Abweichung 0,00 m · 99 %");
        // A NaN deviation becomes a dash while the unit and the percentage stay.
        QTest::newRow("broken number") << std::nan("") << 0.0 << -1.0 << QStringLiteral("m/s")
                                       << QStringLiteral("Abweichung – m/s · Übereinstimmung 0 %")
                                       << QStringLiteral("Abweichung – m/s · 0 %");
    }

    void texts()
    {
        QFETCH(double, rms);
        QFETCH(double, percent);
        QFETCH(double, best);
        QFETCH(QString, unit);
        QFETCH(QString, score);
        QFETCH(QString, result);
        const MatchScore last{rms, percent, SampleCount};
        // Only a negative value means no best, so a best of 0 % would still be shown. Its
        // deviation is fixed at 0.0 because the score text gives only the percentage of the best.
        const std::optional<MatchScore> top =
            best < 0 ? std::nullopt : std::optional<MatchScore>(MatchScore{0.0, best, SampleCount});
        QCOMPARE(ScoreText(last, top, unit), score);
        QCOMPARE(ResultText(last, unit), result);
    }
};

// Supplies main() with the Qt application object that drawing text needs. The moc file is included
// below it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
