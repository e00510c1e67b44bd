// Tests of the generated challenge targets: in range and drivable for many
// seeds at every kind and difficulty, from where the car stands when a
// challenge begins, made of the sections they claim, the same for the same
// seed and different for different seeds.
#include "targetgen.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>

Q_DECLARE_METATYPE(TargetKind)

namespace {

constexpr int Seeds = 2000;
// 80 % of the fine scale 10 of every diagram and gauge bar.
constexpr double Limit = 8.0;
// Samples are below 8 in size, so each carries at most half a float ulp,
// 4.8e-7; a second difference 1, -2, 1 of three of them at most four times
// that. Exact polynomials, sampled, stay within this of their shape.
constexpr double Noise = 2e-6;

double MaxAbs(const Curve &c)
{
    double m = 0.0;
    for (float x : c)
        m = std::max(m, std::abs(double(x)));
    return m;
}

// The first sample beyond limit in size, or -1.
int FirstBeyond(const Curve &c, double limit)
{
    for (int i = 0; i < SampleCount; ++i)
        if (!(std::abs(double(c[i])) <= limit))
            return i;
    return -1;
}

bool SameCurve(const Curve &a, const Curve &b) { return std::memcmp(a.data(), b.data(), sizeof(Curve)) == 0; }

bool SameTarget(const ChallengeTarget &a, const ChallengeTarget &b)
{
    return a.kind == b.kind && a.difficulty == b.difficulty && SameCurve(a.motion.sCurve, b.motion.sCurve)
        && SameCurve(a.motion.vCurve, b.motion.vCurve) && SameCurve(a.motion.aCurve, b.motion.aCurve)
        && a.sectionCount == b.sectionCount && a.sectionStart == b.sectionStart && a.sectionShape == b.sectionShape;
}

// Empty when section k of the target curve has the shape it claims, else why not.
QString ShapeMismatch(const ChallengeTarget &t, int k)
{
    const Curve &c = TargetCurve(t);
    const int from = t.sectionStart[k];
    const int to = t.sectionStart[k + 1] - 1; // the next section owns the joint
    double d1 = 0.0, d2Sum = 0.0, d2Min = 1e9, d2Max = -1e9;
    for (int i = from + 1; i < to; ++i) {
        const double d2 = double(c[i + 1]) - 2.0 * double(c[i]) + double(c[i - 1]);
        d2Sum += d2;
        d2Min = std::min(d2Min, d2);
        d2Max = std::max(d2Max, d2);
    }
    d1 = (double(c[to]) - double(c[from])) / (to - from);
    const double d2Mean = d2Sum / (to - from - 1);
    switch (t.sectionShape[k]) {
    case SectionShape::Constant:
        for (int i = from; i <= to; ++i)
            if (c[i] != c[from])
                return QStringLiteral("not constant at %1").arg(i);
        return {};
    case SectionShape::Linear:
        if (std::max(std::abs(d2Min), std::abs(d2Max)) > Noise)
            return QStringLiteral("bent: second differences up to %1").arg(std::max(std::abs(d2Min), std::abs(d2Max)));
        if (std::abs(d1) < 1e-3)
            return QStringLiteral("level, slope per sample %1").arg(d1);
        return {};
    case SectionShape::Quadratic:
        if (d2Max - d2Mean > Noise || d2Mean - d2Min > Noise)
            return QStringLiteral("second differences %1..%2").arg(d2Min).arg(d2Max);
        if (std::abs(d2Mean) < 3.0 * Noise)
            return QStringLiteral("hardly bent: %1").arg(d2Mean);
        return {};
    }
    return QStringLiteral("unknown shape");
}

} // namespace

class TestTargetGen : public QObject {
    Q_OBJECT

private slots:
    void targetsCanBeDriven_data();
    void targetsCanBeDriven();
    void drivenFromWhereTheCarStands_data();
    void drivenFromWhereTheCarStands();
    void sameSeedSameTarget_data();
    void sameSeedSameTarget();
    void differentSeedsDifferentTargets_data();
    void differentSeedsDifferentTargets();
    void task4711();
    void difficultyIsClamped();
};

