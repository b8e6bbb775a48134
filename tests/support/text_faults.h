#pragma once

#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace vrillo {

/// A line for each text below `screen` that is cut, too small to read, partly off the screen, over another one, or
/// still English in another language. Lists are checked to their ends, as if they had been scrolled.
std::vector<std::string> textFaultsOf(Object screen);

}  // namespace vrillo
