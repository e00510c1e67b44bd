// Start-up work that the window's first frame waits for, done on the second
// core while the main thread builds the application and the window.
#pragma once

#include "diagramscaled.h"
#include "diagramtable.h"

#include <condition_variable>
#include <mutex>
#include <thread>

// Reads the font configuration (fontconfig parses all of its files the first
// time a font is looked up, about a tenth of the program's start). Needs no
// application object: made before it, so the reading runs while the
// application connects to the display. Qt's font database then finds the
// configuration loaded.
class EarlyFontConfiguration {
public:
    EarlyFontConfiguration();
    ~EarlyFontConfiguration();
    EarlyFontConfiguration(const EarlyFontConfiguration &) = delete;
    EarlyFontConfiguration &operator=(const EarlyFontConfiguration &) = delete;
    // Whether the process has fontconfig to read, through the libraries Qt loaded.
    bool found() const { return m_found; }
    // The application object now exists: with the configuration read, the
    // same thread fills Qt's font database (the list of every installed font)
    // while the window is begun. The main thread's first font waits for it
    // rather than filling it too.
    void applicationReady();
    // Ends the thread, after what it has begun: called before the application
    // object goes (the destructor does the same).
    void finish();

private:
    enum class Next { Wait, FillDatabase, End };
    bool m_found = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Next m_next = Next::Wait;
    std::thread m_thread;
};

// Renders the car, wheel and tree pictures, the dial faces and the program's
// icon, in the order the window takes them once it has built its menu and
// status bars and its controls. A picture the window asks for before it is
// ready is waited for, never rendered twice. Then paints the diagrams a new
// window shows first (s and v of an empty motion, at the given ratio the window
// paints at), for TakeEarlyDiagram, and makes the shapes of the dials' first
// needles. Needs the application object.
class EarlyPictures {
public:
    explicit EarlyPictures(qreal ratio = 1);
    ~EarlyPictures();
    EarlyPictures(const EarlyPictures &) = delete;
    EarlyPictures &operator=(const EarlyPictures &) = delete;

private:
    std::thread m_thread;
};

// The picture of diagram id painted ahead by EarlyPictures, into picture, when
// it was painted from these inputs. Each is offered once: the first call for a
// diagram takes it or lets it go. A picture still being painted is waited for.
bool TakeEarlyDiagram(DiagramId id, const DiagramInputs &inputs, QImage &picture);
