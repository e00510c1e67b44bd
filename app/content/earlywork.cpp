#include "earlywork.h"

#include "dialfaces.h"
#include "dials.h"
#include "pictures.h"

#include <QFontDatabase>

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>

namespace {

using FcInitFunction = int (*)();

// fontconfig's own start, looked up among the libraries already loaded: Qt's
// GUI library brings fontconfig with it, so the program needs no link of its own.
FcInitFunction FontConfigInit() { return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit")); }

// The diagrams painted ahead, each promised before the thread starts, so that
// the window waits for one still being painted instead of painting it too.
struct EarlyDiagram {
    DiagramInputs inputs;
    QImage picture;
    bool promised = false;
    bool ready = false;
};

struct EarlyDiagrams {
    std::mutex mutex;
    std::condition_variable painted;
    EarlyDiagram diagram[DiagramCount];
};

EarlyDiagrams &Early()
{
    static EarlyDiagrams early;
    return early;
}

// The diagrams a new window shows first: s and v of an empty motion.
constexpr DiagramId FirstShown[] = {DiagramS, DiagramV};

} // namespace

EarlyFontConfiguration::EarlyFontConfiguration()
{
    const FcInitFunction init = FontConfigInit();
    m_found = init != nullptr;
    if (!m_found)
        return;
    m_thread = std::thread([this, init] {
        init(); // fontconfig starts safely from any thread
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_next != Next::Wait; });
        if (m_next == Next::FillDatabase) {
            lock.unlock();
            (void)QFontDatabase::families(); // Qt's font database is shared by all threads
        }
    });
}

EarlyFontConfiguration::~EarlyFontConfiguration() { finish(); }

void EarlyFontConfiguration::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_next = Next::End;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void EarlyFontConfiguration::applicationReady()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::FillDatabase;
    }
    m_changed.notify_all();
}

EarlyPictures::EarlyPictures(qreal ratio)
{
    EarlyDiagrams &early = Early();
    {
        const MotionRecord empty;
        const std::lock_guard<std::mutex> lock(early.mutex);
        for (const DiagramId id : FirstShown) {
            const DiagramRule &rule = RuleOf(id);
            early.diagram[id] = {DiagramInputs{empty.*rule.curve, empty.*rule.scale, ratio, false},
                                 QImage(), true, false};
        }
    }
    m_thread = std::thread([&early] {
        // Each picture is made once, on first use, by whichever thread comes
        // first; in the order the window asks for them, the icon last.
        CarPicture();
        WheelPicture();
        TreePicture();
        SpeedometerFace();
        AccelerometerFace();
        ProgramIcon();
        // The window shows its diagrams next, then turns the dials' needles.
        for (const DiagramId id : FirstShown) {
            DiagramInputs inputs;
            {
                const std::lock_guard<std::mutex> lock(early.mutex);
                inputs = early.diagram[id].inputs;
            }
            QImage picture;
            PaintDiagramScaled(picture, inputs);
            {
                const std::lock_guard<std::mutex> lock(early.mutex);
                early.diagram[id].picture = std::move(picture);
                early.diagram[id].ready = true;
            }
            early.painted.notify_all();
        }
        PrepareDialShapes();
    });
}

EarlyPictures::~EarlyPictures()
{
    m_thread.join();
    // Pictures no window took go now.
    EarlyDiagrams &early = Early();
    const std::lock_guard<std::mutex> lock(early.mutex);
    for (EarlyDiagram &d : early.diagram)
        d = EarlyDiagram();
}

bool TakeEarlyDiagram(DiagramId id, const DiagramInputs &inputs, QImage &picture)
{
    EarlyDiagrams &early = Early();
    std::unique_lock<std::mutex> lock(early.mutex);
    EarlyDiagram &d = early.diagram[id];
    if (!d.promised)
        return false;
    early.painted.wait(lock, [&d] { return d.ready; });
    const bool same = d.inputs == inputs;
    if (same)
        picture = std::move(d.picture);
    d = EarlyDiagram();
    return same;
}

