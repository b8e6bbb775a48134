#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "engine/base/time.h"
#include "engine/platform/trace.h"
#include "engine/scene/scenes.h"
#include "host/headless_host.h"
#include "host/script/driver.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace vrillo {

struct PhoneCall {
    std::string method;
    std::vector<std::string> arguments = {};

    bool operator==(const PhoneCall&) const = default;
};

/// The real game, headless, on a temporary profile; for tests and benchmarks. It is wired from the start, so a profile
/// can be prepared through `Prefs` before `boot`. What cannot be done throws `std::runtime_error`.
/// Spots are fractions of the window from its top left; names may be paths such as "Row 2/Play".
class TestGame {
public:
    /// In seconds of game time.
    static constexpr double PATIENCE = 30;
    static constexpr double CLICK_PATIENCE = 5;

    TestGame();
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // Setting up

    /// Starts afresh on the same profile, so call it first.
    void setScreenSize(int width, int height);
    void setSeed(std::uint64_t seed);
    void setFps(int fps);
    /// The calendar starts at noon on Wednesday 2025-01-15, and runs on across restarts.
    static void setCalendar(std::chrono::year_month_day day, std::chrono::seconds time = std::chrono::hours(12));
    LaunchOptions launch;

    /// Runs start-up until it has entered the game.
    void boot();
    /// The app-wide objects and the player's data, and no scene.
    void bootWithoutScene();
    /// Ends the game as closing its window does. The next one is wired on the same profile, but not booted.
    void quit();
    /// Quits and boots in the same way as before.
    void restart();

    // Playing

    void step(int frames = 1) { driver().step(frames); }
    void wait(double seconds) { driver().wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, double patience = PATIENCE);
    /// For what takes real time, such as a reply from a loopback server.
    void waitForNetwork(const std::function<bool()>& condition);
    void waitScene(std::string_view name, double patience = PATIENCE) { driver().waitScene(name, patience); }
    void waitSceneGone(std::string_view name, double patience = PATIENCE);
    /// On top of what is there. Gives the scene's root.
    Object open(const std::string& scene);

    /// Through real hit testing; waits until a tap can reach it, and scrolls it into view.
    void click(std::string_view name) { driver().click(name, CLICK_PATIENCE); }
    void click(Object target) { driver().click(target, CLICK_PATIENCE); }
    void tap(float x = 0.5F, float y = 0.75F) { driver().tap({x, y}); }
    void drag(Vec2 from, Vec2 to, double seconds = Driver::DRAG_SECONDS) { driver().drag(from, to, seconds); }
    void back() { driver().back(); }
    /// The next file picker's answer; without one it is cancelled.
    void pick(const std::filesystem::path& path) { driver().pick(path); }
    /// Closes the rewarded video after its end, or before.
    void watchAdvert();
    void skipAdvert();

    // Looking

    /// The active object of that name in the newest scene that has one.
    static Object object(std::string_view name);
    /// Active, not faded out and on the screen, though perhaps under something else.
    static bool isVisible(std::string_view name);
    static bool isClickable(std::string_view name);
    /// Of that object, or the first one shown below it.
    static std::string textOf(std::string_view name);
    static std::vector<std::string> visibleTexts();
    Picture capture() { return host_->capture(); }
    void screenshot(const std::filesystem::path& file) { driver().screenshot(file); }

    /// From now on the mixed output is added to `audio`.
    void recordAudio();
    /// Left and right by turns, at 44.1 kHz.
    std::vector<std::int16_t> audio;
    std::vector<TraceEvent> trace;
    /// Calls by name, and "openLink", "setClipboard", "share" and "pickFile".
    std::vector<PhoneCall> phoneCalls;
    int countGameEvents(std::string_view name) const;
    int countPhoneCalls(std::string_view method) const;

    HeadlessHost& host() { return *host_; }
    Driver driver() { return Driver(*host_); }
    /// For the test's own files. The profile is `dataDir()`, a folder within it.
    TempDir dir;

private:
    void makeHost(Calendar::Moment now);

    /// The game speaks the desktop's language; tests start in English whatever this machine's locale is.
    std::array<ScopedEnvironment, 4> neutralLocale_{
        {{"LANGUAGE", std::nullopt}, {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}}};

    HostOptions options_;
    std::optional<HeadlessHost> host_;
    int fps_ = HeadlessHost::DEFAULT_FPS;
    bool withScene_ = true;
};

}  // namespace vrillo
