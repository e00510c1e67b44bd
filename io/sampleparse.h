// Reading the velocity and position samples out of the bytes of a sample
// file: 750 pairs of little-endian signed 16-bit integers from byte 58, as the
// left and right channel of a 16-bit stereo wave file whose data start there.
// The 58 header bytes are not checked and bytes past the pairs are ignored.
//
// Plain C++ without Qt, so that the fuzzer can build it alone.
#pragma once

#include "motionrecord.h"

#include <cstddef>
#include <cstdint>

constexpr std::size_t SampleDataOffset = 58;
constexpr std::size_t SampleFileMinSize = SampleDataOffset + 4 * SampleCount; // 3058

// Sets vCurve[i] := -x / 32768 and sCurve[i] := -y / 32768 for the pair (x, y)
// at byte 58 + 4i, so +32767 gives -32767/32768 and -32768 gives exactly 1.0;
// every quotient is exact in a float. Returns false and touches nothing when
// data is shorter than 3058 bytes.
inline bool ParseSamples(const unsigned char *data, std::size_t size, Curve &sCurve, Curve &vCurve)
{
    if (data == nullptr || size < SampleFileMinSize)
        return false;
    const auto word = [data](std::size_t at) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8)));
    };
    for (int i = 0; i < SampleCount; ++i) {
        const std::size_t at = SampleDataOffset + 4 * static_cast<std::size_t>(i);
        // Negated as an integer, so a zero sample is +0.0 rather than -0.0.
        vCurve[i] = static_cast<float>(-int(word(at)) / 32768.0);
        sCurve[i] = static_cast<float>(-int(word(at + 2)) / 32768.0);
    }
    return true;
}
