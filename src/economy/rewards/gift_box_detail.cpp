/*
 * Fills the gift-box screen from the tier table and the list of balls, and runs its arrival and
 * departure. The cross-scene order on leaving is fixed: the animation ends, the scene is unloaded,
 * and then onClosed lets the opener return.
 */
#include "economy/rewards/gift_box_detail.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "core/ui/animations/startup_anim_controller.h"
#include "core/ui/kit/pieces.h"
#include "economy/rewards/gift_box_tiers.h"
#include "economy/rewards/reward_art.h"
#include "engine/scene/scenes.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {

void GiftBoxDetailScene::setData(int boxClass) const {
    if (!isBoxClass(boxClass)) return;
    const GiftBoxTier& tier = GIFT_BOX_TIERS[boxClass];
    title->setText(boxNames[boxClass]);
    box->sprite = RewardArt::giftBox(boxClass);
    Kit::setCaption(boxDescription, tier.description);
    diamondReward->setText(fmt::format("{} - {}", tier.fewestDiamonds, tier.mostDiamonds));

    // Cleared first, so that a second call replaces the balls instead of adding to them.
    listBalls->destroyChildren();
    for (const BallData* ball : BallHelper::getListBallData()) {
        // Ball classes count from 1 and box classes from 0: box 0 lists the balls of class 1.
        if (ball->ballClass == boxClass + 1)
            listBalls->addChild(ball->ballName)->add<Image>(ballPreview(ball->iconName));
    }
}

void GiftBoxDetailScene::onStart() {
    startupAnimController->doAppear();
}

void GiftBoxDetailScene::onClickButtonBack() {
    // A tap and the back key can both arrive during the animation; only the first may unload the
    // scene and run onClosed.
    if (std::exchange(leaving_, true)) return;
    SoundManager::playSoundOnClick();
    startupAnimController->doDisappear(guarded(this, [this] {
        Scenes::unloadSceneOf(object());
        callIfSet(onClosed);
    }));
}

bool GiftBoxDetailScene::onBackPress() {
    onClickButtonBack();
    return true;
}

}  // namespace vrillo
