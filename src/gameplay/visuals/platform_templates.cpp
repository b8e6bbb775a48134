/*
 * Builds the platforms, the glow of a landing and the mark for a perfect hit. Both kinds of
 * platform go through one builder and differ in the material they pass. The slab mesh and the
 * materials are kept in shared state, so a change made through platformMaterials() shows on all
 * platforms that use that material. Flat sprites are turned 90 degrees about x, which makes their
 * own negative z point up, and sparks fly that way.
 */
#include "gameplay/visuals/platform_templates.h"

#include "core/settings/remote_config.h"
#include "engine/base/state.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/visuals/effect_sprites.h"
#include "gameplay/visuals/platform_trim.h"

namespace vrillo {
namespace {

constexpr Vec3 PLATFORM_SIZE{2.2F, 0.3F, 1};
constexpr DistanceFade COURSE_FADE{20, 75};
constexpr Color SPARK_GOLD = Color::hex(0xFFE08A);
/// Out of a sprite that has been turned to lie flat.
constexpr Vec3 OUT_OF_SPRITE{0, 0, -1};

/// A box that deepens in colour towards its near end and its underside.
MeshRef makeSlab() {
    MeshRef box = Mesh::box();
    box->colors.clear();
    // One colour for each corner, in the order of the positions. The two tints multiply: a near
    // corner on the underside gets 0.9 times 0.7, or 0.63, of its red, while a far one on top
    // stays white.
    for (const Vec3 corner : box->positions) {
        const Color lengthwise = corner.z < 0 ? Color{0.9F, 0.76F, 0.9F} : WHITE;
        box->colors.push_back(corner.y < 0 ? lengthwise * Color{0.7F, 0.7F, 0.85F} : lengthwise);
    }
    return box;
}

struct PlatformMesh {
    MeshRef slab = makeSlab();
};

MaterialRef makeBodyMaterial() {
    MaterialRef material = Material::slab(WHITE);
    material->sideTint = {0.72F, 0.6F, 0.8F};
    material->edgeWidth = 0.035F;
    material->fade = COURSE_FADE;
    return material;
}

Object addSlab(Object root, const char* name, const MaterialRef& material) {
    const Object solid = root->addChild(name);
    // Sizes the collider and the visible slab together, as the slab is a child and inherits the
    // scale.
    solid->setLocalScale(PLATFORM_SIZE);
    solid->add<BoxCollider>();
    // Must stay the first child, because buildPlatformOf reaches it as child(0).
    solid->addChild("Slab")->add<MeshRenderer>(state<PlatformMesh>().slab, material);
    return solid;
}

// Takes the settings by value and overwrites five fields, so whatever a caller puts in those is
// lost. Without world space the sparks move along with their parent.
Object addSparks(Object parent, const char* name, ParticleSettings settings) {
    settings.worldSpace = false;
    settings.shape = ParticleSettings::Shape::Box;
    settings.direction = OUT_OF_SPRITE;
    settings.otherColor = SPARK_GOLD;
    settings.sprite = runSprites().sparkle;
    const Object sparks = parent->addChild(name);
    sparks->add<ParticleSystem>(settings)->sortingOrder = 2;
    return sparks;
}

void buildAura(Object root) {
    // Fully transparent as built, so it shows nothing until its alpha is raised.
    root->add<SpriteRenderer>(runSprites().aura, Vec2(2.9F), WHITE.withAlpha(0));
    root->add<LandingEffectScript>();
    addSparks(root, "Sparks",
              {.burst = 14,
               .box = {1, 1, 0},
               .scatter = 1.4F,
               .lifetime = {0.35F, 0.7F},
               .speed = {3, 7},
               .size = {0.4F, 0.9F},
               .drag = 3});
}

void buildPlatformOf(Object root, const MaterialRef& material) {
    const auto platform = root->add<AnimationCube>();
    platform->cube = addSlab(root, "Cube0", material);
    // Gets the very material that the slab is drawn with, not a copy.
    platform->cube->child(0)->add<EdgeGlow>(material);
    // Takes over the slab's fade, so that the chevrons vanish at the same distance as the platform
    // under them.
    platform->cube->child(0)->add<Chevrons>(material->fade);
    platform->headCube = addSlab(root, "Cube1", platformMaterials().head);
    // The second slab has a collider of its own in the same place, so it starts switched off.
    platform->headCube->setActive(false);
    // Hands over the builder without calling it, so no aura is made here.
    platform->landingPrefab = buildAura;
}

}  // namespace

// The setting is read once, while the materials are made: 1 gives a head at 0.3 opacity, and other
// values a solid one. A later change to it does not reach a material that exists.
PlatformMaterials::PlatformMaterials()
    : normal(makeBodyMaterial()),
      rapid(makeBodyMaterial()),
      head(Material::unlit(WHITE.withAlpha(RemoteConfig::getInstance().getTypeHeadLengthOnContinue() == 1 ? 0.3F : 1),
                           Blend::Transparent)) {
    rapid->edgeColor = SPARK_GOLD;
    // Widens the edge from 0.035 to 0.0525, which with the gold sets a rapid platform apart from a
    // normal one.
    rapid->edgeWidth *= 1.5F;
}

PlatformMaterials& platformMaterials() {
    return state<PlatformMaterials>();
}

void buildPlatform(Object root) {
    buildPlatformOf(root, platformMaterials().normal);
}

void buildRapidPlatform(Object root) {
    buildPlatformOf(root, platformMaterials().rapid);
}

void buildPerfectMark(Object root) {
    root->setLocalEuler({90, 0, 0});
    const auto ring = root->add<SpriteRenderer>(runSprites().markRing, Vec2(1.95F));
    ring->fade = COURSE_FADE;
    // Under the ball's shadow at 1 and the sparks at 2.
    ring->sortingOrder = -1;
    const auto mark = root->add<PerfectPoint>();
    // An object of its own, so the core can be moved or scaled without the ring.
    mark->beatDancer = root->addChild("BeatDancer");
    mark->beatDancer->add<SpriteRenderer>(runSprites().markCore, Vec2(1.05F))->fade = COURSE_FADE;
    // Neither this nor the shimmer plays when enabled. Both wait to be started through the handles
    // that the mark keeps.
    mark->startParticle = addSparks(root, "Arrival",
                                    {.burst = 6,
                                     .playOnEnable = false,
                                     .scatter = 1.2F,
                                     .lifetime = 0.5F,
                                     .speed = {2, 4},
                                     .size = 0.4F,
                                     .drag = 3});
    mark->idleParticle = addSparks(root, "Shimmer",
                                   {.rate = 5,
                                    .playOnEnable = false,
                                    .box = {1.1F, 1.1F, 0},
                                    .lifetime = 1,
                                    .speed = {0.5F, 1},
                                    .size = {0.2F, 0.4F},
                                    .fadeIn = 0.2F});
}

}  // namespace vrillo
