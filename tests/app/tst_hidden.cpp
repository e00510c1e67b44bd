// The controls that are present but hidden, and the sample import behind
// "laden" as the window runs it: a cancel, a good file, a bad one.
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "windowfixture.h"

namespace {

// 58 header bytes, then 750 (velocity, position) pairs of little-endian int16.
QByteArray SampleFile(qint16 v, qint16 s, int size = 3058)
{
    // The v and s given here repeat through all 750 pairs, so any one sample can be checked.
    // Uninterrupted, the data would be 58 + 750 * 4 = 3058 bytes.
    QByteArray data(58, 'H');
    for (int i = 0; i < 750; ++i)
        for (qint16 x : {v, s}) {
            data.append(char(x & 0xFF));
            // The low byte goes first: 16384 is 0x4000 and becomes 00 40, -32768 is 0x8000 and
            // becomes 00 80.
            data.append(char((x >> 8) & 0xFF));
        }
    // Cuts or lengthens the finished data. 3057 drops the high byte of the last position; 4000
    // adds 942 bytes whose content is undefined, so no check may depend on them.
    data.resize(size);
    return data;
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // The write runs inside the condition, and a failure aborts the whole program, since no import
    // result would mean anything without its file. The QFile closes on return, so callers find the
    // data on disk.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write fixture");
    return path;
}

} // namespace

class TestHidden : public QObject {
    Q_OBJECT
    WindowFixture fx;
    // Lives as long as the test object, so all tests share one folder and each needs its own file
    // name.
    QTemporaryDir dir;

private slots:
    void cleanup() { fx.close(); }

    void hiddenControlsAreWired()
    {
        TForm1 &f = fx.make();
        for (QWidget *w : {static_cast<QWidget *>(Control<QPushButton>(f, "BitBtn1")), static_cast<QWidget *>(Control<QPushButton>(f, "BitBtn4")),
                           static_cast<QWidget *>(Control<QToolButton>(f, "ModeButton")), static_cast<QWidget *>(Control<QPushButton>(f, "Buttonsglaetten")),
                           static_cast<QWidget *>(Control<QPushButton>(f, "Buttonvglaetten"))})
            QVERIFY(w->isHidden());
        QVERIFY(!Control<QToolButton>(f, "ModeButton")->isCheckable());
        Control<QToolButton>(f, "ModeButton")->click();
        QVERIFY(!Control<QToolButton>(f, "ModeButton")->isDown()); // never stays down

        Control<QPushButton>(f, "ButtonPlay")->click();
        Control<QPushButton>(f, "BitBtn4")->click(); // "speichern" only stops the run
        QVERIFY(!f.IsRunning());

        WindowFixture::edit(f, [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.vCurve[i] = i % 2 ? 1.0f : 0.0f;
        });
        Control<QPushButton>(f, "Buttonvglaetten")->click();
        QVERIFY(qAbs(f.lesson().motion().vCurve[300] - 0.5f) < 0.01f);
        QVERIFY(f.waitingForPaint().has(DiagramS) && f.waitingForPaint().has(DiagramV) && f.waitingForPaint().has(DiagramA));
        f.TimerTimer();
        WindowFixture::edit(f, [](MotionRecord &m) {
            for (int i = 0; i < SampleCount; ++i)
                m.sCurve[i] = i % 2 ? 1.0f : 0.0f;
        });
        Control<QPushButton>(f, "Buttonsglaetten")->click();
        QVERIFY(qAbs(f.lesson().motion().sCurve[300] - 0.5f) < 0.01f);
        QVERIFY(f.waitingForPaint().has(DiagramS) && f.waitingForPaint().has(DiagramV) && f.waitingForPaint().has(DiagramA));
    }

    void theDialogsFilters()
    {
        TForm1 &f = fx.make(false);
        QCOMPARE(f.openDialog1()->nameFilters(),
                 QStringList({QStringLiteral("Wave-Dateien (*.wav)"), QStringLiteral("Alle Dateien (*.*)")}));
        QCOMPARE(f.SaveDialog1()->nameFilters(),
                 QStringList({QStringLiteral("Wave-Datei (*.wav)"), QStringLiteral("Alle Dateien (*.*)")}));
        QCOMPARE(f.openDialog1()->defaultSuffix(), QStringLiteral("wav"));
        QCOMPARE(f.SaveDialog1()->acceptMode(), QFileDialog::AcceptSave);
        QVERIFY(!f.SaveDialog1()->testOption(QFileDialog::DontConfirmOverwrite));
    }

