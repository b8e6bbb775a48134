#pragma once

#include "engine/scene/scenes.h"

namespace vrillo {

class EndlessCheckPoint;
class PerfectPoint;

/// One platform. Its object stands on the run axis, at the middle of the body.
class AnimationCube : public Component {
public:
    /// Groups the tweens that dip the ball's model on a landing.
    static constexpr TweenId BALL_BOUNCE = 911;

    /// The body: its z scale is the platform's length, and its first child is what is drawn.
    Object cube;
    /// A piece before the body, shown after a continue.
    Object headCube;
    /// The aura left by a take-off; it carries a sprite.
    Template landingPrefab;
    Handle<EndlessCheckPoint> completionPoint;
    Handle<PerfectPoint> perfectPoint;
    /// Seconds of the fly-in's long leg.
    float animTime = 0.8F;
    int number = 0;

    /// Where the body lies along the run axis once it has flown in.
    float length() const { return cube->localScale().z; }
    float nearEnd() const { return object()->worldPosition().z - length() / 2; }
    float farEnd() const { return object()->worldPosition().z + length() / 2; }
    void setLength(float length);
    /// Draws the body only from here on, where a platform in the same lane covers its beginning.
    void drawFrom(float z);
    void removePerfectPoint();

    void flyFoward();
    /// Plays the fly-in again.
    void DoPosition();
    void onJumpIn(Object ballRig);
    void onJumpOut(Object ballRig, bool isPerfect);

    void onDisable() override;

private:
    Tween flyIn(Object part);
    void onGetPerfect();
    Vec3 getImpactPoint(Object ballRig) const;
    void createJumpingAura(Vec3 point);
};

/// Follows the ball and hands the platforms and background cubes that it has passed back to their pools.
class Destroyer : public Component {
public:
    void onTriggerExit(Object other) override;
};

/// Destroys its object with the platform that it sits on.
class LandingEffectScript : public Component {
public:
    void onDisable() override { object()->destroy(); }
};

}  // namespace vrillo
