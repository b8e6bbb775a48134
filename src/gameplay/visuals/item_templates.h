#pragma once

#include "engine/base/handle.h"

namespace vrillo {

void buildDiamondItem(Object root);
void buildCheckPointItem(Object root);
/// Its origin lies in the platform's body.
void buildFinishBanner(Object root);

}  // namespace vrillo
