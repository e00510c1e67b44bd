// Pixel probes of what predictions and challenges draw on a diagram: the bare
// grid, solid and dashed predictions, the thin ghost, the translucent target
// band, all leaving the red curve exact; the score label with its notes, the
// score texts and the findings in words.
#include "comparison.h"
#include "diagrampainter.h"
#include "diagramscaled.h"
#include "overlays.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// The colours carry full alpha because QImage::pixel returns opaque values for RGB32 images and
// the tests compare whole QRgb values. Without the leading FF no comparison would match.
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb DarkGrey = 0xFFA0A0A0;
constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr QRgb White = 0xFFFFFFFF;

// One value per way of drawing a curve over a diagram, so that data rows and loops can put each
// through the same checks. Prediction and Dashed share a function and differ only in its last
// argument.
enum class Painter { Prediction, Dashed, Ghost, Band };

// Draws into the caller's image in place. A test that needs the state before must keep its own
// copy first.
void Paint(Painter p, QImage &image, const Curve &c, float scale)
{
    switch (p) {
    case Painter::Prediction: PaintPredictionCurve(image, c, scale, false); break;
    case Painter::Dashed: PaintPredictionCurve(image, c, scale, true); break;
    case Painter::Ghost: PaintGhostCurve(image, c, scale); break;
    case Painter::Band: PaintTargetCurve(image, c, scale); break;
    }
}

// Takes NaN and infinity as well as ordinary numbers, which offTheScaleAndNaNPaintNothing relies
// on.
Curve Flat(float value)
{
    Curve c;
    c.fill(value);
    return c;
}

// The angle grows by 1/60 rad a sample, so one full swing takes about 377 samples and sample 300
// stands at sin(5.0).
Curve Sine(double amplitude)
{
    Curve c;
    for (int i = 0; i < SampleCount; ++i)
        c[i] = float(amplitude * std::sin(i / 60.0));
    return c;
}

// A curve from a function of the time in s (sample i at i/75 s).
template <typename F> Curve OfTime(F f)
{
    Curve c{};
    // Sample 300 gets f(4.0), the top of Peak. The function works in double and only its result is
    // narrowed to float.
    for (int i = 0; i < SampleCount; ++i)
        c[i] = float(f(i / 75.0));
    return c;
}

// v up at 1 m/s² to 4 m/s at 4 s, then down to -2 m/s: the car turns round at 8 s.
double Peak(double t) { return t < 4.0 ? t : 8.0 - t; }
// Four phases of a, 2.5 s each: +1, -1, +1, -1 m/s².
double FourPhases(double t) { return int(t / 2.5) % 2 == 0 ? 1.0 : -1.0; }

// An empty diagram at a device pixel ratio: the grid, no curve.
QImage GridAt(double ratio)
{
    QImage image(qRound(DiagramWidth * ratio), qRound(DiagramHeight * ratio), QImage::Format_RGB32);
    // The ratio has to be set before the grid is painted, since the painting depends on it to turn
    // logical into device pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red); // anything left of this would show
    PaintGridOnly(image);
    return image;
}

// PaintDiagram is handed a null image here, so the size and every pixel read later come from that
// call.
QImage Painted(const Curve &c, float scale, const DiagramMarker &marker = {})
{
    QImage image;
    PaintDiagram(image, c, scale, marker);
    return image;
}

// The device pixel under a logical point.
QRgb At(const QImage &image, double x, double y)
{
    // The product is cut off, not rounded. Probes therefore name the middle of a logical pixel: x
    // 75.5 at ratio 1.5 gives 113.25, device column 113, which lies inside the pixel that starts
    // at 112.5.
    const double r = image.devicePixelRatio();
    return image.pixel(int(x * r), int(y * r));
}

// White and black pass too. The check excludes a tint, such as a blend with the red curve or the
// blue marker, and says nothing about brightness.
bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

// Device rows of column x (logical) that differ between two images.
int ChangedRows(const QImage &before, const QImage &after, double x)
{
    // Only the column is scaled; the result counts device rows, so a line one logical pixel thick
    // gives 2 at ratio 2. Both images must have the same size, as the column and rows of one are
    // read from the other.
    const int column = int(x * after.devicePixelRatio());
    int n = 0;
    for (int y = 0; y < after.height(); ++y)
        n += before.pixel(column, y) != after.pixel(column, y);
    return n;
}

} // namespace

