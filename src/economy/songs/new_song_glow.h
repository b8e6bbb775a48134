#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Glowing seeds that drift across its object from left to right, for as long as that is shown.
class NewSongGlow : public Component {
public:
    static constexpr const char* SEED_RESOURCE = "NewSongGlowSeed";
    static void buildSeed(Object seed);

    void onEnable() override { startRoutine(showNewSongEffect()); }
    void onDisable() override { stopAllRoutines(); }

private:
    Routine showNewSongEffect();
    Routine createSeed();
};

}  // namespace vrillo
