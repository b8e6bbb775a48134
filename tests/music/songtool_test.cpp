/*
 * Runs the built songtool program as a user would, through the shell in a temporary folder, and
 * checks its exit code, error text and files. The convert tests turn audio into note files and
 * cover links, pipes, a full device and output onto the input. The notes tests read plain,
 * enciphered and cut files.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "music/crypto/prx_dex_compiler.h"
#include "support/music_files.h"
#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SongtoolTest : public testing::Test {
protected:
    /// The output is what it wrote to stderr.
    ShellResult songtool(const std::string& arguments) {
        // The order of the redirections matters: stderr is first sent to the captured output, then
        // stdout alone is discarded. The other way round, both would be lost.
        return runShell(dir.path(), builtProgram("songtool") + " " + arguments + " 2>&1 >/dev/null");
    }

    TempDir dir;
};

TEST_F(SongtoolTest, ConvertWritesThroughALinkOrAPipeAndReportsAFailedWrite) {
    writeMp3(dir / "beats.mp3", drumHits(8, 1, 0.6));
    ASSERT_EQ(songtool("convert beats.mp3 plain.mid").exitCode, 0);
    const auto plain = readFile(dir / "plain.mid");
    ASSERT_TRUE(plain);
    // The link's target does not exist yet, so the first pass of the loop creates real.mid through
    // it and the second overwrites it.
    fs::create_symlink("real.mid", dir / "link.mid");
    // Every write to /dev/full fails with the error for a full disk.
    fs::create_symlink("/dev/full", dir / "full");

    for (const char* target : {"a new", "an old"}) {
        EXPECT_EQ(songtool("convert beats.mp3 link.mid").exitCode, 0);
        EXPECT_TRUE(fs::is_symlink(dir / "link.mid")) << "through a link to " << target << " file";
        EXPECT_EQ(readFile(dir / "real.mid"), plain);
    }

    const std::string convertIntoPipe = builtProgram("songtool") + " convert beats.mp3 pipe.mid";
    // Opening a pipe for writing blocks until a reader opens it, so the conversion runs in the
    // background beside cat. The braces keep mkfifo out of that background job, the timeout stops
    // cat from waiting forever, and wait makes the exit code that of songtool.
    const ShellResult piped = runShell(
        dir.path(), "mkfifo pipe.mid && { " + convertIntoPipe + " & timeout 60 cat pipe.mid > piped.mid; wait $!; }");
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(readFile(dir / "piped.mid"), plain);
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.mid"));

    const ShellResult full = songtool("convert beats.mp3 full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.output, "songtool: cannot write full: No space left on device\n");
    EXPECT_TRUE(fs::is_symlink(dir / "full"));

    const auto audio = readFile(dir / "beats.mp3");
    fs::create_symlink("beats.mp3", dir / "beats.mid");
    // One file reached in three ways: by the same name, another spelling of the path and a
    // symbolic link. Comparing the names alone would miss the last two.
    for (const char* output : {"beats.mp3", "./beats.mp3", "beats.mid"}) {
        const ShellResult itself = songtool(std::string("convert beats.mp3 ") + output);
        EXPECT_EQ(itself.exitCode, 1);
        EXPECT_THAT(itself.output, HasSubstr("the same file")) << output;
    }
    EXPECT_EQ(readFile(dir / "beats.mp3"), audio);
}

TEST_F(SongtoolTest, ConvertWritesNothingForAudioWithoutBeats) {
    writeMp3(dir / "silence.mp3", std::vector<float>(10 * 44100));
    const ShellResult result = songtool("convert silence.mp3 silence.mid");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "songtool: Found no beats in silence.mp3, so no note file was written\n");
    EXPECT_FALSE(fs::exists(dir / "silence.mid"));
}

TEST_F(SongtoolTest, NotesReadsTheEncipheredNoteFileOfAnImport) {
    const Bytes plain = midiFileOf({"00 FF5103 0F4240", "64 903C64 64 903E64 64 904064"});
    ASSERT_TRUE(writeFile(dir / "plain.mid", plain));
    ASSERT_TRUE(writeFile(dir / "SongLocal_1001.mid", PrxDexCompiler::EncryptMidi(plain).value()));
    const std::string notes = builtProgram("songtool") + " notes ";
    // Calls the shell directly because the songtool helper discards stdout, where the notes are
    // printed.
    const ShellResult read = runShell(dir.path(), notes + "plain.mid");
    ASSERT_EQ(read.exitCode, 0);
    EXPECT_EQ(runShell(dir.path(), notes + "SongLocal_1001.mid").output, read.output);
}

TEST_F(SongtoolTest, NotesSaysThatACutFileEndsTooEarly) {
    const Bytes plain = midiFileOf({"00 FF5103 0F4240", "64 903C64 64 803C40 64 903E64 64 803E40 00 FF2F00"});
    ASSERT_TRUE(writeFile(dir / "whole.mid", plain));
    EXPECT_EQ(songtool("notes whole.mid").exitCode, 0);
    // The cuts fall one byte before the end, inside the first track's chunk header (the file
    // header takes 14 bytes) and inside the opening tag. All must give the same message.
    for (const std::size_t kept : {plain.size() - 1, std::size_t{20}, std::size_t{2}}) {
        ASSERT_TRUE(writeFile(dir / "cut.mid", ByteView(plain).first(kept)));
        const ShellResult cut = songtool("notes cut.mid");
        EXPECT_EQ(cut.exitCode, 1);
        EXPECT_EQ(cut.output, "songtool: Cannot read cut.mid: the file ends too early\n") << kept;
    }
}

TEST_F(SongtoolTest, AnUnknownSubcommandIsNamed) {
    const ShellResult result = songtool("bogus");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "songtool: unknown subcommand bogus\n");
}

}  // namespace
}  // namespace vrillo
