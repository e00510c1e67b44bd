// Start-up work that the window's first frame waits for, done on the second
// core while the main thread builds the application and the window.
#pragma once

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

private:
    bool m_found = false;
    std::thread m_thread;
};

// Renders the car, wheel and tree pictures, the dial faces and the program's
// icon, in the order the window takes them once it has built its menu and
// status bars and its controls. A picture the window asks for before it is
// ready is waited for, never rendered twice. Needs the application object.
class EarlyPictures {
public:
    EarlyPictures();
    ~EarlyPictures();
    EarlyPictures(const EarlyPictures &) = delete;
    EarlyPictures &operator=(const EarlyPictures &) = delete;

private:
    std::thread m_thread;
};

