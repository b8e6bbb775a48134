#pragma once

#include <cstdint>
#include <vector>

#include "core/dialogs/back_press_handler.h"
#include "core/localisation/phrase.h"
#include "core/ui/animations/flying_button.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace vrillo {

class CanvasGroup;
class Text;

void buildSettingScene(Object root);

/// The settings screen: how it comes and goes, its buttons and its credits. The values are `SettingControls`'.
class SettingScene : public Component, public BackPressListener {
public:
    static constexpr const char* SCENE = "Scene/SettingScene";
    enum class SceneState : std::uint8_t { Settings, Credit, Pending };

    Object buttonBack;
    Handle<Text> sceneTitle;
    Handle<Text> textVersion;
    Handle<CanvasGroup> backgroundGroup;
    /// At least one.
    std::vector<Handle<CanvasGroup>> fadingObjects;
    /// The panel, and the line to which it collapses.
    Object bottomBg;
    Object bottomLine;
    // These rest at x = 0.
    Object languageRow;
    /// The first group is the longest.
    std::vector<FlyingButton> flyingButtons;
    /// Its children fly in one by one.
    Handle<CanvasGroup> creditGroup;
    Handle<CanvasGroup> iconGroup;
    /// The panel's height behind the credits.
    float creditBgHeight = 0;

    SceneState sceneState() const { return sceneState_; }

    void startAppearanceEffect();
    /// True when the screen closes.
    bool onClickButtonBack();
    void showCredit();
    void rateGame() const;
    void sendFeedback() const;
    void restorePurchase() const;

    void onEnable() override { BackPressHandler::addListener(this); }
    void onStart() override;
    void onDisable() override { BackPressHandler::removeListener(this); }
    bool onBackPress() override { return onClickButtonBack(); }

private:
    void setupAppearanceValues();
    void startDisappearanceEffect(Action onComplete);
    void fadeInObjects(Action onComplete = {});
    void fadeOutObjects(Action onComplete);
    void changeTitle(Phrase title);
    void moveInSettings(bool lastFirst);
    void moveOutSettings(Action onComplete = {});
    void moveInCredits();
    void hideCredit();

    SceneState sceneState_ = SceneState::Pending;
    float bgHeight_ = 0;
    float buttonBackPosXIn_ = 0;
};

}  // namespace vrillo
