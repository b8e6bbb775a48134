/*
 * Changes the main user's diamond balance and keeps the price of a continue in shared state. An
 * accepted change is stored through `User::setDiamonds` and then passed to `Upward::online`. The
 * price starts at its default and doubles with each `updateDiamondNeedContinue` until it is reset.
 */
#include "core/profile/diamond.h"

#include <algorithm>
#include <limits>

#include "core/app/upward.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "engine/base/state.h"

namespace vrillo::Diamond {
namespace {

struct ContinuePrice {
    int diamonds = DEFAULT_DIAMOND_NEED_CONTINUE;
    bool initted = false;
};

// Clamps the upper end only; the callers here never pass an amount below the range of `int`.
int saturated(std::int64_t amount) {
    return static_cast<int>(std::min<std::int64_t>(amount, std::numeric_limits<int>::max()));
}

}  // namespace

bool updateUserDiamond(int amount) {
    User& user = User::main();
    // Added in 64 bits, as a full balance plus a credit would overflow `int`.
    const std::int64_t balance = std::int64_t{user.diamonds()} + amount;
    // With 3 diamonds, -5 would leave -2 and is refused, while -3 leaves 0 and passes.
    if (amount < 0 && balance < 0) return false;
    user.setDiamonds(saturated(balance));
    Upward::online().updateUserDiamond(amount);
    return true;
}

void init() {
    if (state<ContinuePrice>().initted) return;
    resetDiamondNeedContinue();
    // With the new pricing on, the first price is 5 * 2 = 10.
    if (RemoteConfig::getInstance().getConfigNewPricing()) updateDiamondNeedContinue();
    state<ContinuePrice>().initted = true;
}

int diamondNeedToContinue() {
    return state<ContinuePrice>().diamonds;
}

bool canContinueWithDiamond() {
    return User::main().diamonds() >= diamondNeedToContinue();
}

void resetDiamondNeedContinue() {
    state<ContinuePrice>().diamonds = DEFAULT_DIAMOND_NEED_CONTINUE;
}

void updateDiamondNeedContinue() {
    state<ContinuePrice>().diamonds = saturated(std::int64_t{diamondNeedToContinue()} * 2);
}

}  // namespace vrillo::Diamond
