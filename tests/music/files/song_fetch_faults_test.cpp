#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/render/font.h"
#include "engine/storage/prefs.h"
#include "gameplay/run/game_manager.h"
#include "support/held_to_permissions.h"
#include "support/loopback_server.h"
#include "support/sanitizers.h"
#include "support/shell.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;

constexpr const char* SONG = "Island Hop";
/// About half of its MP3, and many whole frames.
constexpr std::size_t CUT_MP3_BYTES = 800000;
constexpr const char* HTML_PAGE = "<!DOCTYPE html><html><body><h1>Welcome to our new site!</h1></body></html>";

std::string randomBytes(std::size_t count) {
    std::mt19937 random(count);
    std::string bytes(count, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// The song book over a song server on the loopback, which serves the library of the build until it is told otherwise.
class SongFetchFaultsTest : public SongbookTest {
protected:
    SongFetchFaultsTest() {
        Prefs::setInt(std::string("prefs_unlocked_by_ads") + SONG, 1);
        for (const char* kind : {".mid", ".mp3"}) {
            library[kind] = readTextFile(builtinDir() / "library" / (SONG + std::string(kind))).value();
        }
        serveTheLibrary();
        bootToServer();
    }

    void bootToServer() {
        bootToSongbook();
        RemoteConfig::getInstance().InitConfigPath({.server = {server.url("/"), server.url("/")}});
    }

    void serve(const char* kind, const Reply& reply) { server.serve(std::string("/") + SONG + kind, {reply}); }
    void serveTheLibrary() {
        for (const char* kind : {".mid", ".mp3"}) serve(kind, {.body = library[kind]});
    }

    /// Gives whether the run began; otherwise the error box has come up, whose text is in `complaint`.
    bool play(const std::string& songId = SONG) {
        click(songId + "/Play");
        waitForNetwork([] { return findComponent<GameManager>() || Scenes::isLoaded(SceneHelper::SN_DIALOG); });
        if (Scenes::isLoaded(SceneHelper::SN_DIALOG)) {
            complaint = textOf("Body");
            return false;
        }
        EXPECT_EQ(waitForRun(), songId);
        EXPECT_FALSE(findComponent<GameManager>()->mainTrack->notes.empty());
        return true;
    }

    void dismiss() {
        back();
        waitSceneGone(SceneHelper::SN_DIALOG);
    }

    int requests() const { return static_cast<int>(server.received().size()); }

    static fs::path stored(const char* kind) { return dataDir() / (SONG + std::string(kind)); }

    LoopbackServer server;
    std::map<std::string, std::string> library;
    std::string complaint;
};

TEST_F(SongFetchFaultsTest, APageOrNoiseOrAHalfInPlaceOfASongFileIsNotKeptAndTheMendedServerIsAskedAgain) {
    struct Case {
        const char* kind;
        Reply reply;
    };
    for (const Case& each :
         {Case{".mid", {.body = HTML_PAGE}},
          {".mp3", {.body = HTML_PAGE}},
          {".mid", {.body = randomBytes(5000)}},
          {".mp3", {.body = randomBytes(std::size_t{1} << 20)}},
          // Without a length, a connection closed halfway looks like the end of the file.
          {".mp3", {.body = library[".mp3"], .cutOffAfter = CUT_MP3_BYTES, .tellsLength = false, .chunked = false}}}) {
        SCOPED_TRACE(std::string(each.kind) + " " + each.reply.body.substr(0, 20));
        serve(each.kind, each.reply);
        EXPECT_FALSE(play());
        EXPECT_THAT(complaint, testing::HasSubstr("check your connection"));
        EXPECT_FALSE(fs::exists(stored(each.kind)));
        EXPECT_FALSE(Prefs::has("revision_Island Hop"));
        dismiss();

        serveTheLibrary();
        ASSERT_TRUE(play());
        for (const char* kind : {".mid", ".mp3"}) EXPECT_TRUE(readTextFile(stored(kind)) == library[kind]) << kind;
        restart();
        bootToServer();
        for (const char* kind : {".mid", ".mp3"}) fs::remove(stored(kind));
        Prefs::remove("revision_Island Hop");
    }
}

TEST_F(SongFetchFaultsTest, ADamagedStoredCopyIsFetchedAgainOnceBeforeTheErrorIsShown) {
    ASSERT_TRUE(play());
    // Half a note file cannot be read, nor an MP3 whose first frames are gone; an MP3 cut short would end the music
    // halfway through the run.
    for (const auto& [kind, length] :
         {std::pair{".mid", library[".mid"].size() / 2}, {".mp3", std::size_t{800}}, {".mp3", CUT_MP3_BYTES}}) {
        SCOPED_TRACE(fmt::format("{} cut to {} bytes", kind, length));
        restart();
        bootToServer();
        fs::resize_file(stored(kind), length);
        const int before = requests();
        ASSERT_TRUE(play());
        EXPECT_EQ(requests(), before + 2) << "the note file and the MP3, once each";
        EXPECT_TRUE(readTextFile(stored(kind)) == library[kind]);
        EXPECT_EQ(fs::file_size(stored(kind) += ".damaged"), length);
        wait(2);
        EXPECT_EQ(countPhoneCalls("showToast"), 0) << "the music lasts the run";
    }

    // When the fetch fails too, the player is told, once.
    restart();
    bootToServer();
    fs::resize_file(stored(".mid"), 100);
    serve(".mid", {.status = 404});
    EXPECT_FALSE(play());
    EXPECT_THAT(complaint, testing::HasSubstr("check your connection"));
    dismiss();
    wait(15);
    EXPECT_FALSE(Scenes::isLoaded(SceneHelper::SN_DIALOG));

    serveTheLibrary();
    EXPECT_TRUE(play());
}

TEST_F(SongFetchFaultsTest, TheBackKeyCancelsASlowFetchAsTheCancelButtonDoes) {
    for (const char* kind : {".mid", ".mp3"}) serve(kind, {.body = library[kind], .stallAfter = 100});
    click(std::string(SONG) + "/Play");
    waitForNetwork([this] { return requests() == 2; });
    back();
    waitSceneGone(SceneHelper::SN_LOADING_SONG, 1);
    server.allow(library[".mp3"].size());
    // Longer than the watchdog of a stalled fetch.
    wait(12);
    EXPECT_FALSE(Scenes::isLoaded(SceneHelper::SN_DIALOG)) << "an error, or the song book's question before quitting";
    EXPECT_FALSE(findComponent<GameManager>());
    for (const char* kind : {".mid", ".mp3"}) EXPECT_FALSE(fs::exists(stored(kind))) << kind;
    EXPECT_TRUE(play());
}

/// The most memory that this process has held so far, in bytes.
std::uintmax_t peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    constexpr std::uintmax_t KILOBYTE = 1024;
    return static_cast<std::uintmax_t>(usage.ru_maxrss) * KILOBYTE;
}

TEST_F(SongFetchFaultsTest, ANoteFileLargerThanAnyCourseIsSetAsideUnreadAndFetchedAgain) {
    ASSERT_TRUE(play());
    constexpr std::uintmax_t GIBIBYTE = std::uintmax_t{1} << 30;
    constexpr std::uintmax_t LEEWAY = 256 * 1024 * 1024;
    // Sparse, so that they take no room on the disk; a link to such a file as the issue found it.
    for (const std::uintmax_t size : {3 * GIBIBYTE, std::uintmax_t{40'000'000'000}}) {
        SCOPED_TRACE(size);
        restart();
        bootToServer();
        const fs::path huge = dir / "huge.mid";
        ASSERT_EQ(runShell(dir.path(), fmt::format("truncate -s {} huge.mid", size)).exitCode, 0);
        fs::remove(stored(".mid"));
        fs::create_symlink(huge, stored(".mid"));
        const std::uintmax_t memoryBefore = peakMemory();
        ASSERT_TRUE(play());
        EXPECT_LT(peakMemory(), memoryBefore + LEEWAY);
        EXPECT_TRUE(readTextFile(stored(".mid")) == library[".mid"]);
        EXPECT_TRUE(fs::is_symlink(stored(".mid") += ".damaged"));
    }
}

TEST_F(SongFetchFaultsTest, AFolderInPlaceOfASongFileIsSetAsideAndTheSongFetchedAgain) {
    ASSERT_TRUE(play());
    for (const char* kind : {".mid", ".mp3"}) {
        SCOPED_TRACE(kind);
        restart();
        bootToServer();
        fs::remove(stored(kind));
        fs::create_directories(stored(kind) / "left inside");
        // An older copy set aside gives way.
        ASSERT_TRUE(writeFile(stored(kind) += ".damaged", asBytes("older")));
        ASSERT_TRUE(play());
        EXPECT_TRUE(readTextFile(stored(kind)) == library[kind]);
        EXPECT_TRUE(fs::is_directory(stored(kind) += ".damaged/left inside"));
    }
}

/// Runs the game with every file it writes held to `bytes`, as on a disk with that much room left.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
};

/// Runs the game with no descriptor left for another file, as a low `ulimit -n` would once the game holds them all.
class NoFilesLeft {
public:
    NoFilesLeft() {
        getrlimit(RLIMIT_NOFILE, &before_);
        // A new descriptor takes the lowest free number, which the limit now forbids.
        const int lowestFree = dup(STDIN_FILENO);
        close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), before_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFilesLeft() { setrlimit(RLIMIT_NOFILE, &before_); }
    NoFilesLeft(const NoFilesLeft&) = delete;
    NoFilesLeft& operator=(const NoFilesLeft&) = delete;

private:
    rlimit before_{};
};

/// Runs the game held to the permissions that these folders are given.
class FoldersWithMode {
public:
    FoldersWithMode(std::vector<fs::path> folders, fs::perms mode) : folders_(std::move(folders)) {
        for (const fs::path& folder : folders_) fs::permissions(folder, mode);
    }
    ~FoldersWithMode() {
        for (const fs::path& folder : folders_) fs::permissions(folder, fs::perms::owner_all);
    }
    FoldersWithMode(const FoldersWithMode&) = delete;
    FoldersWithMode& operator=(const FoldersWithMode&) = delete;

private:
    std::vector<fs::path> folders_;
    HeldToPermissions held_;
};

constexpr auto READ_ONLY = static_cast<fs::perms>(0555);

TEST_F(SongFetchFaultsTest, ASongThatCannotBeWrittenSaysSoAndWhere) {
    // A downloaded song and a built-in one, whose MP3s are larger than the room left.
    for (const char* songId : {SONG, "Ode to Joy"}) {
        SCOPED_TRACE(songId);
        {
            const FullDisk full(64 * 1024);
            EXPECT_FALSE(play(songId));
        }
        EXPECT_EQ(complaint, "The song could not be saved. This folder is read-only or full:\n" + dataDir().string());
        dismiss();
        {
            const FoldersWithMode readOnly({dataDir(), dir.path()}, READ_ONLY);
            EXPECT_FALSE(play(songId));
        }
        EXPECT_EQ(complaint, "The song could not be saved. This folder is read-only or full:\n" + dataDir().string());
        dismiss();
        EXPECT_TRUE(play(songId));
        restart();
        bootToServer();
    }
}

TEST_F(SongFetchFaultsTest, AStoredSongIsKeptWhenTheGameMayOpenNoMoreFilesAndThePlayerIsToldWhy) {
    if (UNDER_SANITIZERS)
        GTEST_SKIP()
            << "the sanitizers need descriptors of their own, and without them report faults that are not there";
    // A downloaded song and a built-in one, both stored and checked by an earlier start.
    for (const std::string songId : {SONG, "Ode to Joy"}) {
        SCOPED_TRACE(songId);
        ASSERT_TRUE(play(songId));
        restart();
        bootToServer();
        std::map<fs::path, std::string> before;
        for (const char* kind : {".mid", ".mp3"})
            before[dataDir() / (songId + kind)] = readTextFile(dataDir() / (songId + kind)).value();
        const int asked = requests();
        // The error box's letters, which are read when they are first drawn.
        Font::get(FontWeight::Medium);
        {
            const NoFilesLeft none;
            EXPECT_FALSE(play(songId));
        }
        EXPECT_EQ(complaint,
                  "The song could not be loaded: the game may not open any more files. Start it again with a higher "
                  "limit of open files.");
        for (const auto& [file, content] : before) {
            EXPECT_TRUE(readTextFile(file) == content) << file;
            EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << file;
        }
        EXPECT_EQ(requests(), asked);
        dismiss();
        EXPECT_TRUE(play(songId));
        restart();
        bootToServer();
    }
}

TEST_F(SongFetchFaultsTest, ALibraryFolderThatCannotBeReadIsNamed) {
    const fs::path folder = dir / "library";
    for (const char* kind : {".mid", ".mp3"}) {
        ASSERT_TRUE(writeFile(folder / (SONG + std::string(kind)), asBytes(library[kind])));
    }
    const std::string server = folder.string() + "/";
    RemoteConfig::getInstance().InitConfigPath({.server = {server, server}});
    {
        const FoldersWithMode unreadable({folder}, fs::perms::none);
        EXPECT_FALSE(play());
    }
    EXPECT_EQ(complaint, "The song could not be loaded. This song library cannot be read:\n" + folder.string());
    dismiss();
    EXPECT_TRUE(play());
}

}  // namespace
}  // namespace vrillo
