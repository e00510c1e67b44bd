// Formulas: numbers with a comma or a point, the signs and functions offered,
// pieces over time ranges, against hand values; every kind of mistake with
// its place and German message and no value; a formula's motion by the
// diagram's rule.
#include "formula.h"

#include "motionworld.h"

#include <QtTest>

#include <cmath>

// Runs formulas and typed start values through the parser and compares results with numbers worked
// out by hand and German messages spelled out in full. Qt Test calls a function ending in _data
// first, then runs its partner once for each row, and QFETCH picks the columns by name. The class
// has no fields, so no test depends on another or on their order. Values, mistakes and motions are
// separate groups; the last test turns a list of pieces into text and sends that text back through
// EvaluateFormula. A changed message wording or character position in the parser shows up here as
// a failing row.
class TestFormula : public QObject {
    Q_OBJECT

private slots:
    void valuesAgainstHandValues_data()
    {
        // Cells must have exactly the column's type, which is why whole numbers are written 0.0
        // and 5.0: an int would not be accepted for a double column.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("value");
        QTest::newRow("a decimal comma") << QStringLiteral("2,5") << 0.0 << 2.5;
        QTest::newRow("a decimal point and the dot for times") << QStringLiteral("2.5·t") << 2.0 << 5.0;
        QTest::newRow("× and the minus sign") << QStringLiteral("3 × t − 1") << 2.0 << 5.0;
        QTest::newRow("a power and a division") << QStringLiteral("t^2/2") << 3.0 << 4.5;
        // The power binds tighter than the sign: at t = 3 this is -(3^2) = -9, not (-3)^2 = 9.
        QTest::newRow("the minus before a power: -(t^2)") << QStringLiteral("-t^2") << 3.0 << -9.0;
        // (8/2)/2 = 2; grouping from the right would give 8/(2/2) = 8.
        QTest::newRow("divisions from the left") << QStringLiteral("8/2/2") << 0.0 << 2.0;
        QTest::newRow("parentheses") << QStringLiteral("(1 + t) * (1 - t)") << 0.5 << 0.75;
        QTest::newRow("sin of π/2") << QStringLiteral("sin(π/2)") << 0.0 << 1.0;
        QTest::newRow("cos of pi") << QStringLiteral("cos(pi)") << 0.0 << -1.0;
        QTest::newRow("tan of t") << QStringLiteral("tan(t)") << 1.0 << std::tan(1.0);
        // The minus inside abs is the typographic sign U+2212, not the keyboard hyphen, and must
        // work as a sign in front of a number too: 4 + 3 = 7.
        QTest::newRow("sqrt and abs") << QStringLiteral("sqrt(16) + abs(−3)") << 0.0 << 7.0;
        QTest::newRow("exp of ln") << QStringLiteral("exp(ln(t))") << 5.0 << 5.0;
        QTest::newRow("e") << QStringLiteral("e^t") << 2.0 << std::exp(2.0);
        QTest::newRow("v(t) = in front, the first piece") << QStringLiteral("v(t) = 2 für t < 3; 2 − (t − 3) sonst") << 2.9 << 2.0;
        QTest::newRow("the second piece from its bound") << QStringLiteral("v(t) = 2 für t < 3; 2 − (t − 3) sonst") << 3.0 << 2.0;
        // At 4.5 the first condition fails and the second piece gives 2 - (4.5 - 3) = 0.5.
        QTest::newRow("the second piece later") << QStringLiteral("v(t) = 2 für t < 3; 2 − (t − 3) sonst") << 4.5 << 0.5;
        QTest::newRow("a range between two bounds") << QStringLiteral("0 für t < 1; t für 1 ≤ t < 2; 2 sonst") << 1.5 << 1.5;
        QTest::newRow("its lower bound belongs to it") << QStringLiteral("0 für t < 1; t für 1 ≤ t < 2; 2 sonst") << 1.0 << 1.0;
        QTest::newRow("its upper bound does not") << QStringLiteral("0 für t < 1; t für 1 ≤ t < 2; 2 sonst") << 2.0 << 2.0;
        // Probed on the bound itself, where the pieces differ: <= still holds at 2.5 and gives 1,
        // while a strict comparison would fall through to 0.
        QTest::newRow("bounds with a comma, <= typed") << QStringLiteral("1 für t <= 2,5; 0 für t > 2,5") << 2.5 << 1.0;
        // A falling chain of bounds is accepted as well. Both signs are strict, so t = 5 lies
        // outside and the last piece gives 0.
        QTest::newRow("a range written downwards") << QStringLiteral("1 für 5 > t > 1; 0 sonst") << 5.0 << 0.0;
        QTest::newRow("a negative bound") << QStringLiteral("3 für t ≥ -1") << 0.0 << 3.0;
    }
    void valuesAgainstHandValues()
    {
        QFETCH(QString, text);
        QFETCH(double, t);
        QFETCH(double, value);
        // One time in, so exactly one value must come out. The size is compared before values[0]
        // is read, because a failed QCOMPARE leaves the function and so keeps the index in range.
        const FormulaValues got = EvaluateFormula(text, {t});
        QVERIFY2(got.ok, qPrintable(got.message));
        QVERIFY(got.message.isEmpty());
        QCOMPARE(got.values.size(), size_t(1));
        // Rows such as sin(π/2) and exp(ln(5)) carry rounding error, so an exact comparison would
        // be too strict. 17 significant digits print a double without loss if the check fails.
        QVERIFY2(std::fabs(got.values[0] - value) < 1e-12, qPrintable(QString::number(got.values[0], 'g', 17)));
    }

