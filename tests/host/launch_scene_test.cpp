#include <algorithm>

#include "core/settings/scene_helper.h"
#include "engine/storage/prefs.h"
#include "gameplay/course/course.h"
#include "gameplay/run/game_manager.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

/// `--scene`: what start-up has opened goes on under the scene of the command line.
using LaunchScene = GameTest;

long copiesOf(std::string_view scene) {
    return std::ranges::count_if(Scenes::roots(), [scene](Object root) { return root->name() == scene; });
}

TEST_F(LaunchScene, TheSongBookOverTheFirstRunLeavesTheRunItsSong) {
    launch.scene = SceneHelper::SN_SONGBOOK;
    boot();
    waitScene(SceneHelper::SN_SONGBOOK);
    wait(2);

    const auto run = findComponent<GameManager>();
    ASSERT_TRUE(run);
    EXPECT_EQ(GameManager::songData(), nullptr);
    EXPECT_EQ(run->runSong()->songId, "Emotional EDM");
    EXPECT_GE(run->course.spawnCount, 4);
}

TEST_F(LaunchScene, ASceneThatStartUpHasOpenedIsLeftAsItIs) {
    Prefs::setInt("IS_FIRST_TIME", 0);
    launch.scene = SceneHelper::SN_SONGBOOK;
    boot();
    wait(1);
    EXPECT_EQ(copiesOf(SceneHelper::SN_SONGBOOK), 1);
}

}  // namespace
}  // namespace vrillo
