#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

enum class Themes { Theme1, Theme2 };

/// Lives as long as the game: hosts the routines that outlast screens, shows the loading indicator and counts play
/// time.
class GameSystem : public Component {
public:
    using Notification = std::map<std::string, std::string>;

    /// Makes the app-wide object if start-up has not done so yet.
    static Handle<GameSystem> instance();

    /// The screen in front, for analytics.
    static std::string& currentScene();
    /// 0 low, 1 medium, 2 high.
    static int& graphicLevel();
    /// The theme of the next run.
    static Themes& currentTheme();
    static int& currentThemeId();
    /// The run scene of the current theme.
    static const char* runSceneName();

    static bool isPaused();
    /// Seconds from the start to the last return to the foreground.
    static float resumeTime();

    static bool& openFromPushNotification();
    static std::vector<Notification>& pendingNotifications();
    static void onReceiveNotification(Notification payload);

    static void showIndicator(bool isActive, const std::string& message, bool blockTouch);
    static void showIndicator(bool isActive, bool blockTouch);

    bool isAutoplay = false;
    /// Set by the tuning panel.
    int deltaTime = 0;

    // Effect switches
    bool perfectPointAnim = true;
    bool bgLine = true;
    bool scoreGainEffect = true;
    bool jumpEffect = true;
    bool ballTrail = true;

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;

private:
    static void onGamePause();
    static void onGameResume();
};

/// Adds the object that holds the `GameSystem`, its indicator and the back-key handler. Only the first one stays.
Handle<GameSystem> addGameSystem(Object parent);

}  // namespace vrillo
