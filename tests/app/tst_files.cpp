// Keeping and bringing in motions through the main window: save and open give
// the curves back bit for bit, the window title follows the file and its
// changes, a file that cannot be used changes nothing, and measured data comes
// in through the import dialog as one undo step. The save dialogs propose the
// motion's name in the folder last used, and the data for a spreadsheet have
// four digits in the marks of the program's language.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>
#include <QUndoStack>
#include <QStandardPaths>
#include <QtTest>
#include <random>

#include "chartdialogs.h"
#include "importdialog.h"
#include "measuredcolumn.h"
#include "mainwindow.h"
#include "motionworld.h"
#include "motionfile.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(DiagramId)

namespace {

// Returns the full path of the new file. The local QFile closes as the function returns, so the
// bytes are on disk before a caller opens the path. A failure ends the whole run through qFatal,
// since a test macro could not leave a function that returns a value.
QString Write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return f.fileName();
}

void RandomCurves(TForm1 &f, unsigned seed)
{
    f.lesson().edit(DiagramSet::all(), [seed](MotionRecord &m, SmoothScratch &) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> any(-40.0f, 40.0f);
        for (int i = 0; i < SampleCount; ++i) {
            m.sCurve[i] = any(rng);
            m.vCurve[i] = any(rng) * 1e-7f;
            m.aCurve[i] = any(rng) * 1e5f;
        }
        m.aCurve[3] = -0.0f;
        m.vCurve[9] = std::numeric_limits<float>::max();
    });
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
    ManualRunClock clock;
    // Declared after the clock it is given a pointer to, so it is destroyed first.
    std::unique_ptr<MainWindow> window;

    // A second call replaces the window, so a reference from an earlier call dangles afterwards.
    MainWindow &make()
    {
        clock.set(1000.0);
        window = std::make_unique<MainWindow>(TForm1::Options{QSize(1024, 768), &clock, false});
        window->files().setShowMessages(false);
        return *window;
    }

