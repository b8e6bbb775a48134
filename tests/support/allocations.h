#pragma once

#include <cstddef>

namespace vrillo {

/// How often this thread has called `operator new`. Take it before and after what is measured.
std::size_t allocationCount();

}  // namespace vrillo
