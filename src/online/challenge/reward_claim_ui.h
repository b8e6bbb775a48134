#pragma once

#include "online/challenge/season_standing.h"
#include "online/challenge/swipe_panel.h"

namespace vrillo {

class PillButton;
class Text;

/// What the player has earned in a finished season. It comes up by itself.
class RewardClaimUI : public SwipePanel {
public:
    /// Adds the panel "RewardClaim".
    static Handle<RewardClaimUI> build(Object parent);
    RewardClaimUI();

    Handle<PillButton> buttonClaim;

    /// `index` may be `NO_TIER`: the button then only leads on to the next season.
    void setRewardData(int index, SeasonStanding::Tiers tiers) const;

    void onStart() override;

private:
    Handle<Text> textTitle_;
    Handle<Text> textValue_;
    Object prize_;
};

}  // namespace vrillo
