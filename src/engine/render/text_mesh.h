#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"

namespace vrillo {

/// Text in the world, centred on its object in the xy plane and read from -z.
class TextMesh : public Visual {
public:
    /// A wider text shrinks to this; 0 is no limit.
    float maxWidth = 0;
    DistanceFade fade;

    /// `size` is the height of the em square, in the object's units.
    explicit TextMesh(std::string text = {}, float size = 1, FontWeight weight = FontWeight::Bold);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void draw(Projector& projector, const Mat4& model) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<TextMesh>(*this); }

private:
    std::string text_;
    TextFormat format_;
    TextLayout layout_;
};

}  // namespace vrillo
