/*
 * Checks how the theme is chosen and how the sky changes with time, combos, jumps and the graphics
 * level. Most colour tests enter a run with known packs, let game time pass and read the result
 * from the platform material and the outer background. The waits add up within a test, so a change
 * to one of them moves every later check in it.
 */
#include <set>

#include "engine/storage/prefs.h"
#include "gameplay/visuals/sky/gradient_controller.h"
#include "gameplay/visuals/sky/sky_graphics.h"
#include "gameplay/visuals/sky/sun_emission.h"
#include "gameplay/visuals/theme_helper.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

// No colour occurs in two of these packs, so one colour read back is enough to tell which pack is
// shown.
constexpr ColorPack RED{{Color::hex(0x400000), Color::hex(0x800000)}, Color::hex(0xFF0000)};
constexpr ColorPack GREEN{{Color::hex(0x004000), Color::hex(0x008000)}, Color::hex(0x00FF00)};
constexpr ColorPack BLUE{{Color::hex(0x000040), Color::hex(0x000080)}, Color::hex(0x0000FF)};
constexpr SkyBackground OUTSIDE{BLACK, WHITE};

class SkyTest : public GameTest {
protected:
    static GradientController& sky() { return *GradientController::instance(); }
    static SkyBackground shown() { return sky().outgameBackground->colors; }

    void enterRun(std::vector<ColorPack> runtimeColors) {
        bootWithoutScene();
        GameSystem::currentTheme() = Themes::Theme1;
        // The controller colours the materials in this list, so platform has to be in it before
        // the colours are applied. The tests then read the current pack from it.
        sky().listPlatformMaterial = {platform};
        sky().setupForTheme({OUTSIDE, std::move(runtimeColors), {BLUE}});
        sky().switchToColorInGame();
    }

    MaterialRef platform = Material::unlit();
};

TEST_F(SkyTest, ThemesAlternateUnlessOneIsStored) {
    std::set<Themes> drawn;
    for (int i = 0; i < 20; ++i) {
        ThemeHelper::initTheme();
        drawn.insert(GameSystem::currentTheme());
    }
    EXPECT_EQ(drawn.size(), 2);

    Prefs::setInt("current_theme_id", 2);
    bootWithoutScene();
    EXPECT_EQ(GameSystem::currentTheme(), Themes::Theme2);
    for (const Themes next : {Themes::Theme1, Themes::Theme2}) {
        ThemeHelper::switchTheme();
        EXPECT_EQ(GameSystem::currentTheme(), next);
        // A switch stores 0 instead of the new theme's id, so the stored 2 no longer decides. The
        // fallback of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(Prefs::getInt("current_theme_id", -1), 0);
    }
}

TEST_F(SkyTest, PacksChangeAfterTenSecondsAndThenEveryEleven) {
    enterRun({RED, GREEN});
    // Either pack may come first, so the order is read from the platform.
    const ColorPack first = platform->color == RED.platform ? RED : GREEN;
    const ColorPack second = platform->color == RED.platform ? GREEN : RED;
    wait(9.9);
    EXPECT_EQ(shown(), first.skyBackground);
    wait(1.1);
    // At 11.0 s red is half way between 1 and 0, since the change began at 10 s and takes two
    // seconds. The next begins at 21 s, so the second pack is still whole at 20.9 s and the first
    // is back at 23.2 s.
    EXPECT_NEAR(platform->color.r, 0.5, 0.03);
    wait(9.9);
    EXPECT_EQ(shown(), second.skyBackground);
    EXPECT_EQ(platform->color, second.platform);
    wait(2.3);
    EXPECT_EQ(platform->color, first.platform);
}

