#pragma once

#include "engine/scene/scenes.h"

namespace vrillo {

class Camera;

/// Throws an object along a path from wherever the pointer goes down.
class TweenTest : public Component {
public:
    Template prefab;
    Handle<Camera> camera;

    static void onCompleteAnim(Object thrown);

    void onFrame() override;

private:
    void throwFrom(Vec2 pixel);
};

void buildTweenTestScene(Object root);

}  // namespace vrillo
