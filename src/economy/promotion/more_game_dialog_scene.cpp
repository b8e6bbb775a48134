/*
 * Builds the objects behind the more-games panel: the button that opens it, the hidden dialog with
 * its scrolling list, and the single rows. The dialog is made once with an empty list; its rows
 * are added later, when Show calls for them. Both builders hand their handles to the components,
 * which do the rest.
 */
#include "core/ui/kit/kit.h"
#include "economy/promotion/more_game_dialog.h"

namespace vrillo {

Handle<ItemNoreDialog> addPromotedAppRow(Object content) {
    // Counted from the children already there, so the first row is "App 1".
    const std::string name = fmt::format("App {}", content->childCount() + 1);
    const Object row = Kit::shape(content, name, Surface::WELL, Place::sized(0, 420))->object();
    const auto item = row->add<ItemNoreDialog>();
    item->btnClickAds = row->add<Button>();
    Kit::icon(row, "Placeholder", "games", Place::centre(Vec2(140)), Palette::SLATE);

    const Object picture = row->addChild("Picture", Place::fill());
    item->imgBackground = picture->add<Image>();
    item->imgBackground->cornerRadius = Metrics::CARD_RADIUS;
    // loadPicture activates this over the placeholder once there is something to show.
    picture->setActive(false);

    // Has no button of its own: the whole row takes the tap.
    const Object go =
        Kit::shape(row, "Go", Surface::MAIN, Place::at(Align::BottomRight, {-24, 24}, Vec2(96)))->object();
    Kit::icon(go, "Icon", "forward", Place::centre(Vec2(52)));
    return item;
}

Handle<MoreGameDialog> addMoreGames(Object parent, const Placement& place) {
    if (!MoreGameDialog::hasPromotedApps()) return {};
    const auto button = Kit::iconButton(parent, "MoreGames", ButtonKind::Slate, "games", place);

    const auto dialog = parent->scene()->addChild("MoreGameDialog")->add<MoreGameDialog>();
    dialog->backdrop = Kit::dialog(dialog->object(), "Backdrop", 1400);
    // Above the mini unit, whose canvas is made later.
    dialog->backdrop->get<Canvas>()->order = DrawOrder::SCREEN + 1;
    // Transparent, inactive and scaled to zero is the state that Hide ends in, so the first Show
    // animates like later ones.
    dialog->backdrop->add<CanvasGroup>(0.0F);
    dialog->backdrop->setActive(false);
    dialog->panel = dialog->backdrop->child(0);
    dialog->panel->setLocalScale(0);
    Kit::dialogTitle(dialog->panel, "more_games"_phrase);
    dialog->content =
        Kit::list(dialog->panel, "Apps", Place::fill({.top = Metrics::DIALOG_TITLE_HEIGHT - 20, .bottom = 40}))
            ->content();

    // Show builds the rows under content, so content has to be set before a tap can arrive.
    Kit::onTap(button, dialog, &MoreGameDialog::Show);
    Kit::onTap(Kit::closeButton(dialog->panel), dialog, &MoreGameDialog::Hide);
    return dialog;
}

}  // namespace vrillo
