/*
 * Ends a run in two steps: OnGameEnd() stops play at once, and the callback given to the
 * disappearance effect chooses the next screen. A try-out and a normal run differ in that callback
 * and in the banners, and share the rest of the clean-up. A song that cannot be played goes
 * through reportBrokenSong() instead, which leaves for the song book once its dialog is dismissed.
 */
#include "gameplay/run/run_end.h"

#include <utility>

#include "core/app/upward.h"
#include "core/dialogs/dialog_util.h"
#include "core/localisation/phrase.h"
#include "core/settings/scene_helper.h"
#include "engine/base/time.h"
#include "gameplay/course/course_spawner.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/run/music_cue.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

/// A challenge run that ends within this many percent gets no summary.
constexpr int FALSE_START_PERCENT = 2;
constexpr float SONGBOOK_DELAY = 0.5F;

}  // namespace

RunEnd::RunEnd(GameManager& run) : run_(run) {}

void RunEnd::startClock() {
    ingameStartTime_ = Time::unscaledNow();
}

void RunEnd::OnGameEnd() {
    // The listeners run while isPlaying() is still true; TutorialSchedule clears its overlays
    // here.
    GameManager::OnGameEnded()();
    GameManager::isPlaying() = false;
    GameManager::bgCubeSpeed() = GameManager::BG_CUBE_DEFAULT_SPEED;
    run_.comboLevel = 0;

    // Reading the flag also clears it, so the next run is not taken for a try-out.
    if (std::exchange(GameManager::testBall(), false)) {
        Upward::adverts().hideBannersAD();
        run_.startDisappearanceEffect([this] { leaveTryOut(); });
    } else {
        run_.startDisappearanceEffect([this] { leaveRun(); });
    }

    run_.spawner->stop();
    run_.course.close();
    run_.comboDirector->fillProgress(0);
    run_.music->stop();
    // Taking the start time out of the field counts each stretch once: a second end without a new
    // startClock() adds nothing.
    if (const auto start = std::exchange(ingameStartTime_, std::nullopt)) {
        Upward::usage().addIngameTime(static_cast<float>(Time::unscaledNow() - *start));
    }
}

void RunEnd::leaveRun() {
    const int percent = run_.getCompleteNotePercent();
    const bool challenge = GameManager::gameMode() == GameManager::MODE_CHALLENGE;
    // A challenge run at 2 percent goes straight back to the challenge screen, and one at 3
    // percent gets the summary. Other modes get the summary even at 0.
    if (challenge && percent <= FALSE_START_PERCENT) {
        run_.gobackToChallengeScene();
    } else {
        run_.course.deactivatePlatforms();
        Scenes::loadAdditive(SceneHelper::SN_SUMMARY);
    }
    // This also stores the percentage of a false start, as it stands outside the branch above.
    if (challenge) Upward::challenge().saveSongCompletion(run_.runSong()->songId, percent);
}

void RunEnd::leaveTryOut() {
    Scenes::unloadSceneOf(object());
    Upward::screens().returnFromBallTryOut();
}

void RunEnd::reportBrokenSong() {
    // A try-out that never began must not turn the next run into one.
    GameManager::testBall() = false;
    DialogUtil::showDialogConfirm(tr("error"_phrase), tr("network_error_msg"_phrase), tr("ok"_phrase))
        .setOnDismissed(guarded(this, [this] { startRoutine(backToSongbook()); }));
}

Routine RunEnd::backToSongbook() {
    co_await seconds(SONGBOOK_DELAY);
    GradientController::instance()->switchToColorSceneResult();
    Scenes::load(SceneHelper::SN_SONGBOOK);
    Upward::adverts().hideBannersAD();
}

}  // namespace vrillo
