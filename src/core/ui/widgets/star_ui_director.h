#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Shows the player's star total in the first text on or below its object.
class StarUIDirector : public Component {
public:
    /// For every counter in the loaded scenes, after a change of the total.
    static void updateAllObjects();

    void updateUI() const;

    void onEnable() override { updateUI(); }

    /// Added already, but not shown yet: a run's results count it up into the counter.
    int heldBack = 0;
};

}  // namespace vrillo
