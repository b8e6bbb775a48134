#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// A new player's first run: the song of the tutorial, played by itself to its end and on to a fall in the laps after
/// it, then two seconds of the offer to go on.
constexpr const char* INTO_THE_OFFER = "wait 6\ntap 0.5 0.8\nwait-scene Scene/Summary\nwait 2\n";
constexpr const char* SONG = "Emotional EDM";
/// Longer than the offer and the presentation of the results together.
constexpr const char* OFFER_RUNS_OUT = "wait 24\nquit\n";
/// The game waits in the middle of writing its screenshot into the pipe until the test reads it.
constexpr const char* HELD_IN_A_SCREENSHOT = "screenshot pipe\nwait 60\nquit\n";
/// The least that a pipe holds: far less than a screenshot.
constexpr int PIPE_BYTES = 4096;
constexpr int PATIENCE_MS = 60'000;

/// What the profile in that folder holds, read from its file.
struct Kept {
    int diamonds = 0;
    int stars = 0;
    int bestStars = 0;
    int bestScore = 0;
    int songsFinished = 0;

    bool operator==(const Kept&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Kept& kept) {
        return out << fmt::format("{} diamonds, {} stars, best {} stars and {} points, {} songs finished",
                                  kept.diamonds, kept.stars, kept.bestStars, kept.bestScore, kept.songsFinished);
    }
};

int storedInt(sqlite3* database, const std::string& key) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "select value from prefs where key = ?", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int value = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
    sqlite3_finalize(query);
    return value;
}

Kept keptIn(const fs::path& folder) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2((folder / "prefs.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return {};
    }
    const Kept kept{storedInt(database, "user_diamonds"), storedInt(database, "user_stars"),
                    storedInt(database, fmt::format("{}_prefs_numstar", SONG)),
                    storedInt(database, fmt::format("BEST_SCORE{}", SONG)), storedInt(database, "total_song_finish")};
    sqlite3_close(database);
    return kept;
}

/// The real game in a process of its own, on a new folder, left during the offer that follows its first song.
class OfferWayOutTest : public testing::Test {
protected:
    /// Gives its exit code, or -1 when a signal ended it.
    int play(const std::string& folder, const std::string& ending) {
        return runShell(dir.path(), game(folder, ending) + " >/dev/null 2>&1").exitCode;
    }

    /// The signal comes while the game writes its screenshot two seconds into the offer.
    int playUntil(int signal, const std::string& folder) {
        const fs::path pipe = dir / "pipe";
        fs::remove(pipe);
        if (mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make a pipe");
        const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        fcntl(reader, F_SETPIPE_SZ, PIPE_BYTES);
        BackgroundShell running(dir.path(), game(folder, HELD_IN_A_SCREENSHOT));
        pollfd written{.fd = reader, .events = POLLIN, .revents = 0};
        const bool reached = poll(&written, 1, PATIENCE_MS) == 1;
        running.signal(signal);
        fcntl(reader, F_SETFL, 0);
        char bytes[PIPE_BYTES];
        while (read(reader, bytes, sizeof bytes) > 0) {
        }
        close(reader);
        if (!reached) throw std::runtime_error("the game did not reach the offer");
        return running.wait();
    }

    TempDir dir;

private:
    std::string game(const std::string& folder, const std::string& ending) {
        const std::string script = folder + ".script";
        EXPECT_TRUE(writeFile(dir / script, asBytes(std::string(INTO_THE_OFFER) + ending)));
        return fmt::format("{} --headless --autoplay --data-dir {} --script {}", builtProgram("vrillo"), folder,
                           script);
    }
};

TEST_F(OfferWayOutTest, QuittingOrAStopTwoSecondsIntoTheOfferKeepsWhatTheRunKeepsWhenTheOfferRunsOut) {
    ASSERT_EQ(play("whole", OFFER_RUNS_OUT), 0);
    const Kept whole = keptIn(dir / "whole");
    EXPECT_EQ(whole.stars, 3);
    EXPECT_EQ(whole.bestStars, 3);
    EXPECT_GT(whole.bestScore, 0);
    EXPECT_GT(whole.diamonds, 0);
    EXPECT_EQ(whole.songsFinished, 1);

    EXPECT_EQ(play("quit", "quit\n"), 0);
    EXPECT_EQ(keptIn(dir / "quit"), whole) << "after a quit";
    // A script that a request to terminate cuts short fails.
    EXPECT_EQ(playUntil(SIGTERM, "terminated"), 1);
    EXPECT_EQ(keptIn(dir / "terminated"), whole) << "after SIGTERM";
    EXPECT_EQ(playUntil(SIGKILL, "killed"), -1);
    EXPECT_EQ(keptIn(dir / "killed"), whole) << "after SIGKILL";
}

}  // namespace
}  // namespace vrillo