private slots:
    // The main window reads its recording options from the settings: Qt's test directories, not the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { window.reset(); }

    void savingAndOpeningGiveTheSameFloats()
    {
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        RandomCurves(f, 7);
        const Curves saved = f.lesson().document().curves();
        QVERIFY(w.files().modified());
        QVERIFY(w.isWindowModified());
        const QString path = dir.filePath(QStringLiteral("fahrt.csv"));
        QVERIFY(w.files().saveTo(path));
        QVERIFY(!w.files().modified() && !w.isWindowModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("fahrt.csv[*] – Lorvento"));

        RandomCurves(f, 8);
        const int steps = w.history()->count();
        QVERIFY(w.files().openPath(path, false));
        QVERIFY(f.lesson().document().curves() == saved);
        QVERIFY(!w.files().modified());
        // Opening is one step: undo brings the curves from before it.
        QCOMPARE(w.history()->count(), steps + 1);
        w.undo();
        QVERIFY(f.lesson().document().curves() != saved);
        QVERIFY(w.files().modified());
    }

    // A document keeps the world with the curves: duration, scales and speed unit come back
    // with them, and "Neu" goes back to the plain world of 10 s and scales 10.
    void aDocumentKeepsTheWorldOfItsMotion()
    {
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        RandomCurves(f, 9);
        f.lesson().setWorld(MotionWorld{60.0f, {100.0f, 20.0f, 5.0f}, SpeedUnit::KilometresPerHour});
        const Curves saved = f.lesson().document().curves();
        const MotionWorld world = f.lesson().document().world();
        QCOMPARE(world.duration, 60.0f);
        const QString path = dir.filePath(QStringLiteral("lang.lorvento"));
        QVERIFY(w.files().saveTo(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().trimmed().startsWith('{'));

        w.files().newMotion();
        QVERIFY(f.lesson().document().world() == MotionWorld{});
        QCOMPARE(f.lesson().motion().timeStep, TimeStepOf(10.0f));
        QVERIFY(w.files().openPath(path, false));
        QVERIFY(f.lesson().document().curves() == saved);
        QVERIFY(f.lesson().document().world() == world);
        QCOMPARE(f.lesson().motion().sScale, 100.0f);
        QCOMPARE(w.windowTitle(), QStringLiteral("lang.lorvento[*] – Lorvento"));

        // A motion told in phases keeps them in its document: opened again, the phases are its origin.
        const PhasePlan plan{1.0, 0.0, {Phase{PhaseKind::Accelerate, 4.0, 1.5}, Phase{PhaseKind::Uniform, 20.0, 6.0}}};
        QVERIFY(f.lesson().applyPlan(plan));
        const Curves told = f.lesson().document().curves();
        const QString phases = dir.filePath(QStringLiteral("phasen.lorvento"));
        QVERIFY(w.files().saveTo(phases));
        w.files().newMotion();
        QVERIFY(!f.lesson().origin().plan);
        QVERIFY(w.files().openPath(phases, false));
        QVERIFY(f.lesson().document().curves() == told);
        QVERIFY(f.lesson().origin().plan && *f.lesson().origin().plan == plan);
        QVERIFY(w.files().openPath(path, false));

        // Broken, it is refused whole with one message naming it, and nothing changes.
        const QString broken = Write(dir, QStringLiteral("kaputt.lorvento"), "{\"format\": \"lorvento\", \"version\": 1,");
        QVERIFY(!w.files().openPath(broken, false));
        QVERIFY(w.files().lastMessage().contains(QStringLiteral("kaputt.lorvento")));
        QVERIFY(f.lesson().document().curves() == saved);
        QVERIFY(f.lesson().document().world() == world);
    }

    void aChangedMotionIsNotThrownAway()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.csv"));
        QVERIFY(w.files().saveTo(path));
        QVERIFY(w.files().maybeSave()); // unchanged: nothing to ask
        RandomCurves(w.form(), 1);
        QVERIFY(!w.files().maybeSave()); // with nobody to ask, the change is kept
        QVERIFY(!w.files().openPath(path, true));
        QVERIFY(w.files().modified());
        // A fresh window with untouched zero curves counts as unchanged.
        MainWindow &fresh = make();
        // The second make() has destroyed the window behind w; only fresh may be used from here.
        QVERIFY(!fresh.files().modified());
        QCOMPARE(fresh.windowTitle(), QStringLiteral("Lorvento[*]"));
    }

    void aFailedSaveLeavesTheOldFile()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        const QString path = Write(dir, QStringLiteral("alt.csv"), QByteArrayLiteral("alt"));
        RandomCurves(w.form(), 3);
        // The folder "fehlt" is never created, so no file can be opened for writing in it.
        QVERIFY(!w.files().saveTo(dir.filePath(QStringLiteral("fehlt/neu.csv"))));
        QVERIFY(w.files().lastMessage().contains(QStringLiteral("neu.csv")));
        QVERIFY(w.files().modified());
        QVERIFY(w.files().path().isEmpty());
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArrayLiteral("alt"));
    }

    void aFileThatCannotBeUsedChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("cause");
        const MotionRecord zero;
        QByteArray saved = WriteMotionCsv(zero.sCurve, zero.vCurve, zero.aCurve, 10.0f / 750);
        saved.chop(saved.size() - saved.lastIndexOf('\n', saved.size() - 2) - 1); // 749 rows
        QTest::newRow("does not exist") << "" << QByteArray() << "existiert nicht";
        QTest::newRow("a directory") << "ordner" << QByteArray() << "Ordner";
        QTest::newRow("empty") << "leer.csv" << QByteArray() << "leer";
        QTest::newRow("not text") << "bild.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << "";
        QTest::newRow("time not increasing") << "t.csv" << QByteArray("t;x\n0;1\n2;2\n1;3\n") << "";
        QTest::newRow("saved motion, 749 rows") << "kurz.csv" << saved << "749";
    }
    void aFileThatCannotBeUsedChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, cause);
        MainWindow &w = make();
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("nirgends.csv"));
        if (name == QLatin1String("ordner")) {
            QVERIFY(QDir(dir.path()).mkdir(name));
            path = dir.filePath(name);
        } else if (!name.isEmpty()) {
            path = Write(dir, name, bytes);
        }
        QVERIFY(w.files().saveTo(dir.filePath(QStringLiteral("vorher.csv"))));
        RandomCurves(w.form(), 5);
        const Curves before = w.form().lesson().document().curves();
        const int steps = w.history()->count();
        QVERIFY(!w.files().openPath(path, false));
        QVERIFY(w.form().lesson().document().curves() == before);
        QCOMPARE(w.history()->count(), steps);
        QVERIFY(w.files().path().endsWith(QStringLiteral("vorher.csv")));
        const QString message = w.files().lastMessage();
        QVERIFY2(message.contains(QFileInfo(path).fileName()), qPrintable(message));
        QVERIFY2(message.contains(cause), qPrintable(message));
    }

    void aFileOver50MBIsRefusedBeforeReading()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("gross.csv")));
        // One byte over the limit.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(50 * 1000 * 1000 + 1)); // sparse: no disk used
        big.close();
        QVERIFY(!w.files().openPath(big.fileName(), false));
        QVERIFY(w.files().lastMessage().contains(QStringLiteral("gross.csv")));
    }

    void measuredDataComeInThroughTheDialog()
    {
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        // A phone's speed export: quoted header, starting at 1 s, 2 m/s then 4 m/s, a gap.
        const QString path = Write(dir, QStringLiteral("tempo.csv"),
                                   "\"Time (s)\",\"Speed (km/h)\",\"Distance (km)\"\n"
                                   "1.0E0,7.2E0,0\n3.0E0,1.44E1,NaN\n21.0E0,1.44E1,0.1\n");
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->quantity(), DiagramV);
            QCOMPARE_LE(qAbs(dialog->factor() - 1 / 3.6), 1e-12);
            QCOMPARE(dialog->startTime(), 1.0);
            // The speed held after the recording, as a car that goes on.
            dialog->findChild<QCheckBox *>(QStringLiteral("holdBox"))->setChecked(true);
            dialog->accept();
        });
        const int steps = w.history()->count();
        QVERIFY(w.files().openPath(path, false));
        const MotionRecord &m = f.lesson().motion();
        // The whole 20 s of the recording, in 20 s of 750 samples (its last row at the
        // window's end), at the scales that hold it.
        QCOMPARE(f.lesson().document().world().duration, 20.0f);
        QCOMPARE(m.timeStep, 20.0f / 750);
        QCOMPARE(m.vScale, 5.0f);
        QCOMPARE_LE(qAbs(m.vCurve[0] - 2.0f), 1e-6);
        QCOMPARE_LE(qAbs(m.vCurve[30] - 2.8f), 1e-5); // 1.8 s, two fifths from 1 s to 3 s
        QCOMPARE_LE(qAbs(m.vCurve[700] - 4.0f), 1e-5);
        QVERIFY(m.sCurve[749] > 50.0f); // s follows by the rule of v: 6 m, then 4 m/s for 18 s
        QCOMPARE(m.sScale, 100.0f);
        QCOMPARE(w.history()->count(), steps + 1);
        QCOMPARE(w.history()->undoText(), QStringLiteral("Messdaten importieren"));
        QVERIFY(w.files().path().isEmpty()); // measured data are not the motion's file
    }

    // Behind the dialog the diagrams show the import as chosen now; a cancel
    // leaves the motion, its world and the history bit for bit as they were,
    // whatever was tried.
    void theImportShowsBehindTheDialogAndACancelLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("tried");
        QTest::addColumn<bool>("changedSinceSaved");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("nothing, on a saved motion") << "" << false;
        QTest::newRow("a later start and another duration") << "start" << true;
        QTest::newRow("another column, start values, the last value held") << "column" << true;
        QTest::newRow("another column, on a saved motion") << "column" << false;
    }
    void theImportShowsBehindTheDialogAndACancelLeavesNoTrace()
    {
        QFETCH(QString, tried);
        QFETCH(bool, changedSinceSaved);
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        RandomCurves(f, 3);
        QVERIFY(w.files().saveTo(dir.filePath(QStringLiteral("vorher.lorvento"))));
        if (changedSinceSaved)
            RandomCurves(f, 4); // a change since: the history has a step to keep
        const QByteArray bytes = "\"Time (s)\",\"Speed (m/s)\",\"Distance (km)\"\n"
                                 "0,0,0.035\n2,0,0.035\n3,1.5,0.0365\n6,1.5,0.041\n7,0,0.0425\n9,0,0.0425\n";
        const QString path = Write(dir, QStringLiteral("gang.csv"), bytes);
        const MeasuredTable table = ReadMeasuredTable(bytes).table;
        const Curves before = f.lesson().document().curves();
        const MotionWorld world = f.lesson().document().world();
        const int steps = w.history()->count();
        const int index = w.history()->index();
        const QString undoText = w.history()->undoText();
        bool looked = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const auto closing = qScopeGuard([dialog] { dialog->reject(); }); // also when a check fails
            const auto showsChoice = [&] {
                const ImportChoice c = dialog->choice();
                const MotionRecord &m = f.lesson().motion();
                QCOMPARE(f.lesson().document().world().duration, c.duration);
                QVERIFY(m.*RuleOf(c.quantity).curve == ImportedCurve(table, c));
                QCOMPARE(w.history()->count(), index + 1); // one step while shown, however often it changed
            };
            showsChoice();
            if (tried == QLatin1String("start")) {
                dialog->findChild<QDoubleSpinBox *>(QStringLiteral("startBox"))->setValue(2.5);
                dialog->findChild<QComboBox *>(QStringLiteral("durationBox"))->setCurrentText(QStringLiteral("5 s"));
                showsChoice();
            } else if (tried == QLatin1String("column")) {
                auto *columns = dialog->findChild<QComboBox *>(QStringLiteral("columnBox"));
                columns->setCurrentIndex(columns->findData(QStringLiteral("Distance (km)"), Qt::ToolTipRole));
                dialog->findChild<QDoubleSpinBox *>(QStringLiteral("s0Box"))->setValue(-3.0);
                showsChoice();
                QCOMPARE(f.lesson().motion().sCurve[0], -3.0f);
                columns->setCurrentIndex(columns->findData(QStringLiteral("Speed (m/s)"), Qt::ToolTipRole));
                dialog->findChild<QCheckBox *>(QStringLiteral("holdBox"))->setChecked(true);
                showsChoice();
            }
            looked = true;
        });
        QVERIFY(!w.files().openPath(path, false));
        QVERIFY(looked);
        QVERIFY(f.lesson().document().curves() == before);
        QVERIFY(f.lesson().document().world() == world);
        QCOMPARE(w.history()->count(), steps);
        QCOMPARE(w.history()->index(), index);
        QCOMPARE(w.history()->undoText(), undoText);
        QCOMPARE(w.files().modified(), changedSinceSaved);
        QCOMPARE(w.isWindowModified(), changedSinceSaved);
        // The step before the import is still the one undo takes back.
        w.undo();
        QVERIFY(f.lesson().document().curves() != before);
        QCOMPARE(w.files().modified(), !changedSinceSaved);
    }

    // Start values as the dialog says, 0 unless told: never the motion's before.
    void startValuesComeFromTheDialog_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("s0");
        QTest::addColumn<double>("v0");
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("v");

        const QByteArray speed = "Time (s),Velocity (m/s)\n0,1\n4,1\n";
        // A lift's acceleration, taken from 9.5 s on, when it already moves at -2 m/s.
        const QByteArray lift = "Time (s),Acceleration (m/s^2)\n0,0\n9,0\n9.5,0.5\n12,0.5\n";
        QTest::newRow("a velocity from 0 m") << speed << 0.0 << 0.0 << 0.0f << 1.0f;
        QTest::newRow("a velocity from s0 35 m") << speed << 35.0 << 0.0 << 35.0f << 1.0f;
        QTest::newRow("an acceleration from 0") << lift << 0.0 << 0.0 << 0.0f << 0.0f;
        QTest::newRow("an acceleration from s0 and v0") << lift << 12.0 << -2.0 << 12.0f << -2.0f;
    }
    void startValuesComeFromTheDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, s0);
        QFETCH(double, v0);
        QFETCH(float, s);
        QFETCH(float, v);
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        RandomCurves(f, 5); // a motion before that starts far from 0 and fast
        QVERIFY(f.lesson().motion().sCurve[0] != s && f.lesson().motion().vCurve[0] != v);
        const QString path = Write(dir, QStringLiteral("messung.csv"), bytes);
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto closing = qScopeGuard([dialog] { dialog->reject(); }); // when a check fails
            auto *s0Box = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("s0Box"));
            auto *v0Box = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("v0Box"));
            QCOMPARE(s0Box->value(), 0.0);
            QCOMPARE(v0Box->value(), 0.0);
            s0Box->setValue(s0);
            if (v0Box->isEnabled())
                v0Box->setValue(v0);
            dialog->findChild<QDoubleSpinBox *>(QStringLiteral("startBox"))->setValue(bytes.contains("9.5") ? 9.5 : 0.0);
            closing.dismiss();
            dialog->accept();
        });
        const int steps = w.history()->count();
        const Curves before = f.lesson().document().curves();
        QVERIFY(w.files().openPath(path, false));
        const MotionRecord &m = f.lesson().motion();
        QCOMPARE(m.sCurve[0], s);
        QCOMPARE(m.vCurve[0], v);
        QCOMPARE(w.history()->count(), steps + 1); // start values and import: one step
        w.undo();
        QVERIFY(f.lesson().document().curves() == before);
    }

    // Tables as teachers bring them, each imported with what the dialog
    // proposes (and, in one, a start typed with a decimal point): the
    // quantity, the duration, and samples of the motion worked out by hand.
    void measuredTablesImportWithTheProposals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typedStart");
        QTest::addColumn<DiagramId>("quantity");
        QTest::addColumn<float>("duration");
        QTest::addColumn<QList<QPointF>>("s"); // (sample, value)
        QTest::addColumn<QList<QPointF>>("v");
        QTest::addColumn<QList<QPointF>>("a");

        // The Science Journal: relative_time in ms without a unit, 2 m/s² from 10 s to 11 s.
        QByteArray journal = "relative_time,AccX,AccY,AccZ\n";
        for (int ms = 0; ms <= 38000; ms += 20)
            journal += QByteArray::number(ms) + ',' + (ms >= 10000 && ms < 11000 ? "2" : "0") + ",0,9.81\n";
        // (13 samples of 0,08 s hold the 2 m/s² of 10 s to 10,96 s: v gains 2,08 m/s.)
        QTest::newRow("milliseconds without a unit") // the whole 38 s in 60 s: 0,08 s a sample
            << journal << "" << DiagramA << 60.0f << QList<QPointF>{{0, 0}}
            << QList<QPointF>{{0, 0}, {400, 2.08}, {749, 2.08}} << QList<QPointF>{{20, 0}, {130, 2}, {200, 0}};
        // A barometric lift: the velocity has its own time, half a second after the height's.
        QByteArray baro = "\"Time (s)\",\"Height (m)\",\"Time (velocity) (s)\",\"Velocity (m/s)\"\n";
        for (int k = 0; k <= 20; ++k)
            baro += QByteArray::number(k) + ",100," + QByteArray::number(k + 0.5) + ',' +
                    (k >= 5 && k < 15 ? "1" : "0") + '\n';
        // From 5 s on: on its own time v is halfway up at 5 s (on the height's it would be 1).
        QTest::newRow("a second time column") // v 1 m/s from 5.5 s to 14.5 s
            << baro << "5" << DiagramV << 20.0f << QList<QPointF>{{0, 0}}
            << QList<QPointF>{{0, 0.5}, {19, 1}, {375, 0.5}, {412, 0}} << QList<QPointF>{};
        // A GPS distance in km from 35 m to 45 m: on the track, from 0.
        QTest::newRow("a distance in km far from 0")
            << QByteArray("\"Time (s)\",\"Distance (km)\"\n0,0.035\n10,0.045\n") << "" << DiagramS << 10.0f
            << QList<QPointF>{{0, 0}, {375, 5}, {749, 10 * 749 / 750.0}} << QList<QPointF>{{375, 1}}
            << QList<QPointF>{};
        // 3.2 s of 2 m/s in a stretch of 5 s: then the car stands.
        QTest::newRow("a recording shorter than the stretch")
            << QByteArray("Time (s),Speed (m/s)\n0,0\n0.1,2\n3,2\n3.2,2\n") << "" << DiagramV << 5.0f
            << QList<QPointF>{{749, 6.3}} << QList<QPointF>{{300, 2}, {480, 2}, {481, 0}, {749, 0}}
            << QList<QPointF>{};
        // A lying phone reads 9.81 at rest: taken without g, 1 m/s² from 2 s to 3 s.
        QByteArray lying = "Time (s),Acceleration z (m/s^2)\n";
        for (int k = 0; k <= 500; ++k)
            lying += QByteArray::number(k * 0.01) + ',' + (k >= 200 && k < 300 ? "10.81" : "9.81") + '\n';
        QTest::newRow("gravity included") // the whole 5 s: 150 samples a second
            << lying << "" << DiagramA << 5.0f << QList<QPointF>{} << QList<QPointF>{{0, 0}, {749, 1}}
            << QList<QPointF>{{0, 0}, {375, 1}, {600, 0}};
        // "9.5" typed into "Beginn bei" is 9.5 s, not 9 s.
        QByteArray later = "Time (s),Velocity (m/s)\n";
        for (int k = 0; k <= 20; ++k)
            later += QByteArray::number(k) + ',' + QByteArray::number(k) + '\n';
        QTest::newRow("a decimal point in Beginn bei")
            << later << "9.5" << DiagramV << 20.0f << QList<QPointF>{{0, 0}} << QList<QPointF>{{0, 9.5}, {75, 11.5}}
            << QList<QPointF>{};
    }
    void measuredTablesImportWithTheProposals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typedStart);
        QFETCH(DiagramId, quantity);
        QFETCH(float, duration);
        QFETCH(QList<QPointF>, s);
        QFETCH(QList<QPointF>, v);
        QFETCH(QList<QPointF>, a);
        MainWindow &w = make();
        TForm1 &f = w.form();
        QTemporaryDir dir;
        RandomCurves(f, 6);
        const QString path = Write(dir, QStringLiteral("messung.csv"), bytes);
        // What the dialog showed is compared after it closed: a failure inside would leave it open.
        bool seen = false;
        DiagramId shownQuantity = DiagramS;
        float shownDuration = 0.0f;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<ImportDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!typedStart.isEmpty()) {
                auto *start = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("startBox"));
                start->setFocus();
                start->selectAll();
                QTest::keyClicks(start, typedStart);
                QTest::keyClick(start, Qt::Key_Tab);
            }
            seen = true;
            shownQuantity = dialog->quantity();
            shownDuration = dialog->duration();
            dialog->accept();
        });
        QVERIFY(w.files().openPath(path, false));
        QVERIFY(seen);
        QCOMPARE(shownQuantity, quantity);
        QCOMPARE(shownDuration, duration);
        QCOMPARE(f.lesson().document().world().duration, duration);
        const MotionRecord &m = f.lesson().motion();
        for (const auto &[curve, samples] : {std::pair{&m.sCurve, s}, std::pair{&m.vCurve, v}, std::pair{&m.aCurve, a}}) {
            for (const QPointF &p : samples) {
                const float got = (*curve)[std::size_t(p.x())];
                QVERIFY2(std::abs(double(got) - p.y()) <= 0.02 * std::max(1.0, std::abs(p.y())),
                         qPrintable(QStringLiteral("sample %1: %2, expected %3").arg(p.x()).arg(got).arg(p.y())));
            }
        }
    }

    // Each dialog's proposal: the motion's name, "Bewegung" for a new one, in the
    // documents folder until a folder was used.
    void theDialogsProposeTheMotionsNameAndFolder_data()
    {
        QTest::addColumn<QString>("done");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("new motion") << "" << "documents" << "Bewegung";
        QTest::newRow("after open") << "open" << "first" << "fahrt";
        QTest::newRow("after a save in another folder") << "open, save elsewhere" << "second" << "zweite";
        QTest::newRow("new motion after a save") << "save elsewhere, new" << "second" << "Bewegung";
    }
    void theDialogsProposeTheMotionsNameAndFolder()
    {
        QFETCH(QString, done);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        MainWindow &w = make();
        QTemporaryDir first;
        QTemporaryDir second;
        const MotionRecord zero;
        const QString opened = Write(first, QStringLiteral("fahrt.csv"),
                                     WriteMotionCsv(zero.sCurve, zero.vCurve, zero.aCurve, 10.0f / 750));
        if (done.contains(QStringLiteral("open")))
            QVERIFY(w.files().openPath(opened, false));
        if (done.contains(QStringLiteral("save elsewhere")))
            QVERIFY(w.files().saveTo(second.filePath(QStringLiteral("zweite.csv"))));
        if (done.contains(QStringLiteral("new")))
            w.files().newMotion();
        const QString dir = folder == QLatin1String("first")    ? first.path()
                            : folder == QLatin1String("second") ? second.path()
                                                                : QStandardPaths::writableLocation(
                                                                      QStandardPaths::DocumentsLocation);
        QCOMPARE(QFileInfo(w.files().proposedPath(QStringLiteral(".csv"))), QFileInfo(dir + "/" + name + ".csv"));
        QCOMPARE(QFileInfo(w.files().proposedPath(QStringLiteral(".png"))), QFileInfo(dir + "/" + name + ".png"));
        QCOMPARE(QFileInfo(w.files().proposedPath(QStringLiteral(" (Tabelle).csv"))),
                 QFileInfo(dir + "/" + name + " (Tabelle).csv"));
    }

    // The menu entry writes the table where the dialog says, starting at the motion's name.
    void theTableForASpreadsheetComesFromTheMenu()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        QVERIFY(w.files().saveTo(dir.filePath(QStringLiteral("fahrt.csv"))));
        const QString table = dir.filePath(QStringLiteral("für Calc.csv"));
        QString proposed;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(table);
            static_cast<QDialog *>(dialog)->accept();
        });
        w.action(QStringLiteral("actionExportTable"))->trigger();
        QCOMPARE(QFileInfo(proposed), QFileInfo(dir.filePath(QStringLiteral("fahrt (Tabelle).csv"))));
        QFile file(table);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.count('\n'), SampleCount + 1);
        QVERIFY(bytes.contains("m/s\xC2\xB2"));
    }

    void copiedDataHaveFourDigits_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("secondRow");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "0,01333\t1\t-2,5\t0";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "0.01333\t1\t-2.5\t0";
    }
    void copiedDataHaveFourDigits()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, secondRow);
        const QLocale before;
        QLocale::setDefault(locale);
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        MainWindow &w = make();
        w.form().lesson().edit(DiagramSet::all(), [](MotionRecord &m, SmoothScratch &) {
            m.sCurve.fill(0.999999881f);
            m.vCurve.fill(-2.5f);
            m.aCurve.fill(0.0f);
        });
        w.action(QStringLiteral("actionCopyData"))->trigger();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), SampleCount + 2);
        QCOMPARE(lines.at(2), secondRow);
    }

    // Pictures are charts, not widget pixels: a PNG at the chosen resolution
    // and an SVG with the curve as a path, named after the motion.
    void picturesAreChartsInPngAndSvg()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        QVERIFY(w.files().saveTo(dir.filePath(QStringLiteral("fahrt.csv"))));
        QCOMPARE(QFileInfo(w.files().proposedPicturePath(DiagramSet::of(DiagramS), QStringLiteral(".png"))),
                 QFileInfo(dir.filePath(QStringLiteral("fahrt – Ort s.png"))));
        QCOMPARE(QFileInfo(w.files().proposedPicturePath(DiagramSet::of(DiagramV), QStringLiteral(".svg"))),
                 QFileInfo(dir.filePath(QStringLiteral("fahrt – Geschwindigkeit v.svg"))));
        QCOMPARE(QFileInfo(w.files().proposedPicturePath(w.files().shownDiagrams(), QStringLiteral(".png"))),
                 QFileInfo(dir.filePath(QStringLiteral("fahrt.png"))));
        QCOMPARE(w.files().shownDiagrams(), DiagramS | DiagramV);

        const QString png = dir.filePath(QStringLiteral("v.png"));
        QVERIFY(w.files().exportChartTo(png, DiagramSet::of(DiagramV), 300));
        const QImage picture(png);
        QCOMPARE(picture.width(), 2480);
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        QVERIFY(picture.height() < picture.width()); // one diagram
        const QImage all = w.files().chartPicture(w.files().shownDiagrams(), 150);
        QCOMPARE(all.width(), 1240);
        QVERIFY(all.height() > picture.height() / 2); // two diagrams at half the resolution

        const QString svg = dir.filePath(QStringLiteral("alle.SVG"));
        QVERIFY(w.files().exportChartTo(svg, w.files().shownDiagrams()));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QXmlStreamReader xml(bytes);
        int paths = 0;
        while (!xml.atEnd())
            paths += xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("path");
        QVERIFY(!xml.hasError());
        QVERIFY(paths >= 2); // the two curves
        QVERIFY(bytes.contains("<title>fahrt</title>"));
        QVERIFY(bytes.contains("v in m/s"));
        // Speeds told in km/h: the chart tells them so too.
        MotionWorld kmh = w.form().lesson().document().world();
        kmh.speedUnit = SpeedUnit::KilometresPerHour;
        w.form().lesson().setWorld(kmh);
        QVERIFY(w.files().exportChartTo(svg, w.files().shownDiagrams()));
        QFile again(svg);
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QByteArray told = again.readAll();
        QVERIFY(told.contains("v in km/h") && !told.contains("v in m/s"));

        QVERIFY(!w.files().exportChartTo(dir.filePath(QStringLiteral("no/such/folder/x.png")), DiagramSet::of(DiagramS)));
        QVERIFY(w.files().lastMessage().contains(QStringLiteral("x.png")));
    }

    // The chart shows what the window shows over the curves: the moment, tangent
    // and areas, values, previous curves, thick lines; a hidden prediction stays hidden.
    void theChartShowsTheOverlaysShown()
    {
        MainWindow &w = make();
        TForm1 &f = w.form();
        ChartOptions plain = w.files().chartOptions(DiagramSet::all());
        QCOMPARE(plain.moment, -1);
        QVERIFY(!plain.calculus && !plain.values && !plain.thick && !plain.blank);
        f.lesson().edit(DiagramSet::of(DiagramV), [](MotionRecord &m, SmoothScratch &) { m.vCurve.fill(2.0f); });
        f.SetShowCalculus(true);
        f.SetShowValues(true);
        f.SetShowPrevious(true);
        f.SetThickLines(true);
        f.lesson().showSample(300);
        const ChartOptions shown = w.files().chartOptions(DiagramSet::all());
        QCOMPARE(shown.moment, f.lesson().moment().value_or(-1));
        QVERIFY(shown.moment >= 0);
        QVERIFY(shown.calculus && shown.values && shown.thick);
        QVERIFY(shown.previous[DiagramV] != nullptr);
        QVERIFY(shown.hiddenCurves.empty());
        const WorksheetOptions blank = w.files().worksheetOptions(WorksheetChoice{true, false, QPageLayout::Portrait});
        QVERIFY(blank.chart.blank && !blank.nameLine);
        QCOMPARE(blank.chart.diagrams, DiagramS | DiagramV);
    }

    // "Bild kopieren" puts the chart of the shown diagrams on the clipboard, not the window's pixels.
    void copyingGivesTheChart()
    {
        MainWindow &w = make();
        w.action(QStringLiteral("actionCopyPicture"))->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.width(), 1240);
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 w.files().chartPicture(DiagramS | DiagramV, 150).convertToFormat(QImage::Format_RGB32));
    }

    // The menu's export: the dialog chooses one diagram and the resolution, the
    // file dialog proposes its name, and the SVG filter gives an SVG.
    void theExportDialogChoosesDiagramAndFormat()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        QVERIFY(w.files().saveTo(dir.filePath(QStringLiteral("fahrt.csv"))));
        QString proposed;
        const QString target = dir.filePath(QStringLiteral("ort.svg"));
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *choice = qobject_cast<ChartExportDialog *>(modal)) {
                choice->choose(1); // Ort s
                choice->setDpi(150);
                choice->accept();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                proposed = dialog->selectedFiles().value(0);
                // Typed as a person would: selectFile leaves a focused name field alone.
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(target);
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        timer.start();
        w.action(QStringLiteral("actionExportPicture"))->trigger();
        timer.stop();
        QCOMPARE(QFileInfo(proposed), QFileInfo(dir.filePath(QStringLiteral("fahrt – Ort s.png"))));
        QFile file(target);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(proposed + QStringLiteral(" | ") + w.files().lastMessage()
                                                             + QStringLiteral(" | ") + QDir(dir.path()).entryList().join(QLatin1Char(','))));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("Ort s in m"));
        QVERIFY(!bytes.contains("Geschwindigkeit v in m/s"));
    }

    // Printing: the worksheet's options, then Qt's print preview; a PDF without any printer.
    void worksheetsGoThroughThePreview()
    {
        MainWindow &w = make();
        QTemporaryDir dir;
        bool previewed = false;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *choice = qobject_cast<WorksheetDialog *>(modal)) {
                QCOMPARE(choice->choice().blank, false);
                QCOMPARE(choice->choice().nameLine, true);
                choice->setChoice(WorksheetChoice{true, true, QPageLayout::Landscape});
                choice->accept();
            } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal)) {
                previewed = true;
                QCOMPARE(preview->printer()->pageLayout().orientation(), QPageLayout::Landscape);
                preview->reject();
            }
        });
        timer.start();
        w.action(QStringLiteral("actionPrint"))->trigger();
        timer.stop();
        QVERIFY(previewed);
        QCOMPARE(w.files().lastWorksheet().blank, true);
        const QString pdf = dir.filePath(QStringLiteral("blatt.pdf"));
        QVERIFY(w.files().printToPdf(pdf, WorksheetChoice{}));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    }
};

// Makes the QApplication that the widgets need; the moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFiles)
#include "tst_files.moc"
