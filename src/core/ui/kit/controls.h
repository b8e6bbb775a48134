#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/kit/pieces.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace vrillo {

enum class ButtonKind : std::uint8_t {
    /// Pink to orange: the main action.
    Main,
    /// Cyan to blue: what an advert gives.
    Advert,
    Slate,
    /// No surface.
    Plain,
};

/// A pill with its children "Icon" and "Text", either of which may be hidden. It plays no sound by itself.
class PillButton : public Button {
public:
    Handle<Shape> surface;
    Handle<Image> icon;
    Handle<Text> label;

    void setKind(ButtonKind kind);
    void setCaption(const Caption& caption);
    /// One of assets/icons; empty for none.
    void setIcon(std::string_view drawing);

    std::unique_ptr<Component> copy() const override { return nullptr; }

private:
    void tintIcon();

    bool iconHasOwnColors_ = false;
};

namespace Kit {

/// The text is sized to the button's height, and shrinks to fit its width.
Handle<PillButton> button(Object parent, std::string name, ButtonKind kind, const Caption& caption,
                          const Placement& place, std::string_view drawing = {});
/// A round button with only an icon; give it a square place.
Handle<PillButton> iconButton(Object parent, std::string name, ButtonKind kind, std::string_view drawing,
                              const Placement& place);

/// A switch, about 150 by 88.
Handle<Toggle> toggle(Object parent, std::string name, const Placement& place);
Handle<Slider> slider(Object parent, std::string name, SliderRange range, const Placement& place);
Handle<Dropdown> dropdown(Object parent, std::string name, std::vector<std::string> options, const Placement& place);

/// Makes a tap on the button call a method of a component, for as long as that lives.
template <class T, class Method>
void onTap(Handle<Button> button, Handle<T> component, Method method) {
    button->onClick.connect(component, [component, method] { ((*component).*method)(); });
}

}  // namespace Kit

}  // namespace vrillo
