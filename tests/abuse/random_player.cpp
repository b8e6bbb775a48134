#include "abuse/random_player.h"

#include <algorithm>
#include <array>

#include "core/settings/scene_helper.h"
#include "engine/base/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"
#include "screens/songbook/songbook.h"

namespace vrillo {
namespace {

/// Taps and back keys that it may take to reach the song book from anywhere: out of a run by falling, through the
/// summary, and out of dialogs stacked on each other.
constexpr int WAY_HOME_STEPS = 40;
constexpr double WAY_HOME_WAIT = 1.5;
/// The buttons that leave the advert, the summary's revive offer and the summary.
constexpr std::array EXITS{"Close Advert", "btnNoThanks", "buttonHome"};

}  // namespace

double RandomPlayer::act() {
    const double before = Time::unscaledNow();
    const float choice = fraction();
    if (choice < 0.45F) {
        game_.tap(fraction(), fraction());
    } else if (choice < 0.65F) {
        // Jumps in a run, and the buttons along the bottom elsewhere.
        game_.tap(fraction(), 0.5F + fraction() / 2);
    } else if (choice < 0.8F) {
        game_.drag({fraction(), fraction()}, {fraction(), fraction()}, 0.05 + seconds(0.5));
    } else if (choice < 0.9F) {
        game_.back();
    } else {
        game_.wait(seconds(4));
    }
    game_.wait(seconds(0.4));
    const double played = Time::unscaledNow() - before;
    restartIfQuit();
    return std::max(0.0, played);
}

bool RandomPlayer::goHome() {
    for (int step = 0; step < WAY_HOME_STEPS && !isHome(); ++step) {
        if (const auto exit = std::ranges::find_if(EXITS, TestGame::isClickable); exit != std::end(EXITS)) {
            game_.click(*exit);
        } else if (findComponent<GameManager>() && !GameManager::isPlaying() &&
                   !Scenes::isLoaded(SceneHelper::SN_SUMMARY)) {
            // Out of a run by starting it and falling.
            game_.tap(0.5F, 0.8F);
        } else if (step % 2 == 1) {
            // Introductions over the song book go at a tap anywhere, and have no back key.
            game_.tap(0.03F, 0.4F);
        } else {
            game_.back();
        }
        game_.wait(WAY_HOME_WAIT);
        restartIfQuit();
    }
    return isHome();
}

bool RandomPlayer::isHome() {
    const auto& roots = Scenes::roots();
    const auto book = Songbook::instance();
    return !roots.empty() && roots.back()->name() == SceneHelper::SN_SONGBOOK && book && book->isFocus &&
           TestGame::isClickable("Settings");
}

void RandomPlayer::restartIfQuit() {
    if (!Platform::quitRequested()) return;
    game_.restart();
    ++restarts;
}

}  // namespace vrillo
