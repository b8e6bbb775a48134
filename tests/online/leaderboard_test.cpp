/*
 * Checks the leaderboard screen with its friend, country and world tabs, and the cached lists
 * behind it. Scripted replies fill the caches, and the recorded requests show when a tab asks the
 * backend and when its cache is enough. The later tests leave the screen out and work on the
 * stored lists directly, as the end of a run does.
 */
#include "online/leaderboard/leaderboard.h"

#include "core/app/upward.h"
#include "music/catalogue/score.h"
#include "online/client/facebook_helper.h"
#include "online/leaderboard/leaderboard_cache.h"
#include "online/online_test.h"

namespace vrillo {
namespace {

using testing::IsSupersetOf;
using namespace std::chrono_literals;

constexpr const char* SCENE = "Scene/Leaderboard";

// Answers at once with a single friend, so the friend list needs no waiting, and counts the
// invitations.
struct OneFriend : SocialLogin {
    void fetchFriends(const OnFriends& callback) override { callback({{"fb-ada", "Ada"}}); }
    void inviteFriends() override { ++invitations; }
    int invitations = 0;
};

class LeaderboardTest : public OnlineTest {
protected:
    // The song is set only once the scene has loaded, and `screen` refers to the scene opened
    // last.
    void openScreen() {
        Scenes::loadAdditive(SCENE).then<LeaderboardScene>(Owner::game(), [this](Handle<LeaderboardScene> loaded) {
            screen = loaded;
            screen->setSongData(*SongData::find(SONG));
        });
        wait(0.6);
    }

    void closeScreen() {
        click("Back");
        waitSceneGone(SCENE);
    }

    void select(const char* tab) {
        click(tab);
        settle();
    }

    // Renders a stored list as "id=score " in its order, with a space after each entry; no list
    // gives an empty string.
    static std::string cached(const std::string& key) {
        std::string list;
        for (const auto& record : Score::loadListRecord(key + SONG).value_or(Parse::RecordList{}))
            list += fmt::format("{}={} ", record.user.objectId, record.score);
        return list;
    }

