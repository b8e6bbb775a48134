#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Shows the player's diamonds in the first text on or below its object.
class DiamondUIDirector : public Component {
public:
    /// For every counter in the loaded scenes, after a change of the balance.
    static void updateAllObjects();
    void updateUI() const;

    void onEnable() override { updateUI(); }
    void onStart() override { updateUI(); }

    /// Paid already, but not shown yet: a run's results count it up into the counter.
    int heldBack = 0;
};

}  // namespace vrillo
