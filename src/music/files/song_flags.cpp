#include <chrono>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "core/app/upward.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_UNLOCKED_30_MINS = "30mins_unlocked_";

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

/// The wall clock's reading, counted as if it were UTC.
std::time_t localSeconds() {
    return Calendar::localNow().time_since_epoch().count();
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
    for (const std::string& songId : songIds) Prefs::setInt(PREFS_KEY_UNLOCKED_BY_ADS + songId, 1);
    Prefs::save();
}

void SongHelper::setUnlocked30Mins(const std::string& songId) {
    Prefs::setString(PREFS_UNLOCKED_30_MINS + songId, fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(localSeconds())));
    Prefs::save();
}

bool SongHelper::isUnlocked30Mins(const std::string& songId) {
    return secondsLeftOf30Mins(songId) >= 0;
}

double SongHelper::secondsLeftOf30Mins(const std::string& songId) {
    const std::string text = Prefs::getString(PREFS_UNLOCKED_30_MINS + songId);
    std::tm began{};
    if (strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &began) == nullptr) return -1;
    const std::chrono::seconds length = std::chrono::minutes(UNLOCK_BY_ADS_EXPIRED_TIME);
    return std::difftime(timegm(&began) + length.count(), localSeconds());
}

void SongHelper::setUnplayedForNewSong(const SongData& song) {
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
    return state<SongStart>().unlockType;
}

}  // namespace vrillo
