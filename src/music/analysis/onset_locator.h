#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vrillo {

/// Where the sound of an onset begins. A band finds an onset at the first frame whose window has taken in enough of a
/// new sound, which may have begun anywhere in that window; the energy of short blocks of the audio tells where.
class OnsetLocator {
public:
    /// Samples of one block: 0.7 ms at 44.1 kHz.
    static constexpr int BLOCK = 30;

    /// The window of a frame is the `windowSize` samples before the frame's start.
    OnsetLocator(int frequency, int windowSize, int frameSpacing, std::int64_t samples);

    /// The next samples of the mono mix, in order from the start.
    void add(std::span<const float> mono);
    /// Seconds: where the loudness rises most within the window of `frame`, or the middle of the frame's last spacing
    /// when it rises nowhere. The audio must have been added up to a few milliseconds past the frame's start.
    float startOf(int frame) const;

private:
    float mean(std::int64_t first, std::int64_t count) const;

    int frequency_;
    int windowSize_;
    int frameSpacing_;
    /// Summed squares of each whole block so far.
    std::vector<float> energy_;
    float partial_ = 0;
    int partialSamples_ = 0;
};

}  // namespace vrillo
