#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace vrillo {

/// Keeps thin bars scattered in the space ahead of the ball.
class GalaxyBackGround2 : public Component {
public:
    /// Every cube made so far, in use or not.
    std::vector<Object> listCube;
    /// Carries a `BgCubeScript`, and a collider for the recycling trigger.
    Template platformPrefab;
    Object PlayerParent;
    Object cubeGroup;

    /// Moves a spot across the run axis out of the square that the course takes.
    static Vec2 clearOfCourse(Vec2 spot);

    void onStart() override { startRoutine(topUp()); }

private:
    Routine topUp();
    void spawnCube();
    Object takeFreeCube();

    RandomStream random_ = Random::newStream();
};

/// Drifts towards the ball, faster with each combo level.
class BgCubeScript : public Component {
public:
    float deltaSpeed = Random::newStream().range(1.5F, 2.5F);

    void onFrame() override;
};

}  // namespace vrillo
