/*
 * Runs the challenge screen's life: entering, making way for a dialog, paying, waiting for the
 * backend and leaving. `state_` ties these together, and `touchBlocker` takes the taps in every
 * state but `Ready`. A dialog opens only once the disappearance has ended, and its `onClosed`
 * starts the appearance again. Waiting is tracked apart from the state, in `isWaiting_`, because a
 * request can run in any of them. What the season itself shows is left to `updateUI`.
 */
#include "online/challenge/challenge_scene.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/dialog.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/animations/startup_anim_controller.h"
#include "core/ui/kit/style.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/rewards/gift_box_detail.h"
#include "economy/rewards/reward_flight.h"
#include "economy/songs/song_preview.h"
#include "economy/songs/song_stage.h"
#include "economy/store/diamond_store.h"
#include "engine/base/log.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/challenge_leaderboard_scene.h"
#include "online/client/auth_listener.h"

namespace vrillo {
namespace {

using ChallengeHelper::challengeData;

constexpr RewardFlight::Style PAYMENT{.seconds = 0.3F, .bend = {-170, -520}, .trail = Palette::CYAN, .trailWidth = 36};

/// For a screen that was opened directly, and not by the song book or a run.
void takeCachedSeason() {
    logError("Error: start scene challenge: challengeData == null (skip for testing)");
    // The cached live season goes first, and the old one is asked for only when there is none.
    // With neither, the data stays empty and the screen shows its notice.
    challengeData() = ChallengeHelper::getCachedChallengeData();
    if (!challengeData()) challengeData() = ChallengeHelper::getCachedOldChallengeData();
    // The stand-in that marks "no previous season" has no id.
    if (challengeData() && challengeData()->challengeId == 0) challengeData().reset();
    User::initializeMainUser();
    if (const auto songbook = SongbookStage::current()) songbook->startDisappearanceEffect({});
}

}  // namespace

void ChallengeScene::onEnable() {
    AuthListener::onLoggedIn().connect(this, [this] { onLoggedIn(); });
    BackPressHandler::addListener(this);
    EventRegister::StartEventListener<ChallengeEndingEvent>(this);
    EventRegister::StartEventListener<GameEvent>(this);
}

// Undoes each registration of `onEnable`, and takes down an indicator that would otherwise outlive
// the screen whose answer it waits for.
void ChallengeScene::onDisable() {
    AuthListener::onLoggedIn().disconnect(this);
    BackPressHandler::removeListener(this);
    EventRegister::StopEventListener<ChallengeEndingEvent>(this);
    EventRegister::StopEventListener<GameEvent>(this);
    stopWaiting();
}

void ChallengeScene::onStart() {
    GameSystem::currentScene() = "ChallengeScene";
    if (!challengeData()) takeCachedSeason();
    // The views are filled before the entrance starts, so that no empty labels slide in.
    updateUI();
    startAppearanceEffect();
}

void ChallengeScene::setState(State state) {
    state_ = state;
    touchBlocker->setActive(state != State::Ready);
}

void ChallengeScene::startAppearanceEffect() {
    const bool hasRecords = challengeData() && challengeData()->records;
    logInfo("show challenge scene: challenge record count = {}",
            hasRecords ? std::to_string(challengeData()->records->size()) : "null");
    setState(State::Animating);
    startupAnimController->doAppear(guarded(this, [this] {
        // The player may have moved on before the animation ends. A late end must not turn
        // `Covered` or `Leaving` back into `Ready`.
        if (state_ == State::Animating) setState(State::Ready);
    }));
}

void ChallengeScene::startDisappearanceEffect(Action onComplete) {
    setState(State::Covered);
    SongPreview::stop();
    startupAnimController->doDisappear(guarded(this, std::move(onComplete)));
}

void ChallengeScene::leave(Action onComplete) {
    startDisappearanceEffect(std::move(onComplete));
    // Set after `startDisappearanceEffect`, which sets `Covered` and would overwrite it.
    setState(State::Leaving);
    stopWaiting();
}

void ChallengeScene::showPayment(Object target, Action onArrival) {
    setState(State::Animating);
    RewardFlight::fly(this, diamondIcon, target, PAYMENT, [this, onArrival = std::move(onArrival)] {
        // The screen is ready again before `onArrival` runs, so a state that the action sets, such
        // as `Leaving`, is kept.
        setState(State::Ready);
        onArrival();
    });
}

bool ChallengeScene::onBackPress() {
    onClickButtonBack();
    // `leave` changes the state at once, so an accepted press already returns true here, while one
    // during an animation or under a dialog returns false.
    return state_ == State::Leaving;
}

void ChallengeScene::onClickButtonBack() {
    // The back key does not pass through `touchBlocker`, so the state is tested here as well.
    if (state_ != State::Ready) return;
    SoundManager::playSoundOnClick();
    leave([this] {
        // Asked only after the disappearance. A song book that is still loaded gets control back
        // and just this scene is unloaded; otherwise the song book is loaded afresh.
        if (SongbookStage::current()) {
            SongbookStage::handBack();
            Scenes::unloadSceneOf(object());
        } else {
            Scenes::load(SceneHelper::SN_SONGBOOK);
        }
    });
}

void ChallengeScene::onClickButtonLeaderboard() {
    OstrelAnalytics::logEventCount("view_challenge_leaderboard");
    SoundManager::playSoundOnClick();
    startDisappearanceEffect([this] {
        openDialog<ChallengeLeaderboardScene>(SceneHelper::SN_CHALLENGE_LEADERBOARD, this, [this](auto leaderboard) {
            // Both callbacks are in place before `setRecordData`, which may start a fetch that
            // reports through them.
            leaderboard->onRecordsUpdated = guarded(this, [this] { updateUI(); });
            leaderboard->onClosed = guarded(this, [this] { startAppearanceEffect(); });
            leaderboard->setRecordData(challengeData().value().records);
        });
    });
}

void ChallengeScene::onClickButtonBuyMoreDiamond() {
    if (DiamondStore::isOpen()) return;
    OstrelAnalytics::logEventActionLabel("diamond_shop_open", "location", "Challenge", "item", "diamond");
    SoundManager::playSoundOnClick();
    DiamondStore::open();
}

void ChallengeScene::showGiftboxDetails(int index) {
    logInfo("show details: {}", index);
    SoundManager::playSoundOnClick();
    // Box classes count from 0 and the event names from 1: class 0 is logged as
    // "view_challenge_giftbox_1".
    OstrelAnalytics::logEventCount(fmt::format("view_challenge_giftbox_{}", index + 1));
    startDisappearanceEffect([this, index] {
        openDialog<GiftBoxDetailScene>(SceneHelper::SN_GIFTBOX_DETAIL, this, [this, index](auto details) {
            details->onClosed = guarded(this, [this] { startAppearanceEffect(); });
            details->setData(index);
        });
    });
}

void ChallengeScene::startWaiting(const std::optional<std::string>& message) {
    isWaiting_ = true;
    if (message) return GameSystem::showIndicator(true, *message, true);
    GameSystem::showIndicator(true, true);
}

void ChallengeScene::stopWaiting() {
    // The flag is cleared as it is read. A second call does nothing, and an indicator that this
    // screen did not raise is left alone.
    if (std::exchange(isWaiting_, false)) GameSystem::showIndicator(false, true);
}

}  // namespace vrillo
