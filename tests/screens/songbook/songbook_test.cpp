/*
 * Uses the song book as a player does: the card that offers and previews a song, the song rows,
 * the menu entries, the challenge entry and the back key. Tests store scores, unlocks and
 * settings, mostly before booting, then click objects by name and check scenes, texts and sound.
 * Several go on into a run and let a RunBot play it, to show that the song book hands over a
 * playable song. One compares the memory held for a short and a very long song.
 */
#include "screens/songbook/songbook.h"

#include <fstream>
#include <stdexcept>

#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/mp3.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/run/game_manager.h"
#include "music/catalogue/score.h"
#include "music/files/song_helper.h"
#include "online/challenge/challenge_helper.h"
#include "online/client/auth_listener.h"
#include "screens/songbook/item_next_song.h"
#include "screens/songbook/song_choice.h"
#include "support/music_files.h"
#include "support/online_profile.h"
#include "support/run_bot.h"
#include "support/sanitizers.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

// Score and stars are stored separately: the score is what a row shows as its best, the stars add
// to the player's total.
void record(const std::string& song, int score, int stars) {
    Score::checkToSaveScore(song, score);
    Score::saveBestStars(song, stars);
}

// Asked anew on each use, because a restart replaces the song book and its card. A song book must
// be open.
Handle<ItemNextSong> card() {
    return Songbook::instance()->itemNextSong;
}

TEST_F(SongbookTest, TheCardOffersAnUnplayedSongElseTheWeakestAndNeverALockedOne) {
    bootWithoutScene();
    EXPECT_EQ(SongChoice::nextSong()->songId, "Emotional EDM");
    User::main().setStars(200);
    for (const SongRef& song : SongData::songList()) {
        // Every star song now has a record, so none of them is unplayed. Swan Lake has 1 star
        // against 2 for the others, which makes it the weakest.
        if (song->type == "stars") record(song->file, 10, song->songId == "Swan Lake" ? 1 : 2);
    }
    EXPECT_EQ(SongChoice::nextSong()->songId, "Swan Lake");
    // Habanera has no record, yet it was passed over while locked. Once unlocked it is the
    // unplayed song and goes before the weakest one.
    SongHelper::setUnlockedByWatchingAds("Habanera");
    EXPECT_EQ(SongChoice::nextSong()->songId, "Habanera");
}

TEST_F(SongbookTest, TheCardPreviewsItsSongInALoopAndPlaysItOnce) {
    // A record for the first song makes the card move on to the next unplayed one, Ode to Joy.
    record("Emotional EDM", 120, 1);
    bootToSongbook();
    EXPECT_EQ(textOf("NextSong/Title"), "Ode to Joy");
    EXPECT_EQ(textOf("Emotional EDM/Best"), "120");
    waitUntil([] { return card()->buttonPlay->localScale().x > 1.05F; });
    EXPECT_TRUE(SoundManager::instance()->isPlaying());
    waitUntil([] { return !card()->isPreviewing; }, 200);
    // Between two rounds of the preview lies a pause of about three seconds: still silent after
    // 2.8, playing again by 3.3. A position below 1 shows that it began from the start.
    wait(2.8);
    EXPECT_FALSE(card()->isPreviewing);
    wait(0.5);
    EXPECT_LT(SoundManager::instance()->currentMp3Time(), 1);
    EXPECT_TRUE(SoundManager::instance()->isPlaying());

    click("buttonPlay");
    // A second press while the first is still being handled. The run may open in either theme, so
    // the loads of both are added up and must come to one.
    card()->onClickButtonPlay();
    EXPECT_EQ(waitForRun(), "Ode to Joy");
    wait(1);
    EXPECT_FALSE(SoundManager::instance()->isPlaying());
    EXPECT_EQ(countLoads(SceneHelper::SN_INGAME_THEME1) + countLoads(SceneHelper::SN_INGAME_THEME2), 1);
}

/// What the kernel counts of this process's own memory, its anonymous pages, in bytes.
std::int64_t anonymousMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes the value in kB after some blanks, which stoll skips, and it stops at
        // the unit. "RssAnon:  1234 kB" gives 1234 * 1024 = 1263616 bytes.
        if (line.starts_with("RssAnon:")) return std::stoll(line.substr(line.find(':') + 1)) * 1024;
    }
    // A zero in place of the exception would make the differences between two readings
    // meaningless.
    throw std::runtime_error("no RssAnon in /proc/self/status");
}

