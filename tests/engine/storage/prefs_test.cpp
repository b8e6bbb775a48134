#include "engine/storage/prefs.h"

#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/complaints.h"
#include "support/engine_test.h"
#include "support/small_disk.h"
#include "support/store_holder.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public EngineTest {
protected:
    /// Runs SQL as another program would, and returns the first column of each row.
    std::vector<std::string> sql(const std::string& statements) {
        std::vector<std::string> rows;
        const auto collect = [](void* target, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(target)->emplace_back(columns[0]);
            return 0;
        };
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, statements.c_str(), collect, &rows, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return rows;
    }

    std::vector<std::string> storedRows() {
        return sql("SELECT key || ' ' || typeof(value) || ' ' || value FROM prefs ORDER BY key");
    }

    void saveDiamondsAndRestart(int diamonds) {
        Prefs::setInt("diamonds", diamonds);
        restart();
    }

    const fs::path file = dataDir() / "prefs.db";
    Complaints complaints;
};

TEST_F(PrefsTest, ChangesReachTheFileWithASaveOrTheEndOfTheGame) {
    Prefs::setInt("count", -7);
    Prefs::setFloat("ratio", 2);
    Prefs::setString("'); DROP TABLE prefs;--", "12");
    EXPECT_THAT(storedRows(), ElementsAre());
    Prefs::save();
    EXPECT_THAT(storedRows(), ElementsAre("'); DROP TABLE prefs;-- text 12", "count integer -7", "ratio real 2.0"));
    EXPECT_THAT(sql("PRAGMA journal_mode"), ElementsAre("wal"));

    const std::string odd("ü\0\xff", 4);
    Prefs::setString("odd", odd);
    Prefs::setFloat("ratio", 0.4F);
    Prefs::remove("count");
    restart();
    EXPECT_EQ(Prefs::getString("odd"), odd);
    EXPECT_EQ(Prefs::getFloat("ratio"), 0.4F);
    EXPECT_FALSE(Prefs::has("count"));

    Prefs::clear();
    Prefs::setString("empty", "");
    Prefs::save();
    EXPECT_THAT(storedRows(), ElementsAre("empty text "));
}

TEST_F(PrefsTest, AValueOfTheWrongTypeReadsAsTheDefault) {
    sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('int', 3), ('real', 1.5),"
        "('text', '4'), ('blob', x'00'), ('null', NULL), ('huge', 1 << 40), ('infinite', 1e999), (NULL, 1)");
    for (const std::string key : {"int", "real", "text", "blob", "null", "huge", "infinite", "absent"}) {
        EXPECT_EQ(Prefs::getInt(key, -1), key == "int" ? 3 : -1) << key;
        EXPECT_EQ(Prefs::getFloat(key, -1), key == "real" ? 1.5F : -1) << key;
        EXPECT_EQ(Prefs::getString(key, "none"), key == "text" ? "4" : "none") << key;
    }
}

TEST_F(PrefsTest, ADamagedStoreIsSetAsideAndTheGameStartsAfresh) {
    const std::vector<std::pair<const char*, Action>> damages{
        {"prefs.db.damaged", [&] { std::ofstream(file) << std::string(5000, 'x'); }},
        {"prefs.db.damaged2", [&] { fs::resize_file(file, 5000); }},
        {"prefs.db.damaged3", [&] { std::fstream(file).seekp(8192) << std::string(4096, '\7'); }},
        {"prefs.db.damaged4", [&] { sql("DROP TABLE prefs; CREATE TABLE prefs(other)"); }},
    };
    saveDiamondsAndRestart(5);
    for (const auto& [aside, damage] : damages) {
        damage();
        EXPECT_EQ(Prefs::getInt("diamonds"), 0) << aside;
        EXPECT_TRUE(fileExists(dataDir() / aside));
        EXPECT_EQ(Prefs::setAsideAs(), dataDir() / aside);
        EXPECT_THAT(std::exchange(complaints.lines, {}), ElementsAre(HasSubstr(aside)));
        saveDiamondsAndRestart(5);
        EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 5"));
    }
    EXPECT_FALSE(Prefs::setAsideAs());
}

TEST_F(PrefsTest, AFolderThatCannotBeMadeIsReportedOnceAndTheGameGoesOn) {
    std::ofstream(dir / "file").put('x');
    setDataDir(dir / "file" / "data");
    for (int value : {1, 2}) {
        Prefs::setInt("diamonds", value);
        Prefs::save();
        EXPECT_EQ(Prefs::getInt("diamonds"), value);
    }
    EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("read-only or the disk full")));
    EXPECT_EQ(Prefs::problem(), Prefs::Problem::CannotWrite);
}

TEST_F(PrefsTest, AReadOnlyFolderIsStillRead) {
    saveDiamondsAndRestart(5);
    constexpr auto READ_ONLY = static_cast<fs::perms>(0555);
    for (const fs::path& path : {file, dataDir(), dir.path()}) fs::permissions(path, READ_ONLY);
    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);

    EXPECT_EQ(Prefs::getInt("diamonds"), 5);
    EXPECT_EQ(Prefs::problem(), Prefs::Problem::CannotWrite);

    ASSERT_EQ(seteuid(user), 0);
    for (const fs::path& path : {file, dataDir(), dir.path()}) fs::permissions(path, fs::perms::owner_all);
}

