/*
 * Drives the settings screen by its sliders and buttons and checks that each change works at once
 * and is still there after a restart. Most tests open the screen without the song book, change
 * something, and go through the shared reopening step, which leaves the screen first. The last
 * test starts from the song book, because it is about where the back key leads.
 */
#include "screens/settings/setting_scene.h"

#include <algorithm>
#include <string_view>

#include <gmock/gmock.h>

#include "core/app/game_system.h"
#include "core/settings/player_settings.h"
#include "core/sound/music_latency.h"
#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "screens/credits/credit_scene.h"
#include "support/game_test.h"
#include "support/songbook_test.h"

namespace vrillo {
namespace {

using testing::Contains;

class Settings : public GameTest {
protected:
    Settings() { bootWithoutScene(); }

    void openSettings() {
        open(SettingScene::SCENE);
        wait(1.5);
    }

    void reopenAfterRestart() {
        click("Back");
        waitSceneGone(SettingScene::SCENE);
        restart();
        openSettings();
    }

    /// Drags from the slider's middle to this fraction of the window's width.
    void slide(std::string_view name, float toX) {
        // World positions count upwards from the middle, drags downwards from the top, both here
        // as parts of the height. A slider a quarter of the height above the middle gives 0.5 -
        // 0.25 = 0.25.
        const float y = 0.5F - object(name)->worldPosition().y / Screen::canvasSize().y;
        drag({0.5F, y}, {toX, y});
    }

    bool clickIsHeard(std::string_view name) {
        wait(1);
        // Drops what was heard before, so only the 0.2 s after the click count. Recording must
        // have been switched on already.
        audio.clear();
        click(name);
        wait(0.2);
        return std::ranges::any_of(audio, [](int sample) { return sample != 0; });
    }
};

TEST_F(Settings, TheLanguageChangesAtOnceAndStays) {
    openSettings();
    EXPECT_EQ(textOf("Language/Value"), "English");
    slide("sliderLanguage", 0.99F);
    EXPECT_EQ(textOf("Header/Title"), "Cài đặt");
    click("flag_german");
    EXPECT_EQ(textOf("Graphics/Value"), "Hoch");
    reopenAfterRestart();
    EXPECT_EQ(textOf("Language/Value"), "Deutsch");
    EXPECT_EQ(textOf("Header/Title"), "Optionen");
}

TEST_F(Settings, TheLatencyStartsAtTheRunsOwnAndSpansItsRange) {
    openSettings();
    EXPECT_EQ(textOf("Latency/Value"), "0.00s");
    // The default of -1 comes back, so opening the screen stores nothing by itself.
    EXPECT_EQ(Prefs::getFloat("music_latency", -1), -1);
    slide("sliderLatency", 0.99F);
    EXPECT_FLOAT_EQ(MusicLatency::current(), 0.5F);
    slide("sliderLatency", 0.01F);
    EXPECT_FLOAT_EQ(MusicLatency::current(), 0.1F);
    // A click in the slider's middle gives the middle of the range from 0.1 to 0.5, which is 0.3.
    // The label reads 0.1 less, 0.20s, just as the initial 0.00s stands for 0.1.
    click("sliderLatency");
    reopenAfterRestart();
    EXPECT_NEAR(MusicLatency::current(), 0.3, 0.002);
    EXPECT_EQ(textOf("Latency/Value"), "0.20s");
}

TEST_F(Settings, LowGraphicsClearTheSky) {
    // Looks the controller up at each call, so it also works on the one made after the restart.
    const auto starlights = [] { return GradientController::instance()->starlightGroup->childCount(); };
    openSettings();
    slide("sliderGraphic", 0.01F);
    EXPECT_EQ(starlights(), 0);
    reopenAfterRestart();
    EXPECT_EQ(textOf("Graphics/Value"), "Low");
    EXPECT_EQ(starlights(), 0);
    slide("sliderGraphic", 0.65F);
    EXPECT_EQ(GameSystem::graphicLevel(), 1);
    EXPECT_GE(starlights(), 15);
}

TEST_F(Settings, TheSwitchesSilenceWhatFollowsThem) {
    openSettings();
    recordAudio();
    // The click that turns the effects off is itself still heard; the next one, on another button,
    // is silent.
    EXPECT_TRUE(clickIsHeard("buttonSoundFx"));
    EXPECT_FALSE(clickIsHeard("buttonMusic"));
    reopenAfterRestart();
    EXPECT_FALSE(PlayerSettings::isMusicOn());
    EXPECT_TRUE(isVisible("buttonSoundFx/iconInactive") && isVisible("buttonMusic/iconInactive"));
    recordAudio();
    EXPECT_TRUE(clickIsHeard("buttonSoundFx"));
}

TEST_F(Settings, TheBackKeyLeavesTheCreditsFirstAndThenHandsBackToTheSongBook) {
    prepareReturningPlayer();
    Scenes::load("Scene/Songbook");
    waitForSongbook(*this);
    click("Settings");
    click("buttonCredits");
    back();
    // The key pressed straight after opening does not close the credits: they are still up two
    // seconds later, and the second press leaves them.
    wait(2);
    EXPECT_THAT(visibleTexts(), Contains("Edvard Grieg"));
    back();
    wait(1.5);
    EXPECT_EQ(textOf("Header/Title"), "Settings");

    open(CreditScene::SCENE);
    back();
    waitSceneGone(CreditScene::SCENE);
    wait(1);
    back();
    waitSceneGone(SettingScene::SCENE);
    // Opening the settings once more shows that the song book takes taps again.
    click("Settings");
    waitScene(SettingScene::SCENE);
}

}  // namespace
}  // namespace vrillo
