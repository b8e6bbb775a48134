/*
 * Takes the player's own music through the song book: picking a file, refusing what is not music,
 * analysing it at the first play, and replacing old imports. An import only notes where the file
 * lies; playing it makes a copy and the notes in the data folder, and the tests watch that folder
 * closely. Further tests fill a small disk at awkward moments, and the last one checks how titles
 * in many scripts are drawn. Songs get their ids by turns from five slots, which explains the
 * numbers expected throughout.
 */
#include <algorithm>
#include <fstream>

#include "core/profile/user.h"
#include "core/settings/scene_helper.h"
#include "engine/render/font.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "gameplay/run/game_manager.h"
#include "music/analysis/midi_helper.h"
#include "music/catalogue/score.h"
#include "support/allocations.h"
#include "support/held_to_permissions.h"
#include "support/music_files.h"
#include "support/run_bot.h"
#include "support/shell.h"
#include "support/small_disk.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

void importFile(TestGame& game, const std::filesystem::path& path) {
    // The file has to be set before the click, because the button asks the picker for it.
    game.pick(path);
    game.click("Import");
    game.wait(0.5);
}

class SongImportTest : public SongbookTest {
protected:
    SongImportTest() { bootToSongbook(); }

    std::filesystem::path drums(const std::string& name, double seconds) const {
        const auto path = dir.path() / name;
        writeMp3(path, drumHits(seconds, 2, 0.75));
        return path;
    }

    // This member hides the free function of the same name, so the call has to be qualified. The
    // free one serves the small-disk tests, which have another fixture.
    void importFile(const std::filesystem::path& path) { vrillo::importFile(*this, path); }

    /// Gives how long the song of the run is.
    float play(const std::string& songId) {
        click(songId + "/Play");
        EXPECT_EQ(waitForRun(), songId);
        return bot.run().song->duration;
    }

    RunBot bot{*this};
};

TEST_F(SongImportTest, AnMp3BecomesAPlayableRunAlsoAfterARestart) {
    importFile(drums("Mein schönes Lied №1.mp3", 30));
    // The restart comes before the first play, so the song is analysed from what the import had
    // saved.
    restart();
    waitForSongbook(*this);
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "Mein schönes Lied №1");
    play("SongLocal_1001");
    bot.playForStars(1);
}

/// The data folder's files of imported songs.
std::vector<std::string> importedFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
        const std::string name = entry.path().filename();
        if (name.starts_with(SongData::IMPORTED_ID_PREFIX)) names.push_back(name);
    }
    return names;
}

// Each refused file must leave the id counter, the saved list and the data folder as they were.
// The first good import then still gets id 1001.
TEST_F(SongImportTest, ACancelledPickerOrAFileThatIsNoMp3MusicTakesNothingAndTheSongBookStaysUsable) {
    click("Import");
    wait(0.5);
    // No file has been set for the picker, which stands for a player who cancels it.
    EXPECT_EQ(Prefs::getInt("PickLocalID"), 0);

    std::ofstream(dir.path() / "shopping list.mp3") << "milk, eggs";
    std::ofstream(dir.path() / "zeros.mp3") << std::string(200 * 1024, '\0');
    std::ofstream(dir.path() / "empty.mp3").flush();
    // A large binary file, in which bytes that look like the header of a frame soon turn up.
    std::filesystem::copy_file("/proc/self/exe", dir.path() / "program.mp3");
    const std::string slotsBefore = Prefs::getString(SongData::PREFS_LOCAL_SONGS);
    for (const char* name : {"shopping list.mp3", "zeros.mp3", "empty.mp3", "program.mp3"}) {
        SCOPED_TRACE(name);
        importFile(dir.path() / name);
        waitScene(SceneHelper::SN_DIALOG);
        EXPECT_EQ(textOf("Dialog/Title"), "Import");
        EXPECT_EQ(textOf("Dialog/Body"), std::string("This file is not MP3 music, so it cannot be imported. Choose an "
                                                     "MP3 file with a clear beat.\n") +
                                             name);
        back();
        waitSceneGone(SceneHelper::SN_DIALOG);
        EXPECT_EQ(Prefs::getInt("PickLocalID"), 0);
        EXPECT_EQ(Prefs::getString(SongData::PREFS_LOCAL_SONGS), slotsBefore);
        EXPECT_FALSE(isClickable("SongLocal_1001/Play"));
    }
    EXPECT_THAT(importedFiles(), testing::IsEmpty());

    // Music still comes in, also when it is short at a low rate or cut short.
    writeMp3(dir.path() / "short.mp3", drumHits(0.3, 0, 0.1, 8000), 8000, 1);
    importFile(dir.path() / "short.mp3");
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "short");
    const auto whole = drums("drums.mp3", 20);
    const Bytes bytes = readFile(whole).value();
    // The cut falls wherever half of the bytes end, not at a frame's border. About 10 of the 20
    // seconds remain, so the limit of 5 leaves room.
    ASSERT_TRUE(writeFile(dir.path() / "cut.mp3", ByteView(bytes).first(bytes.size() / 2)));
    importFile(dir.path() / "cut.mp3");
    EXPECT_EQ(textOf("SongLocal_1002/Title"), "cut");
    EXPECT_GT(play("SongLocal_1002"), 5);
}

