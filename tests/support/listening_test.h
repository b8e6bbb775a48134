#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"

namespace vrillo {

/// One channel of a sine that starts at its crest, so that its very first sample can be seen.
std::vector<float> tone(double hertz, double seconds, float level = 0.5F, int sampleRate = 44100);
ClipRef clipFrom(const std::vector<float>& samples, int sampleRate = 44100);

/// The engine, and a recording of all that it sounds.
class ListeningTest : public EngineTest {
protected:
    /// Runs frames and records them.
    void listen(double seconds, double frameLength = FRAME);

    /// The left channel between two game times, full scale being 1.
    std::vector<float> heard(double from, double to) const;
    float peak(double from, double to) const;

    std::vector<std::int16_t> recording;
};

}  // namespace vrillo
