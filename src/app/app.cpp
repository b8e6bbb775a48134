#include "app/app.h"

#include <stdexcept>

#include "app/wiring.h"
#include "engine/scene/scenes.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

Routine openOnceEntered(std::string scene) {
    do {
        co_await nextFrame();
    } while (!App::entered());
    if (!Scenes::isLoaded(scene)) Scenes::loadAdditive(scene);
}

void makeAppWideObjects(const LaunchOptions& options) {
    if (!options.scene.empty() && !Scenes::exists(options.scene)) {
        throw std::runtime_error("there is no scene named \"" + options.scene + "\"");
    }
    startCore(options);
    startOnline();
    startDevtools();
    if (!options.scene.empty()) Routines::start(Owner::game(), openOnceEntered(options.scene));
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

bool App::entered() {
    return !Scenes::isLoaded(START_SCENE);
}

}  // namespace vrillo
