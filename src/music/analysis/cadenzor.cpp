#include "music/analysis/cadenzor.h"

#include <limits>

#include "engine/base/callback.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

/// All that the worker needs to know.
struct Task {
    std::filesystem::path file;
    /// Empty without a cache.
    std::filesystem::path cachePath;
    bool trackBeat = true;
    int frames = 0;
    std::function<void(int)> onProgress;

    std::optional<SongAnalysis> operator()(const std::stop_token& stop) const {
        auto decoder = Mp3Decoder::open(file);
        if (!decoder) {
            logError("No MP3 audio in {}", file.string());
            return std::nullopt;
        }
        SongAnalysis analysis(SampleStream::of(std::move(*decoder)), trackBeat);
        auto cached = MidiCreator::SongData::Load(cachePath);
        if (cached && analysis.restore(std::move(*cached))) return analysis;

        analysis.analyseUpTo(frames, stop, onProgress);
        if (analysis.done() && !cachePath.empty()) analysis.toRecord().Save(cachePath);
        return analysis;
    }
};

}  // namespace

void Cadenzor::setAudioClip(const std::filesystem::path& file) {
    stopAllRoutines();
    worker_.reset();
    results_ = SongAnalysis();
    songLoaded_ = false;
    percent_ = 0;
    if (file.empty()) return;

    Task task{.file = file, .trackBeat = trackBeat, .frames = lead + analysisWidth};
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
        if (const int percent = percent_; percent > reported) AnalyzeProcess(reported = percent);
        // A subscriber may have cancelled.
        if (!worker_) co_return;
    } while (!worker_->done());

    std::optional<SongAnalysis> analysis;
    runContained([&] { analysis = worker_->take(); });
    worker_.reset();
    songLoaded_ = analysis.has_value();
    if (analysis) results_ = std::move(*analysis);
    (songLoaded_ ? SongLoaded : SongFailed)();
}

void Cadenzor::onDisable() {
    if (!worker_) return;
    setAudioClip({});
    SongFailed();
}

}  // namespace vrillo
