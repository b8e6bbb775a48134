#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace vrillo {

/// A value drawn evenly for each particle.
struct Spread {
    float from;
    float to;

    constexpr Spread(float value) : from(value), to(value) {}
    constexpr Spread(float least, float most) : from(least), to(most) {}
};

struct ParticleSettings {
    /// Where particles start and which way they fly, in the emitter's space.
    enum class Shape : std::uint8_t {
        /// Outwards from `radius` around the centre.
        Sphere,
        /// The same, in the xz plane.
        Ring,
        /// From anywhere within `box`, along `direction`.
        Box
    };

    /// Emitted at once by `play`.
    int burst = 0;
    /// Emitted each second while it plays.
    float rate = 0;
    /// Seconds that it emits for; 0 is for ever.
    float duration = 0;
    bool playOnEnable = true;
    /// Starts as if it had been playing for a lifetime.
    bool prewarm = false;
    int maxParticles = 256;
    /// Particles stay behind when the emitter moves.
    bool worldSpace = true;

    Shape shape = Shape::Sphere;
    float radius = 0;
    Vec3 box{0};
    Vec3 direction{0, 1, 0};
    /// How far directions stray at random: 1 is up to about 45 degrees.
    float scatter = 0;

    Spread lifetime{1};
    Spread speed{1};
    Spread size{0.2F};
    /// Degrees a second. Spinning particles start at a random angle.
    Spread spin{0};
    Vec3 gravity{0};
    /// The rate, per second, at which speed decays.
    float drag = 0;

    /// Each starts with a random blend of the two.
    Color startColor = WHITE;
    std::optional<Color> otherColor;
    /// These multiply its colour and size by the end of its life.
    Color endTint = WHITE;
    float endScale = 1;
    /// The fractions of its life over which it appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0.5F;

    /// Empty: the soft glow.
    Sprite sprite;
    bool additive = true;
    /// Draws streaks as long as the way covered in this many seconds.
    float stretch = 0;
    /// With both set, particles are tumbling copies of the mesh.
    MeshRef mesh;
    MaterialRef material;
};

/// Its particles are dropped when it is disabled.
class ParticleSystem : public Visual {
public:
    ParticleSettings settings;
    float simulationSpeed = 1;

    explicit ParticleSystem(ParticleSettings initial = {});

    void play();
    /// Stops emitting; the living particles finish.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    bool isPlaying() const { return (emitting_ && settings.rate > 0) || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void draw(Projector& projector, const Mat4& model) override;
    std::unique_ptr<Component> copy() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float size;
        /// Radians, and radians a second.
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    /// For all that its settings may make live at once.
    void reserveRoom();
    void simulate(float seconds);
    Particle spawn();
    Vec3 randomDirection();

    std::vector<Particle> particles_;
    RandomStream random_;
    bool emitting_ = false;
    float elapsed_ = 0;
    /// The fraction of a particle carried over to the next frame.
    float owed_ = 0;
};

}  // namespace vrillo
