#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "core/util/date_time_helper.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/song_data.h"
#include "support/music_files.h"
#include "support/shell.h"
#include "support/songbook_test.h"
#include "support/wall_today.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// The game in a tree of its own that lacks the module which converts sample rates, as an installation may.
class ImportWithoutResamplerTest : public SongbookTest {
protected:
    void SetUp() override {
        // The game outside runs on the real calendar; without today's claim its daily reward would cover the book.
        Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber(wallToday()));
        Prefs::save();
        quit();

        const fs::path built = fs::canonical("/proc/self/exe").parent_path().parent_path();
        fs::create_directories(tree / "bin");
        fs::create_directories(tree / "lib");
        // The game finds its files from where its program lies.
        fs::copy_file(built / "bin" / "vrillo", tree / "bin" / "vrillo");
        fs::create_directory_symlink(built / "share", tree / "share");
        fs::create_symlink(built / "lib" / "vrillo_video.so", tree / "lib" / "vrillo_video.so");
    }

    /// Gives what it logged.
    std::string importAndPlay(const fs::path& music, const std::string& songId) {
        const std::string script = fmt::format(R"(wait-scene Scene/Songbook
wait 4
pick {}
click Import
wait 0.5
click {}/Play
wait 10
quit
)",
                                               music.string(), songId);
        if (!writeFile(dir / "script.txt", asBytes(script))) throw std::runtime_error("cannot write the script");
        const auto result = runShell(
            dir.path(), fmt::format("'{}' --headless --data-dir '{}' --script script.txt --trace trace.json 2>&1",
                                    (tree / "bin" / "vrillo").string(), dataDir().string()));
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

    static bool anyImportedFile() {
        for (const fs::path& file : fs::directory_iterator(dataDir())) {
            if (file.filename().string().starts_with(SongData::IMPORTED_ID_PREFIX)) return true;
        }
        return false;
    }

    std::string traced() const { return readTextFile(dir / "trace.json").value_or(""); }

    fs::path tree = dir / "game";
};

TEST_F(ImportWithoutResamplerTest, MusicAtAnotherRateIsRefusedWithTheReasonAndNothingIsKept) {
    writeMp3(dir / "slow.mp3", drumHits(12, 1, 0.6, 22050), 22050);
    const std::string logged = importAndPlay(dir / "slow.mp3", "SongLocal_1001");
    EXPECT_THAT(logged, testing::HasSubstr("is at 22050 Hz, and cannot be analysed without the module"));
    EXPECT_THAT(traced(), testing::HasSubstr(R"("name":"Scene/Dialog")"));
    EXPECT_THAT(traced(), testing::Not(testing::HasSubstr("VrilloTheme")));
    EXPECT_FALSE(anyImportedFile());

    // Music at the analysis's own rate needs no converter.
    writeMp3(dir / "drums.mp3", drumHits(12, 1, 0.6));
    importAndPlay(dir / "drums.mp3", "SongLocal_1002");
    EXPECT_THAT(traced(), testing::HasSubstr("VrilloTheme"));
    EXPECT_TRUE(anyImportedFile());
}

}  // namespace
}  // namespace vrillo
