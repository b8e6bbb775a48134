/*
 * Builds the daily-reward popup: a grid with one card per reward, a description and two buttons.
 * The popup and the two decorating functions find the parts of a card by name, so a renamed child
 * must be renamed there as well. Button captions and the description are left empty here and
 * filled when the popup starts. Cards begin undecorated, and the popup then marks the days that
 * are claimed and lights today's.
 */
#include "core/localisation/localized_text.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/daily_reward.h"
#include "economy/rewards/reward_art.h"

namespace vrillo {
namespace {

constexpr Vec2 CARD_SIZE{264, 300};
constexpr float CARD_GAP = 26;

// The index counts from 0 and the shown day from 1: index 2 makes "Day 3" with 30 diamonds and the
// third pile.
Object addCard(Object grid, int index) {
    const Object card = Kit::shape(grid, fmt::format("Day {}", index + 1), Surface::WELL, {})->object();
    const Object main = Kit::shape(card, "Main", Surface::WELL, Place::fill())->object();
    // The canvas group lets decorateClaimed dim the whole pile with one alpha.
    RewardArt::diamondPile(main, index + 1, Place::centre(Vec2(176), {0, 6}))->add<CanvasGroup>();
    Kit::label(main, "Text", std::to_string(DailyRewardScene::rewards.at(index)), Type::TITLE.sized(52),
               Place::bottom(66, 16));

    // The label starts empty because the localised text puts the day's number into its phrase.
    Kit::label(card, "Title", {}, Type::DETAIL.weighted(FontWeight::Bold), Place::top(48, 20, 16))
        ->object()
        ->add<LocalizedMappingText>("daily_day"_phrase, std::vector{std::to_string(index + 1)});
    Kit::icon(card, "Tick", "check", Place::around(Align::Bottom, {0, 52}, Vec2(84)), Palette::GREEN)
        ->object()
        ->setActive(false);
    return card;
}

}  // namespace

void decorateClaimed(Object card) {
    card->find("Main/Text")->setActive(false);
    card->find("Main/DiamondGroup")->get<CanvasGroup>()->alpha = 0.35F;
    card->find("Tick")->setActive(true);
    // Cards of earlier days were never lit and have no light; today's may have been lit just
    // before it is marked as claimed.
    if (const Object light = card->find("Main/Light")) light->setActive(false);
}

void decorateClaimable(Object card) {
    const Object main = card->find("Main");
    ShapeStyle lit = Surface::CHOSEN;
    lit.shadow = {Palette::GOLD.withAlpha(0.45F), 20};
    main->get<Shape>()->setStyle(lit);
    card->find("Title")->get<Text>()->color = Palette::GOLD;
    // As the first child the rays are drawn behind the diamonds and the amount.
    RewardArt::lightRays(main, Palette::CYAN, Place::centre(Vec2(CARD_SIZE.x)))->setSiblingIndex(0);
}

void buildDailyRewardScene(Object root) {
    const auto popup = Kit::dialog(root, "DailyReward", 1140)->add<DailyRewardScene>();
    const Object panel = popup->panel();
    Kit::dialogTitle(panel, "daily_reward"_phrase);
    Kit::onTap(Kit::closeButton(panel), popup, &Dialog::onClickButtonClose);

    // Room for two rows: 2 * 300 + 26 = 626. With three columns that holds the six rewards; a
    // seventh would need a third row and a taller area.
    const Object grid = panel->addChild(
        "Cards", Place::top(2 * CARD_SIZE.y + CARD_GAP, Metrics::DIALOG_TITLE_HEIGHT, Metrics::DIALOG_PADDING));
    grid->add<GridLayout>(GridStyle{.columns = 3, .cellSize = CARD_SIZE, .spacing = Vec2(CARD_GAP)});
    // Cards are added in reward order, since rewardIndex picks from both lists.
    for (int i = 0; i < std::ssize(DailyRewardScene::rewards); ++i) popup->cards.push_back(addCard(grid, i));

    popup->txtDes = Kit::label(panel, "Description", {}, Type::DETAIL.sized(36).wrapped(),
                               Place::bottom(110, 200, Metrics::DIALOG_PADDING));
    const Object buttons =
        Kit::evenRow(panel, "Buttons", Place::bottom(Metrics::BUTTON_HEIGHT, 60, Metrics::DIALOG_PADDING));
    const Placement half = Place::sized(0, Metrics::BUTTON_HEIGHT);
    popup->btnClaim = Kit::button(buttons, "Claim", ButtonKind::Main, {}, half);
    popup->btnWatch = Kit::button(buttons, "Watch", ButtonKind::Advert, {}, half, "video");
    Kit::onTap(popup->btnClaim, popup, &DailyRewardScene::onBtnClick);
    Kit::onTap(popup->btnWatch, popup, &DailyRewardScene::onBtnWatchClick);
}

}  // namespace vrillo
