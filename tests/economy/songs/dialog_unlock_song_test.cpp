/*
 * Checks the dialog that unlocks a song by diamonds or by an advert, mostly from a click in the
 * song list to the start of the run. Diamonds unlock for good, while an advert opens the song for
 * a limited time, and the tests keep the two apart. The last test opens the dialog directly to
 * give it a song and a callback of its own.
 */
#include "economy/songs/dialog_unlock_song.h"

#include "core/app/game_system.h"
#include "engine/storage/prefs.h"
#include "music/files/song_helper.h"
#include "support/economy_test.h"

namespace vrillo {
namespace {

constexpr const char* SONG = "Island Hop";

class UnlockDialogTest : public EconomyTest {
protected:
    // The preferences are written before booting, because the start-up reads them; the dialog is
    // then reached through the row's button.
    void openFromRow(int diamonds) {
        Prefs::setInt("IS_FIRST_TIME", 0);
        Prefs::setInt("introduce_free_shop", 1);
        Prefs::setInt("prefs_claim_daily", 20250115);
        boot();
        setBalance(diamonds);
        wait(1.5);
        click("Island Hop/Unlock");
        waitScene(DialogUnlockSong::SCENE);
        wait(0.5);
    }

    void waitForRun() {
        waitForNetwork([] { return Scenes::isLoaded(GameSystem::runSceneName()); });
    }
};

TEST_F(UnlockDialogTest, PayingChargesOnceWhateverIsTappedDuringTheFlight) {
    openFromRow(120);
    EXPECT_EQ(textOf("Pay"), "-50");
    // The second Pay, the advert and both ways of closing come while the first payment is under
    // way. One charge of 50 leaves 70, and no advert is requested.
    for (const char* name : {"Pay", "Pay", "Watch Offer/Watch", "Close"}) click(name);
    back();
    EXPECT_TRUE(SongHelper::isUnlockedByDiamond(SONG));
    waitSceneGone(DialogUnlockSong::SCENE, 1);
    expectBalance(70);
    EXPECT_EQ(countPhoneCalls("showRewardVideo"), 0);
    waitForRun();
}

TEST_F(UnlockDialogTest, AShortBalanceOpensTheStoreAndIsRetriedOnce) {
    openFromRow(45);
    click("Pay");
    waitScene(STORE);
    wait(0.5);
    // Closing the store still short triggers one retry. It must end quietly, without opening the
    // store again.
    back();
    waitSceneGone(STORE);
    wait(1);
    EXPECT_FALSE(Scenes::isLoaded(STORE));
    expectBalance(45);

    click("Pay");
    waitScene(STORE);
    // One reward of 5 lifts 45 to the price of 50, so the retry pays by itself and the run starts
    // with nothing left.
    earnFreeDiamonds();
    waitForRun();
    expectBalance(0);
    EXPECT_TRUE(SongHelper::isUnlockedByDiamond(SONG));
}

TEST_F(UnlockDialogTest, AWholeAdvertOpensTheSongForHalfAnHourAndOffersToPlayIt) {
    openFromRow(120);
    click("Watch Offer/Watch");
    skipAdvert();
    wait(1);
    EXPECT_FALSE(SongHelper::isUnlocked30Mins(SONG));

    click("Watch Offer/Watch");
    watchAdvert();
    waitScene(SceneHelper::SN_DIALOG_SONG_REWARDED);
    // Half an hour is 1800 seconds; the tolerance covers the time spent reaching the dialog.
    EXPECT_NEAR(SongHelper::secondsLeftOf30Mins(SONG), 1800, 2);
    EXPECT_FALSE(SongHelper::isUnlockedByDiamond(SONG));
    expectBalance(120);
    click("Island Hop/Play");
    waitForRun();
}

TEST_F(UnlockDialogTest, ASongsOwnPriceHoldsAndADiamondSongHasNoAdvert) {
    bootWithoutScene();
    setBalance(80);
    // Works on a copy, so the new price does not change the song in the catalogue.
    const auto song = std::make_shared<SongData>(*SongData::find("Turkish Sprint"));
    song->price = 80;
    const auto dialog = open(DialogUnlockSong::SCENE)->getInChildren<DialogUnlockSong>();
    std::vector<std::string> methods;
    dialog->setData(song);
    dialog->setCallback([&methods](const std::string& method) { methods.push_back(method); });
    wait(0.5);
    EXPECT_EQ(textOf("Pay"), "-80");
    EXPECT_FALSE(isVisible("Watch"));
    click("Pay");
    waitSceneGone(DialogUnlockSong::SCENE, 1);
    expectBalance(0);
    EXPECT_THAT(methods, testing::ElementsAre("diamond"));
}

}  // namespace
}  // namespace vrillo
