/*
 * Moves and dresses a single platform: it flies in from far ahead, dips under a landing, leaves a
 * fading aura at a take-off and is switched off once passed. Tweens on the platform's parts run
 * through its own tweener, so disabling it stops them, while the ball's dip runs on the ball rig
 * and is grouped by an id. Length and place must be set before the fly-in, which returns each part
 * to where it found it.
 */
#include "gameplay/course/animation_cube.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/course/perfect_point.h"
#include "gameplay/run/effects.h"

namespace vrillo {
namespace {

constexpr float FLY_IN_DISTANCE = 100;
constexpr float FLY_IN_OVERSHOOT = 1;
constexpr float SETTLE_SECONDS = 0.1F;
constexpr float BOUNCE_DEPTH = 0.2F;
constexpr float BOUNCE_SECONDS = 0.07F;

Tween bounce(Tweener tweener, Object target) {
    return tweener.moveY(target, -BOUNCE_DEPTH, BOUNCE_SECONDS).relative().loops(2, Loop::Yoyo);
}

}  // namespace

void AnimationCube::setLength(float length) {
    cube->setLocalScale({Vec2(cube->localScale()), length});
}

// The slab is scaled and shifted in units of the body's length. With length 4, near end 10 and z
// 11, a quarter is hidden: the slab shrinks to 0.75 and moves on by 0.125, so it covers 11 to 14.
void AnimationCube::drawFrom(float z) {
    const float hidden = clamp01((z - nearEnd()) / length());
    const Object slab = cube->child(0);
    slab->setLocalScale({1, 1, 1 - hidden});
    slab->setLocalZ(hidden / 2);
}

void AnimationCube::removePerfectPoint() {
    if (!perfectPoint) return;
    perfectPoint->object()->setActive(false);
    perfectPoint->object()->destroy();
    perfectPoint = nullptr;
}

void AnimationCube::flyFoward() {
    cube->setActive(true);
    if (headCube && headCube->activeInScene()) flyIn(headCube);
    flyIn(cube).onComplete([this] {
        if (perfectPoint) perfectPoint->activate();
    });
}

void AnimationCube::DoPosition() {
    // The fly-in takes its target from the part's present position, so a running flight has to be
    // completed first, or the platform would come to rest where it was interrupted.
    tween().killAll(Kill::Completing);
    flyFoward();
}

Tween AnimationCube::flyIn(Object part) {
    const float targetZ = part->localPosition().z;
    part->setLocalZ(targetZ + FLY_IN_DISTANCE);
    Physics::teleported(part);
    tween().moveZ(part, targetZ - FLY_IN_OVERSHOOT, animTime).ease(Ease::InQuad);
    return tween().moveZ(part, targetZ, SETTLE_SECONDS).delay(animTime).ease(Ease::InQuad);
}

void AnimationCube::onJumpIn(Object ballRig) {
    // The dip is relative, so an unfinished one must first end at its rest height, or quick
    // landings would shift the ball's model.
    Tweens::kill(BALL_BOUNCE, Kill::Completing);
    bounce(Tweener(ballRig), ballRig->child(0)->child(0)).id(BALL_BOUNCE);
    for (const Object child : object()->children()) {
        if (child->activeSelf()) bounce(tween(), child);
    }
}

void AnimationCube::onJumpOut(Object ballRig, bool isPerfect) {
    if (!showsEffect(&GameSystem::jumpEffect)) return;
    if (isPerfect) onGetPerfect();
    createJumpingAura(getImpactPoint(ballRig));
}

void AnimationCube::onDisable() {
    tween().killAll();
}

void AnimationCube::onGetPerfect() {
    if (perfectPoint) {
        perfectPoint->onGetPerfect();
    } else {
        logError("No perfect point");
    }
}

Vec3 AnimationCube::getImpactPoint(Object ballRig) const {
    return {0, cube->localPosition().y + cube->localScale().y / 2 + 0.01F,
            object()->toLocal(ballRig->worldPosition()).z};
}

void AnimationCube::createJumpingAura(Vec3 point) {
    const Object aura = instantiate(landingPrefab, object(), "Aura");
    aura->setLocalPosition(point);
    aura->setLocalEuler({90, 0, 0});
    aura->setLocalScale(0.01F);
    const auto sprite = aura->get<SpriteRenderer>();
    tween().scale(aura, 0.75F, 0.2F);
    tween().fade(sprite, 1, 0.2F);
    tween().fade(sprite, 0, 0.8F).delay(0.7F).onComplete([aura] { aura->destroy(); });
}

void Destroyer::onTriggerExit(Object other) {
    if (other->name() == "bgCube") {
        other->setActive(false);
    } else if (other->name() == "Cube0" && other->parent() && object()->worldPosition().z > other->worldPosition().z) {
        other->parent()->setActive(false);
    }
}

}  // namespace vrillo
