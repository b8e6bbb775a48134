/*
 * Runs the built game as a separate process through a shell and judges it by its exit code, its
 * output and the files it leaves. The fixture gives each test a temporary folder, which is the
 * working folder of the commands and holds the script, the traces and the profiles. Short games go
 * through play or run, which return once the game has ended; the tests of the data folder's lock
 * keep a first game waiting in the background while a second one tries the same folder. Failures
 * are expected to give exit code 1 and, where the output can be read, a message that begins with
 * the program's name.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/render/picture.h"
#include "support/read_only_folders.h"
#include "support/shell.h"
#include "support/stored_prefs.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// Each file's size, content and time of change, by name.
using FolderState = std::map<std::string, std::string>;

// Two equal states mean that no file directly in the folder was added, removed, renamed or written
// in between, since even a rewrite with the same content moves the time of change. A file that
// cannot be read counts as empty. The folder itself has to be listable.
FolderState stateOf(const fs::path& folder) {
    FolderState files;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        const std::string content(asText(readFile(file).value_or(Bytes())));
        files[file.filename().string()] =
            fmt::format("{} bytes, hash {:x}, changed at {}", content.size(), std::hash<std::string>()(content),
                        fs::last_write_time(file).time_since_epoch().count());
    }
    return files;
}

class CommandLineTest : public testing::Test {
protected:
    ShellResult shell(const std::string& command) { return runShell(dir.path(), command); }

    // The display variables are removed so that a game without --headless finds no screen,
    // whatever the machine running the test has. The shell expands $PWD, which makes the data home
    // an absolute path in the temporary folder, so the default profile ends up in data/vrillo
    // there. The result is text for a shell, so callers may add redirections to it.
    std::string game(const std::string& options) const {
        return heldToPermissions_ +
               "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD XDG_DATA_HOME=$PWD/data " +
               builtProgram("vrillo") + " " + options;
    }

    /// The output is what it wrote to stderr.
    ShellResult run(const std::string& options, const std::string& script = "") {
        // The script file is written even when the options do not name it, so cases that only
        // mention script find an existing, empty file.
        EXPECT_TRUE(writeFile(dir / "script", asBytes(script)));
        return shell(game(options) + " 2>&1");
    }

    ShellResult play(const std::string& script, const std::string& options = "") {
        return run("--headless --script script " + options, script);
    }

    /// A game on that folder that stays where start-up leaves it; it has entered the game when this returns.
    std::unique_ptr<BackgroundShell> startWaitingGame(const std::string& folder) {
        // The trace goes beside the data folder, not into it: some of these folders cannot be
        // listed, and others are compared before and after. The caller has to kill the game before
        // it can expect the folder to be free.
        EXPECT_TRUE(writeFile(dir / "waiting", asBytes("wait 10000000\n")));
        const std::string trace = folder + ".jsonl";
        auto waiting = std::make_unique<BackgroundShell>(
            dir.path(), game("--headless --script waiting --data-dir " + folder + " --trace " + trace));
        waitUntilEntered(dir / trace);
        return waiting;
    }

    /// From here on the games run as any user would, root too, giving up the capabilities that pass over a folder's
    /// permissions. Gives why they cannot, if they cannot.
    std::string holdGamesToPermissions() {
        // Any other user is bound by the permissions already. Root gets the two capabilities back
        // at each exec unless they leave the bounding set, hence setpriv in front of the game. The
        // prefix is tried on a harmless command first and is kept only if that works. It applies
        // to what game() builds, so plain shell commands such as chown keep root's full powers.
        if (geteuid() != 0) return {};
        const std::string prefix = "setpriv --bounding-set -dac_override,-dac_read_search ";
        const ShellResult tried = shell(prefix + "true 2>&1");
        if (tried.exitCode != 0) return "root cannot give up its capabilities here: " + tried.output;
        heldToPermissions_ = prefix;
        return {};
    }

    TempDir dir;

private:
    // Empty until holdGamesToPermissions succeeds as root; game() puts it in front of every
    // command it builds.
    std::string heldToPermissions_;
};

TEST_F(CommandLineTest, BadOptionsGetOneClearLine) {
    // Each case pairs the options with a text that the message has to contain. The seed of twenty
    // nines is too large for 64 bits, and ./script is the script under another spelling, which has
    // to be recognised as the same file. The last case has no options at all and fails for want of
    // a display.
    const std::pair<const char*, const char*> cases[] = {
        {"--fly", "--fly"},
        {"--headless --size 540", "--size"},
        {"--headless --size 0x960", "--size"},
        {"--headless --size 540x960px", "--size"},
        {"--headless --fps 0", "--fps"},
        {"--headless --seed many", "--seed"},
        {"--headless --seed -1", "--seed"},
        {"--headless --seed 99999999999999999999", "--seed"},
        {"--headless --fps 1.5", "not a whole number"},
        {"--headless --data-dir ''", "--data-dir"},
        {"--headless --scene ''", "--scene"},
        {"--headless --trace ''", "--trace"},
        {"--headless --record-audio ''", "--record-audio"},
        {"--headless --scene Nowhere", "Nowhere"},
        {"--headless --script missing", "missing"},
        {"--headless --trace no/folder", "no/folder"},
        {"--headless --record-audio no/folder", "no/folder"},
        {"--record-audio out.wav", "--headless"},
        {"--headless --script script --trace script", "--trace names the script"},
        {"--headless --script script --record-audio ./script", "--record-audio names the script"},
        {"--headless --trace out --record-audio out", "the same file"},
        {"", "no display"},
    };
    for (const auto& [options, mention] : cases) {
        const ShellResult result = run(options);
        EXPECT_EQ(result.exitCode, 1) << options;
        EXPECT_THAT(result.output, testing::AllOf(StartsWith("vrillo: "), HasSubstr(mention)));
        // Exactly one line break: the message is neither followed by a second one nor left without
        // its end.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
    EXPECT_EQ(run("--help").exitCode, 0);
}

TEST_F(CommandLineTest, ARelativeDataHomeIsIgnored) {
    // This does not go through game(), which would set an absolute data home. With the relative
    // one ignored, the profile has to appear under HOME, which $PWD keeps absolute.
    const std::string game = builtProgram("vrillo") + " --headless --script /dev/null";
    ASSERT_EQ(shell("mkdir elsewhere && cd elsewhere && HOME=$PWD/../home XDG_DATA_HOME=data " + game).exitCode, 0);
    EXPECT_TRUE(fileExists(dir / "home/.local/share/vrillo/prefs.db"));
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere/data"));
}

TEST_F(CommandLineTest, ALineThatCannotBeDoneIsNamedByItsNumber) {
    for (const std::string line :
         {"jump", "wait", "wait soon", "wait -1", "wait inf", "tap 0.5", "tap 270 800", "drag 0 0 1", "back twice",
          "click", "click Nothing", "wait-scene Nowhere", "screenshot /proc/picture.png"}) {
        const ShellResult result = play("# A comment\r\n\nwait 0.1\n" + line + "\nwait 0.1\n");
        EXPECT_EQ(result.exitCode, 1) << line;
        EXPECT_THAT(result.output, HasSubstr("vrillo: script line 4: ")) << line;
    }
}

TEST_F(CommandLineTest, AScriptIsReadAsWrittenInAnyEditor) {
    EXPECT_EQ(play("\xEF\xBB\xBFwait 0.1\nquit\n").exitCode, 0) << "a byte-order mark";
    // A double ends near 1.8e308, so 1e400 overflows and is refused, while 1e-400 is below the
    // smallest double and is taken as 0.
    EXPECT_THAT(play("wait 1e400\n").output, HasSubstr("vrillo: script line 1: \"1e400\" is too large"));
    EXPECT_EQ(play("wait 1e-400\n").exitCode, 0) << "too small to tell from 0";
}

TEST_F(CommandLineTest, AScriptLeavesItsPictureItsSoundAndASavedProfile) {
    // The click on Nothing would fail the script, so exit code 0 also shows that no line after
    // quit is carried out. The name of the picture has a space in it and is still one name.
    const ShellResult result = play("wait 0.5\nat 2\nscreenshot my shot.png\nquit\nclick Nothing\n",
                                    "--size 360x720 --fps 50 --record-audio out.wav");
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const auto picture = Picture::load(dir / "my shot.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(glm::ivec2(picture->width, picture->height), glm::ivec2(360, 720));
    // soxi gives the rate, the channels, the bits and the samples per channel. 88200 samples at
    // 44100 a second are 2 s, so "at 2" means 2 s from the start and not 2 s after the first wait,
    // which would give 110250.
    EXPECT_EQ(shell("for fact in r c b s; do soxi -$fact out.wav; done").output, "44100\n2\n16\n88200\n");
    EXPECT_TRUE(fileExists(dir / "data/vrillo/prefs.db"));
}

TEST_F(CommandLineTest, AScreenshotGoesThroughALinkOrAPipeAndAFailedOneIsReported) {
    // The link leads into a folder that the test does not make, so the picture can only arrive if
    // the game makes it.
    std::filesystem::create_symlink("shots/real.png", dir / "link.png");
    std::filesystem::create_symlink("/dev/full", dir / "full");
    // The first two screenshots follow each other without a wait, so they show the same moment and
    // can be compared byte for byte. The write to full, a link to /dev/full, fails with "No space
    // left on device".
    ASSERT_TRUE(
        writeFile(dir / "script", asBytes("wait 0.2\nscreenshot link.png\nscreenshot pipe.png\nscreenshot full\n")));
    // A pipe needs a reader, or opening it for writing would block; timeout ends the reader if the
    // game never opens the pipe. The shell waits for the reader, so that piped.png is complete,
    // and then passes on the game's exit code instead of the reader's.
    const ShellResult result = shell("mkfifo pipe.png && { timeout 60 cat pipe.png > piped.png & } && " +
                                     game("--headless --script script") + " 2>&1; played=$?; wait; exit $played");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "vrillo: script line 4: cannot write full: No space left on device\n");
    // The links and the pipe have to be what they were, since the game must write through them and
    // not put a file in their place.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.png"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "full"));
    EXPECT_TRUE(Picture::load(dir / "shots/real.png"));
    EXPECT_EQ(readFile(dir / "piped.png"), readFile(dir / "shots/real.png"));
}

TEST_F(CommandLineTest, AFullDiskUnderATraceARecordingOrTheHelpEndsTheGameWithOneLine) {
    for (const char* option : {"--trace", "--record-audio"}) {
        const ShellResult result = play("wait 1\n", fmt::format("{} /dev/full", option));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.output,
                    testing::MatchesRegex("vrillo: cannot write the [a-z]+ to /dev/full: No space left on device\n"));
    }
    // The order of the redirections matters: stderr first takes the captured output, and only then
    // does stdout go to /dev/full. The other way round the message would be lost as well.
    const ShellResult help = shell(game("--help") + " 2>&1 >/dev/full");
    EXPECT_EQ(help.exitCode, 1);
    EXPECT_EQ(help.output, "vrillo: cannot write the help: No space left on device\n");
}

TEST_F(CommandLineTest, AGameStartedWithItsStandardFilesClosedEndsAsItWouldWithThem) {
    // game() would set a data home, so this command is put together without it and leaves the game
    // no place for its profile.
    const std::string homeless =
        "env -u HOME -u XDG_DATA_HOME " + builtProgram("vrillo") + " --headless --script /dev/null";
    const struct {
        const char* what;
        std::string command;
        std::string script = "";
    } failures[] = {
        {"an unknown option", game("--fly")},
        {"HOME unset", homeless},
        {"a bad script line", game("--headless --script script"), "jump\n"},
        {"a failed script", game("--headless --script script"), "click Nothing\n"},
    };
    for (const auto& [what, command, script] : failures) {
        ASSERT_TRUE(writeFile(dir / "script", asBytes(script)));
        // The message cannot be read in these three runs, so the exit code alone has to tell of
        // the failure: with stderr closed, with all three standard files closed, and with a stderr
        // that refuses every write.
        EXPECT_EQ(shell(command + " 2>&-").exitCode, 1) << what;
        EXPECT_EQ(shell(command + " <&- >&- 2>&-").exitCode, 1) << what;
        EXPECT_EQ(shell(command + " 2>/dev/full").exitCode, 1) << what;
    }

    ASSERT_TRUE(writeFile(dir / "script", asBytes("wait 3\nquit\n")));
    // A newly opened file gets the lowest free number, so with the standard files closed the trace
    // could become number 1 or 2 and receive the log that --verbose asks for. That is why each
    // line of the trace is checked for its beginning.
    ASSERT_EQ(shell(game("--headless --verbose --script script --trace trace.jsonl") + " <&- >&- 2>&-").exitCode, 0);
    std::istringstream trace(readTextFile(dir / "trace.jsonl").value_or(""));
    int lines = 0;
    for (std::string line; std::getline(trace, line); ++lines) EXPECT_THAT(line, StartsWith(R"({"t":)"));
    // A missing or empty trace would pass the loop above without a single check.
    EXPECT_GT(lines, 0);
}

TEST_F(CommandLineTest, APipeThatBreaksAfterASongKeepsWhatTheSongEarned) {
    // The book comes long after the summary, so that the reader of the trace has gone by then.
    const std::string script =
        "wait 6\ntap 0.5 0.8\nwait-scene Scene/Summary\nwait 4\nclick btnNoThanks\nwait 3000\n"
        "click buttonHome\nwait-scene Scene/Songbook\nquit\n";
    const std::string keys[] = {"Emotional EDM_prefs_numstar", "BEST_SCOREEmotional EDM", "user_stars",
                                "user_diamonds"};
    // A key that was never stored reads as -1, which keeps it apart from a stored 0.
    const auto earned = [&](const std::string& folder) {
        std::map<std::string, std::int64_t> values;
        for (const std::string& key : keys) values[key] = storedInt(dir / folder / "prefs.db", key).value_or(-1);
        return values;
    };
    // An undisturbed game gives the values to compare with. The three stars are asserted, so that
    // the later comparisons cannot pass on a song that earned nothing.
    ASSERT_EQ(play(script, "--autoplay --data-dir whole --trace whole.jsonl").exitCode, 0);
    const auto whole = earned("whole");
    ASSERT_EQ(whole.at("Emotional EDM_prefs_numstar"), 3);

    // A reader that takes the recording up to a second after the summary came: 16-bit stereo at 44.1 kHz.
    const std::string trace = readTextFile(dir / "whole.jsonl").value_or("");
    const std::size_t summary = trace.rfind(R"(,"event":"scene","name":"Scene/Summary")");
    ASSERT_NE(summary, std::string::npos);
    // Searches back from the summary event to the start of its line; 5 is the length of the text
    // before the number, and stod stops at the comma after it.
    const double summaryTime = std::stod(trace.substr(trace.rfind(R"({"t":)", summary) + 5));
    // Each second takes 44100 samples of 4 bytes, two for each channel. A summary at 100 s would
    // give 101 * 176400 = 17816400 bytes.
    const auto recorded = static_cast<long>((summaryTime + 1) * 44100 * 4);
    const struct {
        const char* folder;
        const char* output;
        std::string reader;
        int exitCode;
        std::string told;
    } cases[] = {
        {"trace", "--trace /dev/stdout 2>told", "sed '/Scene\\/Summary/q'", 1,
         "vrillo: cannot write the trace to /dev/stdout: Broken pipe\n"},
        {"recording", "--record-audio /dev/stdout 2>told", fmt::format("head -c {}", recorded), 1,
         "vrillo: cannot write the recording to /dev/stdout: Broken pipe\n"},
        {"log", "--verbose 2>&1", "head -n 2", 0, ""},
    };
    for (const auto& [folder, output, reader, exitCode, told] : cases) {
        // Emptied for each case, because the log case does not redirect to told and would
        // otherwise find the message of the case before.
        ASSERT_TRUE(writeFile(dir / "told", {}));
        const std::string options =
            fmt::format("--headless --autoplay --script script --data-dir {} {}", folder, output);
        // The exit code of a pipeline is its last command's, here the reader's, so the game's own
        // is saved to a file from inside the braces. Losing the reader of the log leaves it at 0,
        // while losing that of the trace or the recording makes it 1.
        shell(fmt::format("{{ {}; echo $? >played; }} | {} >/dev/null", game(options), reader));
        EXPECT_EQ(readTextFile(dir / "played"), std::to_string(exitCode) + "\n") << folder;
        EXPECT_EQ(readTextFile(dir / "told"), told) << folder;
        EXPECT_EQ(earned(folder), whole) << folder;
    }
}

TEST_F(CommandLineTest, TheSameSeedProfileAndScriptGiveTheSameTrace) {
    const auto traceOf = [this](const std::string& name) {
        // Each game has a data folder of its own, so both begin with a new profile and the second
        // does not build on what the first saved.
        const std::string options = "--seed 7 --autoplay --data-dir " + name + " --trace " + name + ".jsonl";
        EXPECT_EQ(play("at 25\ntap 0.3 0.8\nat 40\n", options).exitCode, 0);
        // The name in the fallback makes two missing traces differ, so they cannot pass as equal.
        return readTextFile(dir / (name + ".jsonl")).value_or("missing " + name);
    };
    const std::string first = traceOf("first");
    EXPECT_EQ(first, traceOf("second"));
    EXPECT_THAT(first, testing::Not(HasSubstr(R"("event":"exception")")));
}

TEST_F(CommandLineTest, OneCopyAtATimePlaysOnADataFolder) {
    auto first = startWaitingGame("held");
    // So that all that changes in the folder is the second copy's.
    first->freeze();
    const FolderState before = stateOf(dir / "held");

    // The first game is frozen and cannot answer, so the refusal has to come from what it holds
    // and not from a reply.
    const ShellResult second = play("quit\n", "--data-dir held");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.output,
              "vrillo: the game is already running with the data folder " + (dir / "held").string() + "\n");
    EXPECT_EQ(stateOf(dir / "held"), before) << "the second copy wrote to the folder";

    EXPECT_EQ(play("quit\n", "--data-dir other").exitCode, 0) << "another folder is free";
    // A killed game has no chance to tidy up, so the folder has to become free by the end of the
    // process alone.
    first->kill();
    const ShellResult afterAKill = play("quit\n", "--data-dir held");
    EXPECT_EQ(afterAKill.exitCode, 0) << afterAKill.output;
}

TEST_F(CommandLineTest, TheFolderStaysHeldWhateverBecomesOfItsLockFile) {
    // What is done to vrillo.lock in the folder before the first copy starts, and while it runs.
    const struct {
        const char* folder;
        const char* before;
        const char* during;
    } cases[] = {
        {"read-only-before", "touch vrillo.lock && chmod 444 vrillo.lock", ""},
        {"directory-before", "mkdir vrillo.lock", ""},
        {"deleted", "", "rm vrillo.lock"},
        {"replaced", "", "touch other && mv other vrillo.lock"},
        {"made-read-only", "", "chmod 444 vrillo.lock"},
        {"replaced-by-a-read-only-one", "", "rm vrillo.lock && touch vrillo.lock && chmod 444 vrillo.lock"},
        {"made-a-directory", "", "rm vrillo.lock && mkdir vrillo.lock"},
        {"made-a-fifo", "", "rm vrillo.lock && mkfifo vrillo.lock"},
    };
    for (const auto& [folder, before, during] : cases) {
        const auto inFolder = [&](std::string_view command) {
            // With an empty command nothing is run, not even the mkdir, so in those cases the game
            // makes its data folder itself.
            const std::string line = fmt::format("mkdir -p {0} && cd {0} && {1}", folder, command);
            EXPECT_EQ(shell(command.empty() ? "true" : line).exitCode, 0) << line;
        };
        inFolder(before);
        auto first = startWaitingGame(folder);
        inFolder(during);

        // A lock belongs to the file that was opened and not to its name, so a new vrillo.lock in
        // the place of the old one would be free to take. The second copy has to be refused all
        // the same.
        const ShellResult second = play("quit\n", std::string("--data-dir ") + folder);
        EXPECT_EQ(second.exitCode, 1) << folder;
        EXPECT_EQ(second.output,
                  "vrillo: the game is already running with the data folder " + (dir / folder).string() + "\n");
        first->kill();
    }
}

TEST_F(CommandLineTest, AFolderThatCanBeWrittenButNotListedIsHeldByItsLockFile) {
    if (const std::string refusal = holdGamesToPermissions(); !refusal.empty()) GTEST_SKIP() << refusal;
    // Another owner's folder is only made where the test may give it away.
    const bool asRoot = geteuid() == 0;
    // Modes 300 and 733 let the game write and enter the folder but not open it for reading. The
    // cases with another owner need root for chown; otherwise they are null and the loop passes
    // over them.
    const struct {
        const char* folder;
        const char* made;
    } cases[] = {
        {"unlisted", "mkdir unlisted && chmod 300 unlisted"},
        {"anothers", asRoot ? "mkdir anothers && chown nobody anothers && chmod 733 anothers" : nullptr},
        // A lock file that may only be read is locked all the same.
        {"unlisted-read-only",
         "mkdir -m 300 unlisted-read-only && touch unlisted-read-only/vrillo.lock && "
         "chmod 444 unlisted-read-only/vrillo.lock"},
        {"anothers-read-only", asRoot ? "mkdir -m 733 anothers-read-only && touch anothers-read-only/vrillo.lock && "
                                        "chown nobody anothers-read-only anothers-read-only/vrillo.lock"
                                      : nullptr},
    };
    for (const auto& [folder, made] : cases) {
        if (made == nullptr) continue;
        // Runs without the setpriv prefix, since chown needs the powers that the games give up.
        ASSERT_EQ(shell(made).exitCode, 0) << made;
        auto first = startWaitingGame(folder);
        const ShellResult second = play("quit\n", std::string("--data-dir ") + folder);
        EXPECT_EQ(second.exitCode, 1) << folder << ": " << second.output;
        EXPECT_EQ(second.output,
                  "vrillo: the game is already running with the data folder " + (dir / folder).string() + "\n");
        first->kill();
        // The lock file is still there after the kill, so its mere presence must not count as a
        // running game.
        const ShellResult afterAKill = play("quit\n", std::string("--data-dir ") + folder);
        EXPECT_EQ(afterAKill.exitCode, 0) << folder << ": " << afterAKill.output;
        // So that the folder can be cleared away.
        shell(fmt::format("chown -R {} {} 2>/dev/null; chmod 700 {}", geteuid(), folder, folder));
    }
}

TEST_F(CommandLineTest, AFolderWhoseLockFileCanBeNeitherReadNorWrittenIsNotPlayedOn) {
    if (const std::string refusal = holdGamesToPermissions(); !refusal.empty()) GTEST_SKIP() << refusal;
    const bool asRoot = geteuid() == 0;
    // Here the folder cannot be read and the lock file can be neither read nor written, so the
    // game has nothing to lock and has to refuse instead of playing unprotected.
    const struct {
        const char* folder;
        const char* made;
    } cases[] = {
        {"unlisted", "mkdir -m 300 unlisted && touch unlisted/vrillo.lock && chmod 000 unlisted/vrillo.lock"},
        {"anothers", asRoot
                         ? "mkdir -m 733 anothers && touch anothers/vrillo.lock && chmod 600 anothers/vrillo.lock && "
                           "chown nobody anothers anothers/vrillo.lock"
                         : nullptr},
    };
    for (const auto& [folder, made] : cases) {
        if (made == nullptr) continue;
        ASSERT_EQ(shell(made).exitCode, 0) << made;
        const ShellResult refused = play("quit\n", std::string("--data-dir ") + folder);
        EXPECT_EQ(refused.exitCode, 1) << folder;
        EXPECT_EQ(refused.output, "vrillo: the game cannot make sure that it runs alone on the data folder " +
                                      (dir / folder).string() + "\n");
        // Comes before the count, because stateOf has to list the folder and the test has no right
        // to until now. The one file it then finds is the lock file made above.
        shell(fmt::format("chown -R {} {} 2>/dev/null; chmod -R 700 {}", geteuid(), folder, folder));
        EXPECT_EQ(stateOf(dir / folder).size(), 1) << folder << ": the refused copy wrote to the folder";
    }
}

TEST_F(CommandLineTest, ACopyOfAnEarlierReleaseWhichLocksOnlyTheFileIsKeptOffAndKeepsOff) {
    auto first = startWaitingGame("held");
    // With --nonblock, flock gives 1 at once if the lock is taken, and does not run the command.
    EXPECT_EQ(shell("flock --nonblock held/vrillo.lock true").exitCode, 1)
        << "an earlier release could take the folder";
    first->kill();

    // The file named holding is made only once flock has the lock, and sleep then keeps the lock.
    // Starting the game before that file appears could let the game take the folder first.
    BackgroundShell earlier(dir.path(), "flock held/vrillo.lock sh -c 'touch holding && exec sleep 1000'");
    // 6000 tries of 10 ms make up to a minute of waiting.
    for (int tries = 0; tries < 6000 && !fileExists(dir / "holding"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fileExists(dir / "holding")) << "the earlier copy did not start";
    const ShellResult second = play("quit\n", "--data-dir held");
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_THAT(second.output, HasSubstr("already running"));
}

TEST_F(CommandLineTest, CopiesOnAReadOnlyFolderRunAsTheyDidWithoutALock) {
    // The profile has to be made while the folder can still be written. Its lock file is then
    // removed, so that the check at the end can tell whether a later game made a new one.
    ASSERT_EQ(play("quit\n", "--data-dir profile").exitCode, 0);
    fs::remove(dir / "profile" / "vrillo.lock");
    const ReadOnlyFolders readOnly({dir / "profile"});
    if (!readOnly.refusal().empty()) GTEST_SKIP() << readOnly.refusal();

    auto first = startWaitingGame("profile");
    const ShellResult second = play("quit\n", "--data-dir profile");
    // Neither copy can save here, so both may run; the second says that its progress is not kept
    // and still ends with 0.
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("cannot be saved"));
    EXPECT_FALSE(fileExists(dir / "profile" / "vrillo.lock"));
    first->kill();
}

}  // namespace
}  // namespace vrillo
