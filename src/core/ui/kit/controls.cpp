/*
 * Builds the kit's interactive controls: pill buttons, switches, sliders and dropdowns. Each
 * factory adds a child to the parent, attaches the engine component that reacts to input and hands
 * it the shapes and labels it drives. The setters of `PillButton` write through `surface`, `icon`
 * and `label`, so `button` fills in those handles before it calls them.
 */
#include "core/ui/kit/controls.h"

#include "core/ui/kit/place.h"
#include "engine/ui/layout.h"

namespace vrillo {
namespace {

constexpr ShapeStyle KNOB{.color = Palette::TEXT, .radius = ROUND, .shadow = Surface::LIFT};

ShapeStyle surfaceOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Main: return Surface::MAIN;
        case ButtonKind::Advert: return Surface::ADVERT;
        case ButtonKind::Slate: return Surface::SLATE;
        // Plain leaves the switch for the transparent pill below, so a button of that kind still
        // has a `Shape` to restyle later.
        case ButtonKind::Plain: break;
    }
    return {.color = CLEAR, .radius = ROUND};
}

Object switchFace(Object toggle, bool on) {
    constexpr float INSET = 8;
    const ShapeStyle track =
        on ? Surface::ADVERT : ShapeStyle{.color = Palette::WELL, .radius = ROUND, .outline = {3, Palette::SLATE}};
    const Object face = Kit::shape(toggle, on ? "On" : "Off", track, Place::fill(Padding::sides(0, 4)))->object();
    // A face 80 high gets a knob of 64, which leaves 8 above and below it, the same as the offset
    // leaves at its side.
    const Vec2 knobSize(face->height() - 2 * INSET);
    const Placement side =
        on ? Place::at(Align::Right, {-INSET, 0}, knobSize) : Place::at(Align::Left, {INSET, 0}, knobSize);
    Kit::shape(face, "Knob", KNOB, side)->color = on ? Palette::TEXT : Palette::QUIET;
    return face;
}

}  // namespace

void PillButton::setKind(ButtonKind kind) {
    surface->setStyle(surfaceOf(kind));
    label->color = kind == ButtonKind::Advert ? Palette::NIGHT : Palette::TEXT;
    // The icon copies the label's colour, so this has to follow the change of that colour.
    tintIcon();
}

void PillButton::setCaption(const Caption& caption) {
    Kit::setCaption(label, caption);
    // The label is read back after the change, so a phrase is judged by its translation. An empty
    // one hides the object and leaves the icon alone.
    label->object()->setActive(!label->text().empty());
}

void PillButton::setIcon(std::string_view drawing) {
    icon->object()->setActive(!drawing.empty());
    if (!drawing.empty()) icon->sprite = Sprites::get(fmt::format("icons/{}", drawing));
    // This drawing has its own colours; a white tint leaves them as they are, also when the kind
    // changes later.
    iconHasOwnColors_ = drawing == "diamond";
    tintIcon();
}

void PillButton::tintIcon() {
    icon->color = iconHasOwnColors_ ? WHITE : label->color;
}

Handle<PillButton> Kit::button(Object parent, std::string name, ButtonKind kind, const Caption& caption,
                               const Placement& place, std::string_view drawing) {
    const Object object = parent->addChild(std::move(name), place);
    const float height = object->height();
    // A button 120 high gets text of 46.8. The clamp holds the size at 34 below a height of about
    // 87 and at 50 above about 128.
    const Face face = Type::ROW.sized(std::clamp(height * 0.39F, 34.0F, 50.0F));
    object->add<HorizontalLayout>(LayoutStyle{.spacing = face.size * 0.35F, .padding = Padding::sides(height * 0.25F)});

    const auto button = object->add<PillButton>();
    button->surface = object->add<Shape>(surfaceOf(kind));
    button->icon = object->addChild("Icon", Place::centre(Vec2(face.size * 1.25F)))->add<Image>();
    button->label = label(object, "Text", {}, face, Place::sized(0, height * 0.8F));
    button->setKind(kind);
    button->setIcon(drawing);
    button->setCaption(caption);
    return button;
}

Handle<PillButton> Kit::iconButton(Object parent, std::string name, ButtonKind kind, std::string_view drawing,
                                   const Placement& place) {
    const auto round = button(parent, std::move(name), kind, {}, place, drawing);
    // The padding of a quarter of the height on each side would leave 60 of a button 120 square,
    // less than its icon of 79.2 or 64.8.
    round->sibling<HorizontalLayout>()->padding = {};
    round->icon->object()->setSize(Vec2(round->object()->height() * (kind == ButtonKind::Plain ? 0.66F : 0.54F)));
    return round;
}

Handle<Toggle> Kit::toggle(Object parent, std::string name, const Placement& place) {
    const Object object = parent->addChild(std::move(name), place);
    const auto toggle = object->add<Toggle>();
    toggle->shownWhenOn = switchFace(object, true);
    toggle->shownWhenOff = switchFace(object, false);
    // Both faces exist from the start, one over the other, so the "On" face is hidden until the
    // toggle shows it.
    toggle->shownWhenOn->setActive(false);
    return toggle;
}

Handle<Slider> Kit::slider(Object parent, std::string name, SliderRange range, const Placement& place) {
    const Object object = parent->addChild(std::move(name), place);
    const auto slider = object->add<Slider>(range);
    slider->showsStates = false;
    const auto fill = progressBar(object, "Track", Place::line(16, 0, 0, 0));
    // The slider is given the fill's object and not its amount, so the amount, which `progressBar`
    // leaves at 0, is set to full here.
    fill->fillAmount = 1;
    slider->fill = fill->object();
    slider->knob = shape(object, "Knob", KNOB, Place::around(Align::Left, Vec2(0), Vec2(56)))->object();
    return slider;
}

Handle<Dropdown> Kit::dropdown(Object parent, std::string name, std::vector<std::string> options,
                               const Placement& place) {
    const Face face = Type::ROW.sized(38);
    const Object object = shape(parent, std::move(name), Surface::SLATE, place)->object();
    // The arrow covers 30 to 74 from the right edge, so a margin of 84 keeps long options 10 clear
    // of it.
    label(object, "Text", {}, face.left(), Place::fill({.left = 36, .right = 84}));
    icon(object, "Arrow", "down", Place::around(Align::Right, {-52, 0}, Vec2(44)), Palette::CYAN);

    DropdownStyle style{.panel = Surface::PANEL, .chosen = {.color = Palette::SLATE, .radius = 24}, .text = face};
    style.panel.radius = Metrics::CARD_RADIUS;
    return object->add<Dropdown>(std::move(options), style);
}

}  // namespace vrillo
