/*
 * Keeps a list of particles that `burst` fills, `onFrame` moves and ages, and `draw` turns into
 * sprites. Positions are in the object's space, so the particles follow the object when it moves.
 * Emission by rate ends in the same `burst` as a direct call.
 */
#include "engine/ui/ui_particles.h"

#include <cmath>

#include "engine/base/time.h"

namespace vrillo {
namespace {

// As parts of a particle's life.
constexpr float FADE_IN = 0.1F;
constexpr float FADE_OUT = 0.5F;

}  // namespace

UiParticles::UiParticles(SparkleStyle sparkles) : Copyable(WHITE), style(std::move(sparkles)) {}

void UiParticles::burst(int count) {
    const auto pick = [this](Vec2 range) { return random_.range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        const Rect area = object()->rect();
        const float heading = glm::radians(pick(style.direction));
        Particle& particle = particles_.emplace_back();
        particle.position = {pick({area.min.x, area.max.x}), pick({area.min.y, area.max.y})};
        // Sine before cosine makes 0 point up and 90 degrees point right.
        particle.velocity = Vec2(std::sin(heading), std::cos(heading)) * pick(style.speed);
        particle.color = mix(style.color, style.otherColor.value_or(style.color), random_.value());
        particle.size = pick(style.size);
        particle.spin = glm::radians(pick(style.spin));
        // Without spin a particle stays upright, whatever its heading.
        particle.angle = particle.spin == 0 ? 0 : heading;
        particle.lifetime = pick(style.lifetime);
    }
}

void UiParticles::onFrame() {
    const float seconds = Time::unscaledDelta();
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting) return;
    float due = 0;
    // The fraction carries over, so low rates work at any frame rate: 1.5 due makes one particle
    // and leaves 0.5, and the next 1.5 makes two.
    owed_ = std::modf(owed_ + style.rate * seconds, &due);
    burst(static_cast<int>(due));
}

void UiParticles::draw(DrawList& list, const DrawState& state) {
    if (particles_.empty()) return;
    const Sprite sprite = style.sprite ? style.sprite : Sprites::glow();
    list.additive = style.additive;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // Rises over the first tenth of life and falls over the second half: 0.5 at a life of 0.05
        // and again at 0.75.
        const float presence = clamp01(std::min(life / FADE_IN, (1 - life) / FADE_OUT));
        // The sprite's x axis, as long as its side; it grows from half to full size with the
        // presence.
        const Vec2 x = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size * (1 + presence) / 2.0F;
        // Built from `state` for each particle, since the list still holds the previous one's
        // values.
        list.transform = state.transform * Affine{x, {-x.y, x.x}, particle.position};
        list.alpha = state.alpha * presence;
        list.sprite(sprite, {Vec2(-0.5F), Vec2(0.5F)}, particle.color * color);
    }
}

}  // namespace vrillo