    void aCancelStopsTheRunAndMarksSAndV()
    {
        TForm1 &f = fx.make();
        WindowFixture::edit(f, [](MotionRecord &m) { m.sCurve.fill(3); });
        Control<QCheckBox>(f, "CheckBoxa")->click(); // shown, the a diagram is painted and waits for nothing
        Control<QPushButton>(f, "ButtonPlay")->click();
        f.TimerTimer(); // the frame; the focused s bar follows the curve's new start and shifts it
        f.TimerTimer(); // which shows with the next
        QVERIFY(f.waitingForPaint().empty());
        const Curves kept = f.lesson().document().curves(); // s = 3 m, shifted as the focused s bar follows it
        QTimer::singleShot(0, f.openDialog1(), &QDialog::reject);
        Control<QPushButton>(f, "BitBtn1")->click();
        QVERIFY(!f.IsRunning());
        // The stopped run takes every marker with the next frame; the cancel marks s and v.
        QCOMPARE(f.waitingForPaint(), DiagramSet::all());
        QVERIFY(f.lesson().document().curves() == kept);
        f.TimerTimer();
        QVERIFY(f.waitingForPaint().empty());
        // Without a run to stop, the cancel marks s and v alone.
        QTimer::singleShot(0, f.openDialog1(), &QDialog::reject);
        Control<QPushButton>(f, "BitBtn1")->click();
        QVERIFY(f.waitingForPaint().has(DiagramS) && f.waitingForPaint().has(DiagramV) && !f.waitingForPaint().has(DiagramA));
        QVERIFY(f.lesson().document().curves() == kept);
    }

    void aGoodFileReplacesSAndVOnly()
    {
        TForm1 &f = fx.make();
        Control<QCheckBox>(f, "CheckBoxa")->click(); // shown, the a diagram is painted and waits for nothing
        WindowFixture::edit(f, [](MotionRecord &m) { m.aCurve.fill(7); });
        f.TimerTimer();
        QVERIFY(f.waitingForPaint().empty());
        const QString path = WriteFile(dir, "good.wav", SampleFile(-32768, 16384, 4000));
        QTimer::singleShot(0, f.openDialog1(), [&f, path] {
            f.openDialog1()->selectFile(path);
            static_cast<QDialog *>(f.openDialog1())->accept();
        });
        Control<QPushButton>(f, "BitBtn1")->click();
        QCOMPARE(f.lesson().motion().vCurve[0], 1.0f);
        QCOMPARE(f.lesson().motion().sCurve[749], -0.5f);
        QCOMPARE(f.lesson().motion().aCurve[400], 7.0f); // nothing derived
        QVERIFY(f.waitingForPaint().has(DiagramS) && f.waitingForPaint().has(DiagramV) && !f.waitingForPaint().has(DiagramA));
    }

    void aShortFileChangesNothingAndSaysWhy()
    {
        TForm1 &f = fx.make();
        WindowFixture::edit(f, [](MotionRecord &m) {
            m.sCurve.fill(3);
            m.vCurve.fill(4);
        });
        f.TimerTimer();
        const QString path = WriteFile(dir, "short.wav", SampleFile(100, 200, 3057));
        QString shown;
        QTimer::singleShot(0, this, [&shown] {
            // The message box is modal; read it and close it.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    shown = box->text();
                    box->accept();
                }
        });
        QVERIFY(!f.ImportSampleFile(path));
        QVERIFY(shown.contains(QStringLiteral("short.wav")));
        QVERIFY(shown.contains(QStringLiteral("3058")));
        for (int i = 0; i < SampleCount; ++i)
            QVERIFY(f.lesson().motion().sCurve[i] == 3.0f && f.lesson().motion().vCurve[i] == 4.0f);
        QVERIFY(!f.waitingForPaint().has(DiagramS) && !f.waitingForPaint().has(DiagramV));
    }
};

QTEST_MAIN(TestHidden)
#include "tst_hidden.moc"
