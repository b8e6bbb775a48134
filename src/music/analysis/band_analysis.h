#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "music/analysis/onset_locator.h"

namespace vrillo {

struct Onset {
    /// The frame.
    int index = 0;
    /// The band's flux at that frame.
    float strength = 0;
    /// 0 until the onset has been ranked, 62 frames later.
    int rank = 0;
    /// Seconds: where its sound begins, some way before the frame.
    float time = 0;
};

/// What is known of one frequency band. The lists of floats have an entry for each frame.
struct AnalysisData {
    std::string name;
    std::vector<float> magnitude;
    /// The signed change of the magnitude since the frame before.
    std::vector<float> flux;
    std::vector<float> magnitudeSmooth;
    /// The midline through the turning points of the smoothed magnitude.
    std::vector<float> magnitudeAvg;
    /// In frame order.
    std::vector<Onset> onsets;
};

/// Finds and ranks the onsets of one band. Each stage trails the frame that is fed by what it needs to look ahead.
class Analysis {
public:
    static constexpr int SPECTRUM_SIZE = 1024;
    /// The envelope needs a frame on either side of frame 1.
    static constexpr int MIN_FRAMES = 3;

    /// The band holds the bins from `start` up to but not including `end`. A bad range is clamped and logged.
    Analysis(int start, int end, std::string name);

    void Init(int totalFrames);
    /// Takes over the results of an earlier analysis.
    void Init(AnalysisData data) { data_ = std::move(data); }
    /// Frames come in order, from 0. The locator has heard the audio up to the frame.
    void Analyze(std::span<const float> spectrum, int frame, const OnsetLocator& locator);

    const AnalysisData& analysisData() const { return data_; }

private:
    int totalFrames() const { return static_cast<int>(data_.magnitude.size()); }
    void smooth(int frame);
    void followEnvelope(int frame);
    void fadeEnvelope();
    void pickPeak(int frame, const OnsetLocator& locator);
    void rankOnset(int frame);

    int start_;
    int end_;
    AnalysisData data_;
    /// The frames of the last turning points, oldest first.
    std::array<int, 4> points_{};
};

}  // namespace vrillo
