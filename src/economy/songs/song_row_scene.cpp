/*
 * Builds the objects of a song row in code and stores handles to them in the row component, which
 * later fills and switches them. `addSongRow` creates the component first, because the buttons are
 * wired to it while `buildSongRow` assembles the card. The preview disc takes the more general row
 * type, so it can also be built under another parent. Parts that depend on the song's state, such
 * as the glow, badge, ring and countdown, start hidden.
 */
#include "economy/songs/song_row_scene.h"

#include <array>
#include <numeric>

#include "core/localisation/localized_text.h"
#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "economy/songs/new_song_glow.h"
#include "economy/songs/preview_progress_director.h"

namespace vrillo {
namespace {

using namespace SongRowMetrics;

Object addNewBadge(Object button) {
    const Object badge = button->addChild("New", Place::fill());
    Kit::icon(badge, "Burst", "burst", Place::fill(Padding::all(-4)), Palette::GOLD);
    const Object tag =
        Kit::badge(badge, "Tag", "new_badge"_phrase, Palette::PINK, Place::around(Align::Bottom, {0, 6}, {0, 40}));
    tag->setLocalEuler({0, 0, 6});
    return badge;
}

void addProgressRing(Handle<SongHolderGeneral> row, Object button) {
    constexpr float THICKNESS = 7;
    // The ring is 22 larger than the button, so a disc of 118 gets a ring of 140.
    const Object ring = button->addChild("Progress", Place::centre(button->size() + Vec2(22)));
    row->previewProgress = ring->add<Ring>(Palette::CYAN, THICKNESS, 0.0F);
    row->previewProgress->sweep = -360;
    row->previewProgress->track = WHITE.withAlpha(0.12F);
    // The knob sits half a stroke inside the ring's edge, on the middle of the line: (140 - 7) / 2
    // = 66.5 above the centre. Its object is 64 wide, while the dot drawn in it is only 20.
    const Object knob = ring->addChild("Knob", Place::centre(Vec2(64), {0, (ring->height() - THICKNESS) / 2}));
    Kit::shape(knob, "Dot", {.color = Palette::TEXT, .radius = ROUND}, Place::centre(Vec2(20)));
    knob->add<PreviewProgressDirector>()->initialize(
        guarded(row, [row](std::string_view state, float fraction) { row->onSeek(state, fraction); }));
    ring->setActive(false);
}

void addRecordLine(Handle<SongHolder> row, Object card) {
    row->starLevel = Kit::starRow(card, "Stars", Place::at(Align::Left, {TEXT_LEFT, -32}, {148, 44}));
    row->textRank = Kit::label(card, "Best", {}, Type::DETAIL.left(), Place::at(Align::Left, {350, -32}, {110, 44}));
    const Face face = Type::DETAIL.right().colored(Palette::CYAN);
    row->textCountdown =
        Kit::amount(card, "Countdown", "clock", face, Place::at(Align::Right, {-TEXT_RIGHT, -32}, {140, 44}));
    // The path relies on the child names "Countdown" and "Icon"; renaming either breaks this
    // lookup.
    card->find("Countdown/Icon")->get<Image>()->color = Palette::CYAN;
    card->find("Countdown")->setActive(false);
}

// Play, Watch and the locked group share one placement and none is hidden here, so the row has to
// show just the one that fits the song's state.
void addButtons(Handle<SongHolder> row, Object card) {
    const auto play = Kit::button(card, "Play", ButtonKind::Main, "row_play"_phrase, BUTTON);
    Kit::onTap(play, row, &SongHolder::onClickButtonPlay);
    row->buttonPlay = play->object();

    const auto watch = Kit::button(card, "Watch", ButtonKind::Advert, "row_watch"_phrase, BUTTON, "video");
    Kit::onTap(watch, row, &SongHolder::onBtnWatchClick);
    row->btnWatchAds = watch->object();

    row->lockedGroup = card->addChild("Locked", BUTTON);
    row->btnUnlock = Kit::button(row->lockedGroup, "Unlock", ButtonKind::Slate, {}, Place::fill());
    Kit::onTap(row->btnUnlock, row, &SongHolder::onBtnUnlockClick);
    // The lock is a sibling of the unlock button inside the group, so hiding the group hides both,
    // while each can also be switched alone.
    row->iconLock = Kit::icon(row->lockedGroup, "Lock", "lock", Place::centre(Vec2(64)), Palette::QUIET)->object();
}

}  // namespace

// Hashes the id and takes the remainder as an index, so the same id gets the same colour without
// storing it. "a" is 97, and 97 % 7 = 6 gives BLUE; "ab" is 97 * 31 + 98 = 3105, and 3105 % 7 = 4
// gives GREEN. An empty id gives CYAN. Adding or reordering colours recolours existing songs.
Color songColor(std::string_view songId) {
    constexpr std::array COLORS{Palette::CYAN,  Palette::GOLD,   Palette::PINK, Palette::VIOLET,
                                Palette::GREEN, Palette::ORANGE, Palette::BLUE};
    // The cast keeps letters beyond ASCII from counting as negative where `char` is signed. A long
    // id wraps around, which is well defined for an unsigned sum.
    const auto mix = [](std::size_t sum, char letter) { return sum * 31 + static_cast<unsigned char>(letter); };
    return COLORS[std::accumulate(songId.begin(), songId.end(), std::size_t{0}, mix) % COLORS.size()];
}

Object addPreviewDisc(Handle<SongHolderGeneral> row, Object parent, const Placement& place) {
    const Object button = parent->addChild("Preview", place);
    Kit::onTap(button->add<Button>(), row, &SongHolderGeneral::OnClickButtonPreview);
    const Object disc = Kit::record(button, "Disc", Palette::CYAN, Place::fill());
    row->discLabel = disc->find("Label")->get<Shape>();
    row->discRotateOverTime = disc->add<RotateOverTime>();
    row->discRotateOverTime->deltaY = -2;
    row->discRotateOverTime->setEnabled(false);
    addProgressRing(row, button);
    row->iconNew = addNewBadge(button);
    row->iconNew->setActive(false);
    row->imgPlay = Kit::icon(button, "Icon", "play", Place::centre(button->size() * 0.3F), Palette::NIGHT);
    // The sprite the icon was built with is kept, so the row can return to it after showing the
    // pause sprite.
    row->iconPlay = row->imgPlay->sprite;
    row->iconPause = Sprites::get("icons/pause");
    return button;
}

void buildSongRow(Handle<SongHolder> row) {
    const Object card = Kit::card(row->object(), "Card", Place::fill());
    row->background = card->get<Shape>();

    const ShapeStyle glow{.color = Palette::CARD,
                          .gradient = Gradient{Color::hex(0x5B34C4)},
                          .radius = Metrics::CARD_RADIUS,
                          .outline = {3, Palette::GOLD.withAlpha(0.7F)}};
    // The glow is added before the disc, texts and buttons, so as an earlier sibling it stays
    // behind them.
    row->bgNewSong = Kit::shape(card, "Glow", glow, Place::fill())->object();
    row->bgNewSong->setActive(false);
    row->bgNewSong->add<Clip>();
    row->bgNewSong->add<NewSongGlow>();

    addPreviewDisc(row, card);
    Face titleFace = Type::ROW.left();
    titleFace.minSize = 36;
    row->title = Kit::label(card, "Title", {}, titleFace, TITLE);
    row->descriptionText = Kit::label(card, "Description", {}, Type::DETAIL.left(), DETAIL);
    row->descriptionText->object()->add<LocalizedMappingText>("collect_stars_to_unlock"_phrase);
    addRecordLine(row, card);
    addButtons(row, card);
}

Handle<SongHolder> addSongRow(Object parent, const Placement& place) {
    // The object starts with the plain name "Song".
    const auto row = parent->addChild("Song", place)->add<SongHolder>();
    buildSongRow(row);
    return row;
}

}  // namespace vrillo
