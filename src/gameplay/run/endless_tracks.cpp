/*
 * Draws songs from a pool, reads them in the background and hands their tracks to the two that
 * walk through them. Laying follows `endLessGenTrack_` note by note, while the ball's jumps are
 * counted against the run's `mainTrack`. Both go over to `nextTrack_` at the end of their track,
 * so the read that replaces it is started while notes are still left to lay. `begin` must come
 * first, and nothing can be laid until its read has finished.
 */
#include "gameplay/run/endless_tracks.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

using TrackRef = std::shared_ptr<const SongModel::Track>;

/// In units a second, for each finished track.
constexpr float SPEED_UP = 0.5F;
constexpr float FIRST_EXTRA_DISTANCE = 1;
constexpr float EXTRA_DISTANCE_DECREASE = 0.1F;
/// In seconds.
constexpr float GAP_BETWEEN_TRACKS = 0.5F;
/// The next track is asked for when this many notes are left to lay.
constexpr int REQUEST_AHEAD = 10;
constexpr int STAND_IN_NOTES = 64;

/// The songs not yet used, across runs.
struct EndlessSongPool {
    std::vector<SongData::EndlessSong> unused;
};

SongData::EndlessSong drawSong() {
    auto& unused = state<EndlessSongPool>().unused;
    // The refill is a copy, so erasing drawn songs leaves the catalogue whole. A song cannot be
    // drawn twice from one filling of the pool.
    if (unused.empty()) unused.assign(SongData::endlessSongData.begin(), SongData::endlessSongData.end());
    const auto drawn = unused.begin() + Random::range(0, static_cast<int>(unused.size()));
    // Copied out before the erase, which makes the iterator invalid.
    const SongData::EndlessSong song = *drawn;
    unused.erase(drawn);
    return song;
}

/// A song that cannot be read gives a steady beat, so the run goes on.
TrackRef readTrack(const std::filesystem::path& file, std::size_t index) {
    auto song = SongModel::Song::fromJson(readTextFile(file).value_or(""));
    // An index past the last track and a track without notes count as unreadable too, so the
    // result always has at least one note.
    if (song && index < song->tracks.size() && !song->tracks[index].notes.empty()) {
        return std::make_shared<const SongModel::Track>(std::move(song->tracks[index]));
    }
    logError("No endless track in {}", file.string());
    auto steady = std::make_shared<SongModel::Track>();
    // The times run 0, 0.5, 1 and so on up to 31.5 seconds.
    for (int i = 0; i < STAND_IN_NOTES; ++i)
        steady->notes.emplace_back().time = static_cast<float>(i) * GAP_BETWEEN_TRACKS;
    return steady;
}

Job<TrackRef> readInBackground(const SongData::EndlessSong& song) {
    const auto file = builtinDir() / "songendless" / (std::string(song.resource) + ".json");
    // The job keeps its own copy of the path and the index, since it runs on after this call has
    // returned.
    return Job<TrackRef>([file, index = song.trackIndex](const std::stop_token&) { return readTrack(file, index); });
}

}  // namespace

EndlessTracks::EndlessTracks(GameManager& run) : run_(run) {}

void EndlessTracks::begin() {
    // A read still waiting from the run before would otherwise put its track into this one.
    stopAllRoutines();
    run_.mainTrack = endLessGenTrack_ = nextTrack_ = nullptr;
    endlessModePlayNoteIndex_ = 0;
    endLessModeDistanceExtend_ = FIRST_EXTRA_DISTANCE;
    startRoutine(genNewEndlessSong());
}

Routine EndlessTracks::genNewEndlessSong() {
    Job<TrackRef> reading = readInBackground(drawSong());
    co_await reading;
    nextTrack_ = reading.take();
    // The first read puts both the ball and the spawner on its track. Later ones only wait in
    // `nextTrack_`.
    if (!run_.mainTrack) run_.mainTrack = endLessGenTrack_ = nextTrack_;
}

EndlessTracks::Stretch EndlessTracks::layNote(int noteIndex) {
    const auto& notes = endLessGenTrack_->notes;
    // In a track of 100 notes the request goes out at index 90.
    if (noteIndex == std::ssize(notes) - REQUEST_AHEAD) startRoutine(genNewEndlessSong());
    if (noteIndex + 1 < std::ssize(notes)) {
        return {endLessModeDistanceExtend_ + timeToDistance(notes[noteIndex + 1].time - notes[noteIndex].time)};
    }
    endLessGenTrack_ = nextTrack_;
    // It goes from 1 to 0.9, then 0.8, and is held at 0 so that it never shortens a platform.
    endLessModeDistanceExtend_ = std::max(0.0F, endLessModeDistanceExtend_ - EXTRA_DISTANCE_DECREASE);
    return {endLessModeDistanceExtend_ + timeToDistance(GAP_BETWEEN_TRACKS), true};
}

void EndlessTracks::countJump() {
    // With 50 notes, the fiftieth jump starts the count again at 0 and raises a speed of 4 to 4.5.
    if (!run_.mainTrack || ++endlessModePlayNoteIndex_ < std::ssize(run_.mainTrack->notes)) return;
    endlessModePlayNoteIndex_ = 0;
    run_.mainTrack = nextTrack_;
    GameManager::gameSpeed() += SPEED_UP;
}

int EndlessTracks::rewindTo(int noteIndex) {
    endLessGenTrack_ = run_.mainTrack;
    // The count is ahead of the platform's note, unless it has just gone over to the next track.
    endlessModePlayNoteIndex_ = noteIndex > endlessModePlayNoteIndex_ ? 0 : noteIndex;
    return endlessModePlayNoteIndex_;
}

}  // namespace vrillo
