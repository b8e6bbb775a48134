#include "gameplay/visuals/item_templates.h"

#include "core/ui/kit/style.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/course/endless_check_point.h"
#include "gameplay/course/items.h"

namespace vrillo {
namespace {

/// Tall and long enough for a ball that jumps early or lands late, and too narrow for one in the next lane.
constexpr Vec3 ITEM_REACH{1.2F, 3, 0.9F};
constexpr Vec3 ITEM_REACH_CENTRE{0, 1, 0.35F};
constexpr Vec3 BANNER_REACH{6, 8, 0.2F};

void buildItem(Object root, const char* icon, Color tint, Color sparks) {
    root->add<Trigger>(ITEM_REACH, ITEM_REACH_CENTRE);
    const Object model = root->addChild("Model");
    model->setLocalY(0.45F);
    model->add<SpriteRenderer>(Sprites::get(icon), Vec2(1), tint);

    const Object effect = root->addChild("Effect");
    effect->setActive(false);
    effect->add<ParticleSystem>(ParticleSettings{.burst = 18,
                                                 .playOnEnable = false,
                                                 .lifetime = {0.3F, 0.6F},
                                                 .speed = {2, 5},
                                                 .size = {0.2F, 0.45F},
                                                 .startColor = sparks});
}

Object addSignPart(Object root, const char* name, float y, float z) {
    const Object part = root->addChild(name);
    part->setLocalPosition({0, y, z});
    return part;
}

}  // namespace

void buildDiamondItem(Object root) {
    buildItem(root, "icons/diamond", WHITE, Palette::CYAN);
    root->add<ItemDiamond>();
}

void buildCheckPointItem(Object root) {
    buildItem(root, "icons/star", Palette::GOLD, Palette::GOLD);
    root->add<ItemCheckPoint>();
}

void buildFinishBanner(Object root) {
    root->add<Trigger>(BANNER_REACH);
    const auto banner = root->add<EndlessCheckPoint>();
    banner->bg = addSignPart(root, "Bg", 3.2F, 0.1F)->add<SpriteRenderer>(Sprite(), Vec2(6, 1.9F), Palette::CARD);
    banner->title = addSignPart(root, "Title", 3.5F, 0)->add<TextMesh>("", 0.7F);
    banner->subtitle = addSignPart(root, "Subtitle", 2.7F, 0)->add<TextMesh>("", 0.5F);
    banner->flag = addSignPart(root, "Flag", 2.7F, 0);
    banner->flag->add<SpriteRenderer>(Sprites::get("icons/flag"), Vec2(0.7F));
    banner->bg->sortingOrder = -1;
    banner->titleColors = {WHITE, Palette::CYAN, Palette::GOLD, Palette::ORANGE, Palette::PINK};
}

}  // namespace vrillo
