/*
 * Offers a continue and turns the player's answer, or the end of the countdown, into one of two
 * callbacks. The phase steers it: clicks count while it is open, a video or the store puts it on
 * hold, and a decision closes it. Each change goes through enter(), which also pauses or resumes
 * the ring. The ring starts after its entry motion, so a click can come before the countdown does,
 * and the code allows for that order.
 */
#include "screens/summary/revive_offer.h"

#include <utility>

#include <fmt/format.h>

#include "core/localisation/phrase.h"
#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/circle_progress_bar_smooth.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/api_ads.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/reward_flight.h"
#include "economy/store/diamond_store.h"
#include "engine/ui/text.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

constexpr float RING_SECONDS = 0.5F;
constexpr float SKIP_BUTTON_RISE = 100;
constexpr float SKIP_BUTTON_SECONDS = 0.2F;
constexpr float BUTTONS_OUT_DELAY = 0.15F;
constexpr RewardFlight::Style PAYMENT{.seconds = 0.6F, .bend = {384, 768}, .bendsAtTarget = true};
constexpr float PAUSE_AFTER_PAYMENT = 0.5F;

}  // namespace

void ReviveOffer::show(bool forAdvert, bool isPatient) {
    isPatient_ = isPatient;
    enter(Phase::Open);
    continuePriceText->setText(fmt::format("-{}", Diamond::diamondNeedToContinue()));
    suggestionText->setActive(!forAdvert);
    continueButtons_ = {forAdvert ? btnContinueAds : btnContinueDiamond};
    SummaryMotions::slideIn(this, continueButtons_);
    countDown->setMaxLevel(RemoteConfig::getInstance().getConfigReviveCountdown());
    SummaryMotions::growIn(this, circleProgressBar, RING_SECONDS).onComplete([this] {
        // The buttons already work while the ring grows, so the decision may have been made by
        // now.
        if (phase_ == Phase::Closed) return;
        startCountDown();
        showSkipButton();
    });
}

void ReviveOffer::hide(Action onComplete) {
    SummaryMotions::shrinkAway(this, circleProgressBar, RING_SECONDS);
    // The list of buttons is read after the delay, when the ring is already shrinking.
    // `onComplete` belongs to the buttons' motion and not to the ring's.
    tween().delay(BUTTONS_OUT_DELAY, [this, onComplete = std::move(onComplete)] {
        SummaryMotions::slideOut(this, continueButtons_, onComplete);
    });
}

void ReviveOffer::enter(Phase phase) {
    phase_ = phase;
    // `counting_` is false before the countdown starts and after it has run out, and resuming
    // would be wrong in both cases.
    if (phase == Phase::Open && counting_) {
        countDown->resumeCountDown();
    } else {
        countDown->pauseCountDown();
    }
    // The skip button may still be waiting out its delay, and would otherwise appear on an offer
    // that is closed.
    if (phase == Phase::Closed && !btnNoThanks->activeSelf()) skipButtonEntry_.kill();
}

void ReviveOffer::startCountDown() {
    counting_ = true;
    countDown->startCountDown(guarded(this, [this] {
        counting_ = false;
        countDown->setProgress(0);
        // A patient offer stays open with an empty ring, and waits for a click.
        if (!isPatient_) decline();
    }));
    // When a video or the store was opened while the ring grew, the countdown starts paused, and
    // enter() resumes it on the return to Open.
    if (isLocked()) countDown->pauseCountDown();
}

void ReviveOffer::showSkipButton() {
    skipButtonEntry_ = tween()
                           .moveY(btnNoThanks, -SKIP_BUTTON_RISE, SKIP_BUTTON_SECONDS)
                           .relative()
                           .from()
                           .delay(RemoteConfig::getInstance().getConfigSkipReviveTime())
                           .onStart([this] {
                               // Happens after the delay, not when the tween is made. From here on
                               // the button is in the list that hide() slides out.
                               btnNoThanks->setActive(true);
                               continueButtons_.push_back(btnNoThanks);
                           });
}

void ReviveOffer::decline() {
    enter(Phase::Closed);
    callIfSet(onDeclined);
}

void ReviveOffer::onClickBtnNoThanks() {
    if (isLocked()) return;
    SoundManager::playSoundOnClick();
    decline();
}

void ReviveOffer::onClickBtnContinueAds() {
    if (isLocked()) return;
    SoundManager::playSoundOnClick();
    // The phase stays Open here, so the ring runs on and the diamonds can still be chosen.
    if (!ApiAds::getRewardReady()) return ApiAds::showToast(tr("no_video_ready"_phrase));
    enter(Phase::Waiting);
    watchRewardedVideo(this, [this](bool earned) {
        enter(Phase::Closed);
        // A video that does not earn the reward counts as a refusal; the offer does not open
        // again.
        callIfSet(earned ? onContinue : onDeclined);
    });
}

void ReviveOffer::onClickBtnContinueDiamond() {
    if (isLocked() || DiamondStore::isOpen()) return;
    SoundManager::playSoundOnClick();
    if (!canPay()) return showDiamondStore();
    pay();
    runEffectDiamondFlyingForPaying();
}

bool ReviveOffer::canPay() const {
    // With 50 diamonds, 20 of them from this run, 30 can be spent: a price of 40 leads to the
    // store.
    return User::main().diamonds() - runDiamonds >= Diamond::diamondNeedToContinue();
}

void ReviveOffer::pay() {
    // Closed first, which locks the buttons against a second payment. The price is taken before it
    // is updated for the next continue.
    enter(Phase::Closed);
    Diamond::updateUserDiamond(-Diamond::diamondNeedToContinue());
    Diamond::updateDiamondNeedContinue();
}

void ReviveOffer::showDiamondStore() {
    OstrelAnalytics::logEventAction("diamond_shop_open", "location", "summary");
    enter(Phase::Waiting);
    // The store asks for what the balance lacks, and the counter shows the balance without the run's diamonds.
    DiamondStore::openFor(RequirementType::CONTINUE_PLAY, Diamond::diamondNeedToContinue() + runDiamonds,
                          guarded(this, [this] { onDialogDiamondStoreClose(); }));
}

void ReviveOffer::onDialogDiamondStoreClose() {
    // Closing the store without enough diamonds is no refusal: the offer opens again and the ring
    // goes on.
    if (!canPay()) return enter(Phase::Open);
    pay();
    DiamondUIDirector::updateAllObjects();
    callIfSet(onContinue);
}

void ReviveOffer::runEffectDiamondFlyingForPaying() {
    // The diamonds are already paid when the flight starts, and the counter follows when it lands.
    // The run goes on half a second later.
    RewardFlight::fly(this, counterIcon, priceIcon, PAYMENT, [this] {
        SoundManager::instance()->playClip(Sound::Gems);
        DiamondUIDirector::updateAllObjects();
        tween().delay(PAUSE_AFTER_PAYMENT, onContinue);
    });
}

}  // namespace vrillo
