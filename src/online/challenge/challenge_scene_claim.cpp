// The claim of a finished season's reward. The backend credits it; the dialogs here only show it.

#include "core/dialogs/dialog_util.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/animations/startup_anims.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/dialog_spinner.h"
#include "economy/rewards/gift_box_tiers.h"
#include "economy/rewards/reward_dialogs.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/challenge_reward_ui.h"
#include "online/challenge/challenge_scene.h"
#include "online/client/parse_client.h"

namespace vrillo {
namespace {

using ChallengeHelper::challengeData;

/// A box holds a multiple of this many diamonds.
constexpr int BOX_STEP = 10;

int drawDiamonds(const GiftBoxTier& box) {
    return Random::range(box.fewestDiamonds / BOX_STEP, box.mostDiamonds / BOX_STEP + 1) * BOX_STEP;
}

void showDialogGiftboxRewarded(Owner screen, int boxClass) {
    openDialog<DialogSpinner>(SceneHelper::SN_DIALOG_REWARD_SPINNER, screen,
                              [boxClass](Handle<DialogSpinner> spinner) { spinner->setData(boxClass); });
}

/// It keeps the tier that was claimed, because the screen's own moves on with the next season.
void showDialogDiamondRewarded(Owner screen, int tier, const Parse::ChallengeReward& reward) {
    const bool isBox = isBoxClass(tier);
    const int diamonds = isBox ? drawDiamonds(GIFT_BOX_TIERS.at(tier)) : reward.diamond;
    const std::string title = isBox ? GIFT_BOX_TIERS.at(tier).name : tr("you_got_reward"_phrase, diamonds);
    openDialog<DialogDiamondRewarded2>(SceneHelper::SN_DIALOG_DIAMOND_REWARDED_2, screen, [=](auto dialog) {
        dialog->setDiamondAmount(diamonds);
        dialog->setTitle(title);
        if (isBox) dialog->onClosed = [=] { showDialogGiftboxRewarded(screen, tier); };
    });
}

}  // namespace

void ChallengeScene::onClickButtonClaim() {
    if (isWaiting_) return;
    logInfo("clickButtonClaim");
    OstrelAnalytics::logEventCount("claim_challenge_reward");
    SoundManager::playSoundOnClick();
    startWaiting("");
    Parse::ChallengeData claimed = challengeData().value();
    claimed.isClaimed = true;
    ParseClient::setClaimedToRecord(claimed.challengeId, [screen = Handle(this), claimed](const Answer& next) {
        // Also when the player has left meanwhile: the reward is not to be offered again.
        if (next) ChallengeHelper::cacheOldChallengeData(claimed);
        if (screen) screen->onClaimAnswered(next);
    });
}

void ChallengeScene::onClaimAnswered(const Answer& next) {
    stopWaiting();
    if (state_ == State::Leaving) return;
    if (!next) {
        DialogUtil::showDialogConfirm(tr("error"_phrase), tr("network_error_msg"_phrase), tr("ok"_phrase));
        return;
    }
    if (next->isClaimedOldRecord) {
        DialogUtil::showDialogConfirm(tr("error"_phrase), tr("challenge_already_claimed"_phrase), tr("ok"_phrase));
    } else if (rewardIndex != SeasonStanding::NO_TIER) {
        showDialogDiamondRewarded(this, rewardIndex, challengeData()->rewards.at(rewardIndex));
    }
    challengeData() = next;
    updateUI();

    const auto entrance = challengeRewardUI->object()->getInParents<StartupMoveAnim>();
    entrance->object()->setLocalPosition(Vec3(entrance->animatingPostion, 0));
    entrance->show({});
}

}  // namespace vrillo
