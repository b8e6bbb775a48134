#pragma once

#include <cstdint>

#include "engine/base/callback.h"

namespace vrillo {

enum class RequirementType : std::uint8_t { CONTINUE_PLAY, UNLOCK_SONG, BUY_BALL };

/// How the screens open the store. There is at most one: while it is open or loading, opening does nothing.
namespace DiamondStore {

bool isOpen();
/// For a button that offers more diamonds.
void open();
/// Shows how many diamonds are missing for this price, and closes by itself once a credit covers it. `onClosed` runs
/// at every closing, covered or not: wrap one that captures `this` in `guarded`.
void openFor(RequirementType type, int price, Action onClosed = {});

}  // namespace DiamondStore

}  // namespace vrillo
