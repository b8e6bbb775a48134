/*
 * Registers the scenes of the screens layer, from start-up to summary, together with the song
 * book's resource. It also ties the song book to two outside signals: the release call in `Upward`
 * and the song list change reported by `ParseClient`. `loadLocalData` is separate from the wiring
 * and passes straight on to `LocalData`.
 */
#include "app/wiring.h"
#include "core/app/upward.h"
#include "core/settings/scene_helper.h"
#include "engine/scene/scenes.h"
#include "online/client/parse_client.h"
#include "screens/credits/credit_scene.h"
#include "screens/loading_song/loading_progress.h"
#include "screens/settings/setting_scene.h"
#include "screens/songbook/free_shop_intro.h"
#include "screens/songbook/songbook.h"
#include "screens/songbook/songbook_scene.h"
#include "screens/songbook/unlocked_song_scene.h"
#include "screens/startup/loading_scene.h"
#include "screens/startup/local_data.h"
#include "screens/summary/summary.h"

namespace vrillo {

namespace {

void wireSongbook() {
    Scenes::add(SceneHelper::SN_SONGBOOK, buildSongbookScene);
    Scenes::add(SceneHelper::SN_NEW_UNLOCKED_SONG, buildUnlockedSongScene);
    Resources::add(FreeShopIntro::RESOURCE, FreeShopIntro::build);
    // Clears the busy flag on the stage, so the caller needs no handle to an open song book.
    Upward::screens().releaseSongbook = [] { SongbookStage::setBusy(false); };
    // The game is the owner, not a scene, so a changed list is reloaded whichever screen is in
    // front.
    ParseClient::onSongListChanged().connect(Owner::game(), Songbook::reloadSongList);
}

}  // namespace

void wireScreens() {
    Scenes::add(SettingScene::SCENE, buildSettingScene);
    Scenes::add(CreditScene::SCENE, buildCreditScene);
    Scenes::add(SceneHelper::SN_SUMMARY, buildSummaryScene);
    wireSongbook();
    Scenes::add(SceneHelper::SN_LOADING_SONG, buildLoadingSongScene);
    Scenes::add(SceneHelper::SN_LOADING, buildLoadingScene);
}

void loadLocalData() {
    LocalData::loadAtOnce();
}

}  // namespace vrillo
