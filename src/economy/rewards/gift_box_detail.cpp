#include "economy/rewards/gift_box_detail.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "core/ui/animations/startup_anim_controller.h"
#include "core/ui/kit/pieces.h"
#include "economy/rewards/reward_art.h"
#include "engine/scene/scenes.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {
namespace {

struct Tier {
    Phrase description;
    int fewestDiamonds;
    int mostDiamonds;
};

constexpr std::array<Tier, 3> TIERS{{{"platinum_box_description"_phrase, 350, 500},
                                     {"golden_box_description"_phrase, 200, 300},
                                     {"silver_box_description"_phrase, 100, 150}}};

}  // namespace

void GiftBoxDetailScene::setData(int boxClass) const {
    if (boxClass < CLASS_PLATINUM || boxClass > CLASS_SILVER) return;
    const Tier& tier = TIERS[boxClass];
    title->setText(boxNames[boxClass]);
    box->sprite = RewardArt::giftBox(boxClass);
    Kit::setCaption(boxDescription, tier.description);
    diamondReward->setText(fmt::format("{} - {}", tier.fewestDiamonds, tier.mostDiamonds));

    listBalls->destroyChildren();
    for (const BallData* ball : BallHelper::getListBallData()) {
        if (ball->ballClass == boxClass + 1) listBalls->addChild(ball->ballName)->add<Image>(ballPreview(ball->iconName));
    }
}

void GiftBoxDetailScene::onStart() {
    startupAnimController->doAppear();
}

void GiftBoxDetailScene::onClickButtonBack() {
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
