// Fuzzes the sample file reader with arbitrary bytes. Beyond what the
// sanitizers catch, it aborts when a short input changes a sample, when a long
// enough one is refused, or when a sample is not one of the exact values
// -x / 32768 for a 16-bit x, i.e. not finite or outside [-1, 1].
//
// Mutations seldom grow an input to the 3058 bytes a file needs, so each input
// is also read as the start of a file it repeats over: the samples then come
// from the fuzzed bytes whatever their length.
#include "sampleparse.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr float Untouched = 123.0f;

bool IsSampleValue(float value)
{
    if (!std::isfinite(value) || value < -1.0f || value > 1.0f)
        return false;
    const double scaled = double(value) * 32768.0; // exact for every valid sample
    return scaled == std::floor(scaled) && scaled >= -32767.0 && scaled <= 32768.0;
}

void Check(const unsigned char *data, std::size_t size)
{
    static Curve sCurve;
    static Curve vCurve;
    sCurve.fill(Untouched);
    vCurve.fill(Untouched);

    const bool ok = ParseSamples(data, size, sCurve, vCurve);
    if (ok != (size >= SampleFileMinSize))
        std::abort();
    for (int i = 0; i < SampleCount; ++i) {
        if (!ok) {
            if (sCurve[i] != Untouched || vCurve[i] != Untouched)
                std::abort();
        } else if (!IsSampleValue(sCurve[i]) || !IsSampleValue(vCurve[i])) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    Check(data, size);
    if (size == 0)
        return 0;
    // A file of 3058 bytes and up to 255 more, the input repeated over it.
    std::vector<unsigned char> file(SampleFileMinSize + data[0]);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = data[i % size];
    Check(file.data(), file.size());
    return 0;
}
