/*
 * Tests the usage figures kept for analytics: launches, play time, songs played, and the names
 * made from such counts. The figures live in the preferences, so the tests quit or restart the
 * game to see what was really stored.
 */
#include "economy/analytics/user_properties.h"

#include "core/app/upward.h"
#include "core/profile/user.h"
#include "economy/analytics/ostrel_analytics.h"
#include "economy/analytics/platform_records.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using UserPropertiesTest = GameTest;

TEST_F(UserPropertiesTest, LaunchesAndPlayTimeAddUpOverRestarts) {
    bootWithoutScene();
    wait(30);
    restart();
    EXPECT_EQ(Prefs::getInt("total_game_lauch"), 2);
    EXPECT_NEAR(Prefs::getFloat("played_time"), 30, 0.1);
}

TEST_F(UserPropertiesTest, EachSongIsListedOnceAndADamagedListIsEmpty) {
    // Nothing stored, JSON cut short, a list instead of an object, and an entry that is not a
    // text. Each counts as no songs, so "a" becomes the first.
    for (const char* stored : {"", "{\"songIds\":[", "[1]", R"({"songIds":["x",[]]})"}) {
        quit();
        Prefs::setString("playedSongs", stored);
        EXPECT_EQ(UserProperties::checkTotalSongPlayed("a"), 1) << stored;
    }
    quit();
    Upward::usage().countSongStart("a");
    Upward::usage().countSongStart("b");
    EXPECT_EQ(Prefs::getString("playedSongs"), R"({"songIds":["a","b"]})");
    // Every start counts here, while the list names a song once.
    EXPECT_EQ(Prefs::getInt("total_song_start"), 2);
}

TEST(AnalyticsTest, MilestonesAndEventNames) {
    const Attribution& views = UserProperties::totalInterstitialViews.attribution;
    EXPECT_EQ(views.milestone(0), "interstitial_ad_1");
    // A count between two steps takes the lower one, and 0 takes the first. Past the last step the
    // name ends in N.
    EXPECT_EQ(views.milestone(3), "interstitial_ad_1");
    EXPECT_EQ(views.milestone(10), "interstitial_ad_10");
    EXPECT_EQ(views.milestone(16), "interstitial_ad_N");
    const Attribution& clicks = UserProperties::totalBannerClick.attribution;
    EXPECT_EQ(clicks.milestone(5), "banner_ad_click_5");
    EXPECT_EQ(clicks.milestone(6), "banner_ad_click_N");

    EXPECT_EQ(FirebaseEventBuilder("one two three").addLongValue("score", 1).name, "one_two_three");
    EXPECT_FALSE(AvatarUIData::fromUser(User()));
}

}  // namespace
}  // namespace vrillo
