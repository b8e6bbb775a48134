/*
 * Loads songs through SongHelper the way the game does and checks which files end up in the data
 * folder, which requests reach the server, and whether the player sees a ready song or one error
 * box. Songs come from a loopback server, from the build, or from a picked MP3 that is analysed
 * into a note file. A test serves replies, calls load, and then settle, after which the list of
 * ready songs and the stored files can be compared. The ready list and the released flag carry
 * over between loads, so a test with several rounds has to empty them.
 */
#include <fstream>

#include <sys/stat.h>

#include "core/app/game_system.h"
#include "core/app/upward.h"
#include "core/dialogs/dialog_sample_script.h"
#include "core/settings/remote_config.h"
#include "engine/storage/prefs.h"
#include "music/analysis/midi_helper.h"
#include "music/files/download_helper.h"
#include "music/files/song_helper.h"
#include "music/notes/song_model.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/music_files.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The dialog shown during a load; settle waits for it to go.
constexpr const char* LOADING = "Scene/LoadingSong";

// Two server folders on one loopback server stand for the first and second server, so the path of
// a request tells which was asked.
class SongFilesTest : public GameTest {
protected:
    SongFilesTest() {
        // Long frames, so that the ten seconds of a stall pass quickly.
        setFps(10);
        bootWithoutScene();
        RemoteConfig::getInstance().InitConfigPath({.server = {server.url("/first/"), server.url("/second/")}});
        // Takes the place of the song book, which is not booted here, and notes that a failed or
        // cancelled load gave it back.
        Upward::screens().releaseSongbook = [this] { released = true; };
        writeMp3(dir / "audio.mp3", drumHits(1, 0.25, 0.5));
        // The MP3 is kept as text so that it can be a reply body and be compared with a stored
        // file.
        audio = readTextFile(dir / "audio.mp3").value();
    }

    // The id serves as title, file and mp3 alike, so stored names and request paths follow from
    // it.
    static SongRef song(const std::string& id, int revision = 2) {
        return std::make_shared<SongData>(
            SongData{.title = id, .file = id, .mp3 = id, .isEncrypted = true, .revision = revision, .songId = id});
    }

    // An import starts with file holding the picked path and mp3 holding the id. Once the
    // conversion succeeds the two are equal, which AnImportCancelledAtAnyFrameLeavesNoHalfFile
    // uses as its end.
    static SongRef imported(const fs::path& picked) {
        SongRef record = song("SongLocal_1001", 0);
        record->file = picked;
        SongData::AddNewSongLocal(record);
        return record;
    }

    // Both folders get the same replies, so a retry that moves to the second server meets the same
    // behaviour. Replies are used in order, and the last one goes on answering.
    void serve(const std::string& file, const std::vector<Reply>& replies) {
        for (const char* folder : {"/first/", "/second/"}) server.serve(folder + file, replies);
    }

    void load(const SongRef& record) {
        // The id is added on success alone, so an empty list after settle means a failure or a
        // cancel.
        SongHelper::loadSong(record, [this, record] { ready.push_back(record->songId); });
    }

    /// Until the dialog has gone, and then for longer than a forgotten watchdog would need.
    void settle() {
        // Gives the dialog time to come up; otherwise the wait below could find it absent and end
        // before the load had begun.
        step(2);
        waitForNetwork([] { return !Scenes::isLoaded(LOADING); });
        wait(12);
    }

    // Closes the box again and resets the flag, so it can be called once per round of a loop.
    void expectOneErrorBox(const char* advice = "connection") {
        ASSERT_EQ(findComponents<DialogSampleScript>().size(), 1);
        EXPECT_THAT(textOf("Body"), testing::HasSubstr(advice));
        EXPECT_TRUE(std::exchange(released, false));
        EXPECT_THAT(ready, IsEmpty());
        back();
        waitSceneGone("Scene/Dialog");
    }

