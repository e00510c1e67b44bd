// A stretch of time in the window: Shift + drag (or a plain drag in the select
// mode) selects it in any diagram without changing a curve, a plain drag still
// draws, a click clears it, Esc clears it while no run goes on; the diagrams
// show what motion/stretchanalysis.h says of it, a kept picture equals a fresh
// one; the menu's entries and the value table, whose rows are the curves' and
// whose rows move the time cursor.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QUndoStack>
#include <cstring>

#include "diagrampanel.h"
#include "diagramscaled.h"
#include "mainwindow.h"
#include "overlays.h"
#include "paintbox.h"
#include "stretchoverlay.h"
#include "valuetable.h"
#include "windowfixture.h"

// Drives a real main window with synthetic mouse events and named actions, then checks the
// selected stretch, the diagrams and the value table against values worked out from the lesson's
// own motion record. Each test first calls make(), which builds the window around a hand-set clock
// and gives it a known motion; action() and the form are usable only after that. Pictures are
// checked in two ways: Expected() repaints a diagram with its stretch, and picturesUnlikeFresh()
// has to return an empty list. Time passes for a playback only when a test advances the clock and
// calls TimerTimer(). DiagramId is registered as a metatype because it travels through QTest data
// columns.
Q_DECLARE_METATYPE(DiagramId)

namespace {

// Indexed by DiagramId, so the names must stand in the order of the enum's values.
const char *const Boxes[DiagramCount] = {"sbox", "vbox", "abox"};

// v rises from -2 m/s by 0.5 m/s² with a bump; s and a follow.
void Motion(MotionRecord &m)
{
    // v starts at -2 m/s and ends near 2.6 m/s at 10 s, so it has values of both signs; at 2 s it
    // is about -0.27 m/s. The whole v curve must be filled before DeriveFromV reads it.
    for (int i = 0; i < SampleCount; ++i) {
        const double t = SampleTime(i, m.totalTime);
        m.vCurve[i] = StoreSample(-2.0 + 0.5 * t + 0.8 * std::sin(t));
    }
    DeriveFromV(m);
}

bool SameCurves(const MotionRecord &a, const MotionRecord &b)
{
    // Compares bit for bit, so the smallest change of a single sample counts. Scales and total
    // time are left out. sizeof(Curve) covers the samples only as long as Curve holds them inline,
    // as a fixed array does.
    return std::memcmp(a.sCurve.data(), b.sCurve.data(), sizeof(Curve)) == 0
           && std::memcmp(a.vCurve.data(), b.vCurve.data(), sizeof(Curve)) == 0
           && std::memcmp(a.aCurve.data(), b.aCurve.data(), sizeof(Curve)) == 0;
}

// The picture a diagram must show for a stretch: the plain diagram with the stretch's overlays.
QImage Expected(const TForm1 &f, DiagramId id, Stretch stretch, std::optional<FitKind> fit)
{
    // Reads the motion, pixel ratio and speed unit from the form at the moment of the call, so
    // call it after the last change to any of them. Only the curve and the stretch are painted
    // here; a diagram that also shows something else, such as tangents, would not compare equal.
    const MotionRecord &m = f.lesson().motion();
    const DiagramRule &rule = RuleOf(id);
    QImage image;
    PaintDiagramScaled(image, m.*rule.curve, m.*rule.scale, f.renderRatio(), false, m.totalTime);
    PaintStretchOver(image, m, rule, stretch, fit, f.lesson().document().world().speedUnit);
    return image;
}

// Presses, moves twice and releases, with the modifiers held throughout. Passing Qt::NoModifier
// turns it into the plain drag that draws. The y positions go from 60 to 80, so a drawn stroke
// slopes, while a selection should depend on x alone.
void ShiftDrag(QWidget *box, int fromX, int toX, Qt::KeyboardModifiers mods = Qt::ShiftModifier)
{
    QTest::mousePress(box, Qt::LeftButton, mods, QPoint(fromX, 60));
    WindowFixture::move(box, QPoint((fromX + toX) / 2, 70), Qt::LeftButton, mods);
    WindowFixture::move(box, QPoint(toX, 80), Qt::LeftButton, mods);
    QTest::mouseRelease(box, Qt::LeftButton, mods, QPoint(toX, 80));
}

} // namespace

// The test functions share the clock and the window as members. QTest runs init() before and
// cleanup() after each data row, so every row starts without a window and in the German locale.
class TestStretch : public QObject {
    Q_OBJECT
    ManualRunClock clock;
    // Declared after the clock, so it is destroyed first: the window's options hold a pointer to
    // the clock.
    std::unique_ptr<MainWindow> window;

