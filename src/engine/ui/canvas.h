#pragma once

#include "engine/render/view.h"
#include "engine/ui/ui_element.h"

namespace vrillo {

/// Draws the graphics on and below its object, parents first, and lets the pointer reach them.
/// An outermost canvas sizes its object to the screen as soon as it is added. One within another leaves its object as
/// it is and lifts that part to its own `order`, out of the clips above it.
class Canvas : public View {
public:
    static constexpr UiRole ROLE = UiRole::Canvas;
    explicit Canvas(int drawOrder = 100);

    /// Off from the start for a canvas behind the cameras.
    bool receivesPointer;

    void onAttach() override;
    void draw(DrawList& list) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<Canvas>(*this); }
};

}  // namespace vrillo
