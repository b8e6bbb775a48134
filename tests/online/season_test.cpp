/*
 * Checks how challenge seasons are fetched, cached, claimed, replayed, scored and counted down,
 * with a backend whose answers are set beforehand. A fetched season goes through its handler into
 * challengeData(), while the current and the old season are also cached separately, and the tests
 * compare these copies. Answers arrive only as frames run, so a test sets the result, makes the
 * call and then steps. Calendar time can be moved without frames, which ages the caches but ticks
 * no countdown.
 */
#include "core/app/upward.h"
#include "core/events/event_manager.h"
#include "core/settings/remote_config.h"
#include "engine/ui/text.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"
#include "online/online_test.h"

namespace vrillo {
namespace {

using namespace ChallengeHelper;
using namespace std::chrono_literals;
using Ending = ChallengeEndingEventType;

// The previous season is taken to be id - 1, which decides whether a cached season counts as the
// old one. fmt writes a bool as true or false, which is valid JSON.
std::string season(int id, bool isCurrent = true, int remainingMs = 1999) {
    return fmt::format(R"({{"challengeId":{},"oldChallengeId":{},"isCurrent":{},"remainingTime":{},
        "song1":{{"songId":"a"}},"song2":{{"songId":"b"}},"song3":{{"songId":"c"}}}})",
                       id, id - 1, isCurrent, remainingMs);
}

class SeasonTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        signIn();
    }

    void fetchLive(int id) {
        backend->result("getCurrentChallengeDataWithRecord", season(id));
        ParseClient::getChallengeData([](auto answer) { challengeData() = std::move(answer); });
        step(2);
    }

    Handle<ChallengeCountDown> addCountDown() {
        EventManager::AddListener<ChallengeEndingEvent>(
            Owner::game(), [this](const auto& event) { endings.push_back(event.eventType); });
        // The right side of an assignment is evaluated first since C++17, so the Text is added
        // before the countdown that points to it.
        const Object object =
            instantiate([](Object label) { label->add<ChallengeCountDown>()->textCountDown = label->add<Text>(); },
                        Scenes::mainRoot());
        return object->get<ChallengeCountDown>();
    }

    static void skip(std::chrono::seconds time) { Calendar::set(Calendar::now() + time); }

    std::vector<Ending> endings;
};

