/*
 * Builds the banner that leads to challenge mode and controls its notification dot.
 * fillChallengeEntry adds the component and hands it the dot and the remaining-time group. onStart
 * then sets the dot from the season's state, and the ending event can switch it on later.
 */
#include "online/challenge/item_challenge_sb.h"

#include "core/ui/animations/motions.h"
#include "core/ui/kit/kit.h"
#include "economy/songs/new_song_glow.h"
#include "economy/songs/song_row_scene.h"
#include "online/challenge/challenge_count_down.h"
#include "online/challenge/challenge_helper.h"

namespace vrillo {
namespace {

constexpr ShapeStyle BANNER{.color = Color::hex(0x4B2BC4),
                            .gradient = Gradient{Color::hex(0xA82C8C)},
                            .radius = Metrics::CARD_RADIUS,
                            .outline = {3, Palette::GOLD.withAlpha(0.8F)}};

// False as well when no season is loaded or the player has no record in it, so the dot also shows
// in those cases.
bool hasScoredOnFirstSong() {
    const auto& season = ChallengeHelper::challengeData();
    return season && season->myRecord && season->myRecord->score1 > 0;
}

Object addRemainingTime(Object card) {
    const Object group = card->addChild("Remaining", SongRowMetrics::DETAIL);
    group->add<HorizontalLayout>(LayoutStyle{.spacing = 12, .align = Align::Left});
    const Face face = Type::DETAIL.left().colored(Palette::TEXT);
    Kit::label(group, "Label", "challenge_remaining_label"_phrase, face, Place::sized(0, 44));
    // "--" stands until the countdown, which is given this text as its target, writes a time.
    const auto value =
        Kit::label(group, "Value", "--", face.weighted(FontWeight::Bold).colored(Palette::GOLD), Place::sized(0, 44));
    value->object()->add<ChallengeCountDown>()->textCountDown = value;
    return group;
}

}  // namespace

void ItemChallengeSB::onStart() {
    // A player with a score of 500 on the first song and time left sees no dot. Once the time is
    // up the dot shows whatever the score, and a missing stored time counts as up.
    imageNotification->setActive(ChallengeHelper::isChallengeExpired() || !hasScoredOnFirstSong());
    rebuildLayout(textRemainingGroup);
}

// Other event types leave the dot as it is, and nothing here turns it off again. That happens only
// when onStart finds a reason to.
void ItemChallengeSB::OnEvent(const ChallengeEndingEvent& event) {
    if (event.eventType == ChallengeEndingEventType::Ended) imageNotification->setActive(true);
}

// Both handles of the entry must be set before onStart runs, since it uses them without a check.
void fillChallengeEntry(Object item) {
    const auto entry = item->add<ItemChallengeSB>();
    const Object card = Kit::shape(item, "Card", BANNER, Place::fill())->object();
    // The inset of 6 keeps the glow clear of the banner's outline, which is 3 wide.
    const Object seeds = card->addChild("Seeds", Place::fill(Padding::all(6)));
    seeds->add<Clip>();
    seeds->add<NewSongGlow>();

    const Object cup = card->addChild("Cup", SongRowMetrics::DISC);
    Kit::glow(cup, "Glow", Palette::GOLD.withAlpha(0.4F), Place::centre(Vec2(190)));
    Kit::icon(cup, "Icon", "challenge_cup", Place::centre(Vec2(128)));
    Kit::label(card, "Title", "challenge"_phrase, Type::TITLE.sized(50).left(), SongRowMetrics::TITLE);
    entry->textRemainingGroup = addRemainingTime(card);

    const ShapeStyle gold{.color = Palette::GOLD, .radius = ROUND, .shadow = Surface::LIFT};
    // A plain shape without a tap handler: the tap belongs to the button of the whole row.
    const Object pill = Kit::shape(card, "Enter", gold, SongRowMetrics::BUTTON)->object();
    Kit::label(pill, "Text", "challenge_enter"_phrase, Type::ROW.sized(38).colored(Palette::NIGHT),
               Place::fill(Padding::sides(24)));
    const ShapeStyle dot{.color = Palette::PINK, .radius = ROUND, .outline = {5, Palette::TEXT}};
    entry->imageNotification =
        Kit::shape(pill, "Dot", dot, Place::around(Align::TopRight, Vec2(-14), Vec2(40)))->object();
    entry->imageNotification->add<TessorZoom>();
}

}  // namespace vrillo
