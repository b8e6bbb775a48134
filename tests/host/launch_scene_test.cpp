/*
 * Starts the game with a scene named on the command line and checks what becomes of the scenes
 * that start-up opens itself. The first tests set the launch options and saved preferences before
 * boot() and then look at the loaded scenes. The last one runs the built program in a shell and
 * reads its exit code and output, because a refusal ends the process. There launchWith() splits
 * the message into the problem and the list of scenes on offer.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/scene_helper.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "gameplay/course/course.h"
#include "gameplay/run/game_manager.h"
#include "screens/rate_us/rate_us_manager.h"
#include "support/game_test.h"
#include "support/shell.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// `--scene`: what start-up has opened goes on under the scene of the command line.
using SceneOfTheCommandLine = GameTest;

// Counts root objects by name, which tells a scene opened twice from one opened once;
// Scenes::isLoaded() gives only yes or no.
std::ptrdiff_t copiesOf(std::string_view scene) {
    return std::ranges::count_if(Scenes::roots(), [scene](Object root) { return root->name() == scene; });
}

TEST_F(SceneOfTheCommandLine, TheSongBookOverTheFirstRunLeavesTheRunItsSong) {
    launch.scene = SceneHelper::SN_SONGBOOK;
    boot();
    waitScene(SceneHelper::SN_SONGBOOK);
    wait(2);

    const auto run = findComponent<GameManager>();
    ASSERT_TRUE(run);
    // The shared song choice is empty while the song book is open, so the run below must go by the
    // song it holds itself.
    EXPECT_EQ(GameManager::songData(), nullptr);
    EXPECT_EQ(run->runSong()->songId, "Emotional EDM");
    EXPECT_GE(run->course.spawnCount, 4);
}

TEST_F(SceneOfTheCommandLine, ASceneThatStartUpHasOpenedIsLeftAsItIs) {
    // With this at 0 start-up opens the song book by itself, and the command line then asks for
    // the same scene again.
    Prefs::setInt("IS_FIRST_TIME", 0);
    launch.scene = SceneHelper::SN_SONGBOOK;
    boot();
    wait(1);
    EXPECT_EQ(copiesOf(SceneHelper::SN_SONGBOOK), 1);
}

TEST_F(SceneOfTheCommandLine, ADueRewardThatItOpensIsTheSongBooksPopupAndComesOnce) {
    prepareReturningPlayer();
    Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, 2025'01'14);
    // A rating prompt waits in the song book's queue behind the reward.
    Prefs::setInt(RateUsManager::PREFS_COUNTER2, 9);
    launch.scene = DailyRewardScene::SCENE;
    boot();
    wait(4);
    const auto loads = std::ranges::count_if(trace, [](const TraceEvent& event) {
        return event.kind == TraceEvent::Kind::Scene && event.name == DailyRewardScene::SCENE;
    });
    // The trace also counts a copy that was opened and closed again, while the roots show only
    // those open now.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(copiesOf(DailyRewardScene::SCENE), 1);
    EXPECT_FALSE(Scenes::isLoaded(SceneHelper::SN_DIALOG));

    click("Claim");
    waitScene(SceneHelper::SN_DIALOG);
    EXPECT_FALSE(Scenes::isLoaded(DailyRewardScene::SCENE));
}

/// The one line of a refused `--scene`: what is wrong, and the scenes that it can open.
struct Refusal {
    int exitCode = 0;
    // The whole output, with standard error merged in, so a second message would show as a second
    // line.
    std::string line;
    std::string problem;
    std::vector<std::string> openable;
};

/// A game that is not refused quits at once.
Refusal launchWith(const TempDir& dir, const std::string& scene) {
    // An accepted scene runs this script and ends, so the call returns in either case.
    EXPECT_TRUE(writeFile(dir / "quit", asBytes("quit\n")));
    const ShellResult result = runShell(
        dir.path(), builtProgram("vrillo") + " --headless --script quit --data-dir profile --scene " + scene + " 2>&1");
    Refusal refusal{result.exitCode, result.output};
    constexpr std::string_view LIST = "; --scene opens ";
    const auto listAt = result.output.find(LIST);
    // Without the list, listAt is npos and the problem is the whole output.
    refusal.problem = result.output.substr(0, listAt);
    if (listAt == std::string::npos) return refusal;
    std::istringstream list(result.output.substr(listAt + LIST.size()));
    // From " A, B" and a line break this reads "A" and then "B" with the break still on it, which
    // the next line removes.
    for (std::string name; std::getline(list >> std::ws, name, ',');) refusal.openable.push_back(name);
    if (!refusal.openable.empty() && refusal.openable.back().ends_with('\n')) refusal.openable.back().pop_back();
    return refusal;
}

TEST(SceneOfTheCommandLineOption, RefusesWhatShowsOnlyWhatTheGameHandsItBeforeTouchingTheProfile) {
    const TempDir dir;
    for (const std::string scene : {"Scene/Summary", "Scene/Dialog", "Scene/LoadingSong", "Scene/DialogUnlockSong",
                                    "Scene/DialogBallRewarded", "Scene/VrilloTheme1", "Scene/Loading", "Nowhere"}) {
        const Refusal refusal = launchWith(dir, scene);
        EXPECT_EQ(refusal.exitCode, 1) << scene;
        EXPECT_EQ(std::ranges::count(refusal.line, '\n'), 1) << refusal.line;
        EXPECT_THAT(refusal.problem, AllOf(StartsWith("vrillo: "), HasSubstr('"' + scene + '"')));
        EXPECT_THAT(refusal.openable,
                    AllOf(Contains("Scene/Songbook"), Contains("Scene/ExpansionSettings"), Not(Contains(scene))));
        // The folder is shared by all rounds, so a profile made by one scene would also fail the
        // later ones.
        EXPECT_FALSE(std::filesystem::exists(dir / "profile")) << scene;
    }
}

}  // namespace
}  // namespace vrillo
