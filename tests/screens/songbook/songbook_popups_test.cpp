/*
 * Returns to the song book again and again and checks which pop-up comes over it: daily reward,
 * newly unlocked songs, introduction of the free shop or dialog. Each test first stores what makes
 * a pop-up due (star counts, counters, notifications or pending songs), since the song book looks
 * for it when its scene loads. comeHome then loads that scene afresh, and the test checks the
 * loaded scenes and the song rows in them.
 */
#include <gmock/gmock.h>

#include "core/app/game_system.h"
#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "economy/rewards/daily_reward.h"
#include "economy/songs/song_holder.h"
#include "engine/storage/prefs.h"
#include "music/files/song_helper.h"
#include "screens/rate_us/rate_us_manager.h"
#include "screens/songbook/songbook.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
constexpr const char* UNLOCKED = SceneHelper::SN_NEW_UNLOCKED_SONG;

class SongbookPopupsTest : public SongbookTest {
protected:
    SongbookPopupsTest() {
        Prefs::setInt("music_setting", 0);
        bootWithoutScene();
    }

    // Songs priced above starsBefore and up to starsNow count as newly unlocked: going from 2 to 7
    // announces Greensleeves and Swan Lake. The defaults are equal, so a plain call announces
    // none. An open song book is unloaded first, and both star values are set before the load that
    // compares them.
    void comeHome(int starsBefore = 0, int starsNow = 0) {
        if (Songbook::instance()) {
            Scenes::unload(SceneHelper::SN_SONGBOOK);
            step(2);
        }
        Songbook::lastStars() = starsBefore;
        User::main().setStars(starsNow);
        Scenes::load(SceneHelper::SN_SONGBOOK);
        wait(1.5);
    }

    static std::vector<std::string> songsIn(std::string_view list) {
        std::vector<std::string> ids;
        for (const auto& row : object(list)->getAll<SongHolder>(Search::ActiveOnly))
            ids.push_back(row->songData->songId);
        return ids;
    }

    // The price is text, as in a real message, so that a test can also pass something that is no
    // number.
    static GameSystem::Notification announcement(const std::string& stars) {
        return {{"type", "song"},   {"song_id", "Fresh"},     {"song_type", "stars"},      {"url_audio", "a"},
                {"url_track", "t"}, {"star_required", stars}, {"song_title", "Fresh Song"}};
    }
};

TEST_F(SongbookPopupsTest, ComeOneAfterTheOtherHoweverTheyAreLeft) {
    // Three pop-ups are due at once here. The daily reward must come first, and each later one
    // only when the one before it has been left.
    Prefs::remove(DailyRewardScene::PREFS_CLAIM_DAILY);
    Prefs::setInt(RateUsManager::PREFS_COUNTER2, 9);
    comeHome(2, 7);
    EXPECT_TRUE(Scenes::isLoaded(DailyRewardScene::SCENE));
    EXPECT_FALSE(Scenes::isLoaded(UNLOCKED));

    back();
    waitScene(UNLOCKED);
    EXPECT_THAT(songsIn("NewSongUnlocked"), ElementsAre("Greensleeves", "Swan Lake"));
    wait(1);
    back();
    waitScene(SceneHelper::SN_DIALOG);
}

TEST_F(SongbookPopupsTest, APlayFromThePopupDropsTheRestAndBlocksNoLaterOne) {
    Prefs::setInt(RateUsManager::PREFS_COUNTER2, 9);
    comeHome(0, 2);
    click("NewSongUnlocked/Play");
    EXPECT_EQ(waitForRun(), "Island Hop");
    EXPECT_EQ(countLoads(SceneHelper::SN_DIALOG), 0);

    // The run cut the first visit's queue short. This second visit shows that the queue is not
    // left blocked, as the panel must be there to have a height.
    comeHome(0, 30);
    EXPECT_FLOAT_EQ(object("NewSongUnlocked/Panel")->height(), 1200);
}

