// The driving challenge: targets from a task number and from a handed-over
// motion, the score of an attempt, and the best score of a task over the
// whole program run.
#include "challenge.h"
#include "lesson.h"
#include "lessontesting.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Lets TargetKind be the type of a test data column, for addColumn and QFETCH.
Q_DECLARE_METATYPE(TargetKind)

namespace {

// The attempt: the target's curve in its diagram, shifted by offset.
MotionRecord Attempt(const Challenge &c, float offset)
{
    MotionRecord m;
    // RuleOf gives a pointer to the member that holds the diagram's curve, so one helper serves s,
    // v and a. The challenge must have been started, as its diagram and target are read here. The
    // other curves keep their default values.
    Curve &curve = m.*RuleOf(c.diagram()).curve;
    for (int i = 0; i < SampleCount; ++i)
        curve[i] = c.target()[i] + offset;
    return m;
}

// A motion a teacher made: v swings as a sine, s follows.
MotionRecord Swing(double amplitude)
{
    MotionRecord m;
    // The time step is set before DeriveFromV is called, so that the derivation has it. With 750
    // samples the sine runs to 7.49 rad, a little over one period. The same amplitude gives the
    // same motion bit for bit, which the test of handed-over motions relies on.
    m.timeStep = m.totalTime / SampleCount;
    for (int i = 0; i < SampleCount; ++i)
        m.vCurve[i] = StoreSample(amplitude * std::sin(i / 100.0));
    DeriveFromV(m);
    return m;
}

// The target's size about zero, worked out here on its own: the yardstick of
// the percent (matchscore.h) for a target above a tenth of the scale.
double SizeOf(const Curve &c)
{
    double sum = 0.0;
    for (float x : c)
        sum += double(x) * double(x);
    return std::sqrt(sum / SampleCount);
}

// The percent of an attempt off by `offset` everywhere: the share of the
// target's size it made good, 100 % * (1 - |offset| / size), never below 0.
// The generated targets are larger than the floor, a tenth of the scale 10.
double PercentOff(const Challenge &c, double offset)
{
    return std::max(0.0, 100.0 * (1.0 - std::fabs(offset) / SizeOf(c.target())));
}

// A handed-over v target that holds one speed for the whole 10 s.
MotionRecord Cruise(float v)
{
    MotionRecord m;
    m.timeStep = m.totalTime / SampleCount;
    m.vCurve.fill(v);
    DeriveFromV(m);
    return m;
}

bool SameFindings(const MatchFindings &a, const MatchFindings &b)
{
    return a.staysAtZero == b.staysAtZero && a.sign == b.sign && a.oppositeShare == b.oppositeShare
           && a.zeroShare == b.zeroShare && a.phasesMissing == b.phasesMissing && a.timing == b.timing
           && a.shift == b.shift && a.slope == b.slope && a.slopeRatio == b.slopeRatio && a.level == b.level
           && a.offset == b.offset;
}

// How an attempt, or a playback, ends.
enum class Ending { LastTick, Esc, PressInDiagram };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TestChallenge : public QObject {
    Q_OBJECT

private slots:
    void aTaskNumberGivesTheSameTargetTwice_data()
    {
        QTest::addColumn<TargetKind>("kind");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("diagram");
        QTest::newRow("s, easy") << TargetKind::Position << 1 << int(DiagramS);
        QTest::newRow("s, hard") << TargetKind::Position << 3 << int(DiagramS);
        QTest::newRow("v, easy") << TargetKind::Velocity << 1 << int(DiagramV);
        QTest::newRow("v, middle") << TargetKind::Velocity << 2 << int(DiagramV);
    }

    void aTaskNumberGivesTheSameTargetTwice()
    {
        QFETCH(TargetKind, kind);
        QFETCH(int, difficulty);
        QFETCH(int, diagram);
        Challenge first, second;
        first.startGenerated(4711, kind, difficulty);
        second.startGenerated(4711, kind, difficulty);
        QVERIFY(first.active());
        QCOMPARE(int(first.diagram()), diagram);
        QVERIFY(SameCurve(first.target(), second.target()));
        // The target must also match what the generator gives directly, so the challenge adds
        // nothing of its own to it.
        QVERIFY(SameCurve(first.target(), TargetCurve(GenerateTarget(4711, kind, difficulty))));
        // Keeps the comparisons above from passing on two empty curves.
        QVERIFY(std::any_of(first.target().begin(), first.target().end(), [](float x) { return x != 0.0f; }));
        QCOMPARE(first.seed(), std::optional<std::uint32_t>(4711));
        QCOMPARE(first.title(), QStringLiteral("Aufgabe 4711"));

        // Starting again on a running challenge replaces its target and its title.
        second.startGenerated(4712, kind, difficulty);
        QVERIFY(!SameCurve(first.target(), second.target()));
        QCOMPARE(second.title(), QStringLiteral("Aufgabe 4712"));
    }

