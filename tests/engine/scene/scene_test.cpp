#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/base/state.h"
#include "support/engine_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Calls {
    std::vector<std::string> list;
};

std::vector<std::string> takeCalls() {
    return std::exchange(state<Calls>().list, {});
}

struct Recorder : Component {
    void note(const char* call) const { state<Calls>().list.push_back(label + call); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::string label;
};

struct Counter : Component {
    void onFrame() override { ++frames; }
    std::unique_ptr<Component> copy() const override { return std::make_unique<Counter>(*this); }

    int frames = 0;
};

using SceneTest = EngineTest;

TEST_F(SceneTest, AComponentGetsItsCallsInOrderAndGoesAtTheEndOfTheFrame) {
    const Object object = makeObject();
    const auto recorder = object->add<Recorder>();
    step();
    EXPECT_THAT(takeCalls(), ElementsAre("create", "enable", "start", "frame", "late"));

    object->setActive(false);
    step();
    object->setActive(true);
    EXPECT_THAT(takeCalls(), ElementsAre("disable", "enable"));

    object->destroy();
    EXPECT_TRUE(recorder);
    step();
    EXPECT_THAT(takeCalls(), ElementsAre("frame", "late", "disable", "destroy"));
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
}

TEST_F(SceneTest, ATemplateIsWiredBeforeItsComponentsComeToLife) {
    const Object made = instantiate(
        [](Object root) {
            root->add<Recorder>()->label = "wired ";
            const Object hidden = root->addChild("Hidden");
            hidden->add<Recorder>()->label = "hidden ";
            hidden->setActive(false);
        },
        Scenes::mainRoot());
    EXPECT_THAT(takeCalls(), ElementsAre("wired create", "wired enable"));
    made->find("Hidden")->setActive(true);
    EXPECT_THAT(takeCalls(), ElementsAre("hidden create", "hidden enable"));
}

TEST_F(SceneTest, AHandleStaysDeadWhenItsSlotIsReusedAndInTheNextGame) {
    const Object first = makeObject();
    first->destroy();
    step();
    const Object second = makeObject();
    EXPECT_FALSE(first);
    EXPECT_THROW(first->name(), std::logic_error);

    state<Calls>().list.emplace_back("left over");
    restart();
    makeObject();
    EXPECT_FALSE(second);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(SceneTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
    struct Failing : Component {
        void onFrame() override { throw std::runtime_error("broken"); }
    };
    makeObject()->add<Failing>();
    const auto counter = makeObject()->add<Counter>();
    step(2);
    EXPECT_EQ(counter->frames, 2);
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(SceneTest, ALoadReplacesEverySceneButNotTheSurvivors) {
    Scenes::add("A", [](Object root) {
        root->addChild("Mortal");
        Scenes::keepAcrossLoads(root->addChild("Survivor"));
    });
    Scenes::add("B", [](Object root) { root->addChild("Panel")->addChild("Icon")->tag = "Mark"; });
    Scenes::load("A");
    Scenes::loadAdditive("B");
    EXPECT_FALSE(Scenes::isLoaded("A"));
    step();
    EXPECT_TRUE(findObject("Mortal"));
    EXPECT_EQ(findObject("Panel/Icon"), findObjectWithTag("Mark"));

    const SceneLoad unknown = Scenes::load("Nowhere");
    step();
    EXPECT_TRUE(unknown.done() && !unknown.root() && Scenes::isLoaded("A"));

    Scenes::load("B");
    step();
    EXPECT_FALSE(findObject("Mortal"));
    EXPECT_TRUE(findObject("Survivor"));
    EXPECT_EQ(Scenes::roots().size(), 2U);
}

TEST_F(SceneTest, AnOpenerReachesItsOwnCopyBeforeItStarts) {
    Scenes::add("Dialog", [](Object root) { root->add<Recorder>(); });
    const SceneLoad first = Scenes::loadAdditive("Dialog");
    const SceneLoad second = Scenes::loadAdditive("Dialog");
    first.then<Recorder>(Owner::game(), [](Handle<Recorder> dialog) { dialog->label = "first "; });
    second.then<Recorder>(Object(), [](Handle<Recorder> dialog) { dialog->label = "orphan "; });
    step();
    EXPECT_THAT(takeCalls(),
                ElementsAre("create", "enable", "create", "enable", "first start", "start", "first late", "late"));

    Scenes::unloadSceneOf(first.root());
    step();
    EXPECT_FALSE(first.root());
    EXPECT_TRUE(second.root());
}

TEST_F(SceneTest, TransformsNestAndSurviveAChangeOfParent) {
    const Object rig = makeObject();
    rig->setLocalEuler({0, 0, 90});
    rig->setLocalScale(2);
    const Object ball = rig->addChild("Ball");
    ball->setLocalPosition({0, -3, 1});
    EXPECT_LT(glm::distance(ball->worldPosition(), Vec3(6, 0, 2)), 1e-5);

    ball->setParent(makeObject(), Keep::World);
    EXPECT_LT(glm::distance(ball->localPosition(), Vec3(6, 0, 2)), 1e-5);
    EXPECT_NEAR(ball->localEuler().z, 90, 1e-3);
    EXPECT_EQ(ball->localScale(), Vec3(2));

    ball->setLocalEuler({20, 300, 135});
    EXPECT_LT(glm::distance(ball->localEuler(), Vec3(20, 300, 135)), 1e-3);
}

TEST_F(SceneTest, AnAnchoredRectangleFollowsItsParent) {
    const Object panel = makeObject();
    panel->setSize({400, 200});
    const Object bar = panel->addChild(
        "Bar",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5F, 1}, .position = {0, -10}, .sizeDelta = {-40, 50}});
    EXPECT_EQ(bar->worldRect(), (Rect{{-180, 40}, {180, 90}}));
    panel->setSize({600, 400});
    EXPECT_EQ(bar->localPosition(), Vec3(0, 190, 0));
    EXPECT_EQ(bar->size(), Vec2(560, 50));
}

TEST_F(SceneTest, ACloneLivesOnItsOwn) {
    const Object original = makeObject();
    original->addChild("Child")->add<Counter>();
    step(2);
    const Object copy = original->clone(Scenes::mainRoot());
    original->destroy();
    step(3);
    EXPECT_EQ(copy->find("Child")->get<Counter>()->frames, 5);
}

TEST_F(SceneTest, ASubscriptionEndsWithItsOwnerOrDuringACall) {
    Signal<int> signal;
    const Object first = makeObject();
    const Object second = makeObject();
    std::vector<int> heard;
    signal.connect(first, [&](int value) {
        heard.push_back(value);
        signal.disconnect(second);
        signal.connect(second, [&](int later) { heard.push_back(-later); });
    });
    signal.connect(second, [&](int) { heard.push_back(0); });
    signal(1);
    first->destroy();
    step();
    signal(2);
    EXPECT_THAT(heard, ElementsAre(1, -2));
}

}  // namespace
}  // namespace vrillo
