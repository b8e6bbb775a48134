/*
 * Plays runs and reads the display: score, combo meter, progress bar and stars. The run changes
 * first and the display follows through animations or flying seeds, so several checks wait a
 * little, while others look at the moment in between.
 */
#include <vector>

#include "core/app/game_system.h"
#include "core/ui/kit/style.h"
#include "engine/ui/image.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/hud/seed_flights.h"
#include "gameplay/hud/song_progress_bar.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

class Hud : public RunTest {
protected:
    SongProgressBar& bar() { return *run().canvasManager->checkPointProgress; }
    bool starIsLit(int index) { return bar().star(index)->get<Image>()->color == Palette::GOLD; }
};

TEST_F(Hud, AStreakShowsItsPointsFillsTheMeterAndAMissEmptiesIt) {
    std::vector<int> levels;
    // A level is reported when it changes, including the fall to 0, and not for each jump.
    EventManager::AddListener<ComboGainEvent>(
        Owner::game(), [&levels](const ComboGainEvent& event) { levels.push_back(event.combo); });
    bot.openRun(steadySong(40, 100));
    wait(1);
    EXPECT_TRUE(isVisible("TextStart"));
    EXPECT_FALSE(isVisible("Score"));

    bot.start();
    bot.playJumps(5);
    wait(0.15);
    EXPECT_FALSE(isVisible("TextStart"));
    // Perfect jumps in a row earn 2, 3, 4, 5 and 6 points, 20 in all, the last shown as "Perfect
    // +6".
    EXPECT_EQ(textOf("Score"), "20");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Perfect +6", "Great"}));
    const ComboDirector& combo = *run().comboDirector;
    // A streak of 5 on the way to the next level at 15 fills a third.
    EXPECT_NEAR(combo.comboProgress->fillAmount, 1.0 / 3, 1e-3);
    EXPECT_EQ(combo.labels[0]->object()->localScale().x, 2);

    // The streak is now 16, past the 15 of level 2.
    bot.playJumps(11);
    EXPECT_EQ(GameManager::bgCubeSpeed(), 6);
    const int before = score();
    // Outside the perfect window of 0.3 but still a landing: it earns one point and ends the
    // streak.
    bot.lateness = 0.4F;
    bot.playJumps(1);
    wait(0.7);
    EXPECT_EQ(score(), before + 1);
    EXPECT_THAT(levels, testing::ElementsAre(1, 2, 0));
    EXPECT_EQ(run().maxComboLevelReached, 2);
    EXPECT_LT(combo.comboProgress->fillAmount, 0.05F);
    EXPECT_EQ(combo.labels[2]->object()->localScale().x, 1);
}

TEST_F(Hud, GainsArriveWithTheirSeedsOrAtOnceOnTheLowestGraphicsLevel) {
    for (const int level : {0, 2}) {
        // Set before the run is opened. Level 0 has no flying seeds, so gains show at once.
        GameSystem::graphicLevel() = level;
        bot.openRun(steadySong(10, 100));
        bot.start();
        const float width = bar().object()->width();
        EXPECT_NEAR(bar().star(0)->localPosition().x, width * 4.5F / 11, 0.1);

        bot.playUntil([this] { return run().checkpoint == 1; });
        // The checkpoint is already counted here; on the higher level its star waits for seeds
        // still under way.
        EXPECT_EQ(starIsLit(0), level == 0);
        EXPECT_EQ(run().canvasManager->seeds->object()->childCount() == 0, level == 0);
        bot.playJumps(2);
        EXPECT_TRUE(starIsLit(0));
        EXPECT_FALSE(starIsLit(1));
        EXPECT_GT(bar().knob()->localPosition().x, width * 0.35F);
        // Six of ten notes are 60%, and the next checkpoint lies at 70%, so the second star must
        // stay dark.
        EXPECT_EQ(run().getCompleteNotePercent(), 60);
        EXPECT_EQ(run().getPercentToNextCheckPoint(), 10);
    }
}

TEST_F(Hud, ChallengesHaveNoStarsAndEndlessRunsNoBar) {
    bot.openRun(steadySong(10), GameManager::MODE_CHALLENGE);
    bot.start();
    bot.playJumps(9);
    EXPECT_TRUE(isVisible("Handler"));
    EXPECT_FALSE(isVisible("CheckPoint 1"));
    EXPECT_EQ(run().checkpoint, 0);

    bot.openRun(nullptr, GameManager::MODE_NOMAL);
    bot.start();
    // Without a song the normal mode turns into the endless one at the start.
    EXPECT_EQ(GameManager::gameMode(), GameManager::MODE_ENDLESS);
    bot.fall();
    bot.continueRun();
    wait(1);
    EXPECT_FALSE(isVisible("Handler"));
}

}  // namespace
}  // namespace vrillo
