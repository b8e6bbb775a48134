/*
 * Registers the debug and test scenes under their names and makes `UILog::Log` the sink of the
 * conversion log. At start the debug log is created only if `UILog` reports a debug stage; its
 * scene stays registered either way.
 */
#include "app/wiring.h"
#include "devtools/benches/advert_overlays.h"
#include "devtools/benches/test_scene.h"
#include "devtools/benches/tween_test.h"
#include "devtools/data/data_tools_scene.h"
#include "devtools/log/ui_log.h"
#include "devtools/tuning/expansion_settings.h"
#include "engine/scene/scenes.h"
#include "music/notes/conversion_log.h"

namespace vrillo {

void wireDevtools() {
    state<ConversionLog::Sink>().write = UILog::Log;
    // `createDebugLog` takes no root, so the lambda drops the one it is given.
    Scenes::add("Scene/DebugLog", [](Object /*root*/) { createDebugLog(); });
    Scenes::add(ExpansionSettings::SCENE, buildExpansionSettingsScene);
    Scenes::add("Scene/PlatformTest", buildPlatformTestScene);
    Scenes::add("Scene/TweenTest", buildTweenTestScene);
    Scenes::add("Scene/VideoTest", buildVideoTestScene);
    Scenes::add("Scene/InterTest", buildInterTestScene);
    Scenes::add("Scene/DataTools", buildDataToolsScene);
}

void startDevtools() {
    if (UILog::isDebugStage()) createDebugLog();
}

}  // namespace vrillo
