#pragma once

#include <string_view>

namespace vrillo {

/// A function of one of the game's own modules, which lie in its `lib` folder. The module is loaded on first use and
/// never unloaded, since what it made runs on its code; loading it brings its libraries, which takes a while. Null,
/// with the reason logged, when it cannot be loaded.
void* moduleFunction(std::string_view module, const char* function);

}  // namespace vrillo
