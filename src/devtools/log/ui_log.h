#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace vrillo {

class Text;
class Toggle;

/// The latest messages on the screen, newest first. The entries outlive the panel. Main thread only.
class UILog : public Component {
public:
    static constexpr const char* PREFS_DEBUG_STAGE = "debugStage";

    /// Without a panel the message only goes to the engine's log.
    static void Log(std::string_view message, bool isError = false);
    static void LogError(std::string_view message) { Log(message, true); }
    static const std::string& LogData();
    static void ShowAdminTools(bool show);

    static Handle<UILog> instance();
    static const std::deque<std::string>& events();
    /// Messages are echoed to the engine's log.
    static bool isDebugMode();
    /// The stored debug switch is on.
    static bool isDebugStage();

    /// Shown only with the debug switch.
    std::vector<Object> debugGroup;
    /// Above this many entries, a new message drops the oldest one.
    int eventsDebugShow = 10;
    Handle<Text> textLog;
    Object textLogPanel;
    Handle<Toggle> debugToggle;
    Handle<Text> debugIcon;
    Color normalColor = WHITE;
    Color errorColor = Color::hex(0xC80000);
    int showDebugModeCount = 0;

    /// Hiding the panel also empties the log.
    void ToggleShow(const Toggle& toggle) const;
    void SetLog() const;
    void ClearLog() const;
    void ToggleDebug();
    void DebugCheck();
    void ShowDebugMode();
    void SendLog() const {}

    void onCreate() override;
    void onStart() override { DebugCheck(); }

private:
    void addEntry(std::string_view message, bool isError) const;
};

/// Makes the one on-screen log, which outlasts scene loads.
void createDebugLog();

}  // namespace vrillo
