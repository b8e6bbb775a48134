/*
 * Prepares the stored profile and provides the waits and counts that song book tests share.
 */
#include "support/songbook_test.h"

#include <algorithm>

#include "core/app/game_system.h"
#include "core/settings/scene_helper.h"
#include "core/util/date_time_helper.h"
#include "core/util/utils.h"
#include "economy/rewards/daily_reward.h"
#include "engine/storage/prefs.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {

void prepareReturningPlayer() {
    Utils::setPlayedInTheFirstTime();
    Prefs::setInt("introduce_free_shop", 1);
    Prefs::setInt("launched_tutorial", 1);
    // Stamps the claim with the day at the time of this call.
    Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber());
}

void waitForSongbook(TestGame& game) {
    game.waitScene(SceneHelper::SN_SONGBOOK);
    // `waitSceneGone` returns at once when the scene is not loaded, so without this second a
    // loading scene that comes up just after the song book would be missed.
    game.wait(1);
    game.waitSceneGone(SceneHelper::SN_LOADING_SONG);
}

std::string SongbookTest::waitForRun() {
    // Both are needed, as the run's manager may exist while the song book is still loaded.
    waitUntil([] { return findComponent<GameManager>() && !Scenes::isLoaded(SceneHelper::SN_SONGBOOK); });
    return GameManager::songData()->file;
}

int SongbookTest::countLoads(std::string_view scene) const {
    return static_cast<int>(std::ranges::count_if(
        trace, [&](const TraceEvent& event) { return event.kind == TraceEvent::Kind::Scene && event.name == scene; }));
}

}  // namespace vrillo
