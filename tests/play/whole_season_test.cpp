/*
 * Plays the online challenge from both sides: as shipped, where no request may go out and no entry
 * may show, and against an answering backend, through one whole season and into the next. The
 * backend's state lives in the fixture, whose handlers read and change it whenever the game calls.
 * The tests move through the screens as a player would, read results from texts and visible
 * buttons, and set the calendar forward to bring the season to its end.
 */
#include <chrono>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "core/util/date_time_helper.h"
#include "economy/rewards/daily_reward.h"
#include "economy/rewards/reward_dialogs.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "gameplay/ball/ball_helper.h"
#include "online/challenge/challenge_helper.h"
#include "online/net/network_utils.h"
#include "support/answering_backend.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/online_profile.h"
#include "support/run_bot.h"
#include "support/scoped_environment.h"

namespace vrillo {
namespace {

using namespace std::chrono_literals;

constexpr const char* SCREEN = "Scene/ChallengeScene";

/// A player who has seen the song book's popups.
class SeasonPlayTest : public GameTest {
protected:
    void SetUp() override {
        Prefs::setInt("IS_FIRST_TIME", 0);
        Prefs::setInt("launched_tutorial", 1);
        Prefs::setInt("introduce_free_shop", 1);
        // The daily reward is marked as claimed today, so that its popup does not come between the
        // test and the song book.
        Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber());
    }

    void declineToGoOn() {
        waitUntil([] { return isClickable("btnNoThanks") || isClickable("btnRestart"); });
        if (isClickable("btnNoThanks")) click("btnNoThanks");
    }

    RunBot bot{*this};
};

// The first half expects silence in three places: after the start, after a run with a look at the
// world leaderboard, and after a restart. The last lines then prove that the silence means
// something.
TEST_F(SeasonPlayTest, AsShippedNothingGoesOutNothingWaitsBehindABlockerAndTheEntryStaysHidden) {
    // Every plain web request of the game passes through this proxy, which answers none.
    const LoopbackServer proxy;
    const ScopedEnvironment httpProxy{"http_proxy", proxy.url()};
    // Both spellings are overridden, since an exclusion list from the surrounding environment
    // could let requests past the proxy.
    const ScopedEnvironment noProxy{"no_proxy", ""};
    const ScopedEnvironment noProxyToo{"NO_PROXY", ""};
    const auto expectNoChallenge = [&] {
        waitUntil([] { return isClickable("Settings"); });
        // An entry or a loading indicator that comes late would be missed by looking as soon as
        // the buttons work.
        wait(3);
        EXPECT_FALSE(isVisible("Loading Indicator"));
        EXPECT_THROW(object("itemChallenge"), std::runtime_error);
        EXPECT_THROW(object("itemChallengeTop"), std::runtime_error);
    };
    boot();
    expectNoChallenge();

    click("Emotional EDM/Play");
    waitScene(GameSystem::runSceneName());
    bot.start();
    bot.playJumps(10);
    bot.fall();
    declineToGoOn();
    click("btnLeaderboard");
    click("TabWorld");
    wait(1);
    EXPECT_FALSE(isVisible("Loading Indicator"));
    back();
    wait(2);
    click("buttonHome");
    waitScene("Scene/Songbook");
    expectNoChallenge();

    restart();
    expectNoChallenge();

    EXPECT_THAT(proxy.received(), testing::IsEmpty());
    // The empty list above would also come about if the proxy were never used. One request made on
    // purpose has to arrive, and it has to be the only one.
    NetworkUtils::GetHtmlFromUri("http://vrillo.example/");
    EXPECT_EQ(proxy.received().size(), 1U) << "the proxy sees a request that goes out";
}

/// A backend with one season of two hours, and the next one after it.
class WholeSeasonTest : public SeasonPlayTest {
protected:
    void SetUp() override {
        SeasonPlayTest::SetUp();
        loadOnlineProfile();
        // Both seasons start as copies of the cached one. It has to be read before the loop below
        // removes the keys it may come from.
        season = next = ChallengeHelper::getCachedChallengeData().value();
        for (const char* key :
             {"current_challenge_data", "current_challenge_id", "old_challenge_data", "old_challenge_id"})
            Prefs::remove(key);
        // Gives season 20 with 19 as the old one, and season 21 with 20 as the old one.
        for (auto [made, id] : {std::pair{&season, 20}, {&next, 21}}) {
            made->challengeId = made->index = id;
            made->oldChallengeId = id - 1;
            made->myRecord.reset();
            made->completion = 0;
            // The rival's 50 points place the player. Eight perfect jumps score 2 + 3 + ... + 9 =
            // 44, which leaves the player second; finished songs bring the first rank.
            made->records = {{.user = {.objectId = "rival", .displayName = "Rival"}, .totalScores = 50}};
        }
        end = Calendar::now() + 2h;

        backend = AnsweringBackend::install();
        backend->result("updateNewSongRecord", "{}");
        // The request's own fields are not read. The backend takes over the game's current data,
        // so that its next answer holds the player's scores.
        backend->on("updateChallengeRecord", [this](const CloudRequest&, const Response& response) {
            season = ChallengeHelper::challengeData().value();
            response.succeed(R"({"result":{}})");
        });
        // Remaining time is worked out at each call from the calendar, which the test moves. From
        // the end onwards the same season goes out as no longer current.
        backend->on("getChallengeDataOldBeforeNew", [this](const CloudRequest&, const Response& response) {
            season.remainingTime = (end - Calendar::now()).count();
            season.isCurrent = season.remainingTime > 0;
            season.endTimeString = "Wednesday, 14:00";
            response.succeed(ChallengeHelper::serializeChallengeData(season));
        });
        // This answer is serialised here and now, so a later change to next would not reach it,
        // unlike changes to season.
        backend->reply("setClaimedToRecord", ChallengeHelper::serializeChallengeData(next));
    }

