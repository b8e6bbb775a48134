/*
 * Shows the diamonds of a run, sends them to the counter and then offers a bonus for a video. The
 * amount on the panel is for display; what this code credits is the bonus, once the video has
 * earned it. Two flags guard the offer: one is set while the button may be used, the other from
 * the moment the panel leaves.
 */
#include "screens/summary/reward_panel.h"

#include <fmt/format.h>

#include "core/profile/diamond.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/rewards/reward_dialogs.h"
#include "economy/rewards/reward_flight.h"
#include "engine/ui/text.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

using SummaryMotions::SECONDS;
constexpr float PULSE_SCALE = 1.6F;
constexpr float PULSE_SECONDS = 0.08F;
constexpr float WIDTH_WITH_BUTTON = 492;
constexpr RewardFlight::Style TO_COUNTER{.bend = {480, 576}, .endScale = 0.8F};

}  // namespace

void RewardPanel::setUp(int shown, int bonus) {
    currentRewardDiamond_ = shown;
    bonusDiamonds_ = bonus;
    text->setText(fmt::format("+{}", shown));
}

void RewardPanel::awardDiamonds(int amount) {
    // Adds to what is shown and keeps the bonus: a panel at 5 that gets 3 more reads "+8".
    setUp(currentRewardDiamond_ + amount, bonusDiamonds_);
    // Awards can follow each other quickly. A pulse cut off at 1.3 would leave the next one to
    // swing back to 1.3, so the scale returns to 1 first.
    Tweens::killOn(text->object());
    text->object()->setLocalScale(1);
    tween().scale(text->object(), PULSE_SCALE, PULSE_SECONDS).loops(2, Loop::Yoyo);
}

void RewardPanel::runEffectDiamondFlying() {
    if (leaving_) return;
    // A run without a star shows no panel, but is still paid what it picked up.
    if (!object()->activeSelf()) return showInCounter();
    RewardFlight::fly(this, icon, counterIcon, TO_COUNTER, [this] {
        showInCounter();
        SoundManager::instance()->playClip(Sound::Gems);
        // The counter is brought up to date even if the panel left during the flight, but the
        // offer no longer appears.
        if (!leaving_) fadeInButtonBonus();
    });
}

void RewardPanel::showInCounter() {
    counter->heldBack = 0;
    DiamondUIDirector::updateAllObjects();
}

void RewardPanel::fadeInButtonBonus() {
    offerIsOpen_ = true;
    // Kept before the panel widens for the button, so that showDoubleBonus can restore it.
    initialWidth_ = object()->width();
    SummaryMotions::growIn(this, btnDoubleBonus).ease(Ease::OutBack);
    tween().width(object(), WIDTH_WITH_BUTTON, SECONDS);
}

void RewardPanel::hide() {
    leaving_ = true;
    SummaryMotions::shrinkAway(this, object());
}

void RewardPanel::onClickButtonDoubleBonus() {
    if (!offerIsOpen_ || leaving_) return;
    // Cleared before the video, so that a second click cannot start another. It is set again if
    // the reward was not earned.
    offerIsOpen_ = false;
    SoundManager::playSoundOnClick();
    watchRewardedVideo(
        this, [this] { Diamond::updateUserDiamond(bonusDiamonds_); },
        [this](bool earned) {
            offerIsOpen_ = !earned;
            if (earned) showDoubleBonus();
        });
}

void RewardPanel::showDoubleBonus() {
    btnDoubleBonus->setActive(false);
    tween().width(object(), initialWidth_, SECONDS);
    openDialog<DialogDiamondRewarded>(SceneHelper::SN_DIALOG_DIAMOND_REWARDED, this,
                                      [amount = bonusDiamonds_](auto dialog) { dialog->setDiamondAmount(amount); });
}

}  // namespace vrillo