TEST_F(SongImportTest, AFileThatIsGoneOrCannotBeReadIsNamedWithWhereItIs) {
    // Held until the test ends. A process with root's rights reads a file whatever its permissions
    // say, and the locked file would then simply be imported.
    const HeldToPermissions held;
    const auto locked = drums("locked.mp3", 15);
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const auto missing = dir.path() / "missing.mp3";
    for (const auto& [path, message] :
         {std::pair{missing, "This file is no longer there, so it cannot be imported. It was here:"},
          {locked,
           "This file cannot be read, so it cannot be imported. Allow it to be read, or choose another. It is "
           "here:"}}) {
        SCOPED_TRACE(path);
        importFile(path);
        waitScene(SceneHelper::SN_DIALOG);
        EXPECT_EQ(textOf("Dialog/Body"), std::string(message) + "\n" + path.string());
        back();
        waitSceneGone(SceneHelper::SN_DIALOG);
    }
    EXPECT_EQ(Prefs::getInt("PickLocalID"), 0);

    // The same file is accepted once it can be read, so the refusal was not remembered against it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    importFile(locked);
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "locked");
}

TEST_F(SongImportTest, AnMp3InAWaveFileBecomesAPlayableRun) {
    if (runShell(dir.path(), "command -v ffmpeg").exitCode != 0) {
        GTEST_SKIP() << "ffmpeg, which puts MP3 audio in a WAVE file, is not installed";
    }
    drums("drums.mp3", 20);
    // The audio is copied without being encoded again. The format must be named, since ffmpeg
    // would otherwise choose it by the ending .mp3.
    ASSERT_EQ(runShell(dir.path(), "ffmpeg -v error -i drums.mp3 -c:a copy -f wav wave.mp3 2>&1").exitCode, 0);
    // Makes sure that the file really is a WAVE file, as the rest would pass with a plain MP3 too.
    ASSERT_TRUE(asText(readFile(dir.path() / "wave.mp3").value()).starts_with("RIFF"));
    importFile(dir.path() / "wave.mp3");
    EXPECT_GT(play("SongLocal_1001"), 15);
}

TEST_F(SongImportTest, AnImportWhoseFileHasGoneSaysWhereItWas) {
    const auto moved = drums("moved.mp3", 15);
    importFile(moved);
    std::filesystem::rename(moved, dir.path() / "elsewhere.mp3");
    click("SongLocal_1001/Play");
    waitScene(SceneHelper::SN_DIALOG);
    EXPECT_EQ(textOf("Dialog/Title"), "Error");
    EXPECT_EQ(textOf("Dialog/Body"),
              "The music file of this song is no longer there. Put it back, or import it again. It was here:\n" +
                  moved.string());
    back();
    waitSceneGone(SceneHelper::SN_DIALOG);
    // The failed play must not leave a part of a copy or of the notes behind.
    EXPECT_THAT(importedFiles(), testing::IsEmpty());

    // With the file back in its old place the same entry plays, without a second import.
    std::filesystem::rename(dir.path() / "elsewhere.mp3", moved);
    play("SongLocal_1001");
}