TEST_F(SeasonTest, ALiveSeasonIsCachedWithHalfAMinuteOfGraceAndStaysFreshForTwoHours) {
    fetchLive(8);
    EXPECT_THAT(backend->calls(), ElementsAre("getCurrentChallengeDataWithRecord uid=me"));
    // 1999 ms from the backend plus 30,000 ms of grace. The cached copy keeps the bare 1999.
    EXPECT_EQ(challengeData().value().remainingTime, 31'999);
    EXPECT_EQ(getCachedChallengeData().value().remainingTime, 1999);
    // 31,999 ms, cut down to whole seconds.
    EXPECT_EQ(getRemainingTimeSeconds(), 31);
    skip(119min);
    EXPECT_TRUE(isChallengeCacheValid());
    // The season ran out after half a minute, yet its cache is still fresh: the two deadlines are
    // independent.
    EXPECT_TRUE(isChallengeExpired());
    skip(1min);
    EXPECT_FALSE(isChallengeCacheValid());
}

TEST_F(SeasonTest, TheCachesRollOverWithTheSeasons) {
    fetchLive(8);
    fetchLive(9);
    EXPECT_EQ(getCachedOldChallengeData().value().challengeId, 8);

    // A pause between two seasons, asked about twice.
    syncChallengeCaches(0, 9);
    // The first call has moved season 9 to the old cache and emptied the current one. Repeating it
    // must not overwrite the old season with that emptiness.
    syncChallengeCaches(0, 9);
    EXPECT_EQ(getCachedOldChallengeData().value().challengeId, 9);
    EXPECT_FALSE(getCachedChallengeData());
    EXPECT_FALSE(isChallengeCacheValid());
    EXPECT_EQ(getClientChallengeId(), 9);

    // Season 12 names 11 as its predecessor. The old cache holds 9, which does not match and is
    // dropped.
    fetchLive(12);
    EXPECT_FALSE(getCachedOldChallengeData());
    EXPECT_EQ(getClientOldChallengeId(), 11);
}

TEST_F(SeasonTest, AFinishedSeasonComesFirstAndItsClaimBringsTheLiveOne) {
    fetchLive(8);
    const auto show = [](auto answer) { challengeData() = std::move(answer); };
    backend->result("getChallengeDataOldBeforeNew", season(8, false));
    backend->result("getChallengeRecords", R"([{"totalScores":5}])");
    ParseClient::getChallengeDataOldBeforeNew(show);
    // Sent before the first answer is in. The records must still end up with season 8, which by
    // then is the old one.
    ParseClient::getChallengeRecords(8, [](const auto&) {});
    settle();
    EXPECT_FALSE(getCachedChallengeData());
    EXPECT_TRUE(getCachedOldChallengeData().value().isFinal);
    EXPECT_EQ(getCachedOldChallengeData()->records.value().size(), 1U);

    backend->result("setClaimedToRecord", season(9));
    ParseClient::setClaimedToRecord(8, show);
    settle();
    EXPECT_EQ(backend->calls().back(), "setClaimedToRecord uid=me challengeId=#8");
    EXPECT_EQ(getCachedChallengeData().value().challengeId, 9);

    backend->result("getChallengeDataOldBeforeNew", season(9));
    ParseClient::getChallengeDataOldBeforeNew(show);
    settle();
    // Fetching season 9 again names 8 as the old season, and the claim made on it must survive
    // that.
    EXPECT_TRUE(getCachedOldChallengeData().value().isClaimed);
}

TEST_F(SeasonTest, ReplaysAlternateBetweenAdvertsAndARisingPrice) {
    const auto offers = [](const char* song) {
        std::string list;
        // The count rises after each offer is noted, so the first entry is the offer for a song
        // never played.
        for (int play = 0; play < 7; ++play, increasePlayCount(8, song)) {
            const std::string paid = canReplayByAds(8, song) ? "ad" : std::to_string(getDiamondPriceToPlay(8, song));
            list += (canPlayNow(8, song) ? "free" : paid) + " ";
        }
        return list;
    };
    // Plays 0 to 6: one free, then adverts on odd plays and diamonds on even ones, the price
    // growing by 5 each time.
    EXPECT_EQ(offers("a"), "free ad 5 ad 10 ad 15 ");
    RemoteConfig::getInstance().defaultNumberFreePlayChallengeSong = 2;
    RemoteConfig::getInstance().defaultChallengeReplayPrice = 8;
    // Two free plays shift the adverts to even plays, and the configured price of 8 is asked both
    // times.
    EXPECT_EQ(offers("b"), "free free ad 8 ad 8 ad ");
}

TEST_F(SeasonTest, ARunRaisesScoresAndCompletionAndOnlyWhatRoseIsSent) {
    fetchLive(8);
    // Forgets the call made by fetchLive(), so that the list below holds only what the runs send.
    backend->requests.clear();
    backend->result("updateChallengeRecord", "{}");
    backend->result("updateChallengeRecord_v2", R"({"records":[{"user":{"objectId":"rival"},"totalScores":150}]})");
    const auto run = [this](const char* song, int score, bool finished) {
        Upward::challenge().submitRun(song, score, finished);
        settle();
    };
    run("a", 100, false);
    run("a", 90, false);
    run("a", 90, true);
    run("other", 999, true);
    run("b", 70, true);
    run("a", 10, true);

    // Six runs, three sends. The second raises nothing, "other" is no song of the season, and the
    // last run of "a" is below 100 and already finished. Completion goes from -1 to 1 with the
    // first song and to 12 with the second.
    EXPECT_THAT(backend->calls(),
                ElementsAre("updateChallengeRecord_v2 uid=me challengeId=8 score1=100 score2=0 score3=0 completion=-1",
                            "updateChallengeRecord uid=me challengeId=8 score1=100 score2=0 score3=0 completion=1",
                            "updateChallengeRecord uid=me challengeId=8 score1=100 score2=70 score3=0 completion=12"));
    EXPECT_EQ(countGameEvents("ChallengeLeaderboardUpdated"), 1);
    const auto cached = getCachedChallengeData().value();
    EXPECT_EQ(cached.completion, 12);
    // 100 + 70, which puts the player ahead of the rival's 150.
    EXPECT_EQ(cached.records.value().at(0).totalScores, 170);
    EXPECT_EQ(cached.records->at(1).user.objectId, "rival");

    Upward::challenge().saveSongCompletion("a", 60);
    Upward::challenge().saveSongCompletion("a", 40);
    EXPECT_EQ(Prefs::getInt("challenge_completion_8a"), 60);
}

TEST_F(SeasonTest, TheCountdownTicksToItsEndOnceHoweverOftenItIsStarted) {
    cacheRemainingTimeSeconds(302);
    const auto countDown = addCountDown();
    // The countdown also starts by itself, so this is a second start. Were both to tick, the text
    // would lose two seconds at a time.
    countDown->startCountDown();
    EXPECT_EQ(countDown->textCountDown->text(), "5m : 2s");
    wait(1.5);
    EXPECT_EQ(countDown->textCountDown->text(), "5m : 1s");
    EXPECT_THAT(endings, IsEmpty());
    wait(1);
    EXPECT_THAT(endings, ElementsAre(Ending::Remain5));
    // 302.5 seconds have now passed in all: the text is at zero, but the ending event is still to
    // come.
    wait(300);
    EXPECT_EQ(countDown->textCountDown->text(), "0m : 0s");
    EXPECT_THAT(endings, ElementsAre(Ending::Remain5, Ending::Remain2));
    wait(10);
    EXPECT_THAT(endings, ElementsAre(Ending::Remain5, Ending::Remain2, Ending::Ended));
}

TEST_F(SeasonTest, WithoutAKnownTimeTheCountdownAsksTheBackend) {
    const auto closed = addCountDown();
    // Destroyed while its question is open, so the -1 that follows must not disable the challenge.
    closed->object()->destroy();
    step();
    backend->result("getChallengeRemainingTime", R"({"remainingTime":-1})");
    settle();
    EXPECT_FALSE(isChallengeDisabled());

    const auto countDown = addCountDown();
    settle();
    EXPECT_TRUE(isChallengeDisabled());
    EXPECT_EQ(countGameEvents("DisableChallenge"), 1);

    backend->fail("getChallengeRemainingTime");
    countDown->startCountDown();
    countDown->startCountDown();
    wait(5);
    EXPECT_THAT(endings, ElementsAre(Ending::Ended));

    // 90,031 s plus 30 s of grace is 90,061 s, or 1 day, 1 hour, 1 minute and 1 second. The text
    // shows only the two largest units.
    backend->result("getChallengeRemainingTime", R"({"remainingTime":90031000,"challengeId":8})");
    countDown->startCountDown();
    settle();
    EXPECT_EQ(countDown->textCountDown->text(), "1d : 1h");
    EXPECT_EQ(Prefs::getString("challenge_remaining_time_cloud"), "90061");
    EXPECT_EQ(exchangeRemainingTime(3725), "1h : 2m");
}

}  // namespace
}  // namespace vrillo
