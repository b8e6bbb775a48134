/*
 * Keeps each song's unlocks and new-song state in the preferences, under a prefix followed by the
 * song's id. Adverts and diamonds share one lasting flag, while a 30-minute unlock is a time stamp
 * whose age is worked out on each query, so nothing has to clear it. The new-song state moves only
 * forwards, and a song must have been marked unplayed before it can be marked played.
 */
#include <chrono>
#include <utility>

#include "core/app/upward.h"
#include "core/util/stored_values.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_UNLOCKED_30_MINS = "30mins_unlocked_";

// These numbers are what is stored, so changing one would misread the saved states. A missing
// entry reads as `NOT_ANNOUNCED`.
enum NewSongState { NOT_ANNOUNCED = 0, UNPLAYED = 1, PLAYED = 10 };

struct SongStart {
    std::string unlockType = "default";
};

int newSongState(const SongData& song) {
    return Prefs::getInt(SongHelper::PREFS_NEW_SONG_UNPLAYED + song.songId, NOT_ANNOUNCED);
}

void setNewSongState(const SongData& song, NewSongState value) {
    Prefs::setInt(SongHelper::PREFS_NEW_SONG_UNPLAYED + song.songId, value);
    Prefs::save();
}

}  // namespace

bool SongHelper::isUnlockedByWatchingAds(const std::string& songId) {
    return Prefs::getInt(PREFS_KEY_UNLOCKED_BY_ADS + songId) == 1;
}

void SongHelper::setUnlockedByWatchingAds(const std::string& songId) {
    unlockAdSongsInLocal({songId});
    Upward::online().addUnlockedSong(songId);
}

bool SongHelper::isUnlockedByDiamond(const std::string& songId) {
    return isUnlockedByWatchingAds(songId);
}

void SongHelper::setUnlockedByDiamond(const std::string& songId) {
    setUnlockedByWatchingAds(songId);
}

void SongHelper::unlockAdSongsInLocal(const std::vector<std::string>& songIds) {
    if (songIds.empty()) return;
    // The flags are saved once, after the last of them is set.
    for (const std::string& songId : songIds) Prefs::setInt(PREFS_KEY_UNLOCKED_BY_ADS + songId, 1);
    Prefs::save();
}

void SongHelper::setUnlocked30Mins(const std::string& songId) {
    StoredValues::stamp(PREFS_UNLOCKED_30_MINS + songId);
    Prefs::save();
}

bool SongHelper::isUnlocked30Mins(const std::string& songId) {
    // At exactly 30 minutes, 0 seconds are left and the unlock still holds.
    return secondsLeftOf30Mins(songId) >= 0;
}

double SongHelper::secondsLeftOf30Mins(const std::string& songId) {
    const auto age = StoredValues::ageOf(PREFS_UNLOCKED_30_MINS + songId);
    // A stamp 10 minutes old gives 1200, one 31 minutes old gives -60, and no stamp gives -1.
    return age ? std::chrono::duration<double>(std::chrono::minutes(UNLOCK_BY_ADS_EXPIRED_TIME) - *age).count() : -1;
}

void SongHelper::setUnplayedForNewSong(const SongData& song) {
    // Repeated calls are harmless: a played song never becomes unplayed again.
    if (newSongState(song) != UNPLAYED && newSongState(song) != PLAYED) setNewSongState(song, UNPLAYED);
}

void SongHelper::setPlayedForNewSong(const SongData& song) {
    if (song.isNewSong && newSongState(song) == UNPLAYED) setNewSongState(song, PLAYED);
}

bool SongHelper::isNewSongPlayed(const SongData& song) {
    return newSongState(song) == PLAYED;
}

bool SongHelper::isNewSongInstalled(const SongData& song) {
    return newSongState(song) != NOT_ANNOUNCED;
}

void SongHelper::logEventSongStart(const SongData& /*song*/, std::string unlockType) {
    state<SongStart>().unlockType = std::move(unlockType);
}

std::string& SongHelper::currentUnlockedType() {
    // The caller gets the shared string itself, so assigning to it changes what later callers
    // read.
    return state<SongStart>().unlockType;
}

}  // namespace vrillo
