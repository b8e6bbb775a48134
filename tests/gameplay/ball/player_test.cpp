/*
 * Plays runs with a bot and checks how taps turn into jumps, and how the ball moves in the
 * different layouts. Marks and lateness are distances along z; at the starting speed of 5 units
 * per second, a gap of 100 in a song is one second or 5 units. The ball starts its jumps from
 * platform 4, so n jumps bring it to platform 4 + n.
 */
#include <cmath>
#include <string>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "gameplay/ball/input_touch.h"
#include "gameplay/course/animation_cube.h"
#include "support/complaints.h"
#include "support/run_test.h"

namespace vrillo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Ball : public RunTest {
protected:
    void rollTo(float z) {
        waitUntil([this, z] { return ball().z() >= z; });
    }
    void startSteadyRun(int gap = 100) {
        bot.openRun(steadySong(20, gap));
        bot.start();
    }
};

TEST_F(Ball, OnlyAFirstTouchBeginningOnTheLowerHalfIsATap) {
    bot.openRun(steadySong(5));
    std::string sides;
    InputTouch::OnTouchLeft().connect(Owner::game(), [&sides] { sides += 'L'; });
    InputTouch::OnTouchRight().connect(Owner::game(), [&sides] { sides += 'R'; });
    tap(0.2F, 0.9F);
    tap(0.5F, 0.9F);
    // Exactly half the height does not count as the lower half, whereas exactly half the width
    // counts as right.
    tap(0.2F, 0.5F);
    drag({0.5F, 0.2F}, {0.5F, 0.9F});
    step(2);
    // The second finger stays down without being a tap itself, and it keeps the next tap from
    // counting.
    InputQueue::touchDown(1, Screen::size() * 0.9F);
    step();
    tap(0.2F, 0.9F);
    EXPECT_EQ(sides, "LR");
}

TEST_F(Ball, ATapMovesItInTheFrameInWhichItArrivesButNotInTheFirstSecond) {
    startSteadyRun();
    tap();
    EXPECT_FALSE(ball().isJumping);

    rollTo(bot.nextMark().value());
    // The touch is only queued, so that the single step below must both receive it and move the
    // ball.
    RunBot::queueTap();
    step();
    EXPECT_GT(ball().sphere->localPosition().y, 0.1F);
    EXPECT_GT(std::abs(ball().object()->worldPosition().x), 0.1F);
}

TEST_F(Ball, AnEarlyJumpIsStretchedToThePlatformAndOneTooEarlyFallsShort) {
    startSteadyRun();
    // 0.4 seconds early at speed 5 is 2 units before the mark, which still lands. The 3 units
    // further down do not.
    bot.lateness = -0.4F * 5;
    bot.playJumps(3);
    EXPECT_EQ(score(), 3);

    bot.lateness = -0.6F * 5;
    bot.playJumps(1);
    wait(0.3);
    EXPECT_EQ(countGameEvents("GameOver"), 1);
    EXPECT_EQ(score(), 4) << "a jump scores before its landing is judged";
    EXPECT_EQ(ball().sphere->localPosition().y, -5);
}

TEST_F(Ball, ATapDuringAJumpStartsTheNextOneAtTheLanding) {
    startSteadyRun(40);
    rollTo(bot.nextMark().value() + 0.9F);
    tap();
    tap();
    tap();
    // Of the two taps made in the air one is kept, so there are two jumps in all, from platform 4
    // to 6.
    waitUntil([this] { return !ball().isJumping; });
    EXPECT_EQ(countJumps(true) + countJumps(false), 2);
    EXPECT_EQ(run().course.platformRollingOn, 6);
}

TEST_F(Ball, ATapOnTheWayToALateFirstNoteJumpsIntoTheVoidWithoutAnErrorAlsoAfterARestart) {
    const Complaints complaints;
    bot.openRun(songOf({400, 500, 600}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        bot.start();
        // Passes the first second, in which taps are ignored, while the first note is still almost
        // three seconds away.
        wait(1.1);
        tap();
        bot.fall();
        bot.restartRun();
    }
    EXPECT_EQ(countJumps(false), 2);
    EXPECT_THAT(complaints.lines, Not(Contains(HasSubstr("NEXT PLATFORM"))));
}

TEST_F(Ball, APlatformLaidWithoutItsRecordIsAnError) {
    startSteadyRun();
    rollTo(bot.nextMark().value());
    run().course.platformNoteMapping.erase(run().course.platformRollingOn + 1);
    // Listening begins after the set-up, because the expectation allows exactly one line.
    const Complaints complaints;
    RunBot::queueTap();
    step();
    EXPECT_THAT(complaints.lines, ElementsAre(HasSubstr("DOES NOT FIND NEXT PLATFORM: platformOnRollingOn = 4")));
}

TEST_F(Ball, AnUnknownChoiceOfBallPlaysWithTheFirst) {
    Prefs::setInt("prefs_current_ball", 999);
    startSteadyRun();
    bot.playJumps(2);
    EXPECT_NEAR(ball().ballSize, 1, 0.1);
}

TEST_F(Ball, TheFlatLayoutSlidesFromLaneToLane) {
    bot.openRun(steadySong(20));
    // The layout is chosen after the run is opened and before it starts.
    run().vrilloMode = VrilloMode::Flat;
    bot.start();
    bot.playJumps(15);
    const int lane = run().course.platformNoteMapping.at(run().course.platformRollingOn).distanceChannel;
    EXPECT_NEAR(ball().object()->worldPosition().x, 2.5F * static_cast<float>(lane), 1e-3);
    EXPECT_EQ(ball().object()->worldPosition().y, -3);
}

TEST_F(Ball, InTheInverseLayoutAJumpOnlyLeaps) {
    bot.openRun(steadySong(20));
    run().vrilloMode = VrilloMode::VrilloInverse;
    bot.start();
    bot.playJumps(1);
    // Platform 5 is the target of the first jump. It lies over 2 units to the side, while the ball
    // keeps x = 0 and leaps to it.
    const Object next = run().course.find(5)->cube;
    EXPECT_GT(next->worldPosition().x * static_cast<float>(run().course.platformNoteMapping.at(5).direction), 2);
    EXPECT_LT(next->worldPosition().y, -4);
    EXPECT_EQ(ball().object()->worldPosition().x, 0);
    EXPECT_FALSE(ball().shadow->activeSelf());
}

}  // namespace
}  // namespace vrillo
