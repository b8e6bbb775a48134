#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Keeps its object across scene loads, and only the first object of that name. Add it before the object's other
/// components, so that those of a later copy never come to life.
class GlobalData : public Component {
public:
    void onCreate() override;
};

}  // namespace vrillo
