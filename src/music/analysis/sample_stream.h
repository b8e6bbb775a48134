#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/audio/mp3.h"

namespace vrillo {

/// Audio that is read once, from its start, so that a song is never in memory as a whole.
struct SampleStream {
    int frequency = 0;
    int channels = 0;
    /// Samples of each channel.
    std::int64_t samples = 0;
    /// Fills the buffer with the next interleaved samples and returns how many each channel got.
    std::function<std::size_t(std::span<float>)> read;

    static SampleStream of(Mp3Decoder decoder);
    /// The same audio at another rate. It stays as it is, with the reason logged, where it cannot be converted.
    static SampleStream resampled(SampleStream stream, int frequency);
};

}  // namespace vrillo
