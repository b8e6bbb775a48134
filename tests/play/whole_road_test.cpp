/*
 * Plays a new player's first session from start to end and checks that its earnings are still
 * shown after a restart. The single test goes through two runs, their summaries, the daily reward,
 * the unlocked song with its preview, and the way out of the game. Scores and diamonds are read
 * off the screen as text, kept, and compared with the song book's text in the next start, so the
 * steps depend on each other in order.
 */
#include <algorithm>

#include "core/settings/scene_helper.h"
#include "economy/rewards/daily_reward.h"
#include "economy/songs/song_holder.h"
#include "engine/base/files.h"
#include "engine/platform/platform.h"
#include "support/run_bot.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

class WholeRoadTest : public GameTest {
protected:
    /// Declines any continue, and gives the score once the summary has finished counting.
    std::string readResults() {
        waitScene(SceneHelper::SN_SUMMARY);
        // Which button comes first depends on whether a continue is offered, so the wait accepts
        // either.
        waitUntil([] { return isClickable("btnNoThanks") || isClickable("buttonHome"); });
        if (isClickable("btnNoThanks")) click("btnNoThanks");
        waitUntil([] { return isClickable("buttonHome"); });
        wait(10);
        return textOf("score");
    }

    /// Until the song book itself is in front.
    void dismissPopups() {
        wait(3);
        while (!isClickable("Import")) {
            // The count is a member, so seven dismissals are allowed over the whole test and not
            // per call. A failed assertion leaves only this helper, and the test goes on.
            ASSERT_LT(++dismissals_, 8);
            back();
            wait(3);
        }
    }

    RunBot bot{*this};

private:
    int dismissals_ = 0;
};

TEST_F(WholeRoadTest, WhatANewPlayerEarnsIsAllThereAtTheNextStart) {
    boot();
    bot.start();
    EXPECT_EQ(GameManager::songData()->songId, "Emotional EDM");
    bot.playJumps(8);
    bot.fall();
    readResults();
    click("btnRestart");
    waitSceneGone(SceneHelper::SN_SUMMARY);
    bot.playForStars(3);
    const std::string firstBest = readResults();
    EXPECT_GT(std::stoi(firstBest), 100);
    click("buttonHome");

    waitScene(DailyRewardScene::SCENE);
    wait(1);
    back();
    waitScene(SceneHelper::SN_NEW_UNLOCKED_SONG);
    EXPECT_EQ(textOf("AvatarGroup/Stars"), "3");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "Island Hop.mp3"));
    click("NewSongUnlocked/Island Hop/Preview");
    waitUntil([] { return object("NewSongUnlocked/Island Hop")->get<SongHolder>()->isPreviewing; });
    recordAudio();
    wait(5);
    EXPECT_GT(*std::ranges::max_element(audio), 3000);

    click("NewSongUnlocked/Island Hop/Play");
    waitSceneGone(SceneHelper::SN_SONGBOOK);
    bot.playForStars(1);
    const std::string secondBest = readResults();
    const std::string diamonds = textOf("Scene/Summary/Diamonds");
    EXPECT_GT(std::stoi(diamonds), 0);
    click("buttonHome");
    waitScene(SceneHelper::SN_SONGBOOK);
    dismissPopups();
    back();
    click("Button 2");
    EXPECT_TRUE(Platform::quitRequested());

    restart();
    waitForSongbook(*this);
    EXPECT_EQ(textOf("Emotional EDM/Best"), firstBest);
    EXPECT_EQ(textOf("Island Hop/Best"), secondBest);
    // Three stars from the first song and one from the second.
    EXPECT_EQ(textOf("AvatarGroup/Stars"), "4");
    EXPECT_EQ(textOf("DiamondGroup/Diamonds"), diamonds);
}

}  // namespace
}  // namespace vrillo
