#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vrillo {

/// A plane of coloured bands behind all that the camera on its object sees. A camera of its own draws it first.
class GradientPlane : public Component {
public:
    /// Only the plane's camera sees this layer.
    int gradientLayer = 7;
    /// Empty when the object has no camera.
    MeshRef mesh;

protected:
    /// The edges of the bands are heights at a distance of 1, from the top down.
    void makePlane(std::span<const float> edges, float halfWidth);
    /// One colour for each edge.
    void paint(std::span<const Color> colors) const;
};

/// Two colours, which follow the combo level.
class GradientBackground : public GradientPlane {
public:
    struct Colors {
        Color top;
        Color bottom;
    };

    /// One of these, though not the last of several, is drawn at creation.
    std::vector<Colors> colorsNomal;
    /// For the combo levels from 1.
    std::vector<Colors> colorsCombo;

    void onCreate() override;
    void onComboxChange(int comboLevel);

private:
    Colors colorNomal_;
};

/// Four colours, which change to another four within its first second.
class GradientBackground2 : public GradientPlane {
public:
    /// From the top down.
    struct Colors {
        std::array<Color, 4> startColors;
        std::array<Color, 4> endColors;
    };

    /// A set for each level.
    std::vector<Colors> m_colors;
    int m_level = 0;
    std::array<float, 4> m_elevationsTopDown{0.577F, 0.3F, -0.1F, -0.3F};
    /// Half the plane's.
    float m_width = 1;

    void onCreate() override;
    void onStart() override;
};

}  // namespace vrillo
