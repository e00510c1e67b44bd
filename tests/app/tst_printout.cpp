// Tests of the printed page: where its parts lie, that a known curve lands at
// the height the window's mapping gives it, that titles and header are
// there, and that a PDF comes out without any printer.
#include "printout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <cmath>

namespace {

// A4 at 150 dpi.
const QRectF A4Page(0, 0, 1240, 1754);

bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; }
bool IsDark(QRgb p) { return qGray(p) < 100; }

QImage Paint(const QRectF &page, const MotionRecord &m, bool withAcceleration, const QString &fileName)
{
    QImage image(page.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::magenta); // the page must paint every pixel white itself
    QPainter painter(&image);
    PaintPrintout(painter, page, m, withAcceleration, fileName);
    painter.end();
    return image;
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
    void pdf();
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
    QRectF previous = layout.header;
    for (size_t k = 0; k < count; ++k) {
        const QRectF &plot = layout.plots[k];
        QVERIFY(page.contains(plot));
        QVERIFY(plot.width() > page.width() * 0.6);
        // The window's proportions: 750 columns by 150 rows.
        QVERIFY(std::abs(plot.width() / plot.height() - 5.0) < 1e-9);
        QVERIFY(layout.titles[k].top() >= previous.bottom());
        QVERIFY(layout.titles[k].bottom() <= plot.top());
        previous = plot;
    }
    // Room below the last diagram for its time labels.
    QVERIFY(layout.plots.back().bottom() + page.width() * 0.02 <= page.bottom());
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
    QVERIFY(CountPixels(image, QRectF(h.left(), h.top(), h.width() / 3, h.height()), IsDark) > 50); // the name
    const QRectF dateArea(h.right() - h.width() / 3, h.top(), h.width() / 3, h.height());
    QVERIFY(CountPixels(image, dateArea, IsDark) > 50);
    for (size_t k = 0; k < layout.titles.size(); ++k) {
        const QRectF &title = layout.titles[k];
        QVERIFY2(CountPixels(image, title, IsDark) > 50, qPrintable(QStringLiteral("title %1").arg(k)));
        // A dark frame around each plot: its left edge at mid-height.
        const QRectF &plot = layout.plots[k];
        QVERIFY(CountPixels(image, QRectF(plot.left() - 2, plot.center().y() - 10, 4, 20), IsDark) >= 20);
        // The scale marks left of it: +10, 0 and -10.
        for (const double y : {plot.top(), plot.center().y(), plot.bottom()})
            QVERIFY(CountPixels(image, QRectF(plot.left() - 60, y - 10, 55, 20), IsDark) > 5);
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
    QVERIFY(inkWidth(layout.titles[1]) > 2 * inkWidth(layout.titles[0]));
    // Below the last block's time labels the page is empty.
    const QRectF last = layout.plots.back();
    const QRectF below(0, last.bottom() + 40, A4Page.width(), A4Page.bottom() - last.bottom() - 40);
    QCOMPARE(CountPixels(image, below, [](QRgb p) { return p != qRgb(255, 255, 255); }), 0);
}

void TestPrintout::headerName()
{
    const MotionRecord m;
    const QRectF h = LayOutPrintout(A4Page, false).header;
    const auto name = [&](const QString &fileName) {
        return Paint(A4Page, m, false, fileName).copy(QRectF(h.left(), h.top(), h.width() * 0.6, h.height()).toRect());
    };
    QCOMPARE(name(QString()), name(QStringLiteral("Unbenannt")));
    QCOMPARE(name(QStringLiteral("/home/lehrer/Fahrt.csv")), name(QStringLiteral("Fahrt.csv")));
    QVERIFY(name(QStringLiteral("Fahrt.csv")) != name(QString()));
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
