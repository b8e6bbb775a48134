/*
 * Plays a profile into shape through the game's own screens, then quits and sets a copy of the
 * data folder aside. Tests that damage the folder can get the copy back again and again, but have
 * to quit the game first, since the whole folder is replaced.
 */
#include "abuse/lived_in_profile.h"

#include <filesystem>

#include "abuse/random_player.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "support/music_files.h"
#include "support/online_profile.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

constexpr int DIAMONDS = 5000;
/// Of game time.
constexpr double RANDOM_PLAY_SECONDS = 1800;

}  // namespace

void LivedInProfileTest::SetUp() {
    loadOnlineProfile();
    User::main().setDiamonds(DIAMONDS);
    bootToSongbook();
    signIn();
    writeMp3(dir / "drums.mp3", drumHits(12, 1, 0.5));
    pick(dir / "drums.mp3");
    click("Import");
    wait(0.5);
    click("SongLocal_1001/Play");
    waitForRun();
    bot.start();
    bot.fall();
    waitScene(SceneHelper::SN_SUMMARY);
    // Then whatever else a player may do: the shops, the settings, the dialogs of rewards and unlocks.
    RandomPlayer player(*this, 1);
    // What act returns is added up as game time, so the last action may run past the 1800 seconds.
    for (double played = 0; played < RANDOM_PLAY_SECONDS;) played += player.act();
    quit();
    fs::copy(dataDir(), dir / "lived-in", fs::copy_options::recursive);
}

void LivedInProfileTest::startAgainFromTheLivedInProfile() {
    // Removed first, so that files added since the copy do not survive.
    fs::remove_all(dataDir());
    fs::copy(dir / "lived-in", dataDir(), fs::copy_options::recursive);
}

}  // namespace vrillo
