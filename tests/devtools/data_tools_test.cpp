/*
 * Tests the data tools scene and the songtool program on real files in temporary folders. The
 * scene can clear the game's data, sign a player out and write a song catalogue, which the game's
 * own reader then loads. The fixture leaves opening the scene to the tests, so that they can put
 * files and preferences in place before the game boots.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/profile/user.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/song_data.h"
#include "support/complaints.h"
#include "support/game_test.h"
#include "support/shell.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Names may contain a subfolder, which writeFile has to create. A failed ASSERT leaves only this
// helper, and the calling test runs on.
void touch(const fs::path& folder, const Names& names) {
    for (const std::string& name : names) ASSERT_TRUE(writeFile(folder / name, asBytes("x")));
}

class DataToolsTest : public GameTest {
protected:
    void openTools() {
        bootWithoutScene();
        open("Scene/DataTools");
    }
};

TEST_F(DataToolsTest, ClearingDeletesTheGamesOwnFilesAndNothingElse) {
    const Names own{"Ode to Joy.mp3",      "Ode to Joy.mid.part", "SongLocal_101.mid", "songs/cloud.mp3",
                    "Localization/DE.txt", "screenshot.png",      "SongData.json"};
    // Near misses of the names above: a word where the game has a number, and the screenshot's
    // name in another folder.
    const Names foreign{"holiday.mp3", "SongLocal_mine.mp3", "thesis.txt", "songs/mine.mid", "photos/screenshot.png"};
    touch(dataDir(), own);
    touch(dataDir(), foreign);
    // The file under songs that must go has a stored revision. The foreign mine.mid beside it has
    // none and must stay.
    Prefs::setInt("revision_songs/cloud", 4);
    Prefs::setInt("user_diamonds", 70);
    openTools();
    wait(0.5);
    EXPECT_EQ(User::main().diamonds(), 70) << "opening alone changes nothing";

    click("ClearData");
    step(2);
    for (const std::string& name : own) EXPECT_FALSE(fileExists(dataDir() / name)) << name;
    for (const std::string& name : foreign) EXPECT_TRUE(fileExists(dataDir() / name)) << name;
    EXPECT_FALSE(fs::exists(dataDir() / "Localization"));
    // Booting again shows that the balance was cleared in the store and not just in memory.
    restart();
    EXPECT_EQ(User::main().diamonds(), 0);
}

TEST_F(DataToolsTest, SignsOutOnlyAPlayerWhoIsSignedIn) {
    Prefs::setInt("user_diamonds", 70);
    openTools();
    click("SignOut");
    wait(0.3);
    EXPECT_EQ(User::main().diamonds(), 70);

    // A provider id is what makes the player count as signed in, so the same click now resets the
    // balance it left alone before.
    User::main().providerUid = "someone";
    click("SignOut");
    wait(0.3);
    EXPECT_FALSE(User::isSignedIn());
    EXPECT_EQ(User::main().diamonds(), 0);
}

TEST_F(DataToolsTest, TheGameReadsBackTheCatalogueOfAFolder) {
    const fs::path folder = dir.path() / "music";
    // The last two are passed over without complaint: another extension, and a folder whose name
    // ends like a song.
    touch(folder, {"a,b.mp3", "a\nb.mp3", "b.MP3", "c.wav", "folder.mp3/inside.mp3"});
    for (int number = 10; number < 40; ++number) touch(folder, {fmt::format("song {}.mp3", number)});
    openTools();
    const Complaints complaints;
    // One picked file stands for its whole folder, as all thirty songs end up in the catalogue.
    pick(folder / "song 10.mp3");
    click("WriteCatalogue");
    waitUntil([] { return fileExists(dataDir() / "SongData.json"); });
    EXPECT_EQ(complaints.lines.size(), 3U) << "two names with a comma or a line break, and an extension in capitals";

    SongData::buildSongList(readTextFile(dataDir() / "SongData.json").value());
    ASSERT_EQ(SongData::songList().size(), 30U);
    for (int number = 10; number < 40; ++number) {
        const SongRef song = SongData::find(fmt::format("song {}", number));
        ASSERT_TRUE(song);
        // Songs 10, 11 and 12 are unlocked by stars. The type and price of the others may vary, so
        // only their range is checked.
        if (number < 13) {
            EXPECT_EQ(song->type, "stars");
        } else {
            EXPECT_THAT(song->type, testing::AnyOf("ads", "diamonds"));
            EXPECT_THAT(song->price, testing::AllOf(testing::Ge(10), testing::Le(39)));
        }
    }
}

TEST(SongtoolTest, PrintsACatalogueOrOneLineOfComplaint) {
    const TempDir dir;
    touch(dir.path(), {"a.mp3", "b.MP3", "c.wav", "d.mp3", "e,f.mp3"});
    ASSERT_TRUE(writeFile(dir.path() / "empty.mp3", {}));
    const std::string command = builtProgram("songtool") + " catalogue ";
    // Standard output carries the catalogue alone, so complaints go to a file. The shell creates
    // that file in the very folder being listed, where it draws no complaint of its own.
    EXPECT_EQ(runShell(dir.path(), command + ". 2>complaints").output,
              "title,songId,starsToUnlock,EMThreshold,type\na,a,0,0.35,stars\nd,d,0,0.35,stars\n");
    EXPECT_EQ(readTextFile(dir.path() / "complaints").value(),
              "songtool: Skipped \"b.MP3\": the game takes only \".mp3\" in lower case\n"
              "songtool: Skipped \"empty.mp3\": it is empty\n"
              "songtool: Skipped \"e,f.mp3\": its name has a comma or a line break\n");

    const ShellResult missing = runShell(dir.path(), command + "nowhere 2>&1");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.output, testing::MatchesRegex("songtool: [^\n]+\n"));
}

}  // namespace
}  // namespace vrillo
