/*
 * Builds the widgets of a song row and stores the handles that updateUI later fills. A live row
 * gets a numbered disc, a progress group, a closed group and three buttons, while a finished row
 * gets only disc, title and score. Texts stay blank and buttons hidden until setSongData is called
 * on the built row.
 */
#include "core/ui/kit/kit.h"
#include "economy/songs/song_row_scene.h"
#include "online/challenge/challenge_song_item.h"

namespace vrillo {
namespace {

// Left and right insets shared by the title and both groups, so their texts start at the same edge
// whether the song is open or closed.
constexpr float TEXT_LEFT = 208;
constexpr float TEXT_RIGHT = 300;
constexpr float DETAIL_Y = -4;

void addNumber(Object disc, int number) {
    const Object badge = Kit::badge(disc, "Number", std::to_string(number), Palette::GOLD,
                                    Place::around(Align::TopLeft, {10, -10}, Vec2(50)));
    badge->get<Shape>()->outline = {3, Palette::CARD};
}

// The text's right inset is 300 - 60 = 240, so it runs wider than the title. updateUI shows this
// group and "Open" in turn, never together.
Object addClosedGroup(Object card) {
    const Object group = card->addChild("Closed", Place::fill());
    Kit::label(group, "Description", "challenge_song_closed"_phrase, Type::DETAIL.wrapped().left(),
               Place::line(84, -28, TEXT_LEFT, TEXT_RIGHT - 60));
    const ShapeStyle socket{.color = Palette::WELL, .radius = ROUND};
    const Object lock = Kit::shape(group, "Lock", socket, Place::around(Align::Right, {-152, 0}, Vec2(112)))->object();
    Kit::icon(lock, "Icon", "lock", Place::centre(Vec2(60)), Palette::QUIET);
    return group;
}

}  // namespace

Handle<ChallengeSongItem> ChallengeSongItem::build(Object place, int number, bool isNewChallenge) {
    const Object card =
        Kit::card(place, fmt::format("{}{}", isNewChallenge ? "Song" : "Result", number), Place::fill());
    const auto row = card->add<ChallengeSongItem>();
    row->isNewChallenge_ = isNewChallenge;
    if (isNewChallenge) {
        addNumber(addPreviewDisc(row, card, Place::around(Align::Left, {108, 0}, Vec2(136))), number);
        row->title_ = Kit::label(card, "Title", {}, Type::ROW.left(), Place::line(60, 50, TEXT_LEFT, TEXT_RIGHT));
        row->buildProgress(card);
        row->closedGroup_ = addClosedGroup(card);
        row->buildButtons(card);
    } else {
        addPreviewDisc(row, card, Place::around(Align::Left, {76, 0}, Vec2(Metrics::TOUCH)));
        row->title_ = Kit::label(card, "Title", {}, Type::ROW.left(), Place::line(60, 0, 150, 260));
        // Both kinds of row set textScore_, here or in buildProgress, which lets updateUI write
        // the score before it looks at the kind.
        row->textScore_ = Kit::label(card, "Score", {}, Type::ROW.right().colored(Palette::CYAN),
                                     Place::at(Align::Right, {-40, 0}, {200, 60}));
    }
    return row;
}

// The group carries the insets itself, so its children are placed from its own edges. The score
// line stops 130 short of the right edge to leave room for the percent label, which is 120 wide.
void ChallengeSongItem::buildProgress(Object card) {
    openGroup_ = card->addChild("Open", Place::fill({.left = TEXT_LEFT, .right = TEXT_RIGHT + 10}));
    const Face face = Type::ROW.sized(34);
    textScore_ = Kit::amount(openGroup_, "Score", "trophy", face.left().colored(Palette::GOLD),
                             Place::line(48, DETAIL_Y, 0, 130));
    // The lookup goes by child names, so renaming "Score" above breaks it.
    openGroup_->find("Score/Icon")->get<Image>()->color = Palette::GOLD;
    textProgress_ =
        Kit::label(openGroup_, "Percent", {}, face.right(), Place::at(Align::Right, {0, DETAIL_Y}, {120, 48}));
    progressBar_ = Kit::progressBar(openGroup_, "Bar", Place::line(14, -52, 0, 0));
}

// All three buttons take the same place on the card, and showButton keeps at most one of them
// active.
void ChallengeSongItem::buildButtons(Object card) {
    const auto add = [&](const char* name, ButtonKind kind, const Caption& caption, const char* icon, auto method) {
        const auto button = Kit::button(card, name, kind, caption, SongRowMetrics::BUTTON, icon);
        Kit::onTap(button, Handle(this), method);
        return button;
    };
    using Row = ChallengeSongItem;
    buttonPlay_ = add("Play", ButtonKind::Main, "row_play"_phrase, "", &Row::onClickButtonPlay)->object();
    buttonWatchAds_ =
        add("Watch", ButtonKind::Advert, "challenge_replay"_phrase, "video", &Row::onClickButtonWatchAds)->object();
    // The button itself is kept here, not just its object, because updateUI rewrites its caption
    // with the price.
    buttonReplay_ = add("Replay", ButtonKind::Main, {}, "diamond", &Row::onClickButtonReplayByDiamond);
    // buttonState_ is still None at this point, so no button appears before updateUI has chosen
    // one.
    disableButtons();
}

}  // namespace vrillo
