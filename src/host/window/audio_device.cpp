#include "host/window/audio_device.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/audio/audio.h"

namespace vrillo {
namespace {

using namespace std::chrono_literals;

/// In seconds, while there is no device.
constexpr double SEARCH_INTERVAL = 3;
/// How long the end waits for a device to close before it lets it go.
constexpr auto CLOSING_PATIENCE = 200ms;
/// How long the start waits for the first device; one that takes longer plays when it is open.
constexpr auto OPENING_PATIENCE = 500ms;
/// In seconds: how long the first device may take before the game says that there is none. A sound server that the
/// system starts for the game can take a second or two.
constexpr double OPENING_SILENCE = 3;

/// Read on the main thread, where hints are set.
std::optional<std::string> driverHint() {
    const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    return driver != nullptr ? std::optional<std::string>(driver) : std::nullopt;
}

struct Found {
    std::unique_ptr<AudioOutput> output;
    std::optional<std::string> problem;
};

Found lookFor(const std::optional<std::string>& driver) {
    try {
        return {std::make_unique<AudioOutput>(driver), std::nullopt};
    } catch (const std::runtime_error& error) {
        return {nullptr, error.what()};
    }
}

}  // namespace

struct AudioDevice::Search {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    /// Nobody waits for it any more, so the thread closes what it opens.
    bool abandoned = false;
    Found found;
    /// What SDL said had gone away meanwhile. Main thread only.
    std::vector<std::uint32_t> removed;
};

AudioDevice::AudioDevice() : clock_(Audio::mixer()) {
    reopen();
    started_ = searchResult(OPENING_PATIENCE);
    if (!started_) unansweredBy_ = steadyWallTime() + OPENING_SILENCE;
}

AudioDevice::~AudioDevice() {
    if (search_) {
        const std::scoped_lock lock(search_->mutex);
        search_->abandoned = true;
        if (search_->found.output) closeAside(std::move(search_->found.output), CLOSING_PATIENCE);
    }
    if (output_) closeAside(std::move(output_), CLOSING_PATIENCE);
}

bool AudioDevice::lostBy(const SDL_AudioDeviceEvent& event) {
    if (event.type != SDL_AUDIODEVICEREMOVED || event.iscapture != 0) return false;
    if (search_) {
        search_->removed.push_back(event.which);
        return false;
    }
    return output_ && event.which == output_->id();
}

void AudioDevice::reopen() {
    if (search_) return;
    if (output_) output_->play(nullptr);
    Audio::setOutputLatency(0);
    search_ = std::make_shared<Search>();
    std::thread([search = search_, old = std::move(output_), driver = driverHint()]() mutable {
        old.reset();
        Found found = lookFor(driver);
        std::unique_ptr<AudioOutput> unwanted;
        {
            const std::scoped_lock lock(search->mutex);
            search->done = true;
            if (search->abandoned) {
                unwanted = std::move(found.output);
            } else {
                search->found = std::move(found);
            }
        }
        search->finished.notify_all();
        unwanted.reset();
        // SDL keeps what it knows of a thread, such as its last error, until told that the thread is done with it.
        SDL_TLSCleanup();
    }).detach();
}

std::optional<AudioDevice::Reopened> AudioDevice::reopened() {
    if (started_) return std::exchange(started_, std::nullopt);
    if (!search_) {
        if (!output_ && steadyWallTime() >= nextSearch_) reopen();
        return std::nullopt;
    }
    if (auto result = searchResult(0ms)) return result;
    if (!unansweredBy_ || steadyWallTime() < *unansweredBy_) return std::nullopt;
    unansweredBy_.reset();
    return Reopened{"the sound server has not answered"};
}

std::optional<AudioDevice::Reopened> AudioDevice::searchResult(std::chrono::milliseconds patience) {
    Found found;
    {
        std::unique_lock lock(search_->mutex);
        if (!search_->finished.wait_for(lock, patience, [this] { return search_->done; })) return std::nullopt;
        found = std::move(search_->found);
    }
    const auto search = std::exchange(search_, nullptr);
    unansweredBy_.reset();
    return take(std::move(found.output), found.problem, search->removed);
}

AudioDevice::Reopened AudioDevice::take(std::unique_ptr<AudioOutput> output, std::optional<std::string> problem,
                                        std::span<const std::uint32_t> removedMeanwhile) {
    if (output && (output->gone() || std::ranges::find(removedMeanwhile, output->id()) != removedMeanwhile.end())) {
        closeAside(std::move(output), CLOSING_PATIENCE);
        problem = "the device went away as soon as it opened";
    }
    output_ = std::move(output);
    if (output_) output_->play(&clock_);
    apply();
    if (!output_) nextSearch_ = steadyWallTime() + SEARCH_INTERVAL;
    return {std::move(problem)};
}

void AudioDevice::apply() const {
    Audio::setOutputLatency(output_ ? output_->latency() : 0);
    if (output_) output_->setPaused(paused_);
}

double AudioDevice::nextFrameLength() {
    return clock_.nextFrame(steadyWallTime());
}

void AudioDevice::setPaused(bool paused) {
    paused_ = paused;
    if (!paused) clock_.resume(steadyWallTime());
    if (output_) output_->setPaused(paused);
}

}  // namespace vrillo
