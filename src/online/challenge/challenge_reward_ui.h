#pragma once

#include <functional>

#include "online/challenge/season_standing.h"
#include "online/challenge/swipe_panel.h"

namespace vrillo {

class ScrollView;

/// A live season's reward tiers, one row each.
class ChallengeRewardUI : public SwipePanel {
public:
    /// Adds the panel "Rewards", whose rows are "Tier0", "Tier1" and so on.
    static Handle<ChallengeRewardUI> build(Object parent);
    ChallengeRewardUI();

    /// With the box class of the row that was tapped.
    std::function<void(int)> onClickGiftbox;

    void setRewardData(SeasonStanding::Tiers tiers);
    /// Marks the player's tier.
    void glowRewardItem(int rewardIndex) const;
    void onClickNavButton() override;

private:
    void addRow(SeasonStanding::Tiers tiers, int index);

    Handle<ScrollView> list_;
    Object boxes_;
    Object textNoRewards_;
};

}  // namespace vrillo
