/*
 * Leads the HUD from the waiting menu through the first tap to the end of a run. A touch counts
 * only while no run is playing and `isReadyToTap` is set; it shows the score, fades the menu and
 * starts the game, and `fading_` holds off a second start until the run ends. Progress and
 * checkpoint stars change when a flying seed lands, or at once if the effect is off.
 * `setAppearanceValues` must come before `moveIn` and `moveOut`, which use the positions it
 * records.
 */
#include "gameplay/hud/canvas_manager.h"

#include <string>
#include <utility>

#include "core/util/device.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/ball/player.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/hud/seed_flights.h"
#include "gameplay/hud/song_progress_bar.h"
#include "gameplay/run/effects.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

constexpr float SLIDE_SECONDS = 0.3F;
constexpr float SLIDE_STAGGER = 0.2F;
constexpr float MENU_FADE_SECONDS = 0.3F;
constexpr TweenId MENU_FADE_IN = 999000;
/// What a progress seed at the very start lands with, so that the knob pulses.
constexpr float LEAST_PROGRESS = 0.01F;

bool seedsFly() {
    return showsEffect(&GameSystem::scoreGainEffect);
}

}  // namespace

void CanvasManager::onCreate() {
    // The seeds swing out by parts of this.
    const Vec2 worldSize = Screen::canvasSize();
    logInfo("worldSize = ({}, {}, 0)", worldSize.x, worldSize.y);
}

void CanvasManager::onEnable() {
    InputTouch::OnTouchLeft().connect(this, [this] { OnTouch(); });
    InputTouch::OnTouchRight().connect(this, [this] { OnTouch(); });
    EventRegister::StartEventListener<GameEvent>(this);
    EventRegister::StartEventListener<ComboGainEvent>(this);
}

void CanvasManager::onStart() {
    setPoint(0);
    hideScore();
    if (!GameManager::isEndlessRun()) songTitle->setText(gameManager->runSong()->title);
}

void CanvasManager::onDisable() {
    InputTouch::OnTouchLeft().disconnect(this);
    InputTouch::OnTouchRight().disconnect(this);
    EventRegister::StopEventListener<GameEvent>(this);
    EventRegister::StopEventListener<ComboGainEvent>(this);
}

void CanvasManager::OnEvent(const ComboGainEvent& event) {
    if (event.combo > 0) sibling<ComboDirector>()->fadeInComboGreeting("Great");
}

void CanvasManager::OnEvent(const GameEvent& event) {
    if (event.EventName == GameEvent::EVENT_GAMECOMPLETE || event.EventName == GameEvent::EVENT_GAMEOVER) {
        hideScore();
        menu->object()->setActive(false);
        seeds->clear();
        // Lets the next `startFadeInMenu` show the menu again and the next tap start a run.
        fading_ = false;
    } else if (event.EventName == GameEvent::EVENT_GAMECONTINUE) {
        menu->object()->setActive(true);
        // Relights the stars already earned: a checkpoint of 2 lights stars 0 and 1.
        for (int i = 0; i < gameManager->checkpoint; ++i) checkPointProgress->lightStar(i);
    }
}

// Sliding in and out

void CanvasManager::setAppearanceValues() {
    const auto slideOf = [](Object group, float screenWidths) {
        // The current x is taken as the resting place, so the groups must be on the screen when
        // this runs. With x = 100 and a width of 1000, a factor of 0.7 gives 800 and -0.5 gives
        // -400.
        const float in = group->localPosition().x;
        return Slide{group, in, in + screenWidths * Device::get().expandedWidth};
    };
    progressSlide_ = slideOf(checkPointProgress->object(), 0.7F);
    diamondSlide_ = slideOf(diamond, -0.5F);
    comboSlide_ = slideOf(comboGroup, -0.5F);
    setDisappeared();
}

void CanvasManager::setDisappeared() {
    for (const Slide& each : {progressSlide_, diamondSlide_, comboSlide_}) {
        each.group->setActive(false);
        each.group->setLocalX(each.out);
    }
}

Tween CanvasManager::slide(Object group, float x) {
    // A slide still running on the group would pull its x against the new one.
    Tweens::killOn(group);
    return tween().moveX(group, x, SLIDE_SECONDS);
}

