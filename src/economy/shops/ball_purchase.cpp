/*
 * Charges diamonds for a ball and activates it, or opens the diamond store when the charge is
 * refused. The charge comes first, so an unpaid ball never becomes active, and the counters and
 * rows are refreshed last, when they can show both changes.
 */
#include "economy/shops/ball_purchase.h"

#include "core/profile/diamond.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/shops/item_ball_single_script.h"
#include "economy/store/diamond_store.h"
#include "gameplay/ball/ball_helper.h"

namespace vrillo {

bool buyBall(BallData& ball, std::string_view location) {
    // The result is false for an owned ball too, so a caller that needs ownership must read
    // `isActive`.
    if (ball.isActive || DiamondStore::isOpen()) return false;
    if (!Diamond::updateUserDiamond(-ball.diamondSpent)) {
        OstrelAnalytics::logEventActionLabel("diamond_shop_open", "location", location, "item", "ball");
        SoundManager::playSoundOnClick();
        DiamondStore::openFor(RequirementType::BUY_BALL, ball.diamondSpent);
        return false;
    }
    SoundManager::instance()->playClip(Sound::Purchase);
    BallHelper::setActive(ball);
    DiamondUIDirector::updateAllObjects();
    ItemBallSingleScript::updateAllObjects();
    return true;
}

}  // namespace vrillo
