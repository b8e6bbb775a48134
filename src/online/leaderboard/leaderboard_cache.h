#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/client/records.h"

/// The last leaderboards of each song, kept in the preference store. `file` is the song's file name.
namespace vrillo::Score {

/// The prefixes of one leaderboard's keys.
struct LeaderboardScope {
    std::string_view prefix;

    std::string listKey(const std::string& file) const { return std::string(prefix) + file; }
    std::string timeKey(const std::string& file) const { return std::string(prefix) + "_cache_" + file; }
};

inline constexpr LeaderboardScope WORLD_LEADERBOARD{"world_leaderboard"};
inline constexpr LeaderboardScope COUNTRY_LEADERBOARD{"country_leaderboard"};
inline constexpr LeaderboardScope FRIEND_LEADERBOARD{"friend_leaderboard"};

void saveListRecord(const std::string& key, const std::string& text);
std::optional<Parse::RecordList> loadListRecord(const std::string& key);
std::optional<Parse::RecordList> parseListRecord(std::string_view text);
void saveCacheTimeListRecord(const std::string& key);
bool isCacheTimeValid(const std::string& key);

/// From 1; -1 when the player is not in the list, and 0 without a best score or a social login.
int getRankInFriendLeaderboard(const std::string& file);
void deleteCacheOfFriendRank(const std::string& file);

// These put a run's score into a cached list. Call them before the run's best score is stored.

int getRankAfterReorderFriendLeaderboard(const std::string& file, int score);
void reorderLeaderboard(LeaderboardScope scope, const std::string& file, int score);
void reorderWorldLeaderboard(const std::string& file, int score);
void reorderCountryLeaderboard(const std::string& file, int score);

}  // namespace vrillo::Score
