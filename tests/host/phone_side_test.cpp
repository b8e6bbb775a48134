/*
 * Checks what the game hands to the system around it: links, the clipboard, toasts and the file
 * dialog. PhoneSideTest reads the calls that the test host records instead of carrying them out.
 * FilePickerTest runs real child processes, with small shell scripts standing in for the dialog
 * programs.
 */
#include <chrono>
#include <thread>

#include "economy/adverts/api_ads.h"
#include "engine/platform/platform.h"
#include "host/phone/file_picker.h"
#include "support/game_test.h"
#include "support/scoped_environment.h"

namespace vrillo {
namespace {

using enum PickedFile::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;

using PhoneSideTest = GameTest;

TEST_F(PhoneSideTest, OnlyWebLinksAreOpenedAndAMissingStorePageIsSaid) {
    bootWithoutScene();
    for (const char* link : {"file:///etc/passwd", "--help", "market://details?id=x", "https://example.org/a"}) {
        Platform::openLink(link);
    }
    // The match is exact, so the three links before it must have left no call at all.
    EXPECT_THAT(phoneCalls, ElementsAre(PhoneCall{"openLink", {"https://example.org/a"}}));

    ApiAds::openApplicationPlayStore();
    wait(1);
    EXPECT_EQ(textOf("Toast"), "There is no store page yet");
    // A toast that only informs takes no clicks. It shows one second after the call and is gone
    // after four.
    EXPECT_FALSE(isClickable("Toast/Bubble"));
    wait(3);
    EXPECT_FALSE(isVisible("Toast"));

    host().phoneSide().settings.storePage = "https://example.org/store";
    ApiAds::openApplicationPlayStore();
    EXPECT_EQ(phoneCalls.back(), (PhoneCall{"openLink", {"https://example.org/store"}}));
}

TEST_F(PhoneSideTest, SharingCopiesTheTextAndSaysWhereThePictureIs) {
    bootWithoutScene();
    ApiAds::showToast("An earlier toast");
    Platform::share("I scored 388", dir / "screenshot.png");
    wait(1);
    EXPECT_EQ(phoneCalls.back(), (PhoneCall{"setClipboard", {"I scored 388"}}));
    // Exactly one text may be visible, so the new toast has to replace the earlier one.
    EXPECT_THAT(visibleTexts(), ElementsAre(HasSubstr(dir / "screenshot.png")));
}

TEST_F(PhoneSideTest, APreparedAnswerServesOnePicker) {
    std::vector<PickedFile> answers;
    pick("/music/a song.mp3");
    // Four requests give two answers: the second tap of a frame gets none while the first is
    // pending. The first frame uses up the prepared file, so the second ends as cancelled.
    for (int frame = 0; frame < 2; ++frame) {
        for (int tap = 0; tap < 2; ++tap) {
            Platform::pickFile("", "mp3", Owner::game(), [&](const PickedFile& file) { answers.push_back(file); });
        }
        step();
    }
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[0].path, "/music/a song.mp3");
    EXPECT_EQ(answers[1].outcome, Cancelled);
}

/// The only programs on its path are those that the test installs.
class FilePickerTest : public testing::Test {
protected:
    void install(const std::string& name, const std::string& script) {
        ASSERT_TRUE(writeFile(dir / name, asBytes("#!/bin/sh\n" + script)));
        std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
    }

    static PickedFile ask(const std::string& title = "Song") {
        FilePicker picker(title, "mp3");
        // Sleeps a millisecond between polls and returns only once the dialog has answered.
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (const auto answer = picker.poll()) return *answer;
        }
    }

    // Declared ahead of the search path, which is built from it, and so removed after that has
    // been restored.
    TempDir dir;
    ScopedEnvironment path{"PATH", dir.path()};
    ScopedEnvironment desktop{"XDG_CURRENT_DESKTOP", "GNOME"};
};

TEST_F(FilePickerTest, UsesWhicheverDialogIsInstalled) {
    EXPECT_EQ(ask().outcome, NoPickerInstalled);

    // The script echoes its first argument. The title comes back with its quotes and $(...)
    // untouched, which shows that no shell has read it.
    install("kdialog", R"(echo "/music/$1")");
    EXPECT_EQ(ask("$(false); 'a' b").path, "/music/--title=$(false); 'a' b");

    // Both programs are now installed. Cancelled can only come from zenity, as kdialog would give
    // a path.
    install("zenity", "exit 1");
    EXPECT_EQ(ask().outcome, Cancelled);
}

TEST_F(FilePickerTest, AnOpenDialogBlocksNeitherTheFrameNorTheExit) {
    // The full path is needed because the search path holds only the test folder; exec leaves one
    // process to end, not a shell with a child.
    install("zenity", "exec /bin/sleep 3600");
    FilePicker picker("Song", "mp3");
    EXPECT_FALSE(picker.poll());
}

}  // namespace
}  // namespace vrillo
