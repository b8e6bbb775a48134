#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace vrillo {

/// Each `Vec2` but `gravity` is a range from which every particle draws its own value.
struct SparkleStyle {
    /// A soft dot when empty.
    Sprite sprite{};
    Color color = WHITE;
    /// Particles get colours between the two.
    std::optional<Color> otherColor{};
    /// Made when it is enabled.
    int burst = 0;
    /// Made each second.
    float rate = 0;
    Vec2 lifetime{0.5F, 0.9F};
    Vec2 size{20, 44};
    Vec2 speed{150, 450};
    /// In degrees, clockwise from the top.
    Vec2 direction{0, 360};
    /// In degrees a second.
    Vec2 spin{0};
    Vec2 gravity{0};
    /// How fast they slow down, per second.
    float drag = 2;
    bool additive = true;
};

/// Sparkles that start anywhere in its object's rectangle, move in that object's space and fade, in unscaled time.
class UiParticles : public Copyable<UiParticles, Graphic> {
public:
    explicit UiParticles(SparkleStyle sparkles = {});

    /// The tint `color` multiplies its colours.
    SparkleStyle style;
    /// Whether `style.rate` is in force.
    bool emitting = true;

    void burst(int count);
    std::size_t count() const { return particles_.size(); }

    void onEnable() override { burst(style.burst); }
    void onDisable() override { particles_.clear(); }
    void onFrame() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        Vec2 position{0};
        Vec2 velocity{0};
        Color color;
        float size = 0;
        /// In radians, and radians a second.
        float angle = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    std::vector<Particle> particles_;
    RandomStream random_ = Random::newStream();
    /// The part of a particle that the rate still owes.
    float owed_ = 0;
};

}  // namespace vrillo
