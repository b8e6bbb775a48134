/*
 * Walks through the game's screens in every language and in three window shapes, and checks the
 * texts of each screen for faults. A tour is a list of stops, each reached from the one before, so
 * a stop can't be moved or left out without changing its neighbours. tour() lets each screen come
 * to rest, collects its faults and may keep a picture. The actions of the stops are built in
 * advance and run only when their turn comes.
 */
#include <cstdlib>
#include <functional>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/app/game_system.h"
#include "core/dialogs/dialog_util.h"
#include "core/localisation/language_helper.h"
#include "core/localisation/varrel_localization.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "economy/rewards/daily_reward.h"
#include "economy/rewards/reward_dialogs.h"
#include "engine/storage/prefs.h"
#include "online/challenge/challenge_helper.h"
#include "screens/rate_us/rate_us_manager.h"
#include "support/answering_backend.h"
#include "support/online_profile.h"
#include "support/run_bot.h"
#include "support/songbook_test.h"
#include "support/text_faults.h"

namespace vrillo {
namespace {

using namespace SceneHelper;

struct WindowShape {
    // Becomes part of test names, where GoogleTest allows only letters, digits and underscores;
    // hence "9by16" and not "9:16".
    const char* name;
    int width;
};
constexpr int WINDOW_HEIGHT = 960;
// The height stays at 960 and the width makes the shape: 540 / 960 is 9 / 16, and 432 / 960 is 9 /
// 20.
constexpr std::array SHAPES{WindowShape{"9by16", 540}, WindowShape{"9by20", 432}, WindowShape{"3by4", 720}};

/// One screen of a tour.
struct Stop {
    /// The scene or object whose texts are checked.
    std::string screen;
    /// Leads there from the stop before.
    std::function<void()> reach;
    /// Until it has come to rest.
    double seconds = 1.5;
};

class EveryScreenTest : public GameTest, public testing::WithParamInterface<std::tuple<const char*, WindowShape>> {
protected:
    // Does not boot the game. The first stop of each tour does that, after its test has prepared
    // the preferences, and finds the language already set.
    void SetUp() override {
        const auto& [language, shape] = GetParam();
        setScreenSize(shape.width, WINDOW_HEIGHT);
        setFps(30);
        Prefs::setString(VarrelLocalization::KEY_CURRENT_LANGUAGE, language);
    }

    void tour(const std::vector<Stop>& stops) {
        for (int number = 1; const Stop& stop : stops) {
            // Adds the stop to every failure below it, which would otherwise name only the test.
            SCOPED_TRACE(fmt::format("stop {}, {}", number, stop.screen));
            visit(stop);
            const auto faults = textFaultsOf(object(stop.screen));
            // Expects and does not assert, so one faulty screen does not hide those after it.
            EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
            keepScreenshot(number);
            ++number;
        }
    }

    /// Taps these one after the other; "<" is the back key.
    std::function<void()> via(std::vector<std::string> steps) {
        // The steps move into the returned function, since it runs long after via() has ended.
        return [this, steps = std::move(steps)] {
            for (const std::string& name : steps) {
                // Compares addresses, not names, so only the first step goes without a pause: the
                // stop before has already come to rest.
                if (&name != &steps.front()) wait(1.5);
                name == "<" ? back() : click(name);
            }
        };
    }

    // For a screen that comes up by itself.
    static void stay() {}

    RunBot bot{*this};

private:
    /// For looking at the screens: VRILLO_TOUR_SHOTS names a folder that gets a picture of every stop.
    void keepScreenshot(int number) {
        const char* folder = std::getenv("VRILLO_TOUR_SHOTS");
        if (folder == nullptr) return;
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test is called something like "OfAChallenge/en_9by16". The part from the
        // slash on would not do in a file name and is added again below from the parameters.
        const std::string tour = std::string(test->name()).substr(0, std::string(test->name()).find('/'));
        const auto& [language, shape] = GetParam();
        screenshot(std::filesystem::path(folder) /
                   fmt::format("{}_{}_{}_{:02}.png", tour, language, shape.name, number));
    }

