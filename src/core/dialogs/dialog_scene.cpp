/*
 * Builds the message box under a given root and hands its parts to `DialogSampleScript`. All three
 * button groups and both bodies are created here; the script later switches off what a message
 * does not use. The groups come before the bodies, because a body's bottom margin is worked out
 * from the height of its group.
 */
#include "core/dialogs/dialog_button_group.h"
#include "core/dialogs/dialog_sample_script.h"
#include "core/ui/kit/kit.h"

namespace vrillo {
namespace {

/// Reaches below the title, where the body may begin.
constexpr float TITLE_BLOCK_HEIGHT = 250;
constexpr float BUTTON_GAP = 24;
/// A longer text shrinks, so that the buttons stay on the screen.
constexpr float MAX_BODY_HEIGHT = 1000;

/// The body is centred between the title and the buttons.
Handle<Text> addBody(Object panel, std::string name, Object buttons) {
    // The bottom margin is the group's height plus the padding that the group itself was placed
    // with, so the body's block stays clear of the buttons.
    const Padding margins{Metrics::DIALOG_PADDING, Metrics::DIALOG_PADDING,
                          Metrics::DIALOG_TITLE_HEIGHT - Metrics::DIALOG_PADDING,
                          buttons->height() + Metrics::DIALOG_PADDING};
    const Object block = panel->addChild(std::move(name), Place::fill(margins));
    const auto body = Kit::label(block, "Text", {}, Type::BODY.sized(44), Place::line(0, 0, 12, 12));
    // The text's object follows the height of its text, which `updateDialogHeight` reads to size
    // the panel.
    body->object()->add<SizeFitter>(Fit::Height, SizeLimits{.max = Vec2(MAX_BODY_HEIGHT)});
    return body;
}

// Returns the width component, so that the caller can still change the limits before `onStart`
// applies them.
Handle<DialogButtonGroup> addButtons(Object panel, std::string name, std::initializer_list<ButtonKind> kinds,
                                     int rows) {
    // There is one gap fewer than there are rows: three rows take three button heights and 2 * 24
    // = 48, a single row just one button height.
    const float height = static_cast<float>(rows) * (Metrics::BUTTON_HEIGHT + BUTTON_GAP) - BUTTON_GAP;
    const Object group = panel->addChild(std::move(name), Place::bottom(height, Metrics::DIALOG_PADDING));
    if (rows > 1) {
        group->add<VerticalLayout>(LayoutStyle{.spacing = BUTTON_GAP});
    } else {
        group->add<HorizontalLayout>(LayoutStyle{.spacing = BUTTON_GAP});
    }
    const auto widths = group->add<DialogButtonGroup>();
    for (const ButtonKind kind : kinds) {
        // The count is read before the button is added, so the names start at "Button 1".
        const std::string buttonName = fmt::format("Button {}", group->childCount() + 1);
        // Text and width are provisional: `fillButtons` writes the label, and
        // `DialogButtonGroup::onStart` sets the common width.
        const auto button =
            Kit::button(group, buttonName, kind, "…", Place::sized(widths->maxWidth, Metrics::BUTTON_HEIGHT));
        widths->fitters.push_back(button->label->object()->add<SizeFitter>(Fit::Width));
    }
    return widths;
}

}  // namespace

void buildMessageDialogScene(Object root) {
    using enum ButtonKind;
    const auto dialog = Kit::dialog(root, "Dialog", 600)->add<DialogSampleScript>();
    const Object panel = dialog->panel();
    dialog->openingSound = Sound::DialogOpen;
    dialog->dialogTitle = Kit::dialogTitle(panel->addChild("Title Block", Place::top(TITLE_BLOCK_HEIGHT)), {});

    const auto one = addButtons(panel, "One Button", {Main}, 1);
    const auto two = addButtons(panel, "Two Buttons", {Slate, Main}, 1);
    // The order of the kinds is the order of the children, and so of the labels and actions: the
    // first button runs `button1Action`.
    const auto three = addButtons(panel, "Three Buttons", {Main, Slate, Slate}, 3);
    // Two buttons share a row, so each is 300 + 2 * 30 = 360 to 350 + 2 * 30 = 410 wide. Stacked
    // ones, with the default padding of 60, range from 600 to 840.
    two->minWidth = 300;
    two->padding = 30;
    three->minWidth = 480;
    three->maxWidth = 720;
    dialog->group1Button = one->object();
    dialog->group2Buttons = two->object();
    dialog->group3Buttons = three->object();

    dialog->dialogBody = addBody(panel, "Body", one->object());
    dialog->dialogBody3Buttons = addBody(panel, "Body 3 Buttons", three->object());
}

}  // namespace vrillo
