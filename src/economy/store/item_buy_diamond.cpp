/*
 * Fills one pack row with its amount, price text and the pile that matches its size.
 */
#include "economy/store/item_buy_diamond.h"

#include <utility>

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "engine/ui/text.h"

namespace vrillo {

void ItemBuyDiamond::setData(ItemDiamondData pack) {
    data = std::move(pack);
    textValue->setText(fmt::format("X{}", data.diamond));
    textPrice->setText(data.priceString);
    // Any index other than 0 or 1 means the large pile, so 7 and -1 both give child 2 and exactly
    // one pile stays active.
    const int pile = data.index == 0 || data.index == 1 ? data.index : 2;
    for (int i = 0; i < iconGroups->childCount(); ++i) iconGroups->child(i)->setActive(i == pile);
}

void ItemBuyDiamond::onClickButtonBuy() {
    SoundManager::playSoundOnClick();
}

}  // namespace vrillo
