/*
 * Builds the unlock dialog: a locked record, the title and description, and two offer cards side
 * by side. The texts are placeholders that DialogUnlockSong fills in, so the builder's main duty
 * is to hand it the right handles.
 */
#include "core/localisation/localized_text.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "economy/songs/dialog_unlock_song.h"

namespace vrillo {
namespace {

/// One way to unlock: a drawing, what it gives, and its button.
Handle<PillButton> addOffer(Object offers, const std::string& name, std::string_view drawing, Color color, Phrase gives,
                            ButtonKind kind, const Caption& action, std::string_view buttonIcon) {
    const Object offer = Kit::shape(offers, name + " Offer", Surface::WELL, Place::sized(0, 430))->object();
    // The glow takes a fainter shade of the colour that the drawing has in full.
    const Object light = Kit::glow(offer, "Light", color.withAlpha(0.3F), Place::centre(Vec2(240), {0, 115}))->object();
    Kit::icon(light, "Drawing", drawing, Place::centre(Vec2(104)), color);
    Kit::label(offer, "Gives", gives, Type::ROW.sized(38).wrapped(), Place::line(100, -4, 24, 24));
    // The button is a direct child of the card, and the scene builder relies on that to reach the
    // card from the button.
    return Kit::button(offer, name, kind, action, Place::bottom(Metrics::BUTTON_HEIGHT, 30, 30), buttonIcon);
}

}  // namespace

void buildUnlockSongScene(Object root) {
    const auto dialog = Kit::dialog(root, "UnlockSong", 1130)->add<DialogUnlockSong>();
    dialog->openingSound = Sound::DialogOpen;
    const Object panel = dialog->panel();

    const Object light = RewardArt::lightRays(panel, Palette::VIOLET, Place::centre(Vec2(520), {0, 250}));
    const Object record = Kit::record(light, "Record", Palette::GOLD, Place::centre(Vec2(270)));
    Kit::icon(record, "Lock", "lock", Place::centre(Vec2(78)), Palette::NIGHT);
    dialog->title = Kit::dialogTitle(panel, {});
    Kit::onTap(Kit::closeButton(panel), dialog, &Dialog::onClickButtonClose);
    // The "0" holds the place of the star count, which setData writes.
    dialog->description =
        Kit::label(panel, "Description", {}, Type::BODY.sized(38), Place::bottom(120, 504, Metrics::DIALOG_PADDING))
            ->object()
            ->add<LocalizedMappingText>("unlock_song_description"_phrase, std::vector<std::string>{"0"});

    // The cards' own height is 430 as well, so the two change together. They start at 48 and end
    // at 478, which leaves 26 below the description at 504.
    const Object offers = Kit::evenRow(panel, "Offers", Place::bottom(430, 48, Metrics::DIALOG_PADDING), 26);
    const auto pay =
        addOffer(offers, "Pay", "endless", Palette::PINK, "unlock_forever"_phrase, ButtonKind::Main, "-", "diamond");
    Kit::onTap(pay, dialog, &DialogUnlockSong::unlockSong);
    // The button's caption serves as the price text. The "-" stands there until setPrice writes,
    // say, "-50".
    dialog->priceText = pay->label;
    // The paid diamond flies to the icon on the pay button itself.
    dialog->iconUnlockPermenent = pay->icon->object();

    const auto watch = addOffer(offers, "Watch", "clock", Palette::CYAN, "unlock_30_minutes"_phrase, ButtonKind::Advert,
                                "row_watch"_phrase, "video");
    Kit::onTap(watch, dialog, &DialogUnlockSong::watchAd);
    // The parent is the whole card, so hiding it takes the drawing and the text away along with
    // the button.
    dialog->buttonWatchAds = watch->object()->parent();
}

}  // namespace vrillo
