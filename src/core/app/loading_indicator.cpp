#include "core/app/loading_indicator.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"

namespace vrillo {

void LoadingIndicator::show(bool isActive, const std::optional<std::string>& message, bool blockTouch) {
    const Object label = object()->find("Label");
    label->setActive(message.has_value());
    if (message) label->get<Text>()->setText(*message);
    object()->find("TouchBlocker")->setActive(blockTouch);
    object()->setActive(isActive);
}

void LoadingIndicator::onEnable() {}
void LoadingIndicator::onDisable() {}

void addLoadingIndicator(Object parent) {
    const Object indicator = parent->addChild("Loading Indicator");
    indicator->setActive(false);
    indicator->add<Canvas>(200);
    indicator->add<LoadingIndicator>();
    indicator->addChild("TouchBlocker", {.anchorMin = Vec2(0), .anchorMax = Vec2(1)})
        ->add<Image>(BLACK.withAlpha(0.5F));
    indicator->addChild("Label", {.sizeDelta = {900, 120}})->add<Text>();
}

}  // namespace vrillo
