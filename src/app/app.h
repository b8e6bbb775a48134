#pragma once

#include <string>

namespace vrillo {

class Host;

struct LaunchOptions {
    /// Opened on top once start-up has entered the game.
    std::string scene;
    bool autoplay = false;
};

/// Puts the whole game on a host: `wire`, then one of the two ways to start.
class App {
public:
    static constexpr const char* START_SCENE = "Scene/Loading";

    /// Fills the tables of scenes and resources and connects the layers. Nothing runs yet.
    static void wire(Host& host);

    /// Makes the app-wide objects and opens the start-up scene. Throws `std::runtime_error` for a scene that the
    /// options cannot open.
    static void start(const LaunchOptions& options = {});
    /// The app-wide objects and the player's data, with no scene: for looking at one part of the game alone.
    static void startWithoutScene(const LaunchOptions& options = {});
    /// Start-up is over. Ask only after the first frame.
    static bool entered();
};

}  // namespace vrillo
