#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace vrillo {

class AnimationCube;

/// The platforms made from one template. A platform is free again once it has been deactivated.
class PlatformPool {
public:
    Template prefab;

    /// An active platform under `parent`, the last among its siblings.
    Handle<AnimationCube> take(Object parent);
    /// The active platform of that number, if any.
    Handle<AnimationCube> find(int number) const;
    int activeCount() const;
    int size() const { return static_cast<int>(platforms_.size()); }

    void deactivateAll();
    void destroyAll();

private:
    std::vector<Handle<AnimationCube>> platforms_;
};

}  // namespace vrillo
