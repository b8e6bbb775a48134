#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vrillo {

struct DropdownStyle {
    ShapeStyle panel{.color = Color::hex(0x202020), .radius = 24};
    ShapeStyle chosen{.color = Color::hex(0x505050), .radius = 16};
    TextStyle text{};
    float rowHeight = 88;
};

/// A button that opens a list of options, "Option 0" and so on, over everything else. The list does not scroll.
class Dropdown : public Button {
public:
    explicit Dropdown(std::vector<std::string> options, const DropdownStyle& style = {})
        : options(std::move(options)), style(style) {}

    std::vector<std::string> options;
    DropdownStyle style;
    /// Shows the chosen option; when not set, the first text on or below its object.
    Handle<Text> label;
    Signal<int> onValueChanged;

    /// The index of the chosen option.
    int value() const { return value_; }
    void setValue(int index, Notify notify = Notify::Yes);
    bool isOpen() const { return static_cast<bool>(popup_); }
    void close();

    void onCreate() override { show(); }
    void onDisable() override;

protected:
    void onClicked() override;

private:
    void show();
    void addOption(Object list, int index);

    int value_ = 0;
    Object popup_;
};

}  // namespace vrillo
