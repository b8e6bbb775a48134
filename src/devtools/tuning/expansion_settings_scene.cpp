/*
 * Lays out the tuning panel as a scrolling list, one control to a row. Rows makes the controls,
 * connects each to a handler of the panel and hands back the handles that the panel must keep. The
 * functions below it fill one section each, and their calls set the order on the screen. Starting
 * states are set before a handler is connected or without notifying, so building the scene stores
 * nothing and leaves the run alone.
 */
#include "core/ui/kit/kit.h"
#include "devtools/dev_order.h"
#include "devtools/tuning/expansion_settings.h"
#include "engine/ui/canvas.h"

namespace vrillo {
namespace {

using Panel = ExpansionSettings;
using SliderHandler = void (Panel::*)(const Slider&) const;

// Used twice: as the height of the title and as the space the list leaves free above itself.
constexpr float TITLE_HEIGHT = 120;
constexpr float ROW_HEIGHT = 92;
// Also the left edge of the overlays and the right edge of the switches that choose a way to
// shrink, so these move with it.
constexpr float CAPTION_WIDTH = 360;
constexpr float VALUE_WIDTH = 150;
constexpr Vec2 SWITCH_SIZE{130, 76};
const Face CAPTION = Type::ROW.sized(34).left();

constexpr SliderRange EXPANSION{0, 4};
// The whole range is only 0.05 wide, so its labels need three decimals to show a change.
constexpr SliderRange DECREMENT{0, 0.05F};
constexpr SliderRange BASIC_LENGTH{0, 3};
// Moves in whole steps, which lets the percentages be shown without decimals and stored as
// integers.
constexpr SliderRange PERCENT{0, 100, 1};
/// In percent, as a run begins.
constexpr float USUAL_BALL_SIZE = 30;

/// Fills the panel's list, one control to a row.
class Rows {
public:
    // Holds only handles, and the connected functions capture what they need by copy. The object
    // can therefore go once the list is built.
    Rows(Object content, Handle<Panel> panel) : content_(content), panel_(panel) {}

    void heading(const char* title) const {
        Kit::label(content_, title, title, CAPTION.sized(30).colored(Palette::GOLD), Place::sized(0, 56));
    }

    Object row(const char* name, const char* caption) const {
        const Object line = content_->addChild(name, Place::sized(0, ROW_HEIGHT));
        Kit::label(line, "Caption", caption, CAPTION, Place::at(Align::Left, Vec2(0), {CAPTION_WIDTH, ROW_HEIGHT}));
        return line;
    }

    /// Sets `label` to the text of its value, which at first reads `shown`.
    Handle<Slider> slider(Object line, SliderRange range, SliderHandler handler, Handle<Text>& label,
                          const char* shown) const {
        // The slider stands between caption and value: 360 + 40 leaves 400 free on the left, and
        // 150 + 20 leaves 170 on the right.
        const auto control =
            Kit::slider(line, "Slider", range, Place::line(ROW_HEIGHT, 0, CAPTION_WIDTH + 40, VALUE_WIDTH + 20));
        // `label` refers to a member of the panel, and the handler writes to that member, so it is
        // set before the slider is connected.
        label = Kit::label(line, "Value", shown, CAPTION.right().colored(Palette::CYAN),
                           Place::at(Align::Right, Vec2(0), {VALUE_WIDTH, ROW_HEIGHT}));
        // The new value is ignored, since the handler reads it from the slider it is given.
        control->onValueChanged.connect(
            panel_, [panel = panel_, handler, control](float /*value*/) { ((*panel).*handler)(*control); });
        return control;
    }

    Handle<Toggle> toggle(const char* name, const char* caption, void (*handler)(const Toggle&), bool on = true) const {
        const auto control = Kit::toggle(row(name, caption), "Switch", Place::at(Align::Right, Vec2(0), SWITCH_SIZE));
        // Comes before the connection, so the starting state does not run the handler and
        // overwrite a stored choice.
        control->setOn(on);
        control->onValueChanged.connect(panel_, [handler, control](bool /*on*/) { handler(*control); });
        return control;
    }

