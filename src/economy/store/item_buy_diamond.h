#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

class Text;

/// One pack of diamonds.
struct ItemDiamondData {
    int diamond = 0;
    float multiples = 1;
    float price = 0;
    std::string priceString;
    std::string productId;
    /// Its pile: 0 small, 1 middling, any other value large.
    int index = 0;
};

struct ListIAPDiamondData {
    std::vector<ItemDiamondData> products;
};

class ItemBuyDiamond : public Component {
public:
    Handle<Text> textValue;
    Handle<Text> textPrice;
    /// Its three children are the piles.
    Object iconGroups;
    ItemDiamondData data;

    void setData(ItemDiamondData pack);
    static void onClickButtonBuy();
};

}  // namespace vrillo
