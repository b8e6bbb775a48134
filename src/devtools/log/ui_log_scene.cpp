/*
 * Builds the on-screen log from a bar of three controls and a text panel below it. The builder
 * fills the handles of one UILog as it makes the parts, and the controls act through that
 * component. The icon opens the panel, the debug switch carries the icon along with it, and the
 * button opens the tuning scene.
 */
#include "core/ui/kit/kit.h"
#include "devtools/dev_order.h"
#include "devtools/log/ui_log.h"
#include "devtools/tuning/expansion_settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace vrillo {
namespace {

constexpr float BAR_TOP = 210;

// `left` counts from the margin: the icon takes 0 to 150, the switch 170 to 320 and the button 340
// to 570, which leaves gaps of 20.
Placement inBar(float left, float width) {
    return Place::at(Align::TopLeft, {Metrics::MARGIN + left, -BAR_TOP}, {width, Metrics::TOUCH});
}

/// Taps go through it to the game.
void addPanel(Object canvas, UILog& log) {
    const auto panel = Kit::shape(canvas, "LogPanel", {.color = Palette::BACKDROP, .radius = 24},
                                  Place::top(470, BAR_TOP + Metrics::TOUCH + 12, Metrics::MARGIN));
    panel->blocksPointer = false;
    log.textLogPanel = panel->object();
    log.textLog = Kit::label(log.textLogPanel, "LogText", {}, Type::DETAIL.sized(28).aligned(Align::TopLeft).wrapped(),
                             Place::fill(Padding::sides(24, 16)));
}

/// The icon shows and hides the panel.
Handle<Toggle> addIcon(Object canvas, Handle<UILog> log) {
    const Object pill = Kit::shape(canvas, "LogIcon", Surface::SLATE, inBar(0, 150))->object();
    log->debugIcon = Kit::label(pill, "Text", "LOG", Type::ROW.sized(36), Place::fill());
    const auto toggle = pill->add<Toggle>(UILog::isDebugStage());
    toggle->onValueChanged.connect(log, [log, toggle](bool /*on*/) { log->ToggleShow(*toggle); });
    Kit::onTap(toggle, log, &UILog::ShowDebugMode);
    return toggle;
}

void buildDebugLog(Object root) {
    root->add<Canvas>(DevOrder::LOG);
    const auto log = root->add<UILog>();
    addPanel(root, *log);
    const auto icon = addIcon(root, log);

    log->debugToggle = Kit::toggle(root, "DebugSwitch", inBar(170, 150));
    // Set before the handler is connected, so that showing the stored state does not store it
    // again.
    log->debugToggle->setOn(UILog::isDebugStage());
    log->debugToggle->onValueChanged.connect(log, [log, icon](bool on) {
        log->ToggleDebug();
        icon->setOn(on);
    });

    const auto tune = Kit::button(root, "Tune", ButtonKind::Slate, "Tune", inBar(340, 230), "settings");
    tune->onClick.connect(log, [] {
        // Without this check, another tap while the scene is open would load a second copy beside
        // the first.
        if (!Scenes::isLoaded(ExpansionSettings::SCENE)) Scenes::loadAdditive(ExpansionSettings::SCENE);
    });
    log->debugGroup = {tune->object()};
}

}  // namespace

void createDebugLog() {
    // The log hangs below the persistent root, so a later call finds the first one and adds none.
    if (!UILog::instance()) instantiate(buildDebugLog, Scenes::persistentRoot(), "DebugLog");
}

}  // namespace vrillo
