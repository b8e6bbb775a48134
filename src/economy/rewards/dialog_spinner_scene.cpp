/*
 * Builds the prize draw's dialog: a lit gift box at the panel's top, a title, a cross and a grid
 * of six cells. A cell starts out undecided, with a question mark in view, the ball's picture
 * hidden and the title blank. The finished objects are handed over through the fields of
 * DialogSpinner and its SpinnerItems.
 */
#include "core/ui/kit/kit.h"
#include "economy/rewards/dialog_spinner.h"
#include "economy/rewards/reward_art.h"

namespace vrillo {
namespace {

constexpr Vec2 CELL_SIZE{264, 310};
constexpr float CELL_GAP = 26;

Handle<SpinnerItem> addCell(Object grid, int index) {
    const Object cell = Kit::shape(grid, fmt::format("Cell {}", index), Surface::WELL, {})->object();
    const auto item = cell->add<SpinnerItem>();

    ShapeStyle lit = Surface::CHOSEN;
    lit.shadow = {Palette::GOLD.withAlpha(0.7F), 26};
    item->imageGlow = Kit::shape(cell, "Glow", lit, Place::fill())->object();
    // Alpha 0 keeps the glow unseen until setGlow fades it in, and the group takes the light
    // inside along with it.
    item->imageGlow->add<CanvasGroup>(0.0F);
    // Raised by 32 to leave room for the title: the prize of 176 ends 56 below the cell's middle,
    // and the title begins 77 below it.
    const Vec2 middle(0, 32);
    Kit::glow(item->imageGlow, "Light", Palette::GOLD.withAlpha(0.55F), Place::centre(Vec2(CELL_SIZE.x), middle));

    const Placement prize = Place::centre(Vec2(176), middle);
    item->placeholder = Kit::shape(cell, "Unknown", {.color = Palette::SLATE, .radius = ROUND}, prize)->object();
    Kit::label(item->placeholder, "Text", "?", Type::TITLE.sized(100).colored(Palette::QUIET), Place::fill());
    item->itemBall = cell->addChild("Ball", prize)->add<Image>();
    item->itemBall->object()->setActive(false);
    item->title = Kit::label(cell, "Title", {}, Type::ROW.sized(32), Place::bottom(56, 22, 14));
    return item;
}

}  // namespace

void buildSpinnerScene(Object root) {
    const auto spinner = Kit::dialog(root, "Spinner", 1010)->add<DialogSpinner>();
    spinner->openingSound = Sound::DialogOpen;
    const Object panel = spinner->panel();

    const Placement crest = Place::around(Align::Top, {0, 30}, Vec2(270));
    RewardArt::lightRays(panel, Palette::GOLD, Place::around(Align::Top, crest.position, Vec2(520)));
    const Object box = panel->addChild("GiftBox", crest);
    box->add<Image>(RewardArt::giftBox(1));
    spinner->giftBox = box->get<Image>();
    Kit::label(panel, "Title", "lucky_draw"_phrase, Type::TITLE, Place::top(100, 150, Metrics::DIALOG_PADDING));

    const auto close = Kit::closeButton(panel);
    Kit::onTap(close, spinner, &Dialog::onClickButtonClose);
    spinner->closeButton = close->object();

    // Two rows and one gap are 2 * 310 + 26 = 646 high; three columns need 3 * 264 + 2 * 26 = 844
    // of the width.
    const Object grid =
        panel->addChild("Cells", Place::bottom(2 * CELL_SIZE.y + CELL_GAP, 64, Metrics::DIALOG_PADDING));
    grid->add<GridLayout>(GridStyle{.columns = 3, .cellSize = CELL_SIZE, .spacing = Vec2(CELL_GAP)});
    for (int i = 0; i < DialogSpinner::CELLS; ++i) spinner->spinnerItems.push_back(addCell(grid, i));
}

}  // namespace vrillo
