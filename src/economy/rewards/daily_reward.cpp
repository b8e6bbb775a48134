/*
 * Pays the daily streak from three stored values: the next reward's index, the date of the last
 * claim and the index of the last advert bonus. On start the popup finds today's card and sets its
 * buttons by whether the reward is due. A plain claim and an advert claim both pass through
 * saveClaim, which pays once per opening, and then through showClaim, which closes the popup and
 * sends the diamonds flying. For an advert these two steps lie apart: it pays when earned and
 * shows when closed.
 */
#include "economy/rewards/daily_reward.h"

#include <chrono>
#include <optional>

#include "core/app/game_system.h"
#include "core/profile/diamond.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/controls.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/util/date_time_helper.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/daily_reward_notification.h"
#include "economy/rewards/diamond_collecting.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

constexpr int DAYS = DailyRewardScene::rewards.size();
constexpr float EFFECT_DELAY = 0.1F;
constexpr float DIAMOND_STAGGER = 0.15F;

int nextIndex() {
    return Prefs::getInt(DailyRewardScene::PREFS_LAST_DAILY_REWARD);
}

// The fallback of -1 equals no card's index, so a player without any advert bonus yet is offered
// one.
int watchedIndex() {
    return Prefs::getInt(DailyRewardScene::PREFS_LAST_DAILY_REWARD_WATCH_VIDEO, -1);
}

/// Nothing when there has been no claim, or what is stored makes no sense.
std::optional<std::chrono::days> timeSinceClaim() {
    using namespace std::chrono;
    constexpr int LAST_DATE = 9999'12'31;
    const int stored = Prefs::getInt(DailyRewardScene::PREFS_CLAIM_DAILY);
    if (stored <= 0 || stored > LAST_DATE || nextIndex() < 0 || nextIndex() >= DAYS) return std::nullopt;
    // The date is kept as one number: 20240315 splits into year 2024, month 202403 % 100 = 3 and
    // day 15.
    const year_month_day date = year(stored / 10000) / (stored / 100 % 100) / (stored % 100);
    // Catches numbers that split but name no day, such as 20240231.
    if (!date.ok()) return std::nullopt;
    // Counts calendar days, not hours: a claim just before midnight is one day old just after it.
    // A stored date ahead of today gives a negative count.
    return sys_days(Calendar::today()) - sys_days(date);
}

bool findDue() {
    const auto since = timeSinceClaim();
    // Zero days means already claimed today, one means the next reward is due. A negative count,
    // as after the clock was set back, is not due either but keeps the streak. From two days on,
    // or without a usable date, the streak is dropped below and starts again at the first reward.
    if (since && since->count() <= 1) return since->count() == 1;
    Prefs::remove(DailyRewardScene::PREFS_LAST_DAILY_REWARD);
    Prefs::remove(DailyRewardScene::PREFS_CLAIM_DAILY);
    Prefs::save();
    return true;
}

}  // namespace

bool DailyRewardScene::hasDailyReward() {
    logInfo("hasDailyReward start");
    const bool due = findDue();
    logInfo("hasDailyReward result={}", due ? "True" : "False");
    return due;
}

int DailyRewardScene::countUnclaimedReward() {
    if (hasDailyReward()) return 2;
    return nextIndex() - 2 == watchedIndex() ? 1 : 0;
}

bool DailyRewardScene::findToday() {
    const bool due = hasDailyReward();
    // A claim has already moved the index on, so today's card is the one before it: 3 gives 2, and
    // 0 wraps to (0 + 6 - 1) % 6 = 5.
    rewardIndex = due ? nextIndex() : (nextIndex() + DAYS - 1) % DAYS;
    return due;
}

bool DailyRewardScene::needShowBtnWatchAds() const {
    return watchedIndex() != rewardIndex;
}

void DailyRewardScene::onStart() {
    GameSystem::currentScene() = "DailyReward";
    logInfo("Start");
    const bool due = findToday();
    setupButtons(due);
    logInfo("decorate start");

    for (int i = 0; i < rewardIndex; ++i) decorateClaimed(cards[i]);
    const Object today = cards[rewardIndex];
    decorateClaimable(today);
    today->find("Main")->add<Button>(this, [this] { onBtnClick(); });
    // Today's card stays lit while either its reward or its advert bonus can still be had.
    if (due || needShowBtnWatchAds()) {
        openingSound = Sound::Popup;
    } else {
        decorateClaimed(today);
    }
    logInfo("decorate end");
    // The cards were given their days and amounts when the scene was built.
    logInfo("set amount end");
    Dialog::onStart();
}

