/*
 * Keeps each song's leaderboards as text in the preference store, beside a time stamp that tells
 * whether a list is fresh and, for friends, the player's rank. A new score is entered by loading a
 * list, raising or adding the player's record, sorting and writing it back, so the cached order
 * follows a run without a request.
 */
#include "online/leaderboard/leaderboard_cache.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "core/settings/remote_config.h"
#include "core/util/stored_values.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"
#include "online/client/facebook_helper.h"
#include "online/client/record_json.h"

namespace vrillo::Score {
namespace {

using Parse::RecordList;

constexpr int NOT_LISTED = -1;
/// A list of this length is the top of a longer one, so a score below its last has no known place.
constexpr std::size_t FULL_LIST = 99;

std::string friendRankKey(const std::string& file) {
    return "friend_leaderboard_rank_" + file;
}

int storeFriendRank(const std::string& file, int rank) {
    Prefs::setInt(friendRankKey(file), rank);
    Prefs::save();
    return rank;
}

int myRank(const RecordList& records) {
    const auto mine = std::ranges::find_if(records, [](const auto& record) { return record.user.isMainUser(); });
    return mine == records.end() ? NOT_LISTED : static_cast<int>(mine - records.begin()) + 1;
}

/// Raises or adds the player's record, and stores the list in order.
void enterScore(const std::string& key, RecordList& records, int score) {
    if (const int rank = myRank(records); rank != NOT_LISTED) {
        int& best = records[rank - 1].score;
        // A weaker run never lowers the record: with 800 in the list, a run of 650 leaves 800.
        best = std::max(best, score);
    } else {
        Parse::Record& added = records.emplace_back();
        added.user = Parse::ParseUser::fromMainUser();
        added.score = score;
    }
    // Stable, so an added record lands behind equal scores: 700 added to 900 and 700 takes place
    // 3. Any rank found before this line no longer holds.
    std::ranges::stable_sort(records, std::greater{}, &Parse::Record::score);
    saveListRecord(key, Parse::writeResult(records));
}

}  // namespace

void saveListRecord(const std::string& key, const std::string& text) {
    Prefs::setString(key, text);
    Prefs::save();
}

std::optional<RecordList> loadListRecord(const std::string& key) {
    return parseListRecord(Prefs::getString(key));
}

std::optional<RecordList> parseListRecord(std::string_view text) {
    return Parse::readResult<RecordList>(text);
}

void saveCacheTimeListRecord(const std::string& key) {
    StoredValues::stamp(key);
    Prefs::save();
}

bool isCacheTimeValid(const std::string& key) {
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    const auto age = StoredValues::ageOf(key);
    // A list that was never stamped is not valid. An age of exactly the limit still is.
    return age && *age <= Hours(RemoteConfig::getInstance().getCacheTimeInHoursForLeaderboard());
}

int getRankInFriendLeaderboard(const std::string& file) {
    if (loadBestScore(file) == 0 || !FacebookHelper::isLoggedIn()) return 0;
    // Zero means that no rank is stored. NOT_LISTED is stored like a rank, so it too is given back
    // until deleteCacheOfFriendRank() clears it.
    if (const int stored = Prefs::getInt(friendRankKey(file)); stored != 0) return stored;
    return storeFriendRank(file, myRank(loadListRecord(FRIEND_LEADERBOARD.listKey(file)).value_or(RecordList{})));
}

void deleteCacheOfFriendRank(const std::string& file) {
    Prefs::remove(friendRankKey(file));
}

int getRankAfterReorderFriendLeaderboard(const std::string& file, int score) {
    // With a best of 1200, a run of 1000 changes nothing. If the new best were stored before this
    // call, the run would look just like that and never enter the list.
    if (loadBestScore(file) >= score) return getRankInFriendLeaderboard(file);
    const std::string key = FRIEND_LEADERBOARD.listKey(file);
    auto records = loadListRecord(key);
    // With no friends list to compare with, the player is the only one known and comes first.
    if (!records) return storeFriendRank(file, 1);
    enterScore(key, *records, score);
    return myRank(*records);
}

void reorderLeaderboard(LeaderboardScope scope, const std::string& file, int score) {
    const std::string key = scope.listKey(file);
    auto records = loadListRecord(key);
    if (!records) return;
    // In a list of 99 that ends at 500, a newcomer with 480 is left out and one with 500 is added.
    // In a shorter list a low score simply goes to the end. The size test also keeps back() away
    // from an empty list.
    if (myRank(*records) == NOT_LISTED && records->size() >= FULL_LIST && score < records->back().score) return;
    enterScore(key, *records, score);
}

void reorderWorldLeaderboard(const std::string& file, int score) {
    reorderLeaderboard(WORLD_LEADERBOARD, file, score);
}

void reorderCountryLeaderboard(const std::string& file, int score) {
    reorderLeaderboard(COUNTRY_LEADERBOARD, file, score);
}

}  // namespace vrillo::Score
