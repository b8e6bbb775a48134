/*
 * Builds and runs the leaderboard screen of a challenge season. The builder creates the podium,
 * the list and the notices and wires them to the component, which fills them through updateUI.
 * Records come from the opener through setRecordData or, failing that, from onStart; a stale
 * record cache adds a request whose answer redraws the same widgets. Closing fades the screen out
 * before it is unloaded.
 */
#include "online/challenge/challenge_leaderboard_scene.h"

#include <utility>

#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "economy/songs/song_stage.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/parse_client.h"
#include "online/leaderboard/ranking_pieces.h"

namespace vrillo {
namespace {

constexpr float FADE_SECONDS = 0.5F;
constexpr float PODIUM_TOP = Metrics::HEADER_HEIGHT + 30;

}  // namespace

void ChallengeLeaderboardScene::onStart() {
    const auto season =
        ChallengeHelper::challengeData() ? ChallengeHelper::challengeData() : ChallengeHelper::getCachedChallengeData();
    sceneTitle->setText(season ? tr("challenge_leaderboard_season"_phrase, season->index)
                               : tr("challenge_leaderboard"_phrase));
    // An opener that calls setRecordData before this point has set the flag, and its records and
    // `onClosed` are kept.
    if (!hasRecordData_) {
        // Opened directly, and not by the challenge screen.
        setRecordData(season ? season->records : std::nullopt);
        if (const auto songbook = SongbookStage::current()) songbook->startDisappearanceEffect({});
        onClosed = SongbookStage::handBack;
    }
    fadeGroup->alpha = 0;
    tween().fade(fadeGroup, 1, FADE_SECONDS);
}

void ChallengeLeaderboardScene::setRecordData(const std::optional<Parse::ChallengeRecordList>& records) {
    hasRecordData_ = true;
    const auto& season = ChallengeHelper::challengeData();
    const bool fetches = season && !ChallengeHelper::isChallengeRecordCacheValid();
    // The records at hand are shown before the request goes out, so the player sees them while
    // waiting.
    updateUI(records.value_or(Parse::ChallengeRecordList{}), !fetches);
    if (!fetches) return;
    const auto onRecords = [this](const std::optional<Parse::ChallengeRecordList>& fetched) {
        // A failed request leaves the rows as they are.
        if (!fetched) return;
        updateUI(*fetched, true);
        callIfSet(onRecordsUpdated);
    };
    ParseClient::getChallengeRecords(season->challengeId, guarded(this, onRecords));
}

void ChallengeLeaderboardScene::updateUI(const Parse::ChallengeRecordList& records, bool isCacheValid) {
    for (std::size_t place = 0; place < top.size(); ++place) {
        if (place < records.size()) {
            top[place]->setStateRecord(records[place].user, records[place].totalScores);
        } else {
            top[place]->setStateNoRecord();
        }
    }
    // This method can run twice, for the given and then the fetched records; without the removal
    // the rows would double.
    LeaderboardItem::removeAll(verticalLayout);
    for (std::size_t place = top.size(); place < records.size(); ++place) {
        // `place` counts from 0 and ranks from 1, so index 9 gets rank 10.
        LeaderboardItem::build(verticalLayout, static_cast<int>(place) + 1)
            ->setData(records[place].user, records[place].totalScores);
    }
    // Shown only for an empty list with a request under way. The other notice is its exact
    // opposite, so one of the two is always switched on.
    textLoading->setActive(records.empty() && !isCacheValid);
    textMoreComming->setActive(!textLoading->activeSelf());
    // The notice shares its parent with the rows just built, so its position is set after them.
    textMoreComming->setSiblingIndex(-1);
}

void ChallengeLeaderboardScene::onClickButtonBack() {
    // The button and the back press both end here; a second one during the fade must not start
    // another close.
    if (std::exchange(closing_, true)) return;
    SoundManager::playSoundOnClick();
    // The opening fade may still be running and would work against the closing one on the same
    // alpha.
    tween().killAll();
    tween().fade(fadeGroup, 0, FADE_SECONDS).onComplete([this] {
        // Called before the unload, while this component still exists.
        callIfSet(onClosed);
        Scenes::unloadSceneOf(object());
    });
}

bool ChallengeLeaderboardScene::onBackPress() {
    onClickButtonBack();
    return true;
}

void buildChallengeLeaderboardScene(Object root) {
    const Object canvas = Kit::screen(root, "ChallengeLeaderboard");
    const auto screen = canvas->add<ChallengeLeaderboardScene>();
    screen->fadeGroup = canvas->add<CanvasGroup>();
    addRankingBackdrop(canvas);

    const Kit::Header header = Kit::header(canvas, {});
    header.title->object()->place(Place::line(Metrics::TOUCH, 0, 160, 160));
    screen->sceneTitle = header.title;
    Kit::onTap(header.back, screen, &ChallengeLeaderboardScene::onClickButtonBack);

    const Object column = canvas->addChild("Column", Place::column(PODIUM_TOP));
    const Object podium = column->addChild("Podium", Place::top(TopPlayerItem::PODIUM_HEIGHT));
    // Ranks follow the array order, which updateUI relies on when it puts record 0 into `top[0]`.
    for (int rank = 1; auto& place : screen->top) place = TopPlayerItem::build(podium, rank++);

    const Object list = Kit::list(column, "Rows", Place::fill({.top = TopPlayerItem::PODIUM_HEIGHT}))->content();
    // Rows and both notices share this parent, so clearing the rows has to spare the notices.
    screen->verticalLayout = list;
    screen->textLoading = addRankingNotice(list, "Loading", "clock", "loading"_phrase);
    screen->textMoreComming = addRankingNotice(list, "MoreComing", "trophy", "more_players_coming"_phrase);
}

}  // namespace vrillo