    /// Plays the run that is being opened, to the song's end or for a few jumps, and returns from its summary.
    void playRun(bool toTheEnd) {
        waitScene(GameSystem::runSceneName());
        bot.start();
        bot.playJumps(8);
        if (toTheEnd) bot.playUntil([&] { return bot.run().isCompletionPointCollected; });
        bot.fall();
        declineToGoOn();
        // From a season's run this button leads back to the season's screen, not into another run,
        // as the next wait shows.
        click("btnRestart");
        waitScene(SCREEN);
        waitUntil([] { return isClickable("Standing/Leaderboard"); });
    }

    static int scoreOf(const std::string& row) { return std::stoi(textOf(row + "/Score/Text")); }
    // Puts the visible buttons of the three rows into one string, each row closed by a semicolon.
    // A fresh season reads "Play;Closed;Closed;" and one with no buttons ";;;". Two buttons
    // visible in one row would stand together, so a comparison catches that as well.
    static std::string buttonsOffered() {
        std::string offered;
        for (const char* row : {"Song1", "Song2", "Song3"}) {
            for (const char* button : {"Play", "Watch", "Replay", "Closed"}) {
                if (isVisible(fmt::format("{}/{}", row, button))) offered += button;
            }
            offered += ';';
        }
        return offered;
    }
    static auto ballsOwned() { return std::ranges::count_if(BallHelper::getListBallData(), &BallData::isActive); }

