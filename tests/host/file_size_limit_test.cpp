#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/util/date_time_helper.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "support/run_bot.h"
#include "support/shell.h"
#include "support/songbook_test.h"
#include "support/wall_today.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The game as a program of its own, on a returning player's profile, under a limit on the size of the files that it
/// writes: a thousand blocks, below the size of any song's audio.
class FileSizeLimitTest : public GameTest {
protected:
    static constexpr const char* LIMIT = "ulimit -f 1000";
    static constexpr const char* READY_SONG = "Emotional EDM";
    static constexpr const char* STORED_SONG = "Ode to Joy";
    /// Larger than the limit.
    static constexpr const char* PICKED = "Neon Drive.mp3";

    void SetUp() override {
        prepareReturningPlayer();
        // The game outside runs on the real calendar; without today's claim its daily reward would cover the book.
        Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber(wallToday()));
        // The song that the book opens on is stored, so that only what a case asks for is fetched.
        const SongRef ready = RunBot::readySong(READY_SONG);
        Prefs::setInt("revision_" + ready->file, ready->revision);
        Prefs::save();
        quit();
        fs::copy(dataDir(), dir / "prepared", fs::copy_options::recursive);
    }

    ShellResult playLimited(const std::string& script, const std::string& options = "") {
        fs::remove_all(dataDir());
        fs::copy(dir / "prepared", dataDir(), fs::copy_options::recursive);
        EXPECT_TRUE(writeFile(dir / "script", asBytes(script)));
        return runShell(dir.path(), fmt::format("{}; {} --headless --data-dir '{}' --script script {} 2>&1", LIMIT,
                                                builtProgram("vrillo"), dataDir().string(), options));
    }

    static bool anyPartialFile() {
        for (const fs::path& file : fs::directory_iterator(dataDir())) {
            if (file.extension() == ".part") return true;
        }
        return false;
    }
};

TEST_F(FileSizeLimitTest, ASongFileOverTheLimitFailsAsOnAFullDiskAndThePlayerIsTold) {
    const struct {
        const char* song;
        std::string lines;
        /// What the game logs of it.
        const char* logged;
    } cases[] = {
        {"a built-in song", fmt::format("click {}/Play\n", STORED_SONG), "Ode to Joy.mp3: File too large"},
        {"an import",
         fmt::format("pick {}\nclick Import\nwait 0.5\nclick SongLocal_1001/Play\n", (builtinDir() / PICKED).string()),
         "The data folder has no room for"},
    };
    for (const auto& [song, lines, logged] : cases) {
        const ShellResult result =
            playLimited("wait-scene Scene/Songbook\nwait 4\n" + lines + "wait-scene Scene/Dialog\nquit\n");
        EXPECT_EQ(result.exitCode, 0) << song << ": " << result.output;
        EXPECT_THAT(result.output, testing::AllOf(HasSubstr(logged), HasSubstr("download track file error"))) << song;
        EXPECT_FALSE(anyPartialFile()) << song;
    }
}

TEST_F(FileSizeLimitTest, ARecordingOverTheLimitEndsTheGameWithOneLine) {
    const ShellResult result = playLimited("wait 60\nquit\n", "--record-audio out.wav");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.output, testing::EndsWith("vrillo: cannot write the recording to out.wav: File too large\n"));
}

}  // namespace
}  // namespace vrillo
