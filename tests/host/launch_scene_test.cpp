#include "core/settings/scene_helper.h"
#include "gameplay/course/course.h"
#include "gameplay/run/game_manager.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

/// `--scene`: what start-up has opened goes on under the scene of the command line.
using LaunchScene = GameTest;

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

}  // namespace
}  // namespace vrillo