    void anAttemptIsScoredAgainstTheTarget_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("rms");
        // The percent is measured against the target's size (it was against
        // the scale 10: 100 %, 95 %, 70 %, 0 %).
        QTest::newRow("the target itself") << 0.0f << 0.0;
        QTest::newRow("half a metre ahead") << 0.5f << 0.5;
        QTest::newRow("3 m behind") << -3.0f << 3.0;
        QTest::newRow("off the diagram") << 10.5f << 10.5;
    }

    void anAttemptIsScoredAgainstTheTarget()
    {
        QFETCH(float, offset);
        QFETCH(double, rms);
        Challenge c;
        c.startGenerated(4711, TargetKind::Position, 2);
        QCOMPARE(c.unit(), QStringLiteral("m"));
        QVERIFY(!c.lastScore());
        QVERIFY(!c.lastFindings());
        // The targets stay within 8 m: 10.5 m off is beyond their size.
        QVERIFY(SizeOf(c.target()) > 1.0 && SizeOf(c.target()) <= 8.0);
        const std::optional<ChallengeScore> score = c.scoreAttempt(Attempt(c, offset));
        QVERIFY(score);
        // Float samples a few metres large: the offset holds to about 1e-6 m.
        QVERIFY(std::fabs(score->rms - rms) < 1e-5);
        QVERIFY2(std::fabs(score->percent - PercentOff(c, offset)) < 1e-4, qPrintable(QString::number(score->percent)));
        if (offset == 0.0f)
            QCOMPARE(score->percent, 100.0);
        if (offset > 10.0f)
            QCOMPARE(score->percent, 0.0);
        QCOMPARE(c.lastScore()->percent, score->percent);
        QCOMPARE(c.bestScore()->percent, score->percent);
        // The findings of the same attempt come with the score.
        QVERIFY(c.lastFindings());
        QVERIFY(SameFindings(*c.lastFindings(), FindDifferences(c.target(), Attempt(c, offset).sCurve, c.scale())));
    }

    // The scale of the task sets the floor of the yardstick, a tenth of it
    // (matchscore.h); the window's scale while driving does not.
    void theScaleIsTheTasksNotTheWindows_data()
    {
        QTest::addColumn<bool>("generated");
        QTest::addColumn<double>("percent"); // negative: PercentOff(c, 2), above the floor
        QTest::newRow("a generated target") << true << -1.0;
        // 0.5 m/s throughout, 0.5 m/s off: against the task's floor of 1 m/s
        // 50 %, against the window's 2.5 m/s it would be 80 %.
        QTest::newRow("a target slower than the floor") << false << 50.0;
    }

    void theScaleIsTheTasksNotTheWindows()
    {
        QFETCH(bool, generated);
        QFETCH(double, percent);
        Challenge c;
        if (generated)
            c.startGenerated(4711, TargetKind::Velocity, 1);
        else
            c.startFromMotion(Cruise(0.5f), DiagramV);
        const float offset = generated ? 2.0f : 0.5f;
        MotionRecord attempt = Attempt(c, offset);
        attempt.vScale = 25.0f; // "kleiner skalieren" while driving
        const double expected = percent < 0.0 ? PercentOff(c, offset) : percent;
        QVERIFY2(std::fabs(c.scoreAttempt(attempt)->percent - expected) < 1e-4,
                 qPrintable(QString::number(c.lastScore()->percent)));
        QCOMPARE(c.scale(), 10.0f);
    }

