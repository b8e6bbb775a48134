#pragma once

#include "engine/scene/component.h"

namespace vrillo {

/// Resets the player's data when it starts, as far as its switches say.
class Testing : public Component {
public:
    /// Empties the preference store and deletes the game's own files from the data folder.
    bool clearData = false;
    bool signOut = false;
    /// Set it to have the material of `objRender` logged in the next frame.
    bool runRender = false;
    Object objRender;

    void onStart() override { startRoutine(resetData()); }
    void onFrame() override;

private:
    Routine resetData() const;
};

}  // namespace vrillo