TEST_F(SkyTest, AComboHoldsItsPackAndItsEndBringsTheRunsPackBackAtOnce) {
    enterRun({RED, GREEN});
    const Color before = platform->color;
    sky().switchToComboColor(0);
    EXPECT_EQ(shown(), BLUE.skyBackground);
    wait(30);
    EXPECT_EQ(platform->color, BLUE.platform);

    sky().resetToRuntimeColor();
    // The combo's end starts the longer wait of eleven seconds: nothing has changed at 10.9 s, and
    // at 11.4 s the next change is under way.
    wait(10.9);
    EXPECT_EQ(platform->color, before);
    wait(0.5);
    EXPECT_NE(platform->color, before);
}

TEST_F(SkyTest, ASinglePackStaysAndTheEndOfARunStopsAllChanges) {
    enterRun({RED});
    wait(25);
    EXPECT_EQ(shown(), RED.skyBackground);

    sky().switchToColorInGame();
    wait(5);
    sky().switchToColorSceneResult();
    // Time enough for two changes at eleven seconds each, if the run's timer were still going.
    wait(30);
    EXPECT_EQ(shown(), OUTSIDE);
}

TEST_F(SkyTest, StarlightsAndMeteorsFollowTheGraphicsLevelAndAreNeverDoubled) {
    Prefs::setInt("graphic_level", 0);
    bootWithoutScene();
    wait(21);
    EXPECT_EQ(sky().starlightGroup->childCount() + sky().meteorGroup->childCount(), 0);

    // Three calls in a row have to leave a single set: one has 15 to 29 starlights, while three
    // would have at least 45.
    for (int i = 0; i < 3; ++i) {
        sky().createStarlights();
        sky().createMeteorShower();
    }
    const auto flying = [] {
        int count = 0;
        for (int i = 0; i < sky().meteorGroup->childCount(); ++i) count += sky().meteorGroup->child(i)->activeSelf();
        return count;
    };
    wait(20.1);
    EXPECT_THAT(sky().starlightGroup->childCount(), testing::AllOf(testing::Ge(15), testing::Le(29)));
    EXPECT_THAT(flying(), testing::AnyOf(1, 2));
    wait(200);
    EXPECT_LE(flying(), 4);
    // Made once, when the showers began, and flown again ever since.
    EXPECT_EQ(sky().meteorGroup->childCount(), 4);

    sky().destroyStarLights();
    sky().destroyMeteorShower();
    // Longer than the 20.1 s after which meteors were flying above, so a shower still running
    // would show itself.
    wait(21);
    EXPECT_EQ(sky().starlightGroup->childCount() + sky().meteorGroup->childCount(), 0);
}

TEST_F(SkyTest, AJumpCutsThePulseShortAndASunWithoutRingsStaysAtItsPeak) {
    bootWithoutScene();
    SunEmission& pulse = *findComponent<SunEmission>();
    const auto jump = [] { EventManager::TriggerEvent(PlayerJumpingEvent{}); };
    jump();
    wait(0.1);
    jump();
    // The first pulse would have begun to fall at 0.15 s.
    wait(0.1);
    // This is 0.2 s after the first jump but only 0.1 s after the second, so the sun is still
    // growing. At 0.15 s into the second pulse it peaks at 1.25.
    EXPECT_GT(pulse.sun->localScale().x, 1.2F);
    wait(0.05);
    EXPECT_NEAR(pulse.sun->localScale().x, 1.25F, 0.01F);
    wait(0.55);
    EXPECT_FLOAT_EQ(pulse.sun->localScale().x, 1);
    EXPECT_FLOAT_EQ(pulse.emissions.at(0)->localScale().x, pulse.scaleOfMin);

    // With no rings in the list the sun does not come down again: it is still at 1.25 a second
    // after the jump, where the pulse above was back at 1 after 0.7 s.
    pulse.emissions.clear();
    jump();
    wait(1);
    EXPECT_FLOAT_EQ(pulse.sun->localScale().x, 1.25F);
    EXPECT_FLOAT_EQ(pulse.sunlight->color.a, 1);
}

}  // namespace
}  // namespace vrillo
