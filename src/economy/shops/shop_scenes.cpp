/*
 * Builds the two shops, the purchase dialog and the ball cards, and connects their widgets to the
 * components that run them. `addShop` makes the frame that both shops share, with an empty list,
 * and each builder then adds its headings and grids. Balls come later, when a shop calls
 * `addBallRow` for a grid. `registerAll` ties the builders to the names under which scenes and the
 * light are loaded, so it has to run before any of them is asked for.
 */
#include "economy/shops/shop_scenes.h"

#include "core/settings/scene_helper.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "economy/shops/dialog_confirm_buy.h"
#include "economy/shops/free_shop.h"
#include "economy/shops/item_ball_single_script.h"
#include "economy/shops/shop_script.h"
#include "engine/ui/ui_particles.h"

namespace vrillo {
namespace {

// The ball reaches from 56 to 300 below the card's top, which is 178 less and plus half of 244.
// That leaves 232 of the 532 for the name and the buttons, so a change to one of these sizes
// affects the others.
constexpr float CARD_HEIGHT = 532;
constexpr float BALL_SIZE = 244;
/// From the top of its card.
constexpr Vec2 BALL_CENTRE{0, -178};

// The rays are 463.6 across, 1.9 times the ball, and their centre is 178 below the top. Without
// the `Clip` they would stick out about 54 above the card.
void buildLight(Object light) {
    light->place(Place::fill());
    light->add<Clip>();
    RewardArt::lightRays(light, Palette::GOLD, Place::around(Align::Top, BALL_CENTRE, Vec2(BALL_SIZE * 1.9F)));
    ShapeStyle frame = Surface::CHOSEN;
    // Hollow, so that the frame marks the card's edge and leaves the rays visible.
    frame.hollow = true;
    Kit::shape(light, "Frame", frame, Place::fill())->blocksPointer = false;
}

Object addHeading(Object list, std::string name, Phrase title) {
    const Object row = list->addChild(std::move(name), Place::sized(0, 60));
    // What is seen goes into this child and not into the row, because `addLine` takes the row's
    // first child as the piece that slides, while the row keeps its place in the list.
    const Object line = row->addChild("Heading", Place::fill());
    line->add<HorizontalLayout>(LayoutStyle{.spacing = 24, .padding = Padding::sides(12), .align = Align::Left});
    Kit::label(line, "Text", title, Type::ROW.sized(38).colored(Palette::QUIET), Place::sized(0, 60));
    const ShapeStyle rule{.color = Palette::BLUE.withAlpha(0.5F), .gradient = Gradient{Palette::BLUE.withAlpha(0)}};
    // The flexible share stretches the rule from a width of 1 over whatever the title leaves free.
    Kit::shape(line, "Rule", rule, Place::sized(1, 3))->object()->add<LayoutElement>(LayoutRule{.flexible = 1});
    return row;
}

Object addBallGrid(Object list, std::string name) {
    const Object grid = list->addChild(std::move(name), Place::sized(0, 0));
    grid->add<GridLayout>(
        GridStyle{.columns = ShopScenes::BALL_COLUMNS, .cellSize = {0, CARD_HEIGHT}, .spacing = Vec2(24)});
    // The grid starts with no height and grows with its cells. Five balls in two columns take
    // three rows, 3 * 532 + 2 * 24 = 1644.
    grid->add<SizeFitter>(Fit::Height);
    return grid;
}

Handle<CanvasGroup> addTopGradient(Object screen) {
    constexpr Color SHADE = Palette::NIGHT.withAlpha(0.9F);
    const Object band = screen->addChild("TopGradient", Place::top(Metrics::HEADER_HEIGHT));
    band->add<Shape>(SHADE);
    const ShapeStyle edge{.color = SHADE, .gradient = Gradient{SHADE.withAlpha(0), Towards::Down}};
    // The edge hangs below the band and fades out downwards, over the list, so it must let taps
    // through to the rows.
    Kit::shape(band, "Edge", edge, Place::top(56, Metrics::HEADER_HEIGHT))->blocksPointer = false;
    // Starts clear, as the list is at its top; `onScrollListener` raises the alpha from there.
    return band->add<CanvasGroup>(0.0F);
}

/// A screen with a top bar and an empty list.
template <class Shop>
Handle<Shop> addShop(Object root, std::string name, Phrase title) {
    constexpr float COUNTER_ROOM = 350;
    const Object screen = Kit::screen(root, std::move(name));
    // `setTakesInput` looks for this group beside the shop component, so both must sit on the same
    // object.
    screen->add<CanvasGroup>();
    const auto shop = screen->add<Shop>();

    const Padding margins{.left = Metrics::MARGIN, .right = Metrics::MARGIN, .bottom = Metrics::MARGIN};
    shop->listview = Kit::list(screen, "List", Place::fill({.top = Metrics::HEADER_HEIGHT}), margins);
    shop->listview->onScrolled.connect(shop, [shop](float position) { shop->onScrollListener(position); });
    // Comes after the list and before the header, which puts the shade over the rows and under the
    // bar.
    shop->topGradient = addTopGradient(screen);

    const Kit::Header header = Kit::header(screen, title);
    // The counter needs room on one side only, but equal margins on both keep the title centred.
    header.title->object()->place(Place::line(Metrics::TOUCH, 0, COUNTER_ROOM, COUNTER_ROOM));
    shop->topBar = header.bar->add<CanvasGroup>();
    shop->buttonBack = header.back->object();
    Kit::onTap(header.back, shop, &ShopGeneral::goback);
    Kit::addPlus(Kit::diamondCounter(header.bar))->onClick.connect(shop, ShopScript::onClickBuyMoreDiamond);
    return shop;
}

void buildBallShop(Object root) {
    const auto shop = addShop<ShopScript>(root, "Shop", "ball_shop"_phrase);
    const Object list = shop->listview->content();
    shop->verticleGroup = list->add<CanvasGroup>();
    shop->itemCategoryBall = addHeading(list, "BallHeading", "balls"_phrase);
    shop->gridViewItemBalls = addBallGrid(list, "Balls");
    shop->itemCategoryEgg = addHeading(list, "EggHeading", "eggs"_phrase);
    shop->gridViewItemEggs = addBallGrid(list, "Eggs");
    shop->itemCategoryEgg->setActive(false);
    shop->gridViewItemEggs->setActive(false);
}

void buildFreeShop(Object root) {
    const auto shop = addShop<FreeShop>(root, "FreeShop", "free_shop"_phrase);
    const Object list = shop->listview->content();
    shop->itemCategorySong = addHeading(list, "SongHeading", "free_songs"_phrase);
    // `addItemSongs` shows the heading when it meets the first song for adverts. It has to stay
    // ahead of the ball heading, since the songs are slotted in right after it.
    shop->itemCategorySong->setActive(false);
    addHeading(list, "BallHeading", "free_balls"_phrase);
    shop->gridviewBall = addBallGrid(list, "Balls");
}

// The picture, the name and the price are built as placeholders, and `DialogConfirmBuy::onStart`
// fills them in from the ball that was tried.
void buildConfirmBuy(Object root) {
    const auto dialog = Kit::dialog(root, "ConfirmBuy", 960)->add<DialogConfirmBuy>();
    dialog->openingSound = Sound::DialogOpen;
    const Object panel = dialog->panel();
    const Object stage = panel->addChild("Stage", Place::centre(Vec2(620), {0, 84}));
    RewardArt::lightRays(stage, Palette::CYAN, Place::fill());
    dialog->ballImage = stage->addChild("Ball", Place::centre(Vec2(340)))->add<Image>(Sprite());
    RewardArt::hover(dialog->ballImage->object());
    dialog->ballName = Kit::label(panel, "Name", {}, Type::TITLE.sized(54), Place::bottom(76, 214, Metrics::MARGIN));
    Kit::dialogTitle(panel, "keep_this_ball"_phrase);
    Kit::onTap(Kit::closeButton(panel), dialog, &Dialog::onClickButtonClose);

    const Object buttons = Kit::evenRow(
        panel, "Buttons", Place::bottom(Metrics::BUTTON_HEIGHT, Metrics::DIALOG_PADDING, Metrics::DIALOG_PADDING));
    const Placement share = Place::sized(0, Metrics::BUTTON_HEIGHT);
    Kit::onTap(Kit::button(buttons, "NotNow", ButtonKind::Slate, "not_now"_phrase, share), dialog,
               &Dialog::onClickButtonClose);
    const auto buy = Kit::button(buttons, "Buy", ButtonKind::Main, "0", share, "diamond");
    Kit::onTap(buy, dialog, &DialogConfirmBuy::onClickButtonBuy);
    // The price is the caption of the Buy button itself, so setting this text replaces the "0"
    // above.
    dialog->numberDiamond = buy->label;
}

void addBallButtons(Handle<ItemBallSingleScript> item, Object card) {
    using Item = ItemBallSingleScript;
    constexpr float HEIGHT = Metrics::TOUCH;
    constexpr float INSET = 32;
    // Select and GetFree can share this one placement, at the same height as the pair, because
    // `updateUI` never shows two of the three choices together: Select, GetFree, or Buy with Try.
    const Placement alone = Place::bottom(HEIGHT, INSET + 4, 70);
    const Object pair = Kit::evenRow(card, "Offer", Place::bottom(HEIGHT, INSET + 4, INSET), 18);

    const auto tryOut = Kit::button(pair, "Try", ButtonKind::Slate, "try_ball"_phrase, Place::sized(0, HEIGHT));
    item->btnBuy = Kit::button(pair, "Buy", ButtonKind::Main, {}, Place::sized(0, HEIGHT), "diamond");
    item->btnSelect = Kit::button(card, "Select", ButtonKind::Main, {}, alone);
    const auto getFree = Kit::button(card, "GetFree", ButtonKind::Advert, "get_free"_phrase, alone, "video");
    item->btnTry = tryOut->object();
    item->btnGetFree = getFree->object();

    Kit::onTap(tryOut, item, &Item::onClickButtonTry);
    Kit::onTap(item->btnBuy, item, &Item::onClickButtonBuy);
    Kit::onTap(item->btnSelect, item, &Item::onClickButtonSelect);
    Kit::onTap(getFree, item, &Item::onClickButtonGetFree);
}

}  // namespace

// The card must stay the first child of the item, as the slide moves that child and
// `showLightEffect` hangs the light in it. The cell comes back without a ball, so `setData` has to
// follow before it is refreshed or tapped.
Handle<ItemBallSingleScript> addBallRow(Object grid) {
    const auto item = grid->addChild("Ball")->add<ItemBallSingleScript>();
    const Object card = Kit::card(item->object(), "Card", Place::fill());
    // Centred 300 below the card's top, 178 + 122, so the shadow lies along the ball's lower edge.
    // It is added before the icon in order to be drawn behind it.
    Kit::glow(card, "Shadow", Palette::NIGHT,
              Place::around(Align::Top, BALL_CENTRE - Vec2(0, BALL_SIZE / 2), {BALL_SIZE * 1.2F, 60}));
    item->icon = card->addChild("Icon", Place::around(Align::Top, BALL_CENTRE, Vec2(BALL_SIZE)))->add<Image>(Sprite());
    item->ballName = Kit::label(card, "Name", {}, Type::ROW.sized(40), Place::bottom(56, 148, 24));
    addBallButtons(item, card);
    // Added last, so the sparks fly over the icon and the buttons. The cell starts without a
    // burst; `celebrate` asks for one.
    item->sparkles = card->addChild("Sparkles", Place::around(Align::Top, BALL_CENTRE, Vec2(BALL_SIZE / 2)))
                         ->add<UiParticles>(SparkleStyle{.sprite = Sprites::get("icons/sparkle"),
                                                         .otherColor = Palette::GOLD,
                                                         .size = {26, 54},
                                                         .speed = {300, 560}});
    return item;
}

void ShopScenes::registerAll() {
    Scenes::add(BALL_SHOP, buildBallShop);
    Scenes::add(SceneHelper::SN_FREE_SHOP, buildFreeShop);
    Scenes::add(CONFIRM_BUY, buildConfirmBuy);
    Resources::add(ItemBallSingleScript::LIGHT, buildLight);
}

}  // namespace vrillo
