// The scene's widgets on the offscreen platform: what they show (grabbed
// pixels) and how the gauge bar answers presses, drags and held buttons.
#include "tst_scenewidgets.h"

#include "dialimage.h"
#include "gaugebar.h"
#include "scenebox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Pads to eight digits so that a failed comparison prints all of AARRGGBB: 0x00FFFFFF gives
// "00ffffff", with its zero alpha still visible.
QString Hex(QRgb c) { return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0')); }

// The largest difference in one channel, alpha included, not their sum: 0xFF99334D against
// 0xFF98334F gives 2, from blue. Blended pixels are compared this way because rounding may shift a
// channel slightly.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({qAbs(qAlpha(a) - qAlpha(b)), qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                     qAbs(qBlue(a) - qBlue(b))});
}

// Renders the widget off screen, so it need not be shown first. The fixed format keeps the pixel
// comparisons independent of the pixmap's own format.
QImage Grab(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// A bar at the window's size, shown so that it gets real mouse events.
struct ShownBar {
    QWidget window;
    // The window is the parent and deletes the bar, so nothing else may. It must stay declared
    // above this member, whose initialiser takes its address.
    GaugeBar *bar = new GaugeBar(&window);
    ShownBar()
    {
        // The bar covers rows 10 to 180 and so fits in the 200 rows of the window. It is 20 wide,
        // which puts the x of 10 used by the track presses near its middle.
        bar->setGeometry(10, 10, 20, 171);
        window.resize(60, 200);
        window.show();
    }
};

} // namespace

void TestSceneWidgets::sceneBoxShowsACopyOfTheBuffer()
{
    SceneBox box;
    box.resize(40, 20);
    QVERIFY(box.hasMouseTracking());
    QCOMPARE(box.focusPolicy(), Qt::NoFocus);

    QImage scene(40, 20, QImage::Format_ARGB32);
    scene.fill(0xFF204080u);
    scene.setPixel(3, 4, 0xFFFF0000u);
    box.setBuffer(scene);
    // Changing the source afterwards leaves the box's copy alone, also when a
    // second copy reuses the buffer's storage.
    scene.fill(0xFF00FF00u);
    QCOMPARE(box.buffer().pixel(3, 4), 0xFFFF0000u);
    box.setBuffer(scene);
    scene.fill(0xFF000000u);
    // This pixel was red in the first copy, so green here proves that the second setBuffer()
    // replaced the old contents.
    QCOMPARE(box.buffer().pixel(3, 4), 0xFF00FF00u);

    const QImage shown = Grab(box);
    QCOMPARE(Hex(shown.pixel(3, 4)), Hex(0xFF00FF00u));
    // The last pixel of a 40 by 20 box: the picture must reach the bottom right corner, unshifted
    // and unscaled.
    QCOMPARE(Hex(shown.pixel(39, 19)), Hex(0xFF00FF00u));
}

void TestSceneWidgets::sceneBoxReportsResize()
{
    SceneBox box;
    box.resize(100, 102);
    box.show();
    // The spy starts after show(), because a resize made while the widget is hidden delivers its
    // event only then. The count thus covers just the change from 100 to 300.
    QSignalSpy resized(&box, &SceneBox::resized);
    box.resize(300, 102);
    QCOMPARE(resized.count(), 1);
}

// A layer of 24-bit pixels is taken whole: the box of what changed is found only
// between 32-bit layers.
void TestSceneWidgets::dialImageTakesALayerOfAnotherDepth()
{
    DialImage dial;
    dial.resize(130, 130);
    QImage layer(130, 130, QImage::Format_RGB888);
    layer.fill(QColor(0x11, 0x22, 0x33));
    dial.setLayer(layer);
    // Only the far corner differs between the two layers, so a display that missed the change
    // would still show 112233 there.
    layer.setPixel(129, 129, qRgb(0xAA, 0xBB, 0xCC));
    dial.setLayer(layer);
    QCOMPARE(dial.layer(), layer);
    const QImage shown = Grab(dial);
    // The 24-bit format has no alpha, so its pixels must come out opaque, hence the FF in front.
    QCOMPARE(Hex(shown.pixel(129, 129)), Hex(0xFFAABBCCu));
    QCOMPARE(Hex(shown.pixel(0, 0)), Hex(0xFF112233u));
}