    static std::vector<std::string> songFiles() {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir())) {
            // Folders are left out, and so are the preferences, whose database may have further
            // files beside it with the same beginning.
            const std::string name = entry.path().lexically_relative(dataDir());
            if (entry.is_regular_file() && !name.starts_with("prefs.db")) names.push_back(name);
        }
        return names;
    }

    // Compares with the target as it was sent, percent-encoded. The prefix "/" counts every
    // request.
    int requestsTo(std::string_view prefix) const {
        int count = 0;
        for (const auto& request : server.received()) count += request.target.starts_with(prefix) ? 1 : 0;
        return count;
    }

    LoopbackServer server;
    std::vector<std::string> ready;
    bool released = false;
    /// Notes at 1 and 3 s.
    const std::string notes{asText(midiFileOf({"00 FF5103 0F4240", "64 903C64 64 803C00 64 903C64 64 803C00"}))};
    std::string audio;
};

TEST_F(SongFilesTest, DownloadsWithProgressAndAgainOnlyForANewRevision) {
    // The slash must stay a path separator, while the umlaut, the space, # and ? have to be
    // encoded; a bare # or ? would end the path early.
    const SongRef record = song("songs/Für #1?");
    serve(record->file + ".mid", {{.body = notes}});
    const std::size_t half = audio.size() / 2;
    serve(record->file + ".mp3", {{.body = audio, .stallAfter = half}});
    load(record);
    step(2);
    EXPECT_EQ(textOf("SongTitle"), record->title);
    waitForNetwork([&] { return textOf("Percent") == fmt::format("{}%", 100 * half / audio.size()); });
    // All but the last byte. The percentage is rounded down, so 4999 of 5000 bytes would show 99%
    // and not 100%.
    server.allow(audio.size() - half - 1);
    waitForNetwork([] { return textOf("Percent") == "99%"; });
    server.allow(1);
    settle();
    EXPECT_EQ(ready.size(), 1);
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
    EXPECT_EQ(readTextFile(*record->audioPath()), audio);
    EXPECT_EQ(readTextFile(*record->notePath()), notes);
    // The prefix stops at ".m" to count the note file and the MP3 together.
    EXPECT_EQ(requestsTo("/first/songs/F%C3%BCr%20%231%3F.m"), 2);

    load(record);
    // No frame has passed since the call: stored files of the right revision are ready at once.
    EXPECT_EQ(ready.size(), 2);
    record->revision = 3;
    load(record);
    settle();
    // The higher revision fetches both files again, 2 + 2 in all.
    EXPECT_EQ(requestsTo("/"), 4);
    EXPECT_EQ(Prefs::getInt("revision_" + record->file), 3);
}

TEST_F(SongFilesTest, AStoredFileThatPassedIsCheckedAgainOnceItChanges) {
    const SongRef record = song("s");
    serve("s.mid", {{.body = notes}});
    serve("s.mp3", {{.body = audio}});
    load(record);
    settle();
    ready.clear();
    const fs::path stored = *record->audioPath();
    const auto cut = [&] { fs::resize_file(stored, audio.size() - 100); };
    // The same size and the same file, as a write in place leaves it; the clock of the file system may not have moved.
    const auto overwritten = [&] {
        // Read before the write, so that the time set below is later than the one the check
        // remembered.
        const auto written = fs::last_write_time(stored);
        // Opening for input as well as output keeps the rest of the file; output alone would empty
        // it and change its size.
        std::fstream(stored, std::ios::in | std::ios::out | std::ios::binary).write("noise", 5);
        fs::last_write_time(stored, written + std::chrono::seconds(1));
    };
    const std::vector<std::function<void()>> changes{cut, overwritten};
    for (const auto& change : changes) {
        // Each round first shows that the good copy passes without a fetch, so the fetch after the
        // change must be due to the change.
        load(record);
        ASSERT_EQ(ready.size(), 1) << "ready at once";
        change();
        load(record);
        settle();
        EXPECT_EQ(ready.size(), 2) << "after a fetch";
        EXPECT_EQ(readTextFile(stored), audio);
        // The bad copy is set aside under this name and not deleted.
        EXPECT_TRUE(fs::exists(stored.string() + ".damaged"));
        ready.clear();
    }
}

