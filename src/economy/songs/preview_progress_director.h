#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace vrillo {

/// The knob on a preview's progress ring, which is its parent. It starts straight above the ring's centre.
class PreviewProgressDirector : public Component, public PointerHandler {
public:
    static constexpr std::string_view BEGAN = "began";
    static constexpr std::string_view SEEKED = "seeked";
    static constexpr std::string_view ENDED = "ended";
    /// The fraction runs anticlockwise from the top.
    using SeekEvent = std::function<void(std::string_view state, float fraction)>;

    float radius = 0;
    SeekEvent onSeek;

    void initialize(SeekEvent handler);

    void onLateFrame() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    /// Moves the knob towards the pointer and gives its fraction.
    float follow(const PointerEvent& event) const;
    void placeAt(float fraction) const;
};

}  // namespace vrillo
