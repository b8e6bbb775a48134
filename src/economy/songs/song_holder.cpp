/*
 * Shows a song's row in its locked or unlocked look and starts a run from it. updateUI derives the
 * whole look from stored state, so it can be called again whenever that state may have changed.
 * Play loads the song's files, lets the top stage leave, and then swaps the scene. The busy flag
 * of SongbookStage is shared by the rows and holds off other taps meanwhile.
 */
#include "economy/songs/song_holder.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/localisation/localized_text.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "core/sound/sound_manager.h"
#include "core/ui/kit/kit.h"
#include "economy/songs/song_lock.h"
#include "economy/songs/song_preview.h"
#include "economy/songs/song_stage.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"
#include "music/catalogue/score.h"
#include "music/files/song_helper.h"

namespace vrillo {
namespace {

Phrase lockDescription(const SongData& song) {
    if (song.type == SongData::TYPE_ADS) return "watch_ads_to_unlock"_phrase;
    if (song.type == SongData::TYPE_DIAMOND) return "pay_diamond_to_unlock"_phrase;
    return "collect_stars_to_unlock"_phrase;
}

bool hasTimedUnlock(const SongData& song) {
    // A player with enough stars has no need of the timed unlock, so no countdown is shown.
    return song.type != SongData::TYPE_ADS && User::main().stars() < song.starsToUnlock &&
           SongHelper::isUnlocked30Mins(song.songId);
}

}  // namespace

void SongHolder::updateAllRows() {
    for (const auto& row : findComponents<SongHolder>()) row->updateUI();
}

void SongHolder::setSongData(SongRef song) {
    // The song must not be null, as it is read at once. It is set before onSetSongData and
    // updateUI, which both work from it.
    songData = std::move(song);
    object()->setName(songData->songId);
    title->setText(songData->title);
    onSetSongData();
    updateUI();
}

void SongHolder::onEnable() {
    // Stars, purchases or a timed unlock may have changed while the row was hidden.
    if (songData) updateUI();
}

void SongHolder::updateUI() {
    if (!songData) return;
    if (SongLock::isUnlocked(*songData)) {
        setSongUnlocked();
    } else {
        setLocked();
    }
    bgNewSong->setActive(isNewAndUnplayed());

    // Relies on setUnlocked, which the branch above has just written.
    isUnlocked30Mins = setUnlocked && hasTimedUnlock(*songData);
    textCountdown->object()->parent()->setActive(isUnlocked30Mins);
    // Repeated updates must not start a second countdown. A row that isn't running yet gets its
    // own when it is enabled.
    if (isUnlocked30Mins && isRunning() && !countdown_.running()) countdown_ = startRoutine(countDown());
}

void SongHolder::setSongUnlocked() {
    showLook(true);
    Kit::showStars(starLevel, Score::loadBestStars(songData->songId));
    textRank->setText(std::to_string(Score::loadBestScore(songData->songId)));
}

void SongHolder::setLocked() {
    showLook(false);
    const auto description = descriptionText->sibling<LocalizedMappingText>();
    description->updateValues({std::to_string(songData->starsToUnlock)});
    description->updatePhraseName(lockDescription(*songData));

    const bool hasPrice = songData->type == SongData::TYPE_DIAMOND;
    // Songs of other types show the buy button only if the remote settings allow it, and a plain
    // lock if not.
    const bool canBuy = hasPrice || RemoteConfig::getInstance().defaultEnableUnlockSongByDiamond;
    iconLock->setActive(!canBuy);
    btnUnlock->object()->setActive(canBuy);
    btnUnlock->setIcon(hasPrice ? "diamond" : "lock");
    btnUnlock->setCaption(hasPrice ? Caption(std::to_string(SongLock::price(*songData))) : "row_unlock"_phrase);
}

void SongHolder::showLook(bool unlocked) {
    setUnlocked = unlocked;
    background->color = unlocked ? Palette::CARD : Palette::WELL;
    starLevel->setActive(unlocked);
    buttonPlay->setActive(unlocked);
    textRank->object()->setActive(unlocked);
    descriptionText->object()->setActive(!unlocked);
    const bool byAdvert = songData->type == SongData::TYPE_ADS;
    // A locked row shows either the advert button or the locked group, never both; an unlocked one
    // shows neither.
    btnWatchAds->setActive(!unlocked && byAdvert);
    lockedGroup->setActive(!unlocked && !byAdvert);
}

Routine SongHolder::countDown() {
    while (isUnlocked30Mins) {
        onCountdown();
        co_await seconds(1);
    }
}

void SongHolder::onCountdown() {
    // When the half hour is over, updateUI redraws the row and clears isUnlocked30Mins, which ends
    // the loop in countDown.
    if (!SongHelper::isUnlocked30Mins(songData->songId)) return updateUI();
    textCountdown->setText(SongLock::countdownText(SongHelper::secondsLeftOf30Mins(songData->songId)));
}

void SongHolder::onClickButtonPlay() {
    if (leaving_ || SongbookStage::isBusy()) return;
    SongHelper::logEventSongStart(*songData, "default");
    play();
}

void SongHolder::play() {
    logInfo("play: {}", songData->file);
    SongPreview::stop();
    SoundManager::instance()->playClip(Sound::Play);
    // Set before the load begins, so that a second tap during it is refused.
    SongbookStage::setBusy(true);
    logInfo("all_song_play_countsong_title{}", songData->title);
    SongHelper::loadSong(songData, [row = Handle(this), song = songData] {
        // The list may have been rebuilt meanwhile.
        if (!row) return SongbookStage::setBusy(false);
        row->leaving_ = true;
        // Captures the song and not the row, because the row may be gone by the time the stage has
        // left.
        row->leaveForRun([song] { loadGameplayScene(song); });
    });
}

void SongHolder::leaveForRun(Action loadRun) {
    const auto stages = findComponents<SongStage>();
    if (stages.empty()) return loadRun();
    // The last stage found does the leaving, and the run loads when it is done.
    stages.back()->startDisappearanceEffect(std::move(loadRun));
}

void SongHolder::loadGameplayScene(const SongRef& song) {
    if (song->isNewSong) SongHelper::setPlayedForNewSong(*song);
    // The song and the mode are set before the load, so that they are in place when the run's
    // scene starts.
    GameManager::songData() = song;
    GameManager::gameMode() = GameManager::MODE_NOMAL;
    Scenes::load(GameSystem::runSceneName());
}

}  // namespace vrillo
