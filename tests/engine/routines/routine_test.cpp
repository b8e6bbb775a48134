#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/job.h"
#include "engine/base/time.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;

struct Host : Component {
    Routine noteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::frame());
    }

    Routine everyFrame() {
        for (;;) co_await noteAfter(nextFrame());
    }

    std::vector<std::int64_t> frames;
};

struct RoutineTest : EngineTest {
    Handle<Host> host = makeObject()->add<Host>();
};

TEST_F(RoutineTest, WaitsEndOnTheirFrameAndOnlyRealSecondsIgnoreTheTimeScale) {
    Time::setScale(0.5F);
    host->startRoutine(host->noteAfter(seconds(0.5)));
    host->startRoutine(host->noteAfter(realSeconds(0.5)));
    host->startRoutine(host->noteAfter(nextFixedStep()));
    host->startRoutine(host->noteAfter(nextFrame()));
    wait(2);
    EXPECT_THAT(host->frames, ElementsAre(1, 3, 30, 60));
}

TEST_F(RoutineTest, ARoutineStopsSinglyOrWithItsHost) {
    const RoutineHandle first = host->startRoutine(host->everyFrame());
    const RoutineHandle second = host->startRoutine(host->everyFrame());
    step();
    first.stop();
    step();
    EXPECT_TRUE(second.running());
    host->object()->setActive(false);
    step();
    EXPECT_THAT(host->frames, ElementsAre(1, 1, 2));

    host->object()->setActive(true);
    const RoutineHandle third = host->startRoutine(host->everyFrame());
    host->object()->destroy();
    step(2);
    EXPECT_FALSE(third.running());
}

Routine fail() {
    co_await nextFrame();
    throw std::runtime_error("inner");
}

Routine catchOnceThenFail(int& caught) {
    try {
        co_await fail();
    } catch (const std::runtime_error&) {
        ++caught;
    }
    co_await fail();
    caught = -1;
}

TEST_F(RoutineTest, AnExceptionReachesTheAwaitingRoutineAndThenTheLog) {
    int caught = 0;
    host->startRoutine(catchOnceThenFail(caught));
    step(3);
    EXPECT_EQ(caught, 1);
    EXPECT_THAT(takeExceptions(), ElementsAre("inner"));
}

Routine loadThenCompute(int& result) {
    co_await Scenes::loadAdditive("A");
    Job<int> job([loaded = Scenes::isLoaded("A")](std::stop_token) { return loaded ? 42 : -1; });
    co_await job;
    result = job.take();
}

TEST_F(RoutineTest, ARoutineAwaitsALoadAndBackgroundWork) {
    Scenes::add("A", [](Object) {});
    int result = 0;
    host->startRoutine(loadThenCompute(result));
    step(2);
    EXPECT_EQ(result, 42);
}

}  // namespace
}  // namespace vrillo
