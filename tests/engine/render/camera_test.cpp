/*
 * Sets up small scenes, captures them and reads single pixels or the covered area. The fixture's
 * camera stands at z = -9.6 and looks along +z, so that a point on the plane z = 0 is found by
 * multiplying its x and y by 100. Other depths are converted by the camera itself or by working
 * out the perspective.
 */
#include "engine/render/camera.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/showcase_course.h"

namespace vrillo {
namespace {

class CameraTest : public RenderTest {
protected:
    /// At this distance, with a field of view of 90 degrees, a world unit is 100 canvas units.
    static constexpr float STAGE = 9.6F;

    CameraTest() { camera->fieldOfView = 90; }

    static Object placed(Vec3 position) {
        const Object object = makeObject();
        object->setLocalPosition(position);
        return object;
    }

    Handle<Camera> camera = placed({0, 0, -STAGE})->add<Camera>();
};

TEST_F(CameraTest, ProjectsToTheScreenAndBack) {
    // Screen points are in pixels, half as many as canvas units, and count from the lower left:
    // 270 + 50 and 480 + 100. The third number is the distance from the camera.
    EXPECT_LT(glm::distance(camera->worldToScreen({1, 2, 0}), Vec3(320, 580, STAGE)), 0.01F);
    camera->object()->setLocalEuler({6, 20, 45});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_LT(glm::distance(camera->screenToWorld(camera->worldToScreen({1, 2, 3})), Vec3(1, 2, 3)), 0.001F);
    }
}

TEST_F(CameraTest, NearHidesFarAndLayersChooseTheCamera) {
    placed({0, 0, 0})->add<MeshRenderer>(Mesh::box(), Material::unlit(RED));
    placed({0, 0, 1})->add<SpriteRenderer>(Sprite(), Vec2(4), GREEN);
    const Object other = placed({0, 0, 50});
    other->layer = 7;
    other->add<MeshRenderer>(Mesh::quad(Vec2(100)), Material::unlit(BLUE));
    camera->cullingMask = ~(1U << 7U);
    capture();
    // The box ends 50 units from the centre. Beyond it the sprite behind shows, up to about 181
    // units, since it is 10.6 away: 2 * 960 / 10.6. At 300 the blue quad would show if the mask
    // let layer 7 through.
    EXPECT_THAT(at(0, 0), LooksLike(RED));
    EXPECT_THAT(at(100, 0), LooksLike(GREEN));
    EXPECT_THAT(at(300, 0), LooksLike(BLACK));

    // This camera sees layer 7 alone, and its picture must cover that of the first.
    placed({0, 0, 0})->add<Camera>(1)->cullingMask = 1U << 7U;
    capture();
    EXPECT_THAT(at(0, 0), LooksLike(BLUE));
}

TEST_F(CameraTest, ABallHasASmoothOutlineAndIsLitFromTheUpperLeft) {
    const MaterialRef material = Material::unlit();
    placed({0, 0, 0})->add<MeshRenderer>(Mesh::sphere(4), material);
    capture();
    // Perspective shows a ball larger than its radius, because the outline is where lines of sight
    // touch it. Here that is 102.2 pixels instead of 100, which adds about 1400 to the area, more
    // than the tolerance.
    const double radius = 480 * std::tan(std::asin(2 / STAGE));
    EXPECT_NEAR(coverage().first, PI * radius * radius, 500);
    EXPECT_GT(coverage().second, 4 * radius);

    material->lit = true;
    capture();
    EXPECT_GT(at(-100, 100).r, at(100, -100).r + 0.3F);
}

TEST_F(CameraTest, ASlabHasAnEdgeAndDarkerSidesAndFadesEvenWhenItStartsBehindTheCamera) {
    const MaterialRef material = Material::slab(GREEN);
    material->edgeWidth = 0.1F;
    material->fade = {20, 40};
    // The slab reaches from z = -100 to 100, past the camera at -9.6, so its near part has to be
    // cut off before it is projected. Its top is at y = -3 and its right side at x = -2.
    const Object slab = placed({-3, -3.5F, 0});
    slab->setLocalScale({2, 1, 200});
    slab->add<MeshRenderer>(Mesh::box(), material);
    capture();
    const auto seen = [&](Vec3 point) { return at(camera->worldToCanvas(point).x, camera->worldToCanvas(point).y); };
    EXPECT_THAT(seen({-3, -3, 0}), LooksLike(GREEN));
    EXPECT_GT(seen({-2, -3, -2}).r, 0.8F);
    EXPECT_THAT(seen({-2, -3.5F, 0}), LooksLike(GREEN * material->sideTint));
    // This point is 30 away from the camera, halfway through the fade from 20 to 40, so half of
    // the green is left. The next one is 49.6 away and has faded out.
    EXPECT_THAT(seen({-3, -3, 30 - STAGE}), LooksLike(Color{0, 0.5F, 0}));
    EXPECT_THAT(seen({-3, -3, 40}), LooksLike(BLACK));
}

TEST_F(CameraTest, ATrailFollowsItsObjectAndDiesAway) {
    const Object ball = placed({-3, 0, 0});
    // With a white end the tail stays bright up to its last point, so its length can be measured.
    ball->add<TrailRenderer>()->endColor = WHITE;
    for (int frame = 0; frame <= 60; ++frame) {
        ball->setLocalX(-3 + 0.1F * static_cast<float>(frame));
        step();
    }
    capture();
    EXPECT_THAT(at(280, 0), LooksLike(WHITE));
    EXPECT_THAT(at(20, 0), LooksLike(WHITE));
    // The ball has gone from x = -3 to 3 in steps of 0.1. White at 0.2 and black at -0.2 mean that
    // the trail holds about the last 30 steps.
    EXPECT_THAT(at(-20, 0), LooksLike(BLACK));
    wait(1);
    capture();
    EXPECT_LT(coverage().first, 1);
}

TEST_F(CameraTest, ParticlesKeepTheirRateAndLeaveTheGamesGeneratorAlone) {
    Random::seed(5);
    const auto sparks = makeObject()->add<ParticleSystem>(ParticleSettings{.burst = 10, .rate = 20, .duration = 2});
    sparks->play();
    EXPECT_EQ(sparks->particleCount(), 10);
    wait(1.5);
    // By now 10 + 1.5 * 20 = 40 particles have been sent out; about 20 remain because the older
    // ones have died.
    EXPECT_NEAR(sparks->particleCount(), 20, 1);
    wait(2);
    EXPECT_FALSE(sparks->isPlaying());

    // The sparks have run since the seed was set. If they had drawn from the game's generator,
    // this would not be the first value after seed 5.
    const float next = Random::value();
    Random::seed(5);
    EXPECT_EQ(next, Random::value());
}

TEST_F(CameraTest, AClonedCourseDrawsLikeItsOriginalInFewCalls) {
    camera->setEnabled(false);
    const Object course = makeObject();
    addShowcaseCourse(course);
    course->find("Streaks")->setActive(false);
    capture();
    const Bytes original = picture.pixels;
    EXPECT_GT(coverage().first, 1000);
    EXPECT_LE(renderer.prepare().drawCalls, 10);

    course->clone(course->parent());
    // The original goes away with the next step, so that the second picture shows the clone alone.
    course->destroy();
    step();
    capture();
    // Compared with == inside EXPECT_TRUE, as EXPECT_EQ would try to print both pictures on
    // failure.
    EXPECT_TRUE(picture.pixels == original);
}

}  // namespace
}  // namespace vrillo
