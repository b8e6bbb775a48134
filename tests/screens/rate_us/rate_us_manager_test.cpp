/*
 * Checks when the rating popup is due and what each answer does to later prompts. Runs are
 * reported straight to the manager without being played, and the popup is answered by tapping its
 * texts. Some tests restart in between, which shows that the counts and the refusal are kept.
 */
#include "screens/rate_us/rate_us_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

class RateUs : public GameTest {
protected:
    RateUs() { bootWithoutScene(); }

    // Two runs of at least two stars are enough, even of the same song.
    static void earnAPrompt() {
        RateUsManager::countRun("song", 2);
        RateUsManager::countRun("song", 3);
    }

    /// Taps the buttons with these texts; an empty one is the back key. Gives how often the popup said it was done.
    int answer(const std::vector<std::string>& answers) {
        int ends = 0;
        RateUsManager::show([&ends] { ++ends; });
        for (const std::string& label : answers) {
            wait(1.5);
            // The callback must not come before the last answer, so the count is still zero ahead
            // of each one.
            EXPECT_EQ(ends, 0);
            if (label.empty()) back();
            for (const auto& text : findComponents<Text>()) {
                // The tap goes to the text's parent, which is the button.
                if (text && !label.empty() && text->text() == label) click(text->object()->parent());
            }
        }
        wait(1.5);
        EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
        return ends;
    }
};

TEST_F(RateUs, ThreeSongsWithAStarOrTwoGoodRunsMakeItDue) {
    // The repeated "a" counts once and "c" without a star not at all, which leaves two songs. The
    // star for "c" below makes three.
    for (const char* song : {"a", "b", "a"}) RateUsManager::countRun(song, 1);
    RateUsManager::countRun("c", 0);
    EXPECT_FALSE(RateUsManager::needShowRateDialog());
    RateUsManager::countRun("c", 1);
    restart();
    EXPECT_TRUE(RateUsManager::needShowRateDialog());

    EXPECT_EQ(answer({""}), 1);
    RateUsManager::countRun("a", 2);
    // Showing the popup started the count afresh, so one good run is not enough again.
    EXPECT_EQ(RateUsManager::counter1(), 1);
    EXPECT_FALSE(RateUsManager::needShowRateDialog());
    RateUsManager::countRun("a", 2);
    EXPECT_TRUE(RateUsManager::needShowRateDialog());
}

TEST_F(RateUs, AfterAYesTheQuestionIsSkippedUntilThePlayerHasRated) {
    EXPECT_EQ(answer({"Yes", "Remind me later"}), 1);
    EXPECT_EQ(answer({""}), 1);
    earnAPrompt();
    EXPECT_TRUE(RateUsManager::needShowRateDialog());
    EXPECT_EQ(answer({"Rate now"}), 1);
    earnAPrompt();
    EXPECT_FALSE(RateUsManager::needShowRateDialog());
}

TEST_F(RateUs, ANoEndsTheAskingForGood) {
    EXPECT_EQ(answer({"No", "OK"}), 1);
    restart();
    earnAPrompt();
    EXPECT_FALSE(RateUsManager::needShowRateDialog());
}

}  // namespace
}  // namespace vrillo
