#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace vrillo {

/// A lit picture of the ball with this `iconName`, which fills its square.
inline Sprite ballPreview(const std::string& iconName) {
    return Sprites::get("balls/preview/" + iconName);
}

}  // namespace vrillo
