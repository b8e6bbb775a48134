#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/tween/tween.h"

/// The standard ways for panels to come and go.
namespace vrillo::TransformEffect {

inline constexpr float SECONDS = 0.3F;

/// The end of a transition.
class iTransform {
public:
    iTransform() = default;
    explicit iTransform(Tween last) : last_(last) {}

    /// Runs when the last panel has arrived, unless the owner or that panel has gone by then.
    void OnComplete(Owner owner, Action action) const { last_.onComplete(guarded(owner, std::move(action))); }
    /// Leaves the last panel where it is.
    void stop() const { last_.kill(); }

private:
    Tween last_;
};

using Panels = std::vector<Object>;

// These fade through the panel's `CanvasGroup`, and add one if need be.
iTransform zoomAndFadeIn(const Panels& panels);
iTransform zoomAndFadeOut(const Panels& panels);

// From above the screen to y = 0, and back.
iTransform slideDown(const Panels& panels);
iTransform slideUp(const Panels& panels);
iTransform slideDownForCanvasMatchedWidth(const Panels& panels);
iTransform slideUpForCanvasMatchedWidth(const Panels& panels);

}  // namespace vrillo::TransformEffect
