/*
 * Assembles the game on a host: `wire` connects the layers, and both ways to start share one
 * routine for the app-wide objects.
 */
#include "app/app.h"

#include "app/launch_scene.h"
#include "app/wiring.h"
#include "engine/scene/scenes.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

void makeAppWideObjects(const LaunchOptions& options) {
    // Checked before anything is started, so an unknown name throws early.
    if (!options.scene.empty()) LaunchScene::check(options.scene);
    startCore(options);
    startOnline();
    startDevtools();
    if (!options.scene.empty()) LaunchScene::openOnceEntered(options.scene);
}

}  // namespace

void App::wire(Host& host) {
    wireCore();
    wireMusic();
    wireGameplay();
    wireEconomy();
    wireOnline();
    wireScreens();
    wireDevtools();
    wirePhoneSide(host);
}

void App::start(const LaunchOptions& options) {
    Scenes::load(START_SCENE);
    makeAppWideObjects(options);
}

void App::startWithoutScene(const LaunchOptions& options) {
    makeAppWideObjects(options);
    loadLocalData();
    GradientController::createGradientBackground();
}

// Also true before the start-up scene has loaded, hence the wait for a frame.
bool App::entered() {
    return !Scenes::isLoaded(START_SCENE);
}

}  // namespace vrillo