    /// One way to shrink: the switch that chooses it, and its slider under an overlay.
    Handle<Toggle> decay(const char* name, const char* caption, SliderHandler handler, Handle<Text>& label,
                         Object& overlay, bool chosen) const {
        const Object line = row(name, caption);
        slider(line, DECREMENT, handler, label, "0.000");
        // Made after the slider and therefore on top of it. It begins where the caption ends, so
        // caption and switch stay clear.
        overlay = Kit::shape(line, "Disabling", {.color = Palette::CARD.withAlpha(0.75F)},
                             Place::fill({.left = CAPTION_WIDTH}))
                      ->object();
        overlay->setActive(!chosen);
        // The switch sits inside the caption's box at its right end, from 230 to 360, so the
        // caption has to be short.
        const auto choice =
            Kit::toggle(line, "Switch", Place::at(Align::Left, {CAPTION_WIDTH - SWITCH_SIZE.x, 0}, SWITCH_SIZE));
        choice->setOn(chosen);
        // The same starting state that DecayChoice::apply would give: the chosen way is locked and
        // uncovered, the other can be tapped and is covered.
        choice->interactable = !chosen;
        // The chosen one cannot be tapped, and must not look switched off for that.
        choice->showsStates = false;
        return choice;
    }

    // Ties two switches so that one is on when the other is off. Tapping "Per second" turns "Per
    // platform" off first and then calls the panel, which finds the pair already consistent.
    void exclude(Handle<Toggle> first, Handle<Toggle> second) const {
        const auto follow = [panel = panel_](Handle<Toggle> tapped, Handle<Toggle> other) {
            tapped->onValueChanged.connect(panel, [panel, other](bool on) {
                // If this notified, the other switch's handler would run too and set the first one
                // in turn.
                other->setOn(!on, Notify::No);
                panel->onToggleExpansionDecrement();
            });
        };
        follow(first, second);
        // Needed in both directions, because after each change it is the other switch that can be
        // tapped.
        follow(second, first);
    }

private:
    Object content_;
    Handle<Panel> panel_;
};

void addSizes(const Rows& rows, Panel& panel) {
    // The label starts empty because the panel writes the stored length into it when it starts;
    // the three rows further down show a fixed text at first.
    panel.sliderHeadLength = rows.slider(rows.row("HeadLength", "Head length"), EXPANSION, &Panel::onHeadLengthChanged,
                                         panel.textHeadLength, "");
    panel.sliderTailLength = rows.slider(rows.row("TailLength", "Tail length"), EXPANSION, &Panel::onTailLengthChanged,
                                         panel.textTailLength, "");
    rows.slider(rows.row("BasicLength", "Basic length"), BASIC_LENGTH, &Panel::onBasicLengthChanged,
                panel.textBasicLength, "0.00");
    rows.slider(rows.row("JumpSpeed", "Extra jump speed"), PERCENT, &Panel::onJumpSpeedChanged, panel.textSpeedOnJump,
                "0%");
    // The label already reads "30%", so the slider can be moved there silently and the size is
    // neither stored nor applied.
    rows.slider(rows.row("BallSize", "Extra ball size"), PERCENT, &Panel::onBallSizeChanged, panel.textBallSize, "30%")
        ->setValue(USUAL_BALL_SIZE, Notify::No);
}

void addDecays(const Rows& rows, Panel& panel) {
    rows.heading("HEADS SHRINK");
    panel.toggleDecrementByPlatformHead =
        rows.decay("HeadPerPlatform", "Per platform", &Panel::onDecrementPerPlatformHeadChanged,
                   panel.textDecrementPerPlatformHead, panel.disablingDecrementByPlatformHead, true);
    panel.toggleDecrementByTimeHead =
        rows.decay("HeadPerSecond", "Per second", &Panel::onDecrementPerSecondHeadChanged,
                   panel.textDecrementPerSecondHead, panel.disablingDecrementByTimeHead, false);
    // Must follow both assignments, as the handles are copied into the connected functions.
    rows.exclude(panel.toggleDecrementByPlatformHead, panel.toggleDecrementByTimeHead);

    rows.heading("TAILS SHRINK");
    panel.toggleDecrementByPlatformTail =
        rows.decay("TailPerPlatform", "Per platform", &Panel::onDecrementPerPlatformTailChanged,
                   panel.textDecrementPerPlatformTail, panel.disablingDecrementByPlatformTail, true);
    panel.toggleDecrementByTimeTail =
        rows.decay("TailPerSecond", "Per second", &Panel::onDecrementPerSecondTailChanged,
                   panel.textDecrementPerSecondTail, panel.disablingDecrementByTimeTail, false);
    rows.exclude(panel.toggleDecrementByPlatformTail, panel.toggleDecrementByTimeTail);
}

void addEffects(const Rows& rows, Panel& panel) {
    rows.heading("EFFECTS");
    // The effect switches start on, which matches what the panel assumes for a key that was never
    // stored.
    panel.togglePerfectPointAnim = rows.toggle("PerfectPoint", "Perfect mark", Panel::onTogglePerfectPointAnim);
    panel.toggleBgLine = rows.toggle("BgLine", "Background lines", Panel::onToggleBgLine);
    panel.toggleScoreGainEffect = rows.toggle("ScoreGain", "Score gain", Panel::onToggleScoreGainEffect);
    panel.toggleJumpEffect = rows.toggle("JumpEffect", "Jump effect", Panel::onToggleJumpEffect);
    panel.toggleBallTrail = rows.toggle("BallTrail", "Ball trail", Panel::onToggleBallTrail);
    panel.toggleMeteorCube = rows.toggle("MeteorCube", "Meteor cubes", Panel::onToggleMeteorCube);
    panel.toggleBgStarlight = rows.toggle("Starlights", "Stars and meteors", Panel::onToggleBgStarlight);
}

void addModes(const Rows& rows, Handle<Panel> panel) {
    rows.heading("MODES");
    // The position of an option is the number that is stored: 0 for "Measured", 1 for "Smoothed"
    // and 2 for "Fixed". A new option belongs at the end, or stored numbers change their meaning.
    panel->dropdownDeltaTime =
        Kit::dropdown(rows.row("DeltaTime", "Frame time"), "Dropdown", {"Measured", "Smoothed", "Fixed"},
                      Place::at(Align::Right, Vec2(0), {360, 80}));
    panel->dropdownDeltaTime->onValueChanged.connect(panel, [panel](int /*index*/) { panel->onDeltaTimeChanged(); });
    // The only plain switch that starts off. Its handle is not kept, so the panel does not restore
    // it when it opens.
    rows.toggle("TestMode", "Test mode", Panel::onToggleTestMode, false);
}

}  // namespace

void buildExpansionSettingsScene(Object root) {
    const Object canvas = root->addChild("ExpansionSettings");
    canvas->add<Canvas>(DevOrder::PANEL);
    // Added before the controls, since they connect to it and fill its handles while they are
    // made.
    const auto panel = canvas->add<Panel>();

    // Within the upper half, where a touch is no jump: the run stays in view and can be played on below it.
    const Placement upperHalf{.anchorMin = {0, 0.56F}, .anchorMax = Vec2(1), .sizeDelta = Vec2(-40)};
    // The anchors span the top 44 percent of the canvas, and the panel is 40 units smaller than
    // that in both directions.
    panel->root = Kit::shape(canvas, "Panel", Surface::PANEL, upperHalf)->object();
    Kit::label(panel->root, "Title", "Tuning", Type::TITLE.sized(52).left(),
               Place::top(TITLE_HEIGHT, 12, Metrics::MARGIN));
    Kit::onTap(Kit::closeButton(panel->root), panel, &Panel::onClickButtonClose);

    const Object content = Kit::list(panel->root, "Controls", Place::fill({.top = TITLE_HEIGHT, .bottom = 24}),
                                     Padding::sides(Metrics::MARGIN))
                               ->content();
    // The rows bring their own height of 92, so they need no gap between them.
    content->get<VerticalLayout>()->spacing = 0;
    const Rows rows(content, panel);
    addSizes(rows, *panel);
    addDecays(rows, *panel);
    addEffects(rows, *panel);
    addModes(rows, panel);
}

}  // namespace vrillo
