#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abuse/lived_in_profile.h"
#include "core/localisation/phrase.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"
#include "host/script/targets.h"
#include "music/catalogue/song_data.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;

/// A song file of the catalogue that cannot be read or is cut short is fetched or copied again before the song is
/// played. An imported song's note file that cannot be read is said so, in the song book's preview or when its run
/// would begin. Its audio, which cannot be fetched again, gives a run without that music when it is cut short or cannot
/// be read, and a toast that says so.
class CutSongTest : public LivedInProfileTest {
protected:
    /// Gives whether the error dialog came up.
    bool playAndSeeWhetherItIsRefused(const std::string& songId) {
        if (!Scenes::isLoaded(SceneHelper::SN_DIALOG)) click(songId + "/Play");
        waitUntil([] { return findComponent<GameManager>() || Scenes::isLoaded(SceneHelper::SN_DIALOG); });
        wait(1);
        return Scenes::isLoaded(SceneHelper::SN_DIALOG) && !textOf("Dialog/Title").empty();
    }

    bool toasted(const std::string& text) const {
        return std::ranges::find(phoneCalls, PhoneCall{"showToast", {text}}) != phoneCalls.end();
    }
};

TEST_F(CutSongTest, TheGameStartsAndMendsOrSaysWhatItCannotPlay) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(dataDir())) {
        if (file.extension() == ".mp3" || file.extension() == ".mid") files.push_back(fs::relative(file, dataDir()));
    }
    int tried = 0;
    int mended = 0;
    for (const fs::path& file : files) {
        for (const double kept : {0.0, 0.5}) {
            SCOPED_TRACE(fmt::format("{} cut to {}", file.string(), kept));
            startAgainFromTheLivedInProfile();
            const auto whole = readFile(dataDir() / file);
            fs::resize_file(dataDir() / file, static_cast<std::uintmax_t>(whole->size() * kept));
            boot();
            waitForSongbook(*this);
            // The season's songs are played from the challenge screen, and locked songs not at all; for them the start
            // is what counts.
            const std::string songId = file.stem().string();
            if (file.has_parent_path() || activeObjectsNamed(songId + "/Play").empty()) {
                quit();
                continue;
            }
            const bool notes = file.extension() == ".mid";
            const bool imported = songId.starts_with(SongData::IMPORTED_ID_PREFIX);
            EXPECT_EQ(playAndSeeWhetherItIsRefused(songId), imported && notes);
            if (!imported) {
                EXPECT_TRUE(readFile(dataDir() / file) == whole);
                wait(2);
                EXPECT_EQ(countPhoneCalls("showToast"), 0);
                ++mended;
            } else if (!notes) {
                waitUntil([this] { return countPhoneCalls("showToast") > 0; });
                EXPECT_TRUE(toasted(tr(kept == 0 ? "music_unreadable"_phrase : "music_cut_short"_phrase)));
            }
            ++tried;
            quit();
        }
    }
    EXPECT_GE(tried, 8) << "the notes and the audio of an imported and a downloaded song, each cut to two lengths";
    EXPECT_GE(mended, 4) << "the notes and the audio of a downloaded song, each cut to two lengths";
}

}  // namespace
}  // namespace vrillo
