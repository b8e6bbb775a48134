/*
 * Keeps the pressed and hovered state of a control and turns it into brightness, scale and fading
 * at draw time. No per-frame update is needed: a pointer event stores the depth and the time, and
 * `depth` works out the rest from the clock.
 */
#include "engine/ui/button.h"

#include <typeinfo>

#include "engine/base/time.h"
#include "engine/ui/draw_state.h"

namespace vrillo {
namespace {

constexpr float PRESS_SECONDS = 0.05F;
constexpr float RELEASE_SECONDS = 0.12F;
constexpr float PRESSED_BRIGHTNESS = 0.82F;
constexpr float HOVERED_BRIGHTNESS = 1.12F;
constexpr float DISABLED_ALPHA = 0.5F;
constexpr float DISABLED_SATURATION = 0.25F;

}  // namespace

float Control::depth() const {
    const auto elapsed = static_cast<float>(Time::unscaledNow() - changedAt_);
    // The negative divisor makes the depth fall after a release. Let go at depth 1, it is 0.5
    // after 0.06 seconds.
    return clamp01(depthAtChange_ + elapsed / (pressed_ && hovered_ ? PRESS_SECONDS : -RELEASE_SECONDS));
}

// `depth` reads the old flags and time, so it has to be called before they are overwritten.
void Control::setPointerState(bool pressed, bool hovered) {
    // Even a tap within one frame shows in full.
    depthAtChange_ = pressed_ && hovered_ && !pressed ? 1 : depth();
    changedAt_ = Time::unscaledNow();
    pressed_ = pressed;
    hovered_ = hovered;
}

void Control::affect(DrawState& state) const {
    if (!showsStates) return;
    if (!interactable) {
        state.alpha *= DISABLED_ALPHA;
        state.saturation *= DISABLED_SATURATION;
        return;
    }
    const float down = depth();
    state.brightness *= glm::mix(hovered_ ? HOVERED_BRIGHTNESS : 1, PRESSED_BRIGHTNESS, down);
    if (down > 0) state.scaleAboutCentre(glm::mix(1.0F, pressedScale, down));
}

void Control::onDisable() {
    pressed_ = false;
    hovered_ = false;
    // Cleared directly, so a control that is enabled again starts at rest instead of playing out a
    // release.
    depthAtChange_ = 0;
}

void Control::onPointerDown(const PointerEvent& /*event*/) {
    setPointerState(interactable, true);
}

void Control::onPointerUp(const PointerEvent& /*event*/) {
    setPointerState(false, hovered_);
}

void Control::onPointerEnter(const PointerEvent& /*event*/) {
    setPointerState(pressed_, true);
}

void Control::onPointerExit(const PointerEvent& /*event*/) {
    setPointerState(pressed_, false);
}

void Button::click() {
    if (!interactable) return;
    // The subclass's own reaction comes before the subscribers'.
    onClicked();
    onClick();
}

std::unique_ptr<Component> Button::copy() const {
    // A toggle or a drop-down would come out as a plain button.
    if (typeid(*this) != typeid(Button)) return nullptr;
    auto copy = std::make_unique<Button>(*this);
    copy->onClick = {};
    // The copied members include the pointer state, which is reset here so that the copy does not
    // appear held down.
    copy->Control::onDisable();
    return copy;
}

}  // namespace vrillo
