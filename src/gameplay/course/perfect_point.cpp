/*
 * Grows and fades the mark's two sprites on a perfect jump, and restores their size and opacity
 * for its next use.
 */
#include "gameplay/course/perfect_point.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace vrillo {

void PerfectPoint::setInitState() {
    // Tweens still running from a perfect jump would overwrite the scale and alpha set below.
    tween().killAll();
    beatDancer->setLocalScale(1);
    makeOpaque();
}

void PerfectPoint::activate() {
    object()->setActive(true);
    makeOpaque();
    for (const Object particles : {startParticle, idleParticle}) {
        if (particles) particles->get<ParticleSystem>()->play();
    }
}

void PerfectPoint::onGetPerfect() {
    tween().scale(beatDancer, 2, 0.2F).ease(Ease::InQuad);
    tween().fade(beatDancer->get<SpriteRenderer>(), 0, 0.5F).delay(0.2F);
    tween().fade(sibling<SpriteRenderer>(), 0, 0.2F);
}

void PerfectPoint::makeOpaque() {
    beatDancer->get<SpriteRenderer>()->color.a = 1;
    sibling<SpriteRenderer>()->color.a = 1;
}

}  // namespace vrillo