    void theBestScoreKeepsTheMaximumOfTheTask()
    {
        Challenge c;
        c.startGenerated(4711, TargetKind::Velocity, 2);
        // Offsets and the best so far; the percents are the target's (they
        // were 80 %, 95 %, 95 % against the scale).
        const std::vector<std::pair<float, float>> attempts = {{2.0f, 2.0f}, {0.5f, 0.5f}, {1.0f, 0.5f}};
        for (const auto &[offset, best] : attempts) {
            c.scoreAttempt(Attempt(c, offset));
            QVERIFY(std::fabs(c.bestScore()->percent - PercentOff(c, best)) < 1e-4);
        }
        QVERIFY(std::fabs(c.lastScore()->percent - PercentOff(c, 1.0)) < 1e-4);
        QVERIFY(c.lastScore()->percent < c.bestScore()->percent);

        // Another task has a best of its own; the first one's waits.
        c.startGenerated(4712, TargetKind::Velocity, 2);
        QVERIFY(!c.bestScore());
        c.scoreAttempt(Attempt(c, 0.0f));
        QVERIFY(c.lastFindings());
        c.startGenerated(4711, TargetKind::Position, 2);
        QVERIFY(!c.bestScore());
        QVERIFY(!c.lastFindings()); // a new task, no attempt yet
        c.startGenerated(4711, TargetKind::Velocity, 3);
        QVERIFY(!c.bestScore());

        // The end takes the last attempt's findings along.
        c.scoreAttempt(Attempt(c, 0.0f));
        QVERIFY(c.lastFindings());
        c.end();
        QVERIFY(!c.active());
        QVERIFY(!c.bestScore());
        QVERIFY(!c.lastFindings());
        QVERIFY(!c.scoreAttempt(MotionRecord{}));
        QCOMPARE(c.title(), QString());

        c.startGenerated(4711, TargetKind::Velocity, 2);
        QVERIFY(!c.lastScore());
        QVERIFY(!c.lastFindings());
        QVERIFY(std::fabs(c.bestScore()->percent - PercentOff(c, 0.5)) < 1e-4);
        c.scoreAttempt(Attempt(c, 4.0f));
        QVERIFY(std::fabs(c.lastScore()->percent - PercentOff(c, 4.0)) < 1e-4);
        QVERIFY(std::fabs(c.bestScore()->percent - PercentOff(c, 0.5)) < 1e-4);
        c.startGenerated(4712, TargetKind::Velocity, 2);
        QCOMPARE(c.bestScore()->percent, 100.0);
    }