TEST_F(SongImportTest, TheSixthImportReplacesTheFirstWithItsRecordsItsNotesAndTheFilesMadeForIt) {
    importFile(drums("first.mp3", 15));
    // Playing is what makes the copy and the notes whose removal is checked below. The length also
    // tells the two songs of this slot apart: under 16 s now, over 25 s at the end.
    EXPECT_LT(play("SongLocal_1001"), 16);
    Score::checkToSaveScore("SongLocal_1001", 50);
    Score::saveBestStars("SongLocal_1001", 1);
    // Brings the player's total up to date with the star saved just above, so there is something
    // to lose when the song goes.
    User::main().countStars();
    restart();
    waitForSongbook(*this);
    EXPECT_EQ(textOf("AvatarGroup/Stars"), "1");

    for (const char* name : {"b.mp3", "c.mp3", "d.mp3", "e.mp3"}) {
        std::filesystem::copy_file(dir.path() / "first.mp3", dir.path() / name);
        importFile(dir.path() / name);
    }
    // Ids run 1001, 1002, 1003, 1004, 1000 and then 1001 again. The fifth import, "e", therefore
    // gets 1000, and the sixth takes the place of "first".
    EXPECT_EQ(textOf("SongLocal_1000/Title"), "e");
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "first");
    EXPECT_THAT(importedFiles(), testing::UnorderedElementsAre("SongLocal_1001.mid", "SongLocal_1001.mp3"));
    importFile(drums("sixth.mp3", 30));
    EXPECT_THAT(importedFiles(), testing::IsEmpty());
    // Only the files made by the game go; the file the player picked stays.
    EXPECT_TRUE(fileExists(dir.path() / "first.mp3"));
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "sixth");
    EXPECT_EQ(textOf("SongLocal_1001/Best"), "0");
    EXPECT_EQ(textOf("AvatarGroup/Stars"), "0");
    EXPECT_GT(play("SongLocal_1001"), 25);
}

TEST_F(SongImportTest, TheFileThatASixthImportIsPickedFromStaysThoughItIsTheCopyOfTheSongThatItPushesOut) {
    importFile(drums("first.mp3", 15));
    play("SongLocal_1001");
    restart();
    waitForSongbook(*this);
    for (const char* name : {"b.mp3", "c.mp3", "d.mp3", "e.mp3"}) importFile(drums(name, 5));

    // The sixth import takes slot 1001 and would delete that slot's files, but one of them is the
    // very file being picked. The copy must stay and the old notes must go.
    importFile(dataDir() / "SongLocal_1001.mp3");
    EXPECT_THAT(importedFiles(), testing::ElementsAre("SongLocal_1001.mp3"));
    EXPECT_EQ(textOf("SongLocal_1001/Title"), "SongLocal_1001");
    EXPECT_GT(play("SongLocal_1001"), 10);
}

