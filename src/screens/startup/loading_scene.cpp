/*
 * Runs the start-up: settings, two config texts, adverts and the player's data are set going while
 * a bar fills at a fixed rate. The frame update polls the handles of both reads and enters the
 * game once, when the bar is full and both are done. A first-time player goes straight into a
 * song, whose sound and notes are copied to storage beforehand. Other players go to the song book,
 * which is also the way out when the first song cannot be prepared.
 */
#include "screens/startup/loading_scene.h"

#include <algorithm>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "core/util/utils.h"
#include "economy/adverts/advert_warm_up.h"
#include "economy/adverts/api_ads.h"
#include "economy/analytics/ostrel_analytics.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shape.h"
#include "gameplay/run/game_manager.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "music/files/download_helper.h"
#include "screens/songbook/songbook.h"
#include "screens/startup/local_data.h"

namespace vrillo {
namespace {

// The bar counts up to this and is divided by it for a fill of 0 to 1: at speed 100 a frame of
// 0.02 s adds 2, a fill of 0.02.
constexpr float FULL = 100;
constexpr float WORDS_FADE_SECONDS = 0.2F;

/// Install attribution and the social login report here.
void onPhoneMessage(const std::string& method, const std::string& text) {
    if (method == "HandleGetConversion") {
        logInfo("jsonSerializedConversionData: {}", text);
    } else if (method == "onFacebookInitted") {
        logInfo("onFacebookInitted");
    } else if (method == "didReceiveConversionData") {
        logInfo("loadingScene:didReceiveConversionData{}", text);
        OstrelAnalytics::processConversionData(text);
    } else if (method == "didReceiveConversionDataWithError") {
        logInfo("loadingScene: got conversion data error = {}", text);
    } else if (method == "onAppOpenAttribution") {
        logInfo("loadingScene: got onAppOpenAttribution  = {}", text);
    } else if (method == "onAppOpenAttributionFailure") {
        logInfo("loadingScene: got onAppOpenAttributionFailure error = {}", text);
    }
}

void loadSongbook() {
    // Set before the load, so that the song book starts from the present count and not from an
    // older one.
    Songbook::lastStars() = User::main().stars();
    Scenes::load(SceneHelper::SN_SONGBOOK);
}

/// Goes on with `next`, or gives the first song up for the song book.
void copyBuiltinFile(const std::string& name, const std::optional<std::filesystem::path>& target, Action next) {
    if (!target) return loadSongbook();
    const auto onCopied = [next = std::move(next)](DownloadHelper::Fetched outcome) {
        outcome == DownloadHelper::Fetched::Stored ? next() : loadSongbook();
    };
    GameSystem::instance()->startRoutine(DownloadHelper::GetFromStreamingPath(name, *target, onCopied));
}

void playTheFirstSong() {
    const auto& songs = SongData::songList();
    const auto first =
        std::ranges::find_if(songs, [](const SongRef& song) { return song->songId != SongData::END_LESS; });
    // The end is tested first, as it must not be dereferenced: a list without a fitting song goes
    // to the song book, like a song that is not local.
    if (first == songs.end() || !(*first)->isLocalSong()) return loadSongbook();

    const SongRef& song = *first;
    GameManager::songData() = song;
    logInfo("Get file from streaming path");
    // One copy after the other, so the scene opens when both sound and notes are stored. The
    // callbacks hold the song by value, as `song` refers into the list and they run later.
    copyBuiltinFile(song->file + ".mp3", song->audioPath(), [song] {
        copyBuiltinFile(song->file + ".mid", song->notePath(), [] {
            logInfo("load gameplay scene");
            Scenes::load(GameSystem::runSceneName());
        });
    });
}

}  // namespace

void LoadingScene::onStart() {
    Platform::receiveMessages(name(), this, onPhoneMessage);
    LocalData::initSettings();
    InitConfigPath();
    jedawaktu();
    startJob({}, [this] { loadLocalData(); });
    SongData::LoadSongLocal();
}

// Takes both actions by value, so that they live in the coroutine and outlast the frame it waits.
Routine LoadingScene::jobExecuter(Action job, Action callback) {
    callIfSet(job);
    co_await nextFrame();
    callIfSet(callback);
}

void LoadingScene::InitConfigPath() {
    configRead_ =
        startRoutine(DownloadHelper::downloadConfigTextFile(LocalData::CONFIG_FILE, LocalData::useConfigFile));
}

void LoadingScene::jedawaktu() {
    appOpen_ = warmUpAdverts(ApiAds::TypeBanner::TYPE_SMARTBANNER);
}

void LoadingScene::loadLocalData() {
    // First, so that a step that fails below cannot keep the game on this screen.
    catalogueRead_ =
        startRoutine(DownloadHelper::downloadConfigTextFile(LocalData::CATALOGUE_FILE, LocalData::useCatalogue));
    LocalData::loadPlayer();
    tween().fade(words, 1, WORDS_FADE_SECONDS);
}

void LoadingScene::initRemoteConfig() {
    for (const SongRef& song : SongData::songList()) {
        if (song->isLocalSong()) song->maxDuration = RemoteConfig::getInstance().getMaxDurationOfSong(song->songId);
    }
}

void LoadingScene::onFrame() {
    if (isLoaded_) return;
    currentAmount_ = std::min(currentAmount_ + speed * Time::delta(), FULL);
    LoadingBar->fillAmount = currentAmount_ / FULL;
    // `catalogueRead_` is empty until loadLocalData has run, so it is tested before it is used.
    if (currentAmount_ >= FULL && configRead_.done() && catalogueRead_ && catalogueRead_->done()) enterGame();
}

void LoadingScene::enterGame() {
    // Keeps onFrame from entering again while the next scene loads.
    isLoaded_ = true;
    logInfo("Enter Game From Loading");
    if (Utils::isPlayInTheFirstTime()) {
        playTheFirstSong();
    } else {
        // Zero would pass as even without the first test: the advert comes at 2, 4 and 6, but not
        // at 0, 1 or 3.
        if (appOpen_ >= 1 && appOpen_ % 2 == 0) ApiAds::showHouseAdsInterstitial();
        ApiAds::showRateUsDialog();
        loadSongbook();
    }
    GradientController::createGradientBackground();
}

}  // namespace vrillo
