/*
 * Runs sign-up, synchronisation and the request queue against a scripted backend and compares the
 * requests sent, the codes handed to the callback and the local data afterwards. A test scripts
 * replies by function name, acts, calls settle() and then compares. The code in a reply and the
 * code that the callback gets are different things: a reply's 200 arrives as 201, and its 202 as
 * 200 or 202 depending on the local data.
 */
#include "core/profile/diamond.h"
#include "engine/base/log.h"
#include "gameplay/ball/ball_helper.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "online/client/auth_listener.h"
#include "online/client/parse_client.h"
#include "online/online_test.h"

namespace vrillo {
namespace {

// The diamonds, the ball and the song here are what the tests look for once the account has
// replaced the local data. The code 202 inside leads either to an immediate load or to a question.
constexpr const char* EXISTING_ACCOUNT =
    R"({"code":202,"user":{"objectId":"old","displayName":"Kim","providerId":"Google",
    "providerUid":"7","diamonds":77,"purchasedBalls":[3],"unlockedSongs":["Habanera"]}})";

class AccountTest : public OnlineTest {
protected:
    // insert() keeps keys that are already there, so values given by the caller win over these
    // defaults. Every call connects the login listener again, which is why `logins` is compared
    // only in a test that signs up once.
    void signUp(ParseClient::UserParams params = {}) {
        params.insert({{"providerId", "Google"}, {"providerUid", "7"}, {"displayName", "Robin"}});
        AuthListener::onLoggedIn().connect(Owner::game(), [this] { ++logins; });
        ParseClient::signup(params, [this](int code) { codes.push_back(code); });
        settle();
    }

    // Gathers the codes of all sign-ups in a test in order of arrival, so a later sign-up appends
    // to the earlier ones until the test clears it.
    std::vector<int> codes;
    int logins = 0;
};

// The local values must be in place before signUp(), because diamonds and country travel in the
// sign-up request itself, while record, ball and song follow in requests of their own under the
// new id.
TEST_F(AccountTest, ANewAccountIsFilledFromTheLocalDataAndNoPasswordIsLogged) {
    User::main().setDiamonds(12);
    Prefs::setString("prefs_country_code", "de");
    Score::checkToSaveScore(SONG, 300);
    Score::saveBestStars(SONG, 2);
    BallHelper::setActive(*BallHelper::getPrefabNameById(3));
    SongHelper::setUnlockedByWatchingAds("Habanera");
    backend->result("signup", R"({"code":200,"user":{"objectId":"new"}})");
    for (const char* call : {"updateNewSongRecord", "setUserPurchasedBalls", "setUserUnlockedSongs"})
        backend->result(call, "{}");
    // Declared before the listener, whose lambda refers to it, so that it is destroyed after the
    // listener.
    std::string log;
    const LogListener listener([&log](LogLevel, std::string_view line) { log += line; });

    signUp({{"email", "a@b.c"}});

    // The two digests are those of md5sum.
    EXPECT_THAT(
        backend->calls(),
        ElementsAre(
            "signup country=de diamonds=12 displayName=Robin email=a@b.c password=a06cb0e6529438759f3a4d06833627c8 "
            "providerId=Google providerUid=7 username=4ccb1683cc7a0fb4b378b5edbe997082",
            "updateNewSongRecord uid=new songId=Emotional EDM score=300 stars=2",
            R"(setUserPurchasedBalls {"ballIds":[3],"uid":"new"})",
            R"(setUserUnlockedSongs {"songIds":["Habanera"],"uid":"new"})"));
    // The backend's 200 for a fresh account reaches the caller as 201.
    EXPECT_THAT(codes, ElementsAre(201));
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("a06cb0e6529438759f3a4d06833627c8")));
    // After the restart the account must come from storage, which shows that sign-up saved it and
    // did not only fill memory.
    restart();
    EXPECT_TRUE(User::isSignedIn());
    EXPECT_EQ(User::main().email, "a@b.c");
}

