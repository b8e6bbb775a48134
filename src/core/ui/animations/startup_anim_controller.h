#pragma once

#include <vector>

#include "core/ui/animations/startup_anims.h"

namespace vrillo {

/// Brings a screen in, and takes it out, in two groups. A group counts as done when its last element is.
class StartupAnimController : public Component {
public:
    using Group = std::vector<Handle<StartupBaseAnim>>;

    Group firstStartupAnim;
    Group secondStartupAnim;

    void doAppear(Action onComplete = {});
    void doDisappear(Action onComplete = {});
};

}  // namespace vrillo
