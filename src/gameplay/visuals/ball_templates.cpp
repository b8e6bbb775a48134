#include "gameplay/visuals/ball_templates.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/ball/ball_helper.h"

namespace vrillo {
namespace {

/// The rig's usual scale makes the ball about one unit across.
constexpr float MODEL_SCALE = 0.75F;

void buildBallModel(Object root) {
    const Sprite stripes = Sprite::of(Picture::paint(
        4, 256, [](Vec2 at) { return std::fmod(at.y * 4.5F, 1.0F) < 0.5F ? WHITE : Color::hex(0xFF8A2C); }));
    const Object model = root->addChild("Model");
    model->setLocalScale(MODEL_SCALE);
    model->add<MeshRenderer>(Mesh::sphere(), Material::shaded(WHITE, stripes.texture));
}

}  // namespace

void registerBallModels() {
    for (const BallData& ball : BallHelper::ballList()) Resources::add("balls/" + ball.prefabName, buildBallModel);
}

void buildBallShadow(Object root) {
    root->setLocalEuler({90, 0, 0});
    root->add<SpriteRenderer>(Sprites::disc(), Vec2(1.05F), BLACK.withAlpha(0.3F));
}

void buildBallTrail(Object root) {
    const auto trail = root->add<TrailRenderer>();
    trail->flat = true;
    trail->time = 0.6F;
    trail->startWidth = 0.85F;
    trail->endWidth = 0.35F;
    trail->startColor = WHITE.withAlpha(0.45F);
}

}  // namespace vrillo