    Handle<LeaderboardScene> screen;
};

TEST_F(LeaderboardTest, AsShippedItShowsTheOwnBestScoreAndCloses) {
    // Removes the backend connection, so everything shown has to come from local data.
    ParseConnection::setTransport(nullptr);
    openScreen();
    select("TabWorld");
    EXPECT_TRUE(isVisible("Loading"));
    closeScreen();

    Score::checkToSaveScore(SONG, 1200);
    openScreen();
    int closings = 0;
    // Set on the second opening only, so the first close does not count, and the back key below
    // makes it 1.
    screen->onBackPressListener = [&closings] { ++closings; };
    EXPECT_THAT(visibleTexts(), IsSupersetOf({SONG, "Me", "1200", "Invite"}));
    EXPECT_FALSE(isVisible("TabCountry"));
    // With the country tab hidden, the world tab takes this position.
    EXPECT_EQ(object("TabWorld")->anchoredPosition(), Vec2(250, 0));

    click("Connect");
    waitScene("Scene/DialogLogin");
    click("Ok");
    waitSceneGone("Scene/DialogLogin");

    select("TabWorld");
    EXPECT_EQ(textOf("Top1/Step/Score"), "1200");
    EXPECT_TRUE(isVisible("MoreComing"));
    EXPECT_FALSE(isVisible("Connect"));
    back();
    waitSceneGone(SCENE);
    EXPECT_EQ(closings, 1);
}

TEST_F(LeaderboardTest, EachTabAsksOnceAndThenLivesOnItsCacheForADay) {
    signIn();
    // A known country makes its tab appear, titled with the name in capitals.
    Prefs::setString("prefs_country_code", "de");
    Prefs::setString("prefs_country_name", "Germany");
    Prefs::setString("user_facebook_id", "fb-me");
    Prefs::setInt("prefs_logged_in_fb", 1);
    const auto social = std::make_shared<OneFriend>();
    FacebookHelper::setSocialLogin(social);
    backend->reply("getFriendLeaderboard", leaderboardOf({{"Ada", 70}}));
    backend->reply("getWorldLeaderboard", leaderboardOf({{"Wu", 99}, {"Xi", 98}, {"Yo", 97}, {"Zed", 96}, {"me", 60}}));

    openScreen();
    // The friend tab is in front from the start; no tab was selected.
    EXPECT_EQ(textOf("Top1/Step/Name"), "Ada");
    click("ButtonInvite/Invite");
    EXPECT_EQ(social->invitations, 1);
    EXPECT_EQ(textOf("TabCountry"), "GERMANY");

    // The country's reply comes when its tab is no longer in front.
    select("TabCountry");
    select("TabWorld");
    backend->reply("getCountryLeaderboard", leaderboardOf({{"Uwe", 80}}));
    settle();
    // The country's reply was stored without replacing the rows of the world tab.
    EXPECT_EQ(textOf("Top1/Step/Name"), "Wu");
    EXPECT_FALSE(isVisible("Rank 4/Focus"));
    EXPECT_TRUE(isVisible("Rank 5/Focus"));
    // Five records are enough for the notice to go away.
    EXPECT_FALSE(isVisible("MoreComing"));
    select("TabCountry");
    EXPECT_EQ(textOf("Top1/Step/Name"), "Uwe");
    EXPECT_FALSE(isVisible("Rank 4"));
    closeScreen();

    // One minute short of a day, so the world list still comes from the cache and the three
    // requests below remain the only ones.
    Calendar::set(Calendar::now() + 23h + 59min);
    openScreen();
    select("TabWorld");
    EXPECT_EQ(textOf("Rank 4/Name"), "Zed");
    closeScreen();
    EXPECT_THAT(backend->calls(),
                ElementsAre(R"(getFriendLeaderboard {"facebookIds":["fb-ada","fb-me"],"songId":"songs/Emotional EDM"})",
                            "getCountryLeaderboard songId=songs/Emotional EDM countryCode=de",
                            "getWorldLeaderboard songId=songs/Emotional EDM"));

    // Now more than a day has passed since the replies. The new request is held back until the
    // screen is closed, and the late reply must still reach the cache.
    Calendar::set(Calendar::now() + 2min);
    backend->hold("getWorldLeaderboard");
    openScreen();
    select("TabWorld");
    closeScreen();
    backend->reply("getWorldLeaderboard", leaderboardOf({{"Late", 1}}));
    settle();
    EXPECT_EQ(cached("world_leaderboard"), "Late=1 ");
}

TEST_F(LeaderboardTest, AFailedReplyLeavesTheOwnRecordAndIsNotAskedForAgain) {
    signIn();
    Score::checkToSaveScore(SONG, 55);
    backend->fail("getWorldLeaderboard");
    openScreen();
    // Returning to the world tab must not repeat the failed request. The friend tab asks for
    // nothing here, as no social account is connected.
    for (const char* tab : {"TabWorld", "TabFriend", "TabWorld"}) select(tab);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Robin", "55"}));
    EXPECT_EQ(backend->calls().size(), 1U);
}

TEST_F(LeaderboardTest, ConnectingLinksTheAccountAndARunsStartFillsAnEmptyFriendCache) {
    signIn();
    FacebookHelper::setSocialLogin(std::make_shared<OneFriend>());
    backend->result("updateUserFacebookId", "{}");
    backend->reply("getFriendLeaderboard", leaderboardOf({{"Ada", 70}}));
    openScreen();
    select("Connect");
    EXPECT_EQ(textOf("Top1/Step/Name"), "Ada");

    Prefs::setInt("prefs_logged_in_fb", 1);
    // Drops the requests made while connecting, so that only those of the two checks below are
    // compared.
    backend->requests.clear();
    // This song's friend list was cached by the screen, so only the second song causes a request.
    Upward::online().checkToFetchFriendLeaderboard(SONG);
    Upward::online().checkToFetchFriendLeaderboard("songs/x");
    EXPECT_THAT(backend->calls(),
                ElementsAre(R"(getFriendLeaderboard {"facebookIds":["fb-ada","fb-me"],"songId":"songs/x"})"));
}

TEST_F(LeaderboardTest, ARunEntersTheCachedListsWithoutEverLoweringThePlayer) {
    signIn();
    // A run does not create a list where none is cached.
    Score::reorderWorldLeaderboard(SONG, 10);
    EXPECT_FALSE(Prefs::has("world_leaderboardEmotional EDM"));

    Score::saveListRecord("country_leaderboardEmotional EDM", leaderboardOf({{"a", 950}, {"me", 900}, {"b", 500}}));
    // 300 is below the 900 already listed and changes nothing; 960 replaces it and moves the
    // player to the top.
    Score::reorderCountryLeaderboard(SONG, 300);
    EXPECT_EQ(cached("country_leaderboard"), "a=950 me=900 b=500 ");
    Score::reorderCountryLeaderboard(SONG, 960);
    EXPECT_EQ(cached("country_leaderboard"), "me=960 a=950 b=500 ");

    std::string full = R"({"result":[{"score":500})";
    // Starts at 1 because the text already holds one entry, which makes 100 in all.
    for (int place = 1; place < 100; ++place) full += R"(,{"score":500})";
    Score::saveListRecord("world_leaderboardEmotional EDM", full + "]}");
    // In a full list 499 is worse than the last entry and stays out, while 500 ties with it and is
    // added. The rejected score goes first, so the second starts from an unchanged list.
    for (const auto& [score, size] : {std::pair{499, 100U}, {500, 101U}}) {
        Score::reorderWorldLeaderboard(SONG, score);
        EXPECT_EQ(Score::loadListRecord("world_leaderboardEmotional EDM").value().size(), size);
    }
}

TEST_F(LeaderboardTest, TheFriendRankComesFromTheCachedList) {
    signIn();
    Prefs::setInt("prefs_logged_in_fb", 1);
    // Without a cached list the rank is 0, but a score placed into the empty list gives rank 1.
    EXPECT_EQ(Score::getRankInFriendLeaderboard(SONG), 0);
    EXPECT_EQ(Score::getRankAfterReorderFriendLeaderboard(SONG, 10), 1);

    Score::checkToSaveScore(SONG, 10);
    Score::saveListRecord("friend_leaderboardEmotional EDM", leaderboardOf({{"a", 50}, {"b", 20}}));
    // Forgets the rank from the empty list, so that the following ones are worked out from the new
    // list.
    Score::deleteCacheOfFriendRank(SONG);
    // 5 is below the best score of 10 saved above and gives -1. 30 fits between 50 and 20, which
    // gives rank 2 and enters the player in the list.
    EXPECT_EQ(Score::getRankAfterReorderFriendLeaderboard(SONG, 5), -1);
    EXPECT_EQ(Score::getRankAfterReorderFriendLeaderboard(SONG, 30), 2);
    EXPECT_EQ(cached("friend_leaderboard"), "a=50 me=30 b=20 ");
}

}  // namespace
}  // namespace vrillo