TEST_F(SongbookPopupsTest, TheFreeShopIsIntroducedOnceWhenNoSongWasUnlocked) {
    Prefs::remove("introduce_free_shop");
    comeHome(0, 2);
    // An unlocked song takes precedence, and the introduction does not follow in the same visit
    // either.
    EXPECT_FALSE(isVisible("FreeShopIntro"));
    click("NewSongUnlocked/Close");
    waitSceneGone(UNLOCKED);

    for (const std::string_view target : {"FreeShopIntro/FreeShop", "IntroBg", "FreeShopIntro/Spotlight", "back"}) {
        SCOPED_TRACE(target);
        // The introduction is stored as seen once it has been shown, so every round has to forget
        // it again. After the last round it stays stored, which is why the final visit shows none.
        Prefs::remove("introduce_free_shop");
        comeHome();
        const bool opensShop = target != "FreeShopIntro/Spotlight" && target != "back";
        if (opensShop) {
            click(target);
        } else {
            target == "back" ? back() : tap(0.5F, 0.2F);
        }
        wait(1);
        EXPECT_EQ(Scenes::isLoaded(SceneHelper::SN_FREE_SHOP), opensShop);
        EXPECT_FALSE(isVisible("FreeShopIntro"));
        // Without an introduction the back key raises the dialog that asks about quitting. Here it
        // may only close the introduction.
        EXPECT_EQ(countLoads(SceneHelper::SN_DIALOG), 0);
    }
    EXPECT_TRUE(isClickable("Footer/FreeShop"));
    comeHome();
    EXPECT_FALSE(isVisible("FreeShopIntro"));
}

TEST_F(SongbookPopupsTest, OneNotificationIsHandledAVisitAndFaultyOnesAreDropped) {
    auto incomplete = announcement("8");
    incomplete.erase("url_track");
    // One entry goes per visit: the empty one, the one of another type, the one without a track
    // and the one with an unreadable price leave 4, 3, 2 and 1. The fifth visit reaches the valid
    // one.
    GameSystem::pendingNotifications() = {{}, {{"type", "news"}}, incomplete, announcement("many"), announcement("8")};
    for (std::size_t left = 4; left > 0; --left) {
        comeHome();
        EXPECT_EQ(GameSystem::pendingNotifications().size(), left);
        EXPECT_FALSE(Scenes::isLoaded(UNLOCKED));
    }
    comeHome();
    EXPECT_EQ(textOf("NewSongUnlocked/Title"), "New songs available!");
    EXPECT_THAT(songsIn("NewSongUnlocked"), ElementsAre("Fresh"));
    const auto rows = songsIn("Songbook/Songs");
    // The announced song is sorted into the list by its price of 8 stars, not appended, so its
    // neighbour is checked.
    EXPECT_EQ(*(std::ranges::find(rows, "Fresh") + 1), "Canon Groove");
}

TEST_F(SongbookPopupsTest, TheBackendsNewSongsAreShownOnceAndGlowUntilPlayed) {
    const SongRef song = SongData::find("Neon Drive");
    song->isNewSong = true;
    SongHelper::setUnplayedForNewSong(*song);
    SongData::pendingNewSongs() = {song};
    comeHome();
    const auto row = object("NewSongUnlocked/Neon Drive")->get<SongHolder>();
    waitUntil([&] { return row->isPreviewing; });
    // Refreshing a row repeatedly must not start its glow anew each time. The bound of 24 children
    // after a long wait would be broken by effects that pile up.
    for (int i = 0; i < 5; ++i) row->updateUI();
    waitUntil([&] { return row->iconNew->localScale().x > 1.05F; });
    wait(20);
    EXPECT_THAT(row->bgNewSong->childCount(), testing::AllOf(testing::Gt(0), testing::Le(24)));

    click("NewSongUnlocked/Play");
    waitForRun();
    comeHome();
    EXPECT_FALSE(Scenes::isLoaded(UNLOCKED));
    EXPECT_FALSE(object("Neon Drive")->get<SongHolder>()->iconNew->activeSelf());
}

}  // namespace
}  // namespace vrillo
