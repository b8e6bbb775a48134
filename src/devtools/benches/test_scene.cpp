/*
 * Shows platforms apart from a run: one that flies in with a perfect mark, a row of nine, and the
 * finish banner. The scene builder fills the fields of `testScene`, whose `onStart` then logs two
 * platform sizes and shows the banner. The two buttons call `testPerfectPoint`, which works on the
 * single platform, and `test`, which rebuilds the row under the component's own object.
 */
#include "devtools/benches/test_scene.h"

#include <limits>

#include "core/ui/kit/style.h"
#include "devtools/benches/bench_frame.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/course_rules.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/visuals/item_templates.h"
#include "gameplay/visuals/platform_templates.h"

namespace vrillo {
namespace {

constexpr float LAYOUT_START = -1;
// Keeps the mark just clear of the platform's top, so that the two surfaces do not coincide.
constexpr float MARK_LIFT = 0.01F;
/// How far a platform's body lies from the run axis.
constexpr float BODY_Y = -3.6F;

/// The size of the upright box around what is drawn of a platform.
Vec3 renderSize(Object platform) {
    const Object slab = platform->child(0)->child(0);
    // The limits start the wrong way round, so that the first corner replaces both of them.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vec3 corner : slab->get<MeshRenderer>()->mesh->positions) {
        // Corners are measured in world space, so the scale and the turn of the platform count
        // towards its size.
        low = glm::min(low, slab->toWorld(corner));
        high = glm::max(high, slab->toWorld(corner));
    }
    return high - low;
}

void logRenderSize(Object platform) {
    const Vec3 size = renderSize(platform);
    logError("{:g},{:g},{:g}", size.x, size.y, size.z);
}

/// Hidden until it is laid out. It has no colliders, which the ball of a run beneath the bench would meet.
void buildBenchPlatform(Object root) {
    buildPlatform(root);
    for (const auto collider : root->getAll<BoxCollider>()) collider->setEnabled(false);
    root->child(0)->setLocalY(BODY_Y);
    root->child(0)->setActive(false);
}

Object addBanner(Object stage) {
    const Object banner = instantiate(buildFinishBanner, stage, "CheckPoint");
    banner->get<Trigger>()->setEnabled(false);
    banner->setLocalPosition({0, BODY_Y, 8});
    const BannerText text = lapBanner(0);
    banner->get<EndlessCheckPoint>()->setText(text.title, text.subtitle);
    banner->get<EndlessCheckPoint>()->flag->setActive(false);
    return banner;
}

}  // namespace

void testScene::onStart() {
    logRenderSize(platform);
    // The sample hangs beside this object and not below it, so `test` does not destroy it. Its
    // body stays hidden; only its mesh is measured.
    logRenderSize(instantiate(platformPrefab, object()->parent(), "Sample"));
    checkPoint->get<EndlessCheckPoint>()->show();
}

void testScene::testPerfectPoint() {
    const auto cube = platform->get<AnimationCube>();
    // The old mark goes first, so that repeated taps do not pile marks up on the platform.
    cube->removePerfectPoint();
    perfectPoint = instantiate(comboHolderPrefab, platform, "ComboHolder");
    // Half the drawn height leads from the middle of the body to its top. With the body at -3.6
    // and a slab 1 high, the mark would lie at -3.6 + 0.5 + 0.01 = -3.09.
    perfectPoint->setLocalPosition(
        {0, platform->child(0)->localPosition().y + renderSize(platform).y / 2 + MARK_LIFT, 0});
    perfectPoint->setActive(false);
    // Handed over before `DoPosition`, so that the fly-in starts with the new mark in place.
    cube->perfectPoint = perfectPoint->get<PerfectPoint>();
    cube->DoPosition();
}

// Platforms lie end to end, each placed by its middle. The first, 3 long, runs from -1 to 2 with
// its middle at 0.5; the next, 4 long, has its middle at 4 and ends at 6. The turns add up: steps
// of 0, 1, -1 and 1 put the first four platforms at 0, 1, 0 and 1 times `LANE_ANGLE`.
void testScene::test() {
    object()->destroyChildren();
    float z = LAYOUT_START;
    float angle = 0;
    for (std::size_t index = 0; index < size.size(); ++index) {
        const auto length = static_cast<float>(size.at(index));
        angle += static_cast<float>(rotation.at(index)) * LANE_ANGLE;
        const Object laid = instantiate(platformPrefab, object(), "Platform");
        laid->setWorldPosition({0, 0, z + length / 2});
        laid->setLocalEuler({0, 0, angle});
        laid->get<AnimationCube>()->setLength(length);
        laid->child(0)->setActive(true);
        z += length;
    }
}

void buildPlatformTestScene(Object root) {
    BenchFrame frame(root, "Platforms");
    frame.camera->object()->setLocalPosition({0, 0.5F, -16});
    frame.camera->object()->setLocalEuler({8, 0, 0});

    // Platforms are white until a run has coloured them, and so is the mark.
    if (Color& color = platformMaterials().normal->color; color == WHITE) color = Palette::BLUE;

    const auto bench = frame.stage->addChild("Layout")->add<testScene>();
    bench->platformPrefab = buildBenchPlatform;
    bench->comboHolderPrefab = buildPerfectMark;
    // `onStart` uses `checkPoint` and `platform` without a check, so both must be set by the time
    // it runs.
    bench->checkPoint = addBanner(frame.stage);
    bench->platform = instantiate(buildBenchPlatform, frame.stage, "Platform");
    bench->platform->setLocalZ(-4);
    bench->platform->get<AnimationCube>()->setLength(4);
    bench->platform->child(0)->setActive(true);

    frame.addButton("PerfectPoint", "Fly in with a mark", [bench] { bench->testPerfectPoint(); });
    frame.addButton("LayOut", "Lay out nine platforms", [bench] { bench->test(); });
}

}  // namespace vrillo
