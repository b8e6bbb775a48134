/*
 * Fills the shared `Constant` from the build's settings; `get` gives read access to the same
 * object.
 */
#include "core/settings/constant.h"

#include "core/settings/builtin_settings.h"
#include "engine/base/state.h"

namespace vrillo {

void Constant::initPlatformBaseConstants(const BuiltinSettings& settings) {
    Constant& constant = state<Constant>();
    constant.APP_ID = settings.appId;
    // `APP_ID` is already set here, so it is available without a store page too.
    if (settings.storePage.empty()) return;
    constant.STORE_ID = constant.APP_ID;
    constant.STORE_URL = "market://details?id=" + constant.APP_ID;
    constant.LINK_SHARE = settings.storePage;
}

const Constant& Constant::get() {
    return state<Constant>();
}

}  // namespace vrillo
