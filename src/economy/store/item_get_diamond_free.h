#pragma once

#include <optional>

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
    /// With the count of the day's adverts that the reward has reached.
    void showStep(int count, bool risen);
    void showReward();
    /// When the advert is earned, before it is closed: the diamonds and the advert's count are kept at once.
    void pay(int amount);
    void showDialogDiamondRewarded(int amount);
    /// When the paid diamonds land, even if the store has gone by then.
    static void showCollected(Handle<ItemGetDiamondFree> row);
    void showStore(bool shown);

    int diamondReward_ = freeDiamondPerClaim;
    /// The count that a paid advert has reached, to be shown when its diamonds land.
    std::optional<int> paidStep_;
};

}  // namespace vrillo
