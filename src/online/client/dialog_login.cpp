/*
 * Builds the dialog that tells the player sign-in is unavailable. Kit makes the frame and the
 * Dialog component supplies the panel, onto which the emblem, title, message and buttons are
 * placed. Both buttons lead to the same close handler.
 */
#include "online/client/dialog_login.h"

#include "core/dialogs/dialog.h"
#include "core/ui/kit/kit.h"

namespace vrillo {
namespace {

constexpr float PANEL_HEIGHT = 900;

// The parts are added from back to front: glow, disc, player, seal. The glow is twice the disc's
// size and so shows 110 around it. The seal reaches 84 + 52 = 136 to the right, 26 past the disc's
// edge, and its card-coloured outline separates the two.
void addEmblem(Object panel) {
    const Object emblem = panel->addChild("Emblem", Place::around(Align::Top, {0, -310}, Vec2(220)));
    Kit::glow(emblem, "Glow", Palette::VIOLET.withAlpha(0.5F), Place::centre(Vec2(440)));
    const ShapeStyle disc{
        .color = Palette::BLUE, .gradient = Gradient{Palette::VIOLET, Towards::Down}, .radius = ROUND};
    Kit::shape(emblem, "Disc", disc, Place::fill());
    Kit::icon(emblem, "Player", "user", Place::centre(Vec2(124)));
    const ShapeStyle seal{.color = Palette::GOLD, .radius = ROUND, .outline = {8, Palette::CARD}};
    const Object lock = Kit::shape(emblem, "Seal", seal, Place::centre(Vec2(104), {84, -72}))->object();
    Kit::icon(lock, "Lock", "lock", Place::centre(Vec2(52)), Palette::NIGHT);
}

}  // namespace

void buildDialogLogin(Object root) {
    const auto dialog = Kit::dialog(root, "DialogLogin", PANEL_HEIGHT)->add<Dialog>();
    dialog->openingSound = Sound::DialogOpen;
    const Object panel = dialog->panel();
    addEmblem(panel);
    Kit::dialogTitle(panel, "sign_in"_phrase);
    Kit::label(panel, "Message", "sign_in_unavailable"_phrase, Type::BODY, Place::top(230, 460, 72));
    const Placement foot = Place::at(Align::Bottom, {0, Metrics::DIALOG_PADDING}, {480, Metrics::BUTTON_HEIGHT});
    Kit::onTap(Kit::button(panel, "Ok", ButtonKind::Main, "ok"_phrase, foot), dialog, &Dialog::onClickButtonClose);
    Kit::onTap(Kit::closeButton(panel), dialog, &Dialog::onClickButtonClose);
}

}  // namespace vrillo
