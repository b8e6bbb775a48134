#pragma once

#include <utility>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Keeps a material in a neon shade of the sky's colour, and fades it with the sky.
class SkyTint : public Component {
public:
    /// `whiteness` is from 0 to 1.
    SkyTint(MaterialRef material, float whiteness) : material_(std::move(material)), whiteness_(whiteness) {}

    void onLateFrame() override;

private:
    MaterialRef material_;
    float whiteness_;
};

}  // namespace vrillo
