// Tests of the printed page: where its parts lie (using the page's height in
// portrait and landscape), that a known curve lands at the height the window's
// mapping gives it, that the title (without the extension), the name line,
// captions and the labels of both axes are there, that blank worksheets show
// no curve, that a PDF comes out without any printer; and the chart pictures:
// a 300 dpi PNG at A4 width and an SVG that holds the curve as a path.
// LORVENTO_SAVE_PICTURES=folder keeps the rendered pages and pictures there.
#include "chartexport.h"
#include "printout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cfloat>
#include <cmath>

namespace {

// A4 at 150 dpi.
const QRectF A4Page(0, 0, 1240, 1754);

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; }
bool IsDark(QRgb p) { return qGray(p) < 100; }
bool IsViolet(QRgb p)
{
    return std::abs(qRed(p) - 0x5E) < 30 && std::abs(qGreen(p) - 0x1A) < 30 && std::abs(qBlue(p) - 0x96) < 30;
}

QImage Paint(const QRectF &page, const MotionRecord &m, const WorksheetOptions &options, const QString &fileName)
{
    QImage image(page.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // the page must paint every pixel white itself
    QPainter painter(&image);
    PaintPrintout(painter, page, m, options, fileName);
    painter.end();
    return image;
}

QImage Paint(const QRectF &page, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    QImage image(page.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintPrintout(painter, page, m, withAcceleration, fileName);
    painter.end();
    return image;
}

void Keep(const QImage &image, const char *name)
{
    const QByteArray folder = qgetenv("LORVENTO_SAVE_PICTURES");
    if (!folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

// A motion whose three curves fit together: s from its v, a from it.
MotionRecord Rolling()
{
    MotionRecord m;
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i)
        m.vCurve[size_t(i)] = float(4.0 * std::sin(i * double(m.timeStep) * 0.8));
    m.sCurve[0] = -5.0f;
    DeriveFromV(m);
    return m;
}

WorksheetOptions Sheet(bool blank, bool nameLine, DiagramSet diagrams = DiagramSet::all())
{
    WorksheetOptions options;
    options.chart.diagrams = diagrams;
    options.chart.blank = blank;
    options.nameLine = nameLine;
    return options;
}

// The pixel column in which sample i of the plot lies.
int ColumnOf(const QRectF &plot, double i) { return int(std::floor(plot.left() + (i + 0.5) * plot.width() / 750.0)); }

// The mean row of the red pixels of one pixel column inside the plot, or NaN.
double RedRow(const QImage &image, const QRectF &plot, int x)
{
    double sum = 0.0;
    int count = 0;
    for (int y = int(std::ceil(plot.top())) + 2; y < int(plot.bottom()) - 1; ++y) {
        if (IsRed(image.pixel(x, y))) {
            sum += y + 0.5;
            ++count;
        }
    }
    return count ? sum / count : std::nan("");
}

int CountPixels(const QImage &image, const QRectF &area, bool (*test)(QRgb))
{
    const QRect r = area.toAlignedRect().intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

class TestPrintout : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void curveHeight_data();
    void curveHeight();
    void farValuesClipped();
    void titlesAndHeader_data();
    void titlesAndHeader();
    void headerName();
    void blankWorksheet_data();
    void blankWorksheet();
    void overlaysPrinted();
    void pdf();
    void pdfLandscape();
    void chartPicture();
    void chartSvg();
    void pdfRefusesUnwritablePath();
};

void TestPrintout::layout_data()
{
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<bool>("withAcceleration");

    QTest::newRow("A4 at 150 dpi, s and v") << A4Page << false;
    QTest::newRow("A4 at 150 dpi, s, v and a") << A4Page << true;
    QTest::newRow("A4 at 1200 dpi, s, v and a") << QRectF(0, 0, 9917, 14033) << true;
    QTest::newRow("landscape, s, v and a") << QRectF(0, 0, 1754, 1240) << true;
    QTest::newRow("landscape, s and v") << QRectF(0, 0, 1754, 1240) << false;
    QTest::newRow("page off the origin") << QRectF(100, 50, 1240, 1754) << true;
}

void TestPrintout::layout()
{
    QFETCH(QRectF, page);
    QFETCH(bool, withAcceleration);

    const PrintoutLayout layout = LayOutPrintout(page, withAcceleration);
    const size_t count = withAcceleration ? 3 : 2;
    QCOMPARE(layout.plots.size(), count);
    QCOMPARE(layout.titles.size(), count);
    QVERIFY(page.contains(layout.header));
    QVERIFY(page.contains(layout.nameLine));
    QVERIFY(layout.nameLine.top() >= layout.header.bottom());
    QRectF previous = layout.nameLine;
    for (size_t k = 0; k < count; ++k) {
        const QRectF &plot = layout.plots[k];
        QVERIFY(page.contains(plot));
        QVERIFY(plot.width() > page.width() * 0.75);
        // Never taller than wide, and not as flat as the window's 5 : 1 on a portrait page.
        QVERIFY(plot.width() / plot.height() >= 1.3 - 1e-9);
        if (page.height() > page.width() && withAcceleration)
            QVERIFY(plot.width() / plot.height() < 3.5);
        QVERIFY(layout.titles[k].top() >= previous.bottom());
        QVERIFY(layout.titles[k].bottom() <= plot.top());
        previous = plot;
    }
    // The page's height is used: the last plot ends near the bottom, with room for its time labels.
    const double u = std::min(page.width(), page.height() / std::sqrt(2.0)) / 1000.0;
    QVERIFY(layout.plots.back().bottom() + 20 * u <= page.bottom());
    QVERIFY2(layout.plots.back().bottom() > page.bottom() - 120 * u,
             qPrintable(QStringLiteral("last plot ends at %1 of %2").arg(layout.plots.back().bottom()).arg(page.bottom())));
}

void TestPrintout::curveHeight_data()
{
    QTest::addColumn<int>("diagram"); // 0 s, 1 v, 2 a
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("slope"); // per sample
    QTest::addColumn<float>("scale");

    QTest::newRow("v = 5 over 10: a quarter above zero") << 1 << 5.0 << 0.0 << 10.0f;
    QTest::newRow("v = -5 over 10: a quarter below zero") << 1 << -5.0 << 0.0 << 10.0f;
    QTest::newRow("v = 5 over 25") << 1 << 5.0 << 0.0 << 25.0f;
    QTest::newRow("s = 0 on the zero line") << 0 << 0.0 << 0.0 << 10.0f;
    QTest::newRow("s from -8 m to +8 m") << 0 << -8.0 << 16.0 / 749.0 << 10.0f;
    QTest::newRow("a = -30 over 50") << 2 << -30.0 << 0.0 << 50.0f;
}

void TestPrintout::curveHeight()
{
    QFETCH(int, diagram);
    QFETCH(double, start);
    QFETCH(double, slope);
    QFETCH(float, scale);

    MotionRecord m;
    Curve &curve = diagram == 0 ? m.sCurve : diagram == 1 ? m.vCurve : m.aCurve;
    for (int i = 0; i < SampleCount; ++i)
        curve[size_t(i)] = float(start + slope * i);
    (diagram == 0 ? m.sScale : diagram == 1 ? m.vScale : m.aScale) = scale;

    const QImage image = Paint(A4Page, m, true, QStringLiteral("fahrt.csv"));
    const PrintoutLayout layout = LayOutPrintout(A4Page, true);
    const QRectF &plot = layout.plots[size_t(diagram)];
    for (const int i : {20, 110, 380, 610, 730}) {
        const double value = start + slope * i;
        // Zero in the middle, +scale at the top edge, -scale at the bottom.
        const double expected = plot.center().y() - value / double(scale) * plot.height() / 2.0;
        const double found = RedRow(image, plot, ColumnOf(plot, i));
        QVERIFY2(std::abs(found - expected) <= 1.0,
                 qPrintable(QStringLiteral("sample %1: red at %2, expected %3").arg(i).arg(found).arg(expected)));
    }
    // The other diagrams show their zero curves on their zero lines.
    for (int other = 0; other < 3; ++other) {
        if (other == diagram)
            continue;
        const QRectF &o = layout.plots[size_t(other)];
        QVERIFY(std::abs(RedRow(image, o, ColumnOf(o, 300)) - o.center().y()) <= 1.0);
    }
}

// A curve far beyond its scale is cut at the frame, and a jump out of the
// diagram shows as a line up to the top edge.
void TestPrintout::farValuesClipped()
{
    MotionRecord m;
    for (int i = 375; i < SampleCount; ++i)
        m.vCurve[size_t(i)] = FLT_MAX;
    const QImage image = Paint(A4Page, m, false, QString());
    const QRectF plot = LayOutPrintout(A4Page, false).plots[1];
    QVERIFY(std::abs(RedRow(image, plot, ColumnOf(plot, 100)) - plot.center().y()) <= 1.0);
    QVERIFY(std::isnan(RedRow(image, plot, ColumnOf(plot, 600))));
    const int jump = ColumnOf(plot, 374.5);
    int redInJump = 0;
    for (int dx = -2; dx <= 2; ++dx)
        redInJump += CountPixels(image, QRectF(jump + dx, plot.top() + 3, 1, plot.height() / 2 - 6), IsRed) > 0;
    QVERIFY(redInJump > 0);
    // Nothing red spills above the frame.
    QCOMPARE(CountPixels(image, QRectF(plot.left(), plot.top() - 30, plot.width(), 28), IsRed), 0);
}

void TestPrintout::titlesAndHeader_data()
{
    QTest::addColumn<bool>("withAcceleration");
    QTest::newRow("s and v") << false;
    QTest::newRow("s, v and a") << true;
}

void TestPrintout::titlesAndHeader()
{
    QFETCH(bool, withAcceleration);

    const QImage image = Paint(A4Page, MotionRecord{}, withAcceleration, QStringLiteral("fahrt.csv"));
    const PrintoutLayout layout = LayOutPrintout(A4Page, withAcceleration);
    QCOMPARE(CountPixels(image, A4Page, [](QRgb p) { return p == qRgb(255, 0, 255); }), 0);

    const QRectF &h = layout.header;
    QVERIFY(CountPixels(image, QRectF(h.left(), h.top(), h.width() / 3, h.height()), IsDark) > 50); // the title
    // The name line: its words and the lines to write on.
    QVERIFY(CountPixels(image, layout.nameLine, IsDark) > 300);
    for (size_t k = 0; k < layout.titles.size(); ++k) {
        const QRectF &title = layout.titles[k];
        QVERIFY2(CountPixels(image, title, IsDark) > 50, qPrintable(QStringLiteral("title %1").arg(k)));
        // A dark frame around each plot: its left edge at mid-height.
        const QRectF &plot = layout.plots[k];
        QVERIFY(CountPixels(image, QRectF(plot.left() - 2, plot.center().y() - 10, 4, 20), IsDark) >= 20);
        // The value labels left of it at every major grid line: +10, +5, 0, -5 and -10, none between.
        for (int line = 0; line <= 4; ++line) {
            const double y = plot.top() + line * plot.height() / 4;
            QVERIFY2(CountPixels(image, QRectF(plot.left() - 80, y - 8, 70, 16), IsDark) > 5,
                     qPrintable(QStringLiteral("diagram %1, label %2").arg(k).arg(line)));
        }
        QCOMPARE(CountPixels(image, QRectF(plot.left() - 80, plot.top() + plot.height() * 3 / 8 - 4, 70, 8), IsDark),
                 0);
        // The time labels below every second.
        for (int second = 0; second <= 10; ++second) {
            const double x = plot.left() + second * plot.width() / 10;
            QVERIFY2(CountPixels(image, QRectF(x - 15, plot.bottom() + 8, 30, 20), IsDark) > 5,
                     qPrintable(QStringLiteral("diagram %1, %2 s").arg(k).arg(second)));
        }
    }
    // The longer title of v is wider than that of s.
    const auto inkWidth = [&](const QRectF &r) {
        int right = 0;
        for (int x = int(r.left()); x < int(r.right()); ++x) {
            if (CountPixels(image, QRectF(x, r.top(), 1, r.height()), IsDark) > 0)
                right = x;
        }
        return right - int(r.left());
    };
    QVERIFY(inkWidth(layout.titles[1]) > 1.5 * inkWidth(layout.titles[0]));
    // Below the last block's time labels the page is empty.
    const QRectF last = layout.plots.back();
    const QRectF below(0, last.bottom() + 40, A4Page.width(), A4Page.bottom() - last.bottom() - 40);
    QCOMPARE(CountPixels(image, below, [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
}

// The title is the motion's name without the extension; without a name line the date stands on the right.
void TestPrintout::headerName()
{
    const MotionRecord m;
    QCOMPARE(PrintoutTitle(QStringLiteral("/home/lehrer/Fahrt.csv")), QStringLiteral("Fahrt"));
    QCOMPARE(PrintoutTitle(QStringLiteral("Fahrt 2.b.csv")), QStringLiteral("Fahrt 2.b"));
    QCOMPARE(PrintoutTitle(QString()), QStringLiteral("Unbenannt"));
    const WorksheetOptions noLine = Sheet(false, false, DiagramS | DiagramV);
    const QRectF h = LayOutPrintout(A4Page, noLine).header;
    QVERIFY(LayOutPrintout(A4Page, noLine).nameLine.isEmpty());
    const auto name = [&](const QString &fileName) {
        return Paint(A4Page, m, noLine, fileName).copy(QRectF(h.left(), h.top(), h.width() * 0.6, h.height()).toRect());
    };
    QCOMPARE(name(QString()), name(QStringLiteral("Unbenannt")));
    QCOMPARE(name(QStringLiteral("/home/lehrer/Fahrt.csv")), name(QStringLiteral("Fahrt")));
    QVERIFY(name(QStringLiteral("Fahrt.csv")) != name(QStringLiteral("Fahrt.csv.csv")));
    QVERIFY(name(QStringLiteral("Fahrt.csv")) != name(QString()));
    const QImage page = Paint(A4Page, m, noLine, QStringLiteral("Fahrt.csv"));
    const QRectF dateArea(h.right() - h.width() / 3, h.top(), h.width() / 3, h.height());
    QVERIFY(CountPixels(page, dateArea, IsDark) > 50);
}

// Blank diagrams for pupils: frame, grid and labels, no curve, no overlay; portrait and landscape.
void TestPrintout::blankWorksheet_data()
{
    QTest::addColumn<QRectF>("page");
    QTest::newRow("portrait") << A4Page;
    QTest::newRow("landscape") << QRectF(0, 0, 1754, 1240);
}

void TestPrintout::blankWorksheet()
{
    QFETCH(QRectF, page);
    WorksheetOptions options = Sheet(true, true);
    options.chart.moment = 300;
    options.chart.calculus = options.chart.values = true;
    const QImage image = Paint(page, Rolling(), options, QStringLiteral("fahrt.csv"));
    Keep(image, page.width() > page.height() ? "worksheet-blank-landscape.png" : "worksheet-blank.png");
    QCOMPARE(CountPixels(image, page, IsRed), 0);
    QCOMPARE(CountPixels(image, page, IsViolet), 0);
    const PrintoutLayout layout = LayOutPrintout(page, options);
    QCOMPARE(layout.plots.size(), size_t(3));
    QVERIFY(CountPixels(image, layout.nameLine, IsDark) > 300);
    for (const QRectF &plot : layout.plots) {
        QVERIFY(CountPixels(image, QRectF(plot.left() - 2, plot.center().y() - 10, 4, 20), IsDark) >= 20);
        QVERIFY(CountPixels(image, QRectF(plot.left() - 80, plot.top() - 8, 70, 16), IsDark) > 5);
        // The grid shows inside: grey pixels, neither white nor dark.
        QVERIFY(CountPixels(image, plot.adjusted(4, 4, -4, -4), [](QRgb p) { return qGray(p) < 240 && qGray(p) > 120; })
                > 1000);
    }
}

// With the curves, the tangent, the areas and the values where the window shows them.
void TestPrintout::overlaysPrinted()
{
    WorksheetOptions options = Sheet(false, true);
    const MotionRecord m = Rolling();
    const PrintoutLayout layout = LayOutPrintout(A4Page, options);
    const QImage plain = Paint(A4Page, m, options, QStringLiteral("fahrt.csv"));
    QCOMPARE(CountPixels(plain, layout.plots[0], IsViolet), 0);
    options.chart.moment = 250;
    options.chart.calculus = true;
    options.chart.values = true;
    const QImage image = Paint(A4Page, m, options, QStringLiteral("fahrt.csv"));
    Keep(image, "worksheet-curves.png");
    QVERIFY(CountPixels(image, layout.plots[0], IsRed) > 500);
    QVERIFY(CountPixels(image, layout.plots[0], IsViolet) > 100); // the tangent and its label
    const auto tinted = [](QRgb p) { return qGreen(p) > qRed(p) + 20 && qGreen(p) > qBlue(p) + 20; };
    QVERIFY(CountPixels(image, layout.plots[1], tinted) > 1000); // the area under v
    QCOMPARE(CountPixels(plain, layout.plots[1], tinted), 0);
}

// A landscape PDF, without a printer.
void TestPrintout::pdfLandscape()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quer.pdf"));
    WorksheetOptions options = Sheet(false, true);
    options.chart.moment = 250;
    options.chart.calculus = options.chart.values = true;
    QVERIFY(PrintToPdf(path, Rolling(), options, QStringLiteral("fahrt.csv"), QPageLayout::Landscape));
    if (!qEnvironmentVariableIsEmpty("LORVENTO_SAVE_PICTURES"))
        QFile::copy(path, qEnvironmentVariable("LORVENTO_SAVE_PICTURES") + QStringLiteral("/worksheet-landscape.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    const QRegularExpression a4(QStringLiteral(R"(/MediaBox \[0 0 842(\.0+)? 595(\.0+)?\])"));
    QVERIFY(QString::fromLatin1(bytes).contains(a4));
    QVERIFY(!bytes.contains("/Subtype /Image"));
}

// The chart of all shown diagrams at 300 dpi: 2480 pixels wide, 300 dpi in the file, axes and curves.
void TestPrintout::chartPicture()
{
    const MotionRecord m = Rolling();
    ChartOptions options;
    options.diagrams = DiagramSet::all();
    options.moment = 250;
    options.calculus = true;
    const QImage image = RenderChartImage(m, options, 300);
    Keep(image, "chart-300dpi.png");
    QCOMPARE(image.width(), 2480);
    QCOMPARE(ChartPixelWidth(150), 1240);
    QCOMPARE(ChartPixelWidth(600), 4961);
    QCOMPARE(image.dotsPerMeterX(), 11811);
    QCOMPARE(image.dotsPerMeterY(), 11811);
    const std::vector<ChartBlock> blocks = LayOutChart(QRectF(QPointF(0, 0), ChartSize(options, 2480)), options);
    QCOMPARE(blocks.size(), size_t(3));
    QVERIFY(blocks.back().plot.bottom() < image.height());
    for (const ChartBlock &b : blocks) {
        QVERIFY(CountPixels(image, b.title, IsDark) > 400);
        QVERIFY(CountPixels(image, b.plot, IsRed) > 2000);
        for (int line = 0; line <= 4; ++line) {
            const double y = b.plot.top() + line * b.plot.height() / 4;
            QVERIFY(CountPixels(image, QRectF(b.plot.left() - 160, y - 15, 140, 30), IsDark) > 20);
        }
        QVERIFY(CountPixels(image, QRectF(b.plot.right() - 60, b.plot.bottom() + 10, 120, 40), IsDark) > 20); // "10 s"
    }
    // No widget: no scroll bar's or window's grey beside the chart, only white around the blocks.
    const QRectF &first = blocks.front().plot;
    QCOMPARE(CountPixels(image, QRectF(first.right() + 80, 0, image.width() - first.right() - 80, image.height()),
                         [](QRgb p) { return p != qRgb(255, 255, 255); }),
             0);
}

// The SVG parses, names its title, and holds the red curve as one path of many points, and its labels as text.
void TestPrintout::chartSvg()
{
    ChartOptions options;
    options.diagrams = DiagramSet::of(DiagramV);
    const QByteArray svg = ChartSvg(Rolling(), options, QStringLiteral("fahrt"));
    QXmlStreamReader xml(svg);
    int redPaths = 0, longestRed = 0, images = 0;
    QStringList texts;
    QStringList strokes; // of the open groups
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
            strokes << (stroke.isEmpty() && !strokes.isEmpty() ? strokes.constLast() : stroke);
            if (xml.name() == QLatin1String("path") && strokes.constLast().compare(QStringLiteral("#ff0000"), Qt::CaseInsensitive) == 0) {
                ++redPaths;
                const QString d = xml.attributes().value(QStringLiteral("d")).toString();
                longestRed = std::max(longestRed, int(d.count(QRegularExpression(QStringLiteral("[0-9.-]+[, ][0-9.-]+")))));
            }
            if (xml.name() == QLatin1String("image"))
                ++images;
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified(), strokes.removeLast();
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(svg.contains("<title>fahrt</title>"));
    QVERIFY(redPaths >= 1);
    QVERIFY2(longestRed > 500, qPrintable(QString::number(longestRed)));
    QCOMPARE(images, 0);
    for (const QString &label : {QStringLiteral("Geschwindigkeit v in m/s"), QStringLiteral("+10"),
                                 QStringLiteral("+5"), QStringLiteral("0"), QStringLiteral("\u22125"),
                                 QStringLiteral("10 s"), QStringLiteral("t")})
        QVERIFY2(texts.contains(label), qPrintable(label + QStringLiteral(" in ") + texts.join(QLatin1Char('|'))));
}

void TestPrintout::pdf()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    MotionRecord m;
    m.vCurve.fill(5.0f);
    const QString path = dir.filePath(QStringLiteral("fahrt.pdf"));
    QVERIFY(PrintToPdf(path, m, true, QStringLiteral("fahrt.csv")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Count 1")); // one page
    // A4 portrait in points.
    const QRegularExpression a4(QStringLiteral(R"(/MediaBox \[0 0 595(\.0+)? 842(\.0+)?\])"));
    QVERIFY(QString::fromLatin1(bytes).contains(a4));
    // Drawn as vectors and text, not as a picture of the screen.
    QVERIFY(!bytes.contains("/Subtype /Image"));
    QVERIFY(bytes.contains("/FontName"));
}

void TestPrintout::pdfRefusesUnwritablePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!PrintToPdf(dir.filePath(QStringLiteral("no/such/folder/fahrt.pdf")), MotionRecord{}, false, QString()));
}

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
