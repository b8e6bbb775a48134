#pragma once

#include <string>
#include <vector>

#include "core/dialogs/dialog.h"
#include "economy/store/diamond_store.h"
#include "economy/store/item_buy_diamond.h"

namespace vrillo {

class Image;
class ItemGetDiamondFree;
class LocalizedMappingText;

/// The diamond store. Screens open it through `DiamondStore`.
class DialogDiamondStoreScript : public Dialog {
public:
    static constexpr float minDialogHeight = 800;
    static constexpr float maxDialogHeight = 1400;

    /// The free row, then the packs.
    Object verticleGroup;
    Object title;
    Handle<LocalizedMappingText> requireTitle;
    Handle<ItemGetDiamondFree> itemDiamondFree;
    Handle<Image> touchBlocker;
    Template prefabItemDiamond;
    Action closeCallback;

    RequirementType requirementType = RequirementType::CONTINUE_PLAY;
    /// 0 for no requirement.
    int requiredDiamond = 0;
    /// The back key does nothing while a reward is on its way.
    bool holdsBackKey = false;

    void setDefault();
    void setListener(Action onStoreClosed) { closeCallback = std::move(onStoreClosed); }
    void setRequirement(RequirementType type, int price);
    /// After a credit: closes the store when the price is covered.
    void updateRequirement();

    // For a purchase service, of which the game has none. It would credit the pack itself.
    void initItemDiamond(const ListIAPDiamondData& packs);
    void onPurchaseSuccess(const std::string& productId, Action callback = {});

    void onStart() override;
    bool onBackPress() override { return !holdsBackKey && Dialog::onBackPress(); }
    using Dialog::closeDialog;
    void closeDialog(Action onComplete) override;

protected:
    void removeSelf() override;

private:
    int missingDiamonds() const;
    void runEffectCollectingDiamond(Object row, Action callback);

    std::string lastScreen_;
    std::vector<Handle<ItemBuyDiamond>> listItems_;
};

void buildDiamondStoreScene(Object root);

}  // namespace vrillo
