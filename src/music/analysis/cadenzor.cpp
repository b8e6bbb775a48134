/*
 * Loads and analyses a song on a worker, hands the result to the main thread, and then reports
 * frames as an audio source plays. `setAudioClip` starts the worker and a routine that polls it
 * once a frame; when it is done, the routine takes the analysis and the clip and raises the
 * closing event. From then on `followPlayback` extends the analysis ahead of the playing position.
 * The worker shares nothing with the component but the atomic percentage.
 */
#include "music/analysis/cadenzor.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/callback.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace vrillo {

/// All that the worker needs to know.
struct Cadenzor::Task {
    std::filesystem::path file;
    /// Empty without a cache.
    std::filesystem::path cachePath;
    bool trackBeat = true;
    bool wantsClip = false;
    int frames = 0;
    std::function<void(int)> onProgress;

    std::optional<Loaded> operator()(const std::stop_token& stop) const {
        auto decoder = Mp3Decoder::open(file);
        if (!decoder) {
            logError("No MP3 audio in {}", file.string());
            return std::nullopt;
        }
        SongAnalysis analysis(SampleStream::of(std::move(*decoder)), trackBeat);
        auto cached = MidiCreator::SongData::Load(cachePath);
        if (!cached || !analysis.restore(std::move(*cached))) {
            analysis.analyseUpTo(frames, stop, onProgress);
            // An analysis that was stopped early is not done, so a partial one never reaches the
            // cache.
            if (analysis.done() && !cachePath.empty()) analysis.toRecord().Save(cachePath);
        }
        return Loaded{std::move(analysis), wantsClip ? AudioClip::fromMp3(file) : nullptr};
    }
};

void Cadenzor::setAudioClip(const std::filesystem::path& file) {
    stopAllRoutines();
    // The worker ends before the percentage is cleared, or it could still write an old value over
    // the 0.
    worker_.reset();
    results_ = SongAnalysis();
    songLoaded_ = false;
    percent_ = 0;
    currentSample_ = 0;
    lastDataFrame_ = 0;
    giveToSources(nullptr);
    if (file.empty()) return;

    Task task{.file = file,
              .trackBeat = trackBeat,
              .wantsClip = audioSourceReal || audioSourceFake,
              .frames = lead + analysisWidth};
    if (preAnalyze) {
        task.frames = std::numeric_limits<int>::max();
        task.onProgress = [this](int percent) { percent_ = percent; };
        if (cacheAnalysis) task.cachePath = dataDir() / (file.stem().string() + ".cdnz");
    }
    worker_.emplace(std::move(task));
    startRoutine(awaitWorker());
}

Routine Cadenzor::awaitWorker() {
    int reported = 0;
    do {
        co_await nextFrame();
        // Growth between two polls is merged: from 10 to 14 raises one event, with 14.
        if (const int percent = percent_; percent > reported) AnalyzeProcess(reported = percent);
        // A subscriber may have cancelled.
        if (!worker_) co_return;
    } while (!worker_->done());

    std::optional<Loaded> loaded;
    runContained([&] { loaded = worker_->take(); });
    // Cleared before the closing events, so that a subscriber that disables the component does not
    // set off a second `SongFailed` in `onDisable`.
    worker_.reset();
    if (!loaded) co_return SongFailed();
    results_ = std::move(loaded->analysis);
    giveToSources(loaded->clip);
    songLoaded_ = true;
    SongLoaded();
}

void Cadenzor::giveToSources(const ClipRef& clip) {
    for (const auto& source : {audioSourceReal, audioSourceFake}) {
        if (source) source->setClip(clip);
    }
}

void Cadenzor::onFrame() {
    if (analysis == AnalysisIn::Frame) followPlayback();
}

void Cadenzor::onLateFrame() {
    if (analysis == AnalysisIn::LateFrame) followPlayback();
}

void Cadenzor::followPlayback() {
    if (!songLoaded_ || !audioSourceFake || !audioSourceFake->isPlaying()) return;
    constexpr double FRAME_SAMPLES = SongAnalysis::frameSpacing;
    const AudioSource& source = *audioSourceFake;
    // The analysis counts its frames at its own rate, whatever the clip's.
    const double position =
        static_cast<double>(source.timeSamples()) * SongAnalysis::sampleRate / source.clip()->sampleRate();
    const double advance = double{Time::unscaledDelta()} * SongAnalysis::sampleRate * source.pitch();
    // Elapsed time moves the position evenly, and the clamp holds it within half a frame of what
    // the source reports, also after a jump.
    currentSample_ =
        std::clamp(currentSample_ + advance, std::max(0.0, position - FRAME_SAMPLES / 2), position + FRAME_SAMPLES / 2);

    int frame = currentFrame();
    const auto interpolation = static_cast<float>(currentSample_ / FRAME_SAMPLES - frame);
    // With the default lead this reaches 385 frames ahead.
    results_.analyseUpTo(frame + lead + analysisWidth);
    if (frame >= results_.totalFrames() - 1) {
        SongEnded();
        if (source.loop()) {
            frame = lastDataFrame_ = 0;
            Reset();
        }
    }
    // `FrameUpdate` comes once, then `FrameChanged` catches up: a step from frame 10 to 13 reports
    // 11, 12 and 13.
    FrameUpdate(frame, interpolation);
    while (lastDataFrame_ < frame) FrameChanged(++lastDataFrame_, results_.lastFrame());
}

void Cadenzor::FreeMemory() {
    try {
        results_.releaseAudio();
    } catch (const std::exception& failure) {
        logInfo("UnloadAsset: {}", failure.what());
    }
}

void Cadenzor::onDisable() {
    // A worker exists only while a song is loading, so a loaded song keeps its results here.
    // Cancelling stops the routine that would have reported the end, hence the event raised by
    // hand.
    if (!worker_) return;
    setAudioClip({});
    SongFailed();
}

}  // namespace vrillo
