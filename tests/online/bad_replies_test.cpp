/*
 * Feeds unusable texts to the online calls and to the readers of the local caches, and checks that
 * callers get a failure value while stored data stays as it was. A last test covers the opposite
 * case, JSON that is incomplete but usable, through reading, writing and reading again.
 */
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/language_update.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/leaderboard/leaderboard_cache.h"
#include "online/online_test.h"

namespace vrillo {
namespace {

using namespace ParseClient;

// The texts range from empty and cut off, over valid JSON with members of the wrong type and
// numbers far beyond int, to bytes that are not UTF-8 and 100,000 nested arrays, which would
// exhaust the stack of a parser that recurses without a limit.
const std::vector<std::string>& badTexts() {
    static const std::vector<std::string> TEXTS = {
        "",
        "null",
        "[]",
        "{}",
        R"({"result":null})",
        R"({"result":7})",
        R"({"result":[{"user":{"objectId":"me"},"sco)",
        R"({"result":[3]})",
        R"({"result":{"challengeId":[],"diamonds":{},"score":true,"user":5,"records":1}})",
        R"({"result":[{"score":1e99,"score1":1e99,"price":1e99,"revision":1e99}]})",
        "\xff\xfe",
        std::string(100'000, '['),
    };
    return TEXTS;
}

class BadRepliesTest : public GameTest {
protected:
    // The profile goes first, so that there is valid local data that a bad reply could damage.
    void SetUp() override {
        loadOnlineProfile();
        bootWithoutScene();
    }

    // A snapshot as plain strings, so that a difference shows up readably in the failure message.
    // A value is only guarded if it is listed here; new cache keys have to be added.
    static std::vector<std::string> localData() {
        std::vector<std::string> values{fmt::format("{} {} {} {} {}", User::main().id, User::main().diamonds(),
                                                    Score::loadBestScore(SONG), Score::loadBestStars(SONG),
                                                    SongData::songList().size())};
        for (const char* key :
             {"current_challenge_data", "old_challenge_data", "current_challenge_id", "challenge_remaining_time_cloud",
              "challenge_cache_updated_at", "challenge_record_cache_updated_at", "world_leaderboardEmotional EDM",
              "world_leaderboard_cache_Emotional EDM", "country_leaderboard_cache_Emotional EDM",
              "friend_leaderboard_cache_Emotional EDM", "KEY_LAST_TIME_GET_LANGUAGE"}) {
            values.push_back(Prefs::getString(key));
        }
        return values;
    }
};

TEST_F(BadRepliesTest, EveryCallerGetsItsFailureValueAndNothingLocalChanges) {
    const auto backend = AnsweringBackend::install();
    const auto before = localData();
    // The snapshot is already taken, so a change during these two seconds would fail the test too.
    wait(2);
    for (const std::string& text : badTexts()) {
        // Shortened because one of the texts is 100,000 characters long.
        SCOPED_TRACE(text.substr(0, 80));
        int failures = 0;
        // Generic because the callbacks receive different types; it only needs something that
        // tests false on failure.
        const auto count = [&failures](const auto& answer) { failures += answer ? 0 : 1; };
        // A failed sign-up reports 141 rather than an empty value, so that code is turned into
        // false to be counted like the others.
        signup({{"providerId", "Google"}, {"providerUid", "7"}, {"displayName", "X"}},
               [&](int code) { count(code != 141); });
        getWorldLeaderboard(SONG, count);
        getCountryLeaderboard(SONG, count);
        getFriendLeaderboard(SONG, {"f"}, count);
        getChallengeRemainingTime(count);
        getChallengeData(count);
        getChallengeDataOldBeforeNew(count);
        setClaimedToRecord(107, count);
        // The calls from here to the language update take no callback and are judged by the
        // snapshot alone.
        updateUserRecordsFromServerToLocal();
        updateNewSongRecord(SONG, 1, 1);
        updateUserDiamond(0);
        addPurchasedBall(1);
        addUnlockedSong("x");
        updateChallengeRecord_v2(108, {}, -1);
        getSongListFromServer();
        LanguageUpdate::updateLanguageFile();
        getChallengeRecords(108, count);
        // Queued calls go out one at a time, so later requests appear only after earlier ones are
        // answered. Answering everything again in each frame reaches them all.
        for (int frame = 0; frame < 20; ++frame) {
            for (const CloudRequest& request : backend->requests) backend->reply(request.cloudFunction, text);
            step();
        }
        // Nine calls above take a callback that counts. A higher number would mean that a repeated
        // reply ran one of them twice.
        EXPECT_EQ(failures, 9);
        EXPECT_EQ(localData(), before);
    }
}

// Overwrites the valid entries of the profile, so no good value is left to fall back on. "list"
// and "time" are free names for the two Score functions that take their key as an argument.
TEST_F(BadRepliesTest, ADamagedCacheReadsAsNoneAndIsStale) {
    for (const std::string& text : badTexts()) {
        SCOPED_TRACE(text.substr(0, 80));
        for (const char* key : {"current_challenge_data", "old_challenge_data", "current_challenge_id",
                                "challenge_cache_updated_at", "caching_time_of_challenge_remaining", "list", "time"})
            Prefs::setString(key, text);
        EXPECT_FALSE(ChallengeHelper::getCachedChallengeData());
        EXPECT_FALSE(ChallengeHelper::getCachedOldChallengeData());
        EXPECT_FALSE(ChallengeHelper::isChallengeCacheValid());
        EXPECT_EQ(ChallengeHelper::getClientChallengeId(), 0);
        EXPECT_TRUE(ChallengeHelper::isChallengeExpired());
        EXPECT_FALSE(Score::loadListRecord("list"));
        EXPECT_FALSE(Score::isCacheTimeValid("time"));
    }
}

// The large id is 2^53 + 1, which a double cannot hold; a detour through one would end in 992. Ids
// are accepted as text or number, a null title counts as absent, and the unknown member "other" is
// skipped.
TEST(RecordJsonTest, AbsentMembersKeepTheirDefaultsAndTheRestSurvivesARoundTrip) {
    const auto season = Parse::readResult<Parse::ChallengeData>(
        R"({"result":{"challengeId":"9007199254740993","song1":{"songId":"a","title":null},"index":8.0,"other":[1],
            "records":[{"challengeId":108,"totalScores":5,"user":{"displayName":"Я"}}]}})");
    ASSERT_TRUE(season);
    const auto copy = Parse::readResult<Parse::ChallengeData>(Parse::writeResult(*season)).value();
    EXPECT_EQ(copy.challengeId, 9007199254740993);
    EXPECT_EQ(copy.index, 8);
    EXPECT_EQ(copy.song1.offsetTime, -0.4F);
    EXPECT_EQ(copy.song1.type, "stars");
    EXPECT_FALSE(copy.myRecord);
    EXPECT_EQ(copy.records.value().at(0).challengeId, "108");
    EXPECT_EQ(copy.records->at(0).user.displayName, "Я");
    // The flag is not taken from the text: true is given and false is read.
    EXPECT_FALSE(Score::parseListRecord(R"({"result":[{"isLocalRecord":true}]})").value().at(0).isLocalRecord);
}

}  // namespace
}  // namespace vrillo
