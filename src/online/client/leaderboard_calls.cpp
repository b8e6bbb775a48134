/*
 * Requests a song's leaderboards and caches the readable replies before the caller gets the
 * records. The world and country lists wait their turn in the sending queue, while the friend list
 * goes straight to the connection. All three pass through cacheReply, which stores them under the
 * keys of their scope.
 */
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "online/client/call_records.h"
#include "online/client/facebook_helper.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"
#include "online/leaderboard/leaderboard_cache.h"
#include "online/net/region_helper.h"

namespace vrillo::ParseClient {
namespace {

using ParseConnection::sendRequest;

// "abc.mp3" becomes "songs/abc.mp3". An id that contains "songs" anywhere is sent unchanged.
std::string backendSongId(const std::string& songId) {
    return songId.find("songs") == std::string::npos ? "songs/" + songId : songId;
}

// Stores the reply as text, and only after it has been parsed, so an unreadable reply leaves the
// earlier list and its time in place. The keys use the id as the caller gave it, not the backend
// form with its prefix.
std::optional<Parse::RecordList> cacheReply(Score::LeaderboardScope scope, const std::string& songId,
                                            const std::string& reply) {
    auto records = Score::parseListRecord(reply);
    if (records) {
        Score::saveListRecord(scope.listKey(songId), reply);
        Score::saveCacheTimeListRecord(scope.timeKey(songId));
    }
    return records;
}

void enqueueLeaderboard(RequestBody body, Score::LeaderboardScope scope, const std::string& songId,
                        const RecordsCallback& callback) {
    enqueue(
        std::move(body),
        [scope, songId, callback](const std::string& reply) { callback(cacheReply(scope, songId, reply)); },
        answerNothing(callback));
}

}  // namespace

void getWorldLeaderboard(const std::string& songId, const RecordsCallback& callback) {
    // Holds a copy of the id, because the queue may run this after the caller's string is gone.
    const auto send = [songId] { return sendRequest("getWorldLeaderboard", {{"songId", backendSongId(songId)}}); };
    enqueueLeaderboard(send, Score::WORLD_LEADERBOARD, songId, callback);
}

void getCountryLeaderboard(const std::string& songId, const RecordsCallback& callback) {
    // The country code is read when the request is built, not when the leaderboard is asked for.
    const auto send = [songId] {
        return sendRequest("getCountryLeaderboard",
                           {{"songId", backendSongId(songId)}, {"countryCode", RegionHelper::getCountryCode()}});
    };
    enqueueLeaderboard(send, Score::COUNTRY_LEADERBOARD, songId, callback);
}

void getFriendLeaderboard(const std::string& songId, std::vector<std::string> facebookIds,
                          const RecordsCallback& callback) {
    const FriendLeaderboardRequest request{std::move(facebookIds), backendSongId(songId)};
    ParseConnection::sendRequestWithUploadHandler("getFriendLeaderboard", Parse::write(request))
        .OnSuccess([songId, callback](const std::string& reply) {
            auto records = cacheReply(Score::FRIEND_LEADERBOARD, songId, reply);
            // A rank cached earlier may not fit the new list, so it is dropped before the callback
            // can look at it. An unreadable reply keeps both the old list and the rank.
            if (records) Score::deleteCacheOfFriendRank(songId);
            callback(std::move(records));
        })
        .OnError([callback](const std::string& reason, const std::string& error) {
            logError("getFriendLeaderboard: reason = {}, error = {}", reason, error);
            callback(std::nullopt);
        });
}

void checkToFetchFriendLeaderboard(const std::string& songId) {
    // Only an empty cache leads to a request. The age of a cached list is not looked at, so an old
    // one is not refreshed here.
    if (!FacebookHelper::isLoggedIn() || !Prefs::getString(Score::FRIEND_LEADERBOARD.listKey(songId)).empty()) return;
    FacebookHelper::getFBFriends([songId](const std::vector<FacebookFriend>& friends) {
        if (friends.empty()) return;
        std::vector<std::string> ids = FacebookHelper::idsOf(friends);
        // The list names only the friends, so the player's own id is added: two friends make a
        // request with three ids.
        ids.push_back(FacebookHelper::getFacebookId());
        // The callback has nothing to do, since cacheReply has already stored the list by then.
        getFriendLeaderboard(songId, std::move(ids), [](const auto& /*records*/) {});
    });
}

}  // namespace vrillo::ParseClient
