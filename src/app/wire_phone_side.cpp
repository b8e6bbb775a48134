/*
 * Gives the host what its phone side needs from the game: the advert receiver's address, web
 * pages, translated texts and two questions about the game's state. It also listens to game events
 * for the whole life of the game and has the host look for sound when a run restarts or continues.
 */
#include "app/wiring.h"
#include "core/events/event_manager.h"
#include "core/localisation/phrase.h"
#include "core/localisation/varrel_localization.h"
#include "core/settings/builtin_settings.h"
#include "core/settings/scene_helper.h"
#include "economy/adverts/java_receiver_ads.h"
#include "engine/storage/prefs.h"
#include "host/host.h"

namespace vrillo {
namespace {

// Translates on each call, so the texts follow the language current at that time.
// `storePathTooLong` also takes the longest folder path that `Prefs` allows, to fill into its
// phrase.
PhoneTexts phoneTexts() {
    return {.advertTitle = tr("advert_title"_phrase),
            .advertPlaceholder = tr("advert_placeholder"_phrase),
            .advertKeepWatching = tr("advert_keep_watching"_phrase),
            .advertEarned = tr("advert_earned"_phrase),
            .advertClose = tr("advert_close"_phrase),
            .noStorePage = tr("no_store_page"_phrase),
            .textCopied = tr("share_text_copied"_phrase),
            .pictureSavedAs = tr("share_picture_saved"_phrase),
            .cannotSaveIn = tr("cannot_save_in"_phrase),
            .storeInUse = tr("store_in_use"_phrase),
            .storePathTooLong = tr("store_path_too_long"_phrase, Prefs::longestFolderPath()),
            .storeTooManyFiles = tr("store_too_many_files"_phrase),
            .progressSetAside = tr("progress_set_aside"_phrase),
            .soundMissing = tr("sound_missing"_phrase),
            .soundLost = tr("sound_lost"_phrase),
            .soundBack = tr("sound_back"_phrase)};
}

// Both run themes count; for another scene name, such as the song book's, the answer is false.
bool playsRun(const std::string& scene) {
    return scene == SceneHelper::SN_INGAME_THEME1 || scene == SceneHelper::SN_INGAME_THEME2;
}

}  // namespace

// The listener below keeps a reference to `host`, so the host must outlive the last game event
// sent.
void wirePhoneSide(Host& host) {
    const BuiltinSettings& builtin = builtinSettings();
    // `texts`, `speaksLanguage` and `playsRun` are handed over as functions, not results, because
    // their answers change while the game runs. A language counts as spoken once
    // `CurrentLanguage()` is not empty.
    host.phoneSide().settings = {.advertReceiver = JavaReceiverAds::ADDRESS,
                                 .storePage = builtin.storePage,
                                 .moreGamesPage = builtin.moreGamesPage,
                                 .privacyPage = builtin.privacyPage,
                                 .texts = phoneTexts,
                                 .speaksLanguage = [] { return !VarrelLocalization::CurrentLanguage().empty(); },
                                 .playsRun = playsRun};
    // The only hearer of game events that lives as long as the game: an owner is held once for each type of event.
    EventManager::AddListener<GameEvent>(Owner::game(), [&host](const GameEvent& event) {
        const bool runGoesOn =
            event.EventName == GameEvent::EVENT_GAMERESTART || event.EventName == GameEvent::EVENT_GAMECONTINUE;
        if (runGoesOn) host.lookForSound();
    });
}

}  // namespace vrillo
