#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/component.h"
#include "gameplay/visuals/color_packs.h"

namespace vrillo {

class GridMoving;
class ParticleSystem;
class Player;

/// Turns the events of a run into the colours of the sky and the platforms.
class ThemeDirector : public Component, public EventListener<GameEvent>, public EventListener<ComboGainEvent> {
public:
    ThemeColors colors;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(const GameEvent& event) override;
    void OnEvent(const ComboGainEvent& event) override;

protected:
    /// Shows the effects that the graphics level allows and destroys the others.
    virtual void chooseEffects() = 0;
    virtual void onRunEnded() {}
    /// After a continue or a restart.
    virtual void onRunResumed() {}
    virtual void onBallStarted() {}
    virtual void onComboLevel(int /*level*/) {}
};

class Theme1Director : public ThemeDirector {
public:
    Object bgLineGroup;
    Handle<ParticleSystem> cubeParticle;

private:
    void chooseEffects() override;
    void onRunResumed() override;
};

class Theme2Director : public ThemeDirector, public EventListener<PlayerJumpingEvent> {
public:
    Handle<ParticleSystem> dustRain;
    Handle<GridMoving> grid;
    Handle<Player> player;
    /// A streak of perfect jumps shows one of the two in place of the ball's ordinary trail; the next streak the other.
    Object liveBallTrail;
    Object ballTrailClone;

    /// Clouds of dust a second while there is no combo.
    static constexpr float CALM_DUST_RATE = 0.3F;

    void onEnable() override;
    void onDisable() override;
    using ThemeDirector::OnEvent;
    void OnEvent(const PlayerJumpingEvent& jump) override;

private:
    void chooseEffects() override;
    void onRunEnded() override;
    void onRunResumed() override;
    void onBallStarted() override;
    void onComboLevel(int level) override;
    void setDustRain(float rate, float speed) const;
    void hideLiveTrails() const;

    bool isCloneTurn_ = false;
};

}  // namespace vrillo
