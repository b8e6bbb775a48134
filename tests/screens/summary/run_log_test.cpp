/*
 * Plays one run through a continue, its results and the way home, and checks that the steps leave
 * their lines in the log. The lines are matched letter for letter, so a changed spelling in the
 * logging code fails the test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/profile/user.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/log.h"
#include "summary_test.h"

namespace vrillo {
namespace {

class RunLogTest : public SummaryTest {};

TEST_F(RunLogTest, AContinueTheResultsAndTheWayHomeAreInTheVerboseLog) {
    std::vector<std::string> lines;
    // Declared after `lines`, which it holds by reference, so that it is destroyed first and
    // cannot write into a dead vector.
    const LogListener listener([&lines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) lines.emplace_back(line);
    });
    Prefs::setInt("revive_sequence_normal", 1);
    User::main().setDiamonds(10);
    fallWithStars(1);
    clickTwice("btnContinueDiamond");
    waitSceneGone(SUMMARY);
    wait(2);
    bot.playForStars(1);
    waitScene(SUMMARY);
    declineOffer();
    wait(PRESENTATION);
    clickTwice("buttonHome");
    waitScene("Scene/Songbook");
    waitScene(DailyRewardScene::SCENE);
    wait(1);

    EXPECT_THAT(lines,
                testing::IsSupersetOf({"Summary:continuePlay", "setupSecondSate", "onStartNomalMode", "checkNewStar",
                                       "hasDailyReward start", "hasDailyReward result=True", "setupButtons start",
                                       "setupButtons end", "decorate start", "decorate end", "set amount end"}));
    // Gives the first position of a line, or the size of the list if it is missing. A missing
    // second line would therefore pass the comparisons below, and only the superset check above
    // catches it.
    const auto at = [&lines](std::string_view line) { return std::ranges::find(lines, line) - lines.begin(); };
    EXPECT_LT(at("Summary:continuePlay"), at("setupSecondSate"));
    EXPECT_LT(at("setupButtons end"), at("decorate start"));
}

}  // namespace
}  // namespace vrillo
