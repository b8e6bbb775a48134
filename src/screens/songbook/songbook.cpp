/*
 * Runs the home screen by passing each event to the collaborators on its object. onCreate fills
 * the list and resets what a run left behind, onEnable connects the listeners that onDisable takes
 * off again, and onStart plays the appearance and gives the next-song card its song. isFocus and
 * isAnimating gate the player's actions through beginAction. The star total is stored on leaving,
 * outside the component, so that it outlasts the screen.
 */
#include "screens/songbook/songbook.h"

#include <utility>

#include "core/app/game_system.h"
#include "core/dialogs/dialog_util.h"
#include "core/dialogs/popup_queue.h"
#include "core/localisation/phrase.h"
#include "core/profile/user.h"
#include "core/settings/player_settings.h"
#include "core/sound/sound_manager.h"
#include "core/ui/widgets/diamond_ui_director.h"
#include "core/ui/widgets/star_ui_director.h"
#include "core/ui/widgets/user_info_group_director.h"
#include "economy/adverts/api_ads.h"
#include "economy/songs/song_holder.h"
#include "economy/songs/song_preview.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "gameplay/run/game_manager.h"
#include "music/files/song_helper.h"
#include "online/client/auth_listener.h"
#include "screens/songbook/challenge_entry.h"
#include "screens/songbook/item_next_song.h"
#include "screens/songbook/song_choice.h"
#include "screens/songbook/song_holder_endless.h"
#include "screens/songbook/songbook_list.h"
#include "screens/songbook/songbook_popups.h"
#include "screens/songbook/songbook_transitions.h"

namespace vrillo {
namespace {

constexpr const char* PREFS_FREE_CONTINUES = "unlimit_continue_for_free";

struct LastVisit {
    int stars = 0;
};

/// The first run sets the key to 1, and continues are free until the player has come home.
void endFreeContinues() {
    // Any other value is left alone, so the change from 1 to 2 and the save happen only once.
    if (Prefs::getInt(PREFS_FREE_CONTINUES) != 1) return;
    Prefs::setInt(PREFS_FREE_CONTINUES, 2);
    Prefs::save();
}

void recountStars() {
    User::main().countStars();
    StarUIDirector::updateAllObjects();
}

}  // namespace

// Gives a reference, through which onDisable writes the total.
int& Songbook::lastStars() {
    return state<LastVisit>().stars;
}

void Songbook::reloadSongList() {
    recountStars();
    const auto open = instance();
    // The stars are already recounted by now, as that is needed with or without an open song book.
    if (!open) return;
    logInfo("reload Songlist");
    open->challenge->setupItemLoginNChallenge();
    open->list->rebuild();
}

void Songbook::onCreate() {
    // Set first, because instance() reads it and would find no song book until then.
    current() = Handle(this);
    GameSystem::currentScene() = "Songbook";
    SongHelper::currentUnlockedType() = "default";
    GameManager::songData() = nullptr;
    challenge->setupItemLoginNChallenge();
    list->rebuild();
    SoundManager::instance()->unloadSoundMp3();
    userInfo->setUser(User::main());
    endFreeContinues();
    ApiAds::showBannersAD();
}

void Songbook::onEnable() {
    AuthListener::onLoggedIn().connect(this, [this] { onLoggedIn(); });
    AuthListener::onSongRecordsUpdated().connect(this, onSongRecordsUpdated);
    BackPressHandler::addListener(this);
    EventRegister::StartEventListener<GameEvent>(this);
}

void Songbook::onStart() {
    // The starting values have to be in place before the effect runs from them.
    transitions->setupAppearanceValues();
    startAppearanceEffect([this] { popups->onAppearanceEffectCompleted(); });
    itemNextSong->setData(SongChoice::nextSong());
}

void Songbook::onDisable() {
    lastStars() = User::main().stars();
    PopupQueue::clear();
    AuthListener::onLoggedIn().disconnect(this);
    AuthListener::onSongRecordsUpdated().disconnect(this);
    BackPressHandler::removeListener(this);
    EventRegister::StopEventListener<GameEvent>(this);
}

bool Songbook::beginAction() {
    // The exchange returns the old value, so the first call gives true and a second one false
    // until isAnimating is cleared. Without focus the flag is not touched, so a refused tap does
    // not block later ones.
    return isFocus && !std::exchange(isAnimating, true);
}

void Songbook::resumePreviewing() {
    // Tested before the exchange below, so a call without focus or with music off does not use up
    // the first opening.
    if (!PlayerSettings::isMusicOn() || !isFocus) return;
    if (!std::exchange(openFromAwake_, false)) return SongPreview::previewerFor(object())->resume();
    // The first preview starts by itself only for a song that is already on the device; otherwise
    // this call does nothing, and later calls go to resume.
    if (itemNextSong->isTheSongDownloaded()) itemNextSong->previewTheSong();
}

void Songbook::startAppearanceEffect(Action onComplete) {
    // Songs and the account may all have changed on the screen that has just closed.
    list->updateRows();
    onLoggedIn();
    transitions->startAppearanceEffect(std::move(onComplete));
}

void Songbook::startDisappearanceEffect(Action onComplete) {
    transitions->startDisappearanceEffect(std::move(onComplete));
}

void Songbook::hideDiamondCounter() {
    transitions->diamondGroup->setActive(false);
}

bool Songbook::onBackPress() {
    if (!isFocus) return false;
    DialogUtil::showDialog2Buttons(tr("quit_game"_phrase), tr("quit_game_question"_phrase), tr("no"_phrase),
                                   tr("yes"_phrase))
        .setOnButton2Click(Platform::requestQuit);
    // Both paths return false; the dialog alone decides, and quitting hangs on its second button.
    return false;
}

void Songbook::OnEvent(const GameEvent& event) {
    // An entry that is not shown needs no rebuilding, so the event is then ignored.
    if (event.EventName == GameEvent::EVENT_DISABLE_CHALLENGE && challenge->isShown()) reloadSongList();
}

void Songbook::onLoggedIn() const {
    userInfo->setUser(User::main());
    StarUIDirector::updateAllObjects();
    DiamondUIDirector::updateAllObjects();
}

void Songbook::onSongRecordsUpdated() {
    // The total is renewed before the rows are updated, so that they do not work with the old one.
    recountStars();
    SongHolder::updateAllRows();
    if (const auto endless = findComponent<SongHolderEndless>()) {
        endless->updateUI();
        logInfo("{}", endless->name());
    }
}

}  // namespace vrillo
