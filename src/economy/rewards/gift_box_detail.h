#pragma once

#include <array>

#include "core/dialogs/back_press_handler.h"
#include "engine/base/callback.h"

namespace vrillo {

class Image;
class StartupAnimController;
class Text;

/// Shows what a challenge's gift box may hold.
class GiftBoxDetailScene : public Component, public BackPressListener {
public:
    static constexpr int CLASS_PLATINUM = 0;
    static constexpr int CLASS_GOLDEN = 1;
    static constexpr int CLASS_SILVER = 2;
    static constexpr std::array boxNames{"PLATINUM BOX", "GOLDEN BOX", "SILVER BOX"};

    Handle<Text> title;
    Handle<Text> diamondReward;
    Handle<Text> boxDescription;
    Handle<Image> box;
    Object listBalls;
    Handle<StartupAnimController> startupAnimController;
    /// Runs when it has left the screen, for the opener to come back.
    Action onClosed;

    /// Ignores a class that does not exist.
    void setData(int boxClass) const;
    void onClickButtonBack();

    void onEnable() override { BackPressHandler::addListener(this); }
    void onDisable() override { BackPressHandler::removeListener(this); }
    void onStart() override;
    bool onBackPress() override;

private:
    bool leaving_ = false;
};

void buildGiftBoxDetailScene(Object root);

}  // namespace vrillo
