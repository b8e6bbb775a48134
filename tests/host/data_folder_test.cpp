/*
 * Starts the game as a separate headless process in a temporary folder and judges it by its exit
 * code, its output and the files it leaves in its data folder. A test writes a script of player
 * actions, runs the program through the shell, then looks into the store with Python's SQLite,
 * independently of the game's own code. The cases cover where the data folder may lie, how long
 * its path may be, and what happens when few files may be open. The two tests on open files first
 * build one played profile and copy it for each limit they try.
 */
#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "support/sanitizers.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* WHOLE_SONG =
    "wait 6\ntap 0.5 0.8\nwait-scene Scene/Summary\nwait 4\nclick btnNoThanks\nwait 8\nquit\n";
constexpr const char* INTO_THE_SONGBOOK = "wait-scene Scene/Songbook\nwait 3\nquit\n";
/// Imports `picked.mp3` from the folder in which the game runs, once the daily reward has been put away, and plays it.
constexpr const char* IMPORT_AND_PLAY =
    "wait-scene Scene/DailyReward\nwait 1\nback\nwait 2\npick picked.mp3\nclick Import\n"
    "wait 3\nclick SongLocal_1001/Play\nwait 100\nquit\n";

constexpr const char* LOW_LIMIT_UNDER_SANITIZERS =
    "the sanitizers need descriptors of their own, and without them report faults that are not there";

/// A folder under `root` whose path has `length` bytes, made of names of at most a hundred.
fs::path folderOfLength(const fs::path& root, std::size_t length) {
    // Each full step adds a slash and a hundred letters, 101 bytes, and the last name takes what
    // is left. With a root of 20 bytes and a length of 256 the path grows to 121 and 222, then
    // gets a slash and 33 letters. The length must exceed the root's by at least two, or the
    // unsigned subtraction leaves no proper name.
    std::string path = root.string();
    while (path.size() + 101 < length) path += "/" + std::string(100, 'x');
    return path + "/" + std::string(length - path.size() - 1, 'y');
}

/// A Python line that prints the value of one key in the store, or None.
std::string storedValue(const fs::path& store, const std::string& key) {
    // The key is bound as a parameter of the query, but both it and the path are pasted into
    // Python quotes inside shell quotes, so neither may hold quotes or a dollar sign. Python's
    // print ends the line, hence callers compare with "3\n".
    return fmt::format(
        "python3 -c \"import sqlite3; row = sqlite3.connect('{}').execute("
        "'select value from prefs where key = ?', ('{}',)).fetchone(); print(row and row[0])\"",
        store.string(), key);
}

class DataFolderTest : public testing::Test {
protected:
    // The redirection is appended at the end, so in a compound command it covers just the last
    // part. Relative names in a command, such as script, resolve in the temporary folder.
    ShellResult shell(const std::string& command) { return runShell(dir.path(), command + " 2>&1"); }

    /// Its output is what it wrote to stderr.
    ShellResult play(const fs::path& folder, const char* script) {
        EXPECT_TRUE(writeFile(dir / "script", asBytes(script)));
        return shell(game(folder));
    }

    /// With no more than that many files open at once. The output is sent first, since a shell needs a file of its
    /// own to send a single command's.
    ShellResult playWithin(int openFiles, const fs::path& folder, const char* script) {
        EXPECT_TRUE(writeFile(dir / "script", asBytes(script)));
        // The limit is set in the shell that the game then replaces through exec, so the test's
        // own process keeps its limit and the exit code is the game's. If the limit cannot be set,
        // the game does not start.
        return runShell(dir.path(), fmt::format("exec 2>&1; ulimit -n {} && exec {}", openFiles, game(folder)));
    }

    /// A profile that has played the first song and then started again: the song book's preview has made the next song
    /// ready, which every later start checks, and the free shop's introduction of the first visit is behind it.
    fs::path playedTwice() {
        const fs::path played = dir / "played";
        EXPECT_EQ(play(played, WHOLE_SONG).exitCode, 0);
        EXPECT_EQ(play(played, INTO_THE_SONGBOOK).exitCode, 0);
        return played;
    }

    // The script is named relatively, so the command has to run in the temporary folder, after the
    // script has been written there.
    static std::string game(const fs::path& folder) {
        return fmt::format("{} --headless --autoplay --script script --data-dir '{}'", builtProgram("vrillo"),
                           folder.string());
    }