TEST_F(SongFilesTest, RetriesMoveToTheSecondServer) {
    serve("a.mid", {{.body = notes}});
    // The first request gets a 503 and the first retry a body cut after 10 bytes. The second retry
    // goes to the other folder, and the stored file must hold nothing of the cut reply.
    server.serve("/first/a.mp3", {{.status = 503}, {.body = audio, .cutOffAfter = 10}});
    server.serveText("/second/a.mp3", audio);
    load(song("a"));
    settle();
    EXPECT_THAT(ready, ElementsAre("a"));
    EXPECT_EQ(readTextFile(dataDir() / "a.mp3"), audio);
    EXPECT_EQ(requestsTo("/first/a.mp3"), 2);
}

TEST_F(SongFilesTest, BothFilesShareSixRetries) {
    serve("a.mp3", {{.body = audio, .cutOffAfter = 500}});
    load(song("a"));
    settle();
    // One first request for each file and six retries between them: 2 + 6 = 8. Six for each file
    // would give 14.
    EXPECT_EQ(requestsTo("/"), 8);
    EXPECT_THAT(songFiles(), IsEmpty());
    EXPECT_FALSE(Prefs::has("revision_a"));
    expectOneErrorBox();
}

TEST_F(SongFilesTest, AStallEndsAfterTenSecondsEvenAtNoProgressAndTheNextLoadWorks) {
    serve("a.mid", {{.body = notes}});
    // The first load gets no byte of the body, so there is no progress at all from which a
    // watchdog could start. The second reply is for the next load.
    serve("a.mp3", {{.body = audio, .stallAfter = 0}, {.body = audio}});
    load(song("a"));
    // Just short of the ten seconds, when the fetch must still be waiting.
    wait(9.5);
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
    settle();
    expectOneErrorBox();

    load(song("a"));
    settle();
    EXPECT_THAT(ready, ElementsAre("a"));
}

TEST_F(SongFilesTest, ATrickleOfTheNoteFileKeepsTheFetchAliveThoughItsLengthIsUnknown) {
    serve("a.mp3", {{.body = audio}});
    // Without a length there is no percentage to watch, so arriving bytes have to count as
    // progress.
    serve("a.mid", {{.body = notes, .stallAfter = notes.size() - 3, .tellsLength = false}});
    load(song("a"));
    // The three bytes arrive at about 4.5, 9 and 13.5 s. Each gap is below ten seconds but the sum
    // is above, so a watchdog that is not reset would end the fetch before the last byte.
    for (int byte = 0; byte < 3; ++byte) {
        wait(4.5);
        server.allow(1);
    }
    settle();
    EXPECT_THAT(ready, ElementsAre("a"));
}

TEST_F(SongFilesTest, TheCancelButtonStopsTheFetchWithoutAnError) {
    serve("a.mid", {{.body = notes, .stallAfter = 1}});
    serve("a.mp3", {{.body = audio, .stallAfter = 1}});
    load(song("a"));
    // Cancelling before both requests have arrived would not test the end of running transfers.
    waitForNetwork([this] { return requestsTo("/") == 2; });
    click("Cancel");
    // Lets more data through after the cancel, which must neither be stored nor bring up an error.
    server.allow(1000);
    settle();
    EXPECT_TRUE(released);
    EXPECT_FALSE(Scenes::isLoaded("Scene/Dialog"));
    EXPECT_THAT(ready, IsEmpty());
    EXPECT_THAT(songFiles(), IsEmpty());
}

TEST_F(SongFilesTest, ASecondLoadReplacesTheFirst) {
    load(song("Ode to Joy", SongData::BUILDIN_SONG_REVISION));
    load(song("Neon Drive", SongData::BUILDIN_SONG_REVISION));
    settle();
    // The replaced load must not report its song either, and none of its files may stay behind.
    EXPECT_THAT(ready, ElementsAre("Neon Drive"));
    EXPECT_THAT(songFiles(), UnorderedElementsAre("Neon Drive.mid", "Neon Drive.mp3"));
}

