/*
 * Shows the chosen option in a label and, on a click, builds a temporary popup with a row for each
 * option. Choosing a row closes the popup and goes through `setValue`, which updates the label and
 * then raises the signal.
 */
#include "engine/ui/dropdown.h"

#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

constexpr float MARGIN = 10;

}  // namespace

void Dropdown::setValue(int index, Notify notify) {
    // With no options the upper limit is -1, so the lower limit has to be applied last to give 0.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value_, index) == index) return;
    show();
    if (notify == Notify::Yes) onValueChanged(index);
}

void Dropdown::show() {
    if (!label) label = object()->getInChildren<Text>();
    if (label && value_ < std::ssize(options)) label->setText(options[value_]);
}

void Dropdown::onDisable() {
    Button::onDisable();
    close();
}

void Dropdown::close() {
    // `popup_` is emptied before the object is destroyed.
    if (popup_) std::exchange(popup_, {})->destroy();
}

void Dropdown::onClicked() {
    if (isOpen()) return close();
    popup_ = object()->addChild("Popup", {.sizeDelta = Screen::canvasSize()});
    popup_->setWorldPosition(Vec3(0));
    popup_->add<LayoutElement>(LayoutRule{.ignore = true});
    // Needs a canvas above the dropdown, and is ordered one above it.
    popup_->add<Canvas>(object()->getInParents<Canvas>()->order + 1);
    // An unseen button as large as the canvas, so a tap outside the list closes it.
    popup_->add<Button>(this, [this] { close(); })->showsStates = false;

    const Rect own = object()->worldRect();
    const float height = style.rowHeight * static_cast<float>(options.size()) + 2 * MARGIN;
    // The canvas is centred on the world origin, so its lower edge is at minus half its height. On
    // a canvas 1000 high, a list of 140 under a control whose bottom is at -400 would reach -550,
    // past -500, and opens upwards.
    const bool roomBelow = own.min.y - MARGIN - height >= -Screen::canvasSize().y / 2;
    const float y = roomBelow ? own.min.y - MARGIN - height / 2 : own.max.y + MARGIN + height / 2;
    const Object list =
        popup_->addChild("List", {.position = {own.centre().x, y}, .sizeDelta = {own.size().x, height}});
    list->add<Shape>(style.panel);
    list->add<VerticalLayout>(LayoutStyle{.padding = Padding::all(MARGIN), .stretch = true, .expand = true});
    for (int index = 0; index < std::ssize(options); ++index) addOption(list, index);
}

void Dropdown::addOption(Object list, int index) {
    const Object row = list->addChild("Option " + std::to_string(index));
    if (index == value_) row->add<Shape>(style.chosen);
    row->add<Text>(options[index], style.text);
    row->add<Button>(this, [this, index] {
        close();
        setValue(index);
    });
}

}  // namespace vrillo
