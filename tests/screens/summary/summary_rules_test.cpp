/*
 * Checks the decisions behind the summary on outcomes built by hand, without playing a run: who
 * may continue, how it is paid for, what the bonus is and which encouragement is shown. The rules
 * also read the remote configuration and the preferences, so the order of calls matters within a
 * test.
 */
#include "screens/summary/summary_rules.h"

#include <gtest/gtest.h>

#include "core/settings/remote_config.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using SummaryRulesTest = GameTest;

TEST_F(SummaryRulesTest, WhoIsOfferedAContinue) {
    struct Case {
        const char* what;
        RunOutcome run;
        bool offered;
    };
    // The inner braces set the run's counts, and the two flags after them mark an endless run and
    // a challenge. The rows sit on the limits: nine continues used still allow a tenth, ten allow
    // no more. In the laps after the song that limit does not count, but a single continue there
    // uses up the offer.
    const Case cases[] = {
        {"before the first star", {{.checkpoint = 0}}, false},
        {"after one star", {{.checkpoint = 1}}, true},
        {"the tenth continue", {{.checkpoint = 2, .timeContinue = 9}}, true},
        {"the eleventh", {{.checkpoint = 2, .timeContinue = 10}}, false},
        {"at the song's end", {{.checkpoint = 3}}, false},
        {"first fall in the laps", {{.checkpoint = 3, .timeContinue = 10, .endlessLap = 1}}, true},
        {"second fall in the laps", {{.checkpoint = 3, .endlessModeContinueCount = 1, .endlessLap = 1}}, false},
        {"endless", {{.checkpoint = 1}, true}, false},
        {"challenge", {{.timeContinue = 99}, false, true}, true},
    };
    for (const Case& each : cases) EXPECT_EQ(SummaryRules::needShowFirstState(each.run), each.offered) << each.what;

    // With this setting a run without a star, which the table refuses, is offered a continue from
    // 5 seconds on.
    RemoteConfig::getInstance().defaultReviveAnywhere = true;
    RunOutcome run;
    run.elapsedSeconds = 4.9F;
    EXPECT_FALSE(SummaryRules::needShowFirstState(run));
    run.elapsedSeconds = 5;
    EXPECT_TRUE(SummaryRules::needShowFirstState(run));
}

TEST_F(SummaryRulesTest, AdvertAndDiamondsTakeTurnsApartForChallenges) {
    EXPECT_TRUE(SummaryRules::takeAdvertTurn(false));
    EXPECT_TRUE(SummaryRules::takeAdvertTurn(true));
    EXPECT_FALSE(SummaryRules::takeAdvertTurn(false));
    // The default of -1 tells a stored 0 from a missing key. The normal turn went to 1 and back to
    // 0 in two calls, while the challenge's was taken once and stands at 1.
    EXPECT_EQ(Prefs::getInt("revive_sequence_normal", -1), 0);
    EXPECT_EQ(Prefs::getInt("revive_sequence_challenge", -1), 1);

    // The challenge's stored turn of 1 would now mean diamonds, but this type gives the advert
    // regardless.
    RemoteConfig::getInstance().defaultReviveType = "optimize_ads";
    EXPECT_TRUE(SummaryRules::takeAdvertTurn(true));
}

TEST_F(SummaryRulesTest, TheBonusAddsPickUpsStarsComboAndRecords) {
    struct Case {
        int stars, pickedUp, combo, bestScore, bestStars, base, total;
    };
    // The base is the pick-ups plus 0, 1, 3 or 6 for the combo level; the total adds 2 for each
    // star and 1 for each record. So 10 picked up, level 2, two stars and a star record give 10 +
    // 3 = 13, then 13 + 4 + 1 = 18. Without a star only the pick-ups count.
    for (const Case& each : {Case{0, 0, 3, 0, 0, 0, 0}, Case{0, 4, 3, 0, 0, 4, 4}, Case{1, 0, 0, 50, 1, 0, 2},
                             Case{1, 0, 1, 49, 3, 1, 4}, Case{2, 10, 2, 99, 1, 13, 18}, Case{3, 5, 3, 0, 0, 11, 19}}) {
        RunOutcome run{
            {.checkpoint = each.stars, .numCollectedDiamonds = each.pickedUp, .maxComboLevelReached = each.combo}};
        // A fixed score puts the best scores around the limit: 49 is beaten, while 50 is only
        // equalled and pays nothing.
        run.score = 50;
        run.bestScore = each.bestScore;
        run.bestStars = each.bestStars;
        EXPECT_EQ(SummaryRules::calculateBonus(run).base, each.base) << each.total;
        EXPECT_EQ(SummaryRules::calculateBonus(run).total, each.total);
    }
}

TEST_F(SummaryRulesTest, TheEncouragementNamesTheNearestGoal) {
    bootWithoutScene();
    struct Case {
        int stars, toGo, bestScore;
        const char* text;
    };
    // What counts as near depends on the stars: 20% is near enough without a star, 10% is not
    // after one. Then a missed record is named, 57 - 50 = 7 points short, or the general praise is
    // given if the score is a new record. With three stars the text is empty.
    for (const Case& each :
         {Case{2, 9, 0, "Only 9% to go!"}, Case{1, 1, 0, "1% more to the next star"},
          Case{1, 10, 0, "Well played! Now go for more stars"}, Case{1, 10, 57, "Just 7 short of your record"},
          Case{0, 20, 50, "20% more to the next star"}, Case{3, 0, 0, ""}, Case{3, 0, 50, ""}}) {
        RunOutcome run{{.checkpoint = each.stars}};
        run.score = 50;
        run.bestScore = each.bestScore;
        run.percentToNextCheckPoint = each.toGo;
        EXPECT_EQ(SummaryRules::getEncourageString(run, run.isNewScore()), each.text);
    }
}

}  // namespace
}  // namespace vrillo
