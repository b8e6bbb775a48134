#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Dims the song book around its free-shop button and says what that is for, until the next tap.
class FreeShopIntro : public Component {
public:
    static constexpr const char* RESOURCE = "FreeShopIntro";
    static constexpr const char* PREFS_SHOWN = "introduce_free_shop";
    static void build(Object overlay);

    /// Borrows the button, which must be anchored to the bottom of the screen.
    void show(Object button, Action openFreeShop);

private:
    void dismiss();

    Object button_;
    Object footer_;
};

}  // namespace vrillo
