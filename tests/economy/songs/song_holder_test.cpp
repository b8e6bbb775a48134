/*
 * Covers a row of the song list: what unlocks it, what it charges, how it counts down and how it
 * previews its music. Most tests boot into the list and look rows up by song id, and some go on
 * into the run that an unlock starts. Lock rules and due notes are tested directly on their
 * functions, without a list. Unlocks are checked again after a restart where they have to be
 * stored.
 */
#include "economy/songs/song_holder.h"

#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "core/sound/sound_manager.h"
#include "economy/songs/song_lock.h"
#include "economy/songs/song_preview.h"
#include "economy/store/diamond_store.h"
#include "engine/base/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/shape.h"
#include "music/catalogue/score.h"
#include "music/files/song_helper.h"
#include "online/client/parse_client.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

class SongRowTest : public SongbookTest {
protected:
    // Looks the row up afresh on each call, so it also finds the new row after a restart or a
    // rebuilt list.
    static Handle<SongHolder> row(std::string_view songId) { return object(songId)->get<SongHolder>(); }

    // Returns when the row reports that it is playing, since a preview need not start in the frame
    // of the click.
    void preview(const std::string& songId) {
        click(songId + "/Preview");
        waitUntil([&] { return row(songId)->isPreviewing; });
    }
};

TEST_F(SongRowTest, EachKindOfLockHasItsOwnKeys) {
    bootWithoutScene();
    User::main().setStars(5);
    Score::checkToSaveScore("played", 1);
    SongHelper::setUnlockedByDiamond("bought");
    SongHelper::setUnlocked30Mins("timed");
    struct Case {
        const char* type;
        const char* id;
        int stars;
        bool unlocked;
    };
    // Star songs open by enough stars, a saved score, a purchase or a timed unlock. Diamond songs
    // open by a score or a purchase, but not by stars or time. Advert songs ignore stars and
    // scores, yet a purchase opens them.
    for (const Case& each : {Case{"stars", "x", 5, true},
                             {"stars", "x", 6, false},
                             {"stars", "played", 6, true},
                             {"stars", "bought", 6, true},
                             {"stars", "timed", 6, true},
                             {"diamonds", "x", 1, false},
                             {"diamonds", "timed", 9, false},
                             {"diamonds", "played", 9, true},
                             {"ads", "x", 0, false},
                             {"ads", "played", 0, false},
                             {"ads", "bought", 9, true}}) {
        SongData song;
        song.type = each.type;
        song.songId = song.file = each.id;
        song.starsToUnlock = each.stars;
        EXPECT_EQ(SongLock::isUnlocked(song), each.unlocked) << each.type << ' ' << each.id << ' ' << each.stars;
    }
    // A song without a price of its own costs 50.
    EXPECT_EQ(SongLock::price(SongData()), 50);
    // 65 seconds are one minute and five seconds, with the seconds padded to two digits.
    EXPECT_EQ(SongLock::countdownText(65), "1:05");
}

TEST_F(SongRowTest, TwoTapsOnThePriceChargeOnceAndStartOneRun) {
    Prefs::setInt("user_diamonds", 130);
    bootToSongbook();
    EXPECT_EQ(textOf("Turkish Sprint/Unlock"), "60");
    const auto bought = row("Turkish Sprint");
    click("Turkish Sprint/Unlock");
    // Calls the handler directly, so the second tap arrives even if the button no longer takes
    // clicks. 130 less one price of 60 must leave 70.
    bought->onBtnUnlockClick();
    click("Turkish Sprint/Play");

    EXPECT_EQ(waitForRun(), "Turkish Sprint");
    EXPECT_EQ(User::main().diamonds(), 70);
    wait(2);
    // The run may use either theme scene, so the loads of both are added up; two extra seconds
    // give a second start time to show.
    EXPECT_EQ(countLoads(SceneHelper::SN_INGAME_THEME1) + countLoads(SceneHelper::SN_INGAME_THEME2), 1);
    restart();
    waitForSongbook(*this);
    EXPECT_TRUE(row("Turkish Sprint")->setUnlocked);
}

TEST_F(SongRowTest, TooFewDiamondsOpenTheStoreOnceAndItsClosingTriesAgain) {
    bootToSongbook();
    // One diamond short keeps the song locked; exactly 60 buys it. Closing the store retries by
    // itself in both rounds, and the failed retry must not open the store again.
    for (const int balanceAtClosing : {59, 60}) {
        click("Turkish Sprint/Unlock");
        waitScene(SceneHelper::SN_DIALOG_DIAMOND_STORE);
        User::main().setDiamonds(balanceAtClosing);
        back();
        waitSceneGone(SceneHelper::SN_DIALOG_DIAMOND_STORE);
        step(5);
        EXPECT_FALSE(DiamondStore::isOpen());
        EXPECT_EQ(row("Turkish Sprint")->setUnlocked, balanceAtClosing == 60);
    }
    EXPECT_EQ(waitForRun(), "Turkish Sprint");
    EXPECT_EQ(User::main().diamonds(), 0);
}

TEST_F(SongRowTest, OnlyAWholeAdvertUnlocksAnAdvertSong) {
    bootToSongbook();
    click("Habanera/Watch");
    skipAdvert();
    EXPECT_FALSE(row("Habanera")->setUnlocked);

    click("Habanera/Watch");
    watchAdvert();
    waitScene(SceneHelper::SN_DIALOG_SONG_REWARDED);
    EXPECT_EQ(Prefs::getInt("prefs_unlocked_by_adsHabanera"), 1);
    click("Habanera/Play");
    EXPECT_EQ(waitForRun(), "Habanera");
}

