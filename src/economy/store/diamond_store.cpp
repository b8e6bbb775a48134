/*
 * Opens the diamond store scene at most once at a time, and passes a price and a closing callback
 * to its dialog when it has loaded.
 */
#include "economy/store/diamond_store.h"

#include <optional>

#include "core/settings/scene_helper.h"
#include "economy/store/dialog_diamond_store_script.h"
#include "engine/base/state.h"

namespace vrillo::DiamondStore {
namespace {

struct Opening {
    // Stays set after loading ends, which is why `isOpen` also asks whether it is done.
    std::optional<SceneLoad> latest;
};

SceneLoad load() {
    return state<Opening>().latest.emplace(Scenes::loadAdditive(SceneHelper::SN_DIALOG_DIAMOND_STORE));
}

}  // namespace

bool isOpen() {
    const auto& latest = state<Opening>().latest;
    // The first half covers the time between the request and the loaded scene, when a second tap
    // would otherwise load another store.
    return (latest && !latest->done()) || Scenes::isLoaded(SceneHelper::SN_DIALOG_DIAMOND_STORE);
}

void open() {
    if (!isOpen()) load();
}

void openFor(RequirementType type, int price, Action onClosed) {
    // `onClosed` is dropped here and will not run for this call.
    if (isOpen()) return;
    load().then<DialogDiamondStoreScript>(Owner::game(), [type, price, onClosed = std::move(onClosed)](auto store) {
        store->setRequirement(type, price);
        store->setListener(onClosed);
    });
}

}  // namespace vrillo::DiamondStore