void TestSceneWidgets::dialImageBlendsFaceAndLayer()
{
    DialImage dial;
    dial.resize(130, 130);
    QPalette pal = dial.palette();
    pal.setColor(QPalette::Window, QColor(0x33, 0x66, 0x99));
    dial.setPalette(pal);

    QImage face(130, 130, QImage::Format_ARGB32);
    face.fill(0xFF112233u);
    face.setPixel(10, 10, 0x00FFFFFFu); // transparent: the window colour shows
    face.setPixel(60, 60, 0x80FF0000u); // half red over the window colour
    dial.setFace(face);
    QCOMPARE(dial.sizeHint(), QSize(130, 130));

    QImage bare = Grab(dial);
    QCOMPARE(Hex(bare.pixel(10, 10)), Hex(0xFF336699u));
    QCOMPARE(Hex(bare.pixel(70, 70)), Hex(0xFF112233u));
    // Alpha 0x80 is 128/255, about 0.502. Red becomes 255 * 0.502 + 51 * 0.498, about 153 (0x99);
    // green 102 * 0.498, about 51 (0x33); blue 153 * 0.498, about 76. The tolerance of 2 absorbs
    // rounding.
    QCOMPARE_LE(ChannelDistance(bare.pixel(60, 60), 0xFF99334Du), 2);

    QImage layer(130, 130, QImage::Format_ARGB32);
    // Grey with zero alpha: a blend that ignored the alpha would turn pixel (50, 50) grey instead
    // of leaving the face there.
    layer.fill(0x00C0C0C0u);
    layer.setPixel(70, 70, 0xFF0000FFu);
    layer.setPixel(80, 80, 0x80000000u); // half black over the face
    dial.setLayer(layer);
    layer.fill(0xFFFFFFFFu); // the display keeps its own copy

    const QImage shown = Grab(dial);
    QCOMPARE(Hex(shown.pixel(10, 10)), Hex(0xFF336699u));
    QCOMPARE(Hex(shown.pixel(50, 50)), Hex(0xFF112233u));
    QCOMPARE(Hex(shown.pixel(70, 70)), Hex(0xFF0000FFu));
    // Half black over the face 11 22 33 leaves about 0.498 of each channel: 17, 34 and 51 become
    // roughly 8.5, 17 and 25.4.
    QCOMPARE_LE(ChannelDistance(shown.pixel(80, 80), 0xFF09111Au), 2);
}

void TestSceneWidgets::gaugeBarSetPosition_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("want");
    QTest::addColumn<bool>("emits");
    QTest::newRow("moves") << 0 << 30 << 30 << true;
    QTest::newRow("same position, no signal") << 12 << 12 << 12 << false;
    QTest::newRow("clamped to 75") << 0 << 200 << 75 << true;
    QTest::newRow("clamped to -75") << 10 << -1000 << -75 << true;
    // 76 is clamped to 75, where the bar already stands. Whether to emit must therefore be decided
    // after clamping, not from the value passed in.
    QTest::newRow("clamped onto the same end, no signal") << 75 << 76 << 75 << false;
}

void TestSceneWidgets::gaugeBarSetPosition()
{
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, want);
    QFETCH(bool, emits);
    GaugeBar bar;
    QCOMPARE(bar.position(), 0);
    bar.setPosition(start);
    // Attached after the start value is set, so the signal from that first move is not counted.
    QSignalSpy changed(&bar, &GaugeBar::changed);
    bar.setPosition(set);
    QCOMPARE(bar.position(), want);
    QCOMPARE(changed.count(), emits ? 1 : 0);
    // The signal must carry the clamped value, 75 for a request of 200. Without the condition,
    // at(0) would read from an empty list in the rows that emit nothing.
    if (emits)
        QCOMPARE(changed.at(0).at(0).toInt(), want);
}

void TestSceneWidgets::gaugeBarTellsOfPressBeforeMoving()
{
    ShownBar w;
    GaugeBar &bar = *w.bar;
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    QStringList events;
    // Outside the range of -75 to 75, so a mouseDown that never arrives cannot pass for a position
    // of 0.
    int positionAtPress = 999;
    connect(&bar, &GaugeBar::mouseDown, &bar, [&] {
        events << QStringLiteral("down");
        positionAtPress = bar.position();
    });
    connect(&bar, &GaugeBar::changed, &bar, [&](int p) { events << QStringLiteral("changed %1").arg(p); });
    connect(&bar, &GaugeBar::mouseUp, &bar, [&] { events << QStringLiteral("up"); });

    // On the track far below the handle: one page down.
    const QPoint track(10, bar.downArrowRect().top() - 3);
    // Guards the choice of point: a press on the handle would begin a drag instead of paging.
    QVERIFY(!bar.handleRect().contains(track));
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, track);
    QCOMPARE(positionAtPress, 0);
    QCOMPARE(bar.position(), GaugeBar::PageStep);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, track);
    // Comparing the whole list checks the order and also rejects a second step or a second
    // release.
    QCOMPARE(events, (QStringList{"down", "changed 10", "up"}));
}

