/*
 * Covers the song catalogue from its text rows through cached, cloud and imported songs to scores
 * and unlocks. Much of it lives in static lists and stored preferences, so a simulated restart
 * shows what was really saved. The tests build the list first where they need known songs, and
 * compare it as a string of song ids. Hooks for usage and online reports are replaced to see what
 * would be sent.
 */
#include <gmock/gmock.h>

#include "core/app/upward.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "music/files/song_helper.h"
#include "support/complaints.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Joins the ids in list order, with a dash for an empty slot. A song without an id adds nothing,
// which tells it apart from an empty slot.
template <class Songs>
std::string idsOf(const Songs& songs) {
    std::string ids;
    for (const SongRef& song : songs) ids += song ? song->songId : "-";
    return ids;
}

class CatalogueTest : public EngineTest {
protected:
    static std::string build(const std::string& rows = "A,a,0,0.35,stars\nB,b,4,0.35,stars\nC,c,9,0.35,stars") {
        SongData::buildSongList("header\n" + rows);
        return idsOf(SongData::songList());
    }
};

TEST_F(CatalogueTest, ReadsRowsAndSortsThemByStars) {
    // The blank row is skipped, spaces around the 7 and the sixth field are ignored, and a row may
    // end in a carriage return. Songs a and d both have 6 stars and keep the order of their rows.
    EXPECT_EQ(build("Song A,a,6,0.42,stars\r\n \r\nB,b,5,0.35,diamonds\nC,c, 7 ,0.35,ads,extra\nD,d,6,1,stars\r"),
              "badc");
    const auto summary = [](const char* id) {
        const SongRef song = SongData::find(id);
        return std::tuple(song->revision, song->type, song->price, song->star3);
    };
    // The third field always becomes the stars. It is also the price for the diamonds and ads
    // types, while a stars song has -1.
    EXPECT_EQ(summary("a"), std::tuple(-99, "stars", -1, 6));
    EXPECT_EQ(summary("b"), std::tuple(-99, "diamonds", 5, 5));
    EXPECT_EQ(summary("c"), std::tuple(2, "ads", 7, 7));
    EXPECT_EQ(summary("d"), std::tuple(2, "stars", -1, 6));

    const SongData& song = *SongData::find("a");
    EXPECT_EQ(std::tie(song.title, song.file, song.mp3, song.EMThreshold, song.offsetTime, song.isEncrypted),
              std::tuple("Song A", "a", "a", 0.42F, 0, true));
}

TEST_F(CatalogueTest, AnUnreadableLineEndsTheListAndIsLoggedWithItsNumber) {
    // In turn: a missing field, a word, a fraction, an empty threshold, a number too large for an
    // integer, and one that is not a number.
    for (const std::string bad : {"B,b,1,0.35", "B,b,one,0.35,stars", "B,b,1.5,0.35,stars", "B,b,1,,stars",
                                  "B,b,99999999999,0.35,stars", "B,b,1,nan,stars"}) {
        Complaints complaints;
        EXPECT_EQ(build("A,a,0,0.35,stars\n" + bad + "\nC,c,0,0.35,stars"), "a") << bad;
        EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("Line 3 ")));
    }
}

TEST_F(CatalogueTest, CachedNewSongsAreMarkedOrAdded) {
    // A cache that is broken off must count as empty and not stop the list from being built.
    Prefs::setString("s_new_songs_", "{\"newSongs\": [");
    EXPECT_EQ(build(), "abc");
    SongData::AddToListNewSong({.songId = "b"});
    SongData::AddToListNewSong({.songId = "n", .star1 = 4, .sortIndex = -1});
    // The first entry for an id wins. With 99 stars this one would put n at the end of the list.
    SongData::AddToListNewSong({.songId = "n", .star1 = 99});
    restart();
    // n and b both have 4 stars, and the sort index of -1 puts n first.
    EXPECT_EQ(build(), "anbc");
    EXPECT_TRUE(SongData::find("b")->isNewSong);
    EXPECT_FALSE(SongData::find("a")->isNewSong);

    // Empty text gives an empty list, even though new songs are cached.
    SongData::buildSongList("");
    EXPECT_TRUE(SongData::songList().empty());
}

TEST_F(CatalogueTest, ACloudListUpdatesKnownSongsAndAnnouncesNewOnesOnce) {
    build();
    // Taken before the update, so the checks below also show that the song is changed in place and
    // not replaced.
    const SongRef known = SongData::find("b");
    const char* reply = R"({"result": [
        {"songId": "b", "title": "New B", "revision": 7, "maxDuration": "90.5", "urlAudio": "x", "urlTrack": "y"},
        {"songId": "n", "isNewSong": true, "urlAudio": "x"}, {"songId": "o"}]})";
    const auto added = SongData::parseSongListFromServer(reply);
    ASSERT_EQ(idsOf(added), "no");
    EXPECT_EQ(std::tie(known->title, known->file, known->revision, known->maxDuration, known->fromBuiltin),
              std::tuple("New B", "songs/b", 7, 90.5F, true));
    EXPECT_TRUE(added[0]->isLocalSong());

    SongData::parseSongListFromServer(reply);
    // The second reply does not announce n again, and o was never marked as new.
    EXPECT_EQ(idsOf(SongData::pendingNewSongs()), "n");
    for (const char* bad : {"", "{}", R"({"result": 1})", R"({"result": [{"songId": "b", "maxDuration": "long"}]})"}) {
        EXPECT_THROW(SongData::parseSongListFromServer(bad), std::exception) << bad;
    }
    // The last bad reply names song b but fails on its duration, and must leave the title alone.
    EXPECT_EQ(known->title, "New B");
}