    // Builds the window anew; a locale or pixel ratio a test needs must be settled before this
    // call. The motion goes in through the form's edit path for all diagrams, and the closing
    // timer call brings the pictures up to date, so tests can compare images right away.
    MainWindow &make(qreal ratio = 0)
    {
        clock.set(100);
        TForm1::Options options{QSize(1920, 1080), &clock, false};
        options.renderRatio = ratio;
        window = std::make_unique<MainWindow>(options);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
        WindowFixture::edit(window->form(), Motion, DiagramSet::all());
        window->form().toggleAcceleration(); // all three diagrams
        window->form().TimerTimer();          // the frame that shows the motion
        return *window;
    }
    // Looks the action up by object name, which does not depend on the language of the menu texts.
    QAction *action(const char *name) { return window->action(QString::fromLatin1(name)); }

private slots:
    // The interface's locale, as the program sets it; a row of its own switches to English.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup()
    {
        // A failed check leaves the test function at once, but cleanup() still runs, so the window
        // goes and the English row's locale is undone even then.
        window.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void shiftDragSelectsInAnyDiagram_data()
    {
        QTest::addColumn<DiagramId>("id");
        QTest::addColumn<int>("fromX");
        QTest::addColumn<int>("toX");
        QTest::addColumn<Stretch>("stretch");
        // The expected stretch shows the mapping: one pixel of the box is one sample, so a drag
        // from x = 150 to 375 gives samples 150 to 375.
        QTest::newRow("s, to the right") << DiagramS << 150 << 375 << Stretch{150, 375};
        // A drag to the left must come out with its ends in ascending order, 225 to 600.
        QTest::newRow("v, to the left") << DiagramV << 600 << 225 << Stretch{225, 600};
        // x = 900 lies past the last sample, so the end is held at SampleCount - 1.
        QTest::newRow("a, beyond the right edge") << DiagramA << 500 << 900 << Stretch{500, SampleCount - 1};
    }
    void shiftDragSelectsInAnyDiagram()
    {
        QFETCH(DiagramId, id);
        QFETCH(int, fromX);
        QFETCH(int, toX);
        QFETCH(Stretch, stretch);
        TForm1 &f = make().form();
        // A copy, not a reference, so that it keeps the curves as they were before the drag.
        const MotionRecord before = f.lesson().motion();
        const int steps = window->history()->count();
        ShiftDrag(Control<PaintBox>(f, Boxes[id]), fromX, toX);
        QVERIFY(f.stretchSelection().active());
        QCOMPARE(*f.stretchSelection().stretch(), stretch);
        QCOMPARE(f.stretchSelection().diagram(), id);
        // No curve and no step of the history changed; every diagram shows the band.
        QVERIFY(SameCurves(before, f.lesson().motion()));
        QCOMPARE(window->history()->count(), steps);
        // The stretch was dragged in one diagram, yet its band is expected in all three, because
        // they share the time axis.
        for (DiagramId shown : {DiagramS, DiagramV, DiagramA})
            QCOMPARE(f.diagramImage(shown), Expected(f, shown, stretch, std::nullopt));
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
        QVERIFY(action("actionClearStretch")->isEnabled());
        QVERIFY(action("actionFitLine")->isEnabled());
    }

    void plainDragsStillDraw_data()
    {
        QTest::addColumn<bool>("selectMode");
        QTest::newRow("plain drag") << false;
        QTest::newRow("plain drag in the select mode") << true;
    }
    void plainDragsStillDraw()
    {
        QFETCH(bool, selectMode);
        TForm1 &f = make().form();
        if (selectMode)
            action("actionSelectStretch")->trigger();
        QCOMPARE(f.selectMode(), selectMode);
        const MotionRecord before = f.lesson().motion();
        ShiftDrag(Control<PaintBox>(f, "sbox"), 100, 300, Qt::NoModifier);
        // The flag is the expected value of both checks: in the select mode the drag leaves a
        // stretch and the curves stay as they were; otherwise there is no stretch and the curves
        // differ.
        QCOMPARE(f.stretchSelection().active(), selectMode);
        QCOMPARE(SameCurves(before, f.lesson().motion()), selectMode);
        QVERIFY(!action("actionFitLine")->isEnabled() || selectMode);
    }

    void aClickClears_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("a click") << Qt::KeyboardModifiers() << Qt::LeftButton;
        QTest::newRow("a right click") << Qt::KeyboardModifiers() << Qt::RightButton;
        QTest::newRow("a click with Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::LeftButton;
    }
    void aClickClears()
    {
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(Qt::MouseButton, button);
        TForm1 &f = make().form();
        f.SetStretch({100, 400}, DiagramV);
        const MotionRecord before = f.lesson().motion();
        PaintBox *box = Control<PaintBox>(f, "vbox");
        // The press lands at x = 250, inside the stretch 100 to 400. The move that follows changes
        // only y, so even the row with Shift held spans no time and must not leave a new stretch
        // behind.
        QTest::mousePress(box, button, mods, QPoint(250, 20));
        WindowFixture::move(box, QPoint(250, 30), button, mods); // a clearing press draws nothing
        QTest::mouseRelease(box, button, mods, QPoint(250, 30));
        QVERIFY(!f.stretchSelection().active());
        QVERIFY(SameCurves(before, f.lesson().motion()));
        // What the form holds as the diagram's image must be what the box really shows, so the
        // band is gone from the widget too.
        QCOMPARE(f.diagramImage(DiagramV), Control<PaintBox>(f, "vbox")->picture());
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
        // The next press draws again.
        ShiftDrag(box, 100, 300, Qt::NoModifier);
        QVERIFY(!SameCurves(before, f.lesson().motion()));
    }

    void escapeClearsBeforeItStopsNothing()
    {
        TForm1 &f = make().form();
        f.SetStretch({100, 400});
        // Starting and stopping a run must leave the stretch alone; the same action clears it only
        // when triggered a second time, with no run going on.
        Control<QPushButton>(f, "ButtonPlay")->click();
        QVERIFY(f.IsRunning());
        action("actionStop")->trigger(); // a run takes Esc first
        QVERIFY(!f.IsRunning());
        QVERIFY(f.stretchSelection().active());
        action("actionStop")->trigger();
        QVERIFY(!f.stretchSelection().active());
    }

    void keysGrowFromTheCursor()
    {
        TForm1 &f = make().form();
        // The cursor is the fixed end. Two steps forward from sample 300 give 300 to 302, and one
        // step back takes the moving end to 301 while the start stays.
        f.ShowSampleAt(300);
        action("actionStretchForward")->trigger();
        action("actionStretchForward")->trigger();
        QCOMPARE(*f.stretchSelection().stretch(), (Stretch{300, 302}));
        action("actionStretchBack")->trigger();
        QCOMPARE(*f.stretchSelection().stretch(), (Stretch{300, 301}));
        QVERIFY(action("actionStretchForward")->shortcut() != QKeySequence(Qt::SHIFT | Qt::Key_Right));
    }

    void theDiagramsShowWhatTheStretchTells_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QByteArray>("fit");
        QTest::addColumn<DiagramId>("id");
        QTest::addColumn<bool>("kilometres");
        for (qreal ratio : {1.0, 2.0}) {
            // The suffix keeps the row names distinct: the four cases run once at each ratio,
            // eight rows in all.
            const QByteArray at = ratio == 1 ? QByteArray() : QByteArray(" at ratio 2");
            QTest::newRow("a line of s" + at) << ratio << QByteArray("actionFitLine") << DiagramS << false;
            QTest::newRow("a parabola of s" + at) << ratio << QByteArray("actionFitParabola") << DiagramS << false;
            QTest::newRow("a line of v in km/h" + at) << ratio << QByteArray("actionFitLine") << DiagramV << true;
            QTest::newRow("a parabola of a" + at) << ratio << QByteArray("actionFitParabola") << DiagramA << false;
        }
    }
    void theDiagramsShowWhatTheStretchTells()
    {
        QFETCH(qreal, ratio);
        QFETCH(QByteArray, fit);
        QFETCH(DiagramId, id);
        QFETCH(bool, kilometres);
        TForm1 &f = make(ratio).form();
        // The unit is changed before the stretch is set, and Expected() reads it back from the
        // same document, so the overlay texts are compared in km/h.
        if (kilometres) {
            MotionWorld world = f.lesson().document().world();
            world.speedUnit = SpeedUnit::KilometresPerHour;
            f.lesson().setWorld(world);
        }
        // Built from times instead of pixels, so the test does not depend on how many samples a
        // second has.
        const Stretch stretch = StretchOfTimes(2.0, 5.0, f.lesson().motion().totalTime);
        f.SetStretch(stretch, id);
        action(fit.constData())->trigger();
        const FitKind kind = fit == "actionFitLine" ? FitKind::Line : FitKind::Parabola;
        QCOMPARE(f.stretchSelection().fit(), std::optional<FitKind>(kind));
        QVERIFY(action(fit.constData())->isChecked());
        // The band belongs in every diagram, but the fitted curve only in the one the stretch was
        // made in; the other two are expected without a fit.
        for (DiagramId shown : {DiagramS, DiagramV, DiagramA})
            QCOMPARE(f.diagramImage(shown),
                     Expected(f, shown, stretch, shown == id ? std::optional<FitKind>(kind) : std::nullopt));
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
        // The same entry again takes the fit away.
        action(fit.constData())->trigger();
        QVERIFY(!f.stretchSelection().fit());
        QVERIFY(!action(fit.constData())->isChecked());
        QCOMPARE(f.diagramImage(id), Expected(f, id, stretch, std::nullopt));
    }

