/*
 * Gives `Parse::Song` its JSON mapping, apart from the struct, so `cloud_song.h` does not pull in
 * the JSON code.
 */
#pragma once

#include "core/util/json_record.h"
#include "music/catalogue/cloud_song.h"

namespace vrillo {

VRILLO_JSON_RECORD(Parse::Song, songId, title, artist, starsToUnlock, offsetTime, leaderboardId, revision, type,
                   baseUrl, maxDuration, isNewSong, star1, star2, star3, sortIndex, price, urlAudio, urlTrack, baseUrl2,
                   baseUrl3, baseUrl4);

}  // namespace vrillo