    // What the backend answers with; each record the game sends replaces it.
    Parse::ChallengeData season;
    Parse::ChallengeData next;
    // The season's end on the backend's clock. It is set once, and the test moves the calendar
    // around it.
    Calendar::Moment end;
    std::shared_ptr<AnsweringBackend> backend;
};

// One season in order: the three ways to open a song, the unlocking of the next songs, the closing
// minutes, the claim, and the season that follows. Each step relies on the record and the balance
// left by the one before.
TEST_F(WholeSeasonTest, FromTheFirstFreePlayToTheSpinner) {
    // Until the player has a record, only a notification leads into a season.
    GameSystem::openFromPushNotification() = true;
    boot();
    waitScene(SCREEN);
    wait(4);
    EXPECT_EQ(textOf("Hero/Season"), "Season 20");
    EXPECT_EQ(textOf("MyRank/Value"), "--");
    ASSERT_EQ(buttonsOffered(), "Play;Closed;Closed;");

    // The first song: free, for an advert, and for diamonds.
    click("Song1/Play");
    playRun(false);
    EXPECT_EQ(textOf("MyRank/Value"), "2");
    EXPECT_GT(scoreOf("Song1"), 0);
    ASSERT_EQ(buttonsOffered(), "Watch;Closed;Closed;");

    click("Song1/Watch");
    watchAdvert();
    playRun(false);
    ASSERT_EQ(buttonsOffered(), "Replay;Closed;Closed;");
    EXPECT_EQ(textOf("Song1/Replay/Text"), "-5");

    const int balance = User::main().diamonds();
    click("Song1/Replay");
    waitScene(GameSystem::runSceneName());
    // Checked as soon as the run opens, since the price is due then, and before anything the run
    // may pay out can blur the sum.
    EXPECT_EQ(User::main().diamonds(), balance - 5);
    playRun(true);
    EXPECT_EQ(textOf("Song1/Percent"), "100%");
    // Finishing the song, and not merely playing it twice before, opens the second one. The first
    // goes back to being offered for an advert.
    ASSERT_EQ(buttonsOffered(), "Watch;Play;Closed;");

    // Each finished song opens the next.
    click("Song2/Play");
    playRun(true);
    ASSERT_EQ(buttonsOffered(), "Watch;Watch;Play;");
    click("Song3/Play");
    playRun(true);
    const int total = scoreOf("Song1") + scoreOf("Song2") + scoreOf("Song3");
    EXPECT_EQ(textOf("MyTotal/Value"), std::to_string(total));
    EXPECT_EQ(textOf("MyRank/Value"), "1");
    EXPECT_EQ(backend->calls("updateChallengeRecord").back(),
              fmt::format("updateChallengeRecord uid=me challengeId=20 score1={} score2={} score3={} completion=123",
                          scoreOf("Song1"), scoreOf("Song2"), scoreOf("Song3")));

    // Now the song book has the entry, without its dot.
    back();
    waitUntil([] { return isClickable("itemChallengeTop"); });
    wait(1);
    EXPECT_FALSE(isVisible("itemChallengeTop/Dot"));
    click("itemChallengeTop");
    waitUntil([] { return isClickable("Song1/Watch"); });

    // The client's countdown ends 30 s after the backend's.
    Calendar::set(end - 4min);
    wait(2);
    EXPECT_EQ(textOf("Hero/Remaining/Label"), "Ending soon");
    EXPECT_EQ(buttonsOffered(), "Watch;Watch;Watch;");
    // One minute before the backend's end the songs are already closed, although the season still
    // counts as current there.
    Calendar::set(end - 1min);
    wait(2);
    EXPECT_EQ(buttonsOffered(), ";;;");
    // Three seconds remain on the client's countdown, so it runs out while the screen is open, and
    // the claim has to appear without a tap.
    Calendar::set(end + 27s);
    waitUntil([] { return isClickable("RewardClaim/Claim"); });
    wait(3);
    // One call for the first opening and one for the end of the countdown. Coming back from runs
    // and reopening the screen asked for nothing.
    EXPECT_EQ(backend->calls("getChallengeDataOldBeforeNew").size(), 2U);
    EXPECT_EQ(textOf("Hero/Remaining/Value"), "Wednesday, 14:00");
    EXPECT_EQ(textOf("RewardClaim/Tier"), "Reward for the champion");

    // The claim: the box's diamonds are the backend's to credit, the spinner's ball is the game's.
    const int diamonds = User::main().diamonds();
    const auto balls = ballsOwned();
    click("RewardClaim/Claim");
    waitUntil([] { return isClickable("Collect"); });
    const auto dialog = findComponent<DialogDiamondRewarded2>();
    const int amount = std::stoi(dialog->rewardValue->text());
    EXPECT_EQ(dialog->textTitle->text(), "Platinum Box");
    EXPECT_TRUE(amount >= 350 && amount <= 500 && amount % 10 == 0) << amount;
    click("Collect");
    waitScene("Scene/RewardSpinner");
    waitScene("Scene/DialogBallRewarded2");
    click("Collect");
    waitUntil([] { return isClickable("Song1/Play"); });
    // The backend of this test credits nothing, so an unchanged balance shows that the game did
    // not add the diamonds itself.
    EXPECT_EQ(User::main().diamonds(), diamonds);
    EXPECT_EQ(ballsOwned(), balls + 1);

    // The next season starts afresh, and the claimed one is not offered again.
    EXPECT_EQ(textOf("Hero/Season"), "Season 21");
    EXPECT_EQ(textOf("Hero/Remaining/Label"), "Ends in");
    EXPECT_EQ(buttonsOffered(), "Play;Closed;Closed;");
    click("Challenge/Back");
    waitSceneGone(SCREEN);
    wait(1);
    // The dot is back because the new season has not been played; it was gone once the old one had
    // been.
    EXPECT_TRUE(isVisible("itemChallengeTop/Dot"));
    click("itemChallengeTop");
    waitUntil([] { return isClickable("Song1/Play"); });
    EXPECT_EQ(textOf("Hero/Season"), "Season 21");
}

}  // namespace
}  // namespace vrillo
