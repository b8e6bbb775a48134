/*
 * Builds the diamond store's objects and connects them to the scripts that drive them.
 * `buildDiamondStoreScene` makes the dialog with its two alternative titles, a list holding the
 * free offer, and a touch blocker; pack rows are made later from `buildPackRow`, which serves as
 * the template. The remote pricing setting decides whether the free offer gets a ladder of rising
 * rewards, and with it the height of the dialog. Several child names are part of the contract,
 * since the scripts look them up as text.
 */
#include "core/localisation/localized_text.h"
#include "core/settings/remote_config.h"
#include "core/ui/kit/kit.h"
#include "economy/rewards/reward_art.h"
#include "economy/store/dialog_diamond_store_script.h"
#include "economy/store/item_get_diamond_free.h"
#include "engine/ui/ui_particles.h"

namespace vrillo {
namespace {

constexpr float PACK_HEIGHT = 170;
constexpr float OFFER_HEIGHT = 330;

void buildPackRow(Object row) {
    row->place(Place::sized(0, PACK_HEIGHT));
    row->add<Shape>(Surface::WELL);
    const auto item = row->add<ItemBuyDiamond>();
    // The group has no size of its own and only marks the centre of the piles. The name "Icon
    // Group" is what the collecting effect searches for in the row.
    item->iconGroups = row->addChild("Icon Group", Place::around(Align::Left, {120, 0}, Vec2(0)));
    // The order matters: `setData` picks a pile by child index, so 0, 1 and 2 must stay small,
    // middling and large.
    for (const int count : {1, 3, 5}) RewardArt::diamondPile(item->iconGroups, count, Place::centre(Vec2(170)));
    item->textValue = Kit::label(row, "Value", {}, Type::TITLE.left(), Place::line(80, 0, 240, 310));
    const auto buy = Kit::button(row, "Buy", ButtonKind::Main, "0", Place::at(Align::Right, {-34, 0}, {260, 96}));
    buy->onClick.connect(item, ItemBuyDiamond::onClickButtonBuy);
    item->textPrice = buy->label;
}

Object addLadder(Object row) {
    const Object ladder = Kit::evenRow(row, "Ladder", Place::bottom(150, 76), 16);
    // Child i - 1 of the ladder is step i, and `showReward` relies on that. Only steps may be
    // added to the ladder; the hint therefore goes on the row.
    for (int i = 1; i <= ItemGetDiamondFree::STEPS; ++i) {
        const Object step = Kit::shape(ladder, "Step", Surface::WELL, Place::sized(0, 150))->object();
        // The diamond grows with the step: 51 for the first, 56 for the second.
        const Placement picture = Place::centre(Vec2(46 + 5 * static_cast<float>(i)), {0, 26});
        Kit::icon(step, "Icon", "diamond", picture);
        // Shares its place with "Icon"; `showReward` shows one of the two. Both names, and "Text",
        // are looked up there.
        Kit::icon(step, "Taken", "check", Place::centre(Vec2(56), {0, 26}), Palette::GREEN);
        Kit::label(step, "Text", std::to_string(i * ItemGetDiamondFree::freeDiamondPerClaim), Type::ROW.sized(38),
                   Place::bottom(50, 12));
    }
    Kit::label(row, "Hint", "store_rising_reward"_phrase, Type::DETAIL, Place::bottom(48, 8));
    return ladder;
}

Handle<ItemGetDiamondFree> addFreeRow(Object list, float height, bool rises) {
    const Object row = list->addChild("FreeDiamonds", Place::sized(0, height));
    const auto item = row->add<ItemGetDiamondFree>();
    const ShapeStyle banner{.color = Color::hex(0x2B2A8F),
                            .gradient = Gradient{Palette::WELL},
                            .radius = Metrics::CARD_RADIUS,
                            .outline = {2.5F, Palette::CYAN.withAlpha(0.35F)}};
    // The offer keeps its fixed height at the top, and whatever the row has beyond that is left
    // for the ladder.
    const Object offer = Kit::shape(row, "Offer", banner, Place::top(OFFER_HEIGHT))->object();

    const Placement heap = Place::around(Align::Left, {196, 0}, Vec2(260));
    Kit::glow(offer, "Glow", Palette::CYAN.withAlpha(0.45F), Place::around(Align::Left, {196, 0}, {390, 326}));
    RewardArt::diamondPile(offer->addChild("Icon Group", heap), 5, Place::centre(Vec2(300)));
    offer->addChild("Sparkles", heap)
        ->add<UiParticles>(SparkleStyle{
            .sprite = Sprites::get("icons/sparkle"), .burst = 3, .rate = 6, .size = {24, 52}, .speed = {5, 30}});

    item->value = Kit::label(offer, "Value", {}, Type::TITLE.sized(108), Place::line(130, 68, 390, 34));
    const auto watch = Kit::button(offer, "Watch", ButtonKind::Advert, "get_free"_phrase,
                                   Place::at(Align::BottomRight, {-34, 36}, {420, Metrics::BUTTON_HEIGHT}), "video");
    Kit::onTap(watch, item, &ItemGetDiamondFree::onClickButtonGetDiamondFree);
    // Without rising rewards the handle stays empty, which `showReward` takes as the sign to
    // update the amount only.
    if (rises) item->ladder = addLadder(row);
    return item;
}

}  // namespace

void buildDiamondStoreScene(Object root) {
    constexpr float FOOT = 36;
    const bool rises = RemoteConfig::getInstance().getConfigNewPricing();
    // With a ladder the row fills what the title and foot leave of 800, so the dialog comes out at
    // exactly the minimum height. Without one the row is 330 + 12 = 342 and the dialog shrinks to
    // fit.
    const float rowHeight =
        rises ? DialogDiamondStoreScript::minDialogHeight - Metrics::DIALOG_TITLE_HEIGHT - FOOT : OFFER_HEIGHT + 12;
    const Object dialog = Kit::dialog(root, "DiamondStore", Metrics::DIALOG_TITLE_HEIGHT + rowHeight + FOOT);
    const auto store = dialog->add<DialogDiamondStoreScript>();
    store->openingSound = Sound::DialogOpen;
    store->prefabItemDiamond = buildPackRow;

    const Object panel = store->panel();
    // The free offer fades and disables the panel through this group, so it must be on the panel
    // itself.
    panel->add<CanvasGroup>();
    store->title = Kit::dialogTitle(panel, "diamond_store"_phrase)->object();
    const auto requirement = Kit::dialogTitle(panel, {});
    requirement->setStyle(Type::TITLE.sized(50).wrapped());
    requirement->object()->setName("Requirement");
    store->requireTitle = requirement->object()->add<LocalizedMappingText>("store_missing"_phrase);
    // Has to follow the creation of both titles, since it shows one and hides the other.
    store->setDefault();
    Kit::onTap(Kit::closeButton(panel), store, &Dialog::onClickButtonClose);

    const Placement body = Place::fill({.top = Metrics::DIALOG_TITLE_HEIGHT, .bottom = FOOT});
    store->verticleGroup = Kit::list(panel, "Offers", body, Padding::sides(Metrics::DIALOG_PADDING))->content();
    store->itemDiamondFree = addFreeRow(store->verticleGroup, rowHeight, rises);
    // The offer hides, shows and updates the store through this handle after a reward.
    store->itemDiamondFree->store = store;

    // Added to the dialog after the panel, so it lies over it. It is clear and lets touches
    // through until a purchase turns it on.
    store->touchBlocker = dialog->addChild("TouchBlocker", Place::fill())->add<Image>(CLEAR);
    store->touchBlocker->blocksPointer = false;
}

}  // namespace vrillo
