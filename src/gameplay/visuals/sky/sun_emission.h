#pragma once

#include <vector>

#include "core/events/event_manager.h"
#include "engine/ui/graphic.h"

namespace vrillo {

/// Makes the sun pulse at every jump.
class SunEmission : public Component, public EventListener<PlayerJumpingEvent> {
public:
    /// The sun's rings, the inner one first.
    std::vector<Object> emissions;
    Object sun;
    Object skylineEffect;
    Handle<Graphic> sunlight;
    /// Seconds of the pulse's rise and fall.
    float timeUp = 0.15F;
    float timeDown = 0.5F;
    /// The inner ring's scale at rest and at the peak.
    float scaleOfMin = 0.2F;
    float scaleOfMax = 0.25F;
    /// What each further ring adds to them.
    float minRange = 0.05F;
    float maxRange = 0.15F;

    float restScale(std::size_t ring) const { return scaleOfMin + minRange * static_cast<float>(ring); }

    void onEnable() override { EventRegister::StartEventListener<PlayerJumpingEvent>(this); }
    void onDisable() override { EventRegister::StopEventListener<PlayerJumpingEvent>(this); }
    void OnEvent(const PlayerJumpingEvent& /*jump*/) override { emit(); }

private:
    void emit();
    void zoomIn();
};

}  // namespace vrillo
