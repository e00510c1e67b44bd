// A fresh window for each test, with a clock the test steps by hand and no
// running timer, plus mouse events that QTest does not send (moves with no
// button held, moves with Ctrl).
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <memory>

#include "runclock.h"
#include "history.h"
#include "tform1.h"

// The window tests keep away from the user's settings (the main window reads
// its recording options there): from the start of the program, Qt's test
// directories stand in for them.
inline const bool TestSettingsApart = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

struct WindowFixture {
    ManualRunClock clock;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<History> undoHistory; // the shell's undo history, over the window's lesson

    History &history() { return *undoHistory; }
    // The window goes, its history first.
    void close()
    {
        undoHistory.reset();
        form.reset();
    }

    TForm1 &make(bool show = true, qreal renderRatio = 0)
    {
        clock.set(1000.0);
        TForm1::Options options{QSize(1024, 768), &clock, false};
        options.renderRatio = renderRatio;
        close();
        form = std::make_unique<TForm1>(options);
        undoHistory = std::make_unique<History>(form->lesson(), options.undoLimit);
        if (show) {
            form->show();
            if (!QTest::qWaitForWindowActive(form.get()))
                qWarning("window not active");
        }
        return *form;
    }

    // A mouse event as the window system delivers it to the widget that the
    // pointer or a held button sends it to.
    static void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, mods);
        QApplication::sendEvent(w, &e);
    }
    static void press(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
    {
        send(w, QEvent::MouseButtonPress, pos, b, b);
    }
    static void move(QWidget *w, QPoint pos, Qt::MouseButtons held = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        send(w, QEvent::MouseMove, pos, Qt::NoButton, held, mods);
    }
    // Another window comes to the front and goes again, as when the teacher looks
    // at something else: true when both really became active.
    [[nodiscard]] static bool visitAnotherWindow(QWidget &w)
    {
        QWidget other;
        other.show();
        other.activateWindow();
        if (!QTest::qWaitForWindowActive(&other))
            return false;
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }
    static void edit(TForm1 &f, const std::function<void(MotionRecord &)> &change, DiagramSet changes = {})
    {
        f.lesson().edit(changes, [&](MotionRecord &m, SmoothScratch &) { change(m); });
    }
    static void release(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        send(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton, mods);
    }
};

inline double RowValue(double y, double scale) { return (75.0 - y) / 75.0 * scale; }
