/*
 * Opens a demonstration scene in a running game and checks clicks, sound, dialog blocking and the
 * cost of a frame.
 */
#include "support/showcase.h"

#include <algorithm>

#include "support/allocations.h"
#include "support/game_test.h"

namespace vrillo {
namespace {

struct ShowcaseTest : GameTest {
    // The game starts without a scene, so the showcase can be registered before it is opened.
    ShowcaseTest() {
        bootWithoutScene();
        Scenes::add("Showcase", buildShowcase);
        open("Showcase");
    }
};

TEST_F(ShowcaseTest, AFarRowSoundsAndOpensADialogThatBlocksTheList) {
    recordAudio();
    wait(0.2);
    // Silence up to here ties the later peak to the click.
    EXPECT_TRUE(std::all_of(audio.begin(), audio.end(), [](int sample) { return sample == 0; }));

    click("Row 41/Play");
    wait(0.2);
    EXPECT_GT(*std::max_element(audio.begin(), audio.end()), 1000);
    EXPECT_FALSE(isClickable("Row 41/Play"));
    click("Claim");
    EXPECT_TRUE(isClickable("Row 41/Play"));
}

TEST_F(ShowcaseTest, AnIdleFrameAllocatesNothingAndIsAFewDrawCalls) {
    const auto frame = [this] {
        step();
        return host().renderer().prepare();
    };
    // Some frames run first, so that one-time allocations are over before the count is taken.
    for (int i = 0; i < 10; ++i) frame();
    const std::size_t before = allocationCount();
    const FrameStats stats = frame();
    EXPECT_EQ(allocationCount(), before);
    EXPECT_LE(stats.drawCalls, 30);
}

}  // namespace
}  // namespace vrillo
