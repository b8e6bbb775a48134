#include "core/settings/constant.h"

#include "core/settings/builtin_settings.h"
#include "engine/base/state.h"

namespace vrillo {

void Constant::initPlatformBaseConstants() {
    Constant& constant = state<Constant>();
    constant.APP_ID = builtinSettings().appId;
    constant.LINK_SHARE = constant.STORE_URL;
}

const Constant& Constant::get() {
    return state<Constant>();
}

}  // namespace vrillo