// A local score alone does not count as something to lose: the 5 points below bring up no question
// and are dropped.
TEST_F(AccountTest, AnExistingAccountLoadsAtOnceWhenThereIsNothingToLose) {
    backend->result("signup", EXISTING_ACCOUNT);
    backend->result("getSongRecords", R"([{"songId":"Ode to Joy","score":40,"stars":1}])");
    Score::checkToSaveScore(SONG, 5);
    int recordUpdates = 0;
    AuthListener::onSongRecordsUpdated().connect(Owner::game(), [&] { ++recordUpdates; });

    signUp();

    EXPECT_THAT(codes, ElementsAre(200));
    EXPECT_EQ(User::main().id, "old");
    EXPECT_EQ(User::main().diamonds(), 77);
    EXPECT_TRUE(BallHelper::getPrefabNameById(3)->isActive);
    EXPECT_TRUE(SongHelper::isUnlockedByWatchingAds("Habanera"));
    // The server's records replace the local ones instead of being merged, so a song without a
    // record there falls back to 0.
    EXPECT_EQ(Score::loadBestScore(SONG), 0);
    EXPECT_EQ(Score::loadBestScore("Ode to Joy"), 40);
    EXPECT_EQ(recordUpdates, 1);
    EXPECT_THAT(backend->calls().back(), testing::StartsWith(R"(updateUserInfo {"uid":"old","data":{)"));
}

// With 12 local diamonds the reply's 202 is passed on and a dialog opens. Button 1 and the back
// key both decline with 140; Button 2 accepts with 250.
TEST_F(AccountTest, LocalDataIsReplacedOnlyAfterAYes) {
    backend->result("signup", EXISTING_ACCOUNT);
    User::main().setDiamonds(12);

    signUp();
    click("Button 1");
    waitSceneGone("Scene/Dialog");
    signUp();
    back();
    waitSceneGone("Scene/Dialog");
    EXPECT_THAT(codes, ElementsAre(202, 140, 202, 140));
    EXPECT_FALSE(User::isSignedIn());
    EXPECT_EQ(User::main().diamonds(), 12);

    // Without this the four codes of the declined attempts would precede the two expected below.
    codes.clear();
    signUp();
    click("Button 2");
    waitSceneGone("Scene/Dialog");
    EXPECT_THAT(codes, ElementsAre(202, 250));
    EXPECT_EQ(User::main().diamonds(), 77);
}

// Incomplete parameters send nothing and give no code, a password supplied by the caller throws,
// and a failed request gives 141. The single code at the end therefore covers all three calls.
TEST_F(AccountTest, ASignUpThatFailsOrIsIncompleteLeavesThePlayerSignedOut) {
    ParseClient::signup({{"providerId", "Google"}}, [this](int code) { codes.push_back(code); });
    EXPECT_THROW(signUp({{"password", "mine"}}), std::invalid_argument);
    EXPECT_THAT(backend->calls(), IsEmpty());

    backend->fail("signup");
    signUp();
    EXPECT_THAT(codes, ElementsAre(141));
    EXPECT_FALSE(User::isSignedIn());
}

// The first queued call gets no reply and holds back those behind it, while the diamond update
// overtakes them. The ball added before signIn() never shows up as a request.
TEST_F(AccountTest, QueuedCallsGoOneAtATimeAndDirectOnesPassThem) {
    ParseClient::addPurchasedBall(1);
    signIn();
    ParseClient::addPurchasedBall(4);
    // The test has unlocked no song by now, and neither list of calls below contains a request for
    // this line.
    ParseClient::updateUnlockedSongsFromLocalToServer();
    ParseClient::addUnlockedSong("Habanera");
    ParseClient::updateUserAchievement("laps", 3, true);
    ParseClient::updateUserAchievements({{"laps", 4}});
    Diamond::updateUserDiamond(5);
    settle();
    EXPECT_THAT(backend->calls(),
                ElementsAre("addPurchasedBall uid=me ballId=#4", "updateUserDiamond uid=me amount=#5"));

    // The waiting calls carry the id of whoever is signed in when they are sent, hence uid=other
    // although they were queued under "me".
    signIn("other");
    backend->requests.clear();
    // A failure ends the call as well: the queue moves on and the ball is not sent a second time.
    backend->fail("addPurchasedBall");
    backend->result("addUnlockedSongs", R"({"unlockedSongs":["Swan Lake"]})");
    backend->result("updateUserAchievement", R"({"achievements":{"laps":{"p":3,"s":true}}})");
    settle();
    EXPECT_THAT(backend->calls(),
                ElementsAre("addUnlockedSongs uid=other songId=Habanera",
                            "updateUserAchievement uid=other achievementId=laps progress=3 isClaimed=true",
                            R"(updateUserAchievements {"uid":"other","achievements":[{"id":"laps","progress":4}]})"));
    // The reply's list is taken over locally, even for a song other than the one that was sent.
    EXPECT_TRUE(SongHelper::isUnlockedByWatchingAds("Swan Lake"));
}

