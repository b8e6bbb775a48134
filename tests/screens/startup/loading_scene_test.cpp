/*
 * Follows start-up from the loading scene to the place it leads to: the first song's run on a
 * first launch, the song book on later ones or when that song cannot be prepared. Stored values
 * pick the case and outlast each relaunch, while the recorded phone calls are cleared. The last
 * tests check the messages that come from the phone side and the limits put on song length.
 */
#include "screens/startup/loading_scene.h"

#include <filesystem>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "core/settings/remote_config.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "gameplay/run/game_manager.h"
#include "music/catalogue/song_data.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

constexpr const char* SONGBOOK = "Scene/Songbook";

/// The scenes that start-up leads to are empty here: only the way to them is under test.
class StartUp : public GameTest {
protected:
    static void emptyTheDestinations() {
        for (const char* scene : {SONGBOOK, "Scene/VrilloTheme1", "Scene/VrilloTheme2"})
            Scenes::add(scene, [](Object) {});
    }

    // The calls are cleared between quitting and booting, so that counts cover this launch alone.
    // The scenes are replaced before the boot that may load them.
    void launchGame() {
        quit();
        phoneCalls.clear();
        emptyTheDestinations();
        boot();
    }
};

TEST_F(StartUp, TheFirstLaunchGoesStraightIntoTheFirstSong) {
    Prefs::setInt("AppShowGameOpen", 1);
    launchGame();
    EXPECT_TRUE(Scenes::isLoaded(GameSystem::runSceneName()));
    EXPECT_TRUE(fileExists(dataDir() / "Emotional EDM.mp3") && fileExists(dataDir() / "Emotional EDM.mid"));
    EXPECT_EQ(countPhoneCalls("showHouseAdsInterstitial") + countPhoneCalls("showRateUsDialog"), 0);
    EXPECT_EQ(GameManager::songData(), SongData::find("Emotional EDM"));
    EXPECT_TRUE(findObject("GameBackground"));
    EXPECT_EQ(GameSystem::graphicLevel(), 2);
    EXPECT_NE(RemoteConfig::getInstance().getParseURL(0), "");
}

TEST_F(StartUp, AFirstSongThatCannotBeCopiedLeadsToTheSongBook) {
    // A directory with something in it stands where the song's MIDI file should go, so the copy
    // cannot succeed.
    std::filesystem::create_directories(dataDir() / "Emotional EDM.mid/in the way");
    launchGame();
    EXPECT_TRUE(Scenes::isLoaded(SONGBOOK));
}

TEST_F(StartUp, LaterLaunchesOpenTheSongBookWithAnInterstitialEveryOtherTime) {
    Prefs::setInt("IS_FIRST_TIME", 0);
    // The launch count persists while the call counts start anew, so the three launches see none,
    // one and none: the advertisement comes on the second.
    for (const int interstitials : {0, 1, 0}) {
        launchGame();
        EXPECT_TRUE(Scenes::isLoaded(SONGBOOK));
        EXPECT_EQ(countPhoneCalls("showHouseAdsInterstitial"), interstitials);
        EXPECT_EQ(countPhoneCalls("showRateUsDialog"), 1);
    }
    EXPECT_EQ(Prefs::getInt("total_game_lauch"), 3);
    EXPECT_NEAR(Time::now(), 1, 0.2);
}

TEST_F(StartUp, AFullBarWaitsForTheCatalogueAndBrokenImportsLeaveEmptySlots) {
    Prefs::setInt("IS_FIRST_TIME", 0);
    Prefs::setInt("Ode to Joy_prefs_numstar", 2);
    // JSON that breaks off, which must neither stop start-up nor leave half-read songs.
    Prefs::setString("LocalSongSaved", "[{");
    emptyTheDestinations();
    // At this speed the bar is full almost at once. Two stars in the song book then prove that
    // start-up still waited for the catalogue whose records they are summed from.
    Scenes::load(App::START_SCENE).then<LoadingScene>(Owner::game(), [](auto loading) { loading->speed = 1e6; });
    waitScene(SONGBOOK);
    EXPECT_EQ(User::main().stars(), 2);
    EXPECT_THAT(SongData::songLocal(), testing::Each(nullptr));
}

TEST_F(StartUp, MessagesOfThePhoneSideAreLogged) {
    std::vector<std::string> lines;
    // The listener writes into lines by reference, so it is declared after them and goes first.
    const LogListener listener([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    open(App::START_SCENE);
    step();
    Platform::sendMessage("LoadingScene", "onAppOpenAttribution", "organic");
    Platform::sendMessage("LoadingScene", "onFacebookInitted", "");
    // The messages are expected in the log only after a further step. Other lines may be logged
    // too, so the check asks for these two among them.
    step();
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"loadingScene: got onAppOpenAttribution  = organic", "onFacebookInitted"}));
}

TEST_F(StartUp, TheSettingsLimitOnlyBuiltInSongs) {
    bootWithoutScene();
    // Every song gets the same limit, so that a change shows. The built-in first song is then
    // reset to 0, while the last one keeps its 30.
    for (const SongRef& song : SongData::songList()) song->maxDuration = 30;
    LoadingScene::initRemoteConfig();
    EXPECT_EQ(SongData::songList().front()->maxDuration, 0);
    EXPECT_EQ(SongData::songList().back()->maxDuration, 30);
}

}  // namespace
}  // namespace vrillo
