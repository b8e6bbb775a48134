/*
 * Kills the game, run as a separate process, at random moments and checks what the next start
 * finds. The fixture first prepares a data folder and sets a copy aside; one undisturbed run of
 * the script proves that it works and measures its length. Each round then restores the copy,
 * kills a new run somewhere within that length, compares the song files with their sources and the
 * store as SQLite reads it with what Prefs gives, and finally boots the game in the test's own
 * process on the folder left behind.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>

#include <fmt/format.h>
#include <sqlite3.h>

#include "abuse/soak_setting.h"
#include "core/profile/user.h"
#include "core/util/date_time_helper.h"
#include "economy/rewards/daily_reward.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/score.h"
#include "music/catalogue/song_data.h"
#include "support/music_files.h"
#include "support/shell.h"
#include "support/songbook_test.h"
#include "support/wall_today.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using StoredValue = std::variant<std::int64_t, double, std::string>;
using Store = std::map<std::string, StoredValue>;

constexpr int DIAMONDS = 5000;
// The exit code for death by signal 9, 128 + 9 = 137, which timeout also gives after it has sent
// KILL.
constexpr int KILLED = 128 + 9;
constexpr int BUSY_TIMEOUT_MS = 2000;

/// What another program finds in the store, as SQLite recovers it.
Store storeOnDisk() {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open((dataDir() / "prefs.db").c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(opened));
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Store store;
    const auto addRow = [](void* into, int /*columns*/, char** row, char** /*names*/) {
        // The callback gets each value as text, so the type column decides how it is parsed: 5000
        // of type integer becomes the number 5000. A NULL value arrives as a null pointer and is
        // kept as an empty string.
        const std::string_view type = row[2];
        StoredValue value = row[1] ? std::string(row[1]) : std::string();
        if (type == "integer") value = std::stoll(row[1]);
        if (type == "real") value = std::stod(row[1]);
        static_cast<Store*>(into)->emplace(row[0], std::move(value));
        return 0;
    };
    if (sqlite3_exec(opened, "SELECT key, value, typeof(value) FROM prefs", addRow, &store, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(opened));
    return store;
}

/// The real game on the profile of the fixture, stopped by SIGKILL at a random moment of a script that imports two
/// songs, converts one, plays it to the summary, which saves, and then downloads a song of the library and plays it.
class HardStopTest : public SongbookTest {
protected:
    void SetUp() override {
        // The game outside runs on the real calendar; without today's claim its daily reward would cover the book.
        Prefs::setInt(DailyRewardScene::PREFS_CLAIM_DAILY, DateTimeHelper::dateToNumber(wallToday()));
        User::main().setDiamonds(DIAMONDS);
        // Enough stars to open the songs that are downloaded from the library.
        for (const char* song : {"Emotional EDM", "Ode to Joy", "Neon Drive"}) Score::saveBestStars(song, 3);
        // Saved and quit before the folder is copied, so that the copy holds these values and no
        // running game changes it midway.
        Prefs::save();
        quit();
        writeMp3(dir / "drums.mp3", drumHits(20, 2, 0.5));
        writeMp3(dir / "tone.mp3", drumHits(12, 1, 0.75));
        fs::copy(dataDir(), dir / "prepared", fs::copy_options::recursive);
    }

