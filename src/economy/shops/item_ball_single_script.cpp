/*
 * Runs one ball's cell in a shop: what it shows, and what its four buttons do. `setData` must come
 * first, as the other methods read the ball it stores. Ownership and the current ball live outside
 * the cell, so after a change `updateAllObjects` makes the cells read them afresh.
 */
#include "economy/shops/item_ball_single_script.h"

#include <utility>

#include "core/dialogs/dialog.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/rewards/reward_dialogs.h"
#include "economy/shops/ball_purchase.h"
#include "economy/shops/shop_general.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_particles.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_BALLS_PURCHASED = "num_ball_purchased";
constexpr int SPARKLES = 22;
constexpr float POP_SCALE = 0.78F;
constexpr float POP_SECONDS = 0.4F;

}  // namespace

void ItemBallSingleScript::setData(BallData& ball) {
    ballData_ = &ball;
    object()->setName(fmt::format("Ball {}", ball.id));
    ballName->setText(ball.ballName);
    icon->sprite = ballPreview(ball.iconName);
    btnBuy->setCaption(std::to_string(ball.diamondSpent));
    updateUI();
}

// Ownership goes before price. An owned ball shows Select, one not owned at price 0 shows GetFree,
// and one not owned at price 50 shows Buy and Try. Select cannot be tapped on the current ball.
void ItemBallSingleScript::updateUI() {
    const bool owned = ballData_->isActive;
    const bool priced = ballData_->diamondSpent != 0;
    btnSelect->object()->setActive(owned);
    btnGetFree->setActive(!owned && !priced);
    btnBuy->object()->setActive(!owned && priced);
    btnTry->setActive(!owned && priced);

    const bool isCurrent = ballData_->id == BallHelper::getCurrentBallId();
    btnSelect->setCaption(isCurrent ? "current"_phrase : "select"_phrase);
    btnSelect->setKind(isCurrent ? ButtonKind::Slate : ButtonKind::Main);
    btnSelect->setIcon(isCurrent ? "check" : "");
    btnSelect->interactable = !isCurrent;
    btnSelect->showsStates = !isCurrent;
    showLightEffect(isCurrent);
}

void ItemBallSingleScript::updateAllObjects() {
    // The cell that was current until now loses its check mark and light only through its own
    // update, so refreshing the tapped cell alone would leave two marked.
    for (const auto& row : findComponents<ItemBallSingleScript>(Search::All)) row->updateUI();
}

void ItemBallSingleScript::showLightEffect(bool shown) {
    // Refreshes come often, and this keeps a second light from being added to a cell that has one.
    if (shown == static_cast<bool>(light_)) return;
    // The field is emptied along with the light, so the next call with true builds a new one.
    if (!shown) return std::exchange(light_, {})->destroy();
    light_ = Resources::instantiate(LIGHT, object()->child(0));
    light_->setName("LightRotate");
    // Index 1 puts the light behind the icon, which comes later among the card's children.
    light_->setSiblingIndex(1);
}

void ItemBallSingleScript::celebrate() {
    sparkles->burst(SPARKLES);
    // A tap may come while the icon is still growing. Ending that tween first keeps two from
    // setting the same scale.
    Tweens::killOn(icon->object());
    icon->object()->setLocalScale(POP_SCALE);
    tween().scale(icon->object(), 1, POP_SECONDS).ease(Ease::OutBack);
}

void ItemBallSingleScript::onClickButtonSelect() {
    SoundManager::instance()->playClip(Sound::Select);
    BallHelper::setCurrentBallId(ballData_->id);
    updateAllObjects();
    celebrate();
}

void ItemBallSingleScript::onClickButtonBuy() {
    // A refused purchase is neither counted nor celebrated; `buyBall` has already opened the store
    // if the balance was short.
    if (!buyBall(*ballData_, "shop")) return;
    Prefs::setInt(PREFS_BALLS_PURCHASED, Prefs::getInt(PREFS_BALLS_PURCHASED, 0) + 1);
    celebrate();
}

void ItemBallSingleScript::onClickButtonGetFree() {
    SoundManager::playSoundOnClick();
    // The first callback activates the ball. Sound, refresh and dialog wait for the second and are
    // skipped unless the reward was earned.
    watchRewardedVideo(
        this, [this] { BallHelper::setActive(*ballData_); },
        [this](bool earned) {
            if (!earned) return;
            SoundManager::instance()->playClip(Sound::Purchase);
            updateAllObjects();
            showDialogBallRewarded();
        });
}

void ItemBallSingleScript::showDialogBallRewarded() {
    openDialog<DialogBallRewarded>(SceneHelper::SN_DIALOG_BALL_REWARDED, this,
                                   [this](auto dialog) { dialog->setData(*ballData_); });
}

void ItemBallSingleScript::onClickButtonTry() {
    object()->getInParents<ShopGeneral>()->tryBall(*ballData_);
}

}  // namespace vrillo