TEST_F(SongbookTest, AnHourLongSongHoldsNoMoreMemoryInItsPreviewAndItsRunThanAShortOne) {
    if (UNDER_SANITIZERS)
        GTEST_SKIP()
            << "under the sanitizers the memory held is mostly theirs: shadow memory and freed blocks kept back";
    // In the song book while the card previews its song, and in a run of the song.
    const auto heldWhilePlaying = [this] {
        // Both passes start with an empty recording and take the same steps, so that the length of
        // the song is the only difference between their readings.
        audio = {};
        waitForSongbook(*this);
        recordAudio();
        waitUntil([] { return SoundManager::instance()->isPlaying(); });
        wait(5);
        const std::int64_t inTheBook = anonymousMemory();
        click("buttonPlay");
        waitForRun();
        RunBot bot(*this);
        bot.start();
        bot.playJumps(10);
        EXPECT_TRUE(SoundManager::instance()->isPlaying());
        return std::pair(inTheBook, anonymousMemory());
    };
    boot();
    const auto [bookShort, runShort] = heldWhilePlaying();
    // The first pass has just played the song, so its file is sure to be stored and the path has a
    // value.
    const auto stored = GameManager::songData()->audioPath().value();
    const auto music = dataDir() / "short.mp3";
    std::filesystem::copy_file(stored, music);
    // The game is closed while its song file is replaced by 43 repeats of the copy, and the next
    // boot finds the long file under the same name.
    quit();
    writeRepeatedMp3(stored, music, 43);
    boot();
    const auto [bookLong, runLong] = heldWhilePlaying();
    // Makes sure that the long song really lasts over an hour at 44100 frames a second. Otherwise
    // the comparison would prove nothing.
    EXPECT_GT(Mp3Decoder::open(stored)->frames(), 3600 * 44100);

    // 30 << 20 is 31457280 bytes. An hour of 16-bit stereo held decoded would take 3600 * 44100 *
    // 4, about 635 million bytes, and so miss the aim by far.
    constexpr std::int64_t AIM = std::int64_t{30} << 20;
    EXPECT_LT(bookLong - bookShort, AIM) << bookShort << " bytes with the short song";
    EXPECT_LT(runLong - runShort, AIM) << runShort << " bytes with the short song";
}

TEST_F(SongbookTest, EveryMenuEntryOpensItsScreenOnceAndGetsTheStageBack) {
    bootToSongbook();
    for (const auto& [button, scene] : {std::pair{"Footer/Shop", "Scene/Shop"},
                                        {"Footer/FreeShop", "Scene/FreeShop"},
                                        {"Footer/Settings", "Scene/SettingScene"},
                                        {"Footer/Daily", "Scene/DailyReward"},
                                        {"DiamondGroup/Diamonds", "Scene/DiamondStore"}}) {
        SCOPED_TRACE(scene);
        const Object entry = object(button);
        click(entry);
        // Pressed again before the new scene has come up. The load count below shows that the
        // second press opened nothing.
        entry->get<Button>()->click();
        waitScene(scene);
        wait(1);
        back();
        waitSceneGone(scene);
        wait(1);
        EXPECT_EQ(countLoads(scene), 1);
        // The song book must take input again once the screen above it is gone, and its preview
        // must be heard again.
        EXPECT_TRUE(isClickable("buttonPlay"));
        EXPECT_TRUE(isClickable("DiamondGroup/Diamonds"));
        EXPECT_TRUE(SoundManager::instance()->isPlaying());
    }
}

TEST_F(SongbookTest, ABallTryOutIsPlayableAboveItAndThePreviewGoesOnAfterwards) {
    bootToSongbook();
    // Lets the preview get about 20 seconds in. Afterwards it must stand between 20 and 24: a
    // restart would leave it near zero, and playing on through the try-out would take it further.
    wait(20);
    click("Footer/Shop");
    click("Ball 51/Try");
    RunBot bot(*this);
    bot.start();
    bot.playJumps(3);
    bot.fall();
    waitScene("Scene/DialogConfirmBuyBall");
    // The dialog lies on top of the shop, so it takes two presses to get back to the song book.
    for (int presses = 0; presses < 2; ++presses) {
        wait(1);
        back();
        wait(1);
    }
    wait(1);
    EXPECT_TRUE(SoundManager::instance()->isPlaying());
    EXPECT_NEAR(SoundManager::instance()->currentMp3Time(), 22, 2);
    click("buttonPlay");
    EXPECT_EQ(waitForRun(), "Emotional EDM");
    // The tried ball must not be carried over into a normal run.
    EXPECT_FALSE(GameManager::testBall());
}

TEST_F(SongbookTest, MusicStaysOffWhenTheSettingOrThePlayerSaysSo) {
    bootToSongbook();
    // The player stops the preview by hand. Coming back from another screen, which otherwise
    // resumes it, must respect that.
    click("buttonPreview");
    click("Footer/Shop");
    waitScene("Scene/Shop");
    wait(1);
    back();
    wait(2);
    EXPECT_FALSE(SoundManager::instance()->isPlaying());

    Prefs::setInt("music_setting", 0);
    restart();
    waitForSongbook(*this);
    EXPECT_FALSE(card()->isPreviewing);
}

