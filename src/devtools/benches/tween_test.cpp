/*
 * Throws a ball from each new touch along a fixed path of three points, which small markers show.
 * `onFrame` picks out the touches, `throwFrom` turns the pixel into a place in the world and
 * starts the tween, and `onCompleteAnim` has the ball removed a little after it lands. Markers and
 * flights share `PATH`, so a change there moves both.
 */
#include "devtools/benches/tween_test.h"

#include <array>

#include "core/ui/kit/style.h"
#include "devtools/benches/bench_frame.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"

namespace vrillo {
namespace {

constexpr std::array PATH{Vec3(2, 2, 0), Vec3(-1, 4, 0), Vec3(0, 0, 0)};
constexpr float SHORTEST_FLIGHT = 2;
constexpr float LONGEST_FLIGHT = 4;
constexpr float LINGER_SECONDS = 1;

std::string textOf(Vec3 vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

void addBall(Object object, float diameter, Color color) {
    object->add<MeshRenderer>(Mesh::sphere(diameter, 24), Material::shaded(color));
}

void buildThrownBall(Object root) {
    addBall(root, 0.6F, Palette::PINK);
    const auto trail = root->add<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.3F;
    trail->endWidth = 0.05F;
    trail->startColor = Palette::ORANGE;
}

}  // namespace

void TweenTest::onFrame() {
    for (const Touch& pointer : Input::pointers()) {
        // Only the start of a touch counts, so holding a finger down throws one ball, and two
        // fingers throw two.
        if (pointer.phase == TouchPhase::Began) throwFrom(pointer.position);
    }
}

void TweenTest::throwFrom(Vec2 pixel) {
    // The depth is replaced by 0, the plane in which the points of `PATH` lie.
    const Vec3 world(Vec2(camera->screenToWorld(Vec3(pixel, 0))), 0);
    logInfo("world = {}, mouse = {}", textOf(world), textOf(Vec3(pixel, 0)));
    // Placed before it is created, so that a trail begins there.
    const Template placed = [this, world](Object root) {
        prefab(root);
        root->setWorldPosition(world);
        root->setLocalScale(1);
    };
    const Object thrown = instantiate(placed, object(), "Thrown");
    tween()
        .path(thrown, {PATH.begin(), PATH.end()}, Random::range(SHORTEST_FLIGHT, LONGEST_FLIGHT))
        .ease(Ease::InQuad)
        .onComplete([thrown] { onCompleteAnim(thrown); });
}

void TweenTest::onCompleteAnim(Object thrown) {
    // The ball is kept for a moment so that its trail, whose `time` is 1 as well, can run out
    // before both vanish.
    thrown->destroyAfter(LINGER_SECONDS);
}

void buildTweenTestScene(Object root) {
    const BenchFrame frame(root, "Tweens");
    frame.addHint("Tap anywhere to throw a ball through the three points.");
    // Without perspective, a point's place on the screen does not depend on its depth, so a ball
    // starts under the finger although `throwFrom` drops the depth.
    frame.camera->orthographic = true;
    frame.camera->orthographicSize = 7;
    frame.camera->object()->setLocalZ(-10);
    for (const Vec3 point : PATH) {
        const Object marker = frame.stage->addChild("Waypoint");
        marker->setLocalPosition(point);
        addBall(marker, 0.2F, Palette::CYAN);
    }

    // Thrown balls become children of this object, and it has to be below the stage for the bench
    // camera to see them.
    const auto thrower = frame.stage->addChild("Thrower")->add<TweenTest>();
    thrower->prefab = buildThrownBall;
    thrower->camera = frame.camera;
}

}  // namespace vrillo