void CanvasManager::moveIn() {
    // Stays off in endless mode, although its slide is still started below.
    progressSlide_.group->setActive(hasProgressBar_);
    diamond->setActive(true);
    slide(progressSlide_.group, progressSlide_.in);
    slide(diamond, diamondSlide_.in);
    slide(comboGroup, comboSlide_.in).delay(SLIDE_STAGGER).onStart([this] { comboGroup->setActive(true); });
}

void CanvasManager::moveOut() {
    slide(progressSlide_.group, progressSlide_.out);
    slide(comboGroup, comboSlide_.out);
    // The diamonds leave last, after 0.2 + 0.3 = 0.5 seconds against 0.3 for the others, so their
    // completion can hide all three groups.
    slide(diamond, diamondSlide_.out).delay(SLIDE_STAGGER).onComplete([this] { setDisappeared(); });
}

void CanvasManager::hideOnEndlessMode() {
    hasProgressBar_ = false;
    checkPointProgress->object()->setActive(false);
}

// The tap that starts the run

void CanvasManager::readyToTap() {
    seeds->origin = player->relativeBallPosition;
    if (!std::exchange(isSeedInitialized_, true)) seeds->warmUp();
    isReadyToTap = true;
}

void CanvasManager::startFadeInMenu() {
    // The run is already under way here, so the menu stays away and only the readiness is renewed.
    if (fading_) return readyToTap();
    menu->object()->setActive(true);
    // Taps count from the start of the fade, not from its end.
    tween().fade(menu, 1, MENU_FADE_SECONDS).delay(0.1F).id(MENU_FADE_IN).onStart([this] { readyToTap(); });
}

void CanvasManager::OnTouch() {
    if (GameManager::isPlaying() || !isReadyToTap) return;
    showScore();
    fadeOutMenu();
    comboGroup->setActive(true);
}

void CanvasManager::fadeOutMenu() {
    if (std::exchange(fading_, true)) return;
    gameManager->OnGameStart();
    // The tap may come while the menu is still fading in, and both fades would then work on the
    // same alpha.
    Tweens::kill(MENU_FADE_IN);
    tween().fade(menu, 0, MENU_FADE_SECONDS);
}

// Score and progress

void CanvasManager::showScore() {
    score->object()->setActive(true);
}

void CanvasManager::hideScore() {
    score->object()->setActive(false);
}

void CanvasManager::Add1Point() {
    // A `comboSoundIndex` of 0 gives 1 point, and 3 gives 4.
    setPoint(m_point + gameManager->comboSoundIndex + 1);
}

void CanvasManager::setPoint(int point) {
    m_point = point;
    score->setText(std::to_string(point));
}

void CanvasManager::initProgressBar(const SongModel::Track& track) {
    checkPointProgress->placeStars(track);
}

void CanvasManager::setValueToProgressBar(float percent) {
    checkPointProgress->setValue(percent);
}

void CanvasManager::resetProgressStar() {
    checkPointProgress->dimStars();
}

void CanvasManager::hideCheckpointStar() {
    checkPointProgress->hideStars();
}

// Seeds

void CanvasManager::setSeedColor(Color color) {
    seeds->seedColor = color;
}

void CanvasManager::createProgressSeed(float percent) {
    if (!seedsFly()) return setValueToProgressBar(percent);
    seeds->flyToProgress(checkPointProgress->knob(),
                         [this, percent] { setValueToProgressBar(percent == 0 ? LEAST_PROGRESS : percent); });
}

void CanvasManager::createPointSeed() {
    // Only for show: the score itself changes in `setPoint`, so nothing is lost when seeds are
    // off.
    if (seedsFly()) seeds->flyToScore(score->object());
}

void CanvasManager::createCheckPointSeed(int checkpoint) {
    // Checkpoints count from 1 and stars from 0, so checkpoint 3 lights star 2.
    const int index = checkpoint - 1;
    if (!seedsFly()) return checkPointProgress->lightStar(index);
    seeds->flyToStar(checkPointProgress->star(index), diamond->find("Icon"),
                     [this, index] { checkPointProgress->lightStar(index); });
}

void CanvasManager::createDiamondSeed() {
    if (seedsFly()) seeds->flyToDiamonds(diamond->find("Icon"));
}

}  // namespace vrillo
