/*
 * Turns a stream into onsets, beats and changes, one frame after another. Each frame slides a
 * window over the audio, mixes it to mono, feeds the onset locator, computes the spectrum and
 * passes it to the bands; the beat tracker and the segmenter then read the "all" band.
 * `nextFrame_` carries the progress between calls. `restore` reaches the finished state from a
 * record instead.
 */
#include "music/analysis/song_analysis.h"

#include <algorithm>

#include "music/analysis/spectrum_util.h"

namespace vrillo {
namespace {

/// Frames; by then the envelope is known.
constexpr int CHANGE_DELAY = 200;

}  // namespace

// The members after `stream_` are computed from the resampled stream, so it has to be initialised
// first. 441000 samples at 44100 Hz give 300 frames of 1/30 second; a remainder shorter than a
// frame is dropped.
SongAnalysis::SongAnalysis(SampleStream stream, bool trackBeat)
    : stream_(SampleStream::resampled(std::move(stream), sampleRate)),
      trackBeat_(trackBeat),
      totalFrames_(static_cast<int>(stream_.samples / frameSpacing)),
      frameLength_(stream_.frequency > 0 ? 1 / (static_cast<float>(stream_.frequency) / frameSpacing) : 0),
      samples_(stream_.channels * fftWindowSize),
      monoSamples_(fftWindowSize),
      spectrum_(Analysis::SPECTRUM_SIZE),
      locator_(stream_.frequency, fftWindowSize, frameSpacing, stream_.samples) {
    // `low`, `mid`, `high` and `all` fetch these bands by position, so their order must stay and
    // further bands must follow them.
    AddAnalysis(0, 30, "low");
    AddAnalysis(30, 350, "mid");
    AddAnalysis(370, 900, "high");
    AddAnalysis(0, 350, "all");
    beatTracker_->Init(frameLength_);
    // Audio that is too short counts as done from the outset, with empty results.
    if (totalFrames_ < Analysis::MIN_FRAMES) nextFrame_ = totalFrames_;
}

void SongAnalysis::AddAnalysis(int start, int end, std::string name) {
    analyses_.emplace_back(start, end, std::move(name)).Init(totalFrames_);
}

// The pointer leads into `analyses_`; a later `AddAnalysis` can move the bands and invalidate it.
const AnalysisData* SongAnalysis::GetAnalysis(std::string_view name) const {
    for (const Analysis& band : analyses_) {
        if (band.analysisData().name == name) return &band.analysisData();
    }
    return nullptr;
}

void SongAnalysis::analyseUpTo(int end, const std::stop_token& stop, const std::function<void(int)>& onProgress) {
    end = std::min(end, totalFrames_);
    if (!stream_.read || nextFrame_ >= end) return;

    const bool fromStart = nextFrame_ == 0;
    int reported = 0;
    while (nextFrame_ < end) {
        if (stop.stop_requested()) return;
        analyseFrame(nextFrame_++);
        // With `end` 400, frames 1 to 3 still give 0 and are not reported; frame 4 gives 1. The
        // 64-bit product cannot overflow for long audio.
        const int percent = static_cast<int>(std::int64_t{100} * nextFrame_ / end);
        if (onProgress && percent > reported) onProgress(reported = percent);
    }
    if (fromStart) beatTracker_->FillStart();
    if (done()) beatTracker_->FillEnd(totalFrames_);
}

void SongAnalysis::slideWindowTo(std::int64_t end) {
    // A view of the tail of `samples_`: the shift moves the older samples forward, then the read
    // overwrites this part.
    const auto fresh = std::span(samples_).last((end - windowEnd_) * stream_.channels);
    std::shift_left(samples_.begin(), samples_.end(), std::ssize(fresh));
    // Damaged audio that ends early goes on as silence.
    std::ranges::fill(fresh.subspan(stream_.read(fresh) * stream_.channels), 0.0f);
    windowEnd_ = end;
}

void SongAnalysis::analyseFrame(int frame) {
    const std::int64_t heard = windowEnd_;
    // The first window ends at 2048, and frame 1 (1470) reuses it with nothing new. Frame 2 ends
    // at 2940 and reads 892 samples per channel; from frame 3 on it is 1470 each.
    slideWindowTo(std::max<std::int64_t>(fftWindowSize, std::int64_t{frameSpacing} * frame));
    SpectrumUtil::GetMono(samples_, monoSamples_, stream_.channels);
    // The locator must get each sample once, hence only the part not heard before, and before
    // `GetSpectrum` overwrites the mono samples.
    locator_.add(std::span(monoSamples_).last(windowEnd_ - heard));
    SpectrumUtil::GetSpectrum(fft_, monoSamples_);
    SpectrumUtil::GetSpectrumMagnitude(monoSamples_, spectrum_);

    for (Analysis& band : analyses_) band.Analyze(spectrum_, frame, locator_);
    if (trackBeat_) beatTracker_->TrackBeat(all().flux[frame], frame);
    // At frame 250 this examines frame 50; before frame 200 the segmenter ignores the call.
    segmenter_.DetectChanges(all(), frame - CHANGE_DELAY);
}

MidiCreator::SongData SongAnalysis::toRecord() const {
    MidiCreator::SongData record{
        .length = totalFrames_, .beats = beatTracker_->beats(), .changes = segmenter_.changes()};
    for (const Analysis& band : analyses_) record.analyses.push_back(band.analysisData());
    return record;
}

bool SongAnalysis::restore(MidiCreator::SongData record) {
    const auto placed = [](const AnalysisData& band) {
        return std::ranges::all_of(band.onsets, [](const Onset& onset) { return onset.time > 0; });
    };
    // Both checks come before any change, so a refused record leaves this object as it was.
    if (record.length != totalFrames_ || !std::ranges::all_of(record.analyses, placed)) return false;
    for (Analysis& band : analyses_) {
        const auto stored = std::ranges::find(record.analyses, band.analysisData().name, &AnalysisData::name);
        if (stored != record.analyses.end()) band.Init(*stored);
    }
    beatTracker_->Init(std::move(record.beats));
    segmenter_.Init(std::move(record.changes));
    // Marks all frames as analysed, so `analyseUpTo` returns at once.
    nextFrame_ = totalFrames_;
    return true;
}

}  // namespace vrillo