TEST_F(SongImportTest, AStartRemovesTheFilesMadeForSongsThatAreNoLongerListed) {
    importFile(drums("played.mp3", 10));
    play("SongLocal_1001");
    restart();
    waitForSongbook(*this);
    // The player's own files in the data folder, one of them under a name that the game might have given it.
    const auto own = dataDir() / "My song.mp3";
    std::filesystem::copy_file(dir.path() / "played.mp3", own);
    // Imported below as the third song, this file belongs to slot 1003 although its name says
    // 1004. Going by the names alone, the clean-up would delete music that is still listed.
    std::filesystem::copy_file(dir.path() / "played.mp3", dataDir() / "SongLocal_1004.mp3");
    importFile(own);
    importFile(dataDir() / "SongLocal_1004.mp3");
    // What an earlier release left of songs that went, and of a conversion that was cut short.
    const Bytes leftover = readFile(own).value();
    for (const char* name : {"SongLocal_1000.mp3", "SongLocal_1000.mid", "SongLocal_1002.mid.plain",
                             "SongLocal_1003.mp3.part", "SongLocal_1005.mid.damaged"}) {
        ASSERT_TRUE(writeFile(dataDir() / name, leftover));
    }
    // A folder whose name fits the pattern is not a file of the game's and has to stay.
    std::filesystem::create_directory(dataDir() / "SongLocal_1002.mp3");
    // These share the prefix, but one has no number and the other a foreign ending, so they stay
    // as well.
    for (const char* name : {"SongLocal_mine.mp3", "SongLocal_1000.txt"})
        ASSERT_TRUE(writeFile(dataDir() / name, leftover));
    const auto kept = testing::UnorderedElementsAre("SongLocal_1001.mid", "SongLocal_1001.mp3", "SongLocal_1002.mp3",
                                                    "SongLocal_1004.mp3", "SongLocal_1000.txt", "SongLocal_mine.mp3");

    // A list that cannot be read might still name them.
    const std::string slots = Prefs::getString(SongData::PREFS_LOCAL_SONGS);
    // This is no complete JSON. The start must then delete nothing, as it cannot tell which files
    // are still in use.
    Prefs::setString(SongData::PREFS_LOCAL_SONGS, "[{");
    restart();
    waitForSongbook(*this);
    // Three files from before (the notes and copy of 1001, and the player's 1004), five leftovers,
    // the folder and the two foreign names make 11. "My song.mp3" lacks the prefix.
    EXPECT_EQ(importedFiles().size(), 11);

    Prefs::setString(SongData::PREFS_LOCAL_SONGS, slots);
    restart();
    waitForSongbook(*this);
    EXPECT_THAT(importedFiles(), kept);
    EXPECT_TRUE(fileExists(own));
    // Slot 1003 still finds its music in the file named 1004.
    play("SongLocal_1003");
}

/// The profile lies on a small disk of its own, which the test fills.
class SongImportOnASmallDiskTest : public GameTest {
protected:
    // 4 << 20 is 4,194,304 bytes, or 4 MiB; the room left below is 64 KiB.
    static constexpr std::uintmax_t DISK_BYTES = 4 << 20;
    /// Too little for the copy of the picked file.
    static constexpr std::uintmax_t ROOM_LEFT = 64 << 10;

    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!disk.mounted()) GTEST_SKIP() << SmallDisk::UNMOUNTED;
        prepareReturningPlayer();
        boot();
        waitForSongbook(*this);
    }

    // As a member it is made before SetUp runs, so the disk is in place when the game first writes
    // its profile.
    SmallDisk disk{dataDir(), DISK_BYTES};
};

TEST_F(SongImportOnASmallDiskTest, AFullDiskIsNamedAndTheImportWorksOnceThereIsRoom) {
    writeMp3(dir / "drums.mp3", drumHits(20, 2, 0.75));
    importFile(*this, dir / "drums.mp3");
    bool fillWhileAnalysing = false;
    MidiHelper::OnProcessChanged().connect(Owner::game(), [&](int) {
        // The exchange clears the flag as it reads it, so only the first progress report after it
        // is set fills the disk.
        if (std::exchange(fillWhileAnalysing, false)) disk.fillAllBut(ROOM_LEFT);
    });

    // The first round meets a full disk from the start; in the second it fills up while the song
    // is being analysed. Both must show the same message and leave no copy.
    for (const bool fullAtStart : {true, false}) {
        if (fullAtStart) disk.fillAllBut(ROOM_LEFT);
        fillWhileAnalysing = !fullAtStart;
        click("SongLocal_1001/Play");
        waitScene(SceneHelper::SN_DIALOG);
        EXPECT_EQ(textOf("Dialog/Body"),
                  "The disk is full, so your music cannot be kept. Make some room on it, then try again.")
            << fullAtStart;
        EXPECT_FALSE(fileExists(dataDir() / "SongLocal_1001.mp3"));
        back();
        waitSceneGone(SceneHelper::SN_DIALOG);
        disk.makeRoom();
    }
    click("SongLocal_1001/Play");
    waitUntil([] { return findComponent<GameManager>() && !Scenes::isLoaded(SceneHelper::SN_SONGBOOK); });
    EXPECT_EQ(GameManager::songData()->songId, "SongLocal_1001");
}

