/*
 * Runs the built ballpainter program through a shell and checks its exit code and its output when
 * the folder name is empty and when the disk is full.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/shell.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

TEST(BallpainterTest, SaysWhatItCannotWriteAndWritesNoEmptyPicture) {
    const TempDir dir;
    const std::string painter = builtProgram("ballpainter");
    const ShellResult unnamed = runShell(dir.path(), painter + " '' 2>&1");
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_EQ(unnamed.output, "usage: ballpainter FOLDER\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    // A disk of its own, which ends with the namespace. A container may allow no namespace.
    const std::string onADisk = "unshare --map-root-user --mount sh -c 'mount -t tmpfs -o size=200k tmpfs disk && ";
    // A trial mount comes first, so a refusal skips the test instead of failing it.
    const ShellResult refused = runShell(dir.path(), "mkdir disk && " + onADisk + "true' 2>&1");
    if (refused.exitCode != 0) GTEST_SKIP() << "a disk of its own needs a mount namespace: " << refused.output;
    // The mount can be seen only inside its own namespace, so the count of empty files has to run
    // in the same inner shell.
    const ShellResult full =
        runShell(dir.path(), onADisk + painter + " disk/balls 2>&1; echo exit $?; find disk -type f -empty | wc -l'");
    EXPECT_THAT(full.output, testing::MatchesRegex("ballpainter: cannot write disk/balls/[^ ]+\\.png: No space left on "
                                                   "device\nexit 1\n0\n"));
}

}  // namespace
}  // namespace vrillo