// An amount that failed to arrive is kept and added to the next one: -3 + 5 sends 2, which fails
// and stays; 2 + 10 sends 12, which succeeds and clears the rest.
TEST_F(AccountTest, DiamondsThatDidNotArriveAreSentWithTheNextChange) {
    signIn();
    Prefs::setInt("KSBN_update_diamond", -3);
    backend->fail("updateUserDiamond", "<html>");
    Diamond::updateUserDiamond(5);
    settle();
    EXPECT_EQ(Prefs::getInt("KSBN_update_diamond"), 2);

    backend->result("updateUserDiamond", R"({"diamonds":30})");
    Diamond::updateUserDiamond(10);
    settle();
    EXPECT_EQ(User::main().diamonds(), 30);
    EXPECT_EQ(Prefs::getInt("KSBN_update_diamond"), 0);

    // A refusal that names the current balance is still used: the local diamonds become 8.
    backend->fail("updateUserDiamond", R"({"code":1010,"error":{"current":8,"amount":-20,"message":"short"}})");
    Diamond::updateUserDiamond(-20);
    settle();
    EXPECT_EQ(User::main().diamonds(), 8);
    EXPECT_THAT(backend->calls(),
                ElementsAre("updateUserDiamond uid=me amount=#2", "updateUserDiamond uid=me amount=#12",
                            "updateUserDiamond uid=me amount=#-20"));
}

// Score and stars are merged separately: 900 beats the local 300, but 1 star does not replace 3.
TEST_F(AccountTest, ABetterRecordAtTheBackendRaisesTheScoreButNeverLowersTheStars) {
    signIn();
    Score::saveBestStars(SONG, 3);
    backend->result("updateNewSongRecord", R"({"songId":"Emotional EDM","score":900,"stars":1})");
    ParseClient::updateNewSongRecord(SONG, 300, 3);
    settle();
    EXPECT_EQ(Score::loadBestScore(SONG), 900);
    EXPECT_EQ(Score::loadBestStars(SONG), 3);
}

TEST_F(AccountTest, TheCountryAndTheSocialIdAreSentOnlyUntilAccepted) {
    signIn();
    Prefs::setString("prefs_country_code", "pt");
    backend->result("updateUserCountry", "{}");
    backend->result("updateUserFacebookId", "{}");
    // The second round must add no request, since the first was answered without an error.
    for (int round = 0; round < 2; ++round) {
        ParseClient::checkToUpdateCountryCode();
        ParseClient::checkToUpdateFacebookId();
        settle();
    }
    EXPECT_THAT(backend->calls(),
                ElementsAre("updateUserCountry uid=me country=pt", "updateUserFacebookId uid=me facebookId=fb-me"));
}

TEST_F(AccountTest, TheServersSongListReplacesTheDownloadableSongsOnlyWhenItBringsANewOne) {
    int changes = 0;
    ParseClient::onSongListChanged().connect(Owner::game(), [&] { ++changes; });
    const std::size_t before = SongData::songList().size();
    // An empty list brings nothing new, so the songs stay and the signal is not raised; `changes`
    // is still 1 after the second reply.
    backend->result("getSongList", "[]");
    ParseClient::getSongListFromServer();
    settle();
    EXPECT_EQ(SongData::songList().size(), before);

    backend->result("getSongList", R"([{"songId":"Fresh","title":"Fresh","urlAudio":"a","urlTrack":"t"}])");
    ParseClient::getSongListFromServer();
    settle();
    EXPECT_TRUE(SongData::find("Fresh"));
    EXPECT_TRUE(SongData::find(SONG));
    // Habanera is dropped because the reply does not list it, whereas SONG stays without being
    // listed.
    EXPECT_FALSE(SongData::find("Habanera"));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(backend->calls().back(), testing::MatchesRegex("getSongList appVersion=[0-9]+ bin_format=true"));
}

}  // namespace
}  // namespace vrillo
