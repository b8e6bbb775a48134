/*
 * Builds the indicator's object tree hidden, then shows or hides it through `show`. Switching the
 * object on starts the spinner's tween, and switching it off ends it.
 */
#include "core/app/loading_indicator.h"

#include "core/ui/kit/kit.h"

namespace vrillo {
namespace {

constexpr float TURN_SECONDS = 0.9F;

}  // namespace

void LoadingIndicator::show(bool isActive, const std::optional<std::string>& message, bool blockTouch) {
    const Object label = object()->find("Label");
    label->setActive(message.has_value());
    if (message) label->get<Text>()->setText(*message);
    object()->find("TouchBlocker")->setActive(blockTouch);
    object()->setActive(isActive);
}

void LoadingIndicator::onEnable() {
    // Linear easing joins the endless turns without a visible stop, and unscaled time keeps them
    // going while game time stands still.
    tween().rotateBy(spinner, {0, 0, -360}, TURN_SECONDS).ease(Ease::Linear).loops(Tween::FOREVER).unscaled();
}

void LoadingIndicator::onDisable() {
    // The tween never ends by itself, and the next `onEnable` starts another.
    tween().killAll();
}

void addLoadingIndicator(Object parent) {
    const Object indicator = parent->addChild("Loading Indicator");
    // Hidden before the component is added, since `onEnable` needs `spinner`, which is set only
    // after the add.
    indicator->setActive(false);
    indicator->add<Canvas>(DrawOrder::INDICATOR);
    indicator->addChild("TouchBlocker", Place::fill())->add<Image>(Palette::BACKDROP);
    Kit::shape(indicator, "Plate", Surface::PANEL, Place::centre(Vec2(240)))->blocksPointer = false;

    const auto ring = indicator->addChild("Spinner", Place::centre(Vec2(136)))->add<Ring>(Palette::CYAN, 16.0F, 0.3F);
    ring->track = Palette::SLATE;
    indicator->add<LoadingIndicator>()->spinner = ring->object();
    Kit::label(indicator, "Label", {}, Type::ROW.wrapped().aligned(Align::Top), Place::centre({900, 120}, {0, -220}));
}

}  // namespace vrillo
