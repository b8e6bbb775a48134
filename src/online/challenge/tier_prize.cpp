/*
 * Turns a tier's index into its prize's name, colour and picture; in each function isBoxClass()
 * chooses between the gift box tables and the diamond form.
 */
#include "online/challenge/tier_prize.h"

#include <array>

#include "core/ui/kit/kit.h"
#include "economy/rewards/gift_box_tiers.h"
#include "economy/rewards/reward_art.h"

namespace vrillo::TierPrize {

std::string name(SeasonStanding::Tiers tiers, int index) {
    return isBoxClass(index) ? GIFT_BOX_TIERS.at(index).name : fmt::format("x{}", tiers[index].diamond);
}

Color color(int index) {
    constexpr std::array BOX_COLORS{Color::hex(0xD9C2FF), Palette::GOLD, Color::hex(0xC9D6F5)};
    return isBoxClass(index) ? BOX_COLORS.at(index) : Palette::CYAN;
}

Object addPicture(Object parent, int index, const Placement& place) {
    // Five diamonds for the fourth tier, and two fewer for each one after it.
    constexpr int FOURTH_TIER = 3;
    // Index 3 gives 5 diamonds, index 4 gives 3 and index 5 gives 1.
    if (!isBoxClass(index)) return RewardArt::diamondPile(parent, 5 - 2 * (index - FOURTH_TIER), place);
    return parent->addChild("Box", place)->add<Image>(RewardArt::giftBox(index))->object();
}

}  // namespace vrillo::TierPrize