    // Each mistake: its message, its place, and no value at all.
    void mistakesAreToldAndGiveNothing_data()
    {
        // Positions count characters from 1, so in "2·t + sinn(t)" the name starts at 7. Position
        // 0 goes with the messages that name no character: an empty formula, or a failure found at
        // a certain time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("message");
        QTest::newRow("an unknown name") << QStringLiteral("2·t + sinn(t)") << 7 << QStringLiteral("Zeichen 7: unbekannter Name „sinn“");
        QTest::newRow("a function muparser has but the program does not offer") << QStringLiteral("sum(t)") << 1
            << QStringLiteral("Zeichen 1: unbekannter Name „sum“");
        // The place is that of the opening parenthesis left without a partner, not the end of the
        // text.
        QTest::newRow("a parenthesis not closed") << QStringLiteral("3 · (2 + t") << 5 << QStringLiteral("Zeichen 5: Klammer fehlt");
        QTest::newRow("a parenthesis closed that was not opened") << QStringLiteral("2 + t)") << 6
            << QStringLiteral("Zeichen 6: Klammer „)“ ohne „(“");
        // A comma is a decimal mark only directly between digits; here a blank follows it, so it
        // is refused rather than read as an argument separator.
        QTest::newRow("a comma that is no decimal mark") << QStringLiteral("sin(1, 2)") << 6
            << QStringLiteral("Zeichen 6: unerwartetes Zeichen „,“");
        QTest::newRow("a comparison outside a condition") << QStringLiteral("t > 2") << 3
            << QStringLiteral("Zeichen 3: unerwartetes Zeichen „>“");
        QTest::newRow("a sign muparser would take") << QStringLiteral("t ? 1 : 0") << 3
            << QStringLiteral("Zeichen 3: unerwartetes Zeichen „?“");
        QTest::newRow("muparser's own constant") << QStringLiteral("_pi") << 1 << QStringLiteral("Zeichen 1: unerwartetes Zeichen „_“");
        // The text has three characters, so the place is one past its end. Code that marks the
        // mistake in the text has to cope with that.
        QTest::newRow("an end too early") << QStringLiteral("2 +") << 4 << QStringLiteral("Zeichen 4: hier fehlt noch ein Teil der Formel");
        QTest::newRow("two values side by side") << QStringLiteral("2 t") << 3 << QStringLiteral("Zeichen 3: „t“ steht hier falsch");
        QTest::newRow("a function without parentheses") << QStringLiteral("1 + sin") << 5 << QStringLiteral("Zeichen 5: nach „sin“ fehlt „(“");
        QTest::newRow("nothing") << QStringLiteral("  ") << 0 << QStringLiteral("Die Formel ist leer.");
        QTest::newRow("only the name in front") << QStringLiteral("v(t) =") << 0 << QStringLiteral("Die Formel ist leer.");
        QTest::newRow("a piece without an expression") << QStringLiteral("für t < 3") << 1 << QStringLiteral("Zeichen 1: hier fehlt ein Ausdruck");
        // The bound x is the eleventh character; the ü counts as one character, not as its two
        // UTF-8 bytes.
        QTest::newRow("an unreadable condition") << QStringLiteral("1 für t < x") << 11
            << QStringLiteral("Zeichen 11: die Bedingung ist nicht lesbar (etwa „t < 3“ oder „2 ≤ t < 5“)");
        QTest::newRow("a piece after one without a condition") << QStringLiteral("1; 2 für t < 3") << 4
            << QStringLiteral("Zeichen 4: nach einem Abschnitt ohne Bedingung gilt keiner mehr");
        // The pieces cover the first two of the three times, 0 and 1.5; 4.5 is the first one left
        // over and is named with a decimal comma.
        QTest::newRow("a time no piece holds") << QStringLiteral("1 für t < 3") << 0
            << QStringLiteral("Für t = 4,5 s gilt keiner der Abschnitte.");
        QTest::newRow("a division by 0") << QStringLiteral("1/(t − 4,5)") << 0 << QStringLiteral("Division durch 0 bei t = 4,5 s");
        // There is no t in this formula, so it fails at the first time asked for, which is 0.
        QTest::newRow("a division by the number 0") << QStringLiteral("2 + 1/0") << 0 << QStringLiteral("Division durch 0 bei t = 0 s");
        // 0/0 yields NaN, yet the division is what gets reported, not the message for values that
        // are not finite.
        QTest::newRow("0 / 0") << QStringLiteral("t/t") << 0 << QStringLiteral("Division durch 0 bei t = 0 s");
        QTest::newRow("a root of a negative number") << QStringLiteral("sqrt(t − 2)") << 0 << QStringLiteral("Wert nicht endlich bei t = 0 s");
        QTest::newRow("a logarithm of 0") << QStringLiteral("ln(t)") << 0 << QStringLiteral("Wert nicht endlich bei t = 0 s");
        // exp(20 · 1.5) is about 1e13 and fits, but exp(20 · 4.5) = exp(90) is about 1.2e39, above
        // the largest float of about 3.4e38. A double would still hold it, so the limit is that of
        // the float curves.
        QTest::newRow("a value beyond any float") << QStringLiteral("exp(20·t)") << 0 << QStringLiteral("Wert zu groß bei t = 4,5 s");
    }
    void mistakesAreToldAndGiveNothing()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, message);
        // Three times let a row fail at the start (0) or only at the end (4.5), after earlier
        // values could already be computed.
        const FormulaValues got = EvaluateFormula(text, {0.0, 1.5, 4.5});
        QVERIFY(!got.ok);
        // The result is all or nothing: 1/(t − 4,5) has finite values at 0 and 1.5, and they must
        // not be handed out.
        QVERIFY(got.values.empty());
        QCOMPARE(got.message, message);
        QCOMPARE(got.position, position);
    }

    // The curve of the formula's diagram at every sample time, the others by
    // the diagram's rule from the start values kept.
    void aFormulasMotion_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sample");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        // Sample 300 is 4 s, at 75 samples a second. v is the slope to the next sample: (0.75(t +
        // h)² − 0.75t²)/h = 1.5t + 0.75h, which is 6 + 0.75/75 = 6.01 and not the smooth curve's
        // 6.
        QTest::newRow("s = 0,75 t² at 4 s: 12 m, v from s") << int(DiagramS) << QStringLiteral("s(t) = 0,75·t^2") << 300 << 12.0 << 6.0 + 0.75 / 75;
        QTest::newRow("v = 2 from s0 = 3: 3 + 2 · 4 m") << int(DiagramV) << QStringLiteral("2") << 300 << 11.0 << 2.0;
        // The running sums: v exact, s the left sum, 3 + 4 − 8 m and half a step's lag of a · t · Δt / 2.
        QTest::newRow("a = -1 from v0 = 1 and s0 = 3: v = 1 - 4") << int(DiagramA) << QStringLiteral("a(t) = -1") << 300
            << -1.0 + 0.5 * 4.0 / 75 << -3.0;
    }
    void aFormulasMotion()
    {
        QFETCH(int, diagram);
        QFETCH(QString, text);
        QFETCH(int, sample);
        QFETCH(double, s);
        QFETCH(double, v);
        // These supply s0 = 3 and v0 = 1. Which of them counts depends on the diagram: a formula
        // for s replaces both, one for v keeps s0, one for a keeps both.
        Curves start;
        start.s.fill(3.0f);
        start.v.fill(1.0f);
        const FormulaMotion got = MotionFromFormula(DiagramId(diagram), text, start, 10.0f);
        QVERIFY2(got.ok, qPrintable(got.message));
        // The curves are floats, and sums over 300 steps gather rounding error, hence a wider
        // margin than for single values; 9 digits identify a float.
        QVERIFY2(std::fabs(got.curves.s[sample] - s) < 1e-4, qPrintable(QString::number(got.curves.s[sample], 'g', 9)));
        QVERIFY2(std::fabs(got.curves.v[sample] - v) < 1e-4, qPrintable(QString::number(got.curves.v[sample], 'g', 9)));
        // The diagram's rule holds bit for bit.
        MotionRecord m;
        m.sCurve = got.curves.s;
        m.vCurve = got.curves.v;
        m.aCurve = got.curves.a;
        m.totalTime = 10.0f;
        m.timeStep = TimeStepOf(10.0f);
        // Deriving again from finished curves must change nothing. The exact comparison catches a
        // formula path that integrates slightly differently from the diagram, which the margin
        // above would let through. The time step has to match the one used for 10 s.
        RuleOf(DiagramId(diagram)).derive(m);
        QVERIFY(CurvesOf(m) == got.curves);
    }

    void aFormulaForAnotherDiagramIsAMistake()
    {
        const FormulaMotion got = MotionFromFormula(DiagramV, QStringLiteral("s(t) = t"), Curves{}, 10.0f);
        QVERIFY(!got.ok);
        QCOMPARE(got.position, 1);
        QCOMPARE(got.message, QStringLiteral("Zeichen 1: die Formel ist für s(t), hier ist v(t) gefragt"));
        QVERIFY(got.curves == Curves{});
        // Blanks around the letter and the t are tolerated. A formula with no name in front gives
        // an empty optional, which differs from naming the wrong diagram.
        QCOMPARE(FormulaNames(QStringLiteral(" a ( t )= 3")), std::optional<DiagramId>(DiagramA));
        QCOMPARE(FormulaNames(QStringLiteral("3")), std::optional<DiagramId>());
    }

    // Typed start values: the letter and the unit may be there, the number
    // between them with a comma or a point, or a formula without t.
    void typedStartValues_data()
    {
        QTest::addColumn<int>("diagram");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // An empty message marks a row that must succeed; the value in the other rows is a filler
        // that is not compared.
        QTest::addColumn<QString>("message");
        QTest::newRow("s₀ = 2 m") << int(DiagramS) << QStringLiteral("s₀ = 2 m") << 2.0 << QString();
        QTest::newRow("s0=-2,5m") << int(DiagramS) << QStringLiteral("s0=-2,5m") << -2.5 << QString();
        QTest::newRow("a number alone") << int(DiagramV) << QStringLiteral("1.25") << 1.25 << QString();
        // The unit takes part in the value: 36 km/h / 3.6 = 10 m/s.
        QTest::newRow("v in km/h") << int(DiagramV) << QStringLiteral("v₀ = 36 km/h") << 10.0 << QString();
        QTest::newRow("a with ^2") << int(DiagramA) << QStringLiteral("-0,5 m/s^2") << -0.5 << QString();
        QTest::newRow("a with ²") << int(DiagramA) << QStringLiteral("a₀ = 2·π m/s²") << 2 * M_PI << QString();
        QTest::newRow("the letter of another diagram") << int(DiagramV) << QStringLiteral("s₀ = 2") << 0.0
            << QStringLiteral("Zeichen 1: der Startwert ist für s, hier ist v gefragt");
        // A unit that does not belong to the diagram is left in the text and fails as an unknown
        // name. The place still counts from the start of the whole input, letter and equals sign
        // included.
        QTest::newRow("the unit of another diagram") << int(DiagramV) << QStringLiteral("v₀ = 2 m") << 0.0
            << QStringLiteral("Zeichen 8: unbekannter Name „m“");
        QTest::newRow("t in a start value") << int(DiagramS) << QStringLiteral("s₀ = 2·t") << 0.0
            << QStringLiteral("Zeichen 8: ein Startwert hängt nicht von t ab");
        QTest::newRow("nothing after the letter") << int(DiagramS) << QStringLiteral("s₀ = m") << 0.0
            << QStringLiteral("Es fehlt der Startwert.");
        QTest::newRow("a comma that is no decimal mark") << int(DiagramS) << QStringLiteral("2, 5 m") << 0.0
            << QStringLiteral("Zeichen 2: unerwartetes Zeichen „,“");
    }
    void typedStartValues()
    {
        QFETCH(int, diagram);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, message);
        const StartValue got = StartValueFromText(DiagramId(diagram), text);
        QCOMPARE(got.message, message);
        QCOMPARE(got.ok, message.isEmpty());
        if (got.ok)
            QVERIFY2(std::fabs(got.value - value) < 1e-12, qPrintable(QString::number(got.value, 'g', 17)));
    }

    // A table of pieces as one formula, which reads back to the same values.
    void aTableOfPieces()
    {
        // Each piece is its expression, lower bound and upper bound. Without a lower bound it is
        // written "t < 1,5", with both as a range closed below and open above, with neither as
        // "sonst".
        const QString text = PiecesText({{QStringLiteral("0"), std::nullopt, 1.5},
                                         {QStringLiteral("2·(t − 1,5)"), 1.5, 3.0},
                                         {QStringLiteral("3"), std::nullopt, std::nullopt}});
        QCOMPARE(text, QStringLiteral("0 für t < 1,5; 2·(t − 1,5) für 1,5 ≤ t < 3; 3 sonst"));
        const FormulaValues got = EvaluateFormula(text, {1.0, 1.5, 2.5, 3.0});
        QVERIFY(got.ok);
        // Compared exactly, since 1.5, 2.5 and the results are all exact in binary: 2·(2.5 − 1.5)
        // = 2.
        QCOMPARE(got.values, (std::vector<double>{0.0, 0.0, 2.0, 3.0}));
    }
};

// Runs without an application object, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(TestFormula)
#include "tst_formula.moc"
