#pragma once

#include "core/sound/sound_manager.h"
#include "engine/scene/component.h"

namespace vrillo {

/// The row that would sell a game without adverts. With no purchase service, no shop shows it.
class ItemRemoveAdsScript : public Component {
public:
    Object purchasedGroup;
    Object buyGroup;

    void setPurchased() const { show(true); }
    static void onClickButtonBuy() { SoundManager::playSoundOnClick(); }

    void onCreate() override { show(false); }

private:
    void show(bool purchased) const {
        purchasedGroup->setActive(purchased);
        buyGroup->setActive(!purchased);
    }
};

}  // namespace vrillo
