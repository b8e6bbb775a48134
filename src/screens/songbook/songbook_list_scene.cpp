/*
 * Builds the scrolling content of the song book and wires its parts to the components that drive
 * them. addSongbookList adds the next-song card, the challenge and endless rows, the rating row
 * and a closing spacer, in the order in which they stand. The handles it fills in on the book's
 * collaborators are what their methods work on later, so the list, challenge and transitions
 * handles must be set before it is called. The song rows come from SongbookList::rebuild, which
 * moves the rating row and the spacer behind them.
 */
#include "core/localisation/localized_text.h"
#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "economy/songs/song_row_scene.h"
#include "engine/ui/canvas_group.h"
#include "online/challenge/item_challenge_sb.h"
#include "screens/rate_us/rate_us_manager.h"
#include "screens/songbook/challenge_entry.h"
#include "screens/songbook/item_next_song.h"
#include "screens/songbook/song_holder_endless.h"
#include "screens/songbook/songbook_list.h"
#include "screens/songbook/songbook_scene.h"
#include "screens/songbook/songbook_transitions.h"

namespace vrillo {
namespace {

using namespace SongRowMetrics;

const Placement ROW = Place::sized(0, HEIGHT);

void addCardDisc(Handle<ItemNextSong> card, const Placement& place) {
    card->disc = card->object()->addChild("Disc", place);
    const Vec2 size = card->disc->size();
    // The halo has its own object, so that zoomDiscBg can pulse it without scaling the record or
    // the preview button.
    card->discZoomingBg = card->disc->addChild("Halo", Place::fill());
    // For the disc of 410 the glow is 410 * 1.75 = 717.5 wide and the rim 436, so both reach
    // beyond the record.
    Kit::glow(card->discZoomingBg, "Glow", Palette::PINK.withAlpha(0.62F), Place::centre(size * 1.75F));
    const auto rim =
        card->discZoomingBg->addChild("Rim", Place::centre(size + Vec2(26)))->add<Ring>(Palette::PINK, 5.0F);
    rim->gradient = Gradient{Palette::ORANGE};
    // The turning sits on the record and not on the disc, or the preview button would go round
    // with it.
    card->discRotateOverTime = Kit::record(card->disc, "Record", CLEAR, Place::fill())->add<RotateOverTime>();
    card->discRotateOverTime->deltaY = -1;
    // At rest until showPreviewing switches it on together with the pause icon.
    card->discRotateOverTime->setEnabled(false);

    // Being a child of the disc, the button zooms and fades with it. Its offset is 410 * 0.42 =
    // 172.2 across and 410 * -0.34 = -139.4 along the other axis.
    const auto preview = Kit::iconButton(card->disc, "buttonPreview", ButtonKind::Slate, "sound",
                                         Place::centre(Vec2(Metrics::TOUCH + 8), size * Vec2(0.42F, -0.34F)));
    Kit::onTap(preview, card, &ItemNextSong::onClickButtonPreview);
    card->previewIcon = preview->icon;
}

Handle<ItemNextSong> addNextSongCard(Object content) {
    const auto card = content->addChild("NextSong", Place::sized(0, 570))->add<ItemNextSong>();
    // Shared by the disc and the play button, which keeps them concentric. The button is still a
    // child of the card, so that it can zoom with a delay of its own.
    const Vec2 middle(0, -236);
    addCardDisc(card, Place::around(Align::Top, middle, Vec2(410)));

    const auto play = Kit::iconButton(card->object(), "buttonPlay", ButtonKind::Main, "play",
                                      Place::around(Align::Top, middle, Vec2(196)));
    Kit::onTap(play, card, &ItemNextSong::onClickButtonPlay);
    card->buttonPlay = play->object();
    card->title = Kit::label(card->object(), "Title", {}, Type::TITLE, Place::line(84, -222, 0, 0));
    // ItemNextSong fades these parts through their groups and does not check that one is there.
    for (const Object part : {card->disc, card->buttonPlay, card->title->object()}) part->add<CanvasGroup>();
    return card;
}

/// A row with a round icon and two lines of text, in the manner of the songs'.
Object addPlainRow(Object content, std::string name, std::string_view drawing, const ShapeStyle& ground, Phrase title) {
    const Object row = Kit::card(content, std::move(name), ROW);
    row->get<Shape>()->color = Palette::CARD;
    // The names Disc and Icon matter: addRateRow looks the icon up by that path.
    const Object disc = Kit::shape(row, "Disc", ground, DISC)->object();
    Kit::icon(disc, "Icon", drawing, Place::centre(Vec2(74)));
    Kit::label(row, "Title", title, Type::ROW.left(), TITLE);
    return row;
}

void addEndlessRow(Object content) {
    constexpr ShapeStyle GROUND{.color = Palette::VIOLET, .gradient = Gradient{Palette::BLUE}, .radius = ROUND};
    const Object row = addPlainRow(content, "Endless", "endless", GROUND, "endless_row_title"_phrase);
    const auto endless = row->add<SongHolderEndless>();
    const Object best = Kit::label(row, "Best", {}, Type::DETAIL.left(), DETAIL)->object();
    // The text stays without a score until updateUI passes the value in.
    endless->textBestScore = best->add<LocalizedMappingText>("endless_row_best"_phrase);
    Kit::onTap(Kit::button(row, "Play", ButtonKind::Main, "row_play"_phrase, BUTTON), endless,
               &SongHolderEndless::onClickButtonPlay);
}

Object addChallengeRow(Handle<Songbook> book, Object content, std::string name) {
    const Object row = content->addChild(std::move(name), ROW);
    // Hidden from the start, so that no unfilled entry shows before it is set up.
    row->setActive(false);
    // The button is on the row itself, so a tap anywhere on it opens the challenge.
    Kit::onTap(row->add<Button>(), book->challenge, &ChallengeEntry::onClickButtonChallenge);
    fillChallengeEntry(row);
    return row;
}

Object addRateRow(Handle<Songbook> book, Object content) {
    const Object row = addPlainRow(content, "ItemRate", "heart", Surface::MAIN, "rate_row_title"_phrase);
    Kit::label(row, "Text", "rate_row_text"_phrase, Type::DETAIL.left(), DETAIL);
    Kit::onTap(Kit::button(row, "Rate", ButtonKind::Slate, "rate_row_button"_phrase, BUTTON), row->add<ItemRate>(),
               &ItemRate::onClickButtonRate);
    // Needs the card to exist already, so addNextSongCard has to run first. The lookup also has to
    // come before the renaming, after which the path no longer fits.
    book->itemNextSong->iconHeartRate = row->find("Disc/Icon");
    book->itemNextSong->iconHeartRate->setName("IconHeartRate");
    return row;
}

}  // namespace

void addSongbookList(Handle<Songbook> book) {
    // The content starts 20 units short of the header's full height.
    const Padding padding{.left = Metrics::MARGIN, .right = Metrics::MARGIN, .top = Metrics::HEADER_HEIGHT - 20};
    const auto view = Kit::list(book->object(), "Songs", Place::fill(), padding);
    view->object()->add<CanvasGroup>();
    const auto parts = book->transitions;
    view->onScrolled.connect(parts, [parts](float position) { parts->onScrollListener(position); });
    const Object content = view->content();
    // A second group, on the content alone, lets the transitions fade the rows apart from the
    // whole view.
    parts->verticleGroup = content->add<CanvasGroup>();
    book->list->view = view;

    book->itemNextSong = addNextSongCard(content);
    // One of two challenge rows: this one stands above the endless row, the other below it.
    book->challenge->itemChallengeTop = addChallengeRow(book, content, "itemChallengeTop");
    addEndlessRow(content);
    book->challenge->itemChallenge = addChallengeRow(book, content, "itemChallenge");
    book->list->itemRate = addRateRow(book, content);
    // Leaves the height of the footer and 10 units more below the rows, so that the last of them
    // can be scrolled clear of it.
    book->list->lastItem = content->addChild("End", Place::sized(0, SONGBOOK_FOOTER_HEIGHT + 10));
}

}  // namespace vrillo
