#include <string>

#include "core/profile/user.h"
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

}  // namespace
}  // namespace vrillo
