#include "earlywork.h"

#include "dialfaces.h"
#include "pictures.h"

#include <dlfcn.h>

namespace {

using FcInitFunction = int (*)();

// fontconfig's own start, looked up among the libraries already loaded: Qt's
// GUI library brings fontconfig with it, so the program needs no link of its own.
FcInitFunction FontConfigInit() { return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit")); }

} // namespace

EarlyFontConfiguration::EarlyFontConfiguration()
{
    const FcInitFunction init = FontConfigInit();
    m_found = init != nullptr;
    if (m_found)
        m_thread = std::thread(init); // fontconfig starts safely from any thread
}

EarlyFontConfiguration::~EarlyFontConfiguration()
{
    if (m_thread.joinable())
        m_thread.join();
}

EarlyPictures::EarlyPictures()
    : m_thread([] {
          // Each is made once, on first use, by whichever thread comes first;
          // in the order the window asks for them, the icon last.
          CarPicture();
          WheelPicture();
          TreePicture();
          SpeedometerFace();
          AccelerometerFace();
          ProgramIcon();
      })
{
}

EarlyPictures::~EarlyPictures() { m_thread.join(); }