namespace {

void AddKindsAndDifficulties()
{
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<int>("difficulty");
    for (int d = 1; d <= 3; ++d) {
        QTest::addRow("position, difficulty %d", d) << TargetKind::Position << d;
        QTest::addRow("velocity, difficulty %d", d) << TargetKind::Velocity << d;
    }
}

} // namespace

void TestTargetGen::targetsCanBeDriven_data() { AddKindsAndDifficulties(); }

// Whatever the seed: the curves are what the rules make of the target, every
// one of them stays within 80 % of its scale (a kink or a jump would show as
// a spike of a, so this also says the target is smooth enough to follow), and
// the sections are as many, as long and as shaped as the difficulty says.
// The seeds include the rare ones whose drawn plans all drive too far and end
// slowed down (534 and 546 for position at difficulty 1).
void TestTargetGen::targetsCanBeDriven()
{
    QFETCH(TargetKind, kind);
    QFETCH(int, difficulty);
    static constexpr int minCount[] = {2, 4, 6};
    static constexpr int maxCount[] = {3, 5, 8};
    static constexpr int minLength[] = {150, 90, 60}; // 2 s, 1.2 s, 0.8 s

    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const ChallengeTarget t = GenerateTarget(seed, kind, difficulty);
        const QString where = QStringLiteral("seed %1: ").arg(seed);
        QCOMPARE_EQ(t.kind, kind);
        QCOMPARE_EQ(t.difficulty, difficulty);
        QCOMPARE_EQ(t.motion.timeStep, 0.013333334f);
        QCOMPARE_EQ(t.motion.sScale, 10.0f);
        QCOMPARE_EQ(t.motion.vScale, 10.0f);
        QCOMPARE_EQ(t.motion.aScale, 10.0f);

        MotionRecord derived = t.motion;
        if (kind == TargetKind::Position)
            DeriveFromS(derived);
        else
            DeriveFromV(derived);
        QVERIFY2(SameCurve(derived.sCurve, t.motion.sCurve) && SameCurve(derived.vCurve, t.motion.vCurve)
                     && SameCurve(derived.aCurve, t.motion.aCurve),
                 qPrintable(where + "curves not derived from the target"));

        QVERIFY2(MaxAbs(t.motion.sCurve) <= Limit, qPrintable(where + QString::number(MaxAbs(t.motion.sCurve))));
        QVERIFY2(MaxAbs(t.motion.vCurve) <= Limit, qPrintable(where + QString::number(MaxAbs(t.motion.vCurve))));
        QVERIFY2(MaxAbs(t.motion.aCurve) <= Limit, qPrintable(where + QString::number(MaxAbs(t.motion.aCurve))));

        QVERIFY2(t.sectionCount >= minCount[difficulty - 1] && t.sectionCount <= maxCount[difficulty - 1],
                 qPrintable(where + QString::number(t.sectionCount)));
        QCOMPARE_EQ(t.sectionStart[0], 0);
        QCOMPARE_EQ(t.sectionStart[t.sectionCount], SampleCount);
        for (int k = 0; k < t.sectionCount; ++k) {
            QVERIFY2(t.sectionStart[k + 1] - t.sectionStart[k] >= minLength[difficulty - 1],
                     qPrintable(where + QStringLiteral("section %1 too short").arg(k)));
            const QString mismatch = ShapeMismatch(t, k);
            QVERIFY2(mismatch.isEmpty(), qPrintable(where + QStringLiteral("section %1: ").arg(k) + mismatch));
        }
    }
}