    void aHandedOverMotionIsATask_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QString>("unit");
        QTest::newRow("s") << int(DiagramS) << QStringLiteral("m");
        QTest::newRow("v") << int(DiagramV) << QStringLiteral("m/s");
        QTest::newRow("a") << int(DiagramA) << QStringLiteral("m/s²");
    }

    void aHandedOverMotionIsATask()
    {
        QFETCH(int, diagram);
        QFETCH(QString, unit);
        const DiagramId id = DiagramId(diagram);
        // Pointer to the curve of the tested diagram, so the same checks run for s, v and a.
        const Curve MotionRecord::*curve = RuleOf(id).curve;
        const MotionRecord teacher = Swing(4.0);
        Challenge c;
        c.startFromMotion(teacher, id);
        QVERIFY(c.active());
        QCOMPARE(c.diagram(), id);
        QVERIFY(SameCurve(c.target(), teacher.*curve));
        QVERIFY(!c.seed());
        QCOMPARE(c.title(), QStringLiteral("Aufgabe: vorgegebene Bewegung"));
        QCOMPARE(c.unit(), unit);

        QCOMPARE(c.scoreAttempt(teacher)->percent, 100.0);
        QCOMPARE(c.scoreAttempt(teacher)->rms, 0.0);
        // A motion that was never driven is scored like an all-zero curve on the teacher's scale
        // for this diagram. value() throws if there is no score, where -> would not check.
        const MatchScore still = c.scoreAttempt(MotionRecord{}).value();
        QCOMPARE(still.rms, ScoreAttempt(teacher.*curve, Curve{}, teacher.*RuleOf(id).scale).rms);
        QCOMPARE(c.bestScore()->percent, 100.0);

        // The same motion handed over again is the same task; another is not.
        c.startFromMotion(Swing(4.0), id);
        QCOMPARE(c.bestScore()->percent, 100.0);
        c.startFromMotion(Swing(3.0), id);
        QVERIFY(!c.bestScore());
        // A generated task in between sets the seed; handing over a motion must clear it again.
        c.startGenerated(4711, TargetKind::Position, 1);
        QVERIFY(c.seed());
        c.startFromMotion(teacher, id);
        QVERIFY(!c.seed());
    }

    void startingClearsTheMotionInOneStep_data()
    {
        QTest::addColumn<bool>("command");
        QTest::newRow("a motion handed over, then cleared") << false;
        QTest::newRow("the lesson's command") << true;
    }

    void startingClearsTheMotionInOneStep()
    {
        QFETCH(bool, command);
        ManualRunClock clock;
        Lesson lesson(clock);
        const MotionRecord teacher = Swing(4.0);
        lesson.openCurves(CurvesOf(teacher), QStringLiteral("Öffnen"));
        std::vector<QString> steps;
        lesson.setStepListener([&](const EditStep &s) { steps.push_back(s.text); });

        Challenge c;
        if (command) {
            lesson.startChallengeFromMotion(DiagramV);
        } else {
            c.startFromMotion(lesson.motion(), DiagramV);
            Challenge::clearMotion(lesson);
        }
        const Challenge &started = command ? lesson.challenge() : c;
        QVERIFY(started.active());
        QCOMPARE(steps.size(), size_t(1));
        QCOMPARE(steps[0], QStringLiteral("Fahraufgabe"));
        QVERIFY(lesson.document().curves() == Curves{});
        QVERIFY(SameCurve(started.target(), teacher.vCurve));
    }

    // A generated task is made for 10 s and the scales 10 and brings them
    // along, in the one step; a task from the motion keeps the motion's world.
    void aGeneratedTaskBringsItsWorld()
    {
        ManualRunClock clock;
        Lesson lesson(clock);
        MotionWorld long_;
        long_.duration = 60.0f;
        long_.scales = {100.0f, 5.0f, 1.0f};
        long_.speedUnit = SpeedUnit::KilometresPerHour;
        lesson.setWorld(long_);
        std::vector<EditStep> steps;
        lesson.setStepListener([&](const EditStep &s) { steps.push_back(s); });
        lesson.startChallengeFromMotion(DiagramV);
        QVERIFY(lesson.document().world() == long_);
        lesson.startChallenge(31281, TargetKind::Velocity, 2);
        MotionWorld task;
        task.speedUnit = SpeedUnit::KilometresPerHour;
        QVERIFY(lesson.document().world() == task);
        QCOMPARE(lesson.motion().timeStep, lesson.challenge().targetMotion().timeStep);
        QCOMPARE(steps.size(), size_t(1)); // the motion was already zero: the world is the step
        QVERIFY(steps[0].worldBefore == long_ && steps[0].worldAfter == task);
    }

    // A recording that ends during a challenge is an attempt: the change that
    // ends it carries its score and repaints the target's diagram.
    void aFinishedAttemptReportsItsScore_data()
    {
        QTest::addColumn<bool>("challenge");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<Ending>("ending");
        QTest::newRow("the last tick of a recording") << true << true << Ending::LastTick;
        QTest::newRow("Esc during a recording") << true << true << Ending::Esc;
        QTest::newRow("a press in a diagram during a recording") << true << true << Ending::PressInDiagram;
        QTest::newRow("no attempt: the end of a playback") << true << false << Ending::LastTick;
        QTest::newRow("no attempt: a recording without a challenge") << false << true << Ending::LastTick;
    }

    void aFinishedAttemptReportsItsScore()
    {
        QFETCH(bool, challenge);
        QFETCH(bool, recording);
        QFETCH(Ending, ending);
        ManualRunClock clock;
        clock.set(10.0);
        Lesson lesson(clock);
        if (challenge)
            lesson.startChallenge(4711, TargetKind::Velocity, 1);
        if (recording)
            lesson.holdGauge(DiagramV, {0, -30, 0}); // 4 m/s
        else
            lesson.play();
        clock.set(12.0);
        lesson.tick({0, -30, 0});
        QVERIFY(lesson.run().isRunning());

        Heard heard(lesson);
        switch (ending) {
        case Ending::LastTick:
            clock.set(30.0);
            lesson.tick({0, -30, 0});
            break;
        case Ending::Esc:
            lesson.endRun();
            break;
        case Ending::PressInDiagram:
            lesson.pressDiagram(DiagramS, 10, 10, false);
            break;
        }
        QVERIFY(!lesson.run().isRunning());
        QCOMPARE(heard.changes.size(), size_t(1));
        const LessonChange &change = heard.changes[0];
        const bool scored = challenge && recording;
        QCOMPARE(bool(change.score), scored);
        QCOMPARE(change.layers.has(DiagramV), scored);
        QCOMPARE(bool(lesson.challenge().lastScore()), scored);
        if (!scored)
            return;
        // The score of the motion as the recording left it, against the task's target.
        const Challenge &c = lesson.challenge();
        const MatchScore expected = ScoreAttempt(c.target(), lesson.motion().vCurve, c.scale());
        QCOMPARE(change.score->rms, expected.rms);
        QCOMPARE(change.score->percent, expected.percent);
        QCOMPARE(c.lastScore()->rms, expected.rms);
        QVERIFY(expected.rms > 0.0);
        QVERIFY(c.lastFindings());
        QVERIFY(SameFindings(*c.lastFindings(), FindDifferences(c.target(), lesson.motion().vCurve, c.scale())));
    }
};

QTEST_GUILESS_MAIN(TestChallenge)
#include "tst_challenge.moc"
