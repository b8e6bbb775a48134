/*
 * Gives the summary's parts their shared entrances and exits: scaling for single objects, sliding
 * for groups.
 */
#include "screens/summary/summary_motions.h"

#include <utility>

#include "core/ui/tween_utils.h"
#include "engine/base/screen.h"

namespace vrillo {
namespace {

constexpr float TINY = 0.01F;

}  // namespace

Tween SummaryMotions::growIn(Owner owner, Object object, float seconds) {
    object->setActive(true);
    object->setLocalScale(TINY);
    return Tweener(owner).scale(object, 1, seconds);
}

Tween SummaryMotions::shrinkAway(Owner owner, Object object, float seconds) {
    // A `growIn` that is still running would pull the scale the other way.
    Tweens::killOn(object);
    return Tweener(owner).scale(object, TINY, seconds).ease(Ease::InQuad).onComplete([object] {
        object->setActive(false);
    });
}

void SummaryMotions::slideIn(Owner owner, const std::vector<Object>& objects, Action onComplete) {
    // The flag marks an entrance: objects come from one canvas width to the right, and `slideOut`
    // sends them the same distance to the left.
    TweenUtils::moveObjects(owner, objects, Screen::canvasSize().x, Ease::OutQuad, true, std::move(onComplete));
}

void SummaryMotions::slideOut(Owner owner, const std::vector<Object>& objects, Action onComplete) {
    for (const Object object : objects) Tweens::killOn(object);
    TweenUtils::moveObjects(owner, objects, -Screen::canvasSize().x, Ease::InQuad, false, std::move(onComplete));
}

}  // namespace vrillo
