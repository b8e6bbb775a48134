/*
 * Builds the two collectable items and the finish gate as small trees of objects. An item has its
 * trigger and its script on the root, a jewel that hovers as one child, and a burst as another
 * that stays inactive until it is switched on. The gate's script is handed the parts it works with
 * as they are made. The jewel meshes are shared, while materials are made for each item or gate.
 */
#include "gameplay/visuals/item_templates.h"

#include "core/ui/kit/style.h"
#include "engine/base/state.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/items.h"
#include "gameplay/visuals/effect_sprites.h"
#include "gameplay/visuals/item_meshes.h"

namespace vrillo {
namespace {

/// Tall and long enough for a ball that jumps early or lands late, and too narrow for one in the next lane.
constexpr Vec3 ITEM_REACH{1.2F, 3, 0.9F};
// Set forward along the course, so there is more room behind the item than in front of it.
constexpr Vec3 ITEM_REACH_CENTRE{0, 1, 0.35F};
constexpr float ITEM_HOVER = 0.75F;
constexpr Vec3 BANNER_REACH{6, 8, 0.2F};
/// Above the run axis, so that the course beyond shows below it.
constexpr float BANNER_HEIGHT = 4.3F;
constexpr float POST_X = 1.55F;
/// Once the ball is through, the gate melts away before it fills the screen.
constexpr DistanceFade PASSING_FADE{9.5F, 6.5F};

/// Pops up, and then spins and bobs.
class Hover : public Component {
public:
    void onStart() override {
        // Grows from zero to the scale the object already has, so buildItem sets the size before
        // this runs.
        tween().scale(object(), 0, 0.35F).from().ease(Ease::OutBack);
        // Linear, so that the spin does not slow down where one turn meets the next.
        tween().rotateBy(object(), {0, 360, 0}, 2.2F).ease(Ease::Linear).loops(Tween::FOREVER);
        // Relative to the hover height: the jewel bobs between 0.75 and 0.93.
        tween().moveY(object(), 0.18F, 0.7F).relative().ease(Ease::InOutSine).loops(Tween::FOREVER, Loop::Yoyo);
    }
};

MaterialRef makeJewelMaterial() {
    MaterialRef material = Material::shaded();
    material->emission = 0.5F;
    material->specular = 0.3F;
    material->edgeAllFaces = true;
    material->edgeWidth = 0.014F;
    material->edgeColor = WHITE.withAlpha(0.75F);
    return material;
}

void addBurst(Object root, Color light) {
    const Object effect = root->addChild("Effect");
    effect->setLocalY(ITEM_HOVER);
    // Switched off before the systems are added, so that nothing bursts while the item is being
    // built. Activating this one object sets off both the sparks and the wave.
    effect->setActive(false);
    effect
        ->add<ParticleSystem>(ParticleSettings{.burst = 24,
                                               .lifetime = {0.4F, 0.8F},
                                               .speed = {6, 11},
                                               .size = {0.4F, 0.95F},
                                               .spin = {-200, 200},
                                               .drag = 3.5F,
                                               .startColor = light,
                                               .otherColor = WHITE,
                                               .sprite = runSprites().sparkle})
        ->sortingOrder = 2;
    // A single particle that stands still and swells from 1 to 4.5 units while it fades, which
    // reads as a ring of light.
    const ParticleSettings wave{.burst = 1,
                                .lifetime = 0.35F,
                                .speed = 0,
                                .size = 1,
                                .startColor = light,
                                .endScale = 4.5F,
                                .fadeOut = 0.9F,
                                .sprite = runSprites().aura};
    effect->addChild("Wave")->add<ParticleSystem>(wave)->sortingOrder = 2;
}

/// Shared, so that their outlines are worked out once.
struct JewelMeshes {
    MeshRef diamond = ItemMeshes::diamond();
    MeshRef star = ItemMeshes::star();
};

void buildItem(Object root, const MeshRef& mesh, float size, Color light) {
    // The trigger and the burst hang on the root and not on the model, so the pop, the spin and
    // the bobbing do not move or scale them.
    root->add<Trigger>(ITEM_REACH, ITEM_REACH_CENTRE);
    const Object model = root->addChild("Model");
    model->setLocalY(ITEM_HOVER);
    model->setLocalScale(size);
    model->add<MeshRenderer>(mesh, makeJewelMaterial());
    const auto halo = model->add<SpriteRenderer>(Sprites::glow(), Vec2(2.4F), light.withAlpha(0.55F));
    // Faces the camera, or the model's spin would turn it edge-on. As part of the model it also
    // takes its scale: 2.4 becomes 3.36 on the star.
    halo->billboard = halo->additive = true;
    halo->sortingOrder = 2;
    model->add<Hover>();
    addBurst(root, light);
}

Object addGatePart(Object root, const char* name, Vec3 position) {
    const Object part = root->addChild(name);
    part->setLocalPosition(position);
    return part;
}

void addGate(Object root) {
    // One material serves both posts and the sill, so its fade covers all three.
    const MaterialRef gold = Material::unlit(Color::hex(0xFFD76E), Blend::Transparent);
    gold->bottomColor = Palette::ORANGE;
    gold->fade = PASSING_FADE;
    // Comes to 3.55, while the board's lower edge is at 4.3 less 1.1, or 3.2. The posts thus end
    // behind the board, with no gap.
    const float height = BANNER_HEIGHT - 0.75F;
    const MeshRef post = Mesh::box({0.09F, height, 0.09F});
    for (const float x : {-POST_X, POST_X}) {
        // The box is centred on its origin, so half its height puts its foot at zero.
        const Object object = addGatePart(root, "Post", {x, height / 2, 0.2F});
        object->add<MeshRenderer>(post, gold);
        object->add<SpriteRenderer>(Sprites::glow(), Vec2(0.8F, 1.4F * height), Palette::GOLD.withAlpha(0.5F))
            ->additive = true;
    }
    addGatePart(root, "Sill", {0, 0, 0.2F})->add<MeshRenderer>(Mesh::box({2 * POST_X, 0.09F, 0.09F}), gold);
    // A platform's slab is 0.3 high, so 0.16 above its middle just clears its top and the two do
    // not flicker.
    const Object line = addGatePart(root, "Line", {0, 0.16F, 0});
    line->setLocalEuler({90, 0, 0});
    line->add<SpriteRenderer>(runSprites().finishLine, Vec2(2.25F, 1.3F));
}

}  // namespace

void buildDiamondItem(Object root) {
    buildItem(root, state<JewelMeshes>().diamond, 1, Palette::CYAN);
    root->add<ItemDiamond>();
}

void buildCheckPointItem(Object root) {
    buildItem(root, state<JewelMeshes>().star, 1.4F, Palette::GOLD);
    root->add<ItemCheckPoint>();
}

void buildFinishBanner(Object root) {
    root->add<Trigger>(BANNER_REACH);
    addGate(root);
    const auto banner = root->add<EndlessCheckPoint>();
    // Sliced, so that the corners keep their shape when the board is stretched to its size.
    const Sprite board = runSprites().banner.sliced({80, 80, 80, 80});
    banner->bg = addGatePart(root, "Bg", {0, BANNER_HEIGHT, 0.1F})->add<SpriteRenderer>(board, Vec2(5.4F, 2.2F));
    banner->bg->sortingOrder = 3;
    banner->title =
        addGatePart(root, "Title", {0, BANNER_HEIGHT + 0.3F, 0})->add<TextMesh>("", 0.72F, FontWeight::ExtraBold);
    banner->subtitle = addGatePart(root, "Subtitle", {0, BANNER_HEIGHT - 0.42F, 0})->add<TextMesh>("", 0.44F);
    // Stands in the same place as the subtitle, so the two would overlap if both were shown.
    banner->flag = addGatePart(root, "Flag", {0, BANNER_HEIGHT - 0.42F, 0});
    banner->flag->add<SpriteRenderer>(Sprites::get("icons/flag"), Vec2(0.62F))->sortingOrder = 4;
    for (const auto text : {banner->title, banner->subtitle}) {
        text->maxWidth = 4.4F;
        text->sortingOrder = 4;
        text->fade = PASSING_FADE;
    }
    // Has to come after the last sprite is added, since it sets the fade on those that exist by
    // now. The texts are not sprites and get theirs in the loop above.
    for (const auto sprite : root->getAll<SpriteRenderer>()) sprite->fade = PASSING_FADE;
    banner->titleColors = {WHITE, Palette::CYAN, Palette::GOLD, Palette::ORANGE, Palette::PINK};
}

}  // namespace vrillo
