#pragma once

#include <vector>

#include "music/analysis/band_analysis.h"

namespace vrillo {

/// A marked change of loudness.
struct Change {
    /// The steepest frame.
    int index = 0;
    /// The level reached, negative after a fall.
    float level = 0;
};

/// Finds the frames at which the loudness of a band changes.
class Segmenter {
public:
    /// Starts over, or takes over the changes of an earlier analysis.
    void Init(std::vector<Change> changes = {});
    /// Frames come in order; the band's envelope must be known beyond the frame.
    void DetectChanges(const AnalysisData& band, int frame);

    /// In frame order.
    const std::vector<Change>& changes() const { return changes_; }
    /// The first change at or after a frame and the one before that, held within the list; zeros when it is empty.
    Change NextChange(int frame) const;
    Change PrevChange(int frame) const;
    int NextChangeIndex(int frame) const { return NextChange(frame).index; }
    int PrevChangeIndex(int frame) const { return PrevChange(frame).index; }

private:
    int steepestFrame(const std::vector<float>& smooth, int end) const;

    std::vector<Change> changes_;
    /// 0 while no change is in progress.
    int changeStart_ = 0;
    float changeSign_ = 0;
};

}  // namespace vrillo