// Lets the type travel through addColumn and QFETCH, which store values in a QVariant. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Painter)
Q_DECLARE_METATYPE(Curve)

class TestComparison : public QObject {
    Q_OBJECT

private slots:
    // Paints a diagram with curve and marker, clears a copy to the bare grid and compares the two
    // pixel by pixel. Where the full picture is neither red nor blue, the grid must be identical.
    void gridOnlyIsTheDiagramWithoutItsCurve()
    {
        // The marker sits on the curve: sample 300 of Sine(4.0) is 4.0 * sin(300 / 60.0), the
        // value given here.
        const DiagramMarker marker{true, 300, 4.0 * std::sin(5.0)};
        const QImage full = Painted(Sine(4.0), 10.0f, marker);
        // The copy shares its pixels with full until the first write and then detaches, so full
        // stays as the reference.
        QImage grid = full;
        PaintGridOnly(grid);
        QCOMPARE(grid.size(), QSize(DiagramWidth, DiagramHeight));
        int covered = 0;
        for (int y = 0; y < DiagramHeight; ++y)
            for (int x = 0; x < DiagramWidth; ++x) {
                const QRgb p = grid.pixel(x, y);
                QVERIFY(p != Red && p != Blue);
                if (full.pixel(x, y) == Red || full.pixel(x, y) == Blue)
                    ++covered;
                else
                    QCOMPARE(p, full.pixel(x, y));
            }
        // Guards the loop above: had no curve been painted at all, every pixel would match and the
        // test would prove nothing.
        QVERIFY(covered > 749);
        QCOMPARE(grid.pixel(10, 75), DarkGrey); // the zero line, free of the curve now
        QCOMPARE(grid.pixel(749, 75), White);
    }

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
        // Painting the grid must keep the ratio the image came with; the At probes below read it
        // back from the image.
        QCOMPARE(grid.devicePixelRatio(), ratio);
        QCOMPARE(grid.width(), qRound(DiagramWidth * ratio));
        // GridAt filled the image with red first, so one device pixel missed at the right or
        // bottom edge by a fractional ratio would be found here.
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x)
                QVERIFY(grid.pixel(x, y) != Red);
        // The probe points follow from 75 px a second and 75 rows between the top edge and the
        // zero line: 0.2 s is column 15, and 4/5 of the scale is 60 rows above row 75, which is
        // row 15.
        QCOMPARE(At(grid, 10.5, 75.5), DarkGrey);  // zero line
        QCOMPARE(At(grid, 15.5, 10.5), LightGrey); // 0.2 s
        QCOMPARE(At(grid, 75.5, 10.5), DarkGrey);  // 1 s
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
        // Row 52, 78 or 105 at the ratios 1, 1.5 and 2. Each lies wholly inside the line, so its
        // pixels show the full colour and not a softened edge.
        const int row = int(52.5 * ratio);
        int dark = 0, light = 0, gaps = 0;
        bool inDash = false;
        for (int x = int(100 * ratio); x < int(600 * ratio); ++x) {
            const QRgb p = image.pixel(x, row);
            QVERIFY(IsGrey(p));
            // Values from 0x90 to 0xC0 count as neither. Blurred dash ends can fall there, and so
            // does a dark grid line (0xA0) seen through a gap, which must not pass for a dash. A
            // light grid line (0xE0) in a gap counts as light.
            if (qRed(p) < 0x90) {
                ++dark;
                inDash = true;
            } else if (qRed(p) > 0xC0) {
                ++light;
                // Adds one at the first light pixel after a dash, because inDash is cleared right
                // after. A pixel between the two limits leaves inDash as it is, so a blurred end
                // neither loses a gap nor counts it twice.
                gaps += inDash;
                inDash = false;
            }
        }
        // The same cut-off bounds as in the loop, so run is exactly the number of pixels visited:
        // 900 - 150 = 750 at ratio 1.5. The solid line must be dark in all of them.
        const int run = int(600 * ratio) - int(100 * ratio);
        if (!dashed) {
            QCOMPARE(dark, run);
            return;
        }
        // 6 px drawn, 4 px open: 50 dashes over 500 px.
        QVERIFY2(gaps >= 45 && gaps <= 55, qPrintable(QString::number(gaps)));
        // By the 6 to 4 pattern about 40 % is open and 60 % drawn. The limits of a quarter and a
        // half leave room for blurred ends and for dark grid lines inside gaps.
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
        // The marker takes its height from sample 200 of the curve itself, so blue pixels are
        // covered by the painter under test as well as red ones.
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
                    // Whatever the painter changes must stay grey. A tint here would mean that it
                    // had blended with the red or blue next to it.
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
        // One sample belongs to one column, so x serves as sample index and as pixel column. The
        // step of 37 lands at varying distances from the grid lines, which stand 15 px apart.
        for (int x = 40; x < 740; x += 37) {
            const int row = ValueToRow(real[x], 10.0f);
            // Two rows away is off the red line but still within the band, on both sides of it.
            for (int dy : {-2, 2}) {
                const QRgb p = after.pixel(x, row + dy);
                QVERIFY(p != before.pixel(x, row + dy));
                QVERIFY(IsGrey(p) && qRed(p) < 0xF0);
            }
            // Eight rows away the band must have ended. The scale gives 7.5 rows a unit, so this
            // curve climbs at most 5 / 60 * 7.5, about 0.6 rows a column, and its slant hardly
            // adds to the band's height.
            QCOMPARE(after.pixel(x, row + 8), before.pixel(x, row + 8));
        }
    }

    void theBandIsTranslucent()
    {
        const QImage before = Painted(Flat(1.2f), 10.0f); // red on row 66
        QImage after = before;
        PaintTargetCurve(after, Flat(1.2f), 10.0f);
        QCOMPARE(after.pixel(100, 66), Red);
        // Row 64 is two rows above the red line: covered by the band, but free of red.
        const QRgb onWhite = after.pixel(100, 64);
        const QRgb onGrid = after.pixel(75, 64); // a 1-s line
        // Between white and the band's own colour, which only a blend with the ground gives.
        QVERIFY(qRed(onWhite) < 0xFF && qRed(onWhite) > qRed(TargetBandColour));
        // The grid line must show through: darker than the band on white, and darker than the
        // line's own 0xA0. An opaque band would give the same value in both places.
        QVERIFY(qRed(onGrid) < qRed(onWhite) && qRed(onGrid) < 0xA0);
    }

    // Dashed has no row here, since the single column that is probed could fall into one of its
    // gaps.
    void thickness_data()
    {
        QTest::addColumn<Painter>("painter");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("width");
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
        // Column 100 lies between the grid lines at 90 and 105, so the line is measured on open
        // ground.
        const int rows = ChangedRows(before, after, 100.5);
        // The width in device pixels, 4 for a line of 2 at ratio 2. One row more is accepted, for
        // a line whose edges fall inside pixel rows and touch both partly.
        const int device = int(width * ratio);
        QVERIFY2(rows >= device && rows <= device + 1, qPrintable(QString::number(rows)));
        // The ghost is light, but does not fade into the light grid lines.
        if (painter == Painter::Ghost) {
            const int ghost = qRed(At(after, 100.5, 66.5));
            // The lower limit is the ghost at full cover; partial cover only makes it lighter. The
            // upper one is 0xE0 - 16 = 0xD0, which keeps it apart from the light grid.
            QVERIFY2(ghost >= qRed(GhostColour) && ghost < qRed(LightGrey) - 16, qPrintable(QString::number(ghost)));
        }
    }

    // At scale 10 the value 20 would lie at row 75 - 150 = -75, well outside. The largest float,
    // infinity and NaN have no usable pixel row at all, so they must be dropped and not merely
    // clipped.
    void offTheScaleAndNaNPaintNothing_data()
    {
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
        // Each painter gets a fresh copy, so that what one draws cannot be blamed on the next.
        for (Painter p : {Painter::Prediction, Painter::Dashed, Painter::Ghost, Painter::Band}) {
            QImage after = before;
            Paint(p, after, Flat(value), 10.0f);
            QVERIFY(after == before);
        }
    }

    // The curve runs at 3 up to sample 299, is missing from 300 to 399, returns at 3 up to 599 and
    // then leaves the scale. The columns probed below lie inside these stretches and at the jump.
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
        // From the height of 3, about row 52, up to row 0 is some 53 rows; 45 leaves a margin. The
        // jump is cut at the edge, not left out.
        QVERIFY(ChangedRows(before, after, 599) >= 45); // up to the top edge
        QVERIFY(after.pixel(599, 0) != before.pixel(599, 0));
        // Beyond the jump both neighbours are off the scale, so no line may run along the top
        // edge.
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
        // Together the rows fix an order of preference: top right, top left, bottom right, bottom
        // left. With the curve high only on the right, both left corners and the bottom right are
        // free, and the top left is expected. The last row blocks the first three.
        QTest::newRow("curve in the middle") << 0.0f << 0.0f << false << true << true;
        QTest::newRow("curve high") << 8.0f << 8.0f << false << false << true;
        QTest::newRow("curve low") << -8.0f << -8.0f << false << true << true;
        QTest::newRow("high on the right") << 0.0f << 8.0f << false << true << false;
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
        // The swing repeats about every 31 samples. At 9 on scale 10 it covers rows 7.5 to 142.5,
        // so it blocks both right-hand corners.
        for (int i = 0; i < SampleCount; ++i)
            c[i] = i < SampleCount / 2 ? left : swing ? float(right * std::sin(i / 5.0)) : right;
        QImage image = Painted(c, 10.0f);
        const QString text = ResultText(MatchScore{1.2, 87.4, SampleCount}, QStringLiteral("m/s"));
        const QRect box = PaintResultLabel(image, text);
        QVERIFY(QRect(0, 0, DiagramWidth, DiagramHeight).contains(box));
        QCOMPARE(box.top() < DiagramHeight / 2, top);
        QCOMPARE(box.left() > DiagramWidth / 2, rightSide);
        QVERIFY(box.width() > 150);
        QCOMPARE(image.pixel(box.topLeft()), DarkGrey);
        int dark = 0;
        // QRect::bottom() and right() are the last row and column inside the box. Starting one in
        // and stopping before them leaves out the frame.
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
        // One logical pixel is two device pixels here, so the last device column of the box is
        // right() * 2 + 1.
        QCOMPARE(image.pixel(box.right() * 2 + 1, box.bottom() * 2 + 1), DarkGrey);
        int dark = 0;
        for (int y = box.top() * 2 + 2; y < box.bottom() * 2; ++y)
            for (int x = box.left() * 2 + 2; x < box.right() * 2; ++x)
                dark += qRed(image.pixel(x, y)) < 0x60;
        // Four times the limit used at ratio 1, as the same text covers about four times as many
        // device pixels.
        QVERIFY(dark > 400);
    }

    // A revealed prediction, a scored attempt and more notes than fit: the
    // label with its notes stays inside the diagram, leaves most of it free,
    // wraps the notes below its first line, and changes nothing outside its box.
    void theLabelWithNotesStaysInside_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<bool>("wraps"); // the notes take more than one line
        const Curve real = OfTime(Peak);
        // The same as real up to 4 s, then on to 5 m/s at 5 s instead of turning, and 2 m/s above
        // it from there on.
        const Curve late = OfTime([](double t) { return Peak(t - 1.0) + 1.0; });
        const QString unit = QStringLiteral("m/s");
        const QString result = ResultText(ScoreAttempt(real, late, 10.0f), unit);
        const QStringList said = FindingsTexts(FindDifferences(real, late, 10.0f), unit);
        const QString challenge = QStringLiteral("Aufgabe 4711 · ")
                                  + ScoreText(MatchScore{0.84, 31.0, SampleCount},
                                              MatchScore{0.5, 93.0, SampleCount}, unit);
        QStringList many;
        // These curves give four notes, as the first row of findingsInWords_data shows, so the
        // list grows to 48.
        for (int i = 0; i < 12; ++i)
            many << said;
        for (double r : {1.0, 2.0}) {
            QTest::addRow("revealed v prediction at %g", r) << r << result << said << true;
            QTest::addRow("scored attempt at %g", r) << r << challenge << said << true;
            QTest::addRow("more notes than the diagram holds at %g", r) << r << result << many << true;
            // All findings twice over, but joined into a single note. It stays on one line below
            // the first, hence no wrapping is expected.
            QTest::addRow("a note wider than the diagram at %g", r)
                << r << result << QStringList{QString(said.join(QStringLiteral(" · "))).repeated(2)} << false;
            QTest::addRow("no notes at %g", r) << r << result << QStringList() << false;
        }
    }

    void theLabelWithNotesStaysInside()
    {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QFETCH(QStringList, notes);
        QFETCH(bool, wraps);
        // The picture of a revealed prediction: the real curve, the dashed
        // prediction, then the label.
        QImage image;
        PaintDiagramScaled(image, OfTime(Peak), 10.0f, ratio, false);
        PaintPredictionCurve(image, OfTime([](double t) { return Peak(t - 1.0) + 1.0; }), 10.0f, true);
        // Taken after the prediction and before the label, so any difference found later comes
        // from the label alone.
        const QImage before = image;
        const QRect box = PaintResultLabel(image, text, notes);

        QVERIFY(QRect(0, 0, DiagramWidth, DiagramHeight).contains(box));
        // The label may take at most half of the diagram, even with 48 notes; those that do not
        // fit have to be left out.
        QVERIFY2(box.width() * box.height() <= DiagramWidth * DiagramHeight / 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        const OverlayText &font = OverlayText::ofSize(17);
        // The 8 is the padding, 4 px above and 4 below the text. The division drops a remainder,
        // which the next comparison would then reveal.
        const int lines = (box.height() - 8) / font.lineHeight();
        QCOMPARE(box.height(), lines * font.lineHeight() + 8); // whole lines and the padding
        // The first line is the text itself. Notes on one line make two lines, so more than two
        // means that they wrapped.
        QCOMPARE(lines > 2, wraps);
        QCOMPARE(lines >= 2, !notes.isEmpty());
        // No line wider than the first or the notes' width, but for a single
        // note that is: then the diagram's width minus the margins.
        const double widest = std::max(font.width(text), double(NotesWidth));
        QVERIFY(box.width() <= int(std::ceil(widest)) + 8 || box.width() == DiagramWidth - 6);

        // Every line has its text, in the grey frame's white box.
        const auto dark = [&](int top, int bottom) {
            int n = 0;
            for (int y = int(top * ratio); y < int(bottom * ratio); ++y)
                for (int x = int((box.left() + 1) * ratio); x < int(box.right() * ratio); ++x)
                    n += qRed(image.pixel(x, y)) < 0x60;
            return n;
        };
        for (int line = 0; line < lines; ++line) {
            const int top = box.top() + 4 + line * font.lineHeight();
            // Checked line by line, so a line that was reserved in the height but left empty fails
            // even if the others hold plenty of text.
            QVERIFY2(dark(top, top + font.lineHeight()) > 50 * ratio, qPrintable(QString::number(line)));
        }
        QCOMPARE(image.pixel(int(box.left() * ratio), int(box.top() * ratio)), DarkGrey);
        // Outside the box the picture of the prediction is as it was.
        const QRect device(QPoint(int(box.left() * ratio), int(box.top() * ratio)),
                           QPoint(int((box.right() + 1) * ratio) - 1, int((box.bottom() + 1) * ratio) - 1));
        // The rectangle above is built from inclusive corners: the first device pixel after the
        // box, less one. With right() at 700 and ratio 2 it ends at 1401, so the whole frame
        // belongs to the box.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!device.contains(x, y) && image.pixel(x, y) != before.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("changed at %1, %2").arg(x).arg(y)));
    }

    void findingsInWords_data()
    {
        QTest::addColumn<Curve>("target");
        QTest::addColumn<Curve>("attempt");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("words");
        const Curve peak = OfTime(Peak);
        const Curve phases = OfTime(FourPhases);
        const QString v = QStringLiteral("m/s");
        QTest::newRow("v 1 m/s too high, turning 1 s late")
            << peak << OfTime([](double t) { return Peak(t - 1.0) + 1.0; }) << v
            << QStringList{"Vorzeichen stimmt", "Kurve etwa 1,0 m/s zu hoch", "Wendepunkte etwa 1,0 s zu spät",
                           "Steigungen stimmen"};
        // From 5 s on the attempt stays at zero, so the third and fourth phase are absent. No note
        // on turning points or slopes is expected beside that.
        QTest::newRow("a missing two of four phases")
            << phases << OfTime([](double t) { return t < 5.0 ? FourPhases(t) : 0.0; }) << QStringLiteral("m/s²")
            << QStringList{"Vorzeichen stimmt", "Phasen fehlen"};
        QTest::newRow("exact") << peak << peak << v
                               << QStringList{"Vorzeichen stimmt", "Wendepunkte zur rechten Zeit",
                                              "Steigungen stimmen"};
        // The attempt is the target mirrored at zero: it turns at the same 4 s, so the timing is
        // right while the sign and all slopes are reversed.
        QTest::newRow("wrong sign") << peak << OfTime([](double t) { return -Peak(t); }) << v
                                    << QStringList{"Vorzeichen falsch", "Wendepunkte zur rechten Zeit",
                                                   "Steigungen verkehrt"};
        // Both agree up to 5 s and differ in sign afterwards. The attempt is 2 m/s too high on
        // average, yet no note on the height is expected beside the partly wrong sign.
        QTest::newRow("forward where it turns back")
            << OfTime([](double t) { return t < 5.0 ? 2.0 : -2.0; }) << Flat(2.0f) << v
            << QStringList{"Vorzeichen stimmt nur zum Teil", "Steigungen zu flach"};
        // A curve left at zero gets this one note in place of all others.
        QTest::newRow("nothing drawn") << peak << Curve{} << v << QStringList{"Kurve bleibt bei null"};
        // The attempt ends near 7.5 m instead of 5 m. The growing distance is told as a slope and
        // not as a height.
        QTest::newRow("s too steep") << OfTime([](double t) { return 0.5 * t; })
                                     << OfTime([](double t) { return 0.75 * t; }) << QStringLiteral("m")
                                     << QStringList{"Vorzeichen stimmt", "Steigungen zu steil"};
        QTest::newRow("a step half a second early")
            << OfTime([](double t) { return t < 4.0 ? 0.0 : 2.0; })
            << OfTime([](double t) { return t < 3.5 ? 0.0 : 2.0; }) << v
            << QStringList{"Vorzeichen stimmt", "Wendepunkte etwa 0,5 s zu früh", "Steigungen stimmen"};
        // A constant curve has no turning points, so no note on their timing is expected.
        QTest::newRow("standing 1 m too close") << Flat(5.0f) << Flat(4.0f) << QStringLiteral("m")
                                                << QStringList{"Vorzeichen stimmt", "Kurve etwa 1,0 m zu tief",
                                                               "Steigungen stimmen"};
        // The target is zero throughout and has no sign to match, so the note on the sign is
        // missing here.
        QTest::newRow("at rest, drawn at 0.5 m/s") << Curve{} << Flat(0.5f) << v
                                                   << QStringList{"Kurve etwa 0,5 m/s zu hoch", "Steigungen stimmen"};
        Curve broken = peak;
        // One NaN among all the samples is enough to leave the whole list empty.
        broken[100] = std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("a broken number: nothing to tell") << peak << broken << v << QStringList();
    }

    void findingsInWords()
    {
        QFETCH(Curve, target);
        QFETCH(Curve, attempt);
        QFETCH(QString, unit);
        QFETCH(QStringList, words);
        // Whole lists are compared, so the wording, number and order of the notes all count. The
        // scale is 10 in every row.
        QCOMPARE(FindingsTexts(FindDifferences(target, attempt, 10.0f), unit), words);
    }

    void otherImagesAreLeftAlone()
    {
        QImage small(100, 100, QImage::Format_RGB32);
        small.fill(Qt::white);
        const QImage before = small;
        // Zero lies on the scale and would be drawn on a diagram, so the unusual image size is the
        // only reason for nothing to appear.
        for (Painter p : {Painter::Prediction, Painter::Dashed, Painter::Ghost, Painter::Band})
            Paint(p, small, Flat(0.0f), 10.0f);
        // The null rectangle tells the caller that no label was placed.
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
        // Percentages are cut to whole numbers, not rounded: 91.6 gives 91. The deviation has two
        // decimals and a decimal comma.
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
        // Cutting off keeps 99.99 from reading as 100 %, although the deviation of 0.001 already
        // shows as 0,00.
        QTest::newRow("close is not perfect") << 0.001 << 99.99 << 99.99 << QStringLiteral("m")
                                              << QStringLiteral("Abweichung 0,00 m · Übereinstimmung 99 % · Bestwert 99 %")
                                              << QStringLiteral("Abweichung 0,00 m · 99 %");
        // A deviation that is not a number is written as a dash, with the unit and the percentage
        // still following.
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
        // A negative best becomes an empty optional, and ScoreText then leaves out the part on the
        // best score. Its deviation of 0.0 is a filler that appears in none of the expected texts.
        const std::optional<MatchScore> top =
            best < 0 ? std::nullopt : std::optional<MatchScore>(MatchScore{0.0, best, SampleCount});
        QCOMPARE(ScoreText(last, top, unit), score);
        QCOMPARE(ResultText(last, unit), result);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc code is included below, after the
// class it refers to.
QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"
