/*
 * Moves a ball through two thin gates and reads from a log which ones it entered and left. A step
 * compares the ball's new place with its last one, so a test is a row of moves whose order
 * matters. Rays are tested apart from this, on boxes under a turned parent.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactLog : Component {
    void onTriggerEnter(Object other) override { list.push_back("+" + other->name()); }
    void onTriggerExit(Object other) override { list.push_back("-" + other->name()); }

    std::vector<std::string> list;
};

struct PhysicsTest : EngineTest {
    PhysicsTest() {
        ball->add<SphereCollider>(0.5F);
        for (const auto& [name, z] : {std::pair{"far", 20.0F}, {"near", 10.0F}}) {
            const Object gate = makeObject(name);
            gate->setLocalZ(z);
            gate->add<Trigger>(Vec3(2, 2, 0.1F));
        }
        // Lets the physics see the ball at the origin, from where the first move is measured.
        step();
    }

    std::vector<std::string> moveTo(Vec3 position) {
        ball->setLocalPosition(position);
        step();
        // Empties the log, so that each move returns its own contacts alone.
        return std::exchange(contacts->list, {});
    }

    // Must be declared before contacts, which is initialised from it. Both are ready when the
    // constructor's body runs.
    Object ball = makeObject("ball");
    Handle<ContactLog> contacts = ball->add<ContactLog>();
};

TEST_F(PhysicsTest, ATriggerReportsOnceOnTheWayInAndOnceOnTheWayOut) {
    EXPECT_THAT(moveTo({0, 0, 9.4F}), IsEmpty());
    // The ball's radius is 0.5, so its front is now at 10, the middle of the gate; at 9.4 it was
    // at 9.9.
    EXPECT_THAT(moveTo({0, 0, 9.5F}), ElementsAre("+near"));
    EXPECT_THAT(moveTo({0, 0, 10.5F}), IsEmpty());
    EXPECT_THAT(moveTo({0, 0, 10.6F}), ElementsAre("-near"));
    // The path passes z = 20 at x of about 4.4, beside the far gate.
    EXPECT_THAT(moveTo({9, 0, 30}), IsEmpty());
}

TEST_F(PhysicsTest, NoFrameIsLongEnoughToSkipATriggerButATeleportDoes) {
    // One step covers both gates. They are reported in the order of the path, although the far one
    // was made first.
    EXPECT_THAT(moveTo({0, 0, 500}), ElementsAre("+near", "-near", "+far", "-far"));
    Physics::teleported(ball);
    EXPECT_THAT(moveTo({0, 0, 0}), IsEmpty());
}

TEST_F(PhysicsTest, RaysMeetTurnedAndScaledBoxesNearestFirst) {
    const Object lane = makeObject();
    lane->setLocalEuler({0, 0, 90});
    for (const float depth : {6.0F, 4.0F}) {
        const Object body = lane->addChild("Body");
        // The parent's quarter turn about z takes local -y to world +x, so the bodies stand at x =
        // 6 and x = 4. Their height of 0.3 lies along the ray, which meets the nearer one at 4 -
        // 0.15 = 3.85.
        body->setLocalY(-depth);
        body->setLocalScale({2.2F, 0.3F, 5});
        body->add<BoxCollider>();
    }
    const auto hits = Physics::raycastAll({{0, 1, 2}, {1, 0, 0}, 10});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_NEAR(hits[0].distance, 3.85, 1e-4);
    EXPECT_EQ(Physics::raycast({{0, 1, 2}, {1, 0, 0}, 10})->object, lane->child(1));
    // The boxes reach to z = 2.5, half of their depth of 5.
    EXPECT_FALSE(Physics::raycast({{0, 1, 2.6F}, {1, 0, 0}, 10}));
    EXPECT_FALSE(Physics::raycast({{0, 1, 2}, {1, 0, 0}, 3}));
    lane->setActive(false);
    EXPECT_FALSE(Physics::raycast({{0, 1, 2}, {1, 0, 0}, 10}));
}

}  // namespace
}  // namespace vrillo