TEST_F(SongRowTest, AnAdvertInTheUnlockDialogCountsEvenIfTheListIsRebuiltMeanwhile) {
    bootToSongbook();
    click("Swan Lake/Unlock");
    click("Scene/DialogUnlockSong/Watch");
    // The first call fetches the handler and the second runs it, so the list changes between the
    // click on Watch and the reward. The unlock must therefore not depend on the old row.
    ParseClient::onSongListChanged()();
    watchAdvert();
    waitScene(SceneHelper::SN_DIALOG_SONG_REWARDED);
    restart();
    waitForSongbook(*this);
    EXPECT_TRUE(row("Swan Lake")->setUnlocked);
    // Just under half an hour is left, which shows that the stored time survives the restart.
    EXPECT_TRUE(textOf("Swan Lake/Countdown").starts_with("29:"));
}

TEST_F(SongRowTest, ATimedUnlockTicksEachSecondAndLocksAgain) {
    // The unlock is stored first and the clock moved afterwards, so the list opens with less than
    // a minute of the half hour left.
    SongHelper::setUnlocked30Mins("Swan Lake");
    setCalendar(Calendar::today(), std::chrono::hours(12) + std::chrono::minutes(29));
    bootToSongbook();
    const std::string before = textOf("Swan Lake/Countdown");
    EXPECT_TRUE(before.starts_with("0:5")) << before;
    wait(3);
    // Both texts have the same length, so comparing them as strings orders them by time.
    EXPECT_LT(textOf("Swan Lake/Countdown"), before);
    EXPECT_TRUE(row("Swan Lake")->setUnlocked);
    // Longer than what was left, so the lock must return while the list stays open.
    wait(60);
    EXPECT_FALSE(row("Swan Lake")->setUnlocked);
    EXPECT_EQ(textOf("Swan Lake/Description"), "Collect 7 stars to unlock");
}

TEST_F(SongRowTest, OnePreviewPlaysAtATimeAndGoesOnWhereItStopped) {
    bootToSongbook();
    preview("Neon Drive");
    wait(5);
    preview("Island Hop");
    EXPECT_FALSE(row("Neon Drive")->isPreviewing);
    // Kept before the song is resumed, as the row's time moves on from then.
    const float stoppedAt = row("Neon Drive")->previewData->time;
    EXPECT_GE(stoppedAt, 5);

    preview("Neon Drive");
    wait(1);
    EXPECT_NEAR(SoundManager::instance()->currentMp3Time(), stoppedAt + 1, 0.2);
    click("Neon Drive/Preview");
    wait(3);
    // The second click on the same row stops it, and nothing may start in its place during the
    // three seconds.
    EXPECT_FALSE(SoundManager::instance()->isPlaying());
}

TEST_F(SongRowTest, TheKnobSeeksAndAnEndedPreviewStartsOverTwoSecondsLater) {
    bootToSongbook();
    preview("Neon Drive");
    const auto neon = row("Neon Drive");
    const Rect ring = neon->previewProgress->object()->worldRect();
    // Turns world units into screen fractions: the world's origin becomes the middle, 0.5, and y
    // is flipped because it grows downwards on the screen.
    const auto spot = [](Vec2 world) { return Vec2(0.5F) + world * Vec2(1, -1) / Screen::REFERENCE_CANVAS; };
    // Drags the knob to the rightmost point of the ring, which stands for three quarters of the
    // song.
    drag(spot(Vec2(object("Neon Drive/Knob")->worldPosition())), spot({ring.max.x, ring.centre().y}));
    step(2);
    EXPECT_NEAR(neon->previewProgress->fillAmount, 0.75, 0.02);

    // After the seek a quarter of the preview remains to be played, hence the long limit.
    waitUntil([&] { return !neon->isPreviewing; }, 60);
    // Still silent after 1.8 s and playing again by 2.2 s, from near the beginning.
    wait(1.8);
    EXPECT_FALSE(neon->isPreviewing);
    wait(0.4);
    EXPECT_TRUE(neon->isPreviewing);
    EXPECT_LT(neon->previewData->time, 0.5);
}

TEST_F(SongRowTest, NotesFallDueOneAFrameATenthOfASecondLate) {
    const std::vector<SongModel::Note> notes{
        {.name = {}, .time = 0.5F}, {.name = {}, .time = 1}, {.name = {}, .time = 1.4F}};
    PreviewData preview(std::make_shared<SongData>(), {}, {});
    preview.time = 1.09F;
    // The note at 1 falls due at 1.1, so 1.09 is just too early. The note at 0.5 is long past, yet
    // index 0 is not handed out.
    EXPECT_EQ(SongPreview::takeDueNote(preview, notes), std::nullopt);
    preview.time = 2;
    // Two notes are overdue at time 2, but each call gives one. The preview remembers its place,
    // so the same time yields 1, then 2, then nothing.
    EXPECT_EQ(SongPreview::takeDueNote(preview, notes), 1);
    EXPECT_EQ(SongPreview::takeDueNote(preview, notes), 2);
    EXPECT_EQ(SongPreview::takeDueNote(preview, notes), std::nullopt);
}

}  // namespace
}  // namespace vrillo