TEST_F(PrefsTest, WhatAFullDiskRefusedIsWrittenByTheNextSave) {
    saveDiamondsAndRestart(5);
    Prefs::setInt("diamonds", 6);
    Prefs::setString("large", std::string(200'000, 'x'));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{65536, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::save();
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(Prefs::problem(), Prefs::Problem::CannotWrite);
    EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 5"));

    Prefs::save();
    EXPECT_FALSE(Prefs::problem());
    EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 6", HasSubstr("large")));
}

/// The data folder is a small file system of its own.
class PrefsOnASmallDiskTest : public PrefsTest {
protected:
    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << SmallDisk::UNMOUNTED;
    }

    /// Starts a game on a full disk, and returns what it reads.
    int diamondsReadOnAFullDisk() {
        restart();
        disk.fillAllBut(0);
        return Prefs::getInt("diamonds");
    }

    SmallDisk disk{dataDir(), 1 << 20};
};

TEST_F(PrefsOnASmallDiskTest, AStoreThatAFullDiskKeptFromOpeningIsSavedOnceThereIsRoom) {
    // First without a store, then with the one that the first game saved.
    for (const int diamonds : {0, 7}) {
        EXPECT_EQ(diamondsReadOnAFullDisk(), diamonds);
        Prefs::setInt("diamonds", diamonds + 1);
        Prefs::setInt("games", diamonds);
        Prefs::save();
        EXPECT_EQ(Prefs::problem(), Prefs::Problem::CannotWrite) << diamonds;
        disk.makeRoom();
        Prefs::setInt("diamonds", diamonds + 7);
        Prefs::save();
        EXPECT_FALSE(Prefs::problem()) << diamonds;
        EXPECT_THAT(storedRows(), ElementsAre(fmt::format("diamonds integer {}", diamonds + 7),
                                              fmt::format("games integer {}", diamonds)));
    }
    EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("disk full"), HasSubstr("disk full")));
}

TEST_F(PrefsTest, AStoreThatAnotherProgramHoldsIsReadAndSavedOnceItLetsGo) {
    saveDiamondsAndRestart(5);
    {
        const StoreHolder holder(file);
        restart();
        EXPECT_EQ(Prefs::getInt("diamonds"), 5);
        Prefs::setInt("diamonds", 6);
        Prefs::save();
        EXPECT_EQ(Prefs::problem(), Prefs::Problem::InUse);
        EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 5"));
    }
    EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("Another program is using the file")));
    Prefs::save();
    EXPECT_FALSE(Prefs::problem());
    EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 6"));
}

TEST_F(PrefsTest, SavesAskedForInBatchesReachTheFileTogetherWhenTheLastEnds) {
    {
        const Prefs::Batch frame;
        Prefs::setInt("diamonds", 5);
        Prefs::save();
        {
            const Prefs::Batch inner;
            Prefs::setInt("stars", 3);
            Prefs::save();
        }
        Prefs::setInt("score", 80);
        EXPECT_THAT(storedRows(), ElementsAre());
    }
    EXPECT_THAT(storedRows(), ElementsAre("diamonds integer 5", "score integer 80", "stars integer 3"));
}

TEST_F(PrefsTest, EachSaveEmptiesTheJournalSoThatItNeedsLittleMoreRoomThanTheStore) {
    constexpr int SAVES = 100;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit nearlyFull{65536, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    std::uintmax_t largestJournal = 0;
    for (int save = 0; save < SAVES; ++save) {
        Prefs::setString(std::to_string(save), std::string(100, 'x'));
        Prefs::save();
        largestJournal = std::max(largestJournal, fs::file_size(file.string() + "-wal"));
    }
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(largestJournal, 0);
    EXPECT_FALSE(Prefs::problem());
    EXPECT_EQ(storedRows().size(), SAVES);
}

/// Saves ever higher numbers under two keys, and writes each to the pipe once it is saved.
[[noreturn]] void saveForever(int pipe) {
    for (int number = Prefs::getInt("first") + 1;; ++number) {
        Prefs::setInt("first", number);
        Prefs::setString("second", std::to_string(number));
        Prefs::save();
        if (write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

TEST_F(PrefsTest, AKilledGameLosesNothingThatWasSavedAndLeavesNoHalfSave) {
    for (const int saves : {1, 2, 7, 40, 333, 1100}) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(ends[1]);
        close(ends[1]);
        int saved = 0;
        for (int count = 1; read(ends[0], &saved, sizeof saved) > 0; ++count) {
            if (count == saves) kill(child, SIGKILL);
        }
        close(ends[0]);
        waitpid(child, nullptr, 0);

        EXPECT_GE(Prefs::getInt("first"), std::max(saved, saves));
        EXPECT_EQ(Prefs::getString("second"), std::to_string(Prefs::getInt("first")));
        restart();
    }
    EXPECT_THAT(complaints.lines, ElementsAre());
}

}  // namespace
}  // namespace vrillo
