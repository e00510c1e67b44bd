// Preloaded into a program under X (LD_PRELOAD), marks its first painted frame:
// the moment it first hands an image to the X server, through shared memory or
// the plain request. It writes "FIRST_FRAME <CLOCK_MONOTONIC ns>" to stderr and
// then stops the process (SIGSTOP), so that whoever measures reads its memory as
// it was at that moment. Unlike Qt's painting log it costs the measured program
// nothing before the frame, however many widgets it paints.
#include <dlfcn.h>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <unistd.h>

// The two xcb requests Qt's backing store sends its pixels with, declared here
// so that no xcb development headers are needed.
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};

namespace {

void MarkFirstFrame()
{
    static bool marked = false;
    if (marked)
        return;
    marked = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "FIRST_FRAME %lld\n",
                                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    if (n > 0 && write(STDERR_FILENO, line, static_cast<size_t>(n)) < 0)
        return;
    raise(SIGSTOP);
}

template <typename Function> Function Next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, uint32_t drawable, uint32_t gc, uint16_t totalWidth,
                                    uint16_t totalHeight, uint16_t srcX, uint16_t srcY, uint16_t srcWidth,
                                    uint16_t srcHeight, int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, uint32_t segment, uint32_t offset)
{
    MarkFirstFrame();
    using Function = decltype(&xcb_shm_put_image);
    static const Function next = Next<Function>("xcb_shm_put_image");
    return next(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format,
                sendEvent, segment, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                                uint16_t height, int16_t dstX, int16_t dstY, uint8_t leftPad, uint8_t depth,
                                uint32_t dataLength, const uint8_t *data)
{
    MarkFirstFrame();
    using Function = decltype(&xcb_put_image);
    static const Function next = Next<Function>("xcb_put_image");
    return next(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLength, data);
}

} // extern "C"
