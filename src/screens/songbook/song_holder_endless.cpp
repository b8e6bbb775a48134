/*
 * Shows the best endless score and starts an endless run, claiming the song book first so that a
 * second tap during the transition does nothing.
 */
#include "screens/songbook/song_holder_endless.h"

#include <string>

#include "core/app/game_system.h"
#include "core/localisation/localized_text.h"
#include "core/sound/sound_manager.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "screens/songbook/songbook_transitions.h"

namespace vrillo {

void SongHolderEndless::updateUI() const {
    textBestScore->updateValues({std::to_string(Score::loadBestScore(SongData::END_LESS))});
}

void SongHolderEndless::onClickButtonPlay() {
    if (!Songbook::instance()->beginAction()) return;
    // An endless run has no chosen song, so one left from before is cleared.
    GameManager::songData() = nullptr;
    SoundManager::instance()->playClip(Sound::Play);
    startRoutine(loadGameplayScene());
    OstrelAnalytics::logEventCount("endless_play_count");
}

Routine SongHolderEndless::loadGameplayScene() {
    constexpr double LOAD_AFTER_SECONDS = 0.7;
    GameManager::gameMode() = GameManager::MODE_ENDLESS;
    Songbook::instance()->transitions->disappearNDestroy();
    // The mode is set before this wait, and the song book has 0.7 seconds to disappear before the
    // run scene is added.
    co_await seconds(LOAD_AFTER_SECONDS);
    Scenes::loadAdditive(GameSystem::runSceneName());
}

}  // namespace vrillo
