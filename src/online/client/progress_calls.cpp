/*
 * Sends the player's records, balls, unlocked songs and achievements to the backend and brings the
 * server's version back into local storage. Each call puts a request body into the sending queue,
 * and the body builds its request when it runs. The calls for a single change stop early while
 * signed out, and most of them apply the server's answer locally. The bulk uploads of balls, songs
 * and achievements only log their outcome.
 */
#include <utility>

#include "core/profile/user.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/ball_helper.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "online/client/auth_listener.h"
#include "online/client/call_records.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"
#include "online/leaderboard/leaderboard_cache.h"

namespace vrillo::ParseClient {
namespace {

using ParseConnection::sendRequest;

Response sendLogged(const char* cloudFunction, const std::string& jsonParams) {
    logInfo("jsonParams = {}", jsonParams);
    return ParseConnection::sendRequestWithUploadHandler(cloudFunction, jsonParams);
}

// For calls whose outcome is only logged: neither the reply nor a failure changes local data.
void enqueueLogged(const char* responseLine, const char* failureLine, RequestBody body) {
    enqueue(std::move(body), logResponse(responseLine), logFailure(failureLine));
}

/// For the calls whose reply is the player's account.
OnSuccess withAccount(void (*handler)(const Parse::ParseUser&)) {
    // An unreadable reply is dropped without calling the handler. The handler is a plain function
    // pointer, so a lambda passed here must capture nothing.
    return [handler](const std::string& reply) {
        if (const auto account = Parse::readResult<Parse::ParseUser>(reply)) handler(*account);
    };
}

// Replaces the local records instead of merging them: a local best of 900 becomes 700 if the
// server says 700. The reply is parsed before anything is deleted, so an unreadable one changes
// nothing, while a readable but empty list still clears the local records.
void replaceLocalRecords(const std::string& reply) {
    const auto records = Parse::readResult<Parse::RecordList>(reply);
    if (!records) return logWarning("User have no record in the server");

    // Without this step, a song that the server does not list would keep its local record.
    for (const SongRef& song : SongData::songList()) Score::deleteRecord(song->file);
    for (const Parse::Record& record : *records) {
        logInfo("updateUserRecordsFromServerToLocal: {} - {}", record.songId, record.score);
        Score::deleteCacheOfFriendRank(record.songId);
        Prefs::setInt(Score::PREFS_BEST_SCORE + record.songId, record.score);
        Score::saveBestStars(record.songId, record.stars);
    }
    Prefs::save();
    // Comes last, so that listeners find the new records already written and saved.
    AuthListener::notifyOnSongRecordsUpdated();
}

}  // namespace

void updateNewSongRecord(std::string songId, int score, int stars) {
    if (!User::isSignedIn()) return;
    // Takes its own copy of the id. It has to be built before the reply handler below moves the
    // string away.
    const auto send = [songId, score, stars] {
        return sendRequest(
            "updateNewSongRecord",
            {uidField(), {"songId", songId}, {"score", std::to_string(score)}, {"stars", std::to_string(stars)}});
    };
    enqueue(send, [songId = std::move(songId), score, stars](const std::string& reply) {
        const auto best = Parse::readResult<Parse::Record>(reply);
        // The reply holds the server's best, and there is nothing to take over if the sent result
        // reaches it in both score and stars. If 500 points with 2 stars were sent and the server
        // has 800 with 2, the code goes on: 800 is offered as the local best, and the stars are
        // saved only if fewer than 2 are stored.
        if (!best || (stars >= best->stars && score >= best->score)) return;
        Score::deleteCacheOfFriendRank(best->songId);
        Score::checkToSaveScore(songId, best->score);
        if (best->stars > Score::loadBestStars(songId)) Score::saveBestStars(songId, best->stars);
    });
}

void updateUserRecordsFromLocalToServer() {
    for (const SongRef& song : SongData::songList()) {
        const int score = Score::loadBestScore(song->file);
        // A song without a positive score has nothing to upload. Each of the others becomes a call
        // of its own in the queue.
        if (score <= 0) continue;
        logInfo("updateUserRecordsFromLocalToServer: {} - {}", song->file, score);
        updateNewSongRecord(song->file, score, Score::loadBestStars(song->file));
    }
}

// The reply overwrites local scores, so to keep them, queue updateUserRecordsFromLocalToServer
// before this call. The queue keeps that order.
void updateUserRecordsFromServerToLocal() {
    enqueue([] { return sendRequest("getSongRecords", {uidField()}); }, replaceLocalRecords);
}

void addPurchasedBall(int ballId) {
    if (!User::isSignedIn()) return;
    enqueue(
        [ballId] {
            return sendRequest("addPurchasedBall", {uidField(), {"ballId", ballId}});
        },
        withAccount([](const Parse::ParseUser& account) {
            logInfo("addPurchasedBall: purchasedBalls from server = {}", Utils::stringify(account.purchasedBalls));
            BallHelper::setActiveInLocal(account.purchasedBalls);
            Prefs::save();
        }));
}

void updatePurchasedBallsFromLocalToServer() {
    enqueueLogged(
        "updatePurchasedBallsFromLocalToServer: response = ", "updatePurchasedBallsFromLocalToServer: reason = ", [] {
            // The list is gathered when the body runs, so a ball bought while the call was waiting
            // is included.
            PurchasedBallRequest request{{}, User::main().id};
            // The stored flag, because only the list of the pricing in force has its `isActive` kept up.
            for (const BallData& ball : BallHelper::ballList()) {
                const bool owned = Prefs::getInt(BallHelper::getBallPrefKey(ball.id)) == 1;
                // The default ball is left out even if its flag is set. Unlike the unlocked songs
                // below, an empty list is still sent.
                if (owned && ball.id != BallHelper::DEFAULT_BALL_ID) request.ballIds.push_back(ball.id);
            }
            logInfo("ballIds = {}", Utils::stringify(request.ballIds));
            return sendLogged("setUserPurchasedBalls", Parse::write(request));
        });
}

void addUnlockedSong(std::string songId) {
    if (!User::isSignedIn()) return;
    enqueue(
        [songId = std::move(songId)] {
            return sendRequest("addUnlockedSongs", {uidField(), {"songId", songId}});
        },
        withAccount([](const Parse::ParseUser& account) {
            // As with the balls, the account's full list is applied, not just the song that was
            // sent.
            logInfo("addUnlockedSong: unlockedSongs from server = {}", Utils::stringify(account.unlockedSongs));
            SongHelper::unlockAdSongsInLocal(account.unlockedSongs);
        }));
}

void updateUnlockedSongsFromLocalToServer() {
    // The return type is spelled out because the body returns either std::nullopt or a Response,
    // from which a lambda cannot deduce a common type.
    enqueueLogged("updateUnlockedSongsFromLocalToServer: response = ",
                  "updateUnlockedSongsFromLocalToServer: reason = ", []() -> std::optional<Response> {
                      UnlockedSongRequest request{{}, User::main().id};
                      for (const SongRef& song : SongData::songList()) {
                          // Only songs of the advert type are reported. A song of another type is
                          // skipped before its unlock state is asked for.
                          if (song->type == SongData::TYPE_ADS && SongHelper::isUnlockedByWatchingAds(song->songId))
                              request.songIds.push_back(song->songId);
                      }
                      // Ends the call without a request, so an empty list never reaches the
                      // server.
                      if (request.songIds.empty()) return std::nullopt;
                      logInfo("songIds = {}", Utils::stringify(request.songIds));
                      return sendLogged("setUserUnlockedSongs", Parse::write(request));
                  });
}

void updateUserAchievement(std::string id, int progress, bool isClaimed) {
    if (!User::isSignedIn()) return;
    const auto send = [id = std::move(id), progress, isClaimed] {
        std::vector<CloudField> fields{uidField(), {"achievementId", id}, {"progress", std::to_string(progress)}};
        // An unclaimed achievement is sent without this field, not with "false".
        if (isClaimed) fields.push_back({"isClaimed", "true"});
        return sendRequest("updateUserAchievement", std::move(fields));
    };
    enqueue(send, [](const std::string& reply) {
        logInfo("updateUserAchievement: {}", reply);
        const auto account = Parse::readResult<Parse::ParseUser>(reply);
        if (!account) return;
        for (const auto& [name, status] : account->achievements) {
            logInfo("achievement from server: id = {}, progress = {}, isClaimed = {}", name, status.p, status.s);
        }
        Prefs::save();
    });
}

void updateUserAchievements(const std::map<std::string, int>& sendingAchievements) {
    if (!User::isSignedIn() || sendingAchievements.empty()) return;
    enqueueLogged("updateUserAchievements: response = ", "updateUserAchievements: reason = ", [sendingAchievements] {
        // The user id is read when the body runs, whereas the achievements are the copy taken when
        // the call was made.
        AchievementRequest2 request{User::main().id, {}};
        for (const auto& [id, progress] : sendingAchievements) request.achievements.push_back({id, progress});
        const std::string jsonParams = Parse::write(request);
        logInfo("updateUserAchievements: jsonParams = {}", jsonParams);
        return ParseConnection::sendRequestWithUploadHandler("updateUserAchievements", jsonParams);
    });
}

void updateAchievementsFromLocalToServer() {
    // The game keeps no achievements of its own, so there are none to send.
    enqueue([] { return std::nullopt; });
}

}  // namespace vrillo::ParseClient
