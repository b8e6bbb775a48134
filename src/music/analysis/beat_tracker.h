#pragma once

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/auto_reset_event.h"
#include "music/analysis/beat_search.h"

namespace vrillo {

struct Beat {
    /// The period in frames.
    float length = 0;
    float bpm = 0;
    /// The frame of the beat.
    int index = 0;
};

/// Follows the beat in a stream of one value per frame. Every 20 frames it searches the last ones for the beat. A
/// search asked from the main thread runs on the tracker's own thread, and only the next search or the end of the
/// feed waits for it; the frames fed meanwhile follow its answer once it is in, so the beats are the same as where a
/// worker feeds the frames and searches at once.
class BeatTracker {
public:
    /// Starts the thread that searches for the main thread.
    BeatTracker();
    /// Ends that thread.
    ~BeatTracker() { Dispose(); }
    BeatTracker(const BeatTracker&) = delete;
    BeatTracker& operator=(const BeatTracker&) = delete;

    /// The thread that made the first tracker.
    static std::thread::id main();

    /// Starts over; `frameLength` is in seconds.
    void Init(float frameLength);
    /// Takes over the beats of an earlier analysis.
    void Init(std::vector<Beat> beats);

    /// Frames come in rising order. A beat is found a snapshot's length after it happened.
    void TrackBeat(float value, int frame);
    /// Extends the beats back to the start, at the period that is commonest among the first ones.
    void FillStart();
    void FillEnd(int lastFrame);
    /// Ends the tracker's thread once its search is done; later searches run on the feeding thread.
    void Dispose();

    /// In frame order. Fed from the main thread, the newest come once the search that finds them has ended.
    const std::vector<Beat>& beats() const { return beats_; }
    /// The first beat at or after a frame and the one before that, held within the list; zeros when it is empty.
    Beat NextBeat(int frame) const;
    Beat PrevBeat(int frame) const;
    int NextBeatIndex(int frame) const { return NextBeat(frame).index; }
    int PrevBeatIndex(int frame) const { return PrevBeat(frame).index; }
    /// How far a frame lies between the beats around it, from 0 to 1.
    float BeatTime(float frame) const;

private:
    using Frames = std::array<float, BeatSearch::SNAPSHOT_FRAMES>;

    /// Finds the period, and moves `sync_` towards the phase, from `currentSignal_`.
    void FindBeat();
    /// Counts a frame towards the next beat, and emits it when it is due.
    void followBeat(int frame);
    /// Waits for a background search, and follows the frames that waited for it.
    void finishSearch();
    void followWaitingFrames();
    void AddBeat(int frame, float length);
    void searchForTheMainThread();

    float frameLength_ = 0;
    Frames signalBuffer_{};
    /// The last frames, oldest first, as the search takes them.
    Frames currentSignal_{};
    BeatSearch search_;
    /// Quarter frames since the last beat.
    float sync_ = 0;
    /// `sync_` when `currentSignal_` was taken.
    float currentSync_ = 0;
    std::vector<Beat> beats_;
    /// Fed during a background search, which may change the period and the phase.
    std::vector<int> waitingFrames_;

    // While `searching_` is set, the search owns the signal, `search_` and `sync_`.
    std::atomic<bool> searching_ = false;
    std::atomic<bool> disposed_ = false;
    AutoResetEvent findBeatEvent_;
    std::jthread findBeatThread_;
};

}  // namespace vrillo
