#pragma once

#include <array>
#include <vector>

#include "music/analysis/beat_search.h"

namespace vrillo {

struct Beat {
    /// The period in frames.
    float length = 0;
    float bpm = 0;
    /// The frame of the beat.
    int index = 0;
};

/// Follows the beat in a stream of one value per frame. A search takes well under a millisecond, so it runs on the
/// thread that feeds the frames.
class BeatTracker {
public:
    /// Starts over; `frameLength` is in seconds.
    void Init(float frameLength);
    /// Takes over the beats of an earlier analysis.
    void Init(std::vector<Beat> beats);

    /// Frames come in rising order. A beat is found a snapshot's length after it happened.
    void TrackBeat(float value, int frame);
    /// Extends the beats back to the start, at the period that is commonest among the first ones.
    void FillStart();
    void FillEnd(int lastFrame);

    /// In frame order.
    const std::vector<Beat>& beats() const { return beats_; }
    /// The first beat at or after a frame and the one before that, held within the list; zeros when it is empty.
    Beat NextBeat(int frame) const;
    Beat PrevBeat(int frame) const;
    int NextBeatIndex(int frame) const { return NextBeat(frame).index; }
    int PrevBeatIndex(int frame) const { return PrevBeat(frame).index; }
    /// How far a frame lies between the beats around it, from 0 to 1.
    float BeatTime(float frame) const;

private:
    void searchAndAlign(int frame);
    void AddBeat(int frame, float length);

    float frameLength_ = 0;
    std::array<float, BeatSearch::SNAPSHOT_FRAMES> signalBuffer_{};
    BeatSearch search_;
    /// Quarter frames since the last beat.
    float sync_ = 0;
    std::vector<Beat> beats_;
};

}  // namespace vrillo
