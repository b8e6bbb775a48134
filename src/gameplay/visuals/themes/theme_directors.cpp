/*
 * Lets a theme follow the run. On creation the base class gives the theme's colours to the shared
 * GradientController, has the theme choose its effects and then switches to the in-game colours.
 * When a run ends or resumes or the combo changes, the theme's hook runs first and the controller
 * changes colour after it. Effects may be destroyed at creation, so later code checks their
 * handles before use.
 */
#include "gameplay/visuals/themes/theme_directors.h"

#include "engine/render/particle_system.h"
#include "gameplay/ball/player.h"
#include "gameplay/run/effects.h"
#include "gameplay/visuals/backdrops/grid.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

void showOrDestroy(Object effect, bool allowed) {
    effect->setActive(allowed);
    if (!allowed) effect->destroy();
}

}  // namespace

void ThemeDirector::onCreate() {
    GradientController::instance()->setupForTheme(colors);
    chooseEffects();
    GradientController::instance()->switchToColorInGame();
}

void ThemeDirector::onEnable() {
    EventRegister::StartEventListener<GameEvent>(this);
    EventRegister::StartEventListener<ComboGainEvent>(this);
}

void ThemeDirector::onDisable() {
    EventRegister::StopEventListener<GameEvent>(this);
    EventRegister::StopEventListener<ComboGainEvent>(this);
}

void ThemeDirector::OnEvent(const GameEvent& event) {
    if (event.EventName == GameEvent::EVENT_GAMECOMPLETE || event.EventName == GameEvent::EVENT_GAMEOVER) {
        onRunEnded();
        GradientController::instance()->switchToColorSceneResult();
    } else if (event.EventName == GameEvent::EVENT_GAMECONTINUE || event.EventName == GameEvent::EVENT_GAMERESTART) {
        onRunResumed();
        GradientController::instance()->switchToColorInGame();
    } else if (event.EventName == GameEvent::EVENT_PLAYER_START_RUNNING) {
        onBallStarted();
    }
}

void ThemeDirector::OnEvent(const ComboGainEvent& event) {
    onComboLevel(event.combo);
    // Combo levels count from 1 and the combo colours from 0, so combo 1 takes colour 0.
    if (event.combo > 0) {
        GradientController::instance()->switchToComboColor(event.combo - 1);
    } else {
        GradientController::instance()->resetToRuntimeColor();
    }
}

// Theme 1

void Theme1Director::chooseEffects() {
    showOrDestroy(bgLineGroup, showsEffect(&GameSystem::bgLine));
    showOrDestroy(cubeParticle->object(), GameSystem::graphicLevel() > 1);
}

void Theme1Director::onRunResumed() {
    // At graphics level 1 or below chooseEffects has destroyed the particles.
    if (!cubeParticle) return;
    cubeParticle->clear();
    cubeParticle->play();
}

// Theme 2

void Theme2Director::onEnable() {
    // This override replaces the base's, which must still be called or the run and combo events
    // would no longer arrive.
    ThemeDirector::onEnable();
    EventRegister::StartEventListener<PlayerJumpingEvent>(this);
}

void Theme2Director::onDisable() {
    ThemeDirector::onDisable();
    EventRegister::StopEventListener<PlayerJumpingEvent>(this);
}

void Theme2Director::chooseEffects() {
    showOrDestroy(dustRain->object(), GameSystem::graphicLevel() > 1);
    if (GameSystem::graphicLevel() > 0) {
        // Made only above level 0. At level 0 the original is destroyed and the clone stays empty,
        // so no live trail is shown.
        ballTrailClone = liveBallTrail->clone(liveBallTrail->parent());
    } else {
        liveBallTrail->destroy();
    }
}

void Theme2Director::onRunEnded() {
    setDustRain(0.5F, 1);
    hideLiveTrails();
}

void Theme2Director::onRunResumed() {
    grid->pause();
}

void Theme2Director::onBallStarted() {
    if (GameSystem::graphicLevel() > 0) grid->resume();
}

void Theme2Director::onComboLevel(int level) {
    // Levels above 1 keep the fast rain that level 1 set.
    if (level == 0) setDustRain(CALM_DUST_RATE, 1);
    if (level == 1) setDustRain(1, 2);
}

void Theme2Director::OnEvent(const PlayerJumpingEvent& jump) {
    // The player's flag doubles as the streak's state: it is false while a live trail stands in
    // for the ordinary one. Jumps that don't change the state return early, such as a second
    // perfect jump in a row.
    const bool inStreak = !player->enableTheme1BallTrail;
    if (!liveBallTrail || jump.isPerfect == inStreak) return;
    if (jump.isPerfect) {
        player->enableTheme1BallTrail = false;
        (isCloneTurn_ ? ballTrailClone : liveBallTrail)->setActive(true);
    } else {
        // The turn passes only when an imperfect jump breaks the streak. A run that ends in
        // mid-streak hides the trails too, but the next streak then shows the same one again.
        isCloneTurn_ = !isCloneTurn_;
        hideLiveTrails();
    }
}

void Theme2Director::setDustRain(float rate, float speed) const {
    if (!dustRain) return;
    dustRain->settings.rate = rate;
    dustRain->simulationSpeed = speed;
}

void Theme2Director::hideLiveTrails() const {
    player->enableTheme1BallTrail = true;
    for (const Object trail : {liveBallTrail, ballTrailClone}) {
        if (trail) trail->setActive(false);
    }
}

}  // namespace vrillo
