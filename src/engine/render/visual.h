#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace vrillo {

class Projector;

/// A component that cameras draw while it is running.
class Visual : public Component {
public:
    /// Multiplies all its colours.
    Color color = WHITE;
    /// Solid meshes are drawn first; the rest by rising `sortingOrder`, and among equals from far to near.
    int sortingOrder = 0;

    /// Running or not. Valid until the next visual is made.
    static std::span<const Handle<Visual>> all();

    virtual bool isSolid() const { return false; }
    /// `model` is its object's world matrix.
    virtual void draw(Projector& projector, const Mat4& model) = 0;

protected:
    Visual();
    Visual(const Visual& other);
};

}  // namespace vrillo
