#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace vrillo {

/// Buttons that a screen moves in and out together.
struct FlyingButton {
    std::vector<Object> buttons;
};

}  // namespace vrillo
