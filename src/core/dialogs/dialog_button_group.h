#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace vrillo {

/// Gives a group's buttons one width: that of the widest label, within limits, and the padding on each side.
class DialogButtonGroup : public Component {
public:
    float maxWidth = 350;
    float minWidth = 240;
    float padding = 60;
    /// One on each label, whose parent is its button.
    std::vector<Handle<SizeFitter>> fitters;

    void onStart() override;
};

}  // namespace vrillo
