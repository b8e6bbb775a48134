#pragma once

#include "core/dialogs/back_press_handler.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Dims the song book around its free-shop button and says what that is for, until the next tap or the back key.
class FreeShopIntro : public Component, public BackPressListener {
public:
    static constexpr const char* RESOURCE = "FreeShopIntro";
    static constexpr const char* PREFS_SHOWN = "introduce_free_shop";
    static void build(Object overlay);

    /// Borrows the button, which must be anchored to the bottom of the screen.
    void show(Object button, Action openFreeShop);
    bool onBackPress() override;

private:
    void dismiss();

    Object button_;
    Object footer_;
};

}  // namespace vrillo