    /// The longest folder path in which SQLite, through Python, keeps a database in WAL mode under the store's name.
    std::size_t longestPathForTheStore() {
        // The root is made canonical because the limit applies to the resolved path; a link in the
        // temporary folder's path would otherwise falsify the count.
        const fs::path root = fs::canonical(dir.path()) / "probe";
        // A binary search that keeps low as a length that works and high as one that does not,
        // until they are neighbours. Neither starting bound is tried itself: low is at least the
        // root plus a slash and one letter. Creating a table forces a real write, so a length
        // counts only if the files beside the database can be opened too.
        const std::string script = fmt::format(R"(import os, sqlite3
def folder(n):
    path = '{0}'
    while len(path) + 101 < n: path += '/' + 'x' * 100
    return path + '/' + 'y' * (n - len(path) - 1)
def keeps(n):
    os.makedirs(folder(n), exist_ok=True)
    try:
        database = sqlite3.connect(folder(n) + '/prefs.db')
        database.execute('pragma journal_mode=wal')
        database.execute('create table t(x)')
        database.close()
        return True
    except sqlite3.Error:
        return False
low, high = max(len('{0}') + 2, 256), 4096
while high - low > 1:
    middle = (low + high) // 2
    low, high = (middle, high) if keeps(middle) else (low, middle)
print(low)
)",
                                               root.string());
        EXPECT_TRUE(writeFile(dir / "probe.py", asBytes(script)));
        // Errors are part of the output, so if the script fails, its traceback is no number and
        // stoul throws instead of returning a wrong length.
        return std::stoul(shell("python3 probe.py").output);
    }

    TempDir dir;
};

TEST_F(DataFolderTest, AHomeThatIsNotAbsoluteIsRefusedAsAnUnsetOneUnlessAnotherFolderIsNamed) {
    // Built without the fixture's helper, which would add --data-dir and so bypass the choice of
    // folder that is tested here. The empty script gives the game nothing to do.
    const std::string game = builtProgram("vrillo") + " --headless --script /dev/null";
    // The last case shows that a relative XDG_DATA_HOME is passed over as well: the game goes on
    // to HOME and complains of that.
    const std::pair<const char*, const char*> refused[] = {
        {"env -u HOME -u XDG_DATA_HOME", "vrillo: HOME is not set; name a folder with --data-dir\n"},
        {"env -u XDG_DATA_HOME HOME=", "vrillo: HOME is not set; name a folder with --data-dir\n"},
        {"env -u XDG_DATA_HOME HOME=myhome",
         "vrillo: HOME is not an absolute path (myhome); name a folder with --data-dir\n"},
        {"env HOME=./myhome XDG_DATA_HOME=data",
         "vrillo: HOME is not an absolute path (./myhome); name a folder with --data-dir\n"},
    };
    for (const auto& [environment, line] : refused) {
        const ShellResult result = shell(fmt::format("{} {}", environment, game));
        EXPECT_EQ(result.exitCode, 1) << environment;
        EXPECT_EQ(result.output, line);
        // A relative folder would appear here, in the working directory. This holds only while the
        // refused cases run before those below, which do create folders.
        EXPECT_TRUE(fs::is_empty(dir.path())) << environment << ": nothing is made where the game was started";
    }

    // An absolute XDG_DATA_HOME gets a vrillo folder inside it, while a folder named with
    // --data-dir is used as it is.
    const std::pair<std::string, fs::path> kept[] = {
        {"env HOME=myhome XDG_DATA_HOME=$PWD/data " + game, dir / "data/vrillo/prefs.db"},
        {"env -u XDG_DATA_HOME HOME=myhome " + game + " --data-dir own", dir / "own/prefs.db"},
        {"env -u HOME -u XDG_DATA_HOME " + game + " --data-dir unset", dir / "unset/prefs.db"},
    };
    for (const auto& [command, store] : kept) {
        EXPECT_EQ(shell(command).exitCode, 0) << command;
        EXPECT_TRUE(fileExists(store)) << command;
    }
    EXPECT_FALSE(fs::exists(dir / "myhome"));
}

TEST_F(DataFolderTest, AFolderWhosePathIsTooLongForTheStoreIsNamedWithTheLongestItMayBe) {
    const std::size_t longest = longestPathForTheStore();
    const fs::path root = fs::canonical(dir.path()) / "games";
    const fs::path fits = folderOfLength(root, longest);
    // One byte more than fits, so the two runs enclose the limit exactly.
    const fs::path tooLong = folderOfLength(root, longest + 1);

    const ShellResult kept = play(fits, WHOLE_SONG);
    EXPECT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_EQ(kept.output, "");
    EXPECT_EQ(shell(storedValue(fits / "prefs.db", "Emotional EDM_prefs_numstar")).output, "3\n");

    // Also through a short link, since the store sees where links lead.
    fs::create_directories(tooLong);
    fs::create_directory_symlink(tooLong, dir / "link");
    for (const fs::path& folder : {tooLong, dir / "link"}) {
        const ShellResult result = play(folder, WHOLE_SONG);
        // The song can still be played to its end without a store; only the message tells of it.
        EXPECT_EQ(result.exitCode, 0) << folder;
        EXPECT_THAT(result.output,
                    HasSubstr(fmt::format("its folder's path has {} bytes, and may have at most {}. Choose a data "
                                          "folder with a shorter path.",
                                          longest + 1, longest)));
        EXPECT_THAT(result.output, Not(HasSubstr("read-only")));
        // A single newline means that the message is given once, with nothing else beside it.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_FALSE(fs::exists(tooLong / "prefs.db"));
    }
}