    void keptPicturesEqualFreshOnes_data()
    {
        QTest::addColumn<bool>("calculus");
        QTest::newRow("a playback over a stretch") << false;
        QTest::newRow("a playback over a stretch, with tangent and areas") << true;
    }
    void keptPicturesEqualFreshOnes()
    {
        QFETCH(bool, calculus);
        TForm1 &f = make().form();
        f.SetShowCalculus(calculus);
        f.SetStretch({150, 375}, DiagramS);
        action("actionFitParabola")->trigger();
        Control<QPushButton>(f, "ButtonPlay")->click();
        // Checked after every tick and not just at the end, so a leftover of the previous frame
        // shows in the frame where it arises.
        for (int tick = 0; tick < 6; ++tick) {
            clock.advance(0.7);
            f.TimerTimer();
            QCOMPARE(f.picturesUnlikeFresh(), QStringList());
        }
        // Changing and then clearing the stretch while the run goes on must bring the pictures up
        // to date as well; each change is followed by another frame and another comparison.
        ShiftDrag(Control<PaintBox>(f, "abox"), 400, 600); // a new stretch during the run
        clock.advance(0.7);
        f.TimerTimer();
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
        f.ClearStretch();
        clock.advance(0.7);
        f.TimerTimer();
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
    }

    void theValueTableHoldsTheCurves_data()
    {
        QTest::addColumn<TableStep>("step");
        QTest::addColumn<bool>("overStretch");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("english");
        QTest::newRow("every 0,5 s") << TableStep::Half << false << 20 << false; // 0 … 9,5 s: 10 s is no sample
        // Both ends of the stretch count: 2.0 to 5.0 s in tenths is 30 steps and so 31 rows.
        // Likewise whole seconds give 2, 3, 4 and 5, four rows, while every 2 s over the whole
        // motion gives 0, 2, 4, 6 and 8, five rows.
        QTest::newRow("every 0,1 s over the stretch") << TableStep::Tenth << true << 31 << false;
        QTest::newRow("every 2 s") << TableStep::TwoSeconds << false << 5 << false;
        QTest::newRow("every second over the stretch") << TableStep::Second << true << 4 << false;
        QTest::newRow("every 0.5 s in English") << TableStep::Half << false << 20 << true;
    }
    void theValueTableHoldsTheCurves()
    {
        QFETCH(TableStep, step);
        QFETCH(bool, overStretch);
        QFETCH(int, rowCount);
        QFETCH(bool, english);
        // Set before make(), so that the window and the table are created under the English number
        // format.
        if (english)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        TForm1 &f = make().form();
        ShiftDrag(Control<PaintBox>(f, "vbox"), 150, 375); // 2 s to 5 s
        action("actionValueTable")->trigger();
        ValueTableDialog *table = window->valueTable();
        QVERIFY(table);
        QVERIFY(table->overStretch()); // a stretch is the table's range at first
        // The stretch itself stays selected; switching this off only makes the table cover the
        // whole motion again.
        table->setOverStretch(overStretch);
        table->setStep(step);
        QCOMPARE(table->step(), step);
        const MotionRecord &m = f.lesson().motion();
        QTableWidget *view = table->table();
        QCOMPARE(view->rowCount(), rowCount);
        QCOMPARE(view->horizontalHeaderItem(2)->text(), QStringLiteral("v in m/s"));
        for (int r = 0; r < rowCount; ++r) {
            // k counts steps from time zero, and a TableStep's integer value is its length in
            // tenths of a second. With whole seconds the stretch's first row is k = 20 / 10 = 2,
            // with tenths k = 20 / 1 = 20.
            const int k = r + (overStretch ? 20 / int(step) : 0); // the stretch begins at 2 s
            const double t = double(k) * int(step) / 10.0;
            // The nearest sample, the time taken exactly (k tenths times 75 per second of 10 s).
            const int sample = RoundEven(double(k) * int(step) * (SampleCount / 10) / m.totalTime);
            QCOMPARE(table->rows()[size_t(r)].sample, sample);
            QCOMPARE(view->item(r, 0)->text(), FormatValue(t, TimeDecimals(step), QString()));
            // The number of decimals comes from the curve's scale and not from the value, so it is
            // the same all down a column.
            QCOMPARE(view->item(r, 1)->text(), FormatValue(m.sCurve[sample], DecimalsForScale(m.sScale), QString()));
            QCOMPARE(view->item(r, 2)->text(), FormatValue(m.vCurve[sample], DecimalsForScale(m.vScale), QString()));
            QCOMPARE(view->item(r, 3)->text(), FormatValue(m.aCurve[sample], DecimalsForScale(m.aScale), QString()));
        }
        // The copied text: a header and one tab-separated line a row, with the
        // interface's decimal mark and an ASCII minus.
        table->copy();
        // Skipping empty parts keeps a closing line break from counting as a further line.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), rowCount + 1);
        QCOMPARE(lines[0], QStringLiteral("t in s\ts in m\tv in m/s\ta in m/s²"));
        // The first row has a negative v in both ranges, -2 m/s at 0 s and about -0.27 m/s at 2 s,
        // so the exchange of the typographic minus (U+2212) for the ASCII one is really exercised.
        for (int r : {0, rowCount - 1}) {
            const QStringList cells = lines[r + 1].split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), 4);
            for (int c = 0; c < 4; ++c)
                QCOMPARE(cells[c], view->item(r, c)->text().replace(QChar(0x2212), QLatin1Char('-')));
        }
        // The first data row must hold a decimal comma in German and no comma at all in English.
        QCOMPARE(lines[1].contains(QLatin1Char(',')), !english);
    }

    void aRowClickedMovesTheCursor()
    {
        TForm1 &f = make().form();
        action("actionValueTable")->trigger();
        ValueTableDialog *table = window->valueTable();
        QVERIFY(table);
        table->setStep(TableStep::Second);
        // The click needs a table that is laid out on screen, since its position comes from the
        // item's rectangle.
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QTableWidget *view = table->table();
        const int row = 7; // 7 s
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the table widget.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row, 2)).center());
        // 7 s at 75 samples a second is sample 525. Both the lesson's moment and the cursor the
        // form shows must have moved there.
        QCOMPARE(f.lesson().moment(), std::optional<int>(525));
        QCOMPARE(f.shownMoments().cursor, 525);
        QCOMPARE(f.picturesUnlikeFresh(), QStringList());
    }

    void anOpenTableFollowsTheMotionAndTheStretch()
    {
        TForm1 &f = make().form();
        action("actionValueTable")->trigger();
        ValueTableDialog *table = window->valueTable();
        QVERIFY(table);
        QVERIFY(!table->overStretch());
        // Fetches the motion anew at each call, so it also holds after the motion has been
        // replaced. Values are compared exactly, because rows carry the samples themselves and not
        // the rounded texts; an empty table counts as a failure.
        const auto sameAsCurves = [&] {
            const MotionRecord &m = f.lesson().motion();
            for (const TableRow &row : table->rows())
                if (row.s != double(m.sCurve[row.sample]) || row.v != double(m.vCurve[row.sample]))
                    return false;
            return !table->rows().empty();
        };
        // A stroke in v: a step of the history, and the rows are the new curves'.
        const double vBefore = table->rows()[8].v; // 4 s, under the stroke
        ShiftDrag(Control<PaintBox>(f, "vbox"), 300, 500, Qt::NoModifier);
        QVERIFY(table->rows()[8].v != vBefore);
        QVERIFY(sameAsCurves());
        // A stretch becomes the range; another one moves it; without one the whole motion.
        ShiftDrag(Control<PaintBox>(f, "sbox"), 150, 375);
        QVERIFY(table->overStretch());
        // Sample 150 at 75 samples a second is 2 s; the next drag, 75 to 300, gives 1 s to 4 s.
        QCOMPARE(table->rows().front().time, 2.0);
        ShiftDrag(Control<PaintBox>(f, "sbox"), 75, 300);
        QCOMPARE(table->rows().front().time, 1.0);
        QCOMPARE(table->rows().back().time, 4.0);
        f.ClearStretch();
        QVERIFY(!table->overStretch());
        // Back to the whole 10 s in steps of 0.5 s: 0 to 9.5 s, 20 rows.
        QCOMPARE(int(table->rows().size()), 20);
        // A longer motion: the steps it offers, the rows at its own times.
        MotionWorld world = f.lesson().document().world();
        // The number of samples stays the same, so over 120 s they lie 0.16 s apart, wider than a
        // step of a tenth.
        world.duration = 120.0f;
        f.lesson().setWorld(world);
        // findData() returns -1 for an entry that is not there: the tenth is no longer offered.
        QCOMPARE(table->findChild<QComboBox *>(QStringLiteral("valueTableStep"))->findData(int(TableStep::Tenth)), -1);
        // The step is still 0.5 s, and the end of the motion is again no sample, so the last row
        // is 119.5 s and not 120 s.
        QCOMPARE(table->rows().back().time, 119.5);
        QVERIFY(sameAsCurves());
    }

    void theTableExportsForASpreadsheet()
    {
        TForm1 &f = make().form();
        MotionWorld world = f.lesson().document().world();
        world.speedUnit = SpeedUnit::KilometresPerHour;
        f.lesson().setWorld(world);
        action("actionValueTable")->trigger();
        ValueTableDialog *table = window->valueTable();
        QVERIFY(table);
        QCOMPARE(table->table()->horizontalHeaderItem(2)->text(), QStringLiteral("v in km/h"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("werte.csv"));
        QVERIFY(table->exportTo(path, false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with the UTF-8 byte order mark, by which a spreadsheet can tell the
        // encoding of characters such as the ² in the header. It is three bytes long and is cut
        // off before the text is split.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), int(table->rows().size()) + 1);
        // Semicolons separate the cells because the comma is the decimal mark here.
        QCOMPARE(lines[0], QStringLiteral("t in s;s in m;v in km/h;a in m/s²"));
        // Row 4, 2 s: v in km/h with the digits of the v scale told in km/h (36: one).
        const TableRow &row = table->rows()[4];
        QCOMPARE(lines[5].split(QLatin1Char(';'))[2],
                 QString::number(row.v * 3.6, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        // A folder that does not exist must make the export report failure by its return value.
        QVERIFY(!table->exportTo(dir.filePath(QStringLiteral("no/such/dir/werte.csv")), false));
    }

    void theTablePrintsOnAsManyPagesAsItNeeds_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<TableStep>("step");
        QTest::addColumn<bool>("onePage");
        QTest::newRow("5 rows") << 10.0f << TableStep::TwoSeconds << true;
        // 60 s in tenths gives the rows 0 to 59.9 s, which is 600.
        QTest::newRow("600 rows") << 60.0f << TableStep::Tenth << false;
    }
    void theTablePrintsOnAsManyPagesAsItNeeds()
    {
        QFETCH(float, duration);
        QFETCH(TableStep, step);
        QFETCH(bool, onePage);
        TForm1 &f = make().form();
        MotionWorld world = f.lesson().document().world();
        world.duration = duration;
        f.lesson().setWorld(world);
        action("actionValueTable")->trigger();
        ValueTableDialog *table = window->valueTable();
        QVERIFY(table);
        table->setStep(step);
        // Makes sure the table took the step; otherwise the page count would be that of another
        // number of rows.
        QCOMPARE(table->step(), step);
        // Declared before the printer and the file, so the folder is removed only after both are
        // gone.
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("tabelle.pdf")));
        table->paintPages(printer);
        QFile file(printer.outputFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        // The line break in the search text matters: without it the page tree's own "/Type /Pages"
        // would be counted as well.
        const int pages = int(pdf.count("/Type /Page\n")); // Qt's PDF writer: one object a page
        QVERIFY2(onePage ? pages == 1 : pages > 1, qPrintable(QString::number(pages)));
    }

    void theShortcutHelpListsTheStretch()
    {
        make();
        const QString help = window->shortcutHelp();
        // The texts are the German ones, since no translator is installed here. They go through
        // fromUtf8() because of the umlaut, and a failure prints the one that is absent.
        for (const char *text : {"Umschalt + linke Maustaste in einem Diagramm ziehen", "Bereich wählen",
                                 "Ausgleichsgerade", "Ausgleichsparabel", "Auswahl aufheben", "Wertetabelle"})
            QVERIFY2(help.contains(QString::fromUtf8(text)), text);
    }
};

// Supplies main() with the application object and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestStretch)
#include "tst_stretch.moc"
