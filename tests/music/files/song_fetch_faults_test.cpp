#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include <sys/resource.h>

#include "core/settings/remote_config.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "gameplay/run/game_manager.h"
#include "support/loopback_server.h"
#include "support/read_only_folders.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;

constexpr const char* SONG = "Island Hop";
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

TEST_F(SongFetchFaultsTest, APageOrNoiseInPlaceOfASongFileIsNotKeptAndTheMendedServerIsAskedAgain) {
    struct Case {
        const char* kind;
        std::string body;
    };
    for (const Case& each : {Case{".mid", HTML_PAGE},
                             {".mp3", HTML_PAGE},
                             {".mid", randomBytes(5000)},
                             {".mp3", randomBytes(std::size_t{1} << 20)}}) {
        SCOPED_TRACE(std::string(each.kind) + " " + each.body.substr(0, 20));
        serve(each.kind, {.body = each.body});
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
    // Half a note file cannot be read, nor an MP3 whose first frames are gone. The rest of a cut MP3 is played, and the
    // run says where it ends.
    for (const auto& [kind, kept] : {std::pair{".mid", 0.5}, {".mp3", 0.0005}}) {
        SCOPED_TRACE(kind);
        restart();
        bootToServer();
        const auto length = static_cast<std::uintmax_t>(static_cast<double>(library[kind].size()) * kept);
        fs::resize_file(stored(kind), length);
        const int before = requests();
        ASSERT_TRUE(play());
        EXPECT_EQ(requests(), before + 2) << "the note file and the MP3, once each";
        EXPECT_TRUE(readTextFile(stored(kind)) == library[kind]);
        EXPECT_EQ(fs::file_size(stored(kind) += ".damaged"), length);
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
            const ReadOnlyFolders readOnly({dataDir(), dir.path()});
            if (!readOnly.refusal().empty()) GTEST_SKIP() << readOnly.refusal();
            EXPECT_FALSE(play(songId));
        }
        EXPECT_EQ(complaint, "The song could not be saved. This folder is read-only or full:\n" + dataDir().string());
        dismiss();
        EXPECT_TRUE(play(songId));
        restart();
        bootToServer();
    }
}

}  // namespace
}  // namespace vrillo
