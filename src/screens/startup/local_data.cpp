/*
 * Holds the preparation as separate steps, so that the start-up scene can spread them over frames
 * and file reads, while loadAtOnce runs them in one go. The settings come first in both. In
 * loadAtOnce the profile precedes the catalogue, as useCatalogue counts the stars on the main
 * user.
 */
#include "screens/startup/local_data.h"

#include "core/app/game_system.h"
#include "core/localisation/language_helper.h"
#include "core/profile/user.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/constant.h"
#include "core/settings/player_settings.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/util/device.h"
#include "engine/base/files.h"
#include "gameplay/ball/ball_helper.h"
#include "gameplay/visuals/theme_helper.h"
#include "music/catalogue/song_data.h"

namespace vrillo::LocalData {
namespace {

// The sound and the song order may have been set up before the remote settings arrive, so both are
// checked again here.
void onRemoteConfigFetched() {
    SoundManager::instance()->checkToSwitchSoundImpl();
    SongData::checkToReorderSongs();
}

void initGraphicSetting() {
    GameSystem::graphicLevel() = PlayerSettings::graphicLevel();
}

}  // namespace

void initSettings() {
    Constant::initPlatformBaseConstants(builtinSettings());
    RemoteConfig::getInstance().init(onRemoteConfigFetched);
}

void useConfigFile(const std::string& text) {
    RemoteConfig::getInstance().configPath = ConfigPath::fromJson(text);
}

void loadPlayer() {
    User::initializeMainUser();
    Device::initialize();
    LanguageHelper::loadLanguageFileFromLocal();
    BallHelper::initialize();
    initGraphicSetting();
    ThemeHelper::initTheme();
}

void useCatalogue(const std::string& text) {
    SongData::buildSongList(text);
    User::main().countStars();
}

void loadAtOnce() {
    initSettings();
    // A file that cannot be read counts as empty text, and the steps after it still run.
    useConfigFile(readTextFile(builtinDir() / CONFIG_FILE).value_or(""));
    SongData::LoadSongLocal();
    loadPlayer();
    useCatalogue(readTextFile(builtinDir() / CATALOGUE_FILE).value_or(""));
}

}  // namespace vrillo::LocalData
