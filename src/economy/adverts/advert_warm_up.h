#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

class Image;
class Text;

/// How often the game has been opened, this time included once start-up has counted it.
int storedAppOpenCount();

/// Counts this launch, loads a hidden banner of that kind and has the phone side prepare its other adverts.
/// Gives the number of this launch.
int warmUpAdverts(const std::string& bannerKind);

/// Warms up the adverts when its scene starts.
class InitAddOn : public Component {
public:
    int appOpen = 0;

    void onStart() override;
};

/// A loading screen that warms up the adverts, fills a bar by time and opens a scene.
class G_StartLoading : public InitAddOn {
public:
    Object LoadingBar;
    std::string TujuanScene = "Home";
    bool isFinisLoading = false;
    /// In percent, and percent a second.
    float currentAmount = 0;
    float speed = 50;

    void onFrame() override;
};

/// Another such screen, with a percentage and a launch count of its own. It opens the scene numbered under "Level".
class Loader : public Component {
public:
    Handle<Text> percentText;
    Handle<Image> loadingBar;
    /// The scenes by their numbers.
    std::vector<std::string> levels;
    bool isFinisLoading = false;
    float currentAmount = 0;
    float speed = 50;

    void LoadScene();
    void onStart() override;
    void onFrame() override;
};

}  // namespace vrillo
