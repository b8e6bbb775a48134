/*
 * Follows the slope of a band's envelope frame by frame and has at most one change in progress,
 * held in `changeStart_` and `changeSign_`. When that change ends it is stored if it was large
 * enough, and forgotten otherwise. The lookups then search the stored list.
 */
#include "music/analysis/segmenter.h"

#include <cmath>

#include "music/analysis/frame_list.h"

namespace vrillo {
namespace {

// Slopes of the envelope, per frame.
constexpr float RISE_START = 0.05f;
constexpr float FALL_START = -0.08f;
constexpr float LEVEL_SLOPE = 0.04f;

/// The size of a change is the length of its path, a frame counting for this much.
constexpr float FRAME_WEIGHT = 0.1f;
constexpr float MIN_SIZE_LEVELLING = 12;
constexpr float MIN_SIZE_REVERSING = 22;

}  // namespace

void Segmenter::Init(std::vector<Change> changes) {
    *this = {};
    changes_ = std::move(changes);
}

void Segmenter::DetectChanges(const AnalysisData& band, int frame) {
    // Callers that run behind the analysis pass negative frames at first.
    if (frame < 0) return;
    const std::vector<float>& level = band.magnitudeAvg;
    const float slope = level[frame + 1] - level[frame];
    if (changeStart_ == 0 && (slope >= RISE_START || slope <= FALL_START)) {
        changeStart_ = frame;
        changeSign_ = slope >= 0 ? 1 : -1;
    }
    if (changeStart_ == 0 || slope * changeSign_ >= LEVEL_SLOPE * changeSign_) return;

    // A rise that ends at slope 0.01 has levelled and needs a size above 12; one that ends at
    // -0.05 has turned and needs more than 22.
    const float required = slope * changeSign_ > -LEVEL_SLOPE * changeSign_ ? MIN_SIZE_LEVELLING : MIN_SIZE_REVERSING;
    // A rise of 12 over 30 frames measures hypot(3, 12), about 12.4, and just passes the lower
    // limit.
    const float size =
        std::hypot(static_cast<float>(frame - changeStart_) * FRAME_WEIGHT, level[frame] - level[changeStart_]);
    // The extent is judged on the averaged envelope, the position on the less delayed-looking
    // `magnitudeSmooth`; `steepestFrame` still needs `changeStart_`, so the reset follows.
    if (size > required) changes_.push_back({steepestFrame(band.magnitudeSmooth, frame), level[frame] * changeSign_});
    changeStart_ = 0;
}

int Segmenter::steepestFrame(const std::vector<float>& smooth, int end) const {
    const auto steepness = [&](int frame) { return (smooth[frame + 1] - smooth[frame]) * changeSign_; };
    // The middle frame is the one to beat, so it stands when no other is strictly steeper.
    int steepest = changeStart_ + (end - changeStart_) / 2;
    for (int frame = changeStart_; frame < end; ++frame) {
        if (steepness(frame) > steepness(steepest)) steepest = frame;
    }
    return steepest;
}

Change Segmenter::NextChange(int frame) const {
    return entryAround(changes_, frame, 0);
}

Change Segmenter::PrevChange(int frame) const {
    return entryAround(changes_, frame, -1);
}

}  // namespace vrillo
