#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "music/catalogue/song_data.h"

/// Makes a song's files ready, and keeps its unlock and new-song flags.
namespace vrillo::SongHelper {

inline constexpr const char* PREFS_KEY_UNLOCKED_BY_ADS = "prefs_unlocked_by_ads";
inline constexpr const char* PREFS_NEW_SONG_UNPLAYED = "prefs_new_song_unplayed";
/// In minutes.
inline constexpr int UNLOCK_BY_ADS_EXPIRED_TIME = 30;

/// Calls back at once when the files are there; otherwise converts, copies or downloads them behind the loading dialog
/// and calls back when that has closed. After a failure or a cancel it never calls back. It may outlive its caller:
/// wrap a callback that captures `this` in `guarded`.
void loadSong(const SongRef& song, Action callback);
/// Both its files are in the data folder, at the song's revision.
bool isDownloaded(const SongData& song);
/// Stops every routine of the app-wide object, the fetches among them.
void cancelDownload();

/// One flag serves adverts and diamonds.
bool isUnlockedByWatchingAds(const std::string& songId);
void setUnlockedByWatchingAds(const std::string& songId);
bool isUnlockedByDiamond(const std::string& songId);
void setUnlockedByDiamond(const std::string& songId);
/// Without telling the online client, which is where the ids come from.
void unlockAdSongsInLocal(const std::vector<std::string>& songIds);

void setUnlocked30Mins(const std::string& songId);
bool isUnlocked30Mins(const std::string& songId);
/// Seconds until a 30-minute unlock ends; negative when it has ended or there is none.
double secondsLeftOf30Mins(const std::string& songId);

void setUnplayedForNewSong(const SongData& song);
void setPlayedForNewSong(const SongData& song);
bool isNewSongPlayed(const SongData& song);
bool isNewSongInstalled(const SongData& song);

void logEventSongStart(const SongData& song, std::string unlockType);
/// How the song that was started last had been unlocked.
std::string& currentUnlockedType();

/// Its files were once put into the data folder, in whichever revision.
bool wasEverFetched(const SongData& song);

}  // namespace vrillo::SongHelper
