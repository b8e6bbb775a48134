#pragma once

#include "music/notes/song_model.h"

namespace vrillo {

/// World units for each second of a song.
inline constexpr float COURSE_SCALE = 5;
inline constexpr int CHECKPOINT_COUNT = 3;
inline constexpr int MAX_COMBO_LEVEL = 3;

constexpr float timeToDistance(float seconds) {
    return COURSE_SCALE * seconds;
}

/// The speed factor of a lap; the first pass is lap 0.
float lapSpeedPercent(int lap);

bool isPerfectTakeOff(float ballZ, float markZ);
int comboLevelOf(int streak);

/// How far before the song's time zero the ball is when the music starts, at a speed in units a second.
float musicLeadDistance(float musicLatency, float speed);

/// 0 for an index before the track, the last note's time for one beyond it.
float timeOfNote(const SongModel::Track& track, int noteIndex);
/// From 0 to 1, by time.
float progressOfNote(const SongModel::Track& track, int noteIndex);
/// Stays below 100 until every checkpoint has been reached.
int percentOfNote(const SongModel::Track& track, int noteIndex, int checkpointsReached);
/// The time midway between the note of one of the first two checkpoints and the note after it.
float checkpointBarTime(const SongModel::Track& track, int checkpoint);
/// Where the star of one of the first two checkpoints stands on the progress bar, from 0 to 1.
float checkpointBarPosition(const SongModel::Track& track, int checkpoint);

}  // namespace vrillo
