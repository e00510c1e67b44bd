// "Bewegung aus Abschnitten": the textbook task typed as phases shows behind
// the dialog while it is typed and becomes the motion exactly, as one undo
// step; a cancel leaves the motion as it was; a formula's mistake is told at
// its place and never applied; the dialog opens again with the phases.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>

#include "motiondialog.h"
#include "numberfield.h"
#include "windowfixture.h"

namespace {

// "Ein Auto steht 2 s, fährt 3 s lang mit 1,5 m/s² an, fährt 4 s gleichförmig und bremst
// dann in 1 s bis zum Stand."
const PhasePlan Textbook{0.0, 0.0,
                         {Phase{PhaseKind::Stand, 2, 0}, Phase{PhaseKind::Accelerate, 3, 1.5},
                          Phase{PhaseKind::Uniform, 4, 4.5}, Phase{PhaseKind::ToStop, 1, 0}}};

// Types the plan into the dialog's table as a teacher would: a row each, kind, duration, value.
void Type(MotionDialog &dialog, const PhasePlan &plan)
{
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("phaseTable"));
    QVERIFY(table);
    table->setRowCount(0);
    dialog.findChild<NumberField *>(QStringLiteral("s0Field"))->setValue(plan.s0);
    dialog.findChild<NumberField *>(QStringLiteral("v0Field"))->setValue(plan.v0);
    for (const Phase &phase : plan.phases) {
        dialog.addPhase(Phase{});
        const int row = table->rowCount() - 1;
        qobject_cast<QComboBox *>(table->cellWidget(row, 0))->setCurrentIndex(int(phase.kind));
        qobject_cast<NumberField *>(table->cellWidget(row, 1))->setValue(phase.duration);
        qobject_cast<NumberField *>(table->cellWidget(row, 2))->setValue(phase.value);
    }
}

} // namespace

class TestMotionDialog : public QObject {
    Q_OBJECT

    WindowFixture fx;

private slots:
    void cleanup() { fx.close(); }

    void theTextbookTaskBecomesTheMotionExactly()
    {
        TForm1 &f = fx.make();
        Lesson &lesson = f.lesson();
        const int steps = fx.history().stack().count();
        MotionDialog dialog(lesson);
        Type(dialog, Textbook);
        QVERIFY(dialog.plan() == Textbook);
        // Shown behind the dialog while typed, not yet a step.
        QVERIFY(lesson.previewing());
        QCOMPARE(fx.history().stack().count(), steps);
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("phaseEnds"))->text().contains(QStringLiteral("s = 24,75 m")));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!lesson.previewing());
        QVERIFY(lesson.document().curves() == MotionFromPlan(Textbook, 10.0f).curves);
        const MotionRecord &m = lesson.motion();
        QCOMPARE_LE(std::abs(double(m.sCurve[375]) - 6.75), 1e-4); // after 5 s
        QCOMPARE_LE(std::abs(double(m.sCurve[675]) - 24.75), 1e-4); // after 9 s
        QCOMPARE_LE(std::abs(double(m.vCurve[400]) - 4.5), 1e-4);
        QCOMPARE(fx.history().stack().count(), steps + 1);
        QCOMPARE(fx.history().stack().undoText(), QStringLiteral("Abschnitte"));
        // Opened again, the dialog holds the phases.
        MotionDialog again(lesson);
        QVERIFY(again.plan() == Textbook);
        again.reject();
        QVERIFY(lesson.document().curves() == MotionFromPlan(Textbook, 10.0f).curves);
    }

    void aCancelLeavesTheMotionAsItWas()
    {
        TForm1 &f = fx.make();
        Lesson &lesson = f.lesson();
        WindowFixture::edit(f, [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.vCurve[i] = float(std::sin(i / 80.0));
            DeriveFromV(m);
        });
        const Curves before = lesson.document().curves();
        const int steps = fx.history().stack().count();
        MotionDialog dialog(lesson);
        Type(dialog, Textbook);
        QVERIFY(lesson.document().curves() != before); // the preview
        dialog.reject();
        QVERIFY(lesson.document().curves() == before);
        QCOMPARE(fx.history().stack().count(), steps);
    }

    void aFormulasMistakeIsToldAndNeverApplied()
    {
        TForm1 &f = fx.make();
        Lesson &lesson = f.lesson();
        const Curves before = lesson.document().curves();
        MotionDialog dialog(lesson);
        dialog.setFormula(DiagramV, QString());
        QVERIFY(dialog.formulaShown());
        // Typed key by key, the text stays as typed while each state of it is told.
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("formulaText"));
        QTest::keyClicks(field, QStringLiteral("2 · sinn(t)"));
        QCOMPARE(field->text(), QStringLiteral("2 · sinn(t)"));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("formulaMessage"));
        QVERIFY2(message->text().contains(QStringLiteral("Zeichen 5")) && message->text().contains(QStringLiteral("sinn")),
                 qPrintable(message->text()));
        dialog.accept();
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QVERIFY(lesson.document().curves() == before || lesson.previewing());
        dialog.findChild<QLineEdit *>(QStringLiteral("formulaText"))->setText(QStringLiteral("2 · sin(t)"));
        QVERIFY(message->text().isEmpty());
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const double dt = double(lesson.motion().timeStep);
        QCOMPARE_LE(std::abs(double(lesson.motion().vCurve[300]) - 2 * std::sin(300 * dt)), 1e-5);
        QCOMPARE(fx.history().stack().undoText(), QStringLiteral("Formel"));
    }
};

QTEST_MAIN(TestMotionDialog)
#include "tst_motiondialog.moc"
