/*
 * Keeps a pool of bars ahead of the ball. Once a second a routine switches off those that are too
 * far from it, then places free ones until the number in use is back at the field size. Bars are
 * switched off and reused, not destroyed, and between passes each one drifts along its own forward
 * axis.
 */
#include "gameplay/visuals/backdrops/cube_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

constexpr int FIELD_SIZE = 11;
// Distances from the run axis, and ahead of the ball.
constexpr float FIELD_REACH = 10;
constexpr float COURSE_REACH = 5;
constexpr int NEAREST = 30;
constexpr int FARTHEST = 80;

bool isInUse(Object cube) {
    return cube->activeSelf();
}

}  // namespace

Vec2 GalaxyBackGround2::clearOfCourse(Vec2 spot) {
    return std::max(std::abs(spot.x), std::abs(spot.y)) <= COURSE_REACH ? spot + COURSE_REACH : spot;
}

Routine GalaxyBackGround2::topUp() {
    while (true) {
        // A restart takes the ball far back, and leaves the whole field out of sight.
        for (const Object cube : listCube) {
            if (std::abs(cube->worldPosition().z - PlayerParent->worldPosition().z) > FARTHEST) cube->setActive(false);
        }
        // Each spawn leaves one more cube active, so the count is taken once and then stepped:
        // with 8 in use, three are placed.
        for (auto count = std::ranges::count_if(listCube, isInUse); count < FIELD_SIZE; ++count) spawnCube();
        co_await seconds(1);
    }
}

void GalaxyBackGround2::spawnCube() {
    const Object cube = takeFreeCube();
    const Vec2 spot{random_.range(-FIELD_REACH, FIELD_REACH), random_.range(-FIELD_REACH, FIELD_REACH)};
    const auto ahead = static_cast<float>(random_.range(NEAREST, FARTHEST));
    cube->setWorldPosition({clearOfCourse(spot), PlayerParent->worldPosition().z + ahead});
    cube->setActive(true);
}

Object GalaxyBackGround2::takeFreeCube() {
    // The pool grows only when no cube is free. The random size is given once, so a reused cube
    // keeps its shape.
    const auto free = std::ranges::find_if_not(listCube, isInUse);
    if (free != listCube.end()) return *free;
    const Object cube = listCube.emplace_back(instantiate(platformPrefab, cubeGroup, "bgCube"));
    cube->setLocalScale({random_.range(0.03F, 0.08F), random_.range(0.03F, 0.08F), random_.range(0.2F, 0.6F)});
    return cube;
}

void BgCubeScript::onFrame() {
    const float way = GameManager::bgCubeSpeed() * deltaSpeed * Time::delta();
    object()->setWorldPosition(object()->worldPosition() - object()->forward() * way);
}

}  // namespace vrillo
