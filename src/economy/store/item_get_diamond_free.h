#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class DialogDiamondStoreScript;
class Text;

/// The store's row that gives diamonds for an advert, and more of them with each advert of the day.
class ItemGetDiamondFree : public Component {
public:
    static constexpr int freeDiamondPerClaim = 5;
    /// After this many adverts the reward starts again at its least.
    static constexpr int STEPS = 5;

    Handle<DialogDiamondStoreScript> store;
    Handle<Text> value;
    /// One child for each step; empty where the reward never rises.
    Object ladder;

    int getDiamondAmount() const { return diamondReward_; }
    /// With the number of adverts credited since the last call.
    void updateRewardAmount(int increase);
    void onClickButtonGetDiamondFree();

    void onStart() override { updateRewardAmount(0); }

private:
    void showReward();
    void showDialogDiamondRewarded(int amount);
    /// The diamonds are paid even if the store has gone by now.
    static void credit(Handle<ItemGetDiamondFree> row, int amount);
    void showStore(bool shown);

    int diamondReward_ = freeDiamondPerClaim;
};

}  // namespace vrillo
