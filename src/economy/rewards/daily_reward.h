#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/dialogs/dialog.h"

namespace vrillo {

class PillButton;
class Text;

/// The popup that pays a reward for each day of a streak. An advert doubles the claim, or repeats it afterwards.
class DailyRewardScene : public Dialog {
public:
    static constexpr const char* SCENE = "Scene/DailyReward";
    /// The date of the last claim.
    static constexpr const char* PREFS_CLAIM_DAILY = "prefs_claim_daily";
    /// The index of the next reward.
    static constexpr const char* PREFS_LAST_DAILY_REWARD = "prefs_last_daily_reward";
    /// The index of the reward whose advert bonus was taken last.
    static constexpr const char* PREFS_LAST_DAILY_REWARD_WATCH_VIDEO = "PREFS_LAST_DAILY_REWARD_WATCH_VIDEO";
    /// Diamonds, by the day of the streak.
    static constexpr std::array rewards{10, 20, 30, 40, 50, 100};

    /// Also forgets a streak that is broken.
    static bool hasDailyReward();
    /// The number on the song book's badge.
    static int countUnclaimedReward();

    /// Each has a "Title", a "Tick", and a "Main" with "Text" and "DiamondGroup".
    std::vector<Object> cards;
    Handle<PillButton> btnClaim;
    Handle<PillButton> btnWatch;
    Handle<Text> txtDes;
    /// Runs once it is gone: after a claim, when the diamonds have landed.
    Action onDismiss;
    int rewardIndex = 0;
    bool claimed = false;

    /// Claims when a reward is due, else closes.
    void onBtnClick();
    void onBtnWatchClick();

    void onStart() override;

protected:
    void removeSelf() override;

private:
    /// Points `rewardIndex` at today's card, and says whether its reward is still due.
    bool findToday();
    bool needShowBtnWatchAds() const;
    void setupButtons(bool due) const;
    /// When the advert is earned, before it is closed.
    void claimWatchAdsReward();
    void claimReward(int multiply, bool increaseIndex);
    /// Once an opening: false for a second claim.
    bool saveClaim(int multiply, bool increaseIndex);
    void showClaim(int multiply);
    void saveTheReward(int multiply, bool increaseIndex) const;
    void runEffectClaimReward(int multiply);

    /// The multiplier of a claim that an advert has paid, to be shown when it closes.
    std::optional<int> watchedClaim_;
};

void buildDailyRewardScene(Object root);
void decorateClaimed(Object card);
void decorateClaimable(Object card);

}  // namespace vrillo
