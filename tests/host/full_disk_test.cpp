#include <string>

#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "music/catalogue/score.h"
#include "support/game_test.h"
#include "support/run_bot.h"
#include "support/small_disk.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

/// The profile lies on a small disk of its own, which is full when the game starts.
class FullDiskAtStartTest : public GameTest {
protected:
    static constexpr std::uintmax_t DISK_BYTES = 4 << 20;
    static constexpr const char* SONG = "Ode to Joy";
    static constexpr int DIAMONDS_BEFORE = 43;
    /// Longer than the longest presentation of results.
    static constexpr double PRESENTATION = 8;

    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << SmallDisk::UNMOUNTED;
        prepareReturningPlayer();
        User::main().setDiamonds(DIAMONDS_BEFORE);
        RunBot::readySong(SONG);
        bootWithoutScene();
        quit();
        disk.fillAllBut(0);
        bootWithoutScene();
    }

    SmallDisk disk{dataDir(), DISK_BYTES};
    RunBot bot{*this};
};

TEST_F(FullDiskAtStartTest, WhatThePlayerEarnsOnceThereIsRoomIsKept) {
    waitUntil([] { return isVisible("Toast"); });
    EXPECT_THAT(textOf("Toast"), testing::HasSubstr("read-only or full"));
    disk.makeRoom();

    bot.openRun(SONG);
    bot.playForStars(3);
    waitScene("Scene/Summary");
    click("btnNoThanks");
    wait(PRESENTATION);
    const int diamonds = std::stoi(textOf("Summary/Diamonds"));
    EXPECT_GT(diamonds, DIAMONDS_BEFORE);

    quit();
    bootWithoutScene();
    EXPECT_EQ(User::main().diamonds(), diamonds);
    EXPECT_EQ(Score::loadBestStars(SongData::find(SONG)->file), 3);
}

/// The profile lies on a small disk of its own, which fills up after the first launch.
class FirstSongOnAFullDiskTest : public GameTest {
protected:
    static constexpr std::uintmax_t DISK_BYTES = 8 << 20;
    /// Room for the store's saves, but not for another copy of the song.
    static constexpr std::uintmax_t ROOM_LEFT = 128 << 10;
    static constexpr const char* FIRST_SONG = "Emotional EDM";

    SmallDisk disk{dataDir(), DISK_BYTES};
};

TEST_F(FirstSongOnAFullDiskTest, TheFirstSongIsReplayedFromTheCopyThatTheFirstLaunchMade) {
    if (!disk.mounted()) GTEST_SKIP() << SmallDisk::UNMOUNTED;
    boot();
    ASSERT_EQ(GameManager::songData()->songId, FIRST_SONG);
    quit();
    prepareReturningPlayer();
    disk.fillAllBut(ROOM_LEFT);

    boot();
    waitForSongbook(*this);
    EXPECT_FALSE(Scenes::isLoaded(SceneHelper::SN_DIALOG));
    click(std::string(FIRST_SONG) + "/Play");
    waitUntil([] { return findComponent<GameManager>() || Scenes::isLoaded(SceneHelper::SN_DIALOG); });
    EXPECT_FALSE(Scenes::isLoaded(SceneHelper::SN_DIALOG));
    EXPECT_EQ(GameManager::songData()->songId, FIRST_SONG);
}

}  // namespace
}  // namespace vrillo
