#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/profile/user.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"
#include "support/run_bot.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

constexpr const char* SONG = "Ode to Joy";
constexpr int DIAMONDS = 40;
/// Longer than the longest presentation of results.
constexpr double PRESENTATION = 8;
/// Far more than a run's end writes.
constexpr int MOST_STOPS = 40;

/// In the child, once its run has ended: the commits of the store to come, up to and including the one that it
/// does not live to make.
int commitsToGo = 0;

int stopBeforeItsCommit(void* /*unused*/) {
    if (commitsToGo > 0 && --commitsToGo == 0) raise(SIGKILL);
    return 0;
}

int watchCommits(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    sqlite3_commit_hook(database, stopBeforeItsCommit, nullptr);
    return SQLITE_OK;
}

/// What a run's end stores, and what a start after it believes.
struct RunResults {
    int diamonds = 0;
    int stars = 0;
    int bestStars = 0;
    int bestScore = 0;
    int songsFinished = 0;

    bool operator==(const RunResults&) const = default;
    std::string text() const {
        return fmt::format("{} diamonds, {} stars, best {} stars and {} points, {} songs finished", diamonds, stars,
                           bestStars, bestScore, songsFinished);
    }
};

/// The real game in a child process plays a song to a fall with three stars and declines the offer to go on; from the
/// end of its run on, it is stopped by SIGKILL before each of its writes to the store in turn.
class RunEndStopTest : public GameTest {
protected:
    RunEndStopTest() {
        prepareReturningPlayer();
        bootWithoutScene();
        file_ = RunBot::readySong(SONG)->file;
        User::main().setDiamonds(DIAMONDS);
        quit();
        fs::copy(dataDir(), dir / "prepared", fs::copy_options::recursive);
    }

    /// Gives the child's wait status.
    int playStoppedBeforeCommit(int commit) {
        fs::remove_all(dataDir());
        fs::copy(dir / "prepared", dataDir(), fs::copy_options::recursive);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a second game");
        if (child == 0) playInChild(commit);
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    RunResults stored() {
        quit();
        const RunResults results{User::main().diamonds(), User::main().stars(), Score::loadBestStars(file_),
                                 Score::loadBestScore(file_), Prefs::getInt("total_song_finish")};
        quit();
        return results;
    }

private:
    [[noreturn]] void playInChild(int commit) {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchCommits));
        try {
            bootWithoutScene();
            RunBot bot(*this);
            bot.openRun(SONG);
            bot.playForStars(Score::MAX_STARS);
            // The summary stores the run in its first frame.
            commitsToGo = commit;
            waitScene("Scene/Summary");
            click("btnNoThanks");
            wait(PRESENTATION);
            _exit(0);
        } catch (const std::exception&) {
            _exit(1);
        }
    }

    std::string file_;
};

TEST_F(RunEndStopTest, EachStopLeavesTheWholeRunOrNoneOfIt) {
    const RunResults before = stored();
    std::vector<RunResults> stops;
    RunResults whole;
    for (int commit = 1;; ++commit) {
        ASSERT_LT(commit, MOST_STOPS);
        const int status = playStoppedBeforeCommit(commit);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the game could not play to the summary";
            whole = stored();
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        stops.push_back(stored());
    }

    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front(), before) << "no stop came before the run was stored: " << stops.front().text();
    EXPECT_GT(whole.diamonds, before.diamonds);
    EXPECT_EQ(whole.stars, before.stars + Score::MAX_STARS);
    EXPECT_EQ(whole.bestStars, Score::MAX_STARS);
    EXPECT_GT(whole.bestScore, 0);
    EXPECT_EQ(whole.songsFinished, before.songsFinished + 1);
    for (std::size_t stop = 0; stop < stops.size(); ++stop) {
        EXPECT_TRUE(stops[stop] == before || stops[stop] == whole)
            << "stopped before write " << stop + 1 << ": " << stops[stop].text() << "; before the run " << before.text()
            << ", after it " << whole.text();
    }
}

}  // namespace
}  // namespace vrillo
