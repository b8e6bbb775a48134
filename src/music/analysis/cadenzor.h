#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/base/job.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "music/analysis/analysis_in.h"
#include "music/analysis/song_analysis.h"

namespace vrillo {

/// Analyses an MP3 file on a worker thread, and can follow an audio source that plays it.
/// All its events are raised on the main thread.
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

    // While `audioSourceFake` plays.
    /// Once a step: the playing frame and the fraction of it that has been played.
    Signal<int, float> FrameUpdate;
    /// For each frame passed: that frame and the last one analysed.
    Signal<int, int> FrameChanged;
    Signal<> SongEnded;
    /// The song has looped back to its start.
    Signal<> Reset;

    /// Optional; they are given the clip, and the second is followed.
    Handle<AudioSource> audioSourceReal;
    Handle<AudioSource> audioSourceFake;
    AnalysisIn analysis = AnalysisIn::LateFrame;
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
    void FreeMemory();

    bool songLoaded() const { return songLoaded_; }
    bool analysisDone() const { return songLoaded_ && results_.done(); }
    /// Empty until `SongLoaded`.
    const SongAnalysis& results() const { return results_; }

    int currentFrame() const { return static_cast<int>(currentSample_ / SongAnalysis::frameSpacing); }
    /// The tempo and the period at the playing position.
    Beat currentBeat() const { return results_.beatTracker().NextBeat(currentFrame()); }

    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    struct Task;
    struct Loaded {
        SongAnalysis analysis;
        /// Only when there is an audio source to give it to.
        ClipRef clip;
    };

    Routine awaitWorker();
    void giveToSources(const ClipRef& clip);
    void followPlayback();

    SongAnalysis results_;
    bool songLoaded_ = false;
    /// The playing position, smoothed.
    double currentSample_ = 0;
    /// The last frame that `FrameChanged` has reported.
    int lastDataFrame_ = 0;
    /// Written by the worker, which is declared after it and so ends before it.
    std::atomic<int> percent_ = 0;
    std::optional<Job<std::optional<Loaded>>> worker_;
};

}  // namespace vrillo
