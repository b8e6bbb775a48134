/*
 * Hands out platforms and reuses them by their active flag alone, so deactivating a platform is
 * all it takes to give it back, and the pool grows only when none is free.
 */
#include "gameplay/course/platform_pool.h"

#include <algorithm>

#include "gameplay/course/animation_cube.h"
#include "gameplay/course/items.h"

namespace vrillo {
namespace {

bool isActive(Handle<AnimationCube> platform) {
    return platform->object()->activeSelf();
}

}  // namespace

Handle<AnimationCube> PlatformPool::take(Object parent) {
    const auto free = std::ranges::find_if_not(platforms_, isActive);
    if (free == platforms_.end()) return platforms_.emplace_back(instantiate(prefab, parent)->get<AnimationCube>());
    // Pick-ups left active by the platform's last use would otherwise come back with it.
    ItemManager::takeBack((*free)->object());
    (*free)->object()->setActive(true);
    (*free)->object()->setSiblingIndex(-1);
    return *free;
}

Handle<AnimationCube> PlatformPool::find(int number) const {
    for (const auto& platform : platforms_) {
        // A free platform may still carry the number of its last use, so the number alone isn't
        // enough.
        if (platform->number == number && isActive(platform)) return platform;
    }
    return {};
}

int PlatformPool::activeCount() const {
    return static_cast<int>(std::ranges::count_if(platforms_, isActive));
}

void PlatformPool::deactivateAll() {
    for (const auto& platform : platforms_) platform->object()->setActive(false);
}

void PlatformPool::destroyAll() {
    deactivateAll();
    for (const auto& platform : platforms_) platform->object()->destroy();
    platforms_.clear();
}

}  // namespace vrillo
