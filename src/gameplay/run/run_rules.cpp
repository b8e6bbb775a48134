#include "gameplay/run/run_rules.h"

#include <algorithm>
#include <array>

namespace vrillo {
namespace {

constexpr float INCREASED_SPEED_STEP = 0.2F;
/// The width of the perfect window.
constexpr float COMBO_DISTANCE = 0.6F;
constexpr std::array<int, MAX_COMBO_LEVEL> COMBO_LEVELS{5, 15, 30};
/// A mark stands half a jump before its note: this many seconds of the song.
constexpr float MARK_LEAD = 0.1F;

}  // namespace

float lapSpeedPercent(int lap) {
    return 1 + static_cast<float>(lap) * INCREASED_SPEED_STEP;
}

bool isPerfectTakeOff(float ballZ, float markZ) {
    return markZ - COMBO_DISTANCE / 2 < ballZ && ballZ < markZ + COMBO_DISTANCE / 2;
}

int comboLevelOf(int streak) {
    return static_cast<int>(std::upper_bound(COMBO_LEVELS.begin(), COMBO_LEVELS.end(), streak) - COMBO_LEVELS.begin());
}

float musicLeadDistance(float musicLatency, float speed) {
    // The marks stay where they are in a faster lap; only the sound's own delay covers more ground.
    return timeToDistance(MARK_LEAD) + (musicLatency - MARK_LEAD) * speed;
}

float timeOfNote(const SongModel::Track& track, int noteIndex) {
    if (noteIndex < 0 || track.notes.empty()) return 0;
    return track.notes[std::min<std::size_t>(noteIndex, track.notes.size() - 1)].time;
}

float progressOfNote(const SongModel::Track& track, int noteIndex) {
    if (track.notes.empty() || track.notes.back().time <= 0) return 0;
    return timeOfNote(track, noteIndex) / track.notes.back().time;
}

int percentOfNote(const SongModel::Track& track, int noteIndex, int checkpointsReached) {
    const int percent = static_cast<int>(progressOfNote(track, noteIndex) * 100);
    return std::min(percent, checkpointsReached == CHECKPOINT_COUNT ? 100 : 99);
}

float checkpointBarTime(const SongModel::Track& track, int checkpoint) {
    const int note = track.checkPoints.at(checkpoint);
    return (timeOfNote(track, note) + timeOfNote(track, note + 1)) / 2;
}

float checkpointBarPosition(const SongModel::Track& track, int checkpoint) {
    return checkpointBarTime(track, checkpoint) / (track.notes.back().time + 1);
}

}  // namespace vrillo
