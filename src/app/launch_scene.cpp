/*
 * Decides which scenes `--scene` may open and opens the chosen one when start-up is over. One list
 * of refused names serves both the check and the list of openable scenes, so an error message
 * offers just names that would pass. The opening waits in a routine, frame by frame.
 */
#include "app/launch_scene.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/app.h"
#include "core/settings/scene_helper.h"
#include "economy/shops/shop_scenes.h"
#include "economy/songs/dialog_unlock_song.h"
#include "engine/scene/scenes.h"

namespace vrillo::LaunchScene {
namespace {

using namespace SceneHelper;

/// Start-up runs before `--scene` anyway. The game opens the others itself, with a song, a run, a reward or a message
/// to show; alone they would show nothing.
constexpr std::array OPENED_BY_THE_GAME{
    SN_LOADING,
    SN_INGAME_THEME1,
    SN_INGAME_THEME2,
    SN_SUMMARY,
    SN_LOADING_SONG,
    SN_DIALOG,
    SN_NEW_UNLOCKED_SONG,
    SN_DIALOG_SONG_REWARDED,
    SN_DIALOG_BALL_REWARDED,
    SN_DIALOG_BALL_REWARDED_2,
    SN_DIALOG_DIAMOND_REWARDED,
    SN_DIALOG_DIAMOND_REWARDED_2,
    SN_DIALOG_CHALLENGE_REWARDED,
    SN_GIFTBOX_DETAIL,
    DialogUnlockSong::SCENE,
    ShopScenes::CONFIRM_BUY,
};

bool isOpenedByTheGame(std::string_view name) {
    return std::ranges::find(OPENED_BY_THE_GAME, name) != OPENED_BY_THE_GAME.end();
}

// The name is taken by value because the coroutine outlives the call that started it.
Routine openWhenEntered(std::string name) {
    do {
        // Waits before it first asks, since a start-up scene that is not loaded yet would look
        // like one already left.
        co_await nextFrame();
    } while (!App::entered());
    if (!Scenes::isLoaded(name)) Scenes::loadAdditive(name);
}

}  // namespace

std::vector<std::string> openable() {
    std::vector<std::string> names = Scenes::names();
    std::erase_if(names, isOpenedByTheGame);
    return names;
}

void check(std::string_view name) {
    // The name must exist and not be on the list; the two failures differ just in their wording.
    if (Scenes::exists(name) && !isOpenedByTheGame(name)) return;
    const std::string problem =
        Scenes::exists(name) ? fmt::format("\"{}\" opens only from within the game, which hands it what to show", name)
                             : fmt::format("there is no scene named \"{}\"", name);
    throw std::runtime_error(fmt::format("{}; --scene opens {}", problem, fmt::join(openable(), ", ")));
}

void openOnceEntered(std::string name) {
    Routines::start(Owner::game(), openWhenEntered(std::move(name)));
}

}  // namespace vrillo::LaunchScene
