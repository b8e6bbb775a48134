/*
 * Sets the theme id and the theme that GameSystem holds: initTheme takes the id from the prefs,
 * while switchTheme takes it from the remote config and stores it for the next initTheme.
 */
#include "gameplay/visuals/theme_helper.h"

#include "core/app/game_system.h"
#include "core/settings/remote_config.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"

namespace vrillo::ThemeHelper {
namespace {

constexpr const char* THEME_ID_KEY = "current_theme_id";
constexpr int THEME_COUNT = 2;

/// Ids count from 1; any other means that no theme is fixed.
void choose(int themeId, Themes otherwise) {
    GameSystem::currentThemeId() = themeId;
    // Id 2 gives the enum value 1. Ids 0 and 3 stay as the current id, but the theme becomes
    // `otherwise`.
    GameSystem::currentTheme() = themeId >= 1 && themeId <= THEME_COUNT ? static_cast<Themes>(themeId - 1) : otherwise;
}

}  // namespace

void initTheme() {
    choose(Prefs::getInt(THEME_ID_KEY, 0), static_cast<Themes>(Random::newStream().range(0, THEME_COUNT)));
}

void switchTheme() {
    const Themes other = GameSystem::currentTheme() == Themes::Theme1 ? Themes::Theme2 : Themes::Theme1;
    choose(RemoteConfig::getInstance().getGameplayThemeId(), other);
    Prefs::setInt(THEME_ID_KEY, GameSystem::currentThemeId());
    Prefs::save();
}

}  // namespace vrillo::ThemeHelper