    std::string script() const {
        const fs::path path = dir / "script.txt";
        // The text is a format string, in which {0} is the folder of the MP3 files; a literal
        // brace in a new script line would have to be doubled.
        const std::string lines = fmt::format(R"(wait-scene Scene/Songbook
wait 4
pick {0}/drums.mp3
click Import
wait 0.5
pick {0}/tone.mp3
click Import
wait 0.5
click SongLocal_1001/Play
wait 10
tap 0.5 0.8
wait 12
click buttonHome
wait-scene Scene/Songbook
wait 3
click Island Hop/Play
wait 8
quit
)",
                                              dir.path().string());
        if (!writeFile(path, asBytes(lines))) throw std::runtime_error("cannot write " + path.string());
        return path.string();
    }

    /// Gives its exit code.
    int play(const std::string& scriptFile, std::optional<double> killAfter = {}) {
        const std::string game =
            fmt::format("{} --headless --seed 1 --data-dir '{}' --script '{}' --trace trace.json >/dev/null 2>game.log",
                        builtProgram("vrillo"), dataDir().string(), scriptFile);
        // The kill is left to the timeout command: a killAfter of 3.25 puts "timeout -s KILL
        // 3.250" in front of the game.
        return runShell(dir.path(), killAfter ? fmt::format("timeout -s KILL {:.3f} {}", *killAfter, game) : game)
            .exitCode;
    }

    /// A song file that the game left under its own name is a whole copy of where it came from.
    void expectWholeSongFiles() const {
        const auto imports = {readFile(dir / "drums.mp3"), readFile(dir / "tone.mp3")};
        for (const fs::path& file : fs::directory_iterator(dataDir())) {
            const std::string name = file.filename().string();
            if (file.extension() != ".mp3") continue;
            const auto copy = readFile(file);
            // Which import got which number is not checked, just that the contents equal one of
            // the two.
            if (name.starts_with(SongData::IMPORTED_ID_PREFIX)) {
                EXPECT_TRUE(std::ranges::find(imports, copy) != imports.end()) << name;
                continue;
            }
            fs::path source = builtinDir() / "library" / name;
            if (!fileExists(source)) source = builtinDir() / name;
            EXPECT_EQ(copy, readFile(source)) << name;
        }
    }

    void expectNoExceptionTraced() const {
        // A trace that cannot be read counts as empty, so a kill before the game wrote one passes.
        EXPECT_THAT(readTextFile(dir / "trace.json").value_or(""),
                    testing::Not(testing::HasSubstr(R"("event":"exception")")));
    }

    void startAgainFromThePreparedProfile() {
        fs::remove_all(dataDir());
        fs::copy(dir / "prepared", dataDir(), fs::copy_options::recursive);
    }
};

TEST_F(HardStopTest, TheNextStartWorksAndHasAllThatWasSaved) {
    const std::string lines = script();
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(play(lines), 0) << readTextFile(dir / "game.log").value_or("");
    expectNoExceptionTraced();
    const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - before;

    std::mt19937_64 random(soakSetting("VRILLO_SOAK_FIRST_SEED", 1));
    for (int kill = 0; kill < soakSetting("VRILLO_HARD_STOPS", 8); ++kill) {
        startAgainFromThePreparedProfile();
        // Drawn from the measured length, so the kills spread over the whole script on slow and
        // fast machines alike. The seed fixes the fraction of the run, not the second.
        const double moment = std::uniform_real_distribution<double>(0, whole.count())(random);
        SCOPED_TRACE(fmt::format("killed after {:.3f} of {:.3f} s", moment, whole.count()));
        const int exitCode = play(lines, moment);
        // A kill drawn close to the end can come too late; the game has then finished with 0.
        ASSERT_TRUE(exitCode == KILLED || exitCode == 0) << readTextFile(dir / "game.log").value_or("");
        expectNoExceptionTraced();

        expectWholeSongFiles();
        const Store saved = storeOnDisk();
        for (const auto& [key, value] : saved) {
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                EXPECT_EQ(Prefs::getInt(key), *number) << key;
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                EXPECT_EQ(Prefs::getString(key), *text) << key;
            }
        }
        // Holds at whatever moment the kill came, as long as no step of the script earns or spends
        // diamonds.
        EXPECT_EQ(User::main().diamonds(), DIAMONDS);

        boot();
        waitForSongbook(*this);
        for (const fs::path& file : fs::directory_iterator(dataDir())) {
            EXPECT_FALSE(file.filename().string().starts_with("prefs.db.damaged")) << "the store was given up";
        }
        // An early kill can leave a store without this key; the import is expected in the song
        // book just when the key is there.
        if (Prefs::has("PickLocalID")) {
            click("SongLocal_1001/Play");
            EXPECT_FALSE(waitForRun().empty());
        }
        quit();
    }
}

}  // namespace
}  // namespace vrillo
