/*
 * Builds the object tree of the sky and registers it under the names by which it is instantiated.
 * `buildSky` creates the controller first and fills its handles as the parts come into being. The
 * order of creation counts, because later parts copy handles to earlier ones and children added
 * later are drawn over their predecessors. Theme 2's parts start inactive or transparent, and the
 * controller brings them in.
 */
#include "gameplay/visuals/sky/sky_scene.h"

#include "core/ui/kit/place.h"
#include "core/ui/kit/style.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gameplay/visuals/effect_sprites.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "gameplay/visuals/sky/sky_graphics.h"
#include "gameplay/visuals/sky/starlight.h"
#include "gameplay/visuals/sky/sun_emission.h"

namespace vrillo {
namespace {

constexpr Color STARLIGHT = Color::hex(0xDDE8FF);
constexpr Color SUN_TOP = Color::hex(0xFFEB5C);
constexpr Color SUN_BOTTOM = Color::hex(0xFF4F86);
constexpr Color SUN_GLOW = Color::hex(0xFF8F8A);
constexpr float SUN_DIAMETER = 420;
/// At a scale of 1; the inner ring rests at a fifth of it.
constexpr float RING_DIAMETER = 2400;
constexpr int RING_COUNT = 3;
/// The sparks fly about a hundred units of their emitter.
constexpr float SPARK_SPREAD = 7;

void buildStarlight(Object root) {
    root->place(Place::centre(Vec2(96)));
    root->add<Image>(sparkleSprite(), STARLIGHT);
    root->add<StarBlinker>();
}

void buildMeteor(Object root) {
    // The streak must stay the first child, as the controller moves child 0 and leaves the root
    // with the flight's place and angle. It flies towards negative x, so the tail lies on the
    // positive side of the head.
    const Object streak = root->addChild("Streak");
    const ShapeStyle tail{.color = STARLIGHT, .gradient = Gradient{Palette::BLUE.withAlpha(0)}, .radius = ROUND};
    streak->addChild("Tail", Place::at(Align::Left, {40, 0}, {900, 9}))->add<Shape>(tail);
    streak->addChild("Head", Place::centre(Vec2(110), {44, 0}))->add<Image>(sparkleSprite());
}

void buildSpark(Object root) {
    root->addChild("Light", Place::centre(Vec2(8), {26, 0}))->add<Image>(sparkleSprite());
}

Object addStarEmitter(Object root) {
    const Object object = root->addChild("Star Emitter");
    object->setLocalScale(SPARK_SPREAD);
    // The controller switches it on once theme 2's layers have faded in, at graphic levels above
    // 1.
    object->setActive(false);
    const auto emitter = object->add<StarlightEmitter>();
    emitter->spark = buildSpark;
    emitter->color1 = SUN_TOP;
    emitter->color2 = WHITE;
    return object;
}

/// The ground is drawn over it and hides all below the skyline.
Handle<SunEmission> addSun(Object root, GradientController& sky) {
    const Object group = root->addChild("Sun");
    // Starts at 0 and hides the whole group, whatever the alpha of its parts.
    sky.sunEmission = group->add<CanvasGroup>(0.0F);
    const auto pulse = group->add<SunEmission>();
    pulse->sunlight = sky.sunlight =
        group->addChild("Sunlight", Place::centre({1200, 900}))->add<Glow>(SUN_GLOW.withAlpha(0));
    for (int i = 0; i < RING_COUNT; ++i) {
        const Object ring = group->addChild("Ring", Place::centre(Vec2(RING_DIAMETER)));
        // The rings get fainter outwards, with alphas of 0.3, 0.15 and 0.1.
        const auto band = ring->add<Ring>(SUN_GLOW.withAlpha(0.3F / static_cast<float>(i + 1)), 24.0F);
        band->start = -90;
        // Half a circle will do, as the sun's centre lies below the skyline.
        band->sweep = 180;
        // At a fifth of 2400 the inner ring is 480 wide and so clears the disc's 420.
        ring->setLocalScale(pulse->restScale(i));
        pulse->emissions.push_back(ring);
    }
    pulse->sun = group->addChild("Disc", Place::centre(Vec2(SUN_DIAMETER)));
    pulse->sun->add<SunDisc>(SUN_TOP, SUN_BOTTOM);
    return pulse;
}

void addTheme2Layers(Object root, GradientController& sky) {
    sky.starEmitter = addStarEmitter(root);
    const auto pulse = addSun(root, sky);
    const float width = Screen::canvasSize().x;

    // Half the canvas is a first guess, which `alignWithSkyline` replaces with the real height.
    const Object ground = root->addChild("Ground", Place::bottom(Screen::canvasSize().y / 2));
    const auto plain = ground->add<DuskBand>(Towards::Down, 0.45F);
    // The handle is copied here, so `buildSky` must have set the dusk sky before it calls this
    // function.
    plain->neighbour = sky.ingameSkyBackground;
    sky.ingameGridBackground = plain;
    ground->setActive(false);
    // Belongs to the sun's group, so the ridges move and fade with it.
    const Object ridges = pulse->object()->addChild("Mountains", Place::at(Align::Bottom, {0, 19}, {width, 150}));
    ridges->add<Mountains>(sky.ingameSkyBackground, sky.ingameGridBackground);

    // The haze and the skyline hang on the ground's top edge, so they follow when its height
    // changes. Being its children, they are also hidden while it is inactive.
    const Object haze = ground->addChild("Haze", Place::around(Align::Top, {0, -50}, {1.6F * width, 380}));
    sky.skylineBg = haze->add<Glow>(SUN_BOTTOM.withAlpha(0));
    sky.skylineBg->additive = true;
    pulse->skylineEffect = ground->addChild("Skyline", Place::around(Align::Top, Vec2(0), {2.6F * width, 34}));
    sky.skylineEffect = pulse->skylineEffect->add<Glow>(Color::hex(0xFFE9F0, 0));

    const ShapeStyle shade{.color = Palette::NIGHT.withAlpha(0.4F),
                           .gradient = Gradient{Palette::NIGHT.withAlpha(0), Towards::Down}};
    // Added last, so that its shade falls on the other layers.
    sky.cover = root->addChild("Cover", Place::top(200));
    sky.cover->add<Shape>(shade);
    sky.cover->setActive(false);
}

void buildSky(Object root) {
    root->add<Canvas>(DrawOrder::SKY);
    GradientController& sky = *root->add<GradientController>();
    // Theme 1 matches the controller's own initial colours, so the sky can be shown before
    // `setupForTheme`.
    sky.outgameBackground =
        root->addChild("Night Sky", Place::fill())->add<NebulaSky>(colorsOf(Themes::Theme1).outGameSkyColor);
    const Object dusk = root->addChild("Dusk Sky", Place::top(Screen::canvasSize().y / 2));
    sky.ingameSkyBackground = dusk->add<DuskBand>(Towards::Up, 0.9F);
    dusk->setActive(false);

    sky.starlightGroup = root->addChild("Starlights", Place::fill());
    // Sits on the group itself and not on a child, because `createStarlights` does nothing once
    // the group has children. It appears when that method activates the group.
    sky.starlightGroup->add<StarDust>();
    sky.starlightGroup->setActive(false);
    sky.meteorGroup = root->addChild("Meteors");
    sky.meteorPrefab = buildMeteor;
    addTheme2Layers(root, sky);
}

}  // namespace

// Has to run before `createGradientBackground`, which looks the sky up by this name.
void registerSky() {
    Resources::add("GameBackground", buildSky);
    Resources::add("Starlight", buildStarlight);
}

}  // namespace vrillo
