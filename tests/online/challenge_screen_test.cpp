/*
 * Exercises the season screen: ranks and tiers, paid replays, sign-in before a play, the season
 * leaderboard and the claim of a reward. The fixture keeps copies of the live and the finished
 * season from the prepared profile; a test alters a copy, then puts it on screen with show() or
 * sends it as the backend's reply with answer(). Altering a copy has no effect before one of these
 * calls.
 */
#include "core/app/game_system.h"
#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "gameplay/run/game_manager.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/season_standing.h"
#include "online/client/auth_listener.h"
#include "online/online_test.h"

namespace vrillo {
namespace {

using ChallengeHelper::challengeData;
using testing::Contains;

constexpr const char* SCREEN = "Scene/ChallengeScene";

// A range is the first rank of its tier, which ends just before the next range: with 4 followed by
// 11, the tier covers ranks 4 to 10. The diamonds follow from it, as in 1000 / 20 = 50, so a range
// must not be 0.
std::vector<Parse::ChallengeReward> tiersFrom(std::initializer_list<int> ranges) {
    std::vector<Parse::ChallengeReward> tiers;
    for (const int range : ranges) tiers.push_back({.diamond = 1000 / range, .range = range});
    return tiers;
}

/// That many players; the player stands at `myPlace`, or at 0 nowhere.
Parse::ChallengeRecordList field(int players, int myPlace) {
    Parse::ChallengeRecordList records(players);
    // Places count from 1, so a `myPlace` of 0 never matches. The increment comes last so that
    // name and score belong to the same place: field(3, 1) gives me 4999, p2 4998, p3 4997.
    for (int place = 1; auto& record : records) {
        record.user.objectId = record.user.displayName = place == myPlace ? "me" : fmt::format("p{}", place);
        record.totalScores = 5000 - place++;
    }
    return records;
}

/// The prepared profile: fifth in the live season, where song 1 costs 5 diamonds and song 2 an advert.
class ChallengeScreenTest : public OnlineTest {
protected:
    // The stored profile must precede the base class's set-up. The hint is marked as seen because
    // it would otherwise show the tiers on its own in every test.
    void SetUp() override {
        loadOnlineProfile();
        Prefs::setInt("challenge_reward_hint", 1);
        OnlineTest::SetUp();
        live = ChallengeHelper::getCachedChallengeData().value();
        finished = ChallengeHelper::getCachedOldChallengeData().value();
    }

    // The old screen is removed first so that the new one is built from the given season; on a
    // first call there is none to remove.
    void show(const Parse::ChallengeData& season) {
        Scenes::unload(SCREEN);
        challengeData() = season;
        open(SCREEN);
        wait(1);
    }
    void answer(const char* call, const Parse::ChallengeData& season) const {
        backend->reply(call, ChallengeHelper::serializeChallengeData(season));
    }
    // The key joins season id and song, so this counts plays in season 108 only.
    static int playsOfFirstSong() { return Prefs::getInt("challenge_play_count108Emotional EDM"); }

