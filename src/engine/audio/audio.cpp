/*
 * Keeps one mixer and the host's latency figure in the game's state, and turns unscaled game time
 * into mixer frames to decide how much to mix or pass over.
 */
#include "engine/audio/audio.h"

#include <span>

#include "engine/audio/mixer.h"
#include "engine/base/state.h"
#include "engine/base/time.h"

namespace vrillo {
namespace {

/// How far the mixer may fall behind the game, in seconds.
constexpr double MAX_BACKLOG = 0.2;

struct Output {
    Mixer mixer;
    std::optional<float> latency;
};

}  // namespace

Mixer& Audio::mixer() {
    return state<Output>().mixer;
}

std::optional<float> Audio::outputLatency() {
    return state<Output>().latency;
}

void Audio::setOutputLatency(std::optional<float> seconds) {
    state<Output>().latency = seconds;
}

void Audio::mixUpToNow(std::vector<std::int16_t>& samples) {
    const std::int64_t due = Mixer::frameAt(Time::unscaledNow()) - mixer().position();
    if (due <= 0) return;
    const std::size_t count = due * Mixer::CHANNELS;
    samples.resize(samples.size() + count);
    mixer().mix(std::span(samples).last(count));
}

// At 44100 frames a second this leaves the mixer at most 8820 frames behind; one that is nearer
// keeps its place.
void Audio::dropUnheard() {
    mixer().skipTo(Mixer::frameAt(Time::unscaledNow() - MAX_BACKLOG));
}

}  // namespace vrillo
