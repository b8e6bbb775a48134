/*
 * Makes small images at `origin`, sends them in a curve to a part of the HUD and destroys them
 * after they land. `makeSeed` gives a shrunken, transparent image, `fly` grows and moves it, and
 * each flight adds its own ending, such as the caller's action or a payout of diamonds. `origin`
 * and `seedColor` are read when a seed is made, so they must be set beforehand, and a later change
 * doesn't reach seeds in flight.
 */
#include "gameplay/hud/seed_flights.h"

#include <utility>

#include "engine/base/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_trail.h"

namespace vrillo {
namespace {

constexpr float SEED_SCALE = 0.2F;
constexpr float DIAMOND_SEED_SCALE = 0.1F;
constexpr float GROW_SECONDS = 0.5F;
constexpr int DIAMONDS_PER_STAR = 2;

Vec3 centreOf(Object target) {
    return {target->worldRect().centre(), 0};
}

}  // namespace

Handle<Image> SeedFlights::makeSeed(const Template& prefab, float scale) {
    const Object seed = instantiate(prefab, object(), "Seed");
    seed->setWorldPosition(origin);
    seed->setLocalScale(scale);
    const auto image = seed->get<Image>();
    image->color.a = 0;
    return image;
}

Handle<Image> SeedFlights::makeSpark() {
    const auto spark = makeSeed(progressSeedPrefab, SEED_SCALE);
    spark->color = seedColor.withAlpha(0);
    // A reference, so that the assignment below recolours the trail itself.
    Color& trail = spark->object()->getInChildren<UiTrail>()->color;
    trail = seedColor.withAlpha(trail.a);
    tween().fade(spark, 0.8F, 0.1F);
    return spark;
}

float SeedFlights::flightSeconds() {
    return random_.range(0.8F, 1.2F);
}

Tween SeedFlights::fly(Object seed, Object target, float scale, float duration) {
    // Parts of the canvas: on one of 1000 by 2000 the path first swings up to 440 units to either
    // side and rises by 400 to 800.
    const Vec2 swing{2 * random_.range(-0.22F, 0.22F), random_.range(0.2F, 0.4F)};
    const Vec3 via = seed->worldPosition() + Vec3(swing * Screen::canvasSize(), 0);
    tween().scale(seed, scale, GROW_SECONDS);
    // The target's centre is read once, at the start, so a target that moves afterwards isn't
    // followed.
    return tween().path(seed, {via, centreOf(target)}, duration).ease(Ease::OutSine);
}

void SeedFlights::flyToProgress(Object knob, Action onArrival) {
    const Object seed = makeSpark()->object();
    fly(seed, knob, 1, flightSeconds()).onComplete([seed, onArrival = std::move(onArrival)] {
        seed->destroyAfter(0.3F);
        onArrival();
    });
}

void SeedFlights::flyToScore(Object score) {
    const auto spark = makeSpark();
    fly(spark->object(), score, 1, flightSeconds()).onComplete([this, spark] {
        tween().fade(spark, 0, 0.5F).onComplete([spark] { spark->object()->destroy(); });
    });
}

void SeedFlights::flyToStar(Object star, Object diamondIcon, Action onArrival) {
    const auto image = makeSeed(starSeedPrefab, SEED_SCALE);
    const Object seed = image->object();
    tween().fade(image, 1, 0.2F);
    // Drawn once and shared, since a second call would give another random time and the diamonds
    // would no longer appear as the star lands.
    const float flight = flightSeconds();
    fly(seed, star, 1, flight).onComplete([this, seed, onArrival = std::move(onArrival)] {
        onArrival();
        shrinkAway(seed);
    });
    // Sent now to wait unseen at the star, so that its arrival in the middle of the run makes nothing.
    payOut(star, diamondIcon, flight);
}

// Keeps the diamonds transparent at the star until `delay` has passed, then sends them off one
// after the other. With a delay of 1 second the first travels from 1.0 to 2.0 and the second from
// 1.3 to 2.3.
void SeedFlights::payOut(Object star, Object diamondIcon, float delay) {
    for (int i = 0; i < DIAMONDS_PER_STAR; ++i) {
        const auto image = makeSeed(diamondSeedPrefab, DIAMOND_SEED_SCALE);
        const Object seed = image->object();
        // Replaces the position from `makeSeed`, which is where the ball's seeds start.
        seed->setWorldPosition(centreOf(star));
        tween().fade(image, 1, 0.2F).delay(delay);
        tween().scale(seed, 0.6F, GROW_SECONDS).delay(delay);
        tween()
            .moveWorld(seed, centreOf(diamondIcon), 1)
            .delay(delay + 0.3F * static_cast<float>(i))
            .onComplete([this, seed] { shrinkAway(seed); });
    }
}

void SeedFlights::flyToDiamonds(Object diamondIcon) {
    const auto image = makeSeed(diamondSeedPrefab, DIAMOND_SEED_SCALE);
    tween().fade(image, 1, 0.2F);
    fly(image->object(), diamondIcon, 0.8F, flightSeconds()).onComplete([this, image] {
        tween().scale(image->object(), 0.6F, 0.3F);
        tween().fade(image, 0, 0.5F).onComplete([image] { image->object()->destroy(); });
    });
}

void SeedFlights::shrinkAway(Object seed) {
    tween().scale(seed, 0.1F, 0.5F).onComplete([seed] { seed->destroy(); });
}

void SeedFlights::warmUp() {
    tween().delay(0.1F, [this] {
        const Object seed = makeSpark()->object();
        // Hides the whole trial flight: `makeSpark` fades the image itself in to 0.8, so its own
        // alpha wouldn't keep it unseen.
        seed->add<CanvasGroup>(0.0F);
        fly(seed, object(), 1, flightSeconds()).onComplete([seed] { seed->destroy(); });
    });
}

}  // namespace vrillo