// A challenge puts the motion back to zero, so the car stands at 0 when the
// pupil begins: a position target starts there, and a velocity target's s is
// what the v gauge records from there, the running sum of its v from 0. That
// motion, not one shifted to wherever the target would fit, must keep the
// car on the track and the gauges off their end stops: every sample of s, v
// and a within 80 % of the fine scale. Each row holds 200 task numbers and
// more: 1..200 with large ones and the rare ones that end slowed down, and
// the task of the classroom trial with its neighbours. Aufgabe 31281, v,
// leicht, was 2.2 m/s for the first 5.4 s; from 0 the car reached the end of
// the track at 4.55 s.
void TestTargetGen::drivenFromWhereTheCarStands_data()
{
    QTest::addColumn<TargetKind>("kind");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QList<std::uint32_t>>("seeds");
    const auto range = [](std::uint32_t first, std::uint32_t count, QList<std::uint32_t> more) {
        for (std::uint32_t seed = first; seed < first + count; ++seed)
            more.append(seed);
        return more;
    };
    const QList<std::uint32_t> large = {4711u, 65536u, 999999u, 2147483647u, 2147483648u, 4294967295u};
    static const char *const names[] = {"leicht", "mittel", "schwer"};
    for (int d = 1; d <= 3; ++d) {
        QTest::addRow("s, %s: 1..200 and large numbers", names[d - 1])
            << TargetKind::Position << d << range(1, 200, d == 1 ? large + QList<std::uint32_t>{534u, 546u} : large);
        QTest::addRow("v, %s: 1..200 and large numbers", names[d - 1])
            << TargetKind::Velocity << d << range(1, 200, d == 1 ? large + QList<std::uint32_t>{3081u} : large);
    }
    QList<std::uint32_t> classroom = {31281u};
    for (std::uint32_t seed = 31182; seed <= 31381; ++seed)
        if (seed != 31281)
            classroom.append(seed);
    QTest::addRow("v, leicht: Aufgabe 31281 of the classroom trial and its neighbours")
        << TargetKind::Velocity << 1 << classroom;
}

void TestTargetGen::drivenFromWhereTheCarStands()
{
    QFETCH(TargetKind, kind);
    QFETCH(int, difficulty);
    QFETCH(QList<std::uint32_t>, seeds);
    for (std::uint32_t seed : seeds) {
        const ChallengeTarget t = GenerateTarget(seed, kind, difficulty);
        const QString where = QStringLiteral("seed %1: ").arg(seed);
        // The motion as a pupil who follows the target drives it, from the
        // zero motion the challenge leaves.
        MotionRecord drive;
        drive.timeStep = t.motion.timeStep;
        if (kind == TargetKind::Position) {
            drive.sCurve = t.motion.sCurve;
            QVERIFY2(drive.sCurve[0] == 0.0f, qPrintable(where + QStringLiteral("starts at %1 m").arg(drive.sCurve[0])));
            DeriveFromS(drive);
        } else {
            drive.vCurve = t.motion.vCurve;
            DeriveFromV(drive);
        }
        for (const auto &[curve, name] : {std::pair{&MotionRecord::sCurve, "s"}, std::pair{&MotionRecord::vCurve, "v"},
                                          std::pair{&MotionRecord::aCurve, "a"}}) {
            const int i = FirstBeyond(drive.*curve, Limit);
            if (i >= 0)
                QFAIL(qPrintable(where + QStringLiteral("%1 = %2 at sample %3").arg(QLatin1String(name)).arg((drive.*curve)[std::size_t(i)]).arg(i)));
        }
        // And the diagrams show the target as that motion.
        QVERIFY2(SameCurve(drive.sCurve, t.motion.sCurve) && SameCurve(drive.vCurve, t.motion.vCurve)
                     && SameCurve(drive.aCurve, t.motion.aCurve),
                 qPrintable(where + "the target is not the motion driven from 0"));
    }
}

void TestTargetGen::sameSeedSameTarget_data() { AddKindsAndDifficulties(); }

void TestTargetGen::sameSeedSameTarget()
{
    QFETCH(TargetKind, kind);
    QFETCH(int, difficulty);
    for (std::uint32_t seed : {0u, 1u, 4711u, 65535u, 4294967295u}) {
        const ChallengeTarget first = GenerateTarget(seed, kind, difficulty);
        // Another target in between, so that nothing left over from one call
        // can shape the next.
        GenerateTarget(seed + 1, kind, difficulty);
        QVERIFY2(SameTarget(first, GenerateTarget(seed, kind, difficulty)), qPrintable(QString::number(seed)));
    }
}

void TestTargetGen::differentSeedsDifferentTargets_data() { AddKindsAndDifficulties(); }

