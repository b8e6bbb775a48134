#pragma once

#include "core/ui/kit/style.h"

/// The tools are drawn over every screen of the game, and under the loading indicator.
namespace vrillo::DevOrder {

inline constexpr int BENCH_GROUND = DrawOrder::SCREEN + 40;
inline constexpr int BENCH_CAMERA = BENCH_GROUND + 1;
inline constexpr int BENCH_CONTROLS = BENCH_GROUND + 2;
inline constexpr int LOG = BENCH_GROUND + 10;
inline constexpr int PANEL = BENCH_GROUND + 20;

}  // namespace vrillo::DevOrder
