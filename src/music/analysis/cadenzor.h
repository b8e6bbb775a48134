#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/base/job.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "music/analysis/song_analysis.h"

namespace vrillo {

/// Analyses an MP3 file on a worker thread. All its events are raised on the main thread.
class Cadenzor : public Component {
public:
    /// Frames that are analysed ahead of the playing position, on top of `lead`.
    static constexpr int analysisWidth = 325;

    /// The results can be read.
    Signal<> SongLoaded;
    /// In place of `SongLoaded`, when the file holds no audio or the component is disabled on the way.
    Signal<> SongFailed;
    /// Percent of a pre-analysis, whenever it has grown.
    Signal<int> AnalyzeProcess;

    bool trackBeat = true;
    /// Analyse the whole clip when it is set, not just its beginning.
    bool preAnalyze = false;
    /// Keep each pre-analysis in the data folder, and use it again.
    bool cacheAnalysis = false;
    /// Frames.
    int lead = 60;

    /// Stops the worker, drops the results and starts on this file; an empty path starts nothing.
    void setAudioClip(const std::filesystem::path& file);
    /// Closes the clip's file and keeps the results.
    void FreeMemory() { results_.releaseAudio(); }

    bool songLoaded() const { return songLoaded_; }
    bool analysisDone() const { return songLoaded_ && results_.done(); }
    /// Empty until `SongLoaded`.
    const SongAnalysis& results() const { return results_; }

    void onDisable() override;

private:
    Routine awaitWorker();

    SongAnalysis results_;
    bool songLoaded_ = false;
    /// Written by the worker, which is declared after it and so ends before it.
    std::atomic<int> percent_ = 0;
    std::optional<Job<std::optional<SongAnalysis>>> worker_;
};

}  // namespace vrillo
