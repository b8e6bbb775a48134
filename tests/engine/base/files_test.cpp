/*
 * Tries writing, reading and joining names to a folder, mostly on real files in a temporary
 * folder.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace vrillo {
namespace {

TEST(Files, AWriteMakesItsFolderAndReplacesTheFileWhole) {
    const TempDir dir;
    ASSERT_TRUE(writeFile(dir / "a/b.txt", asBytes("a long first text")));
    ASSERT_TRUE(writeFile(dir / "a/b.txt", asBytes("short")));
    EXPECT_EQ(readTextFile(dir / "a/b.txt"), "short");
    // A helper file left beside b.txt would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "a"), {}), 1);
}

TEST(Files, FailuresAreReported) {
    const TempDir dir;
    ASSERT_TRUE(writeFile(dir / "file", {}));
    // A plain file stands where a folder is needed.
    EXPECT_FALSE(writeFile(dir / "file/below", asBytes("x")));
    EXPECT_FALSE(readFile(dir / "missing"));
    EXPECT_FALSE(readFile(dir.path()));
}

TEST(Files, ANameCannotLeadOutsideItsFolder) {
    for (const char* name : {"", "..", "../x", "a/../../x", "/etc/passwd"})
        EXPECT_FALSE(pathInside("/d", name)) << name;
    // Three dots within a name are no step upwards, unlike a part that is just two.
    EXPECT_EQ(pathInside("/d", "a/Für Elise...mid"), "/d/a/Für Elise...mid");
}

}  // namespace
}  // namespace vrillo
