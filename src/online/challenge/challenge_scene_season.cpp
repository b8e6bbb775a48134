// What the challenge screen shows of its season, and how it follows the season's changes.

#include <utility>

#include "core/ui/kit/pieces.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/challenge_reward_ui.h"
#include "online/challenge/challenge_scene.h"
#include "online/challenge/challenge_song_item.h"
#include "online/challenge/reward_claim_ui.h"
#include "online/client/parse_client.h"

namespace vrillo {
namespace {

using ChallengeHelper::challengeData;

// Non-zero once the hint has been given. Another key would show it again to every player.
constexpr const char* PREFS_REWARD_HINT = "challenge_reward_hint";
constexpr float HINT_DELAY = 0.5F;
constexpr float HINT_SECONDS = 2.3F;
constexpr int ENDING_SOON_SECONDS = 300;

// Needs a season to be held, as `value()` throws without one. Callers test `challengeData()` first
// or run right after it was set.
Parse::ChallengeData& season() {
    return challengeData().value();
}

// Takes the record by value, because the second try changes it. That try uses the default song's
// `maxDuration`; it is not caught, so a record that fails for another reason still throws to the
// caller.
SongRef songOf(Parse::Song record) {
    try {
        return std::make_shared<SongData>(SongData::fromCloud(record));
    } catch (const std::exception&) {
        logError("The season's song \"{}\" has no readable duration, and is given no limit", record.songId);
        record.maxDuration = Parse::Song().maxDuration;
        return std::make_shared<SongData>(SongData::fromCloud(record));
    }
}

void fillRows(const ChallengeScene::SongRows& rows) {
    rows[0]->setSongData(songOf(season().song1));
    rows[1]->setSongData(songOf(season().song2));
    rows[2]->setSongData(songOf(season().song3));
}

}  // namespace

// Shows the season at hand at once. For a live one with an outdated cache it then fetches a newer
// one and draws again when that arrives.
void ChallengeScene::updateUI() {
    if (!challengeData()) return showView(std::nullopt);
    updateStanding();
    if (!season().isCurrent) return updateUIOldChallenge();
    updateUINewChallenge();
    if (ChallengeHelper::isChallengeCacheValid()) return;
    ParseClient::getChallengeData(guarded(this, [this](Answer fetched) {
        // Without an answer the cached season simply stays on screen.
        if (!fetched) return;
        challengeData() = std::move(fetched);
        updateUINewChallenge();
    }));
}

// One of three views results: no season shows just the notice, a live one the playable rows and
// the reward tiers, a finished one the finished rows and the claim panel.
void ChallengeScene::showView(const Answer& shown) {
    const bool isLive = shown && shown->isCurrent;
    const bool isFinished = shown && !isLive;
    noSeasonNotice->setActive(!shown);
    for (const Object group : seasonGroups) group->setActive(shown.has_value());
    for (const auto& row : itemSongUnfinished) row->object()->setActive(isLive);
    for (const auto& row : itemSongFinished) row->object()->setActive(isFinished);
    challengeRewardUI->object()->setActive(isLive);
    rewardClaimUI->object()->setActive(isFinished);
    if (shown) textSeason->setText(tr("challenge_season"_phrase, shown->index));
}

void ChallengeScene::updateStanding() {
    const auto& myRecord = season().myRecord;
    // Without a record the player has `NO_RANK` and a total of 0, and the stored rank below is
    // left as it is.
    const int rank = myRecord ? SeasonStanding::getMyRank(season()) : SeasonStanding::NO_RANK;
    textRank->setText(SeasonStanding::rankText(rank));
    textTotalScores->setText(std::to_string(myRecord ? myRecord->total() : 0));
    if (myRecord && ChallengeHelper::getCurrentRank(season().challengeId) != rank)
        ChallengeHelper::setCurrentRank(rank, season().challengeId);
}

void ChallengeScene::updateUINewChallenge() {
    showView(challengeData());
    // The countdown announces the last five minutes only once, perhaps before this view is set up.
    const std::int64_t remaining = ChallengeHelper::getRemainingTimeSeconds();
    // 300 seconds left count as soon and 301 do not. At 0 the season is over, and the usual
    // caption is used.
    const bool endsSoon = remaining > 0 && remaining <= ENDING_SOON_SECONDS;
    Kit::setCaption(remainingLabel, endsSoon ? "challenge_ended_soon"_phrase : "challenge_remaining_label"_phrase);
    // Stands in until the countdown writes a time, so it is set before `startCountDown` and cannot
    // cover that time.
    remainingValue->setText("--");
    fillRows(itemSongUnfinished);
    remainingValue->sibling<ChallengeCountDown>()->startCountDown();

    // This makes new rows, so the player's tier is marked after it. Without a record there is no
    // tier to mark.
    challengeRewardUI->setRewardData(season().rewards);
    if (season().myRecord) {
        calculateRewardIndex();
        challengeRewardUI->glowRewardItem(rewardIndex);
    }
    hintAtRewards();
}

void ChallengeScene::hintAtRewards() {
    if (Prefs::getInt(PREFS_REWARD_HINT) != 0) return;
    // Stored before the animation starts, so a player who leaves early does not get the hint
    // twice. The panel opens after 0.5 seconds and closes 2.3 seconds later, at 2.8.
    Prefs::setInt(PREFS_REWARD_HINT, 1);
    tween().delay(HINT_DELAY, [this] {
        challengeRewardUI->animShow();
        tween().delay(HINT_SECONDS, [this] { challengeRewardUI->animHide(); });
    });
}

void ChallengeScene::updateUIOldChallenge() {
    showView(challengeData());
    Kit::setCaption(remainingLabel, "challenge_finished_at"_phrase);
    // Stopped before the end time is written, or the next tick could replace that text.
    remainingValue->sibling<ChallengeCountDown>()->stopCountDown();
    remainingValue->setText(season().endTimeString);
    fillRows(itemSongFinished);
    // Also sets the index that `onClickButtonClaim`'s answer uses to pick the reward, so it must
    // belong to the season on screen.
    calculateRewardIndex();
    rewardClaimUI->setRewardData(rewardIndex, season().rewards);
}

void ChallengeScene::calculateRewardIndex() {
    rewardIndex = SeasonStanding::calculateRewardIndex(season().rewards, SeasonStanding::getMyRank(season()));
}

void ChallengeScene::OnEvent(const GameEvent& event) {
    if (event.EventName == GameEvent::EVENT_CHALLENGE_LB_UPDATED) updateUI();
}

void ChallengeScene::OnEvent(const ChallengeEndingEvent& event) {
    logInfo("onevent: challenge ending event: {}", static_cast<int>(event.eventType));
    // The song book's entry counts down as well, and always for the live season.
    if (!challengeData() || !season().isCurrent) return;
    // The events arrive in step with the time left: a new caption first, then no more plays on the
    // live rows, then the change of season.
    switch (event.eventType) {
        case ChallengeEndingEventType::Remain5: return Kit::setCaption(remainingLabel, "challenge_ended_soon"_phrase);
        case ChallengeEndingEventType::Remain2:
            for (const auto& row : itemSongUnfinished) row->disableButtons();
            return;
        case ChallengeEndingEventType::Ended: return onSeasonEnded();
    }
}

void ChallengeScene::onSeasonEnded() {
    // A claim or sign-in under way brings its own season, and a second request would compete with
    // it for the indicator and the data.
    if (isWaiting_ || state_ == State::Leaving) return;
    startWaiting(std::nullopt);
    ParseClient::getChallengeDataOldBeforeNew(guarded(this, [this](Answer fetched) {
        stopWaiting();
        if (!fetched) return;
        challengeData() = std::move(fetched);
        // The fetched season may be live or finished; `updateUI` decides which view it gets.
        updateUI();
    }));
}

void ChallengeScene::onLoggedIn() {
    startWaiting(tr("challenge_getting_data"_phrase));
    ParseClient::getChallengeDataOldBeforeNew(guarded(this, [this](Answer fetched) {
        stopWaiting();
        if (fetched) onSignedInSeason(std::move(*fetched));
    }));
}

void ChallengeScene::onSignedInSeason(Parse::ChallengeData fetched) {
    // The list of records already held is carried over to a live season. This has to come before
    // the next line, which replaces the season it is read from.
    if (fetched.isCurrent && challengeData()) fetched.records = season().records;
    challengeData() = std::move(fetched);
    updateUI();
    // The waiting play goes on only in a live season that the player has no record in yet. The
    // callback is emptied before it runs, so a later sign-in cannot start the same play again.
    if (season().isCurrent && !season().myRecord) callIfSet(std::exchange(callbackOnLoggedIn, nullptr));
}

}  // namespace vrillo
