#pragma once

#include <array>

#include "core/localisation/phrase.h"

namespace vrillo {

struct GiftBoxTier {
    const char* name;
    Phrase description;
    int fewestDiamonds;
    int mostDiamonds;
};

/// By box class, which is also the index of the challenge's reward tier that gives the box.
inline constexpr std::array<GiftBoxTier, 3> GIFT_BOX_TIERS{
    {{"Platinum Box", "platinum_box_description"_phrase, 350, 500},
     {"Golden Box", "golden_box_description"_phrase, 200, 300},
     {"Silver Box", "silver_box_description"_phrase, 100, 150}}};

constexpr bool isBoxClass(int index) {
    return index >= 0 && index < std::ssize(GIFT_BOX_TIERS);
}

}  // namespace vrillo
