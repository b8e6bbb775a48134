/*
 * Answers whether a song can be played now and what it costs, from saved unlocks, scores, stars
 * and remote settings.
 */
#include "economy/songs/song_lock.h"

#include <fmt/format.h>

#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"

namespace vrillo {

bool SongLock::isUnlocked(const SongData& song) {
    // An advert song is settled here, so neither a best score nor stars can open it.
    if (song.type == SongData::TYPE_ADS) return SongHelper::isUnlockedByWatchingAds(song.songId);
    if (SongHelper::isUnlockedByDiamond(song.songId) || Score::loadBestScore(song.file) > 0) return true;
    if (song.type == SongData::TYPE_DIAMOND) return false;
    return User::main().stars() >= song.starsToUnlock || SongHelper::isUnlocked30Mins(song.songId);
}

int SongLock::price(const SongData& song) {
    // A price of 0 or less means the song has none of its own.
    return song.price > 0 ? song.price : RemoteConfig::getInstance().getConfigSongUnlockPrice();
}

// Fractions are cut off and minutes are not split into hours: 545.9 gives "9:05", 3725 gives
// "62:05".
std::string SongLock::countdownText(double secondsLeft) {
    const int whole = static_cast<int>(secondsLeft);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace vrillo
