/*
 * Sends a copy of an icon's picture along a bent path to a target and ends it in sparks. `fly`
 * builds the copy under the icon's canvas and starts four tweens of equal length on it. When the
 * path is complete, `land` swaps the picture for sparks and only then is `onArrival` called.
 */
#include "economy/rewards/reward_flight.h"

#include <utility>

#include "core/ui/kit/place.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_trail.h"

namespace vrillo {
namespace {

constexpr float TRAIL_ALPHA = 0.8F;
/// Long enough for the trail and the sparks to die away.
constexpr float LINGER_SECONDS = 0.6F;
constexpr int LANDING_SPARKS = 14;

// Hides just the picture, because the trail and the sparks are children of the flyer and need it
// alive for LINGER_SECONDS more.
void land(Object flyer, Color color) {
    flyer->get<Image>()->setEnabled(false);
    // The flight leaves the flyer at `endScale`, which would shrink or swell the sparks under it.
    flyer->setLocalScale(1);
    flyer->addChild("Sparks")->add<UiParticles>(SparkleStyle{.sprite = Sprites::get("icons/sparkle"),
                                                             .color = color,
                                                             .burst = LANDING_SPARKS,
                                                             .lifetime = {0.3F, LINGER_SECONDS}});
    flyer->destroyAfter(LINGER_SECONDS);
}

}  // namespace

void RewardFlight::fly(Owner owner, Object icon, Object target, const Style& style, Action onArrival) {
    const Vec3 start = icon->worldPosition();
    const Vec3 end = target->worldPosition();
    const Object flyer = icon->getInParents<Canvas>()->object()->addChild("Flyer", Place::centre(icon->size()));
    flyer->setWorldPosition(start);
    flyer->setLocalRotation(icon->worldRotation());
    const auto image = icon->get<Image>();
    flyer->add<Image>(image->sprite, image->color);
    const auto trail = flyer->addChild("Trail")->add<UiTrail>(style.trail.withAlpha(TRAIL_ALPHA), style.trailWidth);

    const Tweener tween(owner);
    tween.scale(flyer, style.endScale, style.seconds);
    tween.rotate(flyer, Vec3(0), style.seconds);
    tween.number(trail, trail->width, style.trailWidth * style.endScale, style.seconds);
    // With a bend of {0, 200} the path goes through start + (0, 200), or through end + (0, 200)
    // when `bendsAtTarget` is set.
    tween.path(flyer, {(style.bendsAtTarget ? end : start) + Vec3(style.bend, 0), end}, style.seconds)
        .onComplete([flyer, color = style.trail, onArrival = std::move(onArrival)] {
            land(flyer, color);
            callIfSet(onArrival);
        });
}

}  // namespace vrillo
