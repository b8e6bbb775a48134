#pragma once

#include <span>

#include "economy/shops/shop_general.h"

namespace vrillo {

/// The ball shop.
class ShopScript : public ShopGeneral {
public:
    Object itemCategoryBall;
    Object gridViewItemBalls;
    /// Hidden until eggs are listed, as is their grid.
    Object itemCategoryEgg;
    Object gridViewItemEggs;
    /// Of the list's content.
    Handle<CanvasGroup> verticleGroup;

    static void onClickBuyMoreDiamond();

    void onStart() override;
    void startDisappearanceEffect(Action onComplete) override;

protected:
    void setupAppearanceValues() override;
    void startAppearanceEffect(Action onComplete) override;
    void startDisappearanceEffectOnTryBall(Action onComplete) override;
    void appearFromInGame(Action onComplete) override;

private:
    void addItems(Object category, Object grid, std::span<BallData> balls);
    void fadeInTopBar();

    float buttonBackPosXOut_ = 0;
};

}  // namespace vrillo