// Nothing is served, so each song has to come from the files of the build.
TEST_F(SongFilesTest, EverySongOfTheCatalogueBecomesReadyOffline) {
    RemoteConfig::getInstance().configPath =
        ConfigPath::fromJson(readTextFile(builtinDir() / "config_path.txt").value());
    SongData::buildSongList(readTextFile(builtinDir() / "songconfig.txt").value());
    for (const SongRef& record : SongData::songList()) {
        if (record->songId == SongData::END_LESS) continue;
        load(record);
        settle();
        // Empties the list for the next song.
        ASSERT_THAT(std::exchange(ready, {}), ElementsAre(record->songId));
        EXPECT_NO_THROW(SongModel::Song::GenerateSongFromFile(*record));
    }

    const SongRef first = SongData::songList().front();
    // A stored file that has gone is brought back from the build even though the song was ready
    // before.
    fs::remove(*first->audioPath());
    load(first);
    settle();
    EXPECT_EQ(readFile(*first->audioPath()), readFile(builtinDir() / "Emotional EDM.mp3"));
}

/// A file that is written again is a new one under the old name.
ino_t inodeOf(const fs::path& path) {
    // The word struct is needed because a function of the same name hides the type. A missing file
    // gives 0.
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SongFilesTest, ABuiltInSongsCopyIsWrittenAgainOnlyWhenItDiffersFromTheBuild) {
    const SongRef first = song("Emotional EDM", SongData::BUILDIN_SONG_REVISION);
    const fs::path stored = *first->audioPath();
    const Bytes built = readFile(builtinDir() / "Emotional EDM.mp3").value();
    Bytes lastByteChanged = built;
    // A change in the last byte leaves the size and everything before it equal, so only a
    // comparison of the whole content finds it.
    lastByteChanged.back() ^= 0xFF;
    // The first launch copies a song without storing its revision; a later build may bring other files.
    for (const auto& [change, copy] : {std::pair{"none", built},
                                       {"the same size", lastByteChanged},
                                       {"another song", readFile(builtinDir() / "Ode to Joy.mp3").value()}}) {
        SCOPED_TRACE(change);
        // Without a stored revision the load cannot go by the number and has to compare the files.
        Prefs::remove("revision_Emotional EDM");
        ASSERT_TRUE(writeFile(*first->notePath(), readFile(builtinDir() / "Emotional EDM.mid").value()));
        ASSERT_TRUE(writeFile(stored, copy));
        const ino_t before = inodeOf(stored);
        load(first);
        settle();
        EXPECT_THAT(std::exchange(ready, {}), ElementsAre("Emotional EDM"));
        EXPECT_TRUE(readFile(stored) == built);
        // An equal copy must keep its inode, which shows it was not written; the other two must
        // get a new one.
        EXPECT_EQ(inodeOf(stored) == before, copy == built);
    }
}

TEST_F(SongFilesTest, ANameThatLeadsOutsideOrIsMissingGivesOneErrorBox) {
    // A path upwards, an absolute path, and a built-in song that the build does not have.
    for (const SongRef& record :
         {song("../a"), song((dir / "a").string()), song("a", SongData::BUILDIN_SONG_REVISION)}) {
        load(record);
        settle();
        expectOneErrorBox();
    }
    // The names are refused before anything is asked of the server.
    EXPECT_EQ(requestsTo("/"), 0);
}

TEST_F(SongFilesTest, AFailedTextDownloadLeavesTheFileAsItWas) {
    // One reply for each attempt: a good text, an error status with a body, and a body cut after 3
    // bytes. Neither "sorry" nor "bet" may reach the file or the callback.
    server.serve("/text", {{.body = "good"}, {.status = 500, .body = "sorry"}, {.body = "better", .cutOffAfter = 3}});
    // The folder is not made here, so the download has to create it.
    const fs::path target = dataDir() / "Localization" / "DE.txt";
    std::vector<std::string> texts;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const RoutineHandle download = GameSystem::instance()->startRoutine(DownloadHelper::downloadTextFile(
            server.url("/text"), target, [&](const std::string& text) { texts.push_back(text); }));
        waitForNetwork([&] { return download.done(); });
        EXPECT_EQ(readTextFile(target), "good");
    }
    // A failed download still calls back, with an empty text.
    EXPECT_THAT(texts, ElementsAre("good", "", ""));
}

