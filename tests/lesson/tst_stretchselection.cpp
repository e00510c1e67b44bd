// The selected stretch of time: what each command leaves selected, and what it
// tells the listener it changed (once per command, nothing when nothing changed).
#include "stretchselection.h"

#include <QtTest>

#include <functional>
#include <vector>

// QTest::addColumn and QFETCH carry their values in a QVariant, which needs both types known to
// the metatype system. The macro has to stand outside the unnamed namespace; Step, declared inside
// it, is an alias of the same std::function type and so is covered.
Q_DECLARE_METATYPE(std::function<void(StretchSelection &)>)
Q_DECLARE_METATYPE(Stretch)

namespace {

using Step = std::function<void(StretchSelection &)>;

// What a selection tells, one entry per call of its listener.
struct Heard {
    std::vector<StretchSelection::Change> changes;
    // The listener keeps a pointer to this object, so a Heard must stay where it is for as long as
    // the selection may still call it.
    void listen(StretchSelection &s)
    {
        s.setListener([this](const StretchSelection::Change &c) { changes.push_back(c); });
    }
};

} // namespace

class TestStretchSelection : public QObject {
    Q_OBJECT
private slots:
    void commandsLeaveTheirStretch_data();
    void commandsLeaveTheirStretch();
    void eachCommandReportsWhatItChanged_data();
    void eachCommandReportsWhatItChanged();
    void aDragGrowsFromItsAnchor();
    void aFitBelongsToItsStretch();
};

// A row holds a script run on a fresh selection, and the state it must end in. Where active is
// false, the stretch and diagram columns are placeholders that the test does not compare.
void TestStretchSelection::commandsLeaveTheirStretch_data()
{
    QTest::addColumn<Step>("steps");
    QTest::addColumn<bool>("active");
    QTest::addColumn<Stretch>("stretch");
    QTest::addColumn<int>("diagram");

    QTest::newRow("a drag to the right") << Step([](StretchSelection &s) {
        s.begin(DiagramV, 150);
        s.extend(375);
        s.finish();
    }) << true << Stretch{150, 375} << int(DiagramV);
    // The anchor at 400 is the later end here, and the stretch still comes out with first before
    // last.
    QTest::newRow("a drag to the left") << Step([](StretchSelection &s) {
        s.begin(DiagramA, 400);
        s.extend(100);
        s.finish();
    }) << true << Stretch{100, 400} << int(DiagramA);
    QTest::newRow("a drag beyond the edges is cut to the samples") << Step([](StretchSelection &s) {
        s.begin(DiagramS, -20);
        s.extend(900);
        s.finish();
    }) << true << Stretch{0, SampleCount - 1} << int(DiagramS);
    // The earlier set matters: the click has to remove a stretch that was there, not just leave an
    // empty selection empty.
    QTest::newRow("a click without a drag clears") << Step([](StretchSelection &s) {
        s.set({10, 20});
        s.begin(DiagramS, 300);
        s.finish();
    }) << false << Stretch{} << int(DiagramS);
    // The drag reaches 340 and returns to its anchor at 300, so finish finds a stretch of one
    // sample and treats it like a click.
    QTest::newRow("a drag back to its start clears") << Step([](StretchSelection &s) {
        s.begin(DiagramS, 300);
        s.extend(340);
        s.extend(300);
        s.finish();
    }) << false << Stretch{} << int(DiagramS);
    QTest::newRow("set takes either order") << Step([](StretchSelection &s) { s.set({500, 250}, DiagramV); })
                                            << true << Stretch{250, 500} << int(DiagramV);
    QTest::newRow("clear") << Step([](StretchSelection &s) {
        s.set({10, 20});
        s.clear();
    }) << false << Stretch{} << int(DiagramS);
    QTest::newRow("a key from the cursor") << Step([](StretchSelection &s) { s.extendBy(1, 200, DiagramV); })
                                           << true << Stretch{200, 201} << int(DiagramV);
    // The first key puts the anchor at 200 and the free end at 199, the second moves the free end
    // to 198. Had the second call used its cursor argument 0, the stretch would lie elsewhere.
    QTest::newRow("keys to the left of the cursor") << Step([](StretchSelection &s) {
        s.extendBy(-1, 200);
        s.extendBy(-1, 0); // the cursor's sample counts only for the first key
    }) << true << Stretch{198, 200} << int(DiagramS);
    // After finish the anchor is still 100 and the free end 110, so one key to the right gives
    // 111. The cursor at 400 is ignored because a stretch exists.
    QTest::newRow("keys move the free end of a drag") << Step([](StretchSelection &s) {
        s.begin(DiagramS, 100);
        s.extend(110);
        s.finish();
        s.extendBy(1, 400);
    }) << true << Stretch{100, 111} << int(DiagramS);
    // The free end goes from 200 to 201 and back. Unlike a drag, keys have no finish, so the empty
    // stretch has to be cleared by extendBy itself.
    QTest::newRow("a key back onto the anchor clears") << Step([](StretchSelection &s) {
        s.extendBy(1, 200);
        s.extendBy(-1, 200);
    }) << false << Stretch{} << int(DiagramS);
    // The first key already reaches the last sample. The two further ones must neither run past it
    // nor push the anchor along.
    QTest::newRow("keys stop at the last sample") << Step([](StretchSelection &s) {
        s.extendBy(1, SampleCount - 2);
        s.extendBy(1, 0);
        s.extendBy(1, 0);
    }) << true << Stretch{SampleCount - 2, SampleCount - 1} << int(DiagramS);
}

