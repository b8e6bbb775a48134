#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"
#include "online/challenge/season_standing.h"

/// How a tier's prize looks: a gift box for each of the first three, a heap of diamonds for the others.
namespace vrillo::TierPrize {

/// Such as "Golden Box" or "x50".
std::string name(SeasonStanding::Tiers tiers, int index);
Color color(int index);
/// Give it a square place.
Object addPicture(Object parent, int index, const Placement& place);

}  // namespace vrillo::TierPrize