    Parse::ChallengeData live;
    Parse::ChallengeData finished;
};

TEST_F(ChallengeScreenTest, RanksAndTiersAreNamed) {
    using namespace SeasonStanding;
    const auto tiers = tiersFrom({1, 2, 3, 4, 11, 101});
    std::vector<std::string> labels;
    for (int index = 0; index < 6; ++index) labels.push_back(tierLabel(tiers, index));
    EXPECT_THAT(labels, ElementsAre("First place", "Top 2", "Top 3", "Top 10", "Top 100", "100+"));
    // Ranks inside a tier map to its index: 10 is still in the tier from 4, 12 in the one from 11.
    // Having no rank, given as -1, leads to the last tier.
    for (const auto& [rank, tier] : {std::pair{1, 0}, {3, 2}, {4, 3}, {10, 3}, {12, 4}, {400, 5}, {-1, 5}})
        EXPECT_EQ(calculateRewardIndex(tiers, rank), tier) << rank;

    EXPECT_EQ(claimTitle(tiers, 0), "Reward for the champion");
    EXPECT_EQ(claimTitle(tiers, 3), "Reward for Top 10");
    EXPECT_EQ(claimTitle(tiers, 5), "Reward for Top 100+");
    // A last tier that starts at 51 is named by its own start, unlike the one from 101, which
    // reads 100+.
    EXPECT_EQ(claimTitle(tiersFrom({1, 2, 3, 4, 51}), 4), "Reward for Top 51");

    // A player absent from 7 records stands behind them at 8. Place 100 is still shown as a
    // number, 120 as 100+, and without any records there is no rank.
    const std::pair<std::optional<Parse::ChallengeRecordList>, const char*> ranks[] = {
        {field(7, 0), "8"}, {field(150, 100), "100"}, {field(150, 120), "100+"}, {std::nullopt, "--"}};
    for (const auto& [records, text] : ranks) {
        live.records = records;
        show(live);
        EXPECT_EQ(textOf("MyRank/Value"), text);
    }
}

TEST_F(ChallengeScreenTest, OpenedByItselfItShowsTheCachedSeasonAndHintsAtTheRewardsOnce) {
    // Undoes the set-up's mark, so the hint opens the tiers for a moment and closes them again by
    // itself.
    Prefs::remove("challenge_reward_hint");
    open(SCREEN);
    wait(1.2);
    EXPECT_EQ(textOf("Remaining/Value"), "2d : 5h");
    EXPECT_EQ(textOf("MyRank/Value"), "5");
    EXPECT_EQ(textOf("MyTotal/Value"), "1500");
    EXPECT_EQ(textOf("Song2/Percent"), "64%");
    EXPECT_TRUE(isVisible("Song3/Closed"));
    EXPECT_TRUE(isVisible("Tier4"));
    wait(2.2);
    EXPECT_FALSE(isVisible("Tier4"));

    show(live);
    EXPECT_FALSE(isVisible("Tier4"));
    // The caches of the profile are fresh enough that neither opening needed the backend.
    EXPECT_THAT(backend->calls(), IsEmpty());
}

TEST_F(ChallengeScreenTest, TheRewardPanelIsSwipedAndLeadsToTheBoxes) {
    show(live);
    // Dragging towards a smaller y opens the panel; the last drag of this test goes the other way
    // and closes it.
    drag({0.5F, 0.96F}, {0.5F, 0.9F});
    wait(0.5);
    ASSERT_TRUE(isVisible("Tier4"));
    // Too short for a swipe, so it settles on the nearer side.
    drag({0.5F, 0.7F}, {0.5F, 0.7F + 15 / Screen::size().y});
    wait(0.5);

    click("Tier1");
    waitScene("Scene/GiftBoxDetailScene");
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains("200 - 300"));
    back();
    waitUntil([] { return isClickable("Tier1"); });
    drag({0.5F, 0.7F}, {0.5F, 0.8F});
    wait(0.5);
    EXPECT_FALSE(isVisible("Tier4"));
}

// Five diamonds pay for exactly one replay. A second charge would show in the balance, the play
// count or the number of requests.
TEST_F(ChallengeScreenTest, ADiamondReplayIsPaidOnceHoweverOftenItIsTapped) {
    User::main().setDiamonds(5);
    show(live);
    // Taken before the first tap, since the button may be gone while the taps go on. tap() expects
    // fractions of the screen and counts y from the other edge, hence 1 - y below.
    const Vec2 spot = Screen::toPixel(object("Song1/Replay")->worldRect().centre()) / Screen::size();
    for (int taps = 0; taps < 20 && Scenes::isLoaded(SCREEN); ++taps) tap(spot.x, 1 - spot.y);
    waitScene(GameSystem::runSceneName());
    EXPECT_EQ(GameManager::gameMode(), GameManager::MODE_CHALLENGE);
    EXPECT_EQ(User::main().diamonds(), 0);
    EXPECT_EQ(playsOfFirstSong(), 3);
    EXPECT_EQ(backend->calls("updateUserDiamond").size(), 1U);
}

TEST_F(ChallengeScreenTest, AReplayThatDoesNotStartCostsNothing) {
    // One less than the price, so the dialog leads to the store instead of a run.
    User::main().setDiamonds(4);
    show(live);
    click("Song1/Replay");
    click("Two Buttons/Button 2");
    waitScene("Scene/DiamondStore");
    wait(1);
    back();

    click("Song2/Watch");
    skipAdvert();

    User::main().setDiamonds(50);
    // The diamonds suffice now, but without its audio file the song cannot be played. The charge
    // and the play must not remain after the error dialog.
    std::filesystem::remove(dataDir() / "songs/Emotional EDM.mp3");
    click("Song1/Replay");
    click("One Button/Button 1");
    waitUntil([] { return isClickable("Song1/Replay") && isClickable("Song2/Watch"); });
    EXPECT_EQ(User::main().diamonds(), 50);
    EXPECT_EQ(playsOfFirstSong(), 2);
}

TEST_F(ChallengeScreenTest, APlayWaitsForTheSignIn) {
    User::main().onSignOut();
    // An id other than that of the profile's season, together with no record of the player's own.
    live.challengeId = 109;
    live.myRecord.reset();
    show(live);
    // Two texts joined: "--" for the rank and "0" for the total.
    EXPECT_EQ(textOf("MyRank/Value") + textOf("MyTotal/Value"), "--0");
    click("Song1/Play");
    click("DialogLogin/Ok");
    waitSceneGone("Scene/DialogLogin");

    signIn();
    // signIn() is followed by the signal by hand, which makes the waiting play go on and ask for
    // the season.
    AuthListener::notifyOnLoggedIn();
    step();
    EXPECT_THAT(visibleTexts(), Contains("Getting data..."));
    // The reply carries no records, so the 12 found afterwards were kept and not received.
    live.records.reset();
    answer("getChallengeDataOldBeforeNew", live);
    waitScene(GameSystem::runSceneName());
    EXPECT_EQ(challengeData()->records.value().size(), 12U);
    EXPECT_FALSE(ChallengeHelper::canPlayNow(109, SONG));
}

TEST_F(ChallengeScreenTest, AStaleLeaderboardIsFetchedAndRedrawsBothScreens) {
    // Without its time stamp the record cache counts as stale, which makes the leaderboard ask the
    // backend.
    Prefs::remove("challenge_record_cache_updated_at");
    live.records.reset();
    show(live);
    click("Standing/Leaderboard");
    waitUntil([] { return isVisible("Rows/Loading"); });
    EXPECT_THAT(visibleTexts(), Contains("Leaderboard season 8"));

    backend->result("getChallengeRecords", R"([
        {"user":{"objectId":"a","displayName":"Ada"},"totalScores":90}, {"user":{"objectId":"b"},"totalScores":80},
        {"user":{"objectId":"c"},"totalScores":70}, {"user":{"objectId":"me"},"totalScores":60}])");
    wait(1);
    EXPECT_EQ(textOf("Top1/Step/Name") + textOf("Top1/Step/Score"), "Ada90");
    EXPECT_TRUE(isVisible("Rank 4/Focus"));
    EXPECT_TRUE(isVisible("MoreComing"));
    EXPECT_FALSE(isVisible("Rows/Loading"));

