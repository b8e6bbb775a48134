#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace vrillo {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Reads clips at any speed through a windowed sinc filter. At their own speed it copies them unchanged.
class Resampler {
public:
    /// `position` is that of the first output frame, and `step` the distance between two; both in the clip's frames.
    void read(const AudioClip& clip, bool looped, double position, double step, std::span<StereoFrame> output,
              Unready unready = Unready::Wait);

private:
    StereoFrame frameAt(std::size_t index, int channels) const;
    StereoFrame filterAt(double position, double stretch, int channels) const;

    std::vector<float> input_;
};

}  // namespace vrillo
