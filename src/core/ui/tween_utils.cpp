/*
 * Starts one tween per object through a shared helper, to which the two public functions hand only
 * the kind of change. The helper spaces the starts by `timeDelay` and ties the callback to the
 * tween that ends last.
 */
#include "core/ui/tween_utils.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace vrillo::TweenUtils {
namespace {

template <class Start>
void stagger(const std::vector<Object>& objects, Ease easing, bool from, Action callback, Start start) {
    Tween last;
    float delay = 0;
    for (const Object object : objects) {
        last = start(object).relative().ease(easing).delay(delay).onStart([object] { object->setActive(true); });
        if (from) last.from();
        // Three objects start at 0, 0.15 and 0.3 s, and the last arrives at 0.6 s.
        delay += timeDelay;
    }
    // As the tweens are equally long, the one with the longest delay ends last.
    last.onComplete(std::move(callback));
}

}  // namespace

void scaleObjects(Owner owner, const std::vector<Object>& objects, float amount, Ease easing, bool from,
                  Action callback) {
    stagger(objects, easing, from, std::move(callback),
            [&](Object object) { return Tweener(owner).scale(object, amount, timeEffect); });
}

void moveObjects(Owner owner, const std::vector<Object>& objects, float distance, Ease easing, bool from,
                 Action callback) {
    stagger(objects, easing, from, std::move(callback),
            [&](Object object) { return Tweener(owner).moveX(object, distance, timeEffect); });
}

}  // namespace vrillo::TweenUtils
