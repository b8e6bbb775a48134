/*
 * Fills the reward dialogs and controls how they close. The plain ones only set texts and
 * pictures, while a PrizeDialog also hides its content until the panel has appeared.
 * DialogDiamondRewarded has the longest path: closing launches its diamonds, the dialog stays
 * alive unseen, and a landing removes it and runs the callback. DialogGiftboxRewarded leads on to
 * the spinner when it shows boxes.
 */
#include "economy/rewards/reward_dialogs.h"

#include "core/localisation/localized_text.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/pieces.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/diamond_collecting.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/ball_preview.h"

namespace vrillo {
namespace {

constexpr float POP_SECONDS = 0.2F;
constexpr float POP_START_SCALE = 0.01F;

}  // namespace

void PrizeDialog::onCreate() {
    // With empty content, both this and the pop are skipped, and the prize is in view from the
    // start.
    if (content) content->setActive(false);
}

void PrizeDialog::onDialogAppeared() {
    if (!content) return;
    content->setActive(true);
    // from() makes the small scale the start and the present scale the end.
    tween().scale(content, POP_START_SCALE, POP_SECONDS).from();
}

void DialogDiamondRewarded::setDiamondAmount(int numDiamonds) const {
    rewardValue->setText(fmt::format("+{}", numDiamonds));
    textGotReward->updateValues({std::to_string(numDiamonds)});
}

void DialogDiamondRewarded::closeDialog(Action onComplete) {
    // A second call would send off a pile that is already in flight.
    if (isClosing()) return;
    if (!noEffect) runEffectCollecting();
    Dialog::closeDialog([this, onComplete = std::move(onComplete)] {
        // Without the effect no landing will run the callback, so it runs here, ahead of
        // onComplete. With it, finishCollecting does so.
        if (noEffect) callIfSet(callback);
        callIfSet(onComplete);
    });
}

bool DialogDiamondRewarded::onBackPress() {
    Dialog::onBackPress();
    // The key must not reach the opener, which has yet to credit the diamonds.
    return false;
}

void DialogDiamondRewarded::removeSelf() {
    // With the effect, removal waits for finishCollecting: the guarded action in the flight needs
    // this dialog to be alive.
    if (noEffect) Dialog::removeSelf();
}

void DialogDiamondRewarded::runEffectCollecting() {
    // It may be closed before its prize has popped up.
    Tweens::killOn(content);
    // A pop stopped halfway would leave the pile at a fraction of its size when it is lifted out.
    content->setLocalScale(1);

    // Decided once, before the flight, so that exactly one of the two landings is given the
    // finish.
    const bool overSummary = Scenes::isLoaded(SceneHelper::SN_SUMMARY);
    const Action finish = guarded(this, [this] { finishCollecting(); });
    DiamondCollecting how;
    how.onFirstLanding = [overSummary, finish] {
        DiamondUIDirector::updateAllObjects();
        if (!overSummary) finish();
    };
    // For five diamonds, the callback over the summary comes with the fifth landing instead of the
    // first.
    if (overSummary) how.onLastLanding = finish;
    collectDiamonds(diamondGroup, std::move(how));
}

void DialogDiamondRewarded::finishCollecting() {
    Dialog::removeSelf();
    callIfSet(callback);
}

void DialogDiamondRewarded2::setDiamondAmount(int numDiamonds) const {
    rewardValue->setText(fmt::format("+{}", numDiamonds));
}

void DialogDiamondRewarded2::setTitle(const std::string& title) const {
    Kit::setCaption(textTitle, title);
}

void DialogBallRewarded::setData(const BallData& ballData) const {
    ballImage->sprite = ballPreview(ballData.iconName);
    ballName->setText(ballData.ballName);
}

bool DialogGiftboxRewarded::offerStoredBoxes() {
    const Parse::ChallengeReward reward{.giftbox = User::main().giftboxes()};
    if (reward.giftbox <= 0) return false;
    openDialog<DialogGiftboxRewarded>(SceneHelper::SN_DIALOG_CHALLENGE_REWARDED, Owner::game(),
                                      [reward](auto dialog) { dialog->setData(reward); });
    return true;
}

void DialogGiftboxRewarded::setData(const Parse::ChallengeReward& reward) {
    // Boxes take precedence: a reward with both a box and diamonds is shown as a box.
    isRewardGiftBox = reward.giftbox > 0;
    giftBox->setActive(isRewardGiftBox);
    diamondGroup->setActive(!isRewardGiftBox);
    // The title is built with the phrase for boxes, so only diamonds need another.
    if (!isRewardGiftBox) dialogTitle->updatePhraseName("you_got_reward"_phrase);
    // The title counts all stored boxes and the value only this reward's: with 3 stored and 1 just
    // won, they show 3 and "x1".
    dialogTitle->updateValues({std::to_string(isRewardGiftBox ? User::main().giftboxes() : reward.diamond)});
    Kit::setCaption(textActionButton, isRewardGiftBox ? "open_now"_phrase : "claim"_phrase);
    textRewardValue->setText(fmt::format("x{}", isRewardGiftBox ? reward.giftbox : reward.diamond));
}

void DialogGiftboxRewarded::onClickActionButton() {
    SoundManager::playSoundOnClick();
    // The spinner is loaded once this dialog has closed, so the two are not open together. For
    // diamonds, the button does no more than close.
    closeDialog([this] {
        if (!isRewardGiftBox) return;
        OstrelAnalytics::logEventCount("open_gift_box");
        Scenes::loadAdditive(SceneHelper::SN_DIALOG_REWARD_SPINNER);
    });
}

}  // namespace vrillo
