/*
 * Lays out the showcase's course: a camera, rolled platforms with disc marks, a striped ball with
 * its shadow, and a stream of particles. All of it hangs from one parent and shares its axes, with
 * z running along the course. The platforms' tops lie TUBE_RADIUS away from the z axis, and the
 * ball, its shadow and the marks take their heights from the same constant, so they follow when it
 * changes.
 */
#include "support/showcase_course.h"

#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace vrillo {
namespace {

/// The platforms lie on a tube around the camera's axis.
constexpr float TUBE_RADIUS = 3;
constexpr float THICKNESS = 0.3F;
constexpr float BALL_DIAMETER = 1;

// `roll` is in degrees about the z axis, `z` is the middle of the slab and `length` its extent
// along z: {0, 5, 3} reaches from 3.5 to 6.5.
struct Slab {
    float roll;
    float z;
    float length;
};

constexpr std::array<Slab, 8> SLABS{
    {{0, -1, 6}, {0, 5, 3}, {45, 3.5F, 3}, {-45, 11, 3}, {-90, 15, 3}, {-90, 19, 3}, {-135, 22, 3}, {-135, 27, 3}}};

void addDecal(Object parent, Vec3 position, const Sprite& sprite, float size, Color color) {
    const Object decal = parent->addChild("Decal");
    decal->setLocalPosition(position);
    // A quarter turn about x lays the upright sprite flat, along the top of a platform.
    decal->setLocalEuler({90, 0, 0});
    decal->add<SpriteRenderer>(sprite, Vec2(size), color);
}

void addPlatforms(Object parent) {
    const MeshRef box = Mesh::box();
    const MaterialRef material = Material::slab(Color::hex(0x36C9F2));
    for (const Slab& slab : SLABS) {
        const Object platform = parent->addChild("Platform");
        // The roll belongs to a holder on the axis, so the body below it swings around the tube
        // instead of turning on the spot.
        platform->setLocalEuler({0, 0, slab.roll});
        const Object body = platform->addChild("Body");
        // Half the thickness beyond the radius: the centre is at -3.15, which puts the top of a
        // unit box at -3.
        body->setLocalPosition({0, -TUBE_RADIUS - THICKNESS / 2, slab.z});
        body->setLocalScale({2.2F, THICKNESS, slab.length});
        body->add<MeshRenderer>(box, material);
        // The slab that starts before the ball has its middle at -1 and gets no marks.
        if (slab.z < 0) continue;
        // Marks hang from the platform, as the body's uneven scale would stretch them. The faint
        // disc shows as a rim of (1.2 - 0.7) / 2 = 0.25 around the solid one.
        addDecal(platform, {0, -TUBE_RADIUS, slab.z}, Sprites::disc(), 1.2F, WHITE.withAlpha(0.35F));
        addDecal(platform, {0, -TUBE_RADIUS, slab.z}, Sprites::disc(), 0.7F, WHITE);
    }
}

void addBall(Object parent) {
    // Only `uv.y` matters, so four pixels of width are enough. The cosine runs through five
    // periods: orange at 0, white at 0.1, orange again at 0.2. The factor 6 with the clamp keeps
    // the blend between them narrow.
    const Picture stripes = Picture::paint(
        4, 256, [](Vec2 uv) { return mix(WHITE, Color::hex(0xFF8A2C), clamp01(0.5F + 6 * std::cos(uv.y * 10 * PI))); });
    const Object ball = parent->addChild("Ball");
    // Half a diameter above the platform's top: the centre is at -2.5 and the ball touches at -3.
    ball->setLocalPosition({0, BALL_DIAMETER / 2 - TUBE_RADIUS, 0});
    ball->setLocalEuler({0, 0, 10});
    ball->add<MeshRenderer>(Mesh::sphere(BALL_DIAMETER), Material::shaded(WHITE, Texture::make(stripes)));
    // A child of the parent, not of the ball, whose tilt would lift the shadow off the platform.
    addDecal(parent, {0, -TUBE_RADIUS, 0}, Sprites::disc(), 1.1F, BLACK.withAlpha(0.3F));
}

void addStreaks(Object parent) {
    const Object streaks = parent->addChild("Streaks");
    streaks->setLocalZ(30);
    // At speed 15 for 2 seconds a streak covers 30 units, from about z = 30 to about 0. At 20 a
    // second, some 40 are alive at once.
    streaks->add<ParticleSystem>(ParticleSettings{.rate = 20,
                                                  .prewarm = true,
                                                  .shape = ParticleSettings::Shape::Box,
                                                  .box = {30, 30, 10},
                                                  .direction = {0, 0, -1},
                                                  .lifetime = 2,
                                                  .speed = 15,
                                                  .size = 0.1F,
                                                  .fadeIn = 0.3F,
                                                  .stretch = 0.3F});
}

}  // namespace

void addShowcaseCourse(Object parent) {
    const Object camera = parent->addChild("Camera");
    camera->setLocalZ(-10);
    camera->setLocalEuler({6, 0, 0});
    camera->add<Camera>();
    addPlatforms(parent);
    addBall(parent);
    addStreaks(parent);
}

}  // namespace vrillo
