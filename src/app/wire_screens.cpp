#include "app/wiring.h"
#include "screens/loading_song/loading_progress.h"
#include "core/settings/scene_helper.h"
#include "engine/scene/scenes.h"
#include "screens/startup/loading_scene.h"
#include "screens/startup/local_data.h"
#include "screens/summary/summary.h"

namespace vrillo {

void wireScreens() {
    Scenes::add(SceneHelper::SN_SUMMARY, buildSummaryScene);
    Scenes::add(SceneHelper::SN_LOADING_SONG, buildLoadingSongScene);
    Scenes::add(SceneHelper::SN_LOADING, buildLoadingScene);
}

void loadLocalData() {
    LocalData::loadAtOnce();
}

}  // namespace vrillo