TEST_F(SongFilesTest, AnImportGivesACopyAndAnEncryptedNoteFile) {
    // The picked file's name holds the song's id, which must not make it pass for converted.
    const fs::path picked = dir / "SongLocal_1001 100%.mp3";
    writeMp3(picked, drumHits(12, 1, 0.6));
    const SongRef record = imported(picked);
    load(record);
    settle();
    EXPECT_THAT(songFiles(), UnorderedElementsAre("SongLocal_1001.mid", "SongLocal_1001.mp3"));
    EXPECT_EQ(readFile(*record->audioPath()), readFile(picked));
    // A plain MIDI file begins with MThd, so its absence shows that the note file was encrypted.
    // Generating the song below shows that it can be read back.
    EXPECT_FALSE(readTextFile(*record->notePath())->starts_with("MThd"));
    EXPECT_GT(SongModel::Song::GenerateSongFromFile(*record).mainTrack().notes.size(), 5);

    load(record);
    // The second load finds the converted song and is ready without another analysis.
    EXPECT_EQ(ready.size(), 2);
}

TEST_F(SongFilesTest, AnImportWithoutAPlayableNoteFailsAndLeavesNothing) {
    writeMp3(dir / "silent.mp3", std::vector<float>(std::size_t{5} * 44100));
    ASSERT_TRUE(writeFile(dir / "text.mp3", asBytes(std::string(1000, 'a'))));
    // Of a file that has gone the player is told where it was.
    for (const auto& [name, advice] :
         {std::pair{"silent.mp3", "MP3"}, {"text.mp3", "MP3"}, {"missing.mp3", "no longer there. Put it back"}}) {
        const SongRef record = imported(dir / name);
        load(record);
        settle();
        expectOneErrorBox(advice);
        EXPECT_THAT(songFiles(), IsEmpty()) << name;
        // The record still names the picked file, so the import can be tried again once the file
        // is back or mended.
        EXPECT_EQ(record->file, dir / name);
    }
}

TEST_F(SongFilesTest, AnImportCancelledAtAnyFrameLeavesNoHalfFile) {
    writeMp3(dir / "song.mp3", drumHits(6, 1, 0.6));
    const SongRef record = imported(dir / "song.mp3");
    // Cancels one frame later each round, until the import finishes before the cancel and the
    // record's file becomes its mp3.
    for (int frames = 0; record->file != record->mp3; ++frames) {
        // Ends the test if the import never finishes; 30 frames are 3 seconds here.
        ASSERT_LT(frames, 30);
        load(record);
        step(frames);
        SongHelper::cancelDownload();
        settle();
        // Either the whole song or nothing, not even the copy of the picked file.
        if (ready.empty()) {
            EXPECT_THAT(songFiles(), IsEmpty()) << "cancelled after " << frames << " frames";
        } else {
            EXPECT_THAT(songFiles(), UnorderedElementsAre("SongLocal_1001.mid", "SongLocal_1001.mp3"));
        }
        // The object that does the analysis must be gone after a cancel as well as after a
        // success.
        EXPECT_FALSE(findComponent<MidiHelper>(Search::All));
    }
}

TEST_F(SongFilesTest, AnImportWhoseNoteFileCannotBeWrittenKeepsNoCopy) {
    writeMp3(dir / "song.mp3", drumHits(6, 1, 0.6));
    // A folder with something inside cannot be replaced by a file, so writing the notes fails
    // after the analysis has succeeded.
    fs::create_directories(dataDir() / "SongLocal_1001.mid/in the way");
    load(imported(dir / "song.mp3"));
    settle();
    expectOneErrorBox("MP3");
    // The folder itself is not counted, as songFiles lists regular files; what must be gone is the
    // copied MP3.
    EXPECT_THAT(songFiles(), IsEmpty());
}

TEST_F(SongFilesTest, EveryBackgroundThatIsDrawnIsThere) {
    int arrived = 0;
    for (int i = 0; i < 12; ++i) {
        // The call names no image, so one run covers just one result. A run whose image failed to
        // load would leave the count below 12.
        GameSystem::instance()->startRoutine(DownloadHelper::LoadBGImage([&arrived](const Sprite&) { ++arrived; }));
    }
    step(2);
    EXPECT_EQ(arrived, 12);
}

}  // namespace
}  // namespace vrillo