void TestSceneWidgets::gaugeBarPressKeepsFocusElsewhere()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *bar = new GaugeBar(&window);
    layout->addWidget(edit);
    layout->addWidget(bar);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    // Asks the window for its focus child, which does not depend on the window being the active
    // one.
    QCOMPARE(window.focusWidget(), edit);
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->handleRect().center());
    QCOMPARE(window.focusWidget(), edit);
    QVERIFY(!bar->hasFocus());
}

void TestSceneWidgets::gaugeBarDragsItsHandle()
{
    ShownBar w;
    GaugeBar &bar = *w.bar;
    QSignalSpy up(&bar, &GaugeBar::mouseUp);
    // The pixels the handle can move, which stand for the whole range of 150 positions.
    const int travel = bar.trackRect().height() - bar.handleRect().height();
    const QPoint grab = bar.handleRect().center();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, grab);
    QCOMPARE(bar.position(), 0); // grabbing the handle does not move it
    // A quarter of the travel further down is a quarter of the range, about 37.
    QTest::mouseMove(&bar, grab + QPoint(0, travel / 4));
    // A quarter of 150 is 37.5 from the middle; the slack of 1 covers the integer division and the
    // rounding to whole pixels.
    QCOMPARE_LE(qAbs(bar.position() - 37), 1);
    // Far beyond the top end stops at -75.
    QTest::mouseMove(&bar, QPoint(grab.x(), -300));
    QCOMPARE(bar.position(), -75);
    QCOMPARE(bar.handleRect().top(), bar.trackRect().top());
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(grab.x(), -300));
    QCOMPARE(up.count(), 1);
    // Once released, moves do nothing.
    QTest::mouseMove(&bar, grab);
    // The pointer is back where the handle was grabbed, so a drag still in progress would have
    // returned the bar to 0.
    QCOMPARE(bar.position(), -75);
}

void TestSceneWidgets::gaugeBarArrowsStep_data()
{
    QTest::addColumn<bool>("upArrow");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("want");
    QTest::newRow("up arrow steps toward -75") << true << 0 << -1;
    QTest::newRow("down arrow steps toward 75") << false << 0 << 1;
    QTest::newRow("up arrow stops at the end") << true << -75 << -75;
}

void TestSceneWidgets::gaugeBarArrowsStep()
{
    QFETCH(bool, upArrow);
    QFETCH(int, start);
    QFETCH(int, want);
    ShownBar w;
    GaugeBar &bar = *w.bar;
    bar.setPosition(start);
    const QPoint at = (upArrow ? bar.upArrowRect() : bar.downArrowRect()).center();
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(bar.position(), want);
}

void TestSceneWidgets::gaugeBarStopsRepeatingWhenHidden()
{
    ShownBar w;
    GaugeBar &bar = *w.bar;
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, bar.downArrowRect().center());
    // The press itself makes the first step, without waiting for the repeat.
    QCOMPARE(bar.position(), 1);
    bar.hide(); // the release will never reach it
    // The wait must outlast the delay before the first repeat, or the check below would pass even
    // if the repeating went on.
    QTest::qWait(700);
    QCOMPARE(bar.position(), 1);
}

void TestSceneWidgets::gaugeBarIgnoresOtherButtonsButTellsOfThem()
{
    ShownBar w;
    GaugeBar &bar = *w.bar;
    QSignalSpy down(&bar, &GaugeBar::mouseDown);
    QSignalSpy up(&bar, &GaugeBar::mouseUp);
    // The same spot where a left press pages to 10, so a position of 0 shows that the right button
    // moved nothing.
    const QPoint track(10, bar.downArrowRect().top() - 3);
    QTest::mouseClick(&bar, Qt::RightButton, Qt::NoModifier, track);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(bar.position(), 0);
}

void TestSceneWidgets::gaugeBarPagingStopsAtThePointer()
{
    ShownBar w;
    GaugeBar &bar = *w.bar;
    // Held on the track 3/4 of the way down: the handle pages toward the
    // pointer and stops once it lies under it.
    const QRect track = bar.trackRect();
    const QPoint at(10, track.top() + track.height() * 3 / 4);
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(bar.position(), 10);
    // Runs the event loop while polling, which lets the held button's repeats happen.
    QTRY_VERIFY_WITH_TIMEOUT(bar.handleRect().contains(at), 3000);
    const int reached = bar.position();
    QTest::qWait(300);
    QCOMPARE(bar.position(), reached);
    // More than 10 proves that at least one repeat followed the press; less than 75 proves that
    // the handle did not run on to the end.
    QVERIFY(reached > 10 && reached < 75);
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, at);
}