// The sixth import replaces a song that has files, while nothing can be written. Whichever song
// the next start lists in that slot, the saved list and the files on the disk have to agree, so
// that it can be played.
TEST_F(SongImportOnASmallDiskTest, AnImportThatCannotBeSavedLeavesNoSongWithoutItsFiles) {
    writeMp3(dir / "first.mp3", drumHits(10, 2, 0.75));
    importFile(*this, dir / "first.mp3");
    click("SongLocal_1001/Play");
    waitUntil([] { return findComponent<GameManager>() && !Scenes::isLoaded(SceneHelper::SN_SONGBOOK); });
    // Playing made the files of the first song; the restart leads back to the song book for the
    // further imports.
    restart();
    waitForSongbook(*this);
    for (const char* name : {"b.mp3", "c.mp3", "d.mp3", "e.mp3", "sixth.mp3"}) {
        std::filesystem::copy_file(dir / "first.mp3", dir / name);
        if (std::string_view(name) == "sixth.mp3") disk.fillAllBut(0);
        importFile(*this, dir / name);
    }
    // Whatever the files of the song that went may have freed.
    disk.fillAllBut(0);
    // Quitting while the disk is full means that a save made on the way out cannot succeed either.
    quit();
    disk.makeRoom();

    boot();
    waitForSongbook(*this);
    click("SongLocal_1001/Play");
    waitUntil([] { return findComponent<GameManager>() && !Scenes::isLoaded(SceneHelper::SN_SONGBOOK); });
    EXPECT_TRUE(findComponent<GameManager>()->song) << "the notes of " << GameManager::songData()->title;
}

/// The song book's text that shows exactly this.
Handle<Text> shownText(std::string_view shown) {
    const auto texts = findComponents<Text>();
    const auto found = std::ranges::find_if(texts, [&](const Handle<Text>& text) { return text->text() == shown; });
    // Throwing here ends the test with the missing title named, where an end iterator would be
    // dereferenced otherwise.
    if (found == texts.end()) throw std::runtime_error("no text shows " + std::string(shown));
    return *found;
}

TEST_F(SongImportTest, TitlesInAnyScriptShowTheDesktopsLettersAndHebrewReadsFromRightToLeft) {
    // U+0378 is not assigned, so that no font has it.
    const auto music = drums("music.mp3", 2);
    for (const char* title : {"日本語", "עברית", "😀🎵", "Song \u0378"}) {
        const auto named = dir.path() / (title + std::string(".mp3"));
        std::filesystem::copy_file(music, named);
        importFile(named);
    }

    for (const char* title : {"日本語", "עברית", "😀🎵"}) {
        for (const PlacedGlyph& placed : shownText(title)->layout().glyphs) {
            // Index 0 is a font's glyph for characters it does not have, so any other index means
            // that a font with the letter was found.
            EXPECT_NE(placed.glyph->index, 0) << title << " at byte " << placed.byteOffset;
        }
    }
    const std::vector<PlacedGlyph>& hebrew = shownText("עברית")->layout().glyphs;
    ASSERT_EQ(hebrew.size(), 5);
    // The glyphs are listed in the order of the letters in the text, so reading from right to left
    // means that each lies further left than the one before.
    for (std::size_t i = 1; i < hebrew.size(); ++i) EXPECT_LT(hebrew[i].position.x, hebrew[i - 1].position.x) << i;

    const std::vector<PlacedGlyph>& unknown = shownText("Song \u0378")->layout().glyphs;
    // Six characters give five glyphs, because the space places none. The last one is the
    // unassigned character.
    ASSERT_EQ(unknown.size(), 5);
    EXPECT_EQ(unknown.back().glyph->index, 0);
    // A missing letter still has something to draw, so the player sees a mark and not a gap.
    EXPECT_TRUE(unknown.back().glyph->sprite);

    // The desktop's fonts are searched while the rows are made, and not again in each frame.
    const auto frame = [this] {
        step();
        host().renderer().prepare();
    };
    // Ten frames let everything that is made on first use settle. The frame after them must not
    // allocate at all, which a new search through the fonts would do.
    for (int i = 0; i < 10; ++i) frame();
    const std::size_t before = allocationCount();
    frame();
    EXPECT_EQ(allocationCount(), before);
}

}  // namespace
}  // namespace vrillo
