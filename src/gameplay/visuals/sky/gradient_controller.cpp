/*
 * Moves the sky and the platform materials between the colour packs of the current theme. Theme 1
 * recolours one background, while theme 2 also fades a set of layers in and out over it. During a
 * run, a delayed call makes the first change of pack and a chain of routines makes the later ones.
 * The tweens share one id, so a new change can end those still under way, and the routine is
 * stopped through its own handle.
 */
#include "gameplay/visuals/sky/gradient_controller.h"

#include <utility>

#include "core/settings/player_settings.h"
#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/visuals/sky/sky_graphics.h"

namespace vrillo {
namespace {

/// Of every blend, fade and delay, so that a new change ends them all.
constexpr TweenId TWEENER_ID = 2018;

// In seconds.
constexpr float SCENE_BLEND = 1;
constexpr float PACK_BLEND = 2;
constexpr float FIRST_PACK_TIME = 10;
// Counted from the start of a blend, so a pack stands still for 11 - 2 = 9 seconds.
constexpr float PACK_TIME = 11;

/// In canvas units: how far the sun's centre lies below the skyline.
constexpr float SUN_DEPTH = 20;

bool inTheme2() {
    return GameSystem::currentTheme() == Themes::Theme2;
}

}  // namespace

Handle<GradientController> GradientController::instance() {
    return state<Handle<GradientController>>();
}

void GradientController::createGradientBackground() {
    if (!instance()) Resources::instantiate("GameBackground", Scenes::persistentRoot());
}

void GradientController::onCreate() {
    state<Handle<GradientController>>() = this;
}

void GradientController::onStart() {
    // At graphic level 0 or below the sky gets neither starlights nor meteors.
    if (PlayerSettings::graphicLevel() <= 0) return;
    createStarlights();
    createMeteorShower();
}

void GradientController::setupForTheme(ThemeColors colors) {
    // Has to come first, or a pending fade or colour step of the previous theme could still act on
    // the new one.
    cancelTweening();
    colors_ = std::move(colors);
    // An index from the previous theme might lie beyond the end of the new list.
    runtimeIndex_ = 0;
    ingameSkyBackground->object()->setActive(inTheme2());
    ingameGridBackground->object()->setActive(inTheme2());
    cover->setActive(inTheme2());
    if (inTheme2()) return;
    outgameBackground->object()->setActive(true);
    starEmitter->setActive(false);
    sunEmission->alpha = 0;
}

void GradientController::switchToColorInGame() {
    cancelTweening();
    // The upper bound is exclusive, so the theme needs at least one runtime pack.
    runtimeIndex_ = random_.range(0, static_cast<int>(colors_.runtimeColors.size()));
    if (inTheme2()) {
        showTheme2Layers();
    } else {
        setBackgroundColor(currentRuntimeColor().skyBackground, SCENE_BLEND);
        setPlatformColor(currentRuntimeColor().platform, 0);
    }
    // Set after the colours, because `showTheme2Layers` goes through `switchToColor`, which kills
    // everything with this id and would take the delay with it.
    tween().delay(FIRST_PACK_TIME, [this] { switchToRandomColor(PACK_BLEND); }).id(TWEENER_ID);
}

void GradientController::switchToColorSceneResult() {
    cancelTweening();
    if (!inTheme2()) return setBackgroundColor(colors_.outGameSkyColor, SCENE_BLEND);
    // `showTheme2Layers` switched this background off, so it must be back before the layers above
    // it turn transparent.
    outgameBackground->object()->setActive(true);
    starEmitter->setActive(false);
    // The sky and ground start to fade once the sun is gone, which takes 0.5 + 1 = 1.5 seconds in
    // all.
    fadeOutSunEffect(0.5F).onComplete([this] { fadeSkyAndGround(0, SCENE_BLEND); });
}

void GradientController::switchToColorOutGame(float time) {
    if (!inTheme2()) return;
    cancelTweening();
    outgameBackground->object()->setActive(true);
    fadeOutSunEffect(time);
    fadeSkyAndGround(0, time);
}

// Stops the colour loop, so the combo colour stays until another switch. `runtimeIndex_` is left
// alone, which lets `resetToRuntimeColor` return to the pack shown before.
void GradientController::switchToComboColor(int comboIndex) {
    cancelTweening();
    switchToColor(colors_.comboColors.at(comboIndex), 0);
}

void GradientController::resetToRuntimeColor() {
    setBackgroundColor(currentRuntimeColor().skyBackground, 0);
    setPlatformColor(currentRuntimeColor().platform, 0);
    startColorLoop();
}

Color GradientController::brightestColor() const {
    return inTheme2() ? ingameSkyBackground->color : outgameBackground->colors.bottom;
}

void GradientController::setBackgroundColor(SkyBackground sky, float time) {
    if (inTheme2() && time <= 0) {
        ingameSkyBackground->color = sky.top;
        ingameGridBackground->color = sky.bottom;
    } else if (inTheme2()) {
        tween().color(ingameSkyBackground, sky.top, time).ease(Ease::Linear).id(TWEENER_ID);
        tween().color(ingameGridBackground, sky.bottom, time).ease(Ease::Linear).id(TWEENER_ID);
    } else if (time <= 0) {
        outgameBackground->colors = sky;
    } else {
        SkyBackground& shown = outgameBackground->colors;
        tween().color(outgameBackground, shown.top, sky.top, time).ease(Ease::Linear).id(TWEENER_ID);
        tween().color(outgameBackground, shown.bottom, sky.bottom, time).ease(Ease::Linear).id(TWEENER_ID);
    }
}

void GradientController::setPlatformColor(Color color, float time) {
    // `from` is copied when the blend is made, so each step mixes from the same start and not from
    // the previous step. Since the current colour is stored on the way, a blend that is cut short
    // hands its last colour to the next one.
    const auto blend = [this, from = currentPlatformColor_, color](float progress) {
        currentPlatformColor_ = mix(from, color, progress);
        for (const MaterialRef& material : listPlatformMaterial) material->color = currentPlatformColor_;
    };
    if (time <= 0) return blend(1);
    tween().value(0, 1, time, blend).ease(Ease::Linear).id(TWEENER_ID);
}

void GradientController::switchToColor(const ColorPack& pack, float time) {
    // Needed here too, as `switchToRandomColor` arrives without a call to `cancelTweening`.
    Tweens::kill(TWEENER_ID);
    setBackgroundColor(pack.skyBackground, time);
    setPlatformColor(pack.platform, time);
}

void GradientController::switchToRandomColor(float time) {
    // Stepping on by less than the count reaches every other pack equally often, and keeps a single pack.
    const std::size_t count = colors_.runtimeColors.size();
    // With four packs and index 3, the steps 1 to 3 lead to 0, 1 and 2. With one pack the
    // remainder is 0 whatever the step.
    runtimeIndex_ = (runtimeIndex_ + random_.range(1, static_cast<int>(count))) % count;
    switchToColor(currentRuntimeColor(), time);
    startColorLoop();
}

void GradientController::startColorLoop() {
    loopCoroutine_.stop();
    loopCoroutine_ = startRoutine(loopRandomRuntimeColor());
}

// Waits once and then starts its successor through `switchToRandomColor`, so the loop is a chain
// of single steps.
Routine GradientController::loopRandomRuntimeColor() {
    co_await seconds(PACK_TIME);
    switchToRandomColor(PACK_BLEND);
}

void GradientController::cancelTweening() {
    loopCoroutine_.stop();
    Tweens::kill(TWEENER_ID);
}

void GradientController::showTheme2Layers() {
    // Stays due until a ground camera has been found, since `alignWithSkyline` sets the flag only
    // then.
    if (!repositioned_) alignWithSkyline();
    switchToColor(currentRuntimeColor(), 0);
    outgameBackground->object()->setActive(true);
    // Must follow `switchToColor`, which assigns whole colours and so overwrites the alpha as
    // well.
    ingameSkyBackground->color.a = ingameGridBackground->color.a = 0;
    // The night sky is hidden only after the fade, when the layers in front have reached full
    // alpha.
    fadeSkyAndGround(1, SCENE_BLEND).onComplete([this] {
        fadeInSunEffect();
        outgameBackground->object()->setActive(false);
        starEmitter->setActive(GameSystem::graphicLevel() > 1);
    });
}

void GradientController::alignWithSkyline() {
    const Object groundCamera = findObjectWithTag("GroundCam");
    if (!groundCamera) return;
    repositioned_ = true;
    const float y = groundCamera->get<Camera>()->worldToCanvas(groundCamera->find("SkylineMark")->worldPosition()).y;
    const float half = Screen::canvasSize().y / 2;
    // The two heights add up to the canvas height, so the layers meet at the skyline. With a
    // height of 1920 and `y` 100, the ground gets 1060 and the sky 860.
    ingameGridBackground->object()->setHeight(half + y);
    ingameSkyBackground->object()->setHeight(half - y);
    sunEmission->object()->setLocalY(y - SUN_DEPTH);
    starEmitter->setLocalY(y);
}

Tween GradientController::fadeSkyAndGround(float alpha, float time) {
    tween().fade(ingameSkyBackground, alpha, time).id(TWEENER_ID);
    return tween().fade(ingameGridBackground, alpha, time).id(TWEENER_ID);
}

void GradientController::fadeInSunEffect() {
    tween().fade(sunEmission, 1, 2).id(TWEENER_ID);
    // Each layer has its own resting alpha. The delay of 0.5 and the fade of 1.5 seconds end
    // together with the 2 seconds of the sun's group.
    for (const auto& [layer, alpha] : {std::pair(skylineEffect, 1.0F), {skylineBg, 0.5F}, {sunlight, 0.8F}}) {
        tween().fade(layer, alpha, 1.5F).delay(0.5F).id(TWEENER_ID);
    }
}

Tween GradientController::fadeOutSunEffect(float time) {
    for (const auto& layer : {skylineEffect, skylineBg, sunlight}) tween().fade(layer, 0, time).id(TWEENER_ID);
    return tween().fade(sunEmission, 0, time).id(TWEENER_ID);
}

}  // namespace vrillo