    back();
    waitUntil([] { return isClickable("Standing/Leaderboard"); });
    // The screen underneath has taken over the fetched list: the player is fourth there, too.
    EXPECT_EQ(textOf("MyRank/Value"), "4");
}

TEST_F(ChallengeScreenTest, AFailedClaimCanBeTriedAgainAndAPlainTierHasNoSpinner) {
    show(finished);
    EXPECT_EQ(textOf("RewardClaim/Tier"), "Reward for Top 10");
    // The JSON breaks off, so the claim fails with a dialog, and the season must stay unclaimed
    // for the second attempt.
    backend->reply("setClaimedToRecord", R"({"result":{"chall)");
    click("RewardClaim/Claim");
    click("One Button/Button 1");
    EXPECT_FALSE(ChallengeHelper::getCachedOldChallengeData()->isClaimed);

    // Leading the next season does not turn the prize into a box.
    live.records = field(3, 1);
    answer("setClaimedToRecord", live);
    click("RewardClaim/Claim");
    waitUntil([] { return isClickable("Collect"); });
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains("+50"));
    click("Collect");
    waitUntil([] { return isClickable("Rewards/Head"); });
    wait(1);
    EXPECT_FALSE(Scenes::isLoaded("Scene/RewardSpinner"));
    EXPECT_TRUE(ChallengeHelper::getCachedOldChallengeData()->isClaimed);
    // Includes the 50 diamonds collected above.
    EXPECT_EQ(User::main().diamonds(), 128);
}

// The reply says that the prize was given before: the player is told so, and the local copy is
// corrected to claimed.
TEST_F(ChallengeScreenTest, ARewardClaimedBeforeIsOnlyMarked) {
    show(finished);
    live.isClaimedOldRecord = true;
    answer("setClaimedToRecord", live);
    click("RewardClaim/Claim");
    wait(1);
    EXPECT_THAT(visibleTexts(), Contains("You've already claimed this reward"));
    EXPECT_TRUE(ChallengeHelper::getCachedOldChallengeData()->isClaimed);
}

TEST_F(ChallengeScreenTest, LeavingWhileTheBackendIsSilentTakesTheBlockerAway) {
    // No reply is prepared, so the claim stays pending under the loading indicator until the
    // player leaves.
    show(finished);
    click("RewardClaim/Claim");
    step(2);
    ASSERT_TRUE(isVisible("Loading Indicator"));
    back();
    waitScene("Scene/Songbook");
    EXPECT_FALSE(isVisible("Loading Indicator"));

    // The reply arrives after the screen has gone and must still mark the stored season.
    answer("setClaimedToRecord", live);
    settle();
    EXPECT_TRUE(ChallengeHelper::getCachedOldChallengeData()->isClaimed);
}

TEST_F(ChallengeScreenTest, SeasonsOfAnUnusualShapeAreShownAndCanBeLeft) {
    live.rewards = finished.rewards = tiersFrom({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20});
    live.song2.maxDuration = "long";
    show(live);
    click("Rewards/Head");
    wait(0.5);
    drag({0.5F, 0.95F}, {0.5F, 0.45F});
    wait(1);
    EXPECT_TRUE(isVisible("Tier11"));

    // Place 25 falls into the tier from 20, whose prize is 1000 / 20 = 50.
    finished.records = field(30, 25);
    show(finished);
    EXPECT_EQ(textOf("RewardClaim/Value"), "x50");

    live.rewards = finished.rewards = {};
    show(finished);
    answer("setClaimedToRecord", live);
    click("RewardClaim/Claim");
    click("Rewards/Head");
    waitUntil([] { return isVisible("NoRewards"); });

    // With the screen gone, the season in memory reset, one cache cut off and the other removed,
    // there is no source left for a season.
    Scenes::unload(SCREEN);
    challengeData().reset();
    Prefs::setString("current_challenge_data", "{\"result\":[");
    Prefs::remove("old_challenge_data");
    open(SCREEN);
    waitUntil([] { return isVisible("NoSeason"); });
    click("Back");
    waitScene("Scene/Songbook");
}

}  // namespace
}  // namespace vrillo
