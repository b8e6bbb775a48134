#pragma once

#include <string_view>

namespace vrillo {

struct BallData;

/// Pays for the ball and says whether it was bought now. A short balance opens the diamond store instead, which is
/// reported with this location; a ball that is owned already is left alone.
bool buyBall(BallData& ball, std::string_view location);

}  // namespace vrillo
