/*
 * Fills the objects it is handed with the parts of a ball: the model, the shadow and two kinds of
 * trail. Models are registered under a path, and that same path finds the skin. Sorting orders
 * keep the layers apart, with the shadow at 1, the sparkles at 2 and the ball on top at 5.
 */
#include "gameplay/visuals/ball_templates.h"

#include "core/ui/kit/style.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/effect_sprites.h"

namespace vrillo {
namespace {

/// The rig's usual scale makes the ball about one unit across.
constexpr float MODEL_SCALE = 0.75F;
/// In degrees. A ball whose pattern is askew wobbles as it rolls, which shows the rolling.
constexpr float MODEL_TILT = 14;

/// The skins are painted during the build, by tools/ballpainter.
TextureRef loadSkin(const std::string& path) {
    // A missing skin costs a log line and yields a null texture. The model is still built.
    std::optional<Picture> skin = Picture::load(builtinDir() / (path + ".png"));
    if (skin) return Texture::make(std::move(*skin));
    logError("There is no skin \"{}\"", path);
    return nullptr;
}

void buildBallModel(Object root, const std::string& path) {
    const MaterialRef material = Material::shaded(WHITE, loadSkin(path));
    material->emission = 0.15F;
    material->rim = 0.3F;
    // Drawn after the effects instead of with the solids, so that no trail or burst ever hides it.
    material->blend = Blend::Transparent;
    const Object model = root->addChild("Model");
    model->setLocalScale(MODEL_SCALE);
    model->setLocalEuler({0, 0, MODEL_TILT});
    model->add<MeshRenderer>(Mesh::sphere(1, 24), material)->sortingOrder = 5;
}

// The ribbon narrows to a tenth of its width and fades out, so a width of 1.3 ends at 0.13 with no
// hard edge. It may be called more than once on the same root, as each call adds a renderer.
void addRibbon(Object root, float width, float seconds, Color start, Color end) {
    const auto trail = root->add<TrailRenderer>();
    trail->flat = true;
    trail->time = seconds;
    trail->startWidth = width;
    trail->endWidth = width * 0.1F;
    trail->softness = 0.55F;
    trail->startColor = start;
    trail->endColor = end.withAlpha(0);
}

}  // namespace

void registerBallModels() {
    for (const BallData& ball : BallHelper::ballList()) {
        const std::string path = "balls/" + ball.prefabName;
        // The path is captured by value, because the builder is kept after this turn of the loop
        // has ended.
        Resources::add(path, [path](Object root) { buildBallModel(root, path); });
    }
}

void buildBallShadow(Object root) {
    // Turned about x so that the upright sprite lies flat.
    root->setLocalEuler({90, 0, 0});
    root->add<SpriteRenderer>(runSprites().shadow, Vec2(1.45F))->sortingOrder = 1;
}

void buildBallTrail(Object root) {
    const auto trail = root->add<TrailRenderer>();
    trail->flat = true;
    trail->time = 0.65F;
    trail->startWidth = 1.05F;
    trail->endWidth = 0.25F;
    trail->softness = 0.45F;
    trail->startColor = WHITE.withAlpha(0.6F);
}

void buildLiveBallTrail(Object root) {
    // Tied to the model's scale, so the blaze stays low on the ball if that changes: 0.45 times
    // 0.75 puts it about 0.34 below the centre.
    root->setLocalY(-0.45F * MODEL_SCALE);
    addRibbon(root, 1.3F, 0.8F, Color::hex(0xFF7A2C), Palette::PINK);
    // The pale core is narrower and lasts 0.65 seconds against 0.8, so the orange shows along its
    // sides and outlives it at the tail.
    addRibbon(root, 0.75F, 0.65F, Color::hex(0xFFFBE0), Palette::GOLD);
    root->add<ParticleSystem>(ParticleSettings{.rate = 30,
                                               .shape = ParticleSettings::Shape::Ring,
                                               .radius = 0.3F,
                                               .lifetime = {0.35F, 0.7F},
                                               .speed = {0.2F, 0.9F},
                                               .size = {0.2F, 0.45F},
                                               .otherColor = Palette::GOLD,
                                               .sprite = runSprites().sparkle})
        ->sortingOrder = 2;
}

}  // namespace vrillo
