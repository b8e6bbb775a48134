/*
 * Runs the diamond store dialog, either as a plain shop or with a price the player is short of.
 * With a requirement set, the title shows the missing amount, and each credit has to be followed
 * by `updateRequirement`, which closes the store once nothing is missing. A purchase blocks
 * touches, flies diamonds out of the bought row, checks the requirement when the first one lands
 * and frees touches at the last. While open, the store replaces the game's current scene name and
 * puts the old one back on removal.
 */
#include "economy/store/dialog_diamond_store_script.h"

#include <algorithm>
#include <utility>

#include "core/app/game_system.h"
#include "core/localisation/localized_text.h"
#include "core/profile/user.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/style.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/rewards/diamond_collecting.h"
#include "economy/store/item_get_diamond_free.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

constexpr float COLLECT_DELAY = 0.5F;

}  // namespace

void DialogDiamondStoreScript::onStart() {
    Dialog::onStart();
    // The exchange saves the name of the screen below in the same step; `removeSelf` restores it.
    lastScreen_ = std::exchange(GameSystem::currentScene(), "ShopDiamond");
}

void DialogDiamondStoreScript::setDefault() {
    title->setActive(true);
    requireTitle->object()->setActive(false);
}

void DialogDiamondStoreScript::setRequirement(RequirementType type, int price) {
    requirementType = type;
    requiredDiamond = price;
    title->setActive(false);
    requireTitle->object()->setActive(true);
    requireTitle->updateValues({std::to_string(missingDiamonds())});
}

int DialogDiamondStoreScript::missingDiamonds() const {
    // Never negative: a price of 300 with 250 diamonds misses 50, and with 320 misses 0.
    return std::max(0, requiredDiamond - User::main().diamonds());
}

void DialogDiamondStoreScript::updateRequirement() {
    // Without this return a plain store, which also misses 0 diamonds, would close after any
    // credit.
    if (requiredDiamond <= 0) return;
    requireTitle->updateValues({std::to_string(missingDiamonds())});
    if (missingDiamonds() == 0) closeDialog();
}

void DialogDiamondStoreScript::closeDialog(Action /*onComplete*/) {
    // `closeCallback` is handed to the base as the completion of the closing, so the listener is
    // told whichever way `closeDialog` was reached.
    Dialog::closeDialog([this] { callIfSet(closeCallback); });
}

void DialogDiamondStoreScript::removeSelf() {
    GameSystem::currentScene() = lastScreen_;
    Dialog::removeSelf();
}

void DialogDiamondStoreScript::initItemDiamond(const ListIAPDiamondData& packs) {
    // An empty list leaves the rows already shown in place.
    if (packs.products.empty()) return;
    // The list is emptied before it is refilled, so no handle to a destroyed row stays in it.
    for (const auto& item : std::exchange(listItems_, {})) item->object()->destroy();

    float height = minDialogHeight;
    for (const ItemDiamondData& pack : packs.products) {
        const Object row = instantiate(prefabItemDiamond, verticleGroup, pack.productId);
        listItems_.push_back(row->get<ItemBuyDiamond>());
        listItems_.back()->setData(pack);
        height += row->height() + Metrics::GAP;
    }
    // The height grows with the rows up to the cap: four packs of 170 add 680 to 800 even before
    // the gaps, so the dialog stops at 1400.
    setBackgroundHeight(std::min(height, maxDialogHeight));
}

void DialogDiamondStoreScript::onPurchaseSuccess(const std::string& productId, Action callback) {
    logInfo("DialogDiamondStoreScript.onPurchaseSuccess: {}", productId);
    SoundManager::instance()->playClip(Sound::Purchase);
    const auto bought = std::ranges::find(listItems_, productId, [](auto item) { return item->data.productId; });
    // A product without a row lets the diamonds start from the free row instead.
    const Object row = bought == listItems_.end() ? itemDiamondFree->object() : (*bought)->object();

    // Blocked before the delay, so nothing can be tapped between the purchase and the last
    // landing.
    touchBlocker->blocksPointer = true;
    tween().delay(COLLECT_DELAY, [this, row, callback = std::move(callback)] {
        runEffectCollectingDiamond(row, [this, callback] {
            updateRequirement();
            callIfSet(callback);
        });
    });
}

void DialogDiamondStoreScript::runEffectCollectingDiamond(Object row, Action callback) {
    logInfo("runEffectCollectingDiamond");
    DiamondCollecting how;
    how.onFirstLanding = guarded(this, std::move(callback));
    // Holds the blocker rather than the dialog, because the first landing may already have closed
    // the store.
    how.onLastLanding = [blocker = touchBlocker] {
        DiamondUIDirector::updateAllObjects();
        if (blocker) blocker->blocksPointer = false;
    };
    const Object piles = row->findBelow("Icon Group");
    // Needs at least one active pile: `ItemBuyDiamond::setData` leaves exactly one, and the free
    // row has a single pile. A clone is handed to the effect, so the row keeps its picture.
    const Object shown = *std::ranges::find_if(piles->children(), [](Object pile) { return pile->activeSelf(); });
    collectDiamonds(shown->clone(piles), std::move(how));
}

}  // namespace vrillo
