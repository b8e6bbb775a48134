/*
 * Holds the app-wide state behind `GameSystem`'s static accessors and makes its object on first
 * access. Pause and resume split the session into stretches in the foreground: a resume stores the
 * starting time, and the next pause reports the time since then. The loading indicator is a child
 * of the same object, so the static `showIndicator` calls go through `instance()`.
 */
#include "core/app/game_system.h"

#include "core/app/global_data.h"
#include "core/app/loading_indicator.h"
#include "core/app/upward.h"
#include "core/dialogs/back_press_handler.h"
#include "core/settings/scene_helper.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace vrillo {
namespace {

/// A shorter stay in the foreground says nothing about where the player left.
constexpr float MIN_REPORTED_STAY_SECONDS = 1;

// The accessors that return a reference point into this one state, so a caller's write is seen by
// all later readers.
struct Shared {
    Handle<GameSystem> instance;
    std::string currentScene = "Loading";
    int graphicLevel = 0;
    Themes currentTheme = Themes::Theme1;
    int currentThemeId = 0;
    bool isPaused = false;
    float resumeTime = 0;
    bool openFromPushNotification = false;
    std::vector<GameSystem::Notification> pendingNotifications;
};

Handle<LoadingIndicator> indicator() {
    return GameSystem::instance()->object()->getInChildren<LoadingIndicator>();
}

}  // namespace

Handle<GameSystem> addGameSystem(Object parent) {
    // `GlobalData` goes first because it rejects a second object of this name; added later, it
    // would let a copy's `GameSystem` put itself into the shared `instance`.
    const auto build = [](Object root) {
        root->add<GlobalData>();
        root->add<GameSystem>();
        root->add<BackPressHandler>();
        addLoadingIndicator(root);
    };
    return instantiate(build, parent, "GameSystem")->get<GameSystem>();
}

// `instance` is a reference to the shared handle, so the new object is remembered. An empty handle
// leads to a new one under the persistent root.
Handle<GameSystem> GameSystem::instance() {
    auto& instance = state<Shared>().instance;
    if (!instance) instance = addGameSystem(Scenes::persistentRoot());
    return instance;
}

std::string& GameSystem::currentScene() {
    return state<Shared>().currentScene;
}

int& GameSystem::graphicLevel() {
    return state<Shared>().graphicLevel;
}

Themes& GameSystem::currentTheme() {
    return state<Shared>().currentTheme;
}

int& GameSystem::currentThemeId() {
    return state<Shared>().currentThemeId;
}

// Any theme other than `Theme2` falls back to the first run scene.
const char* GameSystem::runSceneName() {
    return currentTheme() == Themes::Theme2 ? SceneHelper::SN_INGAME_THEME2 : SceneHelper::SN_INGAME_THEME1;
}

bool GameSystem::isPaused() {
    return state<Shared>().isPaused;
}

float GameSystem::resumeTime() {
    return state<Shared>().resumeTime;
}

bool& GameSystem::openFromPushNotification() {
    return state<Shared>().openFromPushNotification;
}

std::vector<GameSystem::Notification>& GameSystem::pendingNotifications() {
    return state<Shared>().pendingNotifications;
}

void GameSystem::onReceiveNotification(Notification payload) {
    pendingNotifications().push_back(std::move(payload));
}

void GameSystem::showIndicator(bool isActive, const std::string& message, bool blockTouch) {
    indicator()->show(isActive, message, blockTouch);
}

// No message hides the label, whereas an empty string in the other overload would leave it active
// without text.
void GameSystem::showIndicator(bool isActive, bool blockTouch) {
    indicator()->show(isActive, std::nullopt, blockTouch);
}

// Lets `instance()` find an object that was made by calling `addGameSystem` directly.
void GameSystem::onCreate() {
    state<Shared>().instance = this;
}

void GameSystem::onStart() {
    Upward::usage().countGameLaunch();
}

void GameSystem::onPause(bool paused) {
    logInfo("{}", paused ? "True" : "False");
    state<Shared>().isPaused = paused;
    if (paused) {
        onGamePause();
    } else {
        onGameResume();
    }
}

// With a resume at 100 s and a pause at 130.5 s, 30.5 s are added and the current scene is logged.
// A stay of 0.4 s is still added but logs nothing. Before the first resume the start is 0, so the
// first stretch counts from the clock's zero.
void GameSystem::onGamePause() {
    const float played = static_cast<float>(Time::unscaledNow()) - resumeTime();
    Upward::usage().addPlayedTime(played);
    if (played > MIN_REPORTED_STAY_SECONDS) Upward::analytics().logEventAction("last_scene", currentScene());
}

// Without this new start, the next pause would add the earlier stretches again.
void GameSystem::onGameResume() {
    state<Shared>().resumeTime = static_cast<float>(Time::unscaledNow());
}

}  // namespace vrillo
