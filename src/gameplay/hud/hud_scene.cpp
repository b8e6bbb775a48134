/*
 * Builds the HUD's objects in code and hands them to the two components on its root. `buildHud`
 * adds `CanvasManager` and `ComboDirector` first, because the helpers fill in their fields while
 * creating the parts. Popups and seeds are stored as templates, functions that furnish an object
 * each time one is instantiated. Those templates must supply the components that `ComboDirector`
 * and `SeedFlights` fetch from the new objects.
 */
#include "gameplay/hud/hud_scene.h"

#include <fmt/format.h>

#include "core/ui/kit/kit.h"
#include "engine/ui/ui_trail.h"
#include "gameplay/hud/canvas_manager.h"
#include "gameplay/hud/combo_director.h"
#include "gameplay/hud/seed_flights.h"
#include "gameplay/hud/song_progress_bar.h"
#include "gameplay/run/run_rules.h"

namespace vrillo {
namespace {

/// From the top of the screen to the middle of each row.
constexpr float TOP_ROW_Y = -98;
constexpr float SCORE_Y = -300;
constexpr float POPUP_Y = -450;
constexpr float GREETING_Y = -560;

constexpr float BAR_WIDTH = 560;
constexpr float BAR_THICKNESS = 16;
constexpr float STAR_SIZE = 66;
constexpr Vec2 METER_SIZE{20, 420};
constexpr Color TRACK = WHITE.withAlpha(0.25F);

/// Keeps text readable over the brightest sky.
Face lifted(Face face) {
    // The shadow follows the font size, so a face has to be sized before it is lifted. At size 100
    // its offset is 3 units down.
    face.shadow = {Palette::NIGHT.withAlpha(0.35F), face.size * 0.05F, {0, -face.size * 0.03F}};
    return face;
}

Placement row(float y, float height) {
    return Place::around(Align::Top, {0, y}, {1000, height});
}

Handle<Shape> addPill(Object parent, std::string name, Color color, const Placement& place) {
    const auto pill = Kit::shape(parent, std::move(name), {.color = color, .radius = ROUND}, place);
    pill->blocksPointer = false;
    return pill;
}

/// A ring that spreads as from a fingertip, again and again.
class TapRipple : public Component {
public:
    void onStart() override {
        constexpr float PERIOD = 1.1F;
        // Scale and fade share one period, so the ring is fully transparent when it jumps back to
        // its first size. From 44 units it spreads to about 101.
        tween().scale(object(), 2.3F, PERIOD).loops(Tween::FOREVER);
        tween().fade(sibling<Ring>(), 0, PERIOD).loops(Tween::FOREVER);
    }
};

void addMenu(Object root, CanvasManager& hud) {
    const Object menu = root->addChild("Menu", Place::fill());
    // Starts invisible; `CanvasManager::startFadeInMenu` brings the alpha up to 1.
    hud.menu = menu->add<CanvasGroup>(0.0F);
    hud.songTitle = Kit::label(menu, "SongTitle", "", lifted(Type::TITLE), row(POPUP_Y, 90));

    const Placement platePlace = Place::around(Align::Bottom, {0, 300}, {660, 136});
    const Object plate = addPill(menu, "Prompt", Palette::NIGHT.withAlpha(0.9F), platePlace)->object();
    // Shared by the spot and the ripple, so that the ring spreads from the spot's centre. The
    // ripple is an object of its own because its scaling would otherwise enlarge the spot too.
    const Placement spot = Place::around(Align::Left, {76, 0}, Vec2(44));
    addPill(plate, "Spot", Palette::CYAN, spot);
    const Object ripple = plate->addChild("Ripple", spot);
    ripple->add<Ring>(Palette::CYAN, 3.0F);
    ripple->add<TapRipple>();
    Kit::label(plate, "TextStart", "tap_to_start"_phrase, Type::TITLE.sized(56), Place::line(100, 0, 130, 56));
}

Handle<SongProgressBar> addProgressBar(Object root) {
    const Vec2 corner = fractionOf(Align::TopRight);
    // Hangs from the top right corner but has its pivot at its left end: it starts at x = -632
    // and, 560 wide, ends 72 units short of the edge.
    const Object bar =
        root->addChild("CheckPointProgress", {corner, corner, {0, 0.5F}, {-BAR_WIDTH - 72, TOP_ROW_Y}, {BAR_WIDTH, 0}});
    // Used for both the track and the cover, so that one lies exactly over the other.
    const Placement line = Place::line(BAR_THICKNESS, 0, -SongProgressBar::OVERHANG, -SongProgressBar::OVERHANG);
    addPill(bar->addChild("Bg", Place::fill()), "Track", TRACK, line);
    addPill(bar, "Cover", Palette::TEXT, line);
    addPill(bar, "Handler", Palette::TEXT, Place::around(Align::Left, {0, 0}, Vec2(30)));

    // Has no size and sits at the bar's left end, so the stars' x below counts from there.
    const Object stars = bar->addChild("CheckPoint", Place::around(Align::Left, {0, 0}, {0, 0}));
    for (int i = 1; i <= CHECKPOINT_COUNT; ++i) {
        // Counting from 1 puts the last star at the very end of the bar. With three checkpoints
        // the stars stand at about 187, 373 and 560.
        const float x = BAR_WIDTH * static_cast<float>(i) / CHECKPOINT_COUNT;
        Kit::icon(stars, fmt::format("CheckPoint {}", i), "star", Place::centre(Vec2(STAR_SIZE), {x, 2}));
    }
    return bar->add<SongProgressBar>();
}

Object addComboMeter(Object root, ComboDirector& combo) {
    const Object meter = root->addChild("ComboGroup", Place::around(Align::Left, {66, 190}, METER_SIZE));
    addPill(meter, "Track", TRACK, Place::fill());
    combo.comboProgress = addPill(meter, "Fill", Palette::GOLD, Place::fill());
    combo.comboProgress->fillTowards = Towards::Up;
    combo.comboProgress->fillAmount = 0;

    const Face face = Type::ROW.sized(30).left().colored(Palette::TEXT.withAlpha(0.7F));
    const int count = static_cast<int>(combo.labels.size());
    for (int i = 0; i < count; ++i) {
        // Anchors each label to the right edge of the meter, at the height the fill reaches with
        // its streak: 140, 280 and 420 of 420 units, for 5, 10 and 15 perfect jumps.
        const Vec2 height(1, static_cast<float>(i + 1) / static_cast<float>(count));
        const std::string text = fmt::format("x{}", i + 2);
        combo.labels.at(i) =
            Kit::label(meter, "Label " + text, text, face, {height, height, {0, 0.5F}, {20, -4}, {60, 44}});
    }
    return meter;
}

// Leaves the text empty, since `ComboDirector::fadeInComboGain` writes it. That method also needs
// the `CanvasGroup`, to fade the popup as a whole.
void buildComboGain(Object root) {
    root->place(row(POPUP_Y, 90));
    root->add<Text>("", lifted(Type::ROW.sized(58).colored(Palette::GOLD)));
    root->add<CanvasGroup>();
}

void addComboTexts(Object root, ComboDirector& combo) {
    combo.comboGainPrefab = buildComboGain;
    combo.comboGreeting = Kit::label(root, "ComboGreeting", "", lifted(Type::TITLE.sized(84)), row(GREETING_Y, 120));
    combo.comboGreeting->object()->add<CanvasGroup>();
    // Stays off until `fadeInComboGreeting` activates it.
    combo.comboGreeting->object()->setActive(false);
}

Template seedOf(const char* sprite, float size, Color tint) {
    // Captures by value because the template outlives this call. The sprite's name is kept as a
    // bare pointer, so it must live as long, as the literals passed in `addSeeds` do.
    return [sprite, size, tint](Object root) {
        root->setSize(Vec2(size));
        root->add<Image>(sprite, tint);
    };
}

void buildSpark(Object root) {
    root->setSize(Vec2(22));
    root->add<Image>(Sprites::disc());
    // `SeedFlights::makeSpark` looks for this trail among the children and replaces its colour,
    // but keeps the alpha given here.
    root->addChild("Trail")->add<UiTrail>(WHITE.withAlpha(0.35F), 16.0F, 0.15F);
}

Handle<SeedFlights> addSeeds(Object root) {
    const auto seeds = root->addChild("SeedGroup")->add<SeedFlights>();
    seeds->progressSeedPrefab = buildSpark;
    seeds->starSeedPrefab = seedOf("icons/star", 120, Palette::GOLD);
    seeds->diamondSeedPrefab = seedOf("icons/diamond", 96, WHITE);
    return seeds;
}

}  // namespace

void buildHud(Object root) {
    // The HUD's canvas takes no pointer input; the tap that starts the run reaches `CanvasManager`
    // through `InputTouch`.
    root->add<Canvas>(DrawOrder::HUD)->receivesPointer = false;
    const auto hud = root->add<CanvasManager>();
    const auto combo = root->add<ComboDirector>();

    hud->diamond = Kit::diamondCounter(root, Align::TopLeft);
    hud->checkPointProgress = addProgressBar(root);
    hud->comboGroup = addComboMeter(root, *combo);
    hud->score = Kit::label(root, "Score", "0", lifted(Type::SCORE.sized(176)), row(SCORE_Y, 220));
    addComboTexts(root, *combo);
    addMenu(root, *hud);
    hud->seeds = addSeeds(root);
}

}  // namespace vrillo