TEST_F(SongbookTest, TheEndlessRowShowsItsBestAndLeavesTheRunAlone) {
    Score::checkToSaveScore("EndLess", 412);
    bootToSongbook();
    EXPECT_EQ(textOf("Endless/Best"), "Best 412");
    click("Endless/Play");
    EXPECT_EQ(waitForRun(), "EndLess");
    EXPECT_EQ(GameManager::gameMode(), GameManager::MODE_ENDLESS);
    RunBot bot(*this);
    bot.start();
    bot.playJumps(5);
}

TEST_F(SongbookTest, CancellingADownloadLeavesTheSongBookUsable) {
    // The key ends in the song's id. With it stored, Habanera's button leads to the download and
    // not to an unlock.
    Prefs::setInt("prefs_unlocked_by_adsHabanera", 1);
    bootToSongbook();
    click("Habanera/Play");
    waitScene(SceneHelper::SN_LOADING_SONG);
    object("Cancel")->get<Button>()->click();
    waitSceneGone(SceneHelper::SN_LOADING_SONG);
    // Starting another song shows that the cancelled download left nothing behind that blocks the
    // rows.
    click("Neon Drive/Play");
    EXPECT_EQ(waitForRun(), "Neon Drive");
}

TEST_F(SongbookTest, TheGiftBoxButtonOffersTheStoredBoxesAndGoesWhenThereAreNone) {
    Prefs::setInt("user_giftboxes", 2);
    bootToSongbook();
    EXPECT_EQ(textOf("GiftBox/Count"), "x2");
    click("GiftBox");
    waitScene(SceneHelper::SN_DIALOG_CHALLENGE_REWARDED);

    // A restart gets rid of the open dialog. The button is then shown for two boxes, and only
    // afterwards are they taken away, so the click itself has to notice that none are left.
    restart();
    waitForSongbook(*this);
    Prefs::setInt("user_giftboxes", 0);
    click("GiftBox");
    EXPECT_FALSE(isVisible("GiftBox"));
}

TEST_F(SongbookTest, TheBackKeyAsksBeforeQuitting) {
    bootToSongbook();
    for (const bool quits : {false, true}) {
        back();
        waitScene(SceneHelper::SN_DIALOG);
        click(quits ? "Button 2" : "Button 1");
        EXPECT_EQ(Platform::quitRequested(), quits);
        // After a refusal the dialog must be gone before the next round, or that round would find
        // the old one and press its button.
        if (!quits) waitSceneGone(SceneHelper::SN_DIALOG);
    }
}

TEST_F(SongbookTest, TheShadeFollowsTheScrollAndRowsFollowTheRecords) {
    bootToSongbook();
    object("Songs")->get<ScrollView>()->setPosition(150);
    step(2);
    // Half the opacity at this position shows that the shade fades in with the scroll and does not
    // switch.
    EXPECT_FLOAT_EQ(object("TopGradient")->get<CanvasGroup>()->alpha, 0.5F);

    record("Neon Drive", 77, 2);
    // Records written straight to storage do not reach the open screen until this call. It brings
    // the total to 2 stars, which is enough to unlock Island Hop.
    AuthListener::notifyOnSongRecordsUpdated();
    EXPECT_EQ(textOf("AvatarGroup/Stars"), "2");
    EXPECT_EQ(textOf("Island Hop/Play"), "PLAY");

    // Reloading must replace or reuse the rows: the same number of objects afterwards means that
    // no old ones stay behind. The two steps give removed objects time to go.
    const std::size_t objects = objectCount();
    Songbook::reloadSongList();
    step(2);
    EXPECT_EQ(objectCount(), objects);
    EXPECT_EQ(textOf("Neon Drive/Best"), "77");
}

TEST_F(SongbookTest, TheChallengeEntryNeedsASeasonAndGoesWhenChallengesAreDisabled) {
    bootToSongbook();
    EXPECT_FALSE(isVisible("itemChallenge") || isVisible("itemChallengeTop"));
    // The profile is put in place while the game is closed, so that the next boot starts with it.
    quit();
    loadOnlineProfile();
    bootToSongbook();
    click("itemChallengeTop");
    waitScene(SceneHelper::SN_CHALLENGE);
    EXPECT_EQ(ChallengeHelper::challengeData()->challengeId, 107) << "the finished season has a reward to claim";

    ChallengeHelper::cacheRemainingTimeSeconds(-1);
    // No reload follows, so the open song book has to remove the entry in answer to the event
    // itself.
    EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_DISABLE_CHALLENGE});
    EXPECT_FALSE(findObject("itemChallengeTop"));
}

}  // namespace
}  // namespace vrillo
