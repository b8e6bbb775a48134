/*
 * Queues raw finger and key events, then steps frames and looks at what the game gets to see. A
 * touch shows one phase a frame, so events that come faster must be merged or spread over later
 * frames.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// Of the first touch, frame by frame, until there is none.
    std::vector<TouchPhase> phases() {
        std::vector<TouchPhase> seen;
        // Steps before it looks, because queued events show up with a step. A touch that is not
        // lifted or cancelled would keep this loop running.
        for (step(); !Input::touches().empty(); step()) seen.push_back(Input::touches().front().phase);
        return seen;
    }
};

TEST_F(InputTest, TapsShorterThanAFrameAreNotLost) {
    for (int tap = 0; tap < 2; ++tap) {
        InputQueue::touchDown(0, {10, 10});
        InputQueue::touchMove(0, {11, 10});
        InputQueue::touchUp(0, {12, 10});
    }
    EXPECT_THAT(phases(), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndDoNotHoldBackAnotherFinger) {
    InputQueue::touchDown(0, {10, 10});
    InputQueue::touchMove(0, {20, 10});
    InputQueue::touchMove(0, {20, 40});
    InputQueue::touchDown(1, {99, 99});
    step();
    ASSERT_EQ(Input::touches().size(), 2U);
    step();
    // Two moves of one frame arrive as their sum, (10, 0) + (0, 30). The first step showed the
    // touch going down.
    EXPECT_EQ(Input::touches()[0].delta, Vec2(10, 30));
    EXPECT_EQ(Input::touches()[1].phase, Stationary);

    InputQueue::cancelTouches();
    EXPECT_THAT(phases(), ElementsAre(Cancelled));
}

TEST_F(InputTest, AJumpKeyTouchesTheLowerHalfButIsNoPointer) {
    InputQueue::jumpKey(0, true);
    step();
    ASSERT_EQ(Input::touches().size(), 1U);
    EXPECT_LT(Input::touches()[0].position.y, Screen::size().y / 2);
    EXPECT_TRUE(Input::pointers().empty());
}

}  // namespace
}  // namespace vrillo
