#include "host/window/audio_device.h"

#include <chrono>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

constexpr int BUFFER_FRAMES = 512;
constexpr std::string_view DUMMY_DRIVER = "dummy";

double wallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void fillBuffer(void* clock, Uint8* bytes, int count) {
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t));
    static_cast<AudioClock*>(clock)->pull(samples, wallTime());
}

}  // namespace

AudioDevice::AudioDevice() : clock_(Audio::mixer()) {
    if (const auto problem = open()) logWarning("No audio device, so the game is silent: {}", *problem);
    apply();
}

AudioDevice::~AudioDevice() {
    if (reopening_.valid()) reopening_.wait();
    close();
}

std::optional<std::string> AudioDevice::open() {
    try {
        start();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        close();
        return error.what();
    }
}

void AudioDevice::start() {
    audio_.emplace(SDL_INIT_AUDIO);
    if (std::string_view(SDL_GetCurrentAudioDriver()) == DUMMY_DRIVER) {
        throw std::runtime_error("SDL's dummy driver plays nothing and keeps no time");
    }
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
    latency_ = AudioClock::outputLatency(obtained.samples, queuedSeconds);
}

void AudioDevice::close() {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
    latency_ = 0;
    // A sound server that went away is only found again by starting SDL's audio afresh.
    audio_.reset();
}

void AudioDevice::apply() const {
    Audio::setOutputLatency(latency_);
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

bool AudioDevice::lostBy(const SDL_AudioDeviceEvent& event) const {
    return event.type == SDL_AUDIODEVICEREMOVED && event.iscapture == 0 && !reopening_.valid() && device_ != 0 &&
           event.which == device_;
}

void AudioDevice::reopen() {
    if (reopening_.valid()) return;
    Audio::setOutputLatency(0);
    reopening_ = std::async(std::launch::async, [this] {
        close();
        auto problem = open();
        // SDL keeps what it knows of a thread, such as its last error, until told that the thread is done with it.
        SDL_TLSCleanup();
        return problem;
    });
}

std::optional<AudioDevice::Reopened> AudioDevice::reopened() {
    if (!reopening_.valid() || reopening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    Reopened result{reopening_.get()};
    apply();
    return result;
}

double AudioDevice::nextFrameLength() {
    return clock_.nextFrame(wallTime());
}

void AudioDevice::setPaused(bool paused) {
    paused_ = paused;
    if (!paused) clock_.resume(wallTime());
    if (!reopening_.valid() && device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace vrillo