TEST_F(DataFolderTest, UnderALowLimitOfOpenFilesTheGameKeepsThePlayersFilesAndNamesTheCause) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << LOW_LIMIT_UNDER_SANITIZERS;
    const fs::path played = playedTwice();
    std::map<std::string, std::string> songFiles;
    for (const fs::path& file : fs::directory_iterator(played)) {
        if (file.extension() == ".mid" || file.extension() == ".mp3") {
            songFiles[file.filename().string()] = readTextFile(file).value();
        }
    }
    // Two songs with a .mid and an .mp3 each. Without this check the comparisons below could pass
    // over an empty map.
    ASSERT_EQ(songFiles.size(), 4) << "the first song and the one in the preview";
    const std::string stars = shell(storedValue(played / "prefs.db", "Emotional EDM_prefs_numstar")).output;
    ASSERT_EQ(stars, "3\n");

    bool causeNamed = false;
    for (int limit = 6; limit <= 24; ++limit) {
        SCOPED_TRACE(fmt::format("ulimit -n {}", limit));
        const fs::path folder = dir / fmt::format("limit{}", limit);
        // Each limit starts from a fresh copy, so harm done under one cannot show up under the
        // next.
        fs::copy(played, folder, fs::copy_options::recursive);
        const ShellResult result = playWithin(limit, folder, INTO_THE_SONGBOOK);
        if (result.exitCode != 0) {
            EXPECT_EQ(result.exitCode, 1);
            // The search starts before the final newline, so it finds the end of the line before
            // the last. If there is just one line, rfind gives npos, which plus one is zero, and
            // the whole output is taken.
            const std::string last = result.output.substr(result.output.rfind('\n', result.output.size() - 2) + 1);
            EXPECT_THAT(last, AllOf(StartsWith("vrillo: "), HasSubstr("Too many open files")));
        }
        EXPECT_THAT(result.output, Not(HasSubstr("read-only or the disk full")));
        causeNamed = causeNamed || result.output.find("The game may not open any more files") != std::string::npos;
        for (const auto& [name, content] : songFiles) {
            // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its
            // whole content.
            EXPECT_TRUE(readTextFile(folder / name) == content) << name;
            EXPECT_FALSE(fs::exists(folder / (name + ".damaged"))) << name;
        }
        EXPECT_EQ(shell(storedValue(folder / "prefs.db", "Emotional EDM_prefs_numstar")).output, stars);
    }
    // Checked once after the loop, since only some of the limits need to hit the journal.
    EXPECT_TRUE(causeNamed) << "at some limit the store could not open its journal";
}

TEST_F(DataFolderTest, UnderALowLimitOfOpenFilesAnImportIsNeverBlamedOnItsFile) {
    if (UNDER_SANITIZERS) GTEST_SKIP() << LOW_LIMIT_UNDER_SANITIZERS;
    const fs::path played = playedTwice();
    // Placed where the game runs, under the name that the import script picks.
    fs::copy_file(builtinDir() / "library/Habanera.mp3", dir / "picked.mp3");

    bool causeNamed = false;
    for (int limit = 8; limit <= 12; ++limit) {
        SCOPED_TRACE(fmt::format("ulimit -n {}", limit));
        const fs::path folder = dir / fmt::format("limit{}", limit);
        fs::copy(played, folder, fs::copy_options::recursive);
        const std::string output = playWithin(limit, folder, IMPORT_AND_PLAY).output;
        EXPECT_THAT(output, AllOf(Not(HasSubstr("it cannot be read")), Not(HasSubstr("it is no MP3 music")),
                                  Not(HasSubstr("has no playable note")), Not(HasSubstr("has no room"))));
        const bool imported = fs::exists(folder / "SongLocal_1001.mp3") && fs::exists(folder / "SongLocal_1001.mid");
        // An import needs both its audio and its notes. If either is missing, the output has to
        // put it down to the open files.
        EXPECT_TRUE(imported || output.find("Too many open files") != std::string::npos ||
                    output.find("may not open any more files") != std::string::npos)
            << output;
        causeNamed =
            causeNamed || output.find("is not imported: the game may not open any more files") != std::string::npos;
    }
    EXPECT_TRUE(causeNamed) << "at some limit the picked file could not be opened";
    // The highest limit tried has to succeed, or the loop would prove only that imports fail
    // politely.
    EXPECT_TRUE(fs::exists(dir / "limit12" / "SongLocal_1001.mp3")) << "the import works with a few files to spare";
}

}  // namespace
}  // namespace vrillo
