/*
 * Ends runs by falling, completion, a challenge, a try-out and a song that fails to load, and
 * checks which scene follows and what was reported. The fixture registers empty scenes and hooks
 * that append a line to one shared list, so the order of the calls can be compared as well.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/app/upward.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "engine/storage/prefs.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;

/// The screens around the run are empty here, and what it asks of the other layers is noted.
class RunEnding : public RunTest {
protected:
    RunEnding() {
        for (const char* screen : {"Scene/Summary", "Scene/ChallengeScene", "Scene/Songbook"}) {
            // The scenes must be registered for the run to have somewhere to go, but they build
            // nothing.
            Scenes::add(screen, [](Object) {});
        }
        Upward::challenge().submitRun = [this](const std::string&, int points, bool reachedEnd) {
            calls.push_back(fmt::format("submit {} {}", points, reachedEnd));
        };
        Upward::challenge().saveSongCompletion = [this](const std::string&, int percent) {
            calls.push_back(fmt::format("completion {}", percent));
        };
        Upward::screens().returnFromBallTryOut = [this] { calls.emplace_back("shop"); };
    }

    std::vector<std::string> calls;
};

TEST_F(RunEnding, APlayerWhoDoesNotTapFallsAndGetsTheSummary) {
    float played = 0;
    Upward::usage().addIngameTime = [&played](float seconds) { played += seconds; };
    bot.openRun("Ode to Joy");
    bot.start();
    waitUntil([] { return SoundManager::instance()->isPlaying(); });
    back();
    bot.fall();
    // The music must stop with the fall, before the summary appears.
    EXPECT_FALSE(SoundManager::instance()->isPlaying());
    waitScene("Scene/Summary", 0.5);

    EXPECT_EQ(countGameEvents("GameOver"), 1);
    EXPECT_EQ(run().getCompleteNotePercent(), 0);
    EXPECT_NEAR(played, Time::unscaledNow() - 0.4, 0.2);
    EXPECT_EQ(Prefs::getInt("unlimit_continue_for_free", 0), 1);
    EXPECT_EQ(Prefs::getInt("IS_FIRST_TIME", 1), 0);
    tap();
    // The tap after the end must not start another run.
    EXPECT_EQ(countGameEvents("PlayerStartRunning"), 1);
}

TEST_F(RunEnding, WithoutLapsTheThirdStarLocksTapsAndTheBannerCompletesTheRun) {
    RemoteConfig::getInstance().defaultEnableEndlessMode = false;
    bot.openRun(steadySong(10));
    bot.start();
    bot.playUntil([this] { return run().checkpoint == 3; });
    // Taken as a jump, this tap would come at the wrong moment; it must be ignored for the run to
    // reach its banner.
    tap();
    waitScene("Scene/Summary");
    EXPECT_EQ(countGameEvents("GameComplete"), 1);
    EXPECT_EQ(countGameEvents("GameOver"), 0);
    EXPECT_EQ(run().getCompleteNotePercent(), 100);
    EXPECT_EQ(run().getPercentToNextCheckPoint(), 0);
}

TEST_F(RunEnding, AChallengeEndingWithinTwoPercentSkipsTheSummary) {
    const SongRef song = songOf({100, 150, 175, 250, 350, 5000, 9000, 10000});
    bot.openRun(song, GameManager::MODE_CHALLENGE);
    bot.start();
    bot.playJumps(3);
    waitScene("Scene/ChallengeScene");
    // Three perfect jumps earn 2 + 3 + 4 = 9 points. Completion goes by time and not by notes: 175
    // of 10000 is 1.75%, given as 2, although three of eight notes were reached.
    EXPECT_THAT(calls, ElementsAre("submit 9 false", "completion 2"));

    // The list is shared by both runs, so the first one's calls have to go.
    calls.clear();
    bot.openRun(song, GameManager::MODE_CHALLENGE);
    bot.start();
    bot.playJumps(4);
    waitScene("Scene/Summary", 60);
    // At 250 of 10000 the 2.5% is given as 3, which is over the limit: the summary opens and no
    // result has been submitted yet.
    EXPECT_THAT(calls, ElementsAre("completion 3"));
}

TEST_F(RunEnding, ATryOutUnloadsItselfAndReturnsToTheShop) {
    GameManager::testBall() = true;
    bot.openRun(steadySong(10));
    // Taken before the run ends; the handle turns empty once the scene is destroyed.
    const Object scene = run().object()->scene();
    bot.start();
    bot.fall();
    wait(1);
    EXPECT_FALSE(scene);
    // The flag is cleared by the ending itself, so that the next run is an ordinary one.
    EXPECT_FALSE(GameManager::testBall());
    EXPECT_FALSE(Scenes::isLoaded("Scene/Summary"));
    EXPECT_THAT(calls, ElementsAre("shop"));
}

TEST_F(RunEnding, ASongThatCannotBeBuiltShowsAnErrorAndLeadsToTheSongBook) {
    const SongRef song = steadySong(10);
    // Changed before the run is opened, so that building the song fails.
    song->file = "missing";
    bot.openRun(song);
    wait(1);
    // The tap that would normally start the run must do nothing after the failure.
    tap(0.5F, 0.95F);
    EXPECT_THAT(visibleTexts(), testing::Contains("Error"));
    EXPECT_FALSE(GameManager::isPlaying());
    back();
    waitScene("Scene/Songbook");
}

}  // namespace
}  // namespace vrillo
