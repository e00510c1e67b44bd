// A private X display for the end-to-end tests: its own Xvfb, the program running in it,
// real pointer and key events through xdotool and screenshots through ImageMagick's import.
// Everything is addressed in the window's client coordinates; with no window manager the
// window has no frame, so its position on the root window is its client origin.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XSession {
public:
    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession();

    // The helper programs a session needs that are not on PATH; empty when all are there.
    static QStringList missingTools();
    // The program under test: LORVENTO_EXE from the environment, else the one the test was built with.
    static QString programPath();
    // Where screenshots go: LORVENTO_E2E_SHOTS from the environment, else a folder in the temporary one.
    static QString shotFolder();

    // Starts Xvfb on a display number the server picks as free and waits until it accepts
    // clients. False with a reason in *error on failure.
    bool startServer(QString *error);
    // Before startServer: the screen's size in pixels (1280 x 1024 unless set).
    void setScreenSize(QSize size) { screenSize = size; }
    // Before startProgram: Qt's scale factor for the program (none unless set).
    void setScaleFactor(const QString &factor) { scaleFactor = factor; }
    // Starts the program on that display and waits for its visible main window, named
    // windowName exactly. False with a reason in *error on failure.
    bool startProgram(const QString &executable, const QString &windowName, QString *error,
                      const QStringList &arguments = {});
    // Ends the program and then the server; safe to call more than once.
    void stop();

    bool programRunning() const;
    // What the program wrote to stdout and stderr so far.
    QString programOutput();

    // One xdotool call with the session's display; arguments may chain several commands.
    bool xdo(const QStringList &args, QByteArray *out = nullptr, int timeoutMs = 15000);
    // Position of the window's content origin on the root and the content's size: the
    // client area below the first contentTop rows (the menu bar) and above the last
    // contentBottom rows (the status bar).
    bool clientGeometry(QRect *geometry);
    void setContentTop(int rows) { contentTop = rows; }
    // The first client row of the content: the scene's white sky under the menu bar, whose
    // background is not pure white (at Qt's scale factor scale); -1 where none is seen.
    // It leaves the content's top at 0.
    int findContentTop(int scale = 1);
    void setContentBottom(int rows) { contentBottom = rows; }
    // Root coordinates of a client point, from the origin found by the last clientGeometry().
    QString rootX(int clientX) const { return QString::number(client.left() + clientX); }
    QString rootY(int clientY) const { return QString::number(client.top() + clientY); }

    // The client area as it is on screen now; also saved as <shotDir>/<name>.png.
    QImage grab(const QString &name);
    // The whole screen as it is now, the root window's every pixel; saved the same way.
    QImage grabScreen(const QString &name);
    void setShotDir(const QString &dir) { shotDir = dir; }
    // Before startProgram: start as on a machine that never ran the program (its page of
    // first steps shows); else its settings say it ran before.
    void setFirstStart(bool on) { firstStart = on; }

private:
    QProcessEnvironment environment() const;
    QImage root();
    void save(const QImage &shot, const QString &name) const;
    static void end(QProcess &process);

    QProcess server;
    QProcess program;
    QString display;
    QString window;
    QRect client;
    int contentTop = 0;
    int contentBottom = 0;
    QString shotDir;
    QByteArray output;
    QSize screenSize{1280, 1024};
    QString scaleFactor;
    // The program's settings (its recording options) live here, not in the tester's.
    QTemporaryDir settings;
    bool firstStart = false;
};
