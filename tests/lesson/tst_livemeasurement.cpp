// A phone's measurement coming into the lesson sample by sample: the curve it
// measures fills as the samples arrive, the other two follow by its rule, the
// car shows the newest; the end holds the last sample and the whole is one
// undo step, also when the phone is lost halfway.
#include "lesson.h"
#include "lessontesting.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// x(t) = 0.5 t² for s, 1 · t for v, a constant 1 for a: the same motion of a = 1 m/s².
float Measured(DiagramId id, int i, float timeStep)
{
    const double t = i * double(timeStep);
    return id == DiagramS ? float(0.5 * t * t) : id == DiagramV ? float(t) : 1.0f;
}

} // namespace

class TestLiveMeasurement : public QObject {
    Q_OBJECT

private slots:
    void samplesFillTheCurveAndTheEndIsTheRule_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<int>("arrived"); // samples before the end: 750 a whole measurement
        QTest::newRow("s, whole") << int(DiagramS) << 750;
        QTest::newRow("v, whole") << int(DiagramV) << 750;
        QTest::newRow("a, whole") << int(DiagramA) << 750;
        QTest::newRow("s, phone lost halfway") << int(DiagramS) << 375;
        QTest::newRow("v, phone lost after a second") << int(DiagramV) << 75;
    }
    void samplesFillTheCurveAndTheEndIsTheRule()
    {
        QFETCH(int, diagram);
        QFETCH(int, arrived);
        const DiagramId id = DiagramId(diagram);
        ManualRunClock clock;
        Lesson lesson(clock);
        std::vector<EditStep> steps;
        lesson.setStepListener([&steps](const EditStep &step) { steps.push_back(step); });
        std::vector<LessonChange> changes;
        lesson.setChangeListener([&changes](const LessonChange &c) { changes.push_back(c); });
        const Curves before = lesson.document().curves();
        const float dt = lesson.motion().timeStep;
        const DiagramRule &rule = RuleOf(id);

        lesson.startLive(id);
        QVERIFY(lesson.liveRecording());
        for (int i = 0; i < arrived; ++i) {
            changes.clear();
            lesson.liveSample(i, Measured(id, i, dt));
            QCOMPARE(changes.size(), std::size_t(1));
            QVERIFY(changes.front().liveValues && changes.front().frame);
            // What arrived stands in the curve; the car stands at the newest position.
            QCOMPARE((lesson.motion().*rule.curve)[std::size_t(i)], Measured(id, i, dt));
            QCOMPARE(lesson.motion().liveS, lesson.motion().sCurve[std::size_t(i)]);
        }
        // A sample out of order, twice or past the end changes nothing.
        changes.clear();
        lesson.liveSample(arrived - 1, 99.0f);
        lesson.liveSample(SampleCount, 99.0f);
        QVERIFY2(std::all_of(changes.begin(), changes.end(), [](const LessonChange &c) { return c.empty(); }),
                 qPrintable(Describe(changes)));
        QCOMPARE((lesson.motion().*rule.curve)[std::size_t(arrived - 1)], Measured(id, arrived - 1, dt));
        QVERIFY(steps.empty()); // the step is still open
        lesson.endLive();
        QVERIFY(!lesson.liveRecording());

        // The curve as measured, then held at the last sample; the others by the rule, exactly.
        MotionRecord expected = lesson.motion();
        Curve &curve = expected.*rule.curve;
        for (int i = 0; i < SampleCount; ++i)
            curve[std::size_t(i)] = Measured(id, std::min(i, arrived - 1), dt);
        // The start values the rule integrates from are the motion's own (zero here).
        rule.derive(expected);
        const Curves after = lesson.document().curves();
        QVERIFY(after == CurvesOf(expected));
        QCOMPARE(steps.size(), std::size_t(1));
        QCOMPARE(steps.front().text, QStringLiteral("Live-Messung"));
        QVERIFY(steps.front().before == before);
        QVERIFY(steps.front().after == after);
        // A whole measurement of a = 1 m/s² reaches v = 748 Δt at sample 748 (half a step
        // later where v is the difference of s).
        if (arrived == SampleCount)
            QCOMPARE_LE(std::abs(double(lesson.motion().vCurve[748]) - 748 * double(dt)), 0.5 * double(dt) + 1e-4);
    }

    // While a prediction holds the motion, a measurement cannot change it.
    void aLockedMotionTakesNoMeasurement()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        lesson.startPrediction(DiagramSet::of(DiagramV));
        const Curves before = lesson.document().curves();
        lesson.startLive(DiagramS);
        QVERIFY(!lesson.liveRecording());
        lesson.liveSample(0, 5.0f);
        lesson.endLive();
        QVERIFY(lesson.document().curves() == before);
    }
};

QTEST_MAIN(TestLiveMeasurement)
#include "tst_livemeasurement.moc"
