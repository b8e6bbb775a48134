#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>
#include <vector>

#include "music/analysis/analysis_record.h"
#include "music/analysis/band_analysis.h"
#include "music/analysis/beat_tracker.h"
#include "music/analysis/onset_locator.h"
#include "music/analysis/sample_stream.h"
#include "music/analysis/segmenter.h"
#include "music/analysis/tolvane_fft.h"

namespace vrillo {

/// The onsets, beats and changes of one piece of audio. Used by one thread at a time.
class SongAnalysis {
public:
    /// Audio at other rates is brought to this, so that frames, bands and beats are the same whatever the rate.
    static constexpr int sampleRate = 44100;
    /// In samples of one channel.
    static constexpr int fftWindowSize = 2048;
    static constexpr int frameSpacing = 1470;

    /// Without a stream it holds empty results.
    explicit SongAnalysis(SampleStream stream = {}, bool trackBeat = true);

    /// Adds a band of the bins from `start` up to but not including `end`. Call it before the first frame.
    void AddAnalysis(int start, int end, std::string name);

    /// Analyses the frames before `end` that are still to do, and finishes when the last is reached. Stops between two
    /// frames on request. `onProgress` hears each whole percentage of the way to `end` once.
    void analyseUpTo(int end, const std::stop_token& stop = {}, const std::function<void(int)>& onProgress = {});
    bool done() const { return nextFrame_ == totalFrames_; }
    /// Lets go of the audio; nothing more can be analysed.
    void releaseAudio() { stream_.read = nullptr; }

    MidiCreator::SongData toRecord() const;
    /// Takes the record's results in place of an analysis. False when it was made from audio of another length, or
    /// does not say where its onsets begin.
    bool restore(MidiCreator::SongData record);

    int totalFrames() const { return totalFrames_; }
    /// The last frame analysed.
    int lastFrame() const { return nextFrame_ > 0 ? nextFrame_ - 1 : 0; }
    /// Seconds.
    float getFrameLength() const { return frameLength_; }
    const AnalysisData& low() const { return analyses_[0].analysisData(); }
    const AnalysisData& mid() const { return analyses_[1].analysisData(); }
    const AnalysisData& high() const { return analyses_[2].analysisData(); }
    const AnalysisData& all() const { return analyses_[3].analysisData(); }
    const AnalysisData* GetAnalysis(std::string_view name) const;
    const BeatTracker& beatTracker() const { return *beatTracker_; }
    const Segmenter& segmenter() const { return segmenter_; }

private:
    void slideWindowTo(std::int64_t end);
    void analyseFrame(int frame);

    SampleStream stream_;
    bool trackBeat_;
    int totalFrames_;
    float frameLength_;
    int nextFrame_ = 0;

    /// The interleaved samples before `windowEnd_`.
    std::vector<float> samples_;
    std::int64_t windowEnd_ = 0;
    std::vector<float> monoSamples_;
    std::vector<float> spectrum_;
    TolvaneFFT fft_;
    OnsetLocator locator_;

    std::vector<Analysis> analyses_;
    /// Its thread works on it where it stands, so it does not move with the results.
    std::unique_ptr<BeatTracker> beatTracker_ = std::make_unique<BeatTracker>();
    Segmenter segmenter_;
};

}  // namespace vrillo
