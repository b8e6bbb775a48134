/*
 * Runs one song row of a season: it shows the score, decides which button may start the next play,
 * and carries a tap through to the run. setSongData fills the row and updateUI derives its state
 * from the shared season and the stored play counts, so a season must be loaded first. A tap goes
 * through play, which handles login and song loading, and then startRun, which charges, counts the
 * play and changes the scene.
 */
#include "online/challenge/challenge_song_item.h"

#include <algorithm>
#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/dialog_util.h"
#include "core/profile/diamond.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "economy/adverts/api_ads.h"
#include "economy/adverts/java_receiver_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/songs/song_preview.h"
#include "engine/base/log.h"
#include "gameplay/run/game_manager.h"
#include "music/files/song_helper.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/challenge_scene.h"
#include "online/challenge/season_standing.h"

namespace vrillo {
namespace {

/// No run may start this near the season's end.
constexpr int CLOSING_SECONDS = 120;
constexpr float BUTTON_REST_SECONDS = 0.2F;
constexpr int WHOLE_SONG = 100;

// Call it only while a season is loaded: value() throws on an empty optional.
const Parse::ChallengeData& season() {
    return ChallengeHelper::challengeData().value();
}

}  // namespace

Handle<ChallengeScene> ChallengeSongItem::screen() const {
    return object()->getInParents<ChallengeScene>();
}

void ChallengeSongItem::setSongData(SongRef song) {
    // A refresh of the same season does not cut a preview short.
    if (!songData || songData->songId != song->songId || !isPreviewing) {
        songData = std::move(song);
        onSetSongData();
    }
    title_->setText(songData->title);
    updateUI();
}

// The score is written for both kinds of row. A finished season's row stops there, because build
// gave it no progress, groups or buttons.
void ChallengeSongItem::updateUI() {
    const std::string& songId = songData->songId;
    logInfo("challenge song item: updateUI: songId = {}", songId);
    const int score = SeasonStanding::getSongScore(season(), songId);
    textScore_->setText(score == 0 ? "--" : std::to_string(score));
    if (!isNewChallenge_) return;

    const bool isOpen = SeasonStanding::isPlayedPrevSong(season(), songId);
    logInfo("isPlayedPrevSong = {}", isOpen);
    openGroup_->setActive(isOpen);
    closedGroup_->setActive(!isOpen);

    const std::int64_t challengeId = season().challengeId;
    const int percent = ChallengeHelper::getSongCompletion(challengeId, songId);
    textProgress_->setText(fmt::format("{}%", percent));
    textProgress_->color = percent >= WHOLE_SONG ? Palette::GREEN : Palette::CYAN;
    // The label shows the stored percent as it is, but the bar is clamped: 45 fills 0.45 of it,
    // and 130 would read "130%" with a full bar.
    progressBar_->fillAmount = static_cast<float>(std::clamp(percent, 0, WHOLE_SONG)) / WHOLE_SONG;

    // The first match wins: closed song, free play, advert, diamonds. With one free play, the
    // counts 0, 1, 2 and 3 give Play, Ads, Replay and Ads.
    if (!isOpen) {
        buttonState_ = ButtonState::None;
    } else if (ChallengeHelper::canPlayNow(challengeId, songId)) {
        buttonState_ = ButtonState::Play;
    } else if (ChallengeHelper::canReplayByAds(challengeId, songId)) {
        buttonState_ = ButtonState::Ads;
    } else {
        buttonState_ = ButtonState::Replay;
        // Kept for the balance check on tap. startRun asks for the price again when it charges.
        diamondPrice_ = ChallengeHelper::getDiamondPriceToPlay(challengeId, songId);
        buttonReplay_->setCaption(fmt::format("-{}", diamondPrice_));
    }
    // The test is strict: with 120 seconds left the button still shows, with 119 it is gone.
    showButton(ChallengeHelper::getRemainingTimeSeconds() < CLOSING_SECONDS ? ButtonState::None : buttonState_);
}

void ChallengeSongItem::showButton(ButtonState shown) const {
    buttonPlay_->setActive(shown == ButtonState::Play);
    buttonWatchAds_->setActive(shown == ButtonState::Ads);
    buttonReplay_->object()->setActive(shown == ButtonState::Replay);
}

// An earned advert leads into the same path as a free play, with nothing to pay.
void ChallengeSongItem::onClickButtonWatchAds() {
    SoundManager::playSoundOnClick();
    if (!ApiAds::getRewardReady()) return;
    SongPreview::stop();
    watchRewardedVideo(this, [this](bool earned) {
        if (earned) onClickButtonPlay();
    });
}

// The balance is only compared here, and a balance equal to the price is enough. The diamonds are
// taken in startRun, after the song has loaded.
void ChallengeSongItem::onClickButtonReplayByDiamond() {
    OstrelAnalytics::logEventCount("challenge_song_diamond_click");
    if (User::main().diamonds() < diamondPrice_) return offerDiamondStore();
    OstrelAnalytics::logEventCount("challenge_song_diamond_pay");
    screen()->showPayment(buttonReplay_->icon->object(), guarded(this, [this] { play(Payment::Diamonds); }));
}

void ChallengeSongItem::offerDiamondStore() const {
    DialogUtil::showDialog2Buttons(tr("error"_phrase), tr("not_enough_diamond"_phrase), tr("no"_phrase),
                                   tr("yes"_phrase))
        .setOnButton2Click(guarded(this, ChallengeScene::onClickButtonBuyMoreDiamond));
}

void ChallengeSongItem::play(Payment payment) {
    // The season may have ended during an advert.
    if (!isRunning()) return;
    if (!User::isSignedIn()) {
        Scenes::loadAdditive(SceneHelper::SN_DIALOG_LOGIN);
        // The whole of play runs again after login, so the season's end is checked anew and the
        // chosen payment is kept.
        screen()->callbackOnLoggedIn = guarded(this, [this, payment] { play(payment); });
        return;
    }
    OstrelAnalytics::logEventActionValue("all_song_play_count", "song_title", songData->title, "value", 1);
    GameManager::songData() = songData;
    SongPreview::stop();
    SoundManager::playSoundOnClick();
    disableButtons();
    // The buttons are hidden for 0.2 seconds, so a quick second tap finds nothing to press.
    tween().delay(BUTTON_REST_SECONDS, [this] { enableButtons(); });
    // The id is copied because the row may be given another song while this one loads. A load that
    // finishes late for the old song then starts nothing.
    SongHelper::loadSong(songData, guarded(this, [this, payment, songId = songData->songId] {
                             if (isRunning() && songData->songId == songId) startRun(payment);
                         }));
}

// Nothing is charged or counted once the screen is away.
void ChallengeSongItem::startRun(Payment payment) {
    if (screen()->isAway()) return;
    const std::int64_t challengeId = season().challengeId;
    if (payment == Payment::Diamonds) {
        // The price follows from the play count, so it must be read before increasePlayCount. At
        // the first diamond replay that is 5 by default.
        const int price = ChallengeHelper::getDiamondPriceToPlay(challengeId, songData->songId);
        // A refused charge ends here, before the play is counted or the game mode set.
        if (!Diamond::updateUserDiamond(-price)) return offerDiamondStore();
        DiamondUIDirector::updateAllObjects();
    }
    GameManager::gameMode() = GameManager::MODE_CHALLENGE;
    ChallengeHelper::increasePlayCount(challengeId, songData->songId);
    OstrelAnalytics::logEventCount(fmt::format("play_challenge_song_{}", season().songNumber(songData->songId)));
    screen()->leave([] { Scenes::load(GameSystem::runSceneName()); });
}

}  // namespace vrillo