    void visit(const Stop& stop) {
        stop.reach();
        // Returns at once if the screen was visible before, as with two stops in a row on the same
        // scene. Then only the stop's seconds give the change time to appear.
        waitUntil([&] { return isVisible(stop.screen); });
        wait(stop.seconds);
    }
};

TEST_P(EveryScreenTest, OfTheFirstSong) {
    const std::string run = SN_INGAME_THEME2;
    // Waits for the button and not just for the scene, because the next stop taps on that screen.
    const auto fallWithStars = [this](int stars) {
        bot.playForStars(stars);
        waitUntil([] { return isClickable("btnNoThanks"); });
    };
    // A player without preferences is taken straight into a run. Nobody taps during the tutorial,
    // so the ball falls and the summary follows without an action. The second summary is declined,
    // and its results get 10 seconds to finish.
    tour({{run, [&] { boot(); }},
          {"Tutorial", [&] { bot.start(); }, 0.5},
          {SN_SUMMARY, stay, 4},
          {SN_LEADERBOARD, via({"btnLeaderboard"})},
          {SN_DIALOG_LOGIN, via({"Connect"})},
          {SN_LEADERBOARD, via({"<", "TabWorld"})},
          {run, via({"<", "btnRestart"}), 3},
          {SN_SUMMARY, [&] { fallWithStars(1); }},
          {"Rewarded Video", via({"btnContinueAds"})},
          {run, [&] { watchAdvert(); }, 3},
          {SN_SUMMARY, [&] { fallWithStars(2); }},
          {SN_SUMMARY, via({"btnNoThanks"}), 10},
          {DailyRewardScene::SCENE, via({"buttonHome"})},
          {SN_NEW_UNLOCKED_SONG, via({"Claim"})}});
}

TEST_P(EveryScreenTest, AroundTheSongBook) {
    prepareReturningPlayer();
    // Must come after the preparation and before boot(), so that the free shop is introduced at
    // the start and can be the first stop.
    Prefs::remove("introduce_free_shop");
    // Gives back an action instead of tapping right away, as the list of stops is complete before
    // the first one is visited.
    const auto watch = [this](const char* button) {
        return [this, button] {
            click(button);
            watchAdvert();
        };
    };
    // Leaves the current dialog first and lets it close, so that the action finds the screen
    // beneath it.
    const auto afterBack = [this](std::function<void()> action) {
        return [this, action = std::move(action)] {
            back();
            wait(1.5);
            action();
        };
    };
    const auto askForRating = [] { RateUsManager::show({}); };
    // The rating dialog is opened twice, because each of its two buttons leads to a different
    // dialog. At the last stop the tried ball is never steered, so it falls and the offer to buy
    // it appears.
    tour({{"FreeShopIntro", [&] { boot(); }, 3},
          {SN_FREE_SHOP, via({"IntroBg"})},
          {SN_DIALOG_BALL_REWARDED, watch("Ball 36/GetFree")},
          {SN_DIALOG_SONG_REWARDED, afterBack(watch("FreeShop/Habanera/Watch"))},
          {SN_SONGBOOK, via({"<", "<"})},
          {"Scene/DialogUnlockSong", via({"Island Hop/Unlock"})},
          {SN_DIALOG_DIAMOND_STORE, via({"Pay"})},
          {SN_DIALOG_DIAMOND_REWARDED, watch("FreeDiamonds/Watch")},
          {DailyRewardScene::SCENE, via({"Collect", "DiamondStore/Close", "<", "Daily"})},
          {"Scene/SettingScene", via({"<", "Settings"})},
          {"Scene/SettingScene", via({"buttonCredits"})},
          {SN_DIALOG, via({"Scene/SettingScene/Back", "buttonRestore"})},
          {SN_DIALOG, via({"<", "Scene/SettingScene/Back", "<"})},
          {SN_DIALOG, afterBack(DialogUtil::showDialogUnknownError)},
          {SN_DIALOG, afterBack(askForRating)},
          {"One Button", via({"Two Buttons/Button 1"})},
          {SN_DIALOG, afterBack(askForRating)},
          {"Three Buttons", via({"Two Buttons/Button 2"})},
          {"Scene/Shop", via({"<", "Footer/Shop"})},
          {SN_INGAME_THEME2, via({"Ball 51/Try"})},
          {"Scene/DialogConfirmBuyBall", [&] { bot.start(); }}});
}

TEST_P(EveryScreenTest, OfAChallenge) {
    prepareReturningPlayer();
    loadOnlineProfile();
    Prefs::setInt("challenge_reward_hint", 1);
    // A copy, taken before the tour replaces the season, so the claim can be answered with it
    // later.
    const auto live = ChallengeHelper::getCachedChallengeData().value();
    auto won = ChallengeHelper::getCachedOldChallengeData().value();
    // Swaps only the users, not the scores: whoever stood fifth now holds the first place and its
    // total, which gives the tour a reward to claim.
    std::swap(won.records->at(0).user, won.records->at(4).user);
    const auto backend = AnsweringBackend::install();
    // Claiming the won season brings the live one, so the tour can go on to its leaderboard and
    // rewards.
    backend->reply("setClaimedToRecord", ChallengeHelper::serializeChallengeData(live));
    const auto show = [this](const std::optional<Parse::ChallengeData>& season) {
        return [this, season] {
            // The scene is closed before the season is exchanged and opened afterwards, so that it
            // is built from the new data. The season is captured by value and outlives the call
            // that made the action.
            Scenes::unload(SN_CHALLENGE);
            ChallengeHelper::challengeData() = season;
            open(SN_CHALLENGE);
        };
    };
    const auto showNoSeason = [&] {
        Scenes::unload(SN_GIFTBOX_DETAIL);
        // With the cached seasons still there, the screen could fall back on one of them instead
        // of showing that there is none.
        for (const char* key : {"current_challenge_data", "old_challenge_data"}) Prefs::remove(key);
        // The first pair of brackets makes the action, the second runs it at once.
        show(std::nullopt)();
    };
    // Claiming leads through diamonds and the spinner to a ball, which appears without a tap. Only
    // when that is collected does the challenge screen return.
    tour({{SN_SONGBOOK, [&] { boot(); }, 3},
          {SN_CHALLENGE, via({"itemChallengeTop"}), 3},
          {SN_CHALLENGE, show(won)},
          {SN_DIALOG_DIAMOND_REWARDED_2, via({"RewardClaim/Claim"})},
          {SN_DIALOG_REWARD_SPINNER, via({"Collect"})},
          {SN_DIALOG_BALL_REWARDED_2, stay},
          {SN_CHALLENGE, via({"Collect"}), 3},
          {SN_CHALLENGE_LEADERBOARD, via({"Standing/Leaderboard"})},
          {"Rewards", via({"<", "Rewards/Head"})},
          {SN_GIFTBOX_DETAIL, via({"Tier0"})},
          {SN_GIFTBOX_DETAIL, via({"<", "Tier1"})},
          {SN_GIFTBOX_DETAIL, via({"<", "Tier2"})},
          {"NoSeason", showNoSeason},
          {SN_LEADERBOARD, [&] { open(SN_LEADERBOARD); }},
          {SN_LEADERBOARD, via({"TabWorld"})}});
}

// Each tour runs once for every pair of language and shape, so a new language is covered as soon
// as it is in LANGUAGES.
INSTANTIATE_TEST_SUITE_P(, EveryScreenTest,
                         testing::Combine(testing::ValuesIn(LanguageHelper::LANGUAGES), testing::ValuesIn(SHAPES)),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param).name);
                         });

}  // namespace
}  // namespace vrillo
