/*
 * Makes the pieces of a ranking: podium places, list rows, notices and the backdrop. A podium
 * place is built once with the parts for all its states, and show() then picks which of them are
 * visible, before texts and colours are put in. A list row has one form and is filled by
 * setData(). Both draw a player's avatar with the same helpers, so a player looks alike in each.
 */
#include "online/leaderboard/ranking_pieces.h"

#include <array>

#include "core/profile/user.h"
#include "core/ui/kit/kit.h"

namespace vrillo {
namespace {

constexpr float PLACE_WIDTH = 320;
// Wider than a place by 20, which is the gap between neighbours.
constexpr float PLACE_PITCH = 340;
constexpr int PODIUM_NAME_LENGTH = 16;
constexpr float FRAME_WIDTH = 9;
constexpr const char* BLANK_SPRITE = "blank";

struct PlaceLook {
    Color medal;
    /// In places to the right of the middle.
    float side;
    float stepHeight;
    float avatarSize;
};

// Indexed by rank - 1: the first place stands in the middle, the second to its left and the third
// to its right. Lookups use at(), so a rank outside 1 to 3 throws.
constexpr std::array<PlaceLook, 3> PLACES{{
    {Palette::GOLD, 0, 270, 216},
    {Color::hex(0xC9D6F5), -1, 215, 180},
    {Color::hex(0xF0955A), 1, 180, 180},
}};

constexpr std::array AVATAR_COLORS{Palette::PINK,   Palette::BLUE,        Palette::ORANGE,
                                   Palette::VIOLET, Color::hex(0x1FB98A), Color::hex(0x1FB4DC)};

Object addAvatar(Object parent, std::string name, const Placement& place) {
    const Object disc =
        Kit::shape(parent, std::move(name), {.color = Palette::SLATE, .radius = ROUND}, place)->object();
    // The figure scales with the disc: 84 gives about 47.
    Kit::icon(disc, "Figure", "user", Place::centre(disc->size() * 0.56F));
    return disc;
}

/// A player keeps one colour in every list.
void paintAvatar(Object avatar, const std::string& playerId) {
    // The colour follows from the id alone, so it needs no storage. For "ab" the sum is 97 + 98 =
    // 195, and 195 % 6 = 3 picks the fourth colour. An empty id gives the first.
    std::size_t sum = 0;
    for (const unsigned char letter : playerId) sum += letter;
    const Color color = AVATAR_COLORS[sum % AVATAR_COLORS.size()];
    // Blue is dimmed least, so the shade leans towards blue as it darkens.
    const Color shaded{color.r * 0.6F, color.g * 0.55F, color.b * 0.8F, 1};
    avatar->get<Shape>()->setStyle({.color = color, .gradient = Gradient{shaded, Towards::Down}, .radius = ROUND});
}

Handle<NetworkImage> addFlagSlot(Object avatar) {
    const Object slot = avatar->addChild("Flag", Place::at(Align::BottomRight, Vec2(0), avatar->size() * 0.32F));
    // The blank sprite is made on first use and found by its name afterwards, so all slots share
    // one.
    const Sprite blank = Sprites::find(BLANK_SPRITE);
    slot->add<Image>(blank ? blank : Sprites::add(BLANK_SPRITE, Picture(1, 1)));
    return slot->add<NetworkImage>();
}

}  // namespace

Handle<TopPlayerItem> TopPlayerItem::build(Object podium, int rank) {
    // Rank 2 has side -1 and so stands at -340, rank 3 at 340.
    const Placement place =
        Place::at(Align::Bottom, {PLACES.at(rank - 1).side * PLACE_PITCH, 0}, {PLACE_WIDTH, PODIUM_HEIGHT});
    const auto item = podium->addChild(fmt::format("Top{}", rank), place)->add<TopPlayerItem>();
    item->buildStep(rank);
    item->buildAvatar(rank);
    // Comes last, since setting a state needs the parts that the two build steps create.
    item->setStateNoRecord();
    return item;
}

void TopPlayerItem::buildStep(int rank) {
    const PlaceLook& look = PLACES.at(rank - 1);
    const ShapeStyle stone{
        .color = Palette::SLATE, .gradient = Gradient{Palette::CARD.withAlpha(0.85F), Towards::Down}, .radius = 28};
    const Object step = Kit::shape(object(), "Step", stone, Place::bottom(look.stepHeight))->object();
    const ShapeStyle edge{.color = look.medal, .radius = ROUND, .shadow = {look.medal.withAlpha(0.5F), 16}};
    Kit::shape(step, "Edge", edge, Place::top(10, -3, 22));

    const Placement nameLine = Place::top(56, 34, 16);
    const Placement scoreLine = Place::top(72, 92, 16);
    // The director is added to the label's own object, which lets setStateLocalRecord() reach the
    // text as its sibling and write a caption without a user.
    userInfo_ = Kit::label(step, "Name", {}, Type::ROW.sized(38), nameLine)
                    ->object()
                    ->add<UserInfoGroupDirector>(PODIUM_NAME_LENGTH);
    textScore_ = Kit::label(step, "Score", {}, Type::TITLE.sized(rank == 1 ? 64 : 52).colored(look.medal), scoreLine);
    // Shares the name's line. The two never collide, because a place is either taken or inviting.
    textInvite_ =
        Kit::label(step, "TextInvite", "invite"_phrase, Type::ROW.sized(38).colored(Palette::CYAN), nameLine)->object();
    const Face numeral = Type::TITLE.sized(88).colored(Palette::QUIET.withAlpha(0.45F));
    textRankNoRecord_ = Kit::label(step, "RankNoRecord", std::to_string(rank), numeral, Place::top(120, 30))->object();
}

void TopPlayerItem::buildAvatar(int rank) {
    const PlaceLook& look = PLACES.at(rank - 1);
    const Vec2 size(look.avatarSize);
    // The avatar stands 52 above its step: at 322 for the first place, 267 for the second and 232
    // for the third.
    const Object avatar = object()->addChild("Avatar", Place::at(Align::Bottom, {0, look.stepHeight + 52}, size));
    // Leaves twice the ring's width free on each side: an avatar of 216 gets a disc of 180.
    const Placement inside = Place::centre(size - 4 * FRAME_WIDTH);

    const ShapeStyle socket{.color = Palette::WELL, .radius = ROUND, .outline = {5, Palette::SLATE}};
    frameNoRank_ = Kit::shape(avatar, "FrameNoRank", socket, Place::fill())->object();
    // The button sits on the frame of an empty place, so it is hidden together with that frame
    // once the place is taken.
    button = frameNoRank_->add<Button>();
    iconInvite_ = Kit::icon(frameNoRank_, "IconInvite", "plus", Place::centre(size * 0.42F), Palette::CYAN)->object();

    // Two discs in the same spot: this one serves the local record and the empty place, the other
    // one a player from the backend.
    defaultAvatar_ = addAvatar(avatar, "DefaultAvatar", inside);
    avatarMask_ = addAvatar(avatar, "AvatarMask", inside);
    flag = addFlagSlot(avatarMask_);

    const ShapeStyle ring{.radius = ROUND, .outline = {FRAME_WIDTH, look.medal}, .hollow = true};
    frameRank_ = Kit::shape(avatar, "FrameRank", ring, Place::fill())->object();
    Kit::badge(frameRank_, "Rank", std::to_string(rank), look.medal, Place::around(Align::Bottom, {0, 4}, Vec2(60)))
        ->getInChildren<Text>()
        ->color = Palette::NIGHT;

    // On the other places crown_ stays empty, which is why show() tests each part before switching
    // it.
    if (rank != 1) return;
    crown_ = avatar->addChild("Crown", Place::at(Align::Top, {0, 116}, Vec2(124)));
    Kit::glow(crown_, "Glow", Palette::GOLD.withAlpha(0.35F), Place::centre(Vec2(300)));
    Kit::icon(crown_, "Icon", "crown", Place::fill(), Palette::GOLD);
}

void TopPlayerItem::setData(const Parse::Record& record) {
    // A local record carries no user, so only its score is passed on.
    if (record.isLocalRecord) return setStateLocalRecord(record.score);
    setStateRecord(record.user, record.score);
}

void TopPlayerItem::setStateRecord(const Parse::ParseUser& user, int score) {
    show(State::Record);
    userInfo_->setUser(user.castToUser());
    paintAvatar(avatarMask_, user.objectId);
    textScore_->setText(std::to_string(score));
}

void TopPlayerItem::setStateLocalRecord(int score) {
    // Must come before paintAvatar(), because show() clears the fill of the default avatar.
    show(State::LocalRecord);
    userInfo_->sibling<Text>()->setText(tr("me"_phrase));
    paintAvatar(defaultAvatar_, User::main().id);
    textScore_->setText(std::to_string(score));
}

void TopPlayerItem::show(State state) {
    const bool taken = state == State::LocalRecord || state == State::Record;
    for (const Object part : {userInfo_->object(), textScore_->object(), frameRank_, crown_}) {
        if (part) part->setActive(taken);
    }
    frameNoRank_->setActive(!taken);
    // Set as a pair, so that a place that takes no taps does not look like a disabled button.
    button->interactable = button->showsStates = state == State::Invite;
    iconInvite_->setActive(state == State::Invite);
    textInvite_->setActive(state == State::Invite);
    textRankNoRecord_->setActive(state == State::NoRecord);
    avatarMask_->setActive(state == State::Record);

    defaultAvatar_->setActive(state == State::LocalRecord || state == State::NoRecord);
    // Wipes the colour that an earlier local record may have left, so an empty place shows just
    // the unlit figure.
    defaultAvatar_->get<Shape>()->setStyle({.color = CLEAR});
    defaultAvatar_->getInChildren<Image>()->color = taken ? WHITE : Palette::UNLIT;
}

Handle<LeaderboardItem> LeaderboardItem::build(Object list, int rank) {
    const Object row = Kit::card(list, fmt::format("Rank {}", rank), Place::sized(0, HEIGHT));
    const auto item = row->add<LeaderboardItem>();
    item->focusBg_ = Kit::shape(row, "Focus", Surface::CHOSEN, Place::fill())->object();
    // Off until setData() finds that the row belongs to the player.
    item->focusBg_->setActive(false);
    Kit::label(row, "Rank", std::to_string(rank), Type::ROW.colored(Palette::QUIET),
               Place::at(Align::Left, {16, 0}, {96, 60}));
    item->avatar_ = addAvatar(row, "Avatar", Place::at(Align::Left, {120, 0}, Vec2(84)));
    item->countryFlag = addFlagSlot(item->avatar_);
    item->userInfo_ = Kit::label(row, "Name", {}, Type::ROW.left(), Place::line(60, 0, 232, 250))
                          ->object()
                          ->add<UserInfoGroupDirector>();
    item->textScore_ = Kit::label(row, "Score", {}, Type::ROW.right().colored(Palette::CYAN),
                                  Place::at(Align::Right, {-40, 0}, {200, 60}));
    return item;
}

void LeaderboardItem::setData(const Parse::ParseUser& user, int score) {
    userInfo_->setUser(user.castToUser());
    paintAvatar(avatar_, user.objectId);
    textScore_->setText(std::to_string(score));
    // The player's own row stands out by its score colour and its background. Both are set for
    // every user, so refilling a row leaves no old highlight.
    textScore_->color = user.isMainUser() ? Palette::GOLD : Palette::CYAN;
    focusBg_->setActive(user.isMainUser());
}

void LeaderboardItem::removeAll(Object list) {
    for (const auto& row : list->getAll<LeaderboardItem>()) {
        // Switched off first, so an old row is out of sight beside the new ones even if its
        // destruction takes effect later.
        row->object()->setActive(false);
        row->object()->destroy();
    }
}

Object addRankingNotice(Object list, const char* name, const char* drawing, Phrase text) {
    const Object notice = list->addChild(name, Place::sized(0, 460));
    Kit::icon(notice, "Icon", drawing, Place::centre(Vec2(130), {0, 30}), Palette::QUIET.withAlpha(0.7F));
    Kit::label(notice, "Text", text, Type::BODY.colored(Palette::QUIET).aligned(Align::Top), Place::bottom(160, 0, 80));
    return notice;
}

void addRankingBackdrop(Object screen) {
    Kit::glow(screen, "Light", Palette::VIOLET.withAlpha(0.45F), Place::around(Align::Top, {0, -640}, {1300, 1000}));
}

}  // namespace vrillo