TEST_F(CatalogueTest, TheFiveNewestImportsSurviveARestart) {
    for (const std::string id : {"1", "2", "3", "4", "5", "6"}) {
        // The title is not valid text on purpose: it must not keep the list from being saved.
        SongData::AddNewSongLocal(std::make_shared<SongData>(
            SongData{.title = "Not UTF-8 \xff", .file = "/music/" + id, .mp3 = id, .songId = id, .isNewSong = true}));
    }
    // The converted song is no longer new, and its file becomes its id in place of the imported
    // path.
    SongData::ChangeIsConvert("5");
    restart();
    SongData::LoadSongLocal();
    const SongData::Slots& slots = SongData::songLocal();
    // Newest first. The sixth import pushes the oldest out of the five slots.
    ASSERT_EQ(idsOf(slots), "65432");
    EXPECT_EQ(std::tie(slots[0]->file, slots[0]->isNewSong), std::tuple("/music/6", true));
    EXPECT_EQ(std::tie(slots[1]->file, slots[1]->isNewSong), std::tuple("5", false));

    // A null or unreadable entry leaves its slot empty, and text that cannot be parsed empties all
    // five. Of six blank songs five are kept, and having no ids they print nothing.
    for (const auto& [stored, ids] : {std::pair{R"([null, {"songId": "1", "artist": null}])", "-1---"},
                                      {"[{}, {}, {}, {}, {}, {}]", ""},
                                      {"[7]", "-----"},
                                      {"[{", "-----"}}) {
        Prefs::setString("LocalSongSaved", stored);
        SongData::LoadSongLocal();
        EXPECT_EQ(idsOf(slots), ids) << stored;
    }
}

TEST_F(CatalogueTest, KeepsBestScoresAndCountsStars) {
    build();
    SongData::AddNewSongLocal(std::make_shared<SongData>(SongData{.file = "own"}));
    for (const int score : {50, 80, 60}) Score::checkToSaveScore("a", score);
    for (const char* key : {"a", "b", "c", "own"}) Score::saveBestStars(key, 3);
    // Stars are overwritten by the latest value, unlike the score above, which keeps its highest.
    Score::saveBestStars("a", 1);
    EXPECT_EQ(Prefs::getInt("BEST_SCOREa"), 80);
    EXPECT_EQ(Prefs::getInt("a_prefs_numstar"), 1);
    // 1 for a and 3 each for b, c and the imported song.
    EXPECT_EQ(Score::totalBestStars(), 10);

    std::map<int, int> reported;
    Upward::usage().setSongCountByStars = [&](int stars, int count) { reported[stars] = count; };
    Score::setUserPropertySongCountByStar();
    // The report counts b and c at 3 stars but not the imported song, and says nothing of star
    // counts without songs.
    EXPECT_THAT(reported, ElementsAre(Pair(1, 1), Pair(3, 2)));

    Score::deleteAllRecords();
    EXPECT_EQ(Score::loadBestScore("a") + Score::totalBestStars(), 0);
}

TEST_F(CatalogueTest, UnlocksLastForGoodOrForThirtyMinutes) {
    std::string reported;
    Upward::online().addUnlockedSong = [&](const std::string& id) { reported += id; };
    SongHelper::setUnlockedByDiamond("a");
    SongHelper::unlockAdSongsInLocal({"b"});
    // Only the unlock by diamonds is reported online. The local one for b is just stored.
    EXPECT_EQ(reported, "a");
    EXPECT_TRUE(SongHelper::isUnlockedByWatchingAds("a"));
    EXPECT_EQ(Prefs::getInt("prefs_unlocked_by_adsb"), 1);

    // 1430 minutes are 23:50, so the half hour runs over midnight and into a new year.
    const Calendar::Moment start =
        std::chrono::sys_days(std::chrono::year(2030) / 12 / 31) + std::chrono::minutes(1430);
    Calendar::set(start);
    SongHelper::setUnlocked30Mins("c");
    // A clock set back by 5 minutes keeps the song open, and the thirtieth minute still counts.
    for (const int minutes : {-5, 29, 30, 31}) {
        Calendar::set(start + std::chrono::minutes(minutes));
        EXPECT_EQ(SongHelper::isUnlocked30Mins("c"), minutes <= 30) << minutes;
    }
    Prefs::setString("30mins_unlocked_c", "soon");
    EXPECT_FALSE(SongHelper::isUnlocked30Mins("c"));
}

TEST_F(CatalogueTest, ANewSongIsAnnouncedThenPlayedAndNeverGoesBack) {
    SongData song{.songId = "n"};
    // Marking as unplayed stores 1 even for a song that is not new, while marking as played then
    // does nothing.
    SongHelper::setUnplayedForNewSong(song);
    SongHelper::setPlayedForNewSong(song);
    EXPECT_EQ(Prefs::getInt("prefs_new_song_unplayedn"), 1);
    song.isNewSong = true;
    SongHelper::setPlayedForNewSong(song);
    // Once 10 is stored, marking as unplayed must not bring back the 1.
    SongHelper::setUnplayedForNewSong(song);
    EXPECT_EQ(Prefs::getInt("prefs_new_song_unplayedn"), 10);
}

}  // namespace
}  // namespace vrillo
