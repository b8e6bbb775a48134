#include "gameplay/visuals/platform_templates.h"

#include "core/settings/remote_config.h"
#include "engine/base/state.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/course/perfect_point.h"

namespace vrillo {
namespace {

constexpr Vec3 PLATFORM_SIZE{2.2F, 0.3F, 1};
constexpr Color PLATFORM_COLOR = Color::hex(0x36C9F4);

struct PlatformMesh {
    MeshRef box = Mesh::box();
};

Object addSlab(Object root, const char* name, const MaterialRef& material) {
    const Object solid = root->addChild(name);
    solid->setLocalScale(PLATFORM_SIZE);
    solid->add<BoxCollider>();
    solid->addChild("Slab")->add<MeshRenderer>(state<PlatformMesh>().box, material);
    return solid;
}

void buildAura(Object root) {
    root->add<SpriteRenderer>(Sprites::ring(), Vec2(2.4F), WHITE.withAlpha(0));
    root->add<LandingEffectScript>();
}

void buildPlatformOf(Object root, const MaterialRef& material) {
    const auto platform = root->add<AnimationCube>();
    platform->cube = addSlab(root, "Cube0", material);
    platform->headCube = addSlab(root, "Cube1", platformMaterials().head);
    platform->headCube->setActive(false);
    platform->landingPrefab = buildAura;
}

}  // namespace

PlatformMaterials::PlatformMaterials()
    : normal(Material::slab(PLATFORM_COLOR)),
      rapid(Material::slab(PLATFORM_COLOR)),
      head(Material::unlit(WHITE.withAlpha(RemoteConfig::getInstance().getTypeHeadLengthOnContinue() == 1 ? 0.3F : 1),
                           Blend::Transparent)) {}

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
    root->add<SpriteRenderer>(Sprites::ring(), Vec2(1.4F));
    const auto mark = root->add<PerfectPoint>();
    mark->beatDancer = root->addChild("BeatDancer");
    mark->beatDancer->add<SpriteRenderer>(Sprites::disc(), Vec2(0.8F));
}

}  // namespace vrillo
