// The private X display of the end-to-end tests: Xvfb, the program, xdotool and import.
#include "xsession.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

XSession::~XSession()
{
    stop();
}

QString XSession::programPath() { return qEnvironmentVariable("LORVENTO_EXE", QStringLiteral(LORVENTO_EXE)); }

QString XSession::shotFolder()
{
    return qEnvironmentVariable("LORVENTO_E2E_SHOTS", QDir::temp().filePath(QStringLiteral("lorvento-e2e")));
}

QStringList XSession::missingTools()
{
    QStringList missing;
    for (const char *tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    return missing;
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    // The test suite runs with the offscreen platform; the program under test must use X.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    if (!scaleFactor.isEmpty())
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    return env;
}

// Xvfb and the program end with the test even when it is killed (say by CTest's timeout)
// before it can stop them.
static void endWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

bool XSession::startServer(QString *error)
{
    // -displayfd lets the server take the first free display number itself and write it
    // to stdout once it accepts clients, so parallel runs and stale servers never collide.
    server.setProgram(QStandardPaths::findExecutable(QStringLiteral("Xvfb")));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                         QStringLiteral("0"),
                         QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp"), QStringLiteral("-noreset")});
    server.setChildProcessModifier(endWithParent);
    server.start();
    if (!server.waitForStarted(5000)) {
        *error = QStringLiteral("Xvfb did not start: ") + server.errorString();
        return false;
    }
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n')) {
        if (waited.elapsed() > 15000 || server.state() == QProcess::NotRunning) {
            *error = QStringLiteral("Xvfb gave no display number: ") +
                     QString::fromLocal8Bit(server.readAllStandardError());
            return false;
        }
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
    }
    display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    // The number comes once the server listens; still make sure a client gets through.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (xdo({QStringLiteral("getmouselocation")}, nullptr, 3000))
            return true;
        QThread::msleep(100);
    }
    *error = QStringLiteral("Xvfb on %1 does not answer").arg(display);
    return false;
}

bool XSession::startProgram(const QString &executable, const QString &windowName, QString *error,
                            const QStringList &arguments)
{
    // Not the first start of the program, unless the test asks for one: the page of
    // first steps stays away.
    if (!firstStart && QDir().mkpath(settings.filePath(QStringLiteral("Lorvento")))) {
        QFile conf(settings.filePath(QStringLiteral("Lorvento/Lorvento.conf")));
        if (!conf.exists() && conf.open(QIODevice::WriteOnly))
            conf.write("[firstSteps]\nhidden=true\n");
    }
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setChildProcessModifier(endWithParent);
    program.start(executable, arguments);
    if (!program.waitForStarted(5000)) {
        *error = QStringLiteral("%1 did not start: %2").arg(executable, program.errorString());
        return false;
    }
    // Qt also names a hidden helper window after the program; only the shown one is ours.
    QByteArray ids;
    if (!xdo({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--name"), QStringLiteral("^%1$").arg(windowName)},
             &ids, 30000)) {
        *error = QStringLiteral("no visible window \"%1\"; program output:\n%2").arg(windowName, programOutput());
        return false;
    }
    window = QString::fromLatin1(ids.split('\n').first().trimmed());
    // There is no window manager to activate the window; give it the keyboard focus the way
    // a desktop would, so that the program's own focus handling runs as it does for a user.
    xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, nullptr, 5000);
    return clientGeometry(&client);
}

void XSession::end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

void XSession::stop()
{
    if (program.state() != QProcess::NotRunning)
        output += program.readAll();
    end(program);
    end(server);
}

bool XSession::programRunning() const
{
    return program.state() == QProcess::Running;
}

QString XSession::programOutput()
{
    if (program.state() != QProcess::NotRunning || program.bytesAvailable() > 0)
        output += program.readAll();
    return QString::fromLocal8Bit(output);
}

bool XSession::xdo(const QStringList &args, QByteArray *out, int timeoutMs)
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForStarted(5000))
        return false;
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(3000);
        return false;
    }
    if (out)
        *out = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool XSession::clientGeometry(QRect *geometry)
{
    QByteArray shell;
    if (window.isEmpty() ||
        !xdo({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &shell, 5000))
        return false;
    int x = 0, y = 0, w = -1, h = -1;
    for (const QByteArray &line : shell.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const int value = line.mid(eq + 1).trimmed().toInt();
        if (key == "X")
            x = value;
        else if (key == "Y")
            y = value;
        else if (key == "WIDTH")
            w = value;
        else if (key == "HEIGHT")
            h = value;
    }
    if (w < 0 || h < 0)
        return false;
    client = QRect(x, y + contentTop, w, h - contentTop - contentBottom);
    *geometry = client;
    return true;
}

QImage XSession::root()
{
    QProcess import;
    import.setProcessEnvironment(environment());
    // PPM needs no compression, which keeps a screenshot well under the time of a few ticks.
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")});
    if (!import.waitForFinished(20000) || import.exitCode() != 0) {
        import.kill();
        import.waitForFinished(3000);
        return {};
    }
    QImage picture;
    if (!picture.loadFromData(import.readAllStandardOutput(), "PPM"))
        return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

void XSession::save(const QImage &shot, const QString &name) const
{
    if (!shotDir.isEmpty() && QDir().mkpath(shotDir))
        shot.save(QDir(shotDir).filePath(name + QStringLiteral(".png")));
}

QImage XSession::grab(const QString &name)
{
    QRect geometry;
    if (!clientGeometry(&geometry))
        return {};
    const QImage screen = root();
    if (screen.isNull())
        return {};
    const QImage shot = screen.copy(geometry);
    save(shot, name);
    return shot;
}

QImage XSession::grabScreen(const QString &name)
{
    const QImage shot = root();
    if (!shot.isNull())
        save(shot, name);
    return shot;
}

int XSession::findContentTop(int scale)
{
    setContentTop(0);
    const QImage whole = grab(QStringLiteral("0-window"));
    for (int y = 0; y < qMin(whole.height(), 80 * scale); ++y) {
        bool white = true;
        for (int x = 2; x < 40 && white; ++x)
            white = whole.pixel(x, y) == qRgb(255, 255, 255);
        if (white)
            return y;
    }
    return -1;
}
