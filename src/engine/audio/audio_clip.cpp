/*
 * Cuts a read at the clip's edges, so that readInside gets only ranges that lie wholly within the
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

namespace vrillo {

void AudioClip::read(std::int64_t first, std::span<float> samples, bool looped, Unready unready) const {
    for (auto wanted = std::ssize(samples) / channels_; wanted > 0;) {
        if (looped) first = (first % frames_ + frames_) % frames_;
        const bool inside = first >= 0 && first < frames_;
        const std::int64_t untilEdge = first < 0 ? -first : frames_ - first;
        // With 100 frames, an unlooped read of 130 from -10 gives 10 silent, 100 from the clip and
        // 20 silent.
        const std::int64_t count = untilEdge > 0 ? std::min(wanted, untilEdge) : wanted;

        const auto part = samples.first(count * channels_);
        if (inside) {
            readInside(first, part, unready);
        } else {
            std::fill(part.begin(), part.end(), 0.0F);
        }
        samples = samples.subspan(part.size());
        first += count;
        wanted -= count;
    }
}

}  // namespace vrillo
