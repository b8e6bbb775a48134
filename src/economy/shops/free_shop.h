#pragma once

#include "economy/shops/shop_general.h"

namespace vrillo {

/// What adverts can get: the balls priced 0 and the songs that an advert unlocks.
class FreeShop : public ShopGeneral {
public:
    Object gridviewBall;
    /// The songs' heading; hidden when there is no such song.
    Object itemCategorySong;

    void onStart() override;
    void startDisappearanceEffect(Action onComplete) override;

protected:
    void setupAppearanceValues() override { setDisappeared(); }
    void startAppearanceEffect(Action onComplete) override;
    void startDisappearanceEffectOnTryBall(Action onComplete) override;
    void appearFromInGame(Action onComplete) override { startAppearanceEffect(std::move(onComplete)); }

private:
    void addItemBalls();
    void addItemSongs();
    void addTranslateObjects();
    void setDisappeared();
};

}  // namespace vrillo
