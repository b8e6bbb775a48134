/*
 * Makes test sounds and records what the mixer plays, so that tests can measure it. `listen` has
 * to cover a stretch of time before `heard` or `peak` can look at it.
 */
#include "support/listening_test.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace vrillo {

std::vector<float> tone(double hertz, double seconds, float level, int sampleRate) {
    std::vector<float> samples(std::llround(seconds * sampleRate));
    for (int index = 0; index < std::ssize(samples); ++index) {
        samples[index] = level * static_cast<float>(std::cos(2 * std::numbers::pi * hertz * index / sampleRate));
    }
    return samples;
}

ClipRef clipFrom(const std::vector<float>& samples, int sampleRate) {
    class FloatClip : public AudioClip {
    public:
        // The length comes from the parameter, as the base is built before `all_` exists.
        FloatClip(const std::vector<float>& all, int rate) : AudioClip(rate, 1, std::ssize(all)), all_(all) {}

    private:
        void readInside(std::int64_t first, std::span<float> part, Unready /*unready*/) const override {
            std::copy_n(all_.begin() + first, part.size(), part.begin());
        }

        std::vector<float> all_;
    };
    return std::make_shared<FloatClip>(samples, sampleRate);
}

void ListeningTest::listen(double seconds, double frameLength) {
    // Rounding keeps one second at 1/60 a full 60 frames despite inexact division.
    for (auto frames = std::llround(seconds / frameLength); frames > 0; --frames) {
        engine->step(frameLength);
        Audio::mixUpToNow(recording);
    }
}

std::vector<float> ListeningTest::heard(double from, double to) const {
    std::vector<float> samples;
    // The end is left out, so neighbouring stretches share no sample. Only the first channel of
    // each frame is read, scaled so that -32768 becomes -1.
    for (auto frame = Mixer::frameAt(from); frame < Mixer::frameAt(to); ++frame) {
        samples.push_back(static_cast<float>(recording.at(frame * Mixer::CHANNELS)) / 32768);
    }
    return samples;
}

float ListeningTest::peak(double from, double to) const {
    float highest = 0;
    for (const float sample : heard(from, to)) highest = std::max(highest, std::abs(sample));
    return highest;
}

}  // namespace vrillo
