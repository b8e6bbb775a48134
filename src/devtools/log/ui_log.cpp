/*
 * Keeps the recent messages in shared state and mirrors them to a text panel while that panel is
 * open. A message goes to the engine's log, to the entries or to both, depending on whether a
 * UILog exists and debug mode is on. The stored debug switch governs the rest: changing it saves
 * it, and DebugCheck then reads it back to set the control, the mode and the tools.
 */
#include "devtools/log/ui_log.h"

#include <algorithm>
#include <exception>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vrillo {
namespace {

constexpr const char* datePatt = "{:%I:%M:%S %p}";
constexpr const char* ERROR_FRAME = "--------------------\n";
constexpr int MAX_COUNTED_TAPS = 10;

struct LogState {
    Handle<UILog> instance;
    std::deque<std::string> events;
    std::string logData;
    bool isDebugMode = true;
};

// The count is already in local time, so gmtime splits it into fields without shifting it a second
// time.
std::string timeStamp() {
    const std::time_t wallClock = Calendar::localNow().time_since_epoch().count();
    return fmt::format(datePatt, fmt::gmtime(wallClock));
}

}  // namespace

void UILog::Log(std::string_view message, bool isError) {
    if (!instance() || isDebugMode()) writeLog(isError ? LogLevel::Error : LogLevel::Info, message);
    if (!instance()) return;
    try {
        instance()->addEntry(message, isError);
    } catch (const std::exception& failure) {
        // Written straight to the engine's log, since Log would try the same panel again.
        logError("UILogView: {}", failure.what());
    }
}

void UILog::addEntry(std::string_view message, bool isError) const {
    auto& entries = state<LogState>().events;
    if (std::ssize(entries) > eventsDebugShow) entries.pop_back();
    if (isError) {
        const std::string line = fmt::format("{} - [ERROR] - {}\n", timeStamp(), message);
        // The three go in as one block at the front, so the line stands between its frames
        // although newer entries come first.
        entries.insert(entries.begin(), {ERROR_FRAME, line, ERROR_FRAME});
        debugIcon->color = errorColor;
    } else {
        entries.push_front(fmt::format("{} - {}\n", timeStamp(), message));
    }
    SetLog();
}

const std::string& UILog::LogData() {
    // The joined text is kept in the state so that a reference to it can be returned; the next
    // call overwrites it.
    return state<LogState>().logData = fmt::to_string(fmt::join(events(), ""));
}

void UILog::ShowAdminTools(bool show) {
    if (!instance()) return;
    for (const Object tool : instance()->debugGroup) {
        if (tool) tool->setActive(show);
    }
}

Handle<UILog> UILog::instance() {
    return state<LogState>().instance;
}

const std::deque<std::string>& UILog::events() {
    return state<LogState>().events;
}

bool UILog::isDebugMode() {
    return state<LogState>().isDebugMode;
}

bool UILog::isDebugStage() {
    return Prefs::getInt(PREFS_DEBUG_STAGE, 0) == 1;
}

void UILog::ToggleShow(const Toggle& toggle) const {
    if (!textLogPanel) return;
    // The panel is switched first, because SetLog does nothing while it is hidden.
    textLogPanel->setActive(toggle.isOn());
    toggle.isOn() ? SetLog() : ClearLog();
}

void UILog::SetLog() const {
    if (textLogPanel && textLogPanel->activeSelf()) textLog->setText(LogData());
}

void UILog::ClearLog() const {
    state<LogState>().events.clear();
    textLog->setText("");
    // The colour that an error gives the icon lasts until the log is emptied here.
    debugIcon->color = normalColor;
}

void UILog::ToggleDebug() {
    if (!debugToggle) return;
    Prefs::setInt(PREFS_DEBUG_STAGE, debugToggle->isOn() ? 1 : 0);
    Prefs::save();
    DebugCheck();
}

void UILog::DebugCheck() {
    if (!debugToggle) return;
    showDebugModeCount = 0;
    const bool on = isDebugStage();
    // Notify::No keeps the switch's handler out of this, as that handler calls ToggleDebug, which
    // leads back here.
    debugToggle->setOn(on, Notify::No);
    debugToggle->object()->setActive(on);
    state<LogState>().isDebugMode = on;
    ShowAdminTools(on);
}

void UILog::ShowDebugMode() {
    // Counts only while the switch is off and stops at 10; DebugCheck starts the count over.
    if (debugToggle && !debugToggle->isOn()) showDebugModeCount = std::min(showDebugModeCount + 1, MAX_COUNTED_TAPS);
}

void UILog::onCreate() {
    state<LogState>().instance = this;
    state<LogState>().isDebugMode = isDebugStage();
    if (textLog) textLog->color = normalColor;
    if (debugToggle) ToggleShow(*debugToggle);
}

}  // namespace vrillo