void TestStretchSelection::commandsLeaveTheirStretch()
{
    QFETCH(Step, steps);
    QFETCH(bool, active);
    QFETCH(Stretch, stretch);
    QFETCH(int, diagram);
    StretchSelection s;
    // The script runs to its end before anything is checked, so states in between go unseen here.
    steps(s);
    QCOMPARE(s.active(), active);
    QVERIFY(!s.dragging());
    // An inactive selection has no stretch to dereference, hence the check before reading it.
    if (active) {
        QCOMPARE(s.stretch()->first, stretch.first);
        QCOMPARE(s.stretch()->last, stretch.last);
        QCOMPARE(int(s.diagram()), diagram);
    }
}

// The before script builds a state unheard, then command runs with a listener. The stretch and fit
// columns are the flags expected in the one change reported; both false means the listener must
// not be called.
void TestStretchSelection::eachCommandReportsWhatItChanged_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("command");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("fit");

    const Step nothing = [](StretchSelection &) {};
    const Step selected = [](StretchSelection &s) { s.set({100, 200}); };
    const Step fitted = [](StretchSelection &s) {
        s.set({100, 200});
        s.setFit(FitKind::Line, DiagramS);
    };
    QTest::newRow("begin") << nothing << Step([](StretchSelection &s) { s.begin(DiagramS, 50); }) << true << false;
    QTest::newRow("extend") << Step([](StretchSelection &s) { s.begin(DiagramS, 50); })
                            << Step([](StretchSelection &s) { s.extend(80); }) << true << false;
    QTest::newRow("extend to where it is") << Step([](StretchSelection &s) {
        s.begin(DiagramS, 50);
        s.extend(80);
    }) << Step([](StretchSelection &s) { s.extend(80); }) << false << false;
    QTest::newRow("extend with nothing selected") << nothing << Step([](StretchSelection &s) { s.extend(80); })
                                                  << false << false;
    // A drag that has just begun already holds the one-sample stretch at 50. Finishing it as a
    // click removes that, which is a change.
    QTest::newRow("finish a click") << Step([](StretchSelection &s) { s.begin(DiagramS, 50); })
                                    << Step([](StretchSelection &s) { s.finish(); }) << true << false;
    // Here finish only ends the dragging. The stretch stays 50 to 80, so the listener hears
    // nothing.
    QTest::newRow("finish a drag") << Step([](StretchSelection &s) {
        s.begin(DiagramS, 50);
        s.extend(80);
    }) << Step([](StretchSelection &s) { s.finish(); }) << false << false;
    QTest::newRow("clear") << selected << Step([](StretchSelection &s) { s.clear(); }) << true << false;
    // Stretch and fit go together and must arrive as one call with both flags, not as two calls.
    QTest::newRow("clear with a fit") << fitted << Step([](StretchSelection &s) { s.clear(); }) << true << true;
    QTest::newRow("clear with nothing selected") << nothing << Step([](StretchSelection &s) { s.clear(); })
                                                 << false << false;
    QTest::newRow("set") << nothing << Step([](StretchSelection &s) { s.set({1, 2}); }) << true << false;
    // The ends are put in order before comparing: 200, 100 is the 100, 200 already selected.
    QTest::newRow("set the same") << selected << Step([](StretchSelection &s) { s.set({200, 100}); }) << false
                                  << false;
    QTest::newRow("set keeps the fit") << fitted << Step([](StretchSelection &s) { s.set({0, 300}); }) << true
                                       << false;
    QTest::newRow("setFit") << selected << Step([](StretchSelection &s) { s.setFit(FitKind::Parabola, DiagramV); })
                            << false << true;
    // The kind of fit stays Line, but the diagram is part of the fit, so moving it from s to v
    // counts as a change.
    QTest::newRow("setFit of another diagram") << fitted
                                               << Step([](StretchSelection &s) { s.setFit(FitKind::Line, DiagramV); })
                                               << false << true;
    QTest::newRow("setFit the same") << fitted << Step([](StretchSelection &s) { s.setFit(FitKind::Line, DiagramS); })
                                     << false << false;
    QTest::newRow("setFit with nothing selected")
        << nothing << Step([](StretchSelection &s) { s.setFit(FitKind::Line, DiagramS); }) << false << false;
    QTest::newRow("clearFit") << fitted << Step([](StretchSelection &s) { s.clearFit(); }) << false << true;
    QTest::newRow("a new drag drops the fit") << fitted << Step([](StretchSelection &s) { s.begin(DiagramV, 400); })
                                              << true << true;
    QTest::newRow("extendBy") << selected << Step([](StretchSelection &s) { s.extendBy(1, 0); }) << true << false;
}

