#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace vrillo {

struct DrawState;

enum class UiRole : std::uint8_t { None, Canvas, Graphic, Group, Clip, Control, Layout, Fitter, LayoutElement };

/// Base of the components that drawing, layout and hit testing look for. The role spares those walks a dynamic cast.
class UiElement : public Component {
public:
    /// Changes how its object and everything below it are drawn.
    virtual void affect(DrawState& /*state*/) const {}
    /// The extent that what it shows needs, if it has one. A height is that at the object's present width.
    virtual std::optional<float> contentSize(Axis /*axis*/) { return std::nullopt; }
    /// True from the moment that a layout finds its object without an extent on this axis.
    bool takesContentSize(Axis axis);

    void onAttach() override { object()->markLayoutStale(); }
    void onEnable() override { object()->markLayoutStale(); }
    void onDisable() override { object()->markLayoutStale(); }

protected:
    explicit UiElement(UiRole role) { setUiRole(role); }

private:
    std::array<bool, 2> takesContentSize_{};
};

/// Gives a UI component the `copy` that cloning its object needs.
template <class Self, class Base>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> copy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// The component, if it is an enabled part of the UI.
inline UiElement* enabledUiElement(const std::unique_ptr<Component>& component) {
    return component->uiRole() > UiRole::Canvas && component->enabled() ? static_cast<UiElement*>(component.get())
                                                                        : nullptr;
}

/// The object's first enabled component with the role of `T`, which is the class that declares that `ROLE`.
template <class T>
T* uiElementOf(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (component->uiRole() == T::ROLE && component->enabled()) return static_cast<T*>(component.get());
    }
    return nullptr;
}

inline bool UiElement::takesContentSize(Axis axis) {
    bool& takes = takesContentSize_[static_cast<std::size_t>(axis)];
    takes = takes || along(object()->size(), axis) == 0;
    return takes;
}

}  // namespace vrillo
