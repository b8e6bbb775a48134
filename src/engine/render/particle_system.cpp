/*
 * Emits, moves and draws short-lived particles. Each late frame runs simulate, which moves and
 * ages the living, removes the expired and then emits what the rate has earned, so newcomers start
 * at age 0. emit takes particles from spawn, in the system's own space, and moves them to the
 * world if the settings ask for it. draw makes the same choice in reverse and shows each particle
 * as a mesh or as a billboard.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/time.h"
#include "engine/render/mesh_drawing.h"
#include "engine/render/projector.h"
#include "engine/render/quads.h"

namespace vrillo {
namespace {

constexpr int PREWARM_STEPS = 40;

/// From 0 to 1 over `span`, which may be 0.
float ramp(float value, float span) {
    // A span of 0 ends in the first case, as the values passed are not negative, and so is never
    // divided by.
    return value >= span ? 1 : value / span;
}

struct Billboard {
    Vec3 centre;
    float size;
    float angle;
    /// The way that it has just come; zero for no streak.
    Vec3 streak;
};

void addBillboard(Projector& projector, const Sprite& sprite, const Billboard& board, Vec4 tint) {
    // Moved back by half the streak, so that the quad covers the way behind the particle and not
    // the way ahead.
    const Vec3 centre = board.centre - board.streak * 0.5F;
    if (!projector.sees(centre, board.size + glm::length(board.streak))) return;
    const Vec3 right = projector.right() * std::cos(board.angle) + projector.up() * std::sin(board.angle);
    Vec3 x = projector.across(centre, board.streak);
    // Without a streak there is no direction to align to, and the particle's own angle counts
    // instead.
    if (x == Vec3(0)) x = right;
    const Vec3 y = glm::cross(x, projector.towardsCamera(centre)) * board.size + board.streak;
    addSpriteQuad(projector.frame(), sprite, {Vec2(-0.5F), Vec2(0.5F)}, {Vec2(0), Vec2(1)}, [&](Vec2 point, Vec2 uv) {
        return projector.decal(centre + x * (board.size * point.x) + y * point.y, tint, uv);
    });
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial) : settings(std::move(initial)), random_(Random::newStream()) {
    if (!settings.sprite) settings.sprite = Sprites::glow();
    // Made with its room, so that playing it later makes nothing.
    reserveRoom();
}

std::unique_ptr<Component> ParticleSystem::copy() const {
    auto twin = std::make_unique<ParticleSystem>(*this);
    // The copied generator would otherwise repeat this system's numbers, and both would throw the
    // same particles.
    twin->random_ = Random::newStream();
    twin->onDisable();
    // Copying a vector does not copy its spare capacity.
    twin->reserveRoom();
    return twin;
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::play() {
    // Playing one that has just started by being enabled does not double its burst.
    if (emitting_ && elapsed_ == 0) return;
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
    reserveRoom();
    if (settings.prewarm && particles_.empty()) {
        // Runs through one longest lifetime: at 2 seconds, 40 steps of 0.05. The burst comes
        // afterwards, so it is not aged by this.
        for (int i = 0; i < PREWARM_STEPS; ++i) simulate(settings.lifetime.to / PREWARM_STEPS);
        // The steps above may have passed the duration and stopped the emission, and they have
        // moved the clock.
        emitting_ = true;
        elapsed_ = 0;
    }
    emit(settings.burst);
}

void ParticleSystem::reserveRoom() {
    // With a burst of 10, a rate of 20 and lifetimes up to 1.5 seconds: 10 + 30 + 1 = 41.
    const int expected = settings.burst + static_cast<int>(settings.rate * settings.lifetime.to) + 1;
    particles_.reserve(std::clamp(expected, 0, settings.maxParticles));
}

void ParticleSystem::emit(int count) {
    // What finds no room is dropped, not saved for later: simulate keeps only the fraction that it
    // owes.
    count = std::min(count, settings.maxParticles - particleCount());
    if (count <= 0) return;
    const Mat4 toWorld = settings.worldSpace ? object()->worldMatrix() : Mat4(1);
    for (int i = 0; i < count; ++i) {
        Particle particle = spawn();
        particle.position = toWorld * Vec4(particle.position, 1);
        // The 0 leaves out the object's position, which must not add to a velocity; the 1 above
        // includes it.
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
        particles_.push_back(particle);
    }
}

void ParticleSystem::onLateFrame() {
    simulate(Time::delta() * simulationSpeed);
}

void ParticleSystem::simulate(float seconds) {
    // Exponential, so that drag does not depend on the frame rate: two half steps damp as much as
    // a whole one.
    const float damping = particles_.empty() ? 1 : std::exp(-settings.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + settings.gravity * seconds) * damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    owed_ += settings.rate * seconds;
    emit(static_cast<int>(owed_));
    // Carries the rest over: at 30 a second and 60 frames a second each frame adds 0.5, so every
    // second one emits a particle.
    owed_ = glm::fract(owed_);
    elapsed_ += seconds;
    // A duration of 0 sets no end.
    if (settings.duration > 0 && elapsed_ >= settings.duration) stop();
}

Vec3 ParticleSystem::randomDirection() {
    // An even spread of heights gives an even spread over the sphere, where an even spread of
    // latitudes would crowd the poles. At y = 0.6 the girth is 0.8.
    const float y = random_.range(-1.0F, 1.0F);
    const float angle = random_.range(0.0F, 2 * PI);
    const float girth = std::sqrt(1 - y * y);
    return {girth * std::cos(angle), y, girth * std::sin(angle)};
}

ParticleSystem::Particle ParticleSystem::spawn() {
    const auto draw = [this](Spread spread) { return random_.range(spread.from, spread.to); };
    Vec3 direction = settings.shape == ParticleSettings::Shape::Box ? settings.direction : randomDirection();
    if (settings.shape == ParticleSettings::Shape::Ring) {
        const float angle = draw({0, 2 * PI});
        direction = {std::cos(angle), 0, std::sin(angle)};
    }
    Particle particle{};
    particle.position =
        settings.shape == ParticleSettings::Shape::Box
            ? Vec3{random_.value() - 0.5F, random_.value() - 0.5F, random_.value() - 0.5F} * settings.box
            : direction * settings.radius;
    // Weighs against the direction's length, since the sum is normalized afterwards: on a
    // direction of length 1, a scatter of 1 turns it by 45 degrees at most.
    direction += randomDirection() * (settings.scatter * std::sqrt(0.5F));
    // A zero direction cannot be normalized, so such a particle starts at rest.
    particle.velocity = direction == Vec3(0) ? direction : glm::normalize(direction) * draw(settings.speed);
    particle.axis = randomDirection();
    particle.color = mix(settings.startColor, settings.otherColor.value_or(settings.startColor), random_.value());
    particle.size = draw(settings.size);
    particle.spin = glm::radians(draw(settings.spin));
    // Particles that do not spin stay upright.
    particle.angle = particle.spin != 0 ? draw({0, 2 * PI}) : 0;
    particle.lifetime = draw(settings.lifetime);
    return particle;
}

void ParticleSystem::draw(Projector& projector, const Mat4& model) {
    if (particles_.empty()) return;
    // Particles in world space were already moved there by emit; applying the model again would
    // move them twice.
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : model;
    const float scale = glm::length(toWorld[0]);
    const bool meshes = settings.mesh && settings.material;
    const Sprite sprite = settings.sprite ? settings.sprite : Sprites::glow();

    for (const Particle& particle : particles_) {
        const float life = ramp(particle.age, particle.lifetime);
        Color tint = particle.color * mix(WHITE, settings.endTint, life) * color;
        // Both spans are shares of the lifetime: with fadeIn at 0.2, a particle at 0.1 of its life
        // has half its alpha.
        tint.a *= ramp(life, settings.fadeIn) * ramp(1 - life, settings.fadeOut);
        const float size = particle.size * std::lerp(1.0F, settings.endScale, life);
        if (meshes) {
            const Mat4 placed = glm::rotate(glm::translate(toWorld, particle.position), particle.angle, particle.axis);
            drawMesh(projector, *settings.mesh, *settings.material, glm::scale(placed, Vec3(size)), tint);
        } else {
            // The way covered in `stretch` seconds: a speed of 5 with 0.1 gives a streak of 0.5.
            const Vec3 streak = toWorld * Vec4(particle.velocity * settings.stretch, 0);
            addBillboard(projector, sprite,
                         {toWorld * Vec4(particle.position, 1), size * scale, particle.angle, streak},
                         premultiplied(tint, settings.additive));
        }
    }
    // The billboards share one texture and state, so a single commit after the loop covers them.
    projector.frame().commit(projector.state(sprite.texture.get()));
}

}  // namespace vrillo
