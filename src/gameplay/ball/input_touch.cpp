/*
 * Turns a new touch into tap signals for whoever listens. The signals sit in shared state and not
 * in the component, so listeners can connect without an instance. The run's start and end open and
 * close the input.
 */
#include "gameplay/ball/input_touch.h"

#include "engine/base/screen.h"
#include "engine/base/state.h"
#include "engine/input/input.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

struct TapSignals {
    Signal<> left;
    Signal<> right;
    Signal<> screen;
};

}  // namespace

Signal<>& InputTouch::OnTouchLeft() {
    return state<TapSignals>().left;
}

Signal<>& InputTouch::OnTouchRight() {
    return state<TapSignals>().right;
}

Signal<>& InputTouch::OnTouchScreen() {
    return state<TapSignals>().screen;
}

void InputTouch::onEnable() {
    GameManager::OnGameStarted().connect(this, [this] { OnGameStarted(); });
    GameManager::OnGameEnded().connect(this, [this] { OnGameEnded(); });
}

void InputTouch::onDisable() {
    GameManager::OnGameStarted().disconnect(this);
    GameManager::OnGameEnded().disconnect(this);
}

void InputTouch::onFrame() {
    const auto touches = Input::touches();
    // Looks at the first touch alone, so a second finger does nothing while the first is held.
    if (BLOCK_INPUT || touches.empty() || touches.front().phase != TouchPhase::Began) return;
    const Vec2 position = touches.front().position;
    const Vec2 middle = Screen::size() * 0.5F;
    // On a 1080 by 1920 screen, y = 960 is ignored and x = 540 counts as right.
    if (position.y >= middle.y) return;
    OnTouchScreen()();
    (position.x < middle.x ? OnTouchLeft() : OnTouchRight())();
}

}  // namespace vrillo
