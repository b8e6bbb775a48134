#pragma once

#include <span>

#include "engine/scene/component.h"

namespace vrillo {

class DrawList;

/// A canvas or a camera. Those that are running are drawn by rising `order`; among equals, the later made on top.
class View : public Component {
public:
    int order = 0;

    /// The running views, the bottom one first. Valid until the next call.
    static std::span<const Handle<View>> inOrder();

    /// The list comes freshly reset.
    virtual void draw(DrawList& list) = 0;

protected:
    explicit View(int drawOrder = 0);
    View(const View& other);
};

}  // namespace vrillo
