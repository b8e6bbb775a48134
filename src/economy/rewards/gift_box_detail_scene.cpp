/*
 * Lays out the gift-box screen: the box in its light above, a card with the possible contents
 * below, and a header with the way back. The two helpers put their objects into the fields of
 * GiftBoxDetailScene, and the builder adds the title and the animations. Texts and balls stay
 * blank here, since setData supplies them for a box class.
 */
#include "core/ui/animations/startup_anim_controller.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/gift_box_detail.h"
#include "economy/rewards/reward_art.h"

namespace vrillo {
namespace {

// The column is measured from its middle: this part spans 150 to 830 above it, and the card of
// addContents ends at 130, which leaves a gap of 20.
Object addShowpiece(Object column, GiftBoxDetailScene& detail) {
    const Object showpiece = column->addChild("Showpiece", Place::centre({1000, 680}, {0, 490}));
    const Vec2 middle(0, 70);
    RewardArt::lightRays(showpiece, Palette::VIOLET, Place::centre(Vec2(900), middle));
    const Object box = showpiece->addChild("Box", Place::centre(Vec2(480), middle));
    // Only a first picture: setData puts the one for its box class in its place.
    detail.box = box->add<Image>(RewardArt::giftBox(GiftBoxDetailScene::CLASS_GOLDEN));
    RewardArt::hover(box);
    detail.boxDescription = Kit::label(showpiece, "Description", {}, Type::BODY, Place::bottom(130, 10, 50));
    return showpiece;
}

Object addContents(Object column, GiftBoxDetailScene& detail) {
    const Object card = Kit::card(column, "Contents", Place::centre({1000, 940}, {0, -340}));
    Kit::label(card, "Heading", "box_may_contain"_phrase, Type::ROW.colored(Palette::QUIET), Place::top(70, 30, 40));

    // This well takes 120 to 300 from the card's top and the one for the balls starts at 940 - 32
    // - 584 = 324, so 24 lie between them.
    const Object diamonds = Kit::shape(card, "Diamonds", Surface::WELL, Place::top(180, 120, 32))->object();
    RewardArt::diamondPile(diamonds, 3, Place::centre(Vec2(220), {-200, 0}));
    detail.diamondReward = Kit::label(diamonds, "Range", {}, Type::TITLE.sized(72).colored(Palette::CYAN),
                                      Place::centre({420, 100}, {130, 0}));

    const Object balls = Kit::shape(card, "Balls", Surface::WELL, Place::bottom(584, 32, 32))->object();
    // Five columns take 5 * 160 + 4 * 20 = 880. Three rows take 520 of the well's 584; a fourth
    // would need 700.
    balls->add<GridLayout>(GridStyle{.columns = 5, .cellSize = Vec2(160), .spacing = Vec2(20), .align = Align::Centre});
    // The well itself is the list, so whatever else is put into it would be destroyed by setData.
    detail.listBalls = balls;
    return card;
}

}  // namespace

void buildGiftBoxDetailScene(Object root) {
    const Object screen = Kit::screen(root, "GiftBoxDetail");
    const auto detail = screen->add<GiftBoxDetailScene>();
    const Object column = screen->addChild("Column", Place::column(Metrics::HEADER_HEIGHT));
    const Object showpiece = addShowpiece(column, *detail);
    const Object contents = addContents(column, *detail);

    const Kit::Header header = Kit::header(screen, {});
    Kit::onTap(header.back, detail, &GiftBoxDetailScene::onClickButtonBack);
    detail->title = header.title;

    const auto animation = screen->add<StartupAnimController>();
    // The header and the box are in the first group and the card in the second. The controller has
    // to be filled and handed over before onStart calls doAppear on it.
    animation->firstStartupAnim = {header.bar->add<StartupFadeAnim>(), showpiece->add<StartupZoomAnim>()};
    animation->secondStartupAnim = {contents->add<StartupMoveAnim>(MoveDirection::Down)};
    detail->startupAnimController = animation;
}

}  // namespace vrillo
