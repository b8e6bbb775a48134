/*
 * Holds what the summary's buttons do. Each handler first checks `busy_`, so a tap during another
 * action or on the way out is dropped. Restart and home leave through `onGoOut` and never free the
 * flag, while sharing and the leaderboard set it themselves and clear it when they are done. The
 * shop leaves it alone and relies on its own open state.
 */
#include <filesystem>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "core/app/game_system.h"
#include "core/localisation/phrase.h"
#include "core/profile/diamond.h"
#include "core/settings/constant.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/store/diamond_store.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "gameplay/visuals/theme_helper.h"
#include "music/files/song_helper.h"
#include "online/leaderboard/leaderboard.h"
#include "screens/summary/revive_offer.h"
#include "screens/summary/summary.h"
#include "screens/summary/summary_motions.h"

namespace vrillo {
namespace {

constexpr float SKY_SECONDS = 1;
constexpr float LEADERBOARD_FADE_SECONDS = 0.5F;

void leaveRunSky() {
    if (const auto sky = GradientController::instance()) sky->switchToColorOutGame(SKY_SECONDS);
}

}  // namespace

void Summary::onRestartClick() {
    if (busy_) return;
    // Only a run that missed a star counts as a retry; replaying a song with all stars is not
    // logged here.
    if (!run_.hasAllStars()) {
        FirebaseEventBuilder("song_retry")
            .addStringValue("song_id", songData_->songId)
            .addStringValue("song_name", songData_->title)
            .addStringValue("retry_cost", "free")
            .addLongValue("try_times", 1)
            .addStringValue("song_type", SongHelper::currentUnlockedType());
    }
    restartGame();
}

void Summary::restartGame() {
    onGoOut([this] {
        Diamond::resetDiamondNeedContinue();
        // A normal song starts again in the scene that is still loaded beneath. `handRunBack` also
        // unloads the summary.
        if (!run_.isChallenge) return handRunBack(true);
        // Another go at a challenge song has its price, which the challenge screen asks.
        leaveRunSky();
        gameManager_->gobackToChallengeScene();
    });
}

void Summary::onClickButtonHome() {
    if (busy_) return;
    SoundManager::playSoundOnClick();
    // The run goes first, while the summary still covers it. From here on nothing on this path may
    // use `gameManager_`; what follows needs only the summary's own parts.
    Scenes::unloadSceneOf(gameManager_->object());
    onGoOut([this] {
        leaveRunSky();
        // The theme changes and the song book loads only once the summary has faded out
        // completely.
        tween().fade(root, 0, SummaryMotions::SECONDS).onComplete([] {
            ThemeHelper::switchTheme();
            Scenes::load(SceneHelper::SN_SONGBOOK);
        });
    });
}

void Summary::onClickButtonShare() {
    if (busy_) return;
    busy_ = true;
    SoundManager::playSoundOnClick();
    OstrelAnalytics::logEventCount("all_song_share");
    OstrelAnalytics::logEventAction("song_share", "song_title", songData_->title);
    const std::string text =
        fmt::format("{}\n{}", tr("share_des"_phrase, run_.score, songData_->title), Constant::get().LINK_SHARE);
    logInfo("{}", text);

    const std::filesystem::path picture = dataDir() / "screenshot.png";
    std::error_code ignored;
    // An older picture would otherwise be there to share if the new one fails. The error is
    // ignored, since on a first share there is no file to remove.
    std::filesystem::remove(picture, ignored);
    Screenshots::request(picture, this, [this, text, picture](bool written) {
        busy_ = false;
        // If the picture could not be written, the text goes out with an empty path.
        Platform::share(text, written ? picture : std::filesystem::path());
    });
}

void Summary::onClickButtonLeaderboard() {
    if (busy_) return;
    busy_ = true;
    SoundManager::playSoundOnClick();
    // Runs when the player leaves the leaderboard. Until then `busy_` stays set, so the faded
    // summary beneath ignores taps on its buttons.
    const Action comeBack = guarded(this, [this] {
        busy_ = false;
        tween().fade(root, 1, LEADERBOARD_FADE_SECONDS);
    });
    tween().fade(root, 0, LEADERBOARD_FADE_SECONDS).onComplete([this, comeBack] {
        Scenes::loadAdditive(SceneHelper::SN_LEADERBOARD)
            .then<LeaderboardScene>(this, [this, comeBack](Handle<LeaderboardScene> leaderboard) {
                leaderboard->setSongData(*songData_);
                leaderboard->onBackPressListener = comeBack;
            });
    });
}

void Summary::onClickBuyMoreDiamond() {
    // The offer's lock matters only while the offer is the visible face; in the results it is not
    // asked.
    const bool offerIsBusy = currentState_ == UIState::STATE1 && offer->isLocked();
    if (busy_ || offerIsBusy || DiamondStore::isOpen()) return;
    OstrelAnalytics::logEventActionLabel("diamond_shop_open", "location", "Summary", "item", "diamond");
    SoundManager::playSoundOnClick();
    DiamondStore::open();
}

}  // namespace vrillo
