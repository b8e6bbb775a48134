/*
 * Declares the credits screen, which hears the back key only while it is enabled and treats it as
 * a tap on its back button. The public handles must be set before `onStart`, which animates them.
 */
#pragma once

#include "core/dialogs/back_press_handler.h"
#include "engine/scene/component.h"

namespace vrillo {

class CanvasGroup;
class Text;

void buildCreditScene(Object root);

/// The credits as a screen of their own, over the settings.
class CreditScene : public Component, public BackPressListener {
public:
    static constexpr const char* SCENE = "Scene/Credit";

    Object buttonBack;
    Handle<Text> sceneTitle;
    Handle<CanvasGroup> iconGroup;
    Object developGroup;

    void onClickButtonBack();

    void onEnable() override { BackPressHandler::addListener(this); }
    void onStart() override;
    void onDisable() override { BackPressHandler::removeListener(this); }
    bool onBackPress() override;

private:
    // Stays true once leaving has begun, since the scene is then unloaded.
    bool closing_ = false;
};

}  // namespace vrillo
