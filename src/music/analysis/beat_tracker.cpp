/*
 * Turns a stream of values into a list of beats, with a ring buffer for the last 310 frames and a
 * phase counter that emits a beat each time it passes the period. Every 20th frame a search of the
 * buffer renews the period and nudges the counter. On the main thread that search runs in the
 * background, and frames fed meanwhile are queued and counted afterwards in the same order.
 * Whatever touches the counter, the search or the beats from outside must therefore call
 * `finishSearch` first.
 */
#include "music/analysis/beat_tracker.h"

#include <algorithm>
#include <cmath>

#include "music/analysis/frame_list.h"

namespace vrillo {
namespace {

constexpr int SNAPSHOT_FRAMES = BeatSearch::SNAPSHOT_FRAMES;
constexpr int STEPS_PER_FRAME = BeatSearch::STEPS_PER_FRAME;
constexpr int BEAT_TRACK_INTERVAL = 20;

// In quarter frames.
constexpr int MIN_COUNTED_PERIOD = 6;
constexpr int MIN_EMITTED_PERIOD = 21;
constexpr float SYNC_LEAD = 2;
constexpr float MAX_SYNC_STEP = 2;

// The tempo is averaged over this many beats.
constexpr std::size_t MIN_TEMPO_BEATS = 6;
constexpr std::size_t MAX_TEMPO_BEATS = 21;
constexpr float MAX_BPM = 199;
constexpr std::size_t OPENING_BEATS = 20;

/// Halves go to the even neighbour.
int nearestFrame(float frame) {
    return static_cast<int>(std::lrint(frame));
}

}  // namespace

BeatTracker::BeatTracker() : findBeatThread_([this] { searchForTheMainThread(); }) {
    // The first call fixes which thread counts as the main one, so it is made here rather than at
    // the first search.
    main();
    waitingFrames_.reserve(BEAT_TRACK_INTERVAL);
}

std::thread::id BeatTracker::main() {
    static const std::thread::id first = std::this_thread::get_id();
    return first;
}

void BeatTracker::Dispose() {
    // Set before the event, so that the woken thread sees it. Without this wake-up, joining the
    // thread would wait forever.
    disposed_ = true;
    findBeatEvent_.set();
}

void BeatTracker::searchForTheMainThread() {
    while (true) {
        findBeatEvent_.wait();
        if (searching_.load(std::memory_order_acquire)) {
            FindBeat();
            // The release pairs with the acquiring loads on the feeding thread, which then sees
            // the new period and phase.
            searching_.store(false, std::memory_order_release);
            searching_.notify_all();
        }
        // A search asked before the tracker was disposed is still waited for, also one asked while the last ended.
        if (disposed_ && !searching_.load(std::memory_order_acquire)) return;
    }
}

void BeatTracker::Init(float frameLength) {
    finishSearch();
    frameLength_ = frameLength;
    signalBuffer_ = {};
    search_ = {};
    sync_ = currentSync_ = 0;
    beats_.clear();
}

void BeatTracker::Init(std::vector<Beat> beats) {
    finishSearch();
    beats_ = std::move(beats);
    // The lookups by frame use a binary search, which needs this order.
    std::ranges::sort(beats_, {}, &Beat::index);
}

void BeatTracker::TrackBeat(float value, int frame) {
    signalBuffer_[frame % SNAPSHOT_FRAMES] = value;
    if (frame > SNAPSHOT_FRAMES && frame % BEAT_TRACK_INTERVAL == 0) {
        finishSearch();
        // The slot after the newest frame holds the oldest. The first search comes at frame 320,
        // which sits in slot 10, so the copy starts at slot 11 with frame 11.
        std::rotate_copy(signalBuffer_.begin(), signalBuffer_.begin() + (frame + 1) % SNAPSHOT_FRAMES,
                         signalBuffer_.end(), currentSignal_.begin());
        currentSync_ = sync_;
        if (std::this_thread::get_id() == main() && !disposed_) {
            searching_ = true;
            findBeatEvent_.set();
        } else {
            FindBeat();
        }
    }

    if (searching_.load(std::memory_order_acquire)) {
        waitingFrames_.push_back(frame);
    } else {
        followWaitingFrames();
        followBeat(frame);
    }
}

void BeatTracker::FindBeat() {
    search_.FindBeat(currentSignal_);
    const int period = search_.currentBeatLength();
    const int halfPeriod = period / 2;
    // The oldest frame of the snapshot lies `period - offset` steps after a beat, which is what
    // the counter should show. With period 60, offset 50 and a counter of 5 the error is 7, and
    // the counter gains 2. With offset 5 and a counter of 3 the error is 54, more than half a
    // period, so going back is shorter and the counter loses 2.
    const float error = static_cast<float>(period - search_.bestOffset() % period) - currentSync_ + SYNC_LEAD;
    const bool otherWayIsShorter = std::abs(error) > static_cast<float>(halfPeriod);
    const float step = std::min(MAX_SYNC_STEP, std::abs(error));
    sync_ += (error >= 0) != otherWayIsShorter ? step : -step;
}

void BeatTracker::followBeat(int frame) {
    const auto period = static_cast<float>(search_.currentBeatLength());
    if (period < MIN_COUNTED_PERIOD) return;
    if (period >= MIN_EMITTED_PERIOD && sync_ > period) {
        // Subtracting keeps the remainder, so fractions of a frame are not lost: a period of 50
        // steps, or 12.5 frames, gives gaps of 13 and 12 frames in turn.
        sync_ -= period;
        AddBeat(frame - SNAPSHOT_FRAMES, period / STEPS_PER_FRAME);
    }
    sync_ += STEPS_PER_FRAME;
}

void BeatTracker::finishSearch() {
    searching_.wait(true, std::memory_order_acquire);
    followWaitingFrames();
}

void BeatTracker::followWaitingFrames() {
    for (const int frame : waitingFrames_) followBeat(frame);
    waitingFrames_.clear();
}

void BeatTracker::AddBeat(int frame, float length) {
    // With 5 earlier beats the tempo spans 5 gaps, with 30 it spans the last 20; below 5 the given
    // length stands in.
    const std::size_t gaps = std::min(beats_.size() + 1, MAX_TEMPO_BEATS) - 1;
    const float period = gaps + 1 < MIN_TEMPO_BEATS ? length
                                                    : static_cast<float>(frame - beats_[beats_.size() - gaps].index) /
                                                          static_cast<float>(gaps);
    beats_.push_back({length, std::clamp(std::rint(60 / (period * frameLength_)), 0.0f, MAX_BPM), frame});
}

void BeatTracker::FillStart() {
    finishSearch();
    if (beats_.empty()) return;
    const std::span<const Beat> opening = std::span(beats_).first(std::min(beats_.size(), OPENING_BEATS));
    const auto timesSeen = [opening](const Beat& beat) {
        return std::ranges::count(opening, beat.length, &Beat::length);
    };
    const auto firstCommon = std::ranges::max_element(opening, {}, timesSeen) - opening.begin();
    const float length = opening[firstCommon].length;
    // A length of 0 would never bring `frame` down, and the loop below would not end.
    if (length <= 0) return;
    beats_.erase(beats_.begin(), beats_.begin() + firstCommon);

    float frame = static_cast<float>(beats_.front().index) - length;
    while (frame > 0) {
        beats_.insert(beats_.begin(), {length, 60 / (length * frameLength_), nearestFrame(frame)});
        frame -= length;
    }
}

void BeatTracker::FillEnd(int lastFrame) {
    finishSearch();
    if (beats_.empty()) return;
    // A copy, since `AddBeat` grows the list and may move its entries.
    const Beat last = beats_.back();
    const int count = static_cast<int>(static_cast<float>(lastFrame - last.index) / last.length);
    for (int k = 1; k < count; ++k)
        AddBeat(last.index + nearestFrame(last.length * static_cast<float>(k)), last.length);
}

Beat BeatTracker::NextBeat(int frame) const {
    return entryAround(beats_, frame, 0);
}

Beat BeatTracker::PrevBeat(int frame) const {
    return entryAround(beats_, frame, -1);
}

float BeatTracker::BeatTime(float frame) const {
    // Rounded up so that frame 100.5 does not take a beat at 100 as its next one. Between beats at
    // 100 and 120, frame 105 gives 0.25; outside the list both neighbours coincide and the result
    // is 0.
    const int ceiling = static_cast<int>(std::ceil(frame));
    const auto next = static_cast<float>(NextBeatIndex(ceiling));
    const auto previous = static_cast<float>(PrevBeatIndex(ceiling));
    return next == previous ? 0 : 1 - (next - frame) / (next - previous);
}

}  // namespace vrillo
