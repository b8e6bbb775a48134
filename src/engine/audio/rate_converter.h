#pragma once

#include <memory>
#include <span>

namespace vrillo {

/// Brings interleaved audio to another sample rate, block by block, with its timing kept: output frame 0 is input
/// frame 0. Used by one thread at a time.
class RateConverter {
public:
    /// Null when the conversion is not possible. The first call loads the converting module and its libraries, which
    /// takes a while: call it off the main thread.
    static std::unique_ptr<RateConverter> open(int channels, int fromRate, int toRate);

    virtual ~RateConverter() = default;

    /// Takes whole frames and gives those that are ready, in a buffer that the next call reuses. An empty `input` marks
    /// the end of the audio and gives what is still held back.
    virtual std::span<const float> convert(std::span<const float> input) = 0;
};

}  // namespace vrillo

/// All that the converting module exports. The caller owns the result.
extern "C" vrillo::RateConverter* vrilloOpenRateConverter(int channels, int fromRate, int toRate);
