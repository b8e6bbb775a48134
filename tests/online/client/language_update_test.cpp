/*
 * Loads a language file from a file URL and checks that phrase and revision are taken over.
 */
#include "online/client/language_update.h"

#include "core/localisation/phrase.h"
#include "engine/base/files.h"
#include "engine/net/url.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

using NewerLanguageFile = GameTest;

TEST_F(NewerLanguageFile, IsFetchedAndShownButOnlyIntoItsFolder) {
    bootWithoutScene();
    ASSERT_TRUE(writeFile(dir / "newer.txt", asBytes("ok = Fine")));
    for (const char* code : {"../out", "en"})
        LanguageUpdate::loadNewLanguageFile(code, Url::fromPath(dir / "newer.txt"), 3);
    waitUntil([] { return tr("ok"_phrase) == "Fine"; });
    EXPECT_EQ(Prefs::getInt("KEY_REVISION_LANGUAGE_EN"), 3);
    // In upper case and read as a path from a folder inside the data directory, `../out` would end
    // up here.
    EXPECT_FALSE(fileExists(dataDir() / "OUT.txt"));
}

}  // namespace
}  // namespace vrillo
