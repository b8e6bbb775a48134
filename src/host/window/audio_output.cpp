#include "host/window/audio_output.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio_clock.h"
#include "engine/audio/mixer.h"

namespace vrillo {
namespace {

constexpr int BUFFER_FRAMES = 512;
constexpr std::string_view DUMMY_DRIVER = "dummy";

/// SDL's audio driver is one for the whole process.
std::mutex& driverTurn() {
    static std::mutex turn;
    return turn;
}

}  // namespace

double steadyWallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

AudioOutput::AudioOutput(const std::optional<std::string>& driver) {
    const std::scoped_lock turn(driverTurn());
    if (SDL_AudioInit(driver ? driver->c_str() : nullptr) != 0) throw std::runtime_error(SDL_GetError());
    try {
        open();
    } catch (const std::runtime_error&) {
        SDL_AudioQuit();
        throw;
    }
}

AudioOutput::~AudioOutput() {
    const std::scoped_lock turn(driverTurn());
    SDL_CloseAudioDevice(device_);
    SDL_AudioQuit();
}

void AudioOutput::open() {
    if (std::string_view(SDL_GetCurrentAudioDriver()) == DUMMY_DRIVER) {
        throw std::runtime_error("SDL's dummy driver plays nothing and keeps no time");
    }
    const SDL_AudioSpec wanted{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = Mixer::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = this};
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) throw std::runtime_error(SDL_GetError());

    // SDL does not say how long the system takes; it keeps about one more buffer queued.
    const float queuedSeconds = static_cast<float>(obtained.samples) / Mixer::SAMPLE_RATE;
    latency_ = AudioClock::outputLatency(obtained.samples, queuedSeconds);
}

void AudioOutput::fill(void* output, std::uint8_t* bytes, int count) {
    const std::span samples(reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t));
    if (AudioClock* clock = static_cast<AudioOutput*>(output)->clock_) {
        clock->pull(samples, steadyWallTime());
    } else {
        std::ranges::fill(samples, 0);
    }
}

bool AudioOutput::gone() const {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void AudioOutput::setPaused(bool paused) const {
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::play(AudioClock* clock) {
    // SDL's thread of the device fills its buffers while it holds this lock, but not while it waits for the system.
    SDL_LockAudioDevice(device_);
    clock_ = clock;
    SDL_UnlockAudioDevice(device_);
}

void closeAside(std::unique_ptr<AudioOutput> output, std::chrono::milliseconds patience) {
    output->play(nullptr);
    std::promise<void> closing;
    const std::future<void> closed = closing.get_future();
    std::thread([output = std::move(output), closing = std::move(closing)]() mutable {
        output.reset();
        // SDL keeps what it knows of a thread, such as its last error, until told that the thread is done with it.
        SDL_TLSCleanup();
        closing.set_value();
    }).detach();
    closed.wait_for(patience);
}

}  // namespace vrillo
