#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/view.h"

namespace vrillo {

/// Looks along its object's +z and draws the visuals of its layers over the views before it, with a depth of its own.
class Camera : public View {
public:
    /// One bit for each layer that it sees.
    std::uint32_t cullingMask = ~0U;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3F;
    float farClip = 1000;
    /// Covers all that was drawn before it.
    std::optional<Color> background;
    /// Towards the light, as the camera sees it: from the upper left.
    Vec3 lightDirection{-0.45F, 0.65F, -0.6F};

    explicit Camera(int drawOrder = 0) : View(drawOrder) {}

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    /// Pixels from the bottom left, and in z the distance ahead of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 pixelAndDistance) const;
    Vec2 worldToCanvas(Vec3 point) const;

    void draw(DrawList& list) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<Camera>(*this); }
};

}  // namespace vrillo
