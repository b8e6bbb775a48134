#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vrillo {

/// The spinner above all screens, with its children "Label" and "TouchBlocker".
class LoadingIndicator : public Component {
public:
    Object spinner;

    void show(bool isActive, const std::optional<std::string>& message, bool blockTouch);

    void onEnable() override;
    void onDisable() override;
};

/// Adds it, hidden, as the child "Loading Indicator".
void addLoadingIndicator(Object parent);

}  // namespace vrillo
