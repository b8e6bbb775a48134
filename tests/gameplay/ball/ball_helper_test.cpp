/*
 * Checks which balls count as owned after purchases, a restart and a change of pricing. Ownership
 * lives in preferences, one key per ball id, and initialize() brings it into the list, so
 * preferences and pricing have to be set before that call.
 */
#include "gameplay/ball/ball_helper.h"

#include <array>
#include <vector>

#include "core/app/upward.h"
#include "core/settings/remote_config.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using BallCatalogue = GameTest;
using testing::ElementsAre;

// Keeps the order and the duplicates of the list, which the expectations rely on.
std::vector<int> ownedIds() {
    std::vector<int> ids;
    for (const BallData* ball : BallHelper::getListBallData()) {
        if (ball->isActive) ids.push_back(ball->id);
    }
    return ids;
}

TEST_F(BallCatalogue, PurchasesAndTheChoiceSurviveARestart) {
    bootWithoutScene();
    BallHelper::initialize();
    EXPECT_THAT(ownedIds(), ElementsAre(0));
    std::vector<int> reported;
    Upward::online().addPurchasedBall = [&reported](int id) { reported.push_back(id); };

    BallHelper::setActive(*BallHelper::getListBallData().at(18));
    // Activating locally does not report a purchase, so 104 stays the sole report. The list has no
    // ball 999, yet its preference is kept.
    BallHelper::setActiveInLocal(std::array{3, 999});
    BallHelper::setCurrentBallId(104);
    EXPECT_THAT(reported, ElementsAre(104));

    restart();
    BallHelper::initialize();
    EXPECT_THAT(ownedIds(), ElementsAre(0, 3, 104));
    EXPECT_EQ(Prefs::getInt("prefs_ball_isactive_999", 0), 1);
    EXPECT_EQ(BallHelper::getCurrentBallId(), 104);
}

TEST_F(BallCatalogue, TheOldPricingListsTheEasterBallsTwice) {
    RemoteConfig::getInstance().defaultNewPricing = false;
    Prefs::setInt("prefs_ball_isactive_109", 1);
    BallHelper::initialize();
    const auto offered = BallHelper::getListBallData();
    ASSERT_EQ(offered.size(), 46U);
    // One preference marks both entries of ball 109.
    EXPECT_THAT(ownedIds(), ElementsAre(0, 109, 109));
    EXPECT_EQ(offered[41]->diamondSpent, 0);
    EXPECT_EQ(offered[45]->diamondSpent, 50);
    EXPECT_EQ(BallHelper::getPrefabNameById(113)->diamondSpent, 0);

    for (BallData* ball : offered) BallHelper::setInactiveInLocal(*ball);
    // The loop tried to take away ball 0 as well, but it stays owned.
    EXPECT_THAT(ownedIds(), ElementsAre(0));
}

}  // namespace
}  // namespace vrillo
