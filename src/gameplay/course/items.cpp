#include "gameplay/course/items.h"

#include <utility>

#include "engine/render/particle_system.h"
#include "gameplay/run/effects.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

constexpr float ITEM_HEIGHT = -3.3F;
constexpr float HIDDEN_SECONDS = 1;
constexpr float AFTERLIFE_SECONDS = 2;

Object addItemToParrent(Object platform, const Template& prefab, const char* name, float offsetZ) {
    const Object item = instantiate(prefab, platform, name);
    item->setLocalPosition({0, ITEM_HEIGHT - platform->worldPosition().y, offsetZ});
    item->get<Item>()->showAfter(HIDDEN_SECONDS);
    return item;
}

}  // namespace

bool isBall(Object collider) {
    return collider->name() == "Sphere";
}

void Item::showAfter(float seconds) {
    object()->child(0)->setActive(false);
    tween().delay(seconds, [this] { object()->child(0)->setActive(!collected_); });
}

void Item::onTriggerEnter(Object other) {
    if (!isBall(other) || std::exchange(collected_, true)) return;
    reportTo(*object()->getInParents<GameManager>());
    object()->child(0)->setActive(false);
    if (showsEffect(&GameSystem::scoreGainEffect)) {
        object()->child(1)->setActive(true);
        object()->child(1)->get<ParticleSystem>()->play();
    }
    object()->destroyAfter(AFTERLIFE_SECONDS);
}

void ItemDiamond::reportTo(GameManager& run) {
    run.onGetItemDimond();
}

void ItemCheckPoint::reportTo(GameManager& run) {
    run.onGetCheckPointItem(noteIndex);
}

void ItemManager::addNewItemDiamond(Object platform) const {
    addItemToParrent(platform, itemDiamondFrefab, "ItemDiamond", 0);
}

void ItemManager::addNewItemCheckPoint(Object platform, int noteIndex, float offsetZ) const {
    addItemToParrent(platform, itemCheckFrefab, "ItemCheckPoint", offsetZ)->get<ItemCheckPoint>()->noteIndex =
        noteIndex;
}

}  // namespace vrillo
