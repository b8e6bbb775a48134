// The starlights and meteors of the `GradientController`.

#include "engine/base/screen.h"
#include "gameplay/visuals/sky/gradient_controller.h"

namespace vrillo {
namespace {

// The random traits of one flight, drawn when it is made. Members are initialised in the order
// they are declared, so reordering the fields also changes which draw goes to which trait.
struct Meteor {
    /// Seconds between showers.
    static constexpr float timeToAppear = 20;
    static constexpr int MOST_A_SHOWER = 2;
    /// A meteor waits at most one shower's time and then flies for less, so no more than two showers overlap.
    static constexpr int MOST_IN_THE_SKY = 2 * MOST_A_SHOWER;

    explicit Meteor(RandomStream& random)
        : delay(random.range(0.0F, timeToAppear)),
          scale(random.range(0.2F, 0.6F)),
          rotation(random.range(20.0F, 40.0F)),
          position(Screen::canvasSize() * Vec2(0.51F, random.range(-0.1F, 0.7F)), 0) {}

    float delay;
    float scale;
    float rotation;
    Vec3 position;
};

}  // namespace

void GradientController::createStarlights() {
    // A group that already has stars is left as it is, so repeated calls don't pile up more.
    if (starlightGroup->childCount() > 0) return;
    starlightGroup->setActive(true);
    for (int left = random_.range(15, 30); left > 0; --left) {
        const Object star = Resources::instantiate("Starlight", starlightGroup);
        star->setLocalScale(random_.range(0.2F, 0.6F));
        const Vec2 spot{random_.range(-0.5F, 0.5F), random_.range(-0.5F, 0.5F)};
        star->setLocalPosition(Vec3(spot * Screen::canvasSize(), 0));
    }
}

void GradientController::destroyStarLights() {
    starlightGroup->destroyChildren();
    starlightGroup->setActive(false);
}

void GradientController::createMeteorShower() {
    if (!coroutineMeteorShower_.running()) coroutineMeteorShower_ = startRoutine(coroutineCreateMeteorShower());
}

void GradientController::destroyMeteorShower() {
    if (!coroutineMeteorShower_.running()) return;
    coroutineMeteorShower_.stop();
    meteorGroup->destroyChildren();
    meteorGroup->setActive(false);
}

Routine GradientController::coroutineCreateMeteorShower() {
    meteorGroup->setActive(true);
    // Tops the group up to four resting meteors, counting those already there.
    while (meteorGroup->childCount() < Meteor::MOST_IN_THE_SKY) {
        instantiate(meteorPrefab, meteorGroup, "Meteor")->setActive(false);
    }
    while (true) {
        co_await seconds(Meteor::timeToAppear);
        // The upper bound is exclusive, so a shower has one or two meteors.
        for (int left = random_.range(1, Meteor::MOST_A_SHOWER + 1); left > 0; --left) createMeteor();
    }
}

/// The sky makes its meteors when the showers begin, and each flies again once it has flown.
Object GradientController::takeMeteor() {
    for (int i = 0; i < meteorGroup->childCount(); ++i) {
        const Object meteor = meteorGroup->child(i);
        // A meteor that still waits for its delay is active too, so it can't be taken twice.
        if (meteor->activeSelf()) continue;
        // The last flight left the streak far to the left, so it goes back to its start before it
        // shows again.
        meteor->child(0)->setLocalX(0);
        meteor->setActive(true);
        return meteor;
    }
    return instantiate(meteorPrefab, meteorGroup, "Meteor");
}

void GradientController::createMeteor() {
    const Meteor meteor(random_);
    const Object copy = takeMeteor();
    copy->setLocalPosition(meteor.position);
    copy->setLocalEuler({0, 0, meteor.rotation});
    copy->setLocalScale(meteor.scale);
    // The streak moves in its parent's scaled space, so the distance is divided by the scale. At
    // 0.5 it travels 5 canvas widths locally, which are 2.5 on the canvas. The parent's rotation
    // slants the path.
    tween()
        .moveX(copy->child(0), -2.5F * Screen::canvasSize().x / meteor.scale, random_.range(3.5F, 6.0F))
        .ease(Ease::Linear)
        .delay(meteor.delay)
        .onComplete([copy] { copy->setActive(false); });
}

}  // namespace vrillo