void TestTargetGen::differentSeedsDifferentTargets()
{
    QFETCH(TargetKind, kind);
    QFETCH(int, difficulty);
    // The target curve and where it starts tell targets apart for the class.
    QSet<QByteArray> seen;
    for (std::uint32_t seed = 0; seed < Seeds; ++seed) {
        const ChallengeTarget t = GenerateTarget(seed, kind, difficulty);
        const QByteArray key(reinterpret_cast<const char *>(TargetCurve(t).data()), sizeof(Curve));
        QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("seed %1 repeats an earlier target").arg(seed)));
        seen.insert(key);
    }
    // Neighbouring task numbers and the other kind of the same number differ too.
    QVERIFY(!SameCurve(TargetCurve(GenerateTarget(4711, kind, difficulty)), TargetCurve(GenerateTarget(4712, kind, difficulty))));
    const TargetKind other = kind == TargetKind::Position ? TargetKind::Velocity : TargetKind::Position;
    QVERIFY(!SameCurve(GenerateTarget(4711, kind, difficulty).motion.sCurve, GenerateTarget(4711, other, difficulty).motion.sCurve));
}

// Task numbers go round a class and into worksheets, so a number has to keep
// its curve from one version and one computer to the next. These are the
// values task 4711 at difficulty 2 has since targets start where the car
// stands. Before, the position target began at 5.74 m and the velocity one at
// 6.46 m; driven from 0, that v took the car to -10.6 m at 5 s, off the
// track. A change to the generator that moves them hands every class new
// tasks under old numbers.
void TestTargetGen::task4711()
{
    const ChallengeTarget s = GenerateTarget(4711, TargetKind::Position, 2);
    QCOMPARE_EQ(s.sectionCount, 4);
    QCOMPARE_EQ(s.sectionStart, (std::array<int, TargetMaxSections + 1>{0, 175, 345, 540, 750}));
    QCOMPARE_EQ(s.sectionShape[0], SectionShape::Quadratic);
    QCOMPARE_EQ(s.sectionShape[1], SectionShape::Quadratic);
    QCOMPARE_EQ(s.sectionShape[2], SectionShape::Quadratic);
    QCOMPARE_EQ(s.sectionShape[3], SectionShape::Constant);
    QCOMPARE_EQ(s.motion.sCurve[0], 0.0f);
    QCOMPARE_EQ(s.motion.vCurve[0], -3.31428576f);
    QCOMPARE_EQ(s.motion.sCurve[375], -0.735487163f);
    QCOMPARE_EQ(s.motion.vCurve[375], -5.53395128f);
    QCOMPARE_EQ(s.motion.sCurve[749], -6.84133339f);

    const ChallengeTarget v = GenerateTarget(4711, TargetKind::Velocity, 2);
    QCOMPARE_EQ(v.sectionCount, 4);
    QCOMPARE_EQ(v.sectionStart, (std::array<int, TargetMaxSections + 1>{0, 145, 385, 560, 750}));
    QCOMPARE_EQ(v.sectionShape[0], SectionShape::Constant);
    QCOMPARE_EQ(v.sectionShape[1], SectionShape::Linear);
    QCOMPARE_EQ(v.sectionShape[2], SectionShape::Constant);
    QCOMPARE_EQ(v.sectionShape[3], SectionShape::Linear);
    QCOMPARE_EQ(v.motion.vCurve[0], -1.32f);
    QCOMPARE_EQ(v.motion.vCurve[375], 1.64125001f);
    QCOMPARE_EQ(v.motion.vCurve[749], -2.45763159f);
    QCOMPARE_EQ(v.motion.sCurve[0], 0.0f);
    QCOMPARE_EQ(v.motion.sCurve[749], 1.43916202f);
}

void TestTargetGen::difficultyIsClamped()
{
    QVERIFY(SameTarget(GenerateTarget(4711, TargetKind::Velocity, 0), GenerateTarget(4711, TargetKind::Velocity, 1)));
    QVERIFY(SameTarget(GenerateTarget(4711, TargetKind::Position, -3), GenerateTarget(4711, TargetKind::Position, 1)));
    QVERIFY(SameTarget(GenerateTarget(4711, TargetKind::Position, 7), GenerateTarget(4711, TargetKind::Position, 3)));
}

QTEST_APPLESS_MAIN(TestTargetGen)
#include "tst_targetgen.moc"