void TestStretchSelection::eachCommandReportsWhatItChanged()
{
    QFETCH(Step, before);
    QFETCH(Step, command);
    QFETCH(bool, stretch);
    QFETCH(bool, fit);
    StretchSelection s;
    before(s);
    Heard heard;
    // Attached after the before script, so that the changes made in preparation are not counted.
    heard.listen(s);
    command(s);
    if (!stretch && !fit) {
        QVERIFY(heard.changes.empty());
        return;
    }
    // QCOMPARE leaves the function when it fails, so the reads of the first entry below are
    // reached only if there is one.
    QCOMPARE(heard.changes.size(), size_t(1));
    QCOMPARE(heard.changes[0].stretch, stretch);
    QCOMPARE(heard.changes[0].fit, fit);
}

void TestStretchSelection::aDragGrowsFromItsAnchor()
{
    StretchSelection s;
    s.begin(DiagramV, 300);
    QVERIFY(s.dragging());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(*s.stretch(), (Stretch{300, 300}));
    s.extend(250);
    QCOMPARE(*s.stretch(), (Stretch{250, 300}));
    s.extend(350); // past the anchor: the anchor is the start now
    QCOMPARE(*s.stretch(), (Stretch{300, 350}));
    s.finish();
    QVERIFY(!s.dragging());
    QCOMPARE(*s.stretch(), (Stretch{300, 350}));
}

void TestStretchSelection::aFitBelongsToItsStretch()
{
    StretchSelection s;
    s.set({100, 400}, DiagramV);
    s.setFit(FitKind::Parabola, DiagramV);
    QCOMPARE(*s.fit(), FitKind::Parabola);
    QCOMPARE(s.fitDiagram(), DiagramV);
    // Moves the free end by five samples at once; the cursor argument 0 plays no part, as a
    // stretch is already selected.
    s.extendBy(5, 0);
    QVERIFY(s.fit().has_value()); // a stretch moved by keys keeps its fit
    s.clear();
    QVERIFY(!s.fit().has_value());
    s.setFit(FitKind::Line, DiagramS); // nothing to fit
    QVERIFY(!s.fit().has_value());
}

QTEST_GUILESS_MAIN(TestStretchSelection)
#include "tst_stretchselection.moc"
