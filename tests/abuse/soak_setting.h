#pragma once

#include <cstdlib>

namespace vrillo {

/// A number from the environment, set by tools/soak.sh for the long run; the fallbacks make the short one.
inline int soakSetting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

}  // namespace vrillo
