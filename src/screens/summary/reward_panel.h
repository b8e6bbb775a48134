#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class DiamondUIDirector;
class Text;

/// The diamonds that a run has earned, as they add up, and the offer to double them.
class RewardPanel : public Component {
public:
    Object icon;
    Handle<Text> text;
    Object btnDoubleBonus;
    /// Where the reward flies to, on the counter that holds it back until then.
    Object counterIcon;
    Handle<DiamondUIDirector> counter;

    /// `bonus` is what an advert pays once more.
    void setUp(int shown, int bonus);
    void awardDiamonds(int amount);
    /// The double bonus is offered when the diamond has landed.
    void runEffectDiamondFlying();
    /// For good: nothing flies and nothing is offered from now on.
    void hide();
    void onClickButtonDoubleBonus();

private:
    void showInCounter();
    void fadeInButtonBonus();
    /// It was paid when the video was earned.
    void showDoubleBonus();

    int currentRewardDiamond_ = 0;
    int bonusDiamonds_ = 0;
    float initialWidth_ = 0;
    bool offerIsOpen_ = false;
    bool leaving_ = false;
};

}  // namespace vrillo
