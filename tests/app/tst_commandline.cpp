// The program's answers on the command line, read from the built program as a
// shell shows them.
#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // The version stands on a line of its own: the prompt that follows starts on the next.
    void versionEndsItsLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")};
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")};
        QTest::newRow("in English") << QStringList{QStringLiteral("--lang"), QStringLiteral("en"),
                                                   QStringLiteral("--version")};
    }
    void versionEndsItsLine()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        program.start(QStringLiteral(LORVENTO_EXE), arguments);
        QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("Lorvento " LORVENTO_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
