/*
 * Tests the panel that tunes a run while it is being played. Sliders and switches must change the
 * running course, ball and sky at once, and their values must also reach the stored preferences,
 * so that they outlast a restart. A bot plays the run where new platforms are needed to see the
 * effect.
 */
#include "core/app/game_system.h"
#include "devtools/tuning/expansion_settings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "gameplay/ball/player.h"
#include "gameplay/course/animation_cube.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

class TuningPanelTest : public RunTest {
protected:
    void openPanel() {
        open(ExpansionSettings::SCENE);
        wait(0.4);
    }
    // Sets the value directly, without a pointer, so the row need not be within reach of a tap.
    // The panel must be open.
    static void slide(const std::string& row, float value) { object(row + "/Slider")->get<Slider>()->setValue(value); }
    float newestPlatformLength() { return run().course.find(run().course.spawnCount)->length(); }
};

TEST_F(TuningPanelTest, ASliderChangesTheRunningCourseAndClosingLeavesOneSpawner) {
    bot.openRun(steadySong(60, 100));
    bot.start();
    bot.playJumps(2);
    const float before = newestPlatformLength();
    open(ExpansionSettings::SCENE);
    bot.playJumps(1);
    EXPECT_FLOAT_EQ(run().headLength, 0.5F) << "opening alone changes nothing";

    slide("HeadLength", 2);
    // The length is read from the newest platform, so the course must first lay some with the new
    // value.
    bot.playJumps(3);
    // The head grew from 0.5 to 2, which makes a platform 1.5 longer.
    EXPECT_NEAR(newestPlatformLength(), before + 1.5F, 0.05F);
    EXPECT_EQ(textOf("HeadLength/Value"), "2.0");

    slide("BallSize", 60);
    click("Close");
    bot.playJumps(10);
    EXPECT_FALSE(Scenes::isLoaded(ExpansionSettings::SCENE));
    EXPECT_EQ(countJumps(false), 0);
    // Five units a note: one spawner keeps less than two platforms beyond its look-ahead.
    EXPECT_LT(run().course.endOfLastPlatform - ball().z(), GameManagerSetting::platformsSize + 10);
}

TEST_F(TuningPanelTest, ControlsReachTheRunAndTheStore) {
    bot.openRun("Ode to Joy");
    openPanel();
    slide("BallSize", 25);
    // The percentage is added to the full size: 25 gives 1 + 0.25.
    EXPECT_FLOAT_EQ(ball().sphere->localScale().x, 1.25F);
    EXPECT_EQ(textOf("BallSize/Value"), "25%");
    EXPECT_EQ(Prefs::getInt("ballSize"), 25);

    // This moves the tail alone to a loss per second. The head stays with its loss per platform,
    // and the tail's slider for that can no longer be used.
    click("TailPerSecond/Switch");
    EXPECT_TRUE(run().headExpansionDecreaseByPlatform);
    EXPECT_FALSE(run().tailExpansionDecreaseByPlatform);
    EXPECT_EQ(Prefs::getInt("tailExpansionDecreaseByPlatform"), 1);
    EXPECT_FALSE(isClickable("TailPerPlatform/Slider"));
    click("TailPerSecond/Slider");
    EXPECT_GT(run().decrementPerSecondTail, 0);

    click("Starlights/Switch");
    EXPECT_EQ(GradientController::instance()->starlightGroup->childCount(), 0);
    click("Starlights/Switch");
    EXPECT_GT(GradientController::instance()->starlightGroup->childCount(), 0);
}

TEST_F(TuningPanelTest, WithoutARunItStillKeepsItsValues) {
    openPanel();
    slide("HeadLength", 1.24F);
    click("JumpEffect/Switch");
    back();
    waitSceneGone(ExpansionSettings::SCENE);

    restart();
    openPanel();
    // The panel shows one decimal, so 1.24 reads as 1.2.
    EXPECT_EQ(textOf("HeadLength/Value"), "1.2");
    EXPECT_FALSE(GameSystem::instance()->jumpEffect);
}

}  // namespace
}  // namespace vrillo