void DailyRewardScene::setupButtons(bool due) const {
    logInfo("setupButtons start");
    const bool bonus = needShowBtnWatchAds();
    btnClaim->setCaption(due ? "claim"_phrase : "close"_phrase);
    btnClaim->setKind(due ? ButtonKind::Main : ButtonKind::Slate);
    // Hidden once today's bonus is taken, which leaves the claim or close button alone.
    btnWatch->object()->setActive(bonus);
    btnWatch->setCaption(due ? "claim_x2"_phrase : "claim_again"_phrase);
    const Phrase offer = due ? "watch_ads_to_double_reward"_phrase : "watch_ads_to_claim_reward_again"_phrase;
    Kit::setCaption(txtDes, bonus ? offer : "next_reward_available_in_tomorrow"_phrase);
    logInfo("setupButtons end");
}

void DailyRewardScene::onBtnClick() {
    // Looked up again, since midnight may have passed while the popup was open.
    if (findToday()) return claimReward(1, true);
    onClickButtonClose();
}

void DailyRewardScene::onBtnWatchClick() {
    SoundManager::playSoundOnClick();
    // The first callback stores the reward, the second merely shows it, so an earned reward does
    // not depend on the advert being closed.
    watchRewardedVideo(
        this, [this] { claimWatchAdsReward(); },
        [this](bool earned) {
            // Empty when saveClaim refused, in which case there is nothing to show. Emptying it
            // here keeps one claim from being shown twice.
            if (earned && watchedClaim_) showClaim(*std::exchange(watchedClaim_, std::nullopt));
        });
}

void DailyRewardScene::claimWatchAdsReward() {
    // The day may have changed during the advert, so due is worked out afresh.
    const bool due = findToday();
    Prefs::setInt(PREFS_LAST_DAILY_REWARD_WATCH_VIDEO, rewardIndex);
    // With 30 diamonds due the advert pays 60 and moves the streak on; after a plain claim it pays
    // the 30 once more and leaves the index alone.
    const int multiply = due ? 2 : 1;
    if (saveClaim(multiply, due)) watchedClaim_ = multiply;
}

void DailyRewardScene::claimReward(int multiply, bool increaseIndex) {
    if (saveClaim(multiply, increaseIndex)) showClaim(multiply);
}

bool DailyRewardScene::saveClaim(int multiply, bool increaseIndex) {
    if (std::exchange(claimed, true)) return false;
    // Has to come before saveTheReward moves the index: a due claim of index 2 is logged as day 3.
    OstrelAnalytics::logEventAction("daily_reward_claim", "days", std::to_string(nextIndex() + 1));
    saveTheReward(multiply, increaseIndex);
    return true;
}

void DailyRewardScene::showClaim(int multiply) {
    SoundManager::instance()->playClip(Sound::Claim);
    closeDialog();
    // The delay must end before the popup is removed, since the effect still needs its cards and
    // onDismiss.
    tween().delay(EFFECT_DELAY, [this, multiply] { runEffectClaimReward(multiply); });
    // Comes after the claim is stored, as the badge counts from the stored values.
    DailyRewardNotification::updateUI();
}

void DailyRewardScene::saveTheReward(int multiply, bool increaseIndex) const {
    // The credit saves the store, so the claim and its diamonds reach the disk together.
    if (increaseIndex) Prefs::setInt(PREFS_LAST_DAILY_REWARD, (rewardIndex + 1) % DAYS);
    Prefs::setInt(PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber());
    const int amount = multiply * rewards.at(rewardIndex);
    Diamond::updateUserDiamond(amount);
    Diamond::logEventCurrencyIncome("daily", amount);
}

void DailyRewardScene::runEffectClaimReward(int multiply) {
    const Object card = cards[rewardIndex]->find("Main");
    // Shows what was really paid, so a doubled 30 reads 60 as it flies off.
    card->find("Text")->get<Text>()->setText(std::to_string(multiply * rewards.at(rewardIndex)));
    collectDiamonds(card->find("DiamondGroup"), {.carrier = card,
                                                 .startSound = Sound::None,
                                                 .stagger = DIAMOND_STAGGER,
                                                 .blocksInput = true,
                                                 .onLastLanding = DiamondUIDirector::updateAllObjects,
                                                 .onEnd = std::exchange(onDismiss, {})});
}

void DailyRewardScene::removeSelf() {
    GameSystem::currentScene() = "Songbook";
    Dialog::removeSelf();
    // A claim has handed this on to its effect.
    callIfSet(std::exchange(onDismiss, {}));
}

}  // namespace vrillo
