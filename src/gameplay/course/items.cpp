/*
 * Places diamonds and checkpoint stars on platforms and reports each to the run when the ball
 * enters it. `ItemManager` finds a platform's pick-up by its child name, or makes it, and `putAt`
 * readies it and reveals the model after a delay. `collected_` links the delayed reveal with the
 * trigger, so a pick-up counts once per placing.
 */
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
constexpr const char* DIAMOND_NAME = "ItemDiamond";
constexpr const char* CHECKPOINT_NAME = "ItemCheckPoint";

/// The platform's own pick-up of that kind, made now if the platform came without one.
template <class T>
Handle<T> pickUpOf(Object platform, const Template& prefab, const char* name) {
    const Object item = platform->find(name);
    return item ? item->get<T>() : instantiate(prefab, platform, name)->get<T>();
}

}  // namespace

bool isBall(Object collider) {
    return collider->name() == "Sphere";
}

void Item::putAt(float offsetZ) {
    // The switch-off left waiting by an earlier collection would otherwise hide the pick-up that
    // is placed now.
    tween().killAll();
    collected_ = false;
    const Object platform = object()->parent();
    // Cancels the platform's own height: on an unscaled platform at y = -5 the local y is 1.7,
    // which is -3.3 in the world.
    object()->setLocalPosition({0, ITEM_HEIGHT - platform->worldPosition().y, offsetZ});
    object()->child(1)->setActive(false);
    object()->setActive(true);
    showAfter(HIDDEN_SECONDS);
}

void Item::showAfter(float seconds) {
    object()->child(0)->setActive(false);
    // The ball may take the pick-up before its model is shown; the model then stays hidden.
    tween().delay(seconds, [this] { object()->child(0)->setActive(!collected_); });
}

void Item::onTriggerEnter(Object other) {
    // The ball is tested first, so that another collider doesn't use up the pick-up.
    if (!isBall(other) || std::exchange(collected_, true)) return;
    reportTo(*object()->getInParents<GameManager>());
    object()->child(0)->setActive(false);
    if (showsEffect(&GameSystem::scoreGainEffect)) {
        object()->child(1)->setActive(true);
        object()->child(1)->get<ParticleSystem>()->play();
    }
    tween().delay(AFTERLIFE_SECONDS, [this] { object()->setActive(false); });
}

void ItemDiamond::reportTo(GameManager& run) {
    run.onGetItemDimond();
}

void ItemCheckPoint::reportTo(GameManager& run) {
    run.onGetCheckPointItem(noteIndex);
}

void ItemManager::equip(Object platform) const {
    for (const auto& [prefab, name] :
         {std::pair(&itemDiamondFrefab, DIAMOND_NAME), {&itemCheckFrefab, CHECKPOINT_NAME}}) {
        instantiate(*prefab, platform, name)->setActive(false);
    }
}

void ItemManager::takeBack(Object platform) {
    for (const char* name : {DIAMOND_NAME, CHECKPOINT_NAME}) {
        if (const Object item = platform->find(name)) item->setActive(false);
    }
}

void ItemManager::addNewItemDiamond(Object platform) const {
    pickUpOf<ItemDiamond>(platform, itemDiamondFrefab, DIAMOND_NAME)->putAt(0);
}

void ItemManager::addNewItemCheckPoint(Object platform, int noteIndex, float offsetZ) const {
    const auto star = pickUpOf<ItemCheckPoint>(platform, itemCheckFrefab, CHECKPOINT_NAME);
    star->noteIndex = noteIndex;
    star->putAt(offsetZ);
}

}  // namespace vrillo
