/*
 * Decides whether the song book shows its challenge item and what a tap on it opens. A tap uses a
 * cached season if that is enough, and otherwise asks the backend behind a busy indicator. Both
 * ways end in `enter`, which stores the season and then leaves the song book for the challenge
 * scene.
 */
#include "screens/songbook/challenge_entry.h"

#include "core/app/game_system.h"
#include "core/dialogs/dialog_util.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/songs/song_preview.h"
#include "engine/scene/scenes.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"

namespace vrillo {
namespace {

// The disabled flag overrides everything. With the config off, the challenge still stays visible
// to a player who has a record in the cached season.
bool isChallengeOn() {
    if (ChallengeHelper::isChallengeDisabled()) return false;
    if (RemoteConfig::getInstance().getConfigChallengeEnabled()) return true;
    const auto live = ChallengeHelper::getCachedChallengeData();
    return live && live->myRecord;
}

/// Only the backend knows whether a finished season waits to be claimed.
bool mayHaveUnseenReward() {
    if (ChallengeHelper::isChallengeExpired()) return true;
    if (!User::isSignedIn()) return false;
    const auto old = ChallengeHelper::getCachedOldChallengeData();
    // A cached old season settles the question only once it is final.
    return !old || !old->isFinal;
}

/// A finished season with a reward to claim comes before the live one.
std::optional<Parse::ChallengeData> cachedSeason() {
    auto old = ChallengeHelper::getCachedOldChallengeData();
    if (User::isSignedIn() && old && !old->isClaimed && old->myRecord) return old;
    return ChallengeHelper::getCachedChallengeData();
}

}  // namespace

void ChallengeEntry::setupItemLoginNChallenge() const {
    const bool on = isChallengeOn();
    // At most one of the two items is active, depending on the sign-in state.
    itemChallenge->setActive(on && !User::isSignedIn());
    itemChallengeTop->setActive(on && User::isSignedIn());
}

void ChallengeEntry::onClickButtonChallenge() {
    if (fetching_) return;
    OstrelAnalytics::logEventCount("click_challenge_button");
    const bool oldBeforeNew = mayHaveUnseenReward();
    // The cache is passed over while a reward may be waiting, because it could lead to the live
    // season first.
    if (const auto season = oldBeforeNew ? std::nullopt : cachedSeason()) return enter(*season);

    fetching_ = true;
    GameSystem::showIndicator(true, true);
    const auto fetch = oldBeforeNew ? ParseClient::getChallengeDataOldBeforeNew : ParseClient::getChallengeData;
    // The handle is tested because the entry may be gone when the answer arrives; the indicator is
    // switched off in either case.
    fetch([entry = Handle(this)](const std::optional<Parse::ChallengeData>& season) {
        GameSystem::showIndicator(false, true);
        if (entry) entry->onSeason(season);
    });
}

void ChallengeEntry::onSeason(const std::optional<Parse::ChallengeData>& season) {
    fetching_ = false;
    if (!season) return DialogUtil::showDialogUnknownError();
    enter(*season);
}

void ChallengeEntry::enter(const Parse::ChallengeData& season) const {
    // Comes first, so that a refused action leaves the stored season, the preview and the screen
    // as they were.
    if (!book()->beginAction()) return;
    ChallengeHelper::challengeData() = season;
    SongPreview::previewerFor(object())->pause();
    SoundManager::playSoundOnClick();
    // Captures nothing, so the scene change does not depend on this entry still existing.
    book()->startDisappearanceEffect([] { Scenes::loadAdditive(SceneHelper::SN_CHALLENGE); });
}

}  // namespace vrillo
