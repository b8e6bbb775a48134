/*
 * Puts recording lambdas into the hooks of Upward, then drives GameSystem with frames, pauses and
 * scene loads and compares what was recorded. The hooks are set before the first GameSystem
 * exists, so that nothing it reports at its start is missed. The last test checks how
 * SingletonMono makes and finds its object.
 */
#include "core/app/game_system.h"

#include <string>
#include <vector>

#include "core/app/singleton_mono.h"
#include "core/app/upward.h"
#include "engine/ui/hit_test.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using AppObjects = EngineTest;

struct Receiver : SingletonMono<Receiver> {
    static constexpr const char* TYPE_NAME = "Receiver";
};

TEST_F(AppObjects, EachPauseCountsTheTimeSinceTheLastResume) {
    std::vector<float> played;
    std::string events;
    Upward::usage().addPlayedTime = [&played](float seconds) { played.push_back(seconds); };
    Upward::analytics().logEventAction = [&events](const auto& category, const auto& action) {
        events += category + "=" + action;
    };
    GameSystem::instance();
    // The shorter stay comes second: a count that ran on from the start would give 3.5 there
    // instead of 0.5.
    for (const double stay : {3.0, 0.5}) {
        wait(stay);
        engine->setPaused(true);
        engine->setPaused(false);
    }
    ASSERT_EQ(played.size(), 2U);
    EXPECT_NEAR(played[0], 3, FRAME);
    EXPECT_NEAR(played[1], 0.5, FRAME);
    // Two pauses, yet one event: a second one would be appended to the text.
    EXPECT_EQ(events, "last_scene=Loading");
}

TEST_F(AppObjects, ASceneLoadedTwiceLeavesTheFirstGameSystemAndCountsOneLaunch) {
    int launches = 0;
    Upward::usage().countGameLaunch = [&launches] { ++launches; };
    Scenes::add("Start", addGameSystem);
    Scenes::load("Start");
    step(2);
    const auto first = GameSystem::instance();
    // Loading the scene again adds a second GameSystem, which has to give way without counting a
    // launch. The first one outlives the scene that made it.
    Scenes::load("Start");
    step(2);
    EXPECT_EQ(findComponents<GameSystem>(Search::All), std::vector{first});
    EXPECT_EQ(GameSystem::instance(), first);
    EXPECT_EQ(launches, 1);
}

TEST_F(AppObjects, TheIndicatorBlocksTouchesOnlyWhenAsked) {
    const Vec2 corner(10, 10);
    GameSystem::showIndicator(true, "Wait", false);
    step();
    EXPECT_TRUE(findObject("Loading Indicator/Label"));
    EXPECT_FALSE(isOverUi(corner));

    // Without a text the label of the call before must go as well.
    GameSystem::showIndicator(true, true);
    step();
    EXPECT_FALSE(findObject("Loading Indicator/Label"));
    EXPECT_TRUE(isOverUi(corner));

    GameSystem::showIndicator(false, true);
    step();
    EXPECT_FALSE(isOverUi(corner));
}

TEST_F(AppObjects, ASingletonIsMadeOnceAndFoundAgain) {
    const auto made = Receiver::instance();
    EXPECT_EQ(made->name(), "[@Receiver]");
    EXPECT_EQ(Receiver::instance(), made);

    // Once the old object is gone, a component placed by hand is found, and no new object is made.
    made->object()->destroy();
    step();
    const auto placed = makeObject()->add<Receiver>();
    EXPECT_EQ(Receiver::instance(), placed);
}

}  // namespace
}  // namespace vrillo
