/*
 * Pays diamonds for a watched advert and, under the new pricing, raises the reward with each
 * advert of the day. The credit and the saved count are written first, while the new step is only
 * remembered in `paidStep_`; the store then gives way to the reward dialog, and the step is shown
 * when that dialog reports back. At that point the counters are refreshed, the store returns, and
 * it closes if its price is now covered.
 */
#include "economy/store/item_get_diamond_free.h"

#include <algorithm>
#include <utility>

#include "core/profile/diamond.h"
#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/util/date_time_helper.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/rewards/reward_dialogs.h"
#include "economy/store/dialog_diamond_store_script.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_WATCHING_COUNT = "watchingCount";
constexpr const char* PREFS_LAST_WATCHED_DATE = "lastWatchedAdDate";

constexpr float FADE_SECONDS = 0.3F;
constexpr float BEAT_SECONDS = 0.1F;
constexpr float BEAT_SCALE = 2;

/// Adds to the day's adverts, and returns the step that they have reached.
int countAdverts(int increase) {
    constexpr int STEPS = ItemGetDiamondFree::STEPS;
    const int today = DateTimeHelper::dateToNumber();
    const bool isNewDay = today > Prefs::getInt(PREFS_LAST_WATCHED_DATE, 0);
    // A new day starts from 0. Otherwise the stored count is clamped, so a value out of range
    // cannot point past the ladder.
    const int earlier = isNewDay ? 0 : std::clamp(Prefs::getInt(PREFS_WATCHING_COUNT, 0), 0, STEPS);
    // After the last step the count returns to 0: with STEPS - 1 adverts behind it, one more
    // starts the ladder again.
    const int count = earlier + increase < STEPS ? earlier + increase : 0;
    Prefs::setInt(PREFS_WATCHING_COUNT, count);
    // Saved even for an increase of 0, so merely showing the offer on a new day already resets the
    // count.
    Prefs::setInt(PREFS_LAST_WATCHED_DATE, today);
    Prefs::save();
    return count;
}

}  // namespace

void ItemGetDiamondFree::updateRewardAmount(int increase) {
    if (!RemoteConfig::getInstance().getConfigNewPricing()) return showReward();
    // An increase of 0 only refreshes the display and plays no animation.
    showStep(countAdverts(increase), increase != 0);
}

void ItemGetDiamondFree::showStep(int count, bool risen) {
    // Count 0 pays one `freeDiamondPerClaim`, count 2 pays three.
    diamondReward_ = freeDiamondPerClaim * (count + 1);
    if (count == 0 || !risen) return showReward();

    SoundManager::instance()->playClip(Sound::GainStar);
    // The text changes at the peak of the beat, 0.1 s later, while `diamondReward_` already holds
    // the new amount.
    tween().scale(value->object(), BEAT_SCALE, BEAT_SECONDS).ease(Ease::InQuad).onComplete([this] {
        showReward();
        tween().scale(value->object(), 1, BEAT_SECONDS);
    });
}

void ItemGetDiamondFree::showReward() {
    value->setText(fmt::format("X{}", diamondReward_));
    if (!ladder) return;
    // Reverses the sum in `showStep`: a reward of three claims gives 2, so steps 0 and 1 are
    // ticked, step 2 is highlighted and later ones keep their diamond.
    const int reached = diamondReward_ / freeDiamondPerClaim - 1;
    for (int i = 0; i < STEPS; ++i) {
        const Object step = ladder->child(i);
        step->get<Shape>()->setStyle(i == reached ? Surface::CHOSEN : Surface::WELL);
        step->find("Text")->get<Text>()->color = i == reached ? Palette::GOLD : Palette::QUIET;
        step->find("Icon")->setActive(i >= reached);
        step->find("Taken")->setActive(i < reached);
    }
}

void ItemGetDiamondFree::onClickButtonGetDiamondFree() {
    SoundManager::playSoundOnClick();
    watchRewardedVideo(
        this, [this, amount = diamondReward_] { pay(amount); },
        [this, amount = diamondReward_](bool earned) {
            if (earned) showDialogDiamondRewarded(amount);
        });
}

void ItemGetDiamondFree::pay(int amount) {
    Diamond::logEventCurrencyIncome("ad", amount);
    Diamond::updateUserDiamond(amount);
    // The count is saved with the credit, but the display waits for `showCollected`, as the store
    // is about to be hidden.
    if (RemoteConfig::getInstance().getConfigNewPricing()) paidStep_ = countAdverts(1);
}

void ItemGetDiamondFree::showDialogDiamondRewarded(int amount) {
    showStore(false);
    openDialog<DialogDiamondRewarded>(SceneHelper::SN_DIALOG_DIAMOND_REWARDED, Owner::game(),
                                      [row = Handle(this), amount](auto dialog) {
                                          // The callback holds a handle and calls a static method,
                                          // so the counters are refreshed even if the row is gone.
                                          dialog->setDiamondAmount(amount);
                                          dialog->setCallback([row] { showCollected(row); });
                                      });
}

void ItemGetDiamondFree::showCollected(Handle<ItemGetDiamondFree> row) {
    DiamondUIDirector::updateAllObjects();
    if (!row) return;
    // Taking the step out empties `paidStep_`, so one payment raises the ladder once. Under the
    // old pricing it is empty and nothing rises.
    if (const auto step = std::exchange(row->paidStep_, std::nullopt)) row->showStep(*step, true);
    row->showStore(true);
    // Comes last because it may close the store, which should be visible and usable again by then.
    row->store->updateRequirement();
}

void ItemGetDiamondFree::showStore(bool shown) {
    // Until the credit, neither a tap nor the back key may take the store away from under its reward.
    const auto group = store->panel()->get<CanvasGroup>();
    group->interactable = shown;
    store->holdsBackKey = !shown;
    // An earlier fade may still be running and would pull the opacity the other way.
    Tweens::killOn(group);
    tween().fade(group, shown ? 1 : 0, FADE_SECONDS);
}

}  // namespace vrillo
