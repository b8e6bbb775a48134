/*
 * Lays a dimming overlay over the song book and lifts the real free-shop button onto it for as
 * long as the hint lasts. `build` creates the overlay's parts, and `show` looks them up by type or
 * by name, so the two must agree. Every way out goes through `dismiss`, which gives the button
 * back.
 */
#include "screens/songbook/free_shop_intro.h"

#include <utility>

#include "core/ui/kit/kit.h"
#include "core/ui/widgets/pointer_listeners.h"
#include "engine/ui/canvas_group.h"

namespace vrillo {

void FreeShopIntro::build(Object overlay) {
    overlay->place(Place::fill());
    overlay->add<Image>(Palette::BACKDROP);
    overlay->add<CanvasGroup>();
    overlay->add<TouchListener>();
    overlay->add<FreeShopIntro>();
    Kit::glow(overlay, "Spotlight", Palette::CYAN.withAlpha(0.5F), Place::around(Align::Bottom, {0, 100}, Vec2(440)));

    const Object bubble =
        Kit::shape(overlay, "IntroBg", Surface::PANEL, Place::at(Align::Bottom, {0, 330}, {860, 290}))->object();
    // Makes the bubble tappable on its own: it opens the shop, while a tap on the backdrop only
    // dismisses.
    bubble->add<Button>();
    Kit::glow(bubble, "Glow", Palette::PINK.withAlpha(0.45F), Place::around(Align::Left, {130, 0}, Vec2(260)));
    Kit::icon(bubble, "Gift", "gift", Place::around(Align::Left, {130, 0}, Vec2(140)), Palette::GOLD);
    Kit::label(bubble, "Title", "free_shop_intro_title"_phrase, Type::TITLE.sized(52).left(),
               Place::line(70, 70, 250, 40));
    Kit::label(bubble, "Text", "free_shop_intro_text"_phrase, Type::BODY.sized(36).left().colored(Palette::QUIET),
               Place::line(130, -40, 250, 40));
    Kit::icon(overlay, "Arrow", "down", Place::around(Align::Bottom, {0, 275}, Vec2(96)), Palette::CYAN);
}

void FreeShopIntro::show(Object button, Action openFreeShop) {
    button_ = button;
    // Read before the button is moved below, as `dismiss` needs the original parent.
    footer_ = button->parent();
    BackPressHandler::addListener(this);
    button->setParent(object());
    button->get<Button>()->onClick.connect(this, [this] { dismiss(); });
    sibling<TouchListener>()->onClick = [this](const PointerEvent& /*event*/) { dismiss(); };
    object()->find("IntroBg")->get<Button>()->onClick.connect(this, [this, openFreeShop = std::move(openFreeShop)] {
        dismiss();
        openFreeShop();
    });
    // `from` runs the fade in reverse, from 0 up to the group's present alpha.
    tween().fade(sibling<CanvasGroup>(), 0, 0.25F).from();
    tween().moveY(object()->find("Arrow"), -36, 0.45F).relative().loops(Tween::FOREVER, Loop::Yoyo);
}

bool FreeShopIntro::onBackPress() {
    dismiss();
    return true;
}

void FreeShopIntro::dismiss() {
    BackPressHandler::removeListener(this);
    // The button must leave the overlay first, or it would be destroyed along with it.
    button_->setParent(footer_);
    object()->destroy();
}

}  // namespace vrillo
