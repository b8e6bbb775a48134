/*
 * Builds the object tree of the settings screen and fills the handles that `SettingScene` and
 * `SettingControls` work with. A backdrop with the panel and the header come first, then a page of
 * rows laid over the panel, and the hidden credits last. Small helpers make the parts that rows
 * share, such as headings, sliders and switches. The values shown are left to
 * `SettingControls::onStart`, and the flying and fading to `SettingScene`.
 */
#include <string>
#include <utility>

#include "core/localisation/localized_text.h"
#include "core/ui/kit/kit.h"
#include "core/ui/widgets/setting_slider.h"
#include "screens/credits/credits_block.h"
#include "screens/settings/language_item_data.h"
#include "screens/settings/setting_controls.h"
#include "screens/settings/setting_scene.h"
#include "screens/settings/soundfx_setting_button.h"

namespace vrillo {
namespace {

// The rows must fit in this: the last starts at 1228 and is 268 high, ending at 1496 and leaving
// 64 below it.
constexpr Vec2 PANEL_SIZE{1000, 1560};
constexpr float ROW_WIDTH = 904;
// Two halves take 880 of the 904 in a row, which leaves a gap of 24.
constexpr float HALF_WIDTH = 440;
constexpr float TRACK_HEIGHT = 100;
// The same colour that `SoundfxSettingButton::setActive` gives the title when off; change both
// together.
constexpr Color OFF_TINT = Color::hex(0x749FCE);

/// `top` counts down from the panel's upper edge.
Object addRow(Object page, std::string name, float top, float height) {
    // The x of 0 matters: it is the resting place to which `SettingScene` moves the rows.
    return page->addChild(std::move(name), Place::at(Align::Top, {0, -top}, {ROW_WIDTH, height}));
}

/// An icon and a title on the left of a row. Returns the text on its right.
Handle<Text> addHeading(Object row, const char* icon, Phrase title) {
    Kit::icon(row, "Icon", icon, Place::at(Align::TopLeft, {8, -6}, Vec2(52)), Palette::CYAN);
    Kit::label(row, "Title", title, Type::ROW.left(), Place::at(Align::TopLeft, {80, 0}, {440, 64}));
    return Kit::label(row, "Value", "", Type::ROW.sized(40).right().colored(Palette::CYAN),
                      Place::at(Align::TopRight, {-8, 0}, {370, 64}));
}

// Creates the track with its fill, end points and knob. The position is not set here, and the
// slider moves freely until `addSteps` is applied.
Handle<SettingSlider> addSlider(Object row, std::string name) {
    const Object track = Kit::shape(row, std::move(name), {.color = Palette::WELL, .radius = ROUND},
                                    Place::around(Align::Top, {0, -132}, {ROW_WIDTH, TRACK_HEIGHT}))
                             ->object();
    const auto slider = track->add<SettingSlider>();
    // The end points lie half a track height inside the track, so that the knob stays within the
    // rounded ends: (904 - 100) / 2 = 402 to either side of the centre.
    const float reach = (ROW_WIDTH - TRACK_HEIGHT) / 2;
    slider->bg = track;
    slider->fill =
        Kit::shape(track, "Fill", {.color = Palette::VIOLET, .gradient = Gradient{Palette::BLUE}, .radius = ROUND},
                   Place::at(Align::Left, Vec2(0), Vec2(TRACK_HEIGHT)))
            ->object();
    slider->minPosition = track->addChild("Min", Place::centre(Vec2(0), {-reach, 0}));
    slider->maxPosition = track->addChild("Max", Place::centre(Vec2(0), {reach, 0}));
    // At 82 the knob is smaller than the 100 high track, which leaves a rim of 9 around it.
    slider->handle = Kit::shape(track, "Handle", {.color = Palette::TEXT, .radius = ROUND, .shadow = Surface::LIFT},
                                Place::centre(Vec2(82)))
                         ->object();
    return slider;
}

/// Makes the slider snap. Its stops are drawn over the knob, by `addStop(track, step, position)`.
template <class AddStop>
void addSteps(SettingSlider& slider, int steps, AddStop addStop) {
    slider.slideByStep = true;
    slider.splitSteps(steps);
    for (int i = 0; i < steps; ++i) {
        // The same fraction as `valueOfStep` in the controls, so the marks sit where the knob is
        // placed. Step 2 of 6 gives 0.4, which is x = -402 + 0.4 * 804 = -80.4. Needs at least two
        // steps, or this divides by zero.
        const float part = static_cast<float>(i) / static_cast<float>(steps - 1);
        addStop(slider.object(), i,
                Vec2(glm::mix(slider.minPosition->localPosition(), slider.maxPosition->localPosition(), part)));
    }
}

Object addLanguageRow(Object page, SettingControls& controls) {
    const Object row = addRow(page, "Language", 56, 182);
    controls.languageValue = addHeading(row, "globe", "language"_phrase);
    controls.sliderLanguageSetting = addSlider(row, "sliderLanguage");
    // Stops follow the order of `LANGUAGE_ITEMS`, which `SettingControls` indexes with the
    // slider's step; both stay in line when a language is added to the table.
    addSteps(*controls.sliderLanguageSetting, LANGUAGE_ITEMS.size(), [](Object track, int step, Vec2 position) {
        const LanguageItemData& language = LANGUAGE_ITEMS.at(step);
        // The flag name serves as object name and as picture path: "flag_indo" becomes
        // "flags/flag_indo".
        track->addChild(language.flag, Place::centre(Vec2(66), position))
            ->add<Image>(std::string("flags/") + language.flag)
            ->blocksPointer = true;
    });
    return row;
}

Object addGraphicRow(Object page, SettingControls& controls) {
    const Object row = addRow(page, "Graphics", 300, 182);
    controls.graphicValue =
        addHeading(row, "sparkle", "graphics"_phrase)->object()->add<LocalizedMappingText>("high"_phrase);
    controls.sliderGraphicSetting = addSlider(row, "sliderGraphic");
    addSteps(*controls.sliderGraphicSetting, GRAPHIC_LEVELS, [](Object track, int step, Vec2 position) {
        // The stops grow with the level: 30, 44 and 58 wide.
        Kit::icon(track, "Stop", "sparkle", Place::centre(Vec2(30 + 14 * step), position), Palette::GOLD);
    });
    return row;
}

Object addLatencyRow(Object page, SettingControls& controls) {
    const Object row = addRow(page, "Latency", 544, 290);
    controls.latencyValue = addHeading(row, "clock", "music_latency"_phrase);
    // No steps are added here, so the latency can take values in between.
    controls.sliderLatencySetting = addSlider(row, "sliderLatency");
    Kit::label(row, "Hint", "music_latency_hint"_phrase, Type::DETAIL.wrapped().aligned(Align::TopLeft),
               Place::bottom(88, 0, 8));
    return row;
}

Handle<SoundfxSettingButton> addSwitch(Object row, std::string name, Align side, const std::string& icon,
                                       Phrase title) {
    const Object tile =
        Kit::shape(row, std::move(name), Surface::WELL, Place::at(side, Vec2(0), {HALF_WIDTH, 260}))->object();
    // Sits on the same object as the `SoundfxSettingButton`, because `addSwitchRow` reaches it as
    // a sibling.
    tile->add<Button>();
    const auto button = tile->add<SoundfxSettingButton>();
    const ShapeStyle lit{.color = Palette::SLATE, .radius = Metrics::CARD_RADIUS, .outline = {4, Palette::CYAN}};
    // Made before the icons and the title, so that this lit surface lies beneath them. It covers
    // the whole tile, and hiding it reveals the darker one.
    button->bgActive = Kit::shape(tile, "bgActive", lit, Place::fill())->object();
    const Placement iconPlace = Place::centre(Vec2(104), {0, 38});
    // A child of the lit surface, so it appears and disappears with it.
    Kit::glow(button->bgActive, "Glow", Palette::CYAN.withAlpha(0.25F), Place::centre(Vec2(220), {0, 30}));
    button->iconActive = Kit::icon(tile, "iconActive", icon, iconPlace, Palette::CYAN)->object();
    // Shares its place with the other icon, as only one of them is shown once `setActive` has run.
    // Each icon name passed in needs a partner ending in "_off".
    button->iconInactive = Kit::icon(tile, "iconInactive", icon + "_off", iconPlace, OFF_TINT)->object();
    button->title = Kit::label(tile, "Title", title, Type::ROW.sized(40), Place::bottom(60, 32, 24));
    return button;
}

// Takes a handle where the slider rows take a reference, since the tap bindings need one.
Object addSwitchRow(Object page, Handle<SettingControls> controls) {
    const Object row = addRow(page, "Switches", 880, 260);
    controls->buttonSoundFx = addSwitch(row, "buttonSoundFx", Align::Left, "sound", "sound_effects"_phrase);
    controls->buttonMusic = addSwitch(row, "buttonMusic", Align::Right, "music", "music_previews"_phrase);
    Kit::onTap(controls->buttonSoundFx->sibling<Button>(), controls, &SettingControls::toggleSoundfx);
    Kit::onTap(controls->buttonMusic->sibling<Button>(), controls, &SettingControls::toggleMusic);
    return row;
}

Object addButtons(Object page, Handle<SettingScene> scene) {
    const Object row = addRow(page, "Buttons", 1228, 268);
    // The action's type is left open because `showCredit` is not const while the other three
    // methods are, which makes their member pointers different types.
    const auto add = [&](const char* name, Align corner, const char* icon, Phrase title, auto action) {
        const auto button = Kit::button(row, name, ButtonKind::Slate, title,
                                        Place::at(corner, Vec2(0), {HALF_WIDTH, Metrics::BUTTON_HEIGHT}), icon);
        button->label->setStyle(Type::ROW.sized(38));
        button->icon->color = Palette::CYAN;
        button->icon->object()->setSize(Vec2(50));
        Kit::onTap(button, scene, action);
    };
    add("buttonRate", Align::TopLeft, "heart", "rate_game"_phrase, &SettingScene::rateGame);
    add("buttonFeedback", Align::TopRight, "mail", "send_feedback"_phrase, &SettingScene::sendFeedback);
    add("buttonRestore", Align::BottomLeft, "restart", "restore_purchases"_phrase, &SettingScene::restorePurchase);
    add("buttonCredits", Align::BottomRight, "info", "credit"_phrase, &SettingScene::showCredit);
    return row;
}

void addFrame(Handle<SettingScene> scene, const Placement& panel) {
    const Object screen = scene->object();
    const Object backdrop = screen->addChild("Backdrop", Place::fill());
    // The panel is a child of the backdrop, so this one group fades both.
    scene->backgroundGroup = backdrop->add<CanvasGroup>();
    backdrop->add<Image>(Palette::SKY_TOP.withAlpha(0.35F));
    scene->bottomBg = Kit::shape(backdrop, "bottomBg", Surface::PANEL, panel)->object();
    // Its height is what the panel shrinks to when the screen closes.
    scene->bottomLine = scene->bottomBg->addChild("bottomLine", Place::bottom(6));
    scene->creditBgHeight = CreditsBlock::PANEL_HEIGHT;

    // Attached to the screen and not to the backdrop, so the title and back button follow their
    // own animations and not the background fade.
    const Kit::Header header = Kit::header(screen, "settings"_phrase);
    scene->buttonBack = header.back->object();
    scene->sceneTitle = header.title;
    Kit::onTap(header.back, scene, &SettingScene::onClickButtonBack);
    scene->textVersion = Kit::label(screen, "textVersion", "", Type::DETAIL, Place::bottom(44, 32));
    // Title and version each get a group of their own, giving `fadingObjects` the entry it needs
    // for its completion callback.
    for (const auto& text : {scene->sceneTitle, scene->textVersion})
        scene->fadingObjects.push_back(text->object()->add<CanvasGroup>());
}

}  // namespace

void buildSettingScene(Object root) {
    const Object screen = Kit::screen(root, "Settings");
    const auto controls = screen->add<SettingControls>();
    const auto scene = screen->add<SettingScene>();
    const Placement panel = Place::centre(PANEL_SIZE, CreditsBlock::PANEL_CENTRE);
    addFrame(scene, panel);

    // Has the panel's placement but is not its child, so the rows keep their positions while the
    // panel's height is animated.
    const Object page = screen->addChild("Page", panel);
    scene->languageRow = addLanguageRow(page, *controls);
    // One group of four rows. Braced lists are evaluated from left to right, so the rows are
    // created from top to bottom and fly in that order. The language row stays apart because its
    // arrival marks the screen as ready.
    scene->flyingButtons = {{{addGraphicRow(page, *controls), addLatencyRow(page, *controls),
                              addSwitchRow(page, controls), addButtons(page, scene)}}};

    const CreditsBlock credits = CreditsBlock::addTo(screen);
    scene->creditGroup = credits.sections->add<CanvasGroup>();
    scene->iconGroup = credits.logo;
    // Hidden until `moveInCredits` activates it.
    credits.sections->setActive(false);
}

}  // namespace vrillo
