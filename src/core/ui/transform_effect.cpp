/*
 * Moves panels into and out of view, by a zoom with a fade or by a slide through the top. Each
 * effect starts its tweens on all the panels at once and returns the last one, which stands for
 * the whole set because they all run for `SECONDS`.
 */
#include "core/ui/transform_effect.h"

#include <algorithm>

#include "core/ui/canvas_group_of.h"
#include "core/util/device.h"
#include "engine/scene/component.h"

namespace vrillo::TransformEffect {
namespace {

constexpr float ZOOMED_OUT_SCALE = 0.4F;
// Where the lower edge of a panel waits, from the centre of the reference canvas.
constexpr float WAITING_EDGE = 1100;
constexpr float MATCHED_WAITING_EDGE = 100 + Device::refHeight / 2;

template <class Start>
iTransform startEach(const Panels& panels, Start start) {
    Tween last;
    for (const Object panel : panels) last = start(panel, Tweener(panel));
    return iTransform(last);
}

/// On a tall screen the usual edge would still be in view.
float waitingY(Object panel, float edge) {
    // A panel 600 high waits with its centre at 1100 + 300 = 1400, or at 1500 when the canvas is
    // 2400 high.
    return std::max(edge, Device::get().expandedHeight / 2) + panel->height() / 2;
}

iTransform slideDownFrom(const Panels& panels, float edge) {
    return startEach(panels, [edge](Object panel, Tweener tween) {
        // The panel jumps to its waiting place at once and comes to rest at local y 0, whatever
        // its y was before.
        panel->setLocalY(waitingY(panel, edge));
        return tween.moveY(panel, 0, SECONDS);
    });
}

iTransform slideUpTo(const Panels& panels, float edge) {
    return startEach(panels, [edge](Object panel, Tweener tween) {
        return tween.moveY(panel, waitingY(panel, edge), SECONDS).ease(Ease::InQuad);
    });
}

}  // namespace

iTransform zoomAndFadeIn(const Panels& panels) {
    return startEach(panels, [](Object panel, Tweener tween) {
        // With `from`, the given value is the start and the panel's present one the goal, so alpha
        // and scale must be at their resting values when this is called.
        tween.fade(canvasGroupOf(panel), 0, SECONDS).ease(Ease::Linear).from();
        return tween.scale(panel, ZOOMED_OUT_SCALE, SECONDS).ease(Ease::OutBack).from();
    });
}

iTransform zoomAndFadeOut(const Panels& panels) {
    return startEach(panels, [](Object panel, Tweener tween) {
        tween.fade(canvasGroupOf(panel), 0, SECONDS).ease(Ease::Linear);
        return tween.scale(panel, ZOOMED_OUT_SCALE, SECONDS).ease(Ease::InBack);
    });
}

iTransform slideDown(const Panels& panels) {
    return slideDownFrom(panels, WAITING_EDGE);
}

iTransform slideUp(const Panels& panels) {
    return slideUpTo(panels, WAITING_EDGE);
}

iTransform slideDownForCanvasMatchedWidth(const Panels& panels) {
    return slideDownFrom(panels, MATCHED_WAITING_EDGE);
}

iTransform slideUpForCanvasMatchedWidth(const Panels& panels) {
    return slideUpTo(panels, MATCHED_WAITING_EDGE);
}

}  // namespace vrillo::TransformEffect
