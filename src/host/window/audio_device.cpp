#include "host/window/audio_device.h"

#include <chrono>
#include <stdexcept>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

constexpr int BUFFER_FRAMES = 512;

double wallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void fillBuffer(void* clock, Uint8* bytes, int count) {
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t));
    static_cast<AudioClock*>(clock)->pull(samples, wallTime());
}

}  // namespace

AudioDevice::AudioDevice() : clock_(Audio::mixer()) {
    try {
        open();
    } catch (const std::runtime_error& error) {
        logWarning("No audio device, so the game is silent: {}", error.what());
        Audio::setOutputLatency(0);
    }
}

AudioDevice::~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioDevice::open() {
    audio_.emplace(SDL_INIT_AUDIO);
    const SDL_AudioSpec wanted{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = Mixer::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fillBuffer,
                               .userdata = &clock_};
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) throw std::runtime_error(SDL_GetError());

    // SDL does not say how long the system takes; it keeps about one more buffer queued.
    const float queuedSeconds = static_cast<float>(obtained.samples) / Mixer::SAMPLE_RATE;
    Audio::setOutputLatency(AudioClock::outputLatency(obtained.samples, queuedSeconds));
}

double AudioDevice::nextFrameLength() {
    return clock_.nextFrame(wallTime());
}

void AudioDevice::setPaused(bool paused) const {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace vrillo
