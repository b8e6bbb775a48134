#include "engine/ui/ui_trail.h"

#include "engine/base/time.h"
#include "engine/render/sprite.h"

namespace vrillo {
namespace {

// The streak is a chain of soft dots, this part of its width apart.
constexpr float DOT_SPACING = 0.14F;
constexpr float DOT_ALPHA = 0.5F;
/// A dot fades out well inside its square, so that is this much wider than the streak.
constexpr float DOT_SPREAD = 1.8F;
constexpr float TAIL_WIDTH = 0.3F;

}  // namespace

UiTrail::UiTrail(Color color, float width, float lifetime) : Copyable(color), width(width), lifetime(lifetime) {
    additive = true;
}

void UiTrail::onAttach() {
    behindParent_ = object()->components().size() == 1;
}

void UiTrail::onLateFrame() {
    const double now = Time::unscaledNow();
    std::erase_if(points_, [&](const Point& point) { return now - point.time > lifetime; });
    points_.push_back({object()->worldPosition(), now});
}

void UiTrail::draw(DrawList& list, const DrawState& /*state*/) {
    const Sprite dot = Sprites::glow();
    const float spacing = std::max(width * DOT_SPACING, 1.0F);
    list.transform = {};
    list.alpha *= color.a * DOT_ALPHA;
    float nextDot = spacing;
    for (std::size_t i = points_.size(); i > 1; --i) {
        const Point& from = points_[i - 1];
        const Point& to = points_[i - 2];
        const float length = glm::distance(from.position, to.position);
        for (; nextDot < length; nextDot += spacing) {
            const float t = nextDot / length;
            const float age = static_cast<float>(Time::unscaledNow() - glm::mix(from.time, to.time, t)) / lifetime;
            const Vec2 centre = glm::mix(from.position, to.position, t);
            const float half = width * DOT_SPREAD * glm::mix(1.0F, TAIL_WIDTH, age) / 2;
            list.sprite(dot, {centre - half, centre + half}, mix(color, endColor.value_or(color), age).withAlpha(1 - age));
        }
        nextDot -= length;
    }
}

}  // namespace vrillo
