/*
 * Registers core's message dialog scene and passes the launch's autoplay choice to the
 * `GameSystem`, which that access makes if none exists.
 */
#include "app/app.h"
#include "app/wiring.h"
#include "core/app/game_system.h"
#include "core/dialogs/dialog_sample_script.h"
#include "core/settings/scene_helper.h"
#include "engine/scene/scenes.h"

namespace vrillo {

void wireCore() {
    Scenes::add(SceneHelper::SN_DIALOG, buildMessageDialogScene);
}

void startCore(const LaunchOptions& options) {
    GameSystem::instance()->isAutoplay = options.autoplay;
}

}  // namespace vrillo
