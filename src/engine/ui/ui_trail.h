#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace vrillo {

/// A fading, tapering ribbon along the path that its object has taken over the screen.
/// On an empty child of the moving object it is drawn behind that object.
class UiTrail : public Copyable<UiTrail, Graphic> {
public:
    explicit UiTrail(Color color = WHITE, float width = 48, float lifetime = 0.3F);

    /// At the head, in canvas units.
    float width;
    /// In seconds of unscaled time.
    float lifetime;
    /// The tail's colour; that of the head when not set.
    std::optional<Color> endColor;

    void clear() { points_.clear(); }

    void onAttach() override;
    void onDisable() override { clear(); }
    void onLateFrame() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    /// In the world, oldest first.
    std::vector<Point> points_;
    /// A field only to keep its memory.
    std::vector<RibbonPoint> ribbon_;
};

}  // namespace vrillo
